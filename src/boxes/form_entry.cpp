// The forms' registration: their box options, tokens and keys.
#include "boxes/form.h"

#include "front/box_arguments.h"
#include "front/settings.h"
#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

// The blank row has to stay last: formfield is built from these rows with the last one taken off,
// so a row added after it would put the toggle back into the fields and drop the new key there.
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
constexpr auto formbox = table(help_group, enter_group, leave_group, formbox_own);
// The fields: Space types a blank there.
constexpr auto formfield = table(edit_group, help_group, enter_group, leave_group, without_last(formbox_own));

// Words per field, which must match what the field reader takes from each group: form_group(8) is
// 8, or 9 with item_help on, when a help text ends every group.
int form_group(int fields) { return fields + (tavlet_vars.item_help ? 1 : 0); }
int call_form(const char *title, char **tokens, int *consumed) {
    tvl_item_list list = tvl_items_of(tokens, form_group(8), consumed);
    return tavlet_form(title, list.box.text, list.box.height, list.box.width, list.list_height, list.count, list.items);
}
// The password form is the form with every field hidden.
int call_passwordform(const char *title, char **tokens, int *consumed) {
    // call_form has no parameter for the type, so it travels in the settings: bit 1 hides a
    // field's text. The old value is put back so that a later form does not inherit it.
    int saved = tavlet_vars.formitem_type;
    tavlet_vars.formitem_type = 1;
    int result = call_form(title, tokens, consumed);
    tavlet_vars.formitem_type = saved;
    return result;
}
// The ninth word is each field's own type, so formitem_type is left alone here.
int call_mixedform(const char *title, char **tokens, int *consumed) {
    tvl_item_list list = tvl_items_of(tokens, form_group(9), consumed);
    return tavlet_mixedform(title, list.box.text, list.box.height, list.box.width, list.list_height, list.count,
                            list.items);
}

constexpr tvl_box_entry boxes[] = {
    {o_passwordform, 13, 0, call_passwordform, false,
     "<text> <height> <width> <form height> <label1> <l_y1> <l_x1> <item1> <i_y1> <i_x1> <flen1> <ilen1>...",
     "a form whose fields are all hidden"},
    {o_form, 13, 0, call_form, false,
     "<text> <height> <width> <form height> <label1> <l_y1> <l_x1> <item1> <i_y1> <i_x1> <flen1> <ilen1>...",
     "labelled input fields; the answer is the fields' texts, one per line"},
    {o_mixedform, 13, 0, call_mixedform, false,
     "<text> <height> <width> <form height> <label1> <l_y1> <l_x1> <item1> <i_y1> <i_x1> <flen1> <ilen1> <itype>...",
     "a form whose fields are each normal, hidden (password) or read-only"},
};
// The names must equal those form_box.cpp registers its two windows under, with the same tables.
constexpr tvl_widget_bindings widgets[] = {
    {"formbox", formbox.data()},
    {"formfield", formfield.data()},
};

}  // namespace

// The extern declarations in form.h give these const pointers external linkage; without that
// include they would be local to this file.
const tvl_binding *const tvl_formbox_bindings = formbox.data();
const tvl_binding *const tvl_formfield_bindings = formfield.data();
const tvl_box_family tvl_form_family = {boxes, widgets};
