// The input box and the password box: one line of text to edit.
#pragma once

// init: the text the field starts with, or null. password: the field is
// hidden.
int tvl_inputbox(const char *title, const char *prompt, int height, int width, const char *init,
                 int password);

// The family's registration, in inputbox_entry.cpp: the box table lists the
// descriptor, and the box's windows register these binding tables.
struct tvl_binding;
struct tvl_box_family;
extern const tvl_box_family tvl_inputbox_family;
extern const tvl_binding *const tvl_inputbox_bindings;
extern const tvl_binding *const tvl_inputbox2_bindings;
