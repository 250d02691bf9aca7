// The time box: hours, minutes and seconds.
#pragma once

int tvl_timebox(const char *title, const char *text, int height, int width, int hour, int minute, int second);
