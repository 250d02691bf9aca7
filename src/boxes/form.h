// The form, password form and mixed form.
#pragma once

// fields: the field words, field_count fields of them (8 words each, 9 for
// the mixed form, one more with --item-help).
int tavlet_form(const char *title, const char *prompt, int height, int width, int form_height, int field_count,
                char **fields);
int tavlet_mixedform(const char *title, const char *prompt, int height, int width, int form_height,
                     int field_count, char **fields);
