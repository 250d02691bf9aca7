// The text box: a file shown for reading, with paging and search.
#pragma once

int tavlet_textbox(const char *title, const char *file, int height, int width);

// The family's registration, in textbox_entry.cpp: the box table lists the
// descriptor, and the box's windows register these binding tables.
struct tvl_binding;
struct tvl_box_family;
extern const tvl_box_family tvl_textbox_family;
extern const tvl_binding *const tvl_textbox_bindings;
extern const tvl_binding *const tvl_searchbox_bindings;
