// The boxes' binding tables. Each starts with the shared groups it names,
// then its own rows; within a table the first row for a key wins.
#include <array>
#include <cstddef>

#include "input/bindings.h"

namespace {

// The leading 0 marks a character code, while fkey and mouse store 1 there, which keeps a curses
// key apart from a character with the same number.
constexpr tvl_binding chr(int character, int action) { return {0, character, action}; }
// Masking with 31 turns a letter into its control code: 'I' is 73 and 73 & 31 is 9, the tab, so
// ctl('I') binds the Tab key. In the same way 'H' gives 8, the backspace character.
constexpr tvl_binding ctl(char letter, int action) { return {0, letter & 31, action}; }
constexpr tvl_binding fkey(int key, int action) { return {1, key, action}; }
// A click on the scroll region that stands for this key. The build list's
// second list (list 1) has region codes of its own.
constexpr tvl_binding mouse(int key, int action, int list = 0) {
    // The list number shifts the code by 511, so KEY_NPAGE in list 1 is TVL_MOUSE_BASE + 511 +
    // KEY_NPAGE and does not collide with the same key in list 0.
    return {1, TVL_MOUSE_BASE + list * 511 + key, action};
}

constexpr int blank = ' ';
// The ASCII delete character lies outside the 0 to 31 that ctl can produce, so it is bound through
// chr.
constexpr int rubout = 127;

// The row count is part of the type, which lets table add up its parts at compile time.
template <std::size_t N>
using rows = std::array<tvl_binding, N>;

// Taking the list as an array reference makes the compiler count the rows, so adding a row to a
// group needs no change elsewhere.
template <std::size_t N>
constexpr auto rows_of(const tvl_binding (&list)[N]) {
    return std::to_array(list);
}

// The parts one after another, then the end row.
template <std::size_t... N>
constexpr auto table(const rows<N> &...parts) {
    // One element more than the parts hold together, for the end row: parts of 3, 3 and 1 rows
    // give 8 elements.
    std::array<tvl_binding, (N + ... + 0) + 1> out{};
    std::size_t at = 0;
    // at is captured by reference, so each part continues where the one before it stopped. The
    // comma fold below runs from left to right, and that order is what gives an earlier part
    // precedence over a later one.
    auto append = [&](const auto &part) {
        for (const tvl_binding &row : part) out[at++] = row;
    };
    (append(parts), ...);
    // The tables are published as bare pointers without a length, so this row is the only thing
    // that tells a reader where to stop.
    out[at] = TVL_BINDINGS_END;
    return out;
}

// Drops a row by position, not by key. It is applied to own lists that end in the space row, so
// that a text field does not treat a typed space as a toggle; a row added after the space row
// would be dropped in its place.
template <std::size_t N>
constexpr rows<N - 1> without_last(const rows<N> &part) {
    rows<N - 1> out{};
    for (std::size_t i = 0; i + 1 < N; ++i) out[i] = part[i];
    return out;
}

// The tables below all place this group ahead of the box's own rows, so an own list cannot give
// Ctrl-E, F1 or Help another meaning.
constexpr auto help_group = rows_of({
    ctl('E', TVLK_HELPFILE), fkey(KEY_F(1), TVLK_HELPFILE), fkey(KEY_HELP, TVLK_HELPFILE),
});
// Ctrl-J is the line feed and Ctrl-M the carriage return; which of them the Enter key delivers
// depends on the terminal mode, so both are bound, along with the keypad's KEY_ENTER.
constexpr auto enter_group = rows_of({
    ctl('J', TVLK_ENTER), ctl('M', TVLK_ENTER), fkey(KEY_ENTER, TVLK_ENTER),
});
constexpr auto leave_group = rows_of({
    ctl('D', TVLK_LEAVE),
});
// Goes first in the tables for text fields, so its Home, End, Left and Right rows win over those
// of an own list. In formfield, for instance, Left gives TVLK_GRID_LEFT and the TVLK_ITEM_PREV row
// of formbox_own is not reached.
constexpr auto edit_group = rows_of({
    fkey(KEY_HOME, TVLK_BEGIN),
    ctl('U', TVLK_DELETE_ALL),
    ctl('H', TVLK_DELETE_LEFT),
    fkey(KEY_BACKSPACE, TVLK_DELETE_LEFT),
    chr(rubout, TVLK_DELETE_RIGHT),
    fkey(KEY_DC, TVLK_DELETE_RIGHT),
    fkey(KEY_END, TVLK_FINAL),
    fkey(KEY_LEFT, TVLK_GRID_LEFT),
    fkey(KEY_RIGHT, TVLK_GRID_RIGHT),
});
// The time and range boxes put delete-right ahead of the shared groups.
constexpr auto delete_right_first = rows_of({
    fkey(KEY_DC, TVLK_DELETE_RIGHT),
});

// The page keys and the two scroll regions give the same actions as Down and Up, so this table has
// no separate paging action. Ctrl-H moves left here, which means a Backspace key that sends code 8
// does too.
constexpr auto calendar_own = rows_of({
    chr(blank, TVLK_TOGGLE),
    ctl('I', TVLK_FIELD_NEXT),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    chr('j', TVLK_GRID_DOWN),
    mouse(KEY_NPAGE, TVLK_GRID_DOWN),
    fkey(KEY_DOWN, TVLK_GRID_DOWN),
    fkey(KEY_NPAGE, TVLK_GRID_DOWN),
    chr('-', TVLK_GRID_LEFT),
    chr('h', TVLK_GRID_LEFT),
    ctl('H', TVLK_GRID_LEFT),
    ctl('P', TVLK_GRID_LEFT),
    fkey(KEY_LEFT, TVLK_GRID_LEFT),
    chr('+', TVLK_GRID_RIGHT),
    chr('l', TVLK_GRID_RIGHT),
    ctl('N', TVLK_GRID_RIGHT),
    fkey(KEY_NEXT, TVLK_GRID_RIGHT),
    fkey(KEY_RIGHT, TVLK_GRID_RIGHT),
    chr('k', TVLK_GRID_UP),
    fkey(KEY_PPAGE, TVLK_GRID_UP),
    fkey(KEY_PREVIOUS, TVLK_GRID_UP),
    fkey(KEY_UP, TVLK_GRID_UP),
    mouse(KEY_PPAGE, TVLK_GRID_UP),
});

// Used by two tables. In fselect, Right gives TVLK_FIELD_NEXT; in fselect2 the edit group claims
// Right first, and Tab remains the way to the next field. Left has no row here, so only fselect2
// binds it.
constexpr auto fselect_own = rows_of({
    fkey(KEY_RIGHT, TVLK_FIELD_NEXT),
    ctl('I', TVLK_FIELD_NEXT),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    fkey(KEY_DOWN, TVLK_ITEM_NEXT),
    ctl('N', TVLK_ITEM_NEXT),
    fkey(KEY_NEXT, TVLK_ITEM_NEXT),
    ctl('P', TVLK_ITEM_PREV),
    fkey(KEY_UP, TVLK_ITEM_PREV),
    fkey(KEY_NPAGE, TVLK_PAGE_NEXT),
    fkey(KEY_PPAGE, TVLK_PAGE_PREV),
    chr(blank, TVLK_TOGGLE),
});

// Ctrl-N and Ctrl-P move between fields here, whereas in the build list, tree view and menu lists
// they step through items. Home and End go to the first and last field, and the page keys act like
// Up and Down.
constexpr auto timebox_own = rows_of({
    chr(blank, TVLK_TOGGLE),
    fkey(KEY_HOME, TVLK_FIELD_FIRST),
    fkey(KEY_END, TVLK_FIELD_LAST),
    fkey(KEY_LL, TVLK_FIELD_LAST),
    ctl('N', TVLK_FIELD_NEXT),
    fkey(KEY_RIGHT, TVLK_FIELD_NEXT),
    ctl('I', TVLK_FIELD_NEXT),
    ctl('H', TVLK_FIELD_PREV),
    ctl('P', TVLK_FIELD_PREV),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    fkey(KEY_LEFT, TVLK_FIELD_PREV),
    chr('+', TVLK_ITEM_NEXT),
    fkey(KEY_DOWN, TVLK_ITEM_NEXT),
    fkey(KEY_NEXT, TVLK_ITEM_NEXT),
    fkey(KEY_NPAGE, TVLK_ITEM_NEXT),
    chr('-', TVLK_ITEM_PREV),
    fkey(KEY_PPAGE, TVLK_ITEM_PREV),
    fkey(KEY_PREVIOUS, TVLK_ITEM_PREV),
    fkey(KEY_UP, TVLK_ITEM_PREV),
});

// Left and Right already move between fields, so the grid actions sit on '^' and '$'. Each page
// action has one region row for each of the two lists; both rows give the same action, so the
// action alone does not tell which list was clicked.
constexpr auto buildlist_own = rows_of({
    fkey(KEY_RIGHT, TVLK_FIELD_NEXT),
    ctl('I', TVLK_FIELD_NEXT),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    fkey(KEY_LEFT, TVLK_FIELD_PREV),
    fkey(KEY_HOME, TVLK_ITEM_FIRST),
    fkey(KEY_END, TVLK_ITEM_LAST),
    fkey(KEY_LL, TVLK_ITEM_LAST),
    chr('+', TVLK_ITEM_NEXT),
    fkey(KEY_DOWN, TVLK_ITEM_NEXT),
    ctl('N', TVLK_ITEM_NEXT),
    chr('-', TVLK_ITEM_PREV),
    fkey(KEY_UP, TVLK_ITEM_PREV),
    ctl('P', TVLK_ITEM_PREV),
    fkey(KEY_NPAGE, TVLK_PAGE_NEXT),
    mouse(KEY_NPAGE, TVLK_PAGE_NEXT),
    mouse(KEY_NPAGE, TVLK_PAGE_NEXT, 1),
    fkey(KEY_PPAGE, TVLK_PAGE_PREV),
    mouse(KEY_PPAGE, TVLK_PAGE_PREV),
    mouse(KEY_PPAGE, TVLK_PAGE_PREV, 1),
    chr('^', TVLK_GRID_LEFT),
    chr('$', TVLK_GRID_RIGHT),
    chr(blank, TVLK_TOGGLE),
});

// The field keys match those of timebox_own, but Home and End select the first and last item, and
// the page keys have actions of their own: KEY_NPAGE gives TVLK_PAGE_NEXT here and TVLK_ITEM_NEXT
// there.
constexpr auto rangebox_own = rows_of({
    chr(blank, TVLK_TOGGLE),
    ctl('N', TVLK_FIELD_NEXT),
    fkey(KEY_RIGHT, TVLK_FIELD_NEXT),
    ctl('I', TVLK_FIELD_NEXT),
    ctl('H', TVLK_FIELD_PREV),
    ctl('P', TVLK_FIELD_PREV),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    fkey(KEY_LEFT, TVLK_FIELD_PREV),
    fkey(KEY_HOME, TVLK_ITEM_FIRST),
    fkey(KEY_END, TVLK_ITEM_LAST),
    fkey(KEY_LL, TVLK_ITEM_LAST),
    chr('+', TVLK_ITEM_NEXT),
    fkey(KEY_DOWN, TVLK_ITEM_NEXT),
    chr('-', TVLK_ITEM_PREV),
    fkey(KEY_UP, TVLK_ITEM_PREV),
    fkey(KEY_NEXT, TVLK_PAGE_NEXT),
    fkey(KEY_NPAGE, TVLK_PAGE_NEXT),
    fkey(KEY_PPAGE, TVLK_PAGE_PREV),
    fkey(KEY_PREVIOUS, TVLK_PAGE_PREV),
});

// Tree view, checklist and radio list.
constexpr auto treeview_own = rows_of({
    fkey(KEY_RIGHT, TVLK_FIELD_NEXT),
    ctl('I', TVLK_FIELD_NEXT),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    fkey(KEY_LEFT, TVLK_FIELD_PREV),
    fkey(KEY_HOME, TVLK_ITEM_FIRST),
    fkey(KEY_END, TVLK_ITEM_LAST),
    fkey(KEY_LL, TVLK_ITEM_LAST),
    chr('+', TVLK_ITEM_NEXT),
    fkey(KEY_DOWN, TVLK_ITEM_NEXT),
    ctl('N', TVLK_ITEM_NEXT),
    chr('-', TVLK_ITEM_PREV),
    fkey(KEY_UP, TVLK_ITEM_PREV),
    ctl('P', TVLK_ITEM_PREV),
    fkey(KEY_NPAGE, TVLK_PAGE_NEXT),
    mouse(KEY_NPAGE, TVLK_PAGE_NEXT),
    fkey(KEY_PPAGE, TVLK_PAGE_PREV),
    mouse(KEY_PPAGE, TVLK_PAGE_PREV),
    chr(blank, TVLK_TOGGLE),
});

// The space row has to stay last, because formfield removes the final row through without_last.
// The Left and Right rows take effect in formbox only, since the edit group comes ahead of them in
// formfield.
constexpr auto formbox_own = rows_of({
    ctl('I', TVLK_FIELD_NEXT),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    ctl('N', TVLK_ITEM_NEXT),
    fkey(KEY_DOWN, TVLK_ITEM_NEXT),
    fkey(KEY_RIGHT, TVLK_ITEM_NEXT),
    fkey(KEY_NEXT, TVLK_ITEM_NEXT),
    ctl('P', TVLK_ITEM_PREV),
    fkey(KEY_PREVIOUS, TVLK_ITEM_PREV),
    fkey(KEY_LEFT, TVLK_ITEM_PREV),
    fkey(KEY_UP, TVLK_ITEM_PREV),
    fkey(KEY_NPAGE, TVLK_PAGE_NEXT),
    fkey(KEY_PPAGE, TVLK_PAGE_PREV),
    chr(blank, TVLK_TOGGLE),
});

// Pause, progress and program boxes.
constexpr auto pause_own = rows_of({
    chr(blank, TVLK_ENTER),
    fkey(KEY_DOWN, TVLK_FIELD_NEXT),
    fkey(KEY_RIGHT, TVLK_FIELD_NEXT),
    ctl('I', TVLK_FIELD_NEXT),
    fkey(KEY_UP, TVLK_FIELD_PREV),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    fkey(KEY_LEFT, TVLK_FIELD_PREV),
});

// Covers sideways movement and the return to the start only. Tab and the vertical arrows have no
// row here or in the shared groups, so the finished table leaves them unbound.
constexpr auto tailbox_own = rows_of({
    chr('0', TVLK_BEGIN),
    fkey(KEY_BEG, TVLK_BEGIN),
    chr('H', TVLK_GRID_LEFT),
    chr('h', TVLK_GRID_LEFT),
    fkey(KEY_LEFT, TVLK_GRID_LEFT),
    chr('L', TVLK_GRID_RIGHT),
    chr('l', TVLK_GRID_RIGHT),
    fkey(KEY_RIGHT, TVLK_GRID_RIGHT),
});

// The space row has to stay last, because editbox2 drops the final row. In editbox2 the edit group
// also takes over Home and End, while KEY_LL, which that group does not bind, still gives
// TVLK_PAGE_LAST.
constexpr auto editbox_own = rows_of({
    fkey(KEY_DOWN, TVLK_GRID_DOWN),
    fkey(KEY_RIGHT, TVLK_GRID_RIGHT),
    fkey(KEY_LEFT, TVLK_GRID_LEFT),
    fkey(KEY_UP, TVLK_GRID_UP),
    ctl('I', TVLK_FIELD_NEXT),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    fkey(KEY_HOME, TVLK_PAGE_FIRST),
    fkey(KEY_END, TVLK_PAGE_LAST),
    fkey(KEY_LL, TVLK_PAGE_LAST),
    fkey(KEY_NPAGE, TVLK_PAGE_NEXT),
    mouse(KEY_NPAGE, TVLK_PAGE_NEXT),
    fkey(KEY_PPAGE, TVLK_PAGE_PREV),
    mouse(KEY_PPAGE, TVLK_PAGE_PREV),
    chr(blank, TVLK_TOGGLE),
});

// The space row has to stay last, because inputbox2 drops the final row. Up and Down are not in
// the edit group, so they still change field in inputbox2, while Left and Right become cursor
// movement.
constexpr auto inputbox_own = rows_of({
    fkey(KEY_DOWN, TVLK_FIELD_NEXT),
    fkey(KEY_RIGHT, TVLK_FIELD_NEXT),
    ctl('I', TVLK_FIELD_NEXT),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    fkey(KEY_LEFT, TVLK_FIELD_PREV),
    fkey(KEY_UP, TVLK_FIELD_PREV),
    chr(blank, TVLK_TOGGLE),
});

// Home and End give page actions here, where treeview_own gives item actions for the same keys.
// There are no scroll region rows, unlike in treeview_own.
constexpr auto menubox_own = rows_of({
    chr(blank, TVLK_TOGGLE),
    fkey(KEY_RIGHT, TVLK_FIELD_NEXT),
    ctl('I', TVLK_FIELD_NEXT),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    fkey(KEY_LEFT, TVLK_FIELD_PREV),
    chr('+', TVLK_ITEM_NEXT),
    fkey(KEY_DOWN, TVLK_ITEM_NEXT),
    ctl('N', TVLK_ITEM_NEXT),
    chr('-', TVLK_ITEM_PREV),
    fkey(KEY_UP, TVLK_ITEM_PREV),
    ctl('P', TVLK_ITEM_PREV),
    fkey(KEY_HOME, TVLK_PAGE_FIRST),
    fkey(KEY_END, TVLK_PAGE_LAST),
    fkey(KEY_LL, TVLK_PAGE_LAST),
    fkey(KEY_NPAGE, TVLK_PAGE_NEXT),
    fkey(KEY_PPAGE, TVLK_PAGE_PREV),
});

// Message and yes/no boxes: scrolling first, then the buttons.
constexpr auto msgbox_own = rows_of({
    fkey(KEY_DOWN, TVLK_GRID_DOWN),
    fkey(KEY_UP, TVLK_GRID_UP),
    fkey(KEY_HOME, TVLK_PAGE_FIRST),
    fkey(KEY_END, TVLK_PAGE_LAST),
    fkey(KEY_NPAGE, TVLK_PAGE_NEXT),
    fkey(KEY_PPAGE, TVLK_PAGE_PREV),
    chr('J', TVLK_GRID_DOWN),
    chr('j', TVLK_GRID_DOWN),
    chr('K', TVLK_GRID_UP),
    chr('k', TVLK_GRID_UP),
    chr('g', TVLK_PAGE_FIRST),
    chr('G', TVLK_PAGE_LAST),
    chr('F', TVLK_PAGE_NEXT),
    chr('f', TVLK_PAGE_NEXT),
    chr('B', TVLK_PAGE_PREV),
    chr('b', TVLK_PAGE_PREV),
    chr(blank, TVLK_ENTER),
    fkey(KEY_DOWN, TVLK_FIELD_NEXT),
    fkey(KEY_RIGHT, TVLK_FIELD_NEXT),
    ctl('I', TVLK_FIELD_NEXT),
    fkey(KEY_UP, TVLK_FIELD_PREV),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    fkey(KEY_LEFT, TVLK_FIELD_PREV),
});

// Case matters: 'g' goes to the first page and 'G' to the last, so letters that act alike in both
// cases need two rows. Space pages forward here instead of toggling as in most lists or entering
// as in msgbox_own.
constexpr auto textbox_own = rows_of({
    chr('J', TVLK_GRID_DOWN),
    chr('j', TVLK_GRID_DOWN),
    fkey(KEY_DOWN, TVLK_GRID_DOWN),
    chr('H', TVLK_GRID_LEFT),
    chr('h', TVLK_GRID_LEFT),
    fkey(KEY_LEFT, TVLK_GRID_LEFT),
    chr('L', TVLK_GRID_RIGHT),
    chr('l', TVLK_GRID_RIGHT),
    fkey(KEY_RIGHT, TVLK_GRID_RIGHT),
    chr('K', TVLK_GRID_UP),
    chr('k', TVLK_GRID_UP),
    fkey(KEY_UP, TVLK_GRID_UP),
    chr('g', TVLK_PAGE_FIRST),
    fkey(KEY_HOME, TVLK_PAGE_FIRST),
    chr('G', TVLK_PAGE_LAST),
    fkey(KEY_END, TVLK_PAGE_LAST),
    fkey(KEY_LL, TVLK_PAGE_LAST),
    chr(blank, TVLK_PAGE_NEXT),
    fkey(KEY_NPAGE, TVLK_PAGE_NEXT),
    chr('B', TVLK_PAGE_PREV),
    chr('b', TVLK_PAGE_PREV),
    fkey(KEY_PPAGE, TVLK_PAGE_PREV),
    chr('0', TVLK_BEGIN),
    fkey(KEY_BEG, TVLK_BEGIN),
    ctl('I', TVLK_FIELD_NEXT),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
});

// These arrays are constant and have static storage, so the pointers published below stay valid
// for the whole run.
constexpr auto calendar = table(help_group, enter_group, leave_group, calendar_own);
constexpr auto fselect = table(help_group, enter_group, leave_group, fselect_own);
// fselect_own is used whole, so space stays bound to TVLK_TOGGLE here, unlike in formfield,
// editbox2 and inputbox2.
constexpr auto fselect2 = table(edit_group, help_group, enter_group, leave_group, fselect_own);
// No other part of this table binds KEY_DC, so putting it first hides no other row.
constexpr auto timebox =
    table(delete_right_first, help_group, enter_group, leave_group, timebox_own);
constexpr auto buildlist = table(help_group, enter_group, leave_group, buildlist_own);
constexpr auto rangebox =
    table(delete_right_first, help_group, enter_group, leave_group, rangebox_own);
constexpr auto treeview = table(help_group, enter_group, leave_group, treeview_own);
constexpr auto formbox = table(help_group, enter_group, leave_group, formbox_own);
// With the final row gone, space has no binding in this table and is left free to be typed as
// text.
constexpr auto formfield =
    table(edit_group, help_group, enter_group, leave_group, without_last(formbox_own));
constexpr auto pause_box = table(help_group, enter_group, leave_group, pause_own);
constexpr auto tailbox = table(help_group, enter_group, leave_group, tailbox_own);
constexpr auto editbox = table(help_group, enter_group, leave_group, editbox_own);
constexpr auto editbox2 =
    table(edit_group, help_group, enter_group, leave_group, without_last(editbox_own));
constexpr auto inputbox = table(help_group, enter_group, leave_group, inputbox_own);
constexpr auto inputbox2 =
    table(edit_group, help_group, enter_group, leave_group, without_last(inputbox_own));
constexpr auto menubox = table(help_group, enter_group, leave_group, menubox_own);
// Has no own rows, so Tab and the vertical arrows are unbound; it serves both the menu and the
// search box entries.
constexpr auto field_only = table(edit_group, help_group, enter_group, leave_group);
constexpr auto msgbox = table(help_group, enter_group, leave_group, msgbox_own);
constexpr auto textbox = table(help_group, enter_group, leave_group, textbox_own);

}  // namespace

