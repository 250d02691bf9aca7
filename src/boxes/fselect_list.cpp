// SPDX-License-Identifier: GPL-2.0-only
// The selectors' lists of names and the path text they follow: reading a
// directory into them, best matches, moves, drawing, and completion.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <curses.h>
#include <dirent.h>
#include <sys/stat.h>

#include "base/exit.h"
#include "base/memory.h"
#include "base/trace.h"
#include "boxes/fselect.h"
#include "input/mouse.h"
#include "screen/colors.h"
#include "screen/scroll.h"
#include "screen/text.h"
#include "screen/windows.h"

namespace {

// Rows the list shows; a list without a window counts one.
int shown_rows(const tvl_flist *list) { return list->win != nullptr ? std::max(getmaxy(list->win), 1) : 1; }

// Scrolls no further than needed to show the choice. With 5 rows, offset 0 and choice 7, the
// offset becomes 3, so entries 3 to 7 show and the choice sits on the last row.
void keep_in_view(tvl_flist *list) {
    const int rows = shown_rows(list);
    if (list->choice < list->offset)
        list->offset = list->choice;
    else if (list->choice - list->offset >= rows)
        list->offset = list->choice - rows + 1;
}

// qsort passes pointers to the array's slots, so each argument is dereferenced once to reach the
// name. The order is by byte value, so upper case sorts before lower case.
int by_bytes(const void *a, const void *b) {
    return strcmp(*static_cast<char *const *>(a), *static_cast<char *const *>(b));
}

// Regions are laid out in box coordinates.
void at_box(WINDOW *box) { tvl_mouse_origin(getbegx(box), getbegy(box)); }

}  // namespace

void add_to_list(tvl_flist *list, const char *name) {
    if (list->capacity < list->length + 2) {
        const int capacity = 2 * (list->length + 2);
        list->data = tvl_realloc(list->data, static_cast<size_t>(capacity), "add_to_list");
        list->capacity = capacity;
    }
    char *copy = strdup(name);
    if (copy == nullptr) tvl_fatal("cannot allocate memory in add_to_list");
    list->data[list->length++] = copy;
    list->data[list->length] = nullptr;
}

void tvl_flist_reset(tvl_flist *list, bool reinit) {
    if (list->data != nullptr)
        for (int i = 0; i < list->length; ++i) free(list->data[i]);
    free(list->data);
    list->data = nullptr;
    list->length = 0;
    if (!reinit) return;
    list->offset = 0;
    list->choice = 0;
    list->capacity = 0;
    if (list->win != nullptr) {
        at_box(list->par);
        tvl_mouse_mkcells(getpary(list->win), getparx(list->win), getmaxy(list->win), getmaxx(list->win),
                          list->mouse_code, 1, 1, TVL_MOUSE_ROWS);
    }
}

const char *tvl_flist_selected(const tvl_flist *list) {
    // An empty list has no selection whatever choice says. tvl_flist_move relies on this to keep
    // its upper bound from going below zero.
    const bool valid = list->data != nullptr && list->choice >= 0 && list->choice < list->length;
    return valid ? list->data[list->choice] : nullptr;
}

void tvl_flist_sort(tvl_flist *list) {
    if (list->length > 1) qsort(list->data, static_cast<size_t>(list->length), sizeof(char *), by_bytes);
}

// A name by whole characters, as far as the row holds them.
void put_name(WINDOW *win, int row, const char *name) {
    if (wmove(win, row, 0) == ERR) return;
    for (const char *at = name; *at != '\0';) {
        const tvl_char ch = tvl_char_at(at, getcurx(win));
        if (!tvl_put_char(win, at, ch, getattrs(win))) break;
        at += ch.bytes;
    }
}

