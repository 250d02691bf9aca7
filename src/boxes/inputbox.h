// The input box and the password box: one line of text to edit.
#pragma once

// init: the text the field starts with, or null. password: the field is
// hidden.
int tvl_inputbox(const char *title, const char *prompt, int height, int width, const char *init,
                 int password);
