// SPDX-License-Identifier: GPL-2.0-only
#include "boxes/fselect.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <curses.h>

#include "base/exit.h"
#include "base/result.h"
#include "base/settings.h"
#include "base/trace.h"
#include "boxes/box_loop.h"
#include "boxes/buttons.h"
#include "boxes/list_common.h"
#include "input/bindings.h"
#include "input/keys.h"
#include "input/line_editor.h"
#include "input/mouse.h"
#include "screen/colors.h"
#include "base/exit.h"
#include "screen/size_limits.h"
#include "screen/sizing.h"
#include "screen/trace_window.h"
#include "screen/windows.h"

namespace {

constexpr const char *dirs_label = "Directories";
constexpr const char *files_label = "Files";

// Focus states below the button indexes.
constexpr int focus_dirs = -3;
constexpr int focus_files = -2;
constexpr int focus_input = -1;

// Mouse codes of the list areas and of the input frame; a click on list
// row r arrives as TVL_MOUSE_BASE + code + r.
constexpr int dirs_code = KEY_MAX;
constexpr int files_code = KEY_MAX + 10000;
constexpr int input_code = KEY_MAX + 20000;
constexpr int dirs_click = TVL_MOUSE_BASE + dirs_code;
constexpr int files_click = TVL_MOUSE_BASE + files_code;
constexpr int input_click = TVL_MOUSE_BASE + input_code;

struct fselect_box {
    WINDOW *window;
    WINDOW *input;
    int height;
    int width;
    tvl_flist dirs;
    tvl_flist files;
};

// The input line edits the answer text in place, so the answer's block
// must hold the longest text the line editor accepts. Returns the text and
// its room in bytes.
char *answer_field(const char *init, int *room) {
    size_t held;
    char *text = tvl_reserve_result(init, static_cast<size_t>(tvl_input_limit(-1)) + 1, "tvl_fselect", &held);
    *room = static_cast<int>(held);
    return text;
}

tvl_flist list_at(WINDOW *box, int row, int column, int rows, int columns, int code) {
    // Curses reads a size of 0 as "up to the parent's edge".
    WINDOW *win = rows > 0 && columns > 0 ? tvl_subwindow_in(box, rows, columns, row, column) : nullptr;
    return {box, win, 0, 0, 0, code, 0, nullptr};
}

// Sizes, places and draws the box with its empty lists; false when curses
// refuses one of its sub-windows.
bool lay_out(fselect_box *box, const char *title, int height, int width, const char **labels,
             bool dirs_only) {
    const int extra_rows = height == 0 ? 14 : 10;
    if (height > 0) height = tvl_clamp_size(height) + 10;
    const int label_width = static_cast<int>(std::max(strlen(dirs_label), strlen(files_label)));
    int min_width = 2 * (label_width + 4);
    tvl_button_layout(labels, &min_width);
    tvl_auto_size(title, "", &height, &width, extra_rows, min_width);

    WINDOW *window = tvl_box_open(height, width, "fselect", tvl_fselect_bindings, labels);
    *box = {window, nullptr, height, width, {}, {}};
    tvl_mouse_origin(getbegx(window), getbegy(window));
    tvl_box_frame(window, height, width, title);
    wattrset(window, tvl_attr(TVL_TAVLET));

    // The input line, sunken in its frame; a click anywhere on the frame
    // focuses it.
    tvl_frame(window, height - 6, 2, 3, width - 4, tvl_attr(TVL_MENUBOX_BORDER), tvl_attr(TVL_MENUBOX_BORDER2));
    tvl_mouse_mkcells(height - 6, 2, 3, width - 4, input_code, 1, 1, TVL_MOUSE_GRID);
    box->input = tvl_subwindow_in(window, 1, width - 6, height - 5, 3);
    if (box->input == nullptr) return false;
    tvl_register_window(box->input, "fselect2", tvl_fselect2_bindings);

    const int list_width = dirs_only ? width - 6 : (width - 8) / 2;
    const int rows = height - 10;
    wattrset(window, tvl_attr(TVL_TAVLET));
    mvwaddstr(window, 1, 2, dirs_label);
    tvl_list_frame(window, 2, 2, rows, list_width);
    box->dirs = list_at(window, 3, 3, rows, list_width, dirs_code);
    if (box->dirs.win == nullptr) return false;
    tvl_flist_reset(&box->dirs, true);
    box->files = {window, nullptr, 0, 0, 0, files_code, 0, nullptr};
    if (!dirs_only) {
        wattrset(window, tvl_attr(TVL_TAVLET));
        mvwaddstr(window, 1, list_width + 4, files_label);
        tvl_list_frame(window, 2, list_width + 4, rows, list_width);
        box->files = list_at(window, 3, list_width + 5, rows, list_width, files_code);
        if (box->files.win == nullptr) return false;
        tvl_flist_reset(&box->files, true);
    }
    wattrset(window, tvl_attr(TVL_TAVLET));
    return true;
}

void show_input(const fselect_box &box, const char *text, int cursor, bool force) {
    tvl_field_show(box.input, text, cursor, tvl_attr(TVL_INPUTBOX), 0, 0, box.width - 6, false, force);
}

// Lists the directory the text names, then selects what its last component
// matches and scrolls each selection to the top.
void read_directory(fselect_box *box, const char *text, char *last_read) {
    const size_t length = std::min(strlen(text), static_cast<size_t>(tvl_path_max));
    memcpy(last_read, text, length);
    last_read[length] = '\0';
    tvl_flist_reset(&box->dirs, true);
    tvl_flist_reset(&box->files, true);
    char directory[tvl_path_max + 4];
    tvl_path_directory(last_read, directory, sizeof directory);
    tvl_flist_read(directory, static_cast<int>(strlen(text)), &box->dirs,
                   box->files.win != nullptr ? &box->files : nullptr);
    tvl_flist_match_path(last_read, &box->dirs, &box->files, false);
    box->dirs.offset = box->dirs.choice;
    box->files.offset = box->files.choice;
    tvl_flist_display(&box->dirs);
    tvl_flist_display(&box->files);
}

bool takes_focus(const tvl_flist &list) { return list.win != nullptr && tvl_flist_selected(&list) != nullptr; }

// The next (or previous) of: directory list, file list, input line, the
// buttons; lists that have nothing to select are passed over.
int step_focus(int state, bool forward, const fselect_box &box) {
    do {
        state = forward ? tvl_next_ok_button(state, focus_dirs) : tvl_prev_ok_button(state, focus_dirs);
    } while ((state == focus_dirs && !takes_focus(box.dirs)) || (state == focus_files && !takes_focus(box.files)));
    return state;
}

tvl_flist *focused_list(fselect_box *box, int state) {
    if (state == focus_dirs) return &box->dirs;
    if (state == focus_files) return &box->files;
    return nullptr;
}

// SELECT: the focused list's entry, or else the completion of the last
// component, replaces the last component. False when there was nothing to
// take.
bool take_name(fselect_box *box, int state, char *text, int room) {
    if (tvl_flist *list = focused_list(box, state)) {
        const char *name = tvl_flist_selected(list);
        return name != nullptr && tvl_path_replace_leaf(text, room, name);
    }
    char *completion = tvl_flist_complete(tvl_path_leaf(text), &box->dirs, &box->files);
    if (completion == nullptr) return false;
    const bool replaced = tvl_path_replace_leaf(text, room, completion);
    free(completion);
    return replaced;
}

// A click on list row r selects the entry shown there.
void click_row(tvl_flist *list, int row) {
    if (list->win == nullptr) return;
    const int index = list->offset + row;
    if (index < list->length) list->choice = index;
    tvl_flist_display(list);
}

// A click: the lists' arrows page them, a row selects its entry, the input
// frame takes the focus, a button ends the box.
tvl_box_result click(fselect_box *box, int key, int *state) {
    if (key == TVL_MOUSE_BASE + KEY_PREVIOUS || key == TVL_MOUSE_BASE + KEY_NEXT) {
        tvl_flist_page(key == TVL_MOUSE_BASE + KEY_NEXT ? 1 : -1, &box->dirs);
        *state = focus_dirs;
    } else if ((key == TVL_MOUSE_BASE + KEY_PPAGE || key == TVL_MOUSE_BASE + KEY_NPAGE) &&
               box->files.win != nullptr) {
        tvl_flist_page(key == TVL_MOUSE_BASE + KEY_NPAGE ? 1 : -1, &box->files);
        *state = focus_files;
    } else if (key >= input_click) {
        *state = focus_input;
    } else if (key >= files_click) {
        if (box->files.win != nullptr) {
            click_row(&box->files, key - files_click);
            *state = focus_files;
        }
    } else if (key >= dirs_click) {
        click_row(&box->dirs, key - dirs_click);
        *state = focus_dirs;
    } else if (const int code = tvl_ok_buttoncode(key - TVL_MOUSE_BASE); code >= 0) {
        return tvl_box_ends(code);
    } else {
        beep();
    }
    return tvl_box_running;
}

// Puts the terminal's cursor where the focus is.
void place_cursor(const fselect_box &box, int state, const char *text, int cursor) {
    if (state == focus_input) {
        wmove(box.input, 0, tvl_field_column(text, cursor, box.width - 6));
        return;
    }
    const tvl_flist *list = state == focus_dirs ? &box.dirs : state == focus_files ? &box.files : nullptr;
    if (list == nullptr || list->win == nullptr) return;
    wmove(list->win, std::clamp(list->choice - list->offset, 0, std::max(getmaxy(list->win) - 1, 0)), 0);
    tvl_cursor_to_sub(box.window, list->win);
}

void release(fselect_box *box) {
    tvl_flist_reset(&box->dirs, false);
    tvl_flist_reset(&box->files, false);
}

void trace_arguments(const char *heading, const char *title, const char *path, int height, int width) {
    tvl_trace_msg("# %s args:\n", heading);
    tvl_trace_2s("title", title);
    tvl_trace_2s("path", path);
    tvl_trace_2n("height", height);
    tvl_trace_2n("width", width);
}

// The state of the box while it reads keys.
struct select_run {
    const char *title;
    int height;
    int width;
    const char **labels;
    bool dirs_only;
    char *text;
    int room;
    int cursor;
    fselect_box box{};
    char last_read[tvl_path_max + 4] = "";
    int state = tavlet_vars.default_button < 0 ? focus_input : tvl_default_button();
    bool redraw_input = false;

