// The file and directory selectors' registration: their box options, tokens and keys.
#include "boxes/fselect.h"

#include "front/box_arguments.h"
#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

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
constexpr auto fselect = table(help_group, enter_group, leave_group, fselect_own);
// The path field.
constexpr auto fselect2 = table(edit_group, help_group, enter_group, leave_group, fselect_own);

// A fifth token is accepted and ignored.
int call_dselect(const char *title, char **tokens, int *consumed) {
    tvl_sized_text box = tvl_text_and_size(tokens);
    *consumed = count_tokens(tokens);
    return tavlet_dselect(title, box.text, box.height, box.width);
}
int call_fselect(const char *title, char **tokens, int *consumed) {
    tvl_sized_text box = tvl_text_and_size(tokens);
    *consumed = count_tokens(tokens);
    return tavlet_fselect(title, box.text, box.height, box.width);
}

constexpr tvl_box_entry boxes[] = {
    {o_dselect, 4, 5, call_dselect, false,
     "<directory> <height> <width>",
     "pick a directory from a list and a path field"},
    {o_fselect, 4, 5, call_fselect, false,
     "<filepath> <height> <width>",
     "pick a file from lists of directories and files and a path field"},
};
constexpr tvl_widget_bindings widgets[] = {
    {"fselect", fselect.data()},
    {"fselect2", fselect2.data()},
};

}  // namespace

const tvl_binding *const tvl_fselect_bindings = fselect.data();
const tvl_binding *const tvl_fselect2_bindings = fselect2.data();
const tvl_box_family tvl_fselect_family = {boxes, widgets};
