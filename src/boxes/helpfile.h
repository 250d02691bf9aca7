// SPDX-License-Identifier: GPL-2.0-only
// The help-file box: the --hfile file shown in a text box when the user
// presses the help key in any box.
#pragma once

// The text box's exit code, or -1 when nothing is shown (no file named, or
// a help-file box already up).
int tvl_helpfile_show(const char *title, const char *file, int height, int width);
