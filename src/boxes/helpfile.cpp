// SPDX-License-Identifier: GPL-2.0-only
#include "boxes/helpfile.h"

#include "base/settings.h"
#include "boxes/textbox.h"
#include "input/mouse.h"

int tvl_helpfile_show(const char *title, const char *file, int height, int width) {
    if (file == nullptr || *file == '\0' || tavlet_vars.in_helpfile) return -1;
    // The help text gets the plain exit button, whatever the box under it
    // shows; the box under it keeps its settings and its answer. These are
    // set on the record for the whole nested run, not passed: the text box
    // and what it calls (the button row, the frame, the key reader, the
    // ending) read them wherever they need them.
    const tvl_vars_scope box_under;
    tavlet_vars.no_label = nullptr;
    tavlet_vars.ok_label = nullptr;
    tavlet_vars.extra_button = false;
    tavlet_vars.help_button = false;
    tavlet_vars.no_ok = false;
    tavlet_vars.in_helpfile = true;
    // The frame's scroll arrows keep clear of the title named here, not of
    // the title of the box under the help text.
    tavlet_vars.title = title;
    // The help text is no box of the chain and has no answer: with
    // --last-key it would append its key to the answer of the box under it,
    // which an input field may be editing in place.
    tavlet_vars.last_key = false;
    // The box under the help text keeps its clickable places.
    tvl_mouse_state regions = tvl_mouse_save();
    const int result = tavlet_textbox(title, file, height, width);
    tvl_mouse_restore(regions);
    return result;
}
