// The time box: hours, minutes and seconds.
#pragma once

int tvl_timebox(const char *title, const char *text, int height, int width, int hour, int minute, int second);

// The family's registration, in timebox_entry.cpp: the box table lists the
// descriptor, and the box's windows register these binding tables.
struct tvl_binding;
struct tvl_box_family;
extern const tvl_box_family tvl_timebox_family;
extern const tvl_binding *const tvl_timebox_bindings;
