// The build list's registration: its box option, its tokens and its keys.
#include "boxes/buildlist.h"

#include "front/box_arguments.h"
#include "front/settings.h"
#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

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
constexpr auto buildlist = table(help_group, enter_group, leave_group, buildlist_own);

// The list height may be left out. The box shows the item texts only, never
// the tags, whatever --no-tags says; it keeps the order of arrival on its
// right side with --reorder.
int call_buildlist(const char *title, char **tokens, int *consumed) {
    tvl_item_list list = tvl_optional_list_of(tokens, 2, consumed);
    return tavlet_buildlist(title, list.box.text, list.box.height, list.box.width, list.list_height, list.count,
                            list.items, tavlet_vars.reorder ? 1 : 0);
}

constexpr tvl_box_entry boxes[] = {
    {o_buildlist, 4, 0, call_buildlist, true,
     "<text> <height> <width> <list-height> <tag1> <item1> <status1>...",
     "move items between a list of choices and a list of chosen ones; the answer is the chosen tags"},
};
constexpr tvl_widget_bindings widgets[] = {
    {"buildlist", buildlist.data()},
};

}  // namespace

const tvl_binding *const tvl_buildlist_bindings = buildlist.data();
const tvl_box_family tvl_buildlist_family = {boxes, widgets};