    WINDOW *window() const { return box.window; }
    WINDOW *key_window() const { return state == focus_input ? box.input : box.window; }
    int *button_focus() { return &state; }

    // The lists follow the path typed so far; then the input, the buttons
    // and the cursor are brought up to date.
    void show() {
        switch (tvl_path_changed(last_read, text, box.dirs.length == 0)) {
        case TVL_PATH_DIRECTORY:
            read_directory(&box, text, last_read);
            break;
        case TVL_PATH_LEAF:
            // A key that moves the directory list's selection leaves the
            // file list's alone; the file list follows only the keys after
            // which the directory list's choice stays.
            tvl_flist_match_path(text, &box.dirs, &box.files, focused_list(&box, state) != nullptr);
            break;
        case TVL_PATH_SAME:
            break;
        }
        if (redraw_input) {
            show_input(box, text, cursor, true);
            redraw_input = false;
        }
        // The first button stays lit while the focus is off the buttons.
        tvl_draw_buttons(box.window, box.height - 2, 0, labels, std::max(state, 0), false, box.width);
    }

    // The box as it first appears, before any key.
    void first_show() {
        show();
        tvl_trace_win(box.window);
        place_cursor(box, state, text, cursor);
        wrefresh(box.window);
        if (tvl_field_edit(text, &cursor, 0, 0, true)) show_input(box, text, cursor, true);
    }

