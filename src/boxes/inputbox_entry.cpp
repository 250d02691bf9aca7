// The input and password boxes' registration: their box options, tokens and keys.
#include "boxes/inputbox.h"

#include "front/box_arguments.h"
#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

// Connects two box options, one with visible and one with hidden text, to tvl_inputbox. Each row
// of boxes names a thin wrapper, and both wrappers go through call_entry_box, differing only in
// the password flag. The key tables are constants with static storage, so the pointers taken from
// them below stay good for the whole run.
constexpr auto inputbox_own = rows_of({
    fkey(KEY_DOWN, TVLK_FIELD_NEXT),
    fkey(KEY_RIGHT, TVLK_FIELD_NEXT),
    ctl('I', TVLK_FIELD_NEXT),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    fkey(KEY_LEFT, TVLK_FIELD_PREV),
    fkey(KEY_UP, TVLK_FIELD_PREV),
    chr(blank, TVLK_TOGGLE),
});
// The blank row must stay last in inputbox_own: without_last drops whichever row ends the list.
constexpr auto inputbox = table(help_group, enter_group, leave_group, inputbox_own);
// The field: Space types a blank there.
constexpr auto inputbox2 = table(edit_group, help_group, enter_group, leave_group, without_last(inputbox_own));

// The initial text may be left out.
int call_entry_box(const char *title, char **tokens, int *consumed, int password) {
    // The count includes the option itself, so the optional text is the fifth token: with four
    // tokens null is passed, with five tokens[4].
    int count = count_tokens(tokens);
    tvl_sized_text box = tvl_text_and_size(tokens);
    *consumed = count;
    return tvl_inputbox(title, box.text, box.height, box.width, count > 4 ? tokens[4] : nullptr, password);
}
int call_inputbox(const char *title, char **tokens, int *consumed) { return call_entry_box(title, tokens, consumed, 0); }
int call_passwordbox(const char *title, char **tokens, int *consumed) { return call_entry_box(title, tokens, consumed, 1); }

constexpr tvl_box_entry boxes[] = {
    {o_inputbox, 4, 5, call_inputbox, false,
     "<text> <height> <width> [<init>]",
     "a line of text to enter, with an initial text"},
    {o_passwordbox, 4, 5, call_passwordbox, false,
     "<text> <height> <width> [<init>]",
     "a line to enter a secret, not shown (asterisks with --insecure)"},
};
constexpr tvl_widget_bindings widgets[] = {
    {"inputbox", inputbox.data()},
    {"inputbox2", inputbox2.data()},
};

}  // namespace

const tvl_binding *const tvl_inputbox_bindings = inputbox.data();
const tvl_binding *const tvl_inputbox2_bindings = inputbox2.data();
const tvl_box_family tvl_inputbox_family = {boxes, widgets};
