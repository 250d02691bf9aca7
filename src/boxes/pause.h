// The pause box: a text and a countdown.
#pragma once

int tvl_pause(const char *title, const char *text, int height, int width, int seconds);

// The family's registration, in pause_entry.cpp: the box table lists the
// descriptor, and the box's windows register these binding tables.
struct tvl_binding;
struct tvl_box_family;
extern const tvl_box_family tvl_pause_family;
extern const tvl_binding *const tvl_pause_bindings;
