// SPDX-License-Identifier: GPL-2.0-only
// The file and directory selectors: a path input line under a list of the
// subdirectories of the directory the path names, and for the file
// selector a second list of that directory's other entries. The lists
// follow the text: a changed directory part reads the directory again, a
// changed last component only moves the selections.
#pragma once

#include <span>

#include "input/bindings.h"

#include <curses.h>

int tavlet_fselect(const char *title, const char *path, int height, int width);
int tavlet_dselect(const char *title, const char *path, int height, int width);

// Paths are handled up to this many characters.
inline constexpr int tvl_path_max = 2048;

// One list of names, shown in its own sub-window of the box.
struct tvl_flist {
    WINDOW *par;     // the box window; the scroll indicator goes there
    WINDOW *win;     // null: the directory selector's (absent) file list
    int length;
    int offset;      // first entry shown
    int choice;      // selected entry
    int mouse_code;  // clicks on row r arrive as TVL_MOUSE_BASE + mouse_code + r
    int capacity;
    char **data;     // owned names, ended by a null entry
};

// Appends a copy of the name; fatal when memory runs out.
void add_to_list(tvl_flist *list, const char *name);
// Frees the names. With reinit the list starts over empty, and its window
// becomes its click region again.
void tvl_flist_reset(tvl_flist *list, bool reinit);
// The selected name; null when the list has none.
const char *tvl_flist_selected(const tvl_flist *list);
// Sorts the names by byte value.
void tvl_flist_sort(tvl_flist *list);
void tvl_flist_display(tvl_flist *list);
// Moves the selection by amount, keeping it in view; false when the list
// has nothing to select.
bool tvl_flist_move(int amount, tvl_flist *list);
// Moves by a page up (-1) or down (1); beeps when it cannot.
void tvl_flist_page(int direction, tvl_flist *list);
// Selects the entry that best matches the name: the longest shared prefix,
// then the nearest next character, then the earlier entry. True when the
// selection changed.
bool tvl_flist_find(const char *name, tvl_flist *list);
// Selections follow the path's last component: the directory list first,
// the file list only when the directory list's selection stayed. With keep
// (a list has the focus) nothing moves.
bool tvl_flist_match_path(const char *path, tvl_flist *dirs, tvl_flist *files, bool keep);
// Click regions on the frame rows above and below each shown list.
void tvl_flist_arrow_regions(tvl_flist *list);

// --- Pure pieces, exposed for tests -------------------------------------

// The path's last component: what follows its last "/", else all of it.
const char *tvl_path_leaf(const char *path);
// The directory the path names, up to and with its last "/", else "./";
// at most size - 1 characters.
void tvl_path_directory(const char *path, char *out, int size);

// What an edit of the input changed, seen from the text the directory was
// last read for.
enum tvl_path_change {
    TVL_PATH_SAME,       // nothing
    TVL_PATH_LEAF,       // only the last component: match the lists
    TVL_PATH_DIRECTORY,  // read the directory again
};
tvl_path_change tvl_path_changed(const char *last_read, const char *text, bool dirs_empty);

// Replaces the text's last component by the name, in place, when the
// result fits in room bytes; false (text unchanged) when it does not.
bool tvl_path_replace_leaf(char *text, int room, const char *name);

// Fills the lists with the entries of the directory: directories to dirs,
// the rest to files (dropped when files is null). Entries too long for an
// input of input_length characters and entries that cannot be examined are
// left out. Each list is sorted. False when the directory cannot be opened.
bool tvl_flist_read(const char *directory, int input_length, tvl_flist *dirs, tvl_flist *files);

// The completion of the name from the lists (the directory list's first two
// entries, "." and ".." when sorted, are skipped): the only candidate, with
// "/" when it is the selected directory, or the candidates' common prefix.
// A malloc'd string, or null when nothing completes it.
char *tvl_flist_complete(const char *name, const tvl_flist *dirs, const tvl_flist *files);

// The family's keys, in fselect_keys.cpp: the binding tables its windows
// register, and the widget names for bindkey lines, which its entry in the
// box table lists.
extern const std::span<const tvl_widget_bindings> tvl_fselect_widgets;
extern const tvl_binding *const tvl_fselect_bindings;
extern const tvl_binding *const tvl_fselect2_bindings;