const tvl_binding *const tvl_calendar_bindings = calendar.data();
const tvl_binding *const tvl_fselect_bindings = fselect.data();
const tvl_binding *const tvl_fselect2_bindings = fselect2.data();
const tvl_binding *const tvl_timebox_bindings = timebox.data();
const tvl_binding *const tvl_buildlist_bindings = buildlist.data();
const tvl_binding *const tvl_rangebox_bindings = rangebox.data();
const tvl_binding *const tvl_treeview_bindings = treeview.data();
// The same array as the tree view, so a change to treeview_own reaches the checklist and the radio
// list as well.
const tvl_binding *const tvl_checklist_bindings = treeview.data();
const tvl_binding *const tvl_formbox_bindings = formbox.data();
const tvl_binding *const tvl_formfield_bindings = formfield.data();
const tvl_binding *const tvl_pause_bindings = pause_box.data();
// Shared with the pause box: a row changed in pause_own changes both.
const tvl_binding *const tvl_progressbox_bindings = pause_box.data();
const tvl_binding *const tvl_tailbox_bindings = tailbox.data();
const tvl_binding *const tvl_editbox_bindings = editbox.data();
const tvl_binding *const tvl_editbox2_bindings = editbox2.data();
const tvl_binding *const tvl_inputbox_bindings = inputbox.data();
const tvl_binding *const tvl_inputbox2_bindings = inputbox2.data();
const tvl_binding *const tvl_menubox_bindings = menubox.data();
// Not to be confused with the menubox table: this one holds only text editing and the shared
// groups, while menubox carries the movement through the list.
const tvl_binding *const tvl_menu_bindings = field_only.data();
const tvl_binding *const tvl_msgbox_bindings = msgbox.data();
// Shared with the message box, so both scroll and change buttons with the same keys.
const tvl_binding *const tvl_yesno_bindings = msgbox.data();
const tvl_binding *const tvl_textbox_bindings = textbox.data();
const tvl_binding *const tvl_searchbox_bindings = field_only.data();

// Pairs each box name with its table and ends with a null pair, so it can be walked without a
// count. The radio list appears only here and has no pointer of its own above. A new table must be
// added before the null pair to be found by name, and names that share an array also share any
// later change to it.
const tvl_widget_bindings tvl_box_bindings[] = {
    {"calendar", calendar.data()},   {"fselect", fselect.data()},
    {"fselect2", fselect2.data()},   {"timebox", timebox.data()},
    {"buildlist", buildlist.data()}, {"rangebox", rangebox.data()},
    {"treeview", treeview.data()},   {"checklist", treeview.data()},
    {"radiolist", treeview.data()},  {"formbox", formbox.data()},
    {"formfield", formfield.data()}, {"pause", pause_box.data()},
    {"progressbox", pause_box.data()},   {"tailbox", tailbox.data()},
    {"editbox", editbox.data()},     {"editbox2", editbox2.data()},
    {"inputbox", inputbox.data()},   {"inputbox2", inputbox2.data()},
    {"menubox", menubox.data()},     {"menu", field_only.data()},
    {"msgbox", msgbox.data()},       {"yesno", msgbox.data()},
    {"textbox", textbox.data()},     {"searchbox", field_only.data()},
    {nullptr, nullptr},
};