    void before_key() {
        show();
        place_cursor(box, state, text, cursor);
        tvl_flist_arrow_regions(&box.dirs);
        tvl_flist_arrow_regions(&box.files);
    }

    tvl_box_result relayout() {
        last_read[0] = '\0';
        release(&box);
        if (box.input != nullptr) tvl_unbind_window(box.input);  // still there with --keep-window
        if (!lay_out(&box, title, height, width, labels, dirs_only)) return tvl_box_ends(TVL_ERROR);
        redraw_input = true;
        return tvl_box_running;
    }

    // The keys bound to actions. True when dealt with.
    bool on_action(int key, tvl_box_result *result) {
        tvl_flist *list = focused_list(&box, state);
        switch (key) {
        case TVLK_TOGGLE:
        case TVLK_SELECT:
            if (take_name(&box, state, text, room)) {
                cursor = static_cast<int>(strlen(text));
                show_input(box, text, cursor, true);
                state = focus_input;
            } else {
                beep();
            }
            return true;
        case TVLK_ITEM_NEXT:
        case TVLK_ITEM_PREV:
            if (list == nullptr || !tvl_flist_move(key == TVLK_ITEM_NEXT ? 1 : -1, list))
                state = step_focus(state, key == TVLK_ITEM_NEXT, box);
            return true;
        case TVLK_PAGE_NEXT:
        case TVLK_PAGE_PREV:
            if (list != nullptr)
                tvl_flist_page(key == TVLK_PAGE_NEXT ? 1 : -1, list);
            else
                beep();
            return true;
        case TVLK_FIELD_NEXT:
        case TVLK_FIELD_PREV:
            state = step_focus(state, key == TVLK_FIELD_NEXT, box);
            return true;
        case TVLK_ENTER:
            *result = tvl_box_ends(state <= 0 || tavlet_vars.no_ok ? TVL_OK : tvl_ok_buttoncode(state));
            return true;
        case TVLK_LEAVE:
            if (state < 0) return false;
            *result = tvl_box_ends(tvl_ok_buttoncode(state));
            return true;
        default:
            return false;
        }
    }

