// SPDX-License-Identifier: GPL-2.0-only
#include "front/hooks.h"

#include "base/exit.h"
#include "base/settings.h"
#include "boxes/helpfile.h"
#include "config/rc.h"
#include "input/bindings.h"
#include "input/callbacks.h"
#include "input/keys.h"
#include "screen/session.h"
#include "screen/windows.h"

namespace {

// Background boxes that go on after the error keep the screen: the
// terminal goes back to the shell's modes for them, as at the end of a run.
void restore_terminal_for_fatal_message() {
    if (tavlet_state.screen_initialized && !tvl_hand_terminal_to_background()) tvl_end_session();
}

void end_background_after_fatal_error() {
    tvl_detach_background(TVL_ERROR, true);
    tvl_end_if_started();
}

}  // namespace

void tvl_install_hooks() {
    tvl_fatal_restore_terminal_hook = restore_terminal_for_fatal_message;
    tvl_fatal_end_background_hook = end_background_after_fatal_error;
    tvl_window_deleted_hook = tvl_unbind_window;
    tvl_read_configuration_hook = tvl_parse_rc;
    tvl_helpfile_hook = tvl_helpfile_show;
}
