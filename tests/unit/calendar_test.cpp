// SPDX-License-Identifier: GPL-2.0-only
// Date arithmetic of the calendar: month lengths, ISO weeks, where the grid
// starts and the week numbers down its side, and the week start setting.
#include <gtest/gtest.h>

#include "boxes/calendar.h"
#include "settings_reset.h"

namespace {

TEST(DaysInMonth, GregorianLeapYearsAndMonthsCarriedIntoTheYear) {
    struct { int year, month, days; } cases[] = {
        {2023, 0, 31}, {2023, 1, 28}, {2023, 3, 30}, {2023, 11, 31},
        {2024, 1, 29}, {1900, 1, 28}, {2000, 1, 29}, {2100, 1, 28},
        {2023, 13, 29},  // February 2024
        {2024, -11, 28}, // February 2023
        {2024, -1, 31},  // December 2023
    };
    for (const auto &c : cases) EXPECT_EQ(tvl_days_in_month(c.year, c.month), c.days) << c.year << " " << c.month;
}

TEST(IsoWeek, YearEndsBelongToTheWeekOfTheirThursday) {
    struct { int year, month, day, week; } cases[] = {
        {2021, 1, 1, 53},   // a Friday: the last week of 2020
        {2021, 1, 4, 1},
        {2021, 2, 1, 5},
        {2020, 12, 31, 53},
        {2019, 12, 30, 1},  // a Monday in the week of 2 January 2020
        {2024, 12, 30, 1},
        {2022, 1, 2, 52},   // a Sunday: the last week of 2021
        {2026, 1, 1, 1},    // a Thursday
        {2040, 12, 31, 1},  // past 2038
        {2027, 1, 1, 53},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tvl_iso_week(c.year, c.month, c.day), c.week) << c.year << "-" << c.month << "-" << c.day;
}

TEST(GridFirstDay, TheFirstOfTheMonthFallsInItsWeekdayColumn) {
    // 29 February 2024 is a Thursday; 1 February too.
    EXPECT_EQ(tvl_grid_first_day(29, 4, 0), -3);  // Sunday first: 1 in the fifth column
    EXPECT_EQ(tvl_grid_first_day(29, 4, 1), -2);  // Monday first: the fourth
    EXPECT_EQ(tvl_grid_first_day(1, 4, 4), 1);    // Thursday first: the first
    EXPECT_EQ(tvl_grid_first_day(1, 4, 5), -5);   // Friday first: the last
    // 1 April 2024 is a Monday.
    EXPECT_EQ(tvl_grid_first_day(15, 1, 0), 0);
}

TEST(GridWeek, PlainNumbersCountFromJanuaryAndIsoNumbersFollowTheDates) {
    // February 2024, Sunday first: the grid starts at -3 (28 January).
    EXPECT_EQ(tvl_grid_week(2024, 1, -3, 1, false), 5);
    EXPECT_EQ(tvl_grid_week(2024, 1, -3, 5, false), 9);
    // January 2021 starts on a Friday; Monday first the grid starts at -3.
    EXPECT_EQ(tvl_grid_week(2021, 0, -3, 1, true), 53);
    EXPECT_EQ(tvl_grid_week(2021, 0, -3, 2, true), 1);
    // Past the month's last day a row shows the last day's week.
    EXPECT_EQ(tvl_grid_week(2021, 1, 1, 6, true), 8);
    // A grid that starts in December of the year before counts week 1.
    EXPECT_EQ(tvl_grid_week(2023, 0, 1, 1, false), 1);
    EXPECT_EQ(tvl_grid_week(2022, 0, -5, 1, false), 1);
}

TEST(CalendarStart, TodayWithTheGivenPartsOfTheDate) {
    struct {
        int today_day, today_month, today_year;  // month 1-12
        int day, month, year;                    // the arguments; -1 or 0 for none
        int want_day, want_month, want_year;
    } cases[] = {
        {22, 12, 2026, -1, -1, -1, 22, 12, 2026},
        {22, 12, 2026, 29, 2, 2024, 29, 2, 2024},
        {22, 12, 2026, 31, 2, 2024, 22, 2, 2024},  // no 31 February: today's day
        {22, 12, 2026, 0, 0, 1899, 22, 12, 2026},  // a year before 1900 is none
        {15, 6, 2026, 0, 13, 2024, 15, 1, 2025},   // month 13 runs into the next year
        // Today's day past the end of the month asked for: its last day.
        {31, 1, 2024, 0, 2, 2024, 29, 2, 2024},
        {31, 1, 2023, 31, 2, 0, 28, 2, 2023},
        {31, 3, 2024, 0, 4, 0, 30, 4, 2024},
        {31, 5, 2024, 0, 15, 2024, 31, 3, 2025},
    };
    for (const auto &c : cases) {
        tm today{};
        today.tm_mday = c.today_day;
        today.tm_mon = c.today_month - 1;
        today.tm_year = c.today_year - 1900;
        today.tm_hour = 9;
        const time_t start = tvl_calendar_start(today, c.day, c.month, c.year);
        tm got{};
        ASSERT_NE(localtime_r(&start, &got), nullptr);
        EXPECT_EQ(got.tm_mday, c.want_day) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(got.tm_mon + 1, c.want_month) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(got.tm_year + 1900, c.want_year) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(got.tm_hour, 12);
    }
}

class WeekStart : public settings_reset {};

TEST_F(WeekStart, NumbersWordsAndPrefixes) {
    struct { const char *text; int weekday; } cases[] = {
        {nullptr, 0}, {"", 0}, {"1", 1}, {"6", 6}, {"7", 0}, {"8", 1}, {"0x3", 3}, {"-1", -1},
        {"Mo", 1}, {"Sat", 6}, {"T", 2}, {"S", 0}, {"Monday", 0}, {"mon", 0}, {"xyz", 0},
    };
    for (const auto &c : cases) {
        tavlet_vars.week_start = c.text;
        EXPECT_EQ(tvl_first_weekday(), c.weekday) << (c.text ? c.text : "(unset)");
    }
}

}  // namespace