void tvl_flist_display(tvl_flist *list) {
    WINDOW *win = list->win;
    if (win == nullptr) return;
    const int rows = getmaxy(win), columns = getmaxx(win);
    tvl_fill(win, rows, columns, tvl_attr(TVL_ITEM));
    for (int row = 0; list->offset + row < list->length && row < rows; ++row) {
        const int index = list->offset + row;
        wattrset(win, tvl_attr(index == list->choice ? TVL_ITEM_SELECTED : TVL_ITEM));
        if (tvl_text_utf8())
            put_name(win, row, list->data[index]);
        else
            mvwaddnstr(win, row, 0, list->data[index], columns);
    }
    wattrset(win, tvl_attr(TVL_ITEM));
    const int top = getpary(win), left = getparx(win);
    at_box(list->par);
    tvl_scroll_indicator(list->par, list->offset, list->offset, list->offset + rows, list->length, left + 1,
                         left + columns, top - 1, top + rows, tvl_attr(TVL_MENUBOX_BORDER2),
                         tvl_attr(TVL_MENUBOX_BORDER));
    wmove(win, std::clamp(list->choice - list->offset, 0, rows - 1), 0);
    wnoutrefresh(list->par);
    wrefresh(win);
}

bool tvl_flist_move(int amount, tvl_flist *list) {
    if (tvl_flist_selected(list) == nullptr) return false;
    // A move past either end stops at the end and still counts as a success, so paging there does
    // not beep.
    list->choice = std::clamp(list->choice + amount, 0, list->length - 1);
    keep_in_view(list);
    tvl_flist_display(list);
    return true;
}

void tvl_flist_page(int direction, tvl_flist *list) {
    if (list->win == nullptr || !tvl_flist_move(direction * shown_rows(list), list)) beep();
}

// A character as the best match compares it: its code point, or its byte.
int char_key(const char *at) {
    const int code = tvl_char_code(at);
    return code >= 0 ? code : static_cast<unsigned char>(*at);
}

bool tvl_flist_find(const char *name, tvl_flist *list) {
    const int before = list->choice;
    if (*name == '\0') {
        list->choice = 0;
    } else {
        if (list->length == 0) return false;
        // Whole characters are compared: the common start counts them, and
        // the gap is between the first characters that differ.
        int best = 0, best_shared = 0, best_gap = INT_MAX;
        for (int i = 0; i < list->length; ++i) {
            const char *entry = list->data[i];
            const char *wanted = name;
            int shared = 0;
            for (;;) {
                const int bytes = tvl_char_at(entry, 0).bytes;
                if (*entry == '\0' || strncmp(entry, wanted, static_cast<size_t>(bytes)) != 0 ||
                    tvl_char_at(wanted, 0).bytes != bytes)
                    break;
                entry += bytes;
                wanted += bytes;
                ++shared;
            }
            const int gap = abs(char_key(entry) - char_key(wanted));
            if (shared > best_shared || (shared == best_shared && gap < best_gap)) {
                best = i;
                best_shared = shared;
                best_gap = gap;
            }
        }
        list->choice = best;
    }
    if (list->choice == before) return false;
    keep_in_view(list);
    return true;
}

bool tvl_flist_match_path(const char *path, tvl_flist *dirs, tvl_flist *files, bool keep) {
    const char *name = tvl_path_leaf(path);
    if (keep) {
        tvl_flist_display(dirs);
        return true;
    }
    // Directories come first: the file list is searched only when the directory choice did not
    // move.
    if (tvl_flist_find(name, dirs)) {
        tvl_flist_display(dirs);
        return true;
    }
    tvl_flist_display(dirs);
    const bool moved = tvl_flist_find(name, files);
    tvl_flist_display(files);
    return moved;
}

void tvl_flist_arrow_regions(tvl_flist *list) {
    if (list->win == nullptr) return;
    // The directory list has its own codes: the scroll indicator's page
    // regions are the file list's.
    const bool is_dirs = list->mouse_code == KEY_MAX;
    const int top = getpary(list->win), left = getparx(list->win), width = getmaxx(list->win) + 1;
    at_box(list->par);
    tvl_mouse_mkregion(top - 1, left, 1, width, is_dirs ? KEY_PREVIOUS : KEY_PPAGE);
    tvl_mouse_mkregion(top + getmaxy(list->win), left, 1, width, is_dirs ? KEY_NEXT : KEY_NPAGE);
}

const char *tvl_path_leaf(const char *path) {
    const char *slash = strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
}

// The result keeps its trailing slash, so a file name can be appended directly: "etc/hosts" gives
// "etc/", and a bare "hosts" gives "./". A result too long for out is cut and still terminated.
void tvl_path_directory(const char *path, char *out, int size) {
    if (size <= 0) return;
    const char *leaf = tvl_path_leaf(path);
    const char *from = leaf == path ? "./" : path;
    const size_t length = leaf == path ? 2 : static_cast<size_t>(leaf - path);
    const size_t kept = std::min(length, static_cast<size_t>(size - 1));
    memcpy(out, from, kept);
    out[kept] = '\0';
}

