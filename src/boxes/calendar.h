// SPDX-License-Identifier: GPL-2.0-only
// The calendar: a date chosen on a month grid.
#pragma once

#include <span>

#include "input/bindings.h"

#include <ctime>

int tvl_calendar(const char *title, const char *text, int height, int width, int day, int month, int year);

// Days of a month (0-11; months outside that range run into the next or
// previous years) of the Gregorian calendar.
int tvl_days_in_month(int year, int month);
// The ISO 8601 week of a date, month 1-12.
int tvl_iso_week(int year, int month, int day);
// The weekday (0 Sunday ... 6 Saturday) of the grid's first column, from
// --week-start; -1 when that is a negative number.
int tvl_first_weekday();

// The day number in the grid's first cell (-5 to 1) for a selected day of
// the month that falls on weekday (0 Sunday).
int tvl_grid_first_day(int day, int weekday, int first_weekday);
// The week number shown on grid row 1 to 6 of a month (0-11) whose grid
// starts at first_day.
int tvl_grid_week(int year, int month, int first_day, int row, bool iso);

// The date the box starts on: today (a broken-down local date) with what
// the arguments give: a year above 1899, a month 1 and up (past 12 it runs
// into the next years), a day that the month has. A day the month lacks
// becomes its last. Noon of that date, so that moving by whole days never
// slips into a neighbouring day at a daylight-saving change.
time_t tvl_calendar_start(tm today, int day, int month, int year);

// The family's keys, in calendar_keys.cpp: the binding tables its windows
// register, and the widget names for bindkey lines, which its entry in the
// box table lists.
extern const std::span<const tvl_widget_bindings> tvl_calendar_widgets;
extern const tvl_binding *const tvl_calendar_bindings;
