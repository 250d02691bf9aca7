// The pause box's registration: its box option, its tokens and its keys.
#include "boxes/pause.h"

#include "front/box_arguments.h"
#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

// Connects the pause option to tvl_pause: the entry in boxes leads to call_pause, which turns the
// tokens into arguments and reports through consumed how many it used. Seconds, fourth in the
// usage text, is read at index 4; tvl_pause itself raises a negative count to 0.
int call_pause(const char *title, char **tokens, int *consumed) {
    tvl_sized_text box = tvl_text_and_size(tokens);
    int seconds = token_number(tokens, 4);
    *consumed = count_tokens(tokens);
    return tvl_pause(title, box.text, box.height, box.width, seconds);
}

constexpr tvl_box_entry boxes[] = {
    {o_pause, 5, 5, call_pause, false,
     "<text> <height> <width> <seconds>",
     "a message with a countdown; it ends with OK when the time is up"},
};
constexpr tvl_widget_bindings widgets[] = {
    {"pause", tvl_pause_keys.data()},
};

}  // namespace

const tvl_binding *const tvl_pause_bindings = tvl_pause_keys.data();
const tvl_box_family tvl_pause_family = {boxes, widgets};
