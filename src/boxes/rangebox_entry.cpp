// The range box's registration: its box option, its tokens and its keys.
#include "boxes/rangebox.h"

#include "front/box_arguments.h"
#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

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
constexpr auto rangebox = table(delete_right_first, help_group, enter_group, leave_group, rangebox_own);

int call_rangebox(const char *title, char **tokens, int *consumed) {
    int count = count_tokens(tokens);
    tvl_sized_text box = tvl_text_and_size(tokens);
    int minimum = token_number(tokens, 4);
    int maximum = tvl_optional_number(tokens, count, 5, 0);
    int value = tvl_optional_number(tokens, count, 6, minimum);
    *consumed = count;
    return tavlet_rangebox(title, box.text, box.height, box.width, minimum, maximum, value);
}

constexpr tvl_box_entry boxes[] = {
    {o_rangebox, 5, 7, call_rangebox, false,
     "<text> <height> <width> <min-value> <max-value> <default-value>",
     "pick a number between a minimum and a maximum with a slider"},
};
constexpr tvl_widget_bindings widgets[] = {
    {"rangebox", rangebox.data()},
};

}  // namespace

const tvl_binding *const tvl_rangebox_bindings = rangebox.data();
const tvl_box_family tvl_rangebox_family = {boxes, widgets};
