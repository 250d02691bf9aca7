// The tail boxes' registration: their box options, tokens and keys.
#include "boxes/tailbox.h"

#include "front/box_arguments.h"
#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

// Bound keys reach tvl_tail_key as these action codes: left and right move the view one column
// within 0..2048, TVLK_BEGIN returns it to column 0.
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
constexpr auto tailbox = table(help_group, enter_group, leave_group, tailbox_own);

// Four tokens are used up: the option itself, then file, height and width.
int call_tailbox(const char *title, char **tokens, int *consumed) {
    tvl_sized_text box = tvl_text_and_size(tokens);
    *consumed = 4;
    return tavlet_tailbox(title, box.text, box.height, box.width, 0);
}
int call_tailboxbg(const char *title, char **tokens, int *consumed) {
    tvl_sized_text box = tvl_text_and_size(tokens);
    *consumed = 4;
    // With 1 the call returns TVL_OK after the first paint, so the result is never a user's
    // answer.
    return tavlet_tailbox(title, box.text, box.height, box.width, 1);
}

constexpr tvl_box_entry boxes[] = {
    {o_tailbox, 4, 4, call_tailbox, false,
     "<file> <height> <width>",
     "follow a growing file, like a log, until Exit"},
    {o_tailboxbg, 4, 4, call_tailboxbg, false,
     "<file> <height> <width>",
     "follow a growing file in the background while the next boxes run"},
};
// Foreground and background windows both register as "tailbox", so they share this one entry.
constexpr tvl_widget_bindings widgets[] = {
    {"tailbox", tailbox.data()},
};

}  // namespace

// The table has static storage, so a background window can keep using it after tavlet_tailbox
// returns.
const tvl_binding *const tvl_tailbox_bindings = tailbox.data();
const tvl_box_family tvl_tailbox_family = {boxes, widgets};
