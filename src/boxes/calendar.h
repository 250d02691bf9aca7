// The calendar: a date chosen on a month grid.
#pragma once

int tvl_calendar(const char *title, const char *text, int height, int width, int day, int month, int year);
