// The message box, the info box and the yes/no box.
#pragma once

// pause 1: a message box with its buttons; 0: an info box, which returns at
// once and leaves its text on the screen.
int tvl_msgbox(const char *title, const char *text, int height, int width, int pause);
int tvl_yesno(const char *title, const char *text, int height, int width);

// The family's registration, in msgbox_entry.cpp: the box table lists the
// descriptor, and the box's windows register these binding tables.
struct tvl_binding;
struct tvl_box_family;
extern const tvl_box_family tvl_msgbox_family;
extern const tvl_binding *const tvl_msgbox_bindings;
extern const tvl_binding *const tvl_yesno_bindings;