tvl_path_change tvl_path_changed(const char *last_read, const char *text, bool dirs_empty) {
    size_t at = 0;
    while (last_read[at] != '\0' && last_read[at] == text[at]) ++at;
    // Equal bytes here mean both strings ended together, so the texts are identical.
    if (last_read[at] == text[at]) {
        // Nothing read yet for an empty text: the current directory is.
        return *text == '\0' && dirs_empty ? TVL_PATH_DIRECTORY : TVL_PATH_SAME;
    }
    // A slash after the common part, in either text, means the directory differs. From "/usr/li",
    // typing on to "/usr/lib/" changes the directory, while "/usr/lo" changes only the leaf.
    if (strchr(last_read + at, '/') != nullptr || strchr(text + at, '/') != nullptr) return TVL_PATH_DIRECTORY;
    return TVL_PATH_LEAF;
}

bool tvl_path_replace_leaf(char *text, int room, const char *name) {
    const size_t kept = static_cast<size_t>(tvl_path_leaf(text) - text);
    const size_t length = strlen(name);
    // The size is checked before anything is written, so a refusal leaves text as it was. Putting
    // "lib" in place of "li" in "/usr/li" needs 5 + 3 + 1 = 9 bytes.
    if (room <= 0 || kept + length + 1 > static_cast<size_t>(room)) return false;
    memmove(text + kept, name, length + 1);
    return true;
}

// Adds to whatever the lists already hold, then sorts them. The directory must end in a slash,
// because names are joined to it with nothing between. Without a file list, only directories are
// kept.
bool tvl_flist_read(const char *directory, int input_length, tvl_flist *dirs, tvl_flist *files) {
    tvl_trace_msg("opendir '%s'\n", directory);
    DIR *stream = opendir(directory);
    if (stream == nullptr) return false;
    const size_t base = strlen(directory);
    char path[tvl_path_max + 4];
    while (const dirent *entry = readdir(stream)) {
        const size_t length = strlen(entry->d_name);
        if (length == 0 || static_cast<size_t>(input_length) + length + 2 >= tvl_path_max) continue;
        if (base + length >= sizeof path) continue;
        memcpy(path, directory, base);
        memcpy(path + base, entry->d_name, length + 1);
        struct stat status;
        // stat follows symbolic links, so a link to a directory is listed as a directory and a
        // dangling link is left out.
        if (stat(path, &status) != 0) continue;
        if (S_ISDIR(status.st_mode))
            add_to_list(dirs, entry->d_name);
        else if (files != nullptr)
            add_to_list(files, entry->d_name);
    }
    closedir(stream);
    tvl_flist_sort(dirs);
    if (files != nullptr) tvl_flist_sort(files);
    return true;
}

char *tvl_flist_complete(const char *name, const tvl_flist *dirs, const tvl_flist *files) {
    const size_t name_length = strlen(name);
    const char *only = nullptr;
    bool only_selected_dir = false;
    size_t common = 0;  // length of the candidates' common prefix
    int count = 0;
    auto consider = [&](const char *entry, bool selected_dir) {
        if (strncmp(entry, name, name_length) != 0) return;
        if (count++ == 0) {
            only = entry;
            only_selected_dir = selected_dir;
            common = strlen(entry);
            return;
        }
        size_t shared = 0;
        while (shared < common && entry[shared] == only[shared]) ++shared;
        common = shared;
    };
    if (dirs->length > 2)
        for (int i = 2; i < dirs->length; ++i) consider(dirs->data[i], i == dirs->choice);
    for (int i = 0; i < files->length; ++i) consider(files->data[i], false);

    // Never a part of a character.
    if (count > 0 && common < strlen(only))
        common = static_cast<size_t>(tvl_char_offsets(only)[tvl_char_index(only, static_cast<int>(common))]);
    if (count == 0 || common == 0) return nullptr;
    const bool slash = count == 1 && only_selected_dir;
    char *completion = static_cast<char *>(malloc(common + (slash ? 2 : 1)));
    if (completion == nullptr) return nullptr;
    memcpy(completion, only, common);
    if (slash) completion[common++] = '/';
    completion[common] = '\0';
    return completion;
}
