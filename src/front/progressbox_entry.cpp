// SPDX-License-Identifier: GPL-2.0-only
// The progress, program and command boxes' registration: their box options and their tokens.
#include "boxes/progressbox.h"

#include "front/box_arguments.h"
#include "base/settings.h"

namespace {

int call_prgbox(const char *title, char **tokens, int *consumed) {
    tvl_piped_box box = tvl_piped_arguments(tokens, 5);
    *consumed = box.count;
    return tavlet_prgbox(title, box.text, tokens[box.count - 3], box.height, box.width, 1);
}

// Reads the piped data, which no later box can read again.
int call_piped_stream(const char *title, char **tokens, int *consumed, int pause) {
    tvl_piped_box box = tvl_piped_arguments(tokens, 4);
    *consumed = box.count;
    int result = tvl_progressbox(title, box.text, box.height, box.width, pause, tavlet_state.pipe_input);
    tavlet_state.pipe_input = nullptr;
    return result;
}

int call_programbox(const char *title, char **tokens, int *consumed) { return call_piped_stream(title, tokens, consumed, 1); }

int call_progressbox(const char *title, char **tokens, int *consumed) { return call_piped_stream(title, tokens, consumed, 0); }

constexpr tvl_box_entry boxes[] = {
    {o_prgbox, 4, 5, call_prgbox, false,
     "<text> <command> <height> <width>",
     "run a shell command and show its output, then wait for OK"},
    {o_programbox, 3, 4, call_programbox, false,
     "<text> <height> <width>",
     "show the lines of standard input as they come, then wait for OK"},
    {o_progressbox, 3, 4, call_progressbox, false,
     "<text> <height> <width>",
     "show the lines of standard input as they come; ends with the input"},
};

}  // namespace

extern const tvl_box_family tvl_progressbox_family = {boxes, tvl_progressbox_widgets};