    tvl_box_result on_key(const tvl_box_key &in) {
        const int key = in.key;
        const int fkey = in.fkey;
        if (fkey != 0 && key >= TVL_MOUSE_BASE) return click(&box, key, &state);
        tvl_box_result result = tvl_box_running;
        if (on_action(fkey != 0 ? key : 0, &result)) return result;
        if (state >= 0) {
            const int chosen = fkey == 0 ? tvl_char_to_button(labels) : -1;
            if (chosen >= 0) return tvl_box_ends(tvl_ok_buttoncode(chosen));
            if (key > 0) beep();
        } else if (tvl_field_edit(text, &cursor, key, fkey, false)) {
            show_input(box, text, cursor, true);
            state = focus_input;
        }
        return tvl_box_running;
    }
};

// The box both selectors share; the directory selector has no file list.
int select_box(const char *title, const char *path, int height, int width, bool dirs_only) {
    const char **labels = tvl_ok_labels();
    ++tavlet_state.output_count;
    trace_arguments(dirs_only ? "dselect" : "fselect", title, path, height, width);
    int room = 0;
    char *text = answer_field(path, &room);
    select_run run{title, height, width, labels, dirs_only, text, room, static_cast<int>(strlen(text))};
    fselect_box &box = run.box;
    tvl_box_window owner(&box.window);

    int result = TVL_ERROR;
    if (lay_out(&box, title, height, width, labels, dirs_only)) {
        run.first_show();
        result = tvl_box_loop(run);
    }

    if (box.input != nullptr) tvl_unbind_window(box.input);
    owner.end(tvl_last_key_use::after_answer);
    release(&box);
    return result;
}

}  // namespace

int tavlet_fselect(const char *title, const char *path, int height, int width) {
    return select_box(title, path, height, width, false);
}

int tavlet_dselect(const char *title, const char *path, int height, int width) {
    return select_box(title, path, height, width, true);
}
