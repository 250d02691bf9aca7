// The message box, the info box and the yes/no box.
#pragma once

// pause 1: a message box with its buttons; 0: an info box, which returns at
// once and leaves its text on the screen.
int tvl_msgbox(const char *title, const char *text, int height, int width, int pause);
int tvl_yesno(const char *title, const char *text, int height, int width);
