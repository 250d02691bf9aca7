// The time box's registration: its box option, its tokens and its keys.
#include "boxes/timebox.h"

#include "front/box_arguments.h"
#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

// Ctrl-I is the code the Tab key sends and Ctrl-H the code for backspace, so Tab goes to the next
// field and backspace to the previous one. The FIELD actions move between fields and the ITEM
// actions are their up and down counterparts.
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
constexpr auto timebox = table(delete_right_first, help_group, enter_group, leave_group, timebox_own);

// The token count is taken first because the reading of the optional time needs it; the same
// variable is then reported through consumed.
int call_timebox(const char *title, char **tokens, int *consumed) {
    int count = count_tokens(tokens);
    tvl_sized_text box = tvl_text_and_size(tokens);
    tvl_three_numbers time = tvl_optional_three(tokens, count);
    *consumed = count;
    return tvl_timebox(title, box.text, box.height, box.width, time.first, time.second, time.third);
}

constexpr tvl_box_entry boxes[] = {
    {o_timebox, 4, 7, call_timebox, false,
     "<text> <height> <width> <hour> <minute> <second>",
     "pick a time of day; the answer is hh:mm:ss"},
};
constexpr tvl_widget_bindings widgets[] = {
    {"timebox", timebox.data()},
};

}  // namespace

// The table is constexpr at namespace scope, so it has static storage and this pointer stays valid
// for the whole run.
const tvl_binding *const tvl_timebox_bindings = timebox.data();
const tvl_box_family tvl_timebox_family = {boxes, widgets};
