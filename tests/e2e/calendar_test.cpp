// SPDX-License-Identifier: GPL-2.0-only
// The calendar as a script meets it: the month grid with week numbers, the
// keys and clicks that move the date, the week start, the answer's format
// and the exit status. Every run names its date, so none depends on today.
#include "harness.h"

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace tavlet::e2e {
namespace {

std::vector<std::string> calendar(std::vector<std::string> options, std::string day, std::string month,
                                  std::string year) {
    options.insert(options.end(), {"--calendar", "Pick a day", "0", "0", day, month, year});
    return options;
}

TEST(Calendar, ShowsTheMonthYearAndGridWithWeekNumbers) {
    Process run = start(calendar({"--title", "When"}, "29", "2", "2024"), on_terminal());
    ASSERT_TRUE(ready(run));
    const auto month = run.find_text("February");
    ASSERT_TRUE(month.has_value()) << run.screen_dump();
    EXPECT_TRUE(run.find_text("2024").has_value());
    const auto header = run.find_text("Sun Mon Tue Wed Thu Fri Sat");
    ASSERT_TRUE(header.has_value()) << run.screen_dump();
    // Week numbers in front, 1 February 2024 on a Thursday, the 29th last.
    EXPECT_TRUE(run.wait_shows(header->row + 1, header->col - 4, R"(
  5                   1   2   3
  6   4   5   6   7   8   9  10
  7  11  12  13  14  15  16  17
  8  18  19  20  21  22  23  24
  9  25  26  27  28  29
)")) << run.screen_dump();
    EXPECT_TRUE(run.find_text("Month").has_value());
    EXPECT_TRUE(run.find_text("Year").has_value());
    // The selected day stands out from the others.
    const Cell selected = run.cell(header->row + 5, header->col + 17);
    const Cell other = run.cell(header->row + 5, header->col + 13);
    EXPECT_EQ(selected.ch, U'2');
    EXPECT_NE(selected.bg, other.bg);
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "29/02/2024");
}

struct MoveCase {
    std::vector<std::string> args;
    std::vector<Key> keys;
    int status;
    std::string answer;
};

// From the buttons, Tab goes to Cancel, then the month, the year and the
// days; back-tab goes to the days at once.
TEST(Calendar, KeysMoveTheDateByDayWeekMonthAndYear) {
    const MoveCase cases[] = {
        {calendar({}, "28", "2", "2023"), {key::back_tab, key::right, key::enter}, 0, "01/03/2023"},
        {calendar({}, "1", "3", "2024"), {key::back_tab, key::left, key::enter}, 0, "29/02/2024"},
        {calendar({}, "26", "12", "2023"), {key::back_tab, key::down, key::enter}, 0, "02/01/2024"},
        {calendar({}, "3", "1", "2024"), {key::back_tab, key::up, key::enter}, 0, "27/12/2023"},
        // By month: the days of this month forward, of the previous one back.
        {calendar({}, "31", "1", "2023"), {key::tab, key::tab, key::right, key::enter}, 0, "03/03/2023"},
        {calendar({}, "31", "1", "2024"), {key::tab, key::tab, key::right, key::enter}, 0, "02/03/2024"},
        {calendar({}, "15", "3", "2024"), {key::tab, key::tab, key::up, key::enter}, 0, "15/02/2024"},
        // By year: 366 days over a leap year, 365 otherwise; back from
        // 1 March 2025 over the leap year 2024 lands on 29 February.
        {calendar({}, "29", "2", "2024"), {key::tab, key::tab, key::tab, key::down, key::enter}, 0, "01/03/2025"},
        {calendar({}, "1", "3", "2025"), {key::tab, key::tab, key::tab, key::left, key::enter}, 0, "29/02/2024"},
        // Past 2038.
        {calendar({}, "31", "12", "2040"), {key::back_tab, key::right, key::enter}, 0, "01/01/2041"},
        {calendar({"--date-format", "%Y-%m-%d"}, "29", "2", "2024"), {key::enter}, 0, "2024-02-29"},
        {calendar({"--date-format", ""}, "29", "2", "2024"), {key::enter}, 0, "29/02/2024"},
        // 31 is no day of February: the day is today's, so only the month is checked below.
        {calendar({"--date-format", "%m/%Y"}, "31", "2", "2024"), {key::enter}, 0, ""},
        {calendar({}, "29", "2", "2024"), {key::tab, key::enter}, 1, ""},
        {calendar({}, "29", "2", "2024"), {key::text("C")}, 1, ""},
        {calendar({"--extra-button"}, "29", "2", "2024"), {key::tab, key::enter}, 3, "29/02/2024"},
        {calendar({"--help-button"}, "29", "2", "2024"), {key::tab, key::tab, key::enter}, 2, "29/02/2024"},
        {calendar({}, "29", "2", "2024"), {key::back_tab, key::text(" ")}, 0, "29/02/2024"},
        {calendar({"--last-key"}, "29", "2", "2024"), {key::enter}, 0, "29/02/2024\n10"},  // the key on a line of its own
        {calendar({}, "29", "2", "2024"), {key::escape}, 255, ""},
    };
    for (const auto& c : cases) {
        const KeysRun run = run_keys(c.args, c.keys);
        EXPECT_EQ(run.result.status, c.status) << joined(c.args) << "\n" << run.screen;
        if (c.answer.empty() && c.status == 0)
            EXPECT_EQ(run.result.stderr_text.substr(2), "/2024") << joined(c.args);
        else
            EXPECT_EQ(run.result.stderr_text, c.answer) << joined(c.args) << "\n" << run.screen;
    }
}

struct WeekCase {
    std::vector<std::string> options;
    std::string day, month, year;
    std::string header;
    std::string first_row;  // from the week number to the first days
};

TEST(Calendar, WeekStartAndIsoWeekNumbers) {
    const WeekCase cases[] = {
        {{"--week-start", "1"}, "15", "4", "2024", "Mon Tue Wed Thu Fri Sat Sun", " 14   1   2   3   4   5   6   7"},
        {{"--week-start", "Mo"}, "15", "4", "2024", "Mon Tue Wed Thu Fri Sat Sun", " 14   1   2   3   4   5   6   7"},
        {{"--week-start", "8"}, "15", "4", "2024", "Mon Tue Wed Thu Fri Sat Sun", " 14   1   2   3   4   5   6   7"},
        {{"--week-start", "Monday"}, "15", "4", "2024", "Sun Mon Tue Wed Thu Fri Sat", " 14       1   2   3   4   5   6"},
        {{"--week-start", "Sat"}, "15", "4", "2024", "Sat Sun Mon Tue Wed Thu Fri", " 14           1   2   3   4   5"},
        // 1 January 2021 is a Friday in week 53 of 2020; 1 February in week 5.
        {{"--iso-week"}, "1", "1", "2021", "Mon Tue Wed Thu Fri Sat Sun", " 53                   1   2   3"},
        {{"--iso-week"}, "1", "2", "2021", "Mon Tue Wed Thu Fri Sat Sun", "  5   1   2   3   4   5   6   7"},
    };
    for (const auto& c : cases) {
        Process run = start(calendar(c.options, c.day, c.month, c.year), on_terminal());
        ASSERT_TRUE(ready(run)) << c.options[0];
        const auto header = run.find_text(c.header);
        ASSERT_TRUE(header.has_value()) << c.options.back() << "\n" << run.screen_dump();
        EXPECT_EQ(run.region_text(header->row + 1, header->col - 4, 1, 32), c.first_row)
            << c.options.back() << "\n" << run.screen_dump();
        run.send_key(key::escape);
        finish(run);
    }
}

// --week-start locale asks the system's locale command; a stand-in on the
// PATH answers for the locale.
TEST(Calendar, WeekStartFromTheLocale) {
    struct LocaleCase {
        std::string first_weekday, week_1stday, header;
    } cases[] = {
        {"2", "19971130", "Mon Tue Wed Thu Fri Sat Sun"},  // days counted from a Sunday
        {"1", "19971130", "Sun Mon Tue Wed Thu Fri Sat"},
        {"1", "19971201", "Mon Tue Wed Thu Fri Sat Sun"},  // counted from a Monday
        {"3", "19971201", "Wed Thu Fri Sat Sun Mon Tue"},
        {"2", "19971203", "Thu Fri Sat Sun Mon Tue Wed"},  // from a Wednesday
        {"two", "19971130", "Sun Mon Tue Wed Thu Fri Sat"},  // no number: Sunday
        {"2", "19971340", "Sun Mon Tue Wed Thu Fri Sat"},  // no date: Sunday
    };
    Files files;
    const std::string& dir = files.dir();
    for (const auto& c : cases) {
        const std::string script = files.write("locale", "#!/bin/sh\ncase \"$1\" in\nfirst_weekday) echo " +
                                                             c.first_weekday + " ;;\nweek-1stday) echo " +
                                                             c.week_1stday + " ;;\nesac\n");
        ASSERT_EQ(chmod(script.c_str(), 0755), 0);
        const char* path = getenv("PATH");
        Process run = start(calendar({"--week-start", "locale"}, "15", "4", "2024"),
                            on_terminal().with_env("PATH", dir + ":" + (path ? path : "/usr/bin:/bin")));
        ASSERT_TRUE(ready(run)) << c.first_weekday << " " << c.week_1stday;
        EXPECT_TRUE(run.find_text(c.header).has_value()) << c.first_weekday << " " << c.week_1stday << "\n"
                                                        << run.screen_dump();
        run.send_key(key::escape);
        finish(run);
    }
}

// The --hline text is drawn once, by the grid's scroll arrows, in the
// bottom border.
TEST(Calendar, TheHelpLineIsDrawnOnce) {
    for (const char* help : {"Help me", "Pick one"}) {
        Process run = start(calendar({"--hline", help}, "15", "4", "2024"), on_terminal());
        ASSERT_TRUE(ready(run));
        const std::string shown = std::string("─[") + help + "]─";
        EXPECT_TRUE(run.wait_until([&](const Process& p) { return p.find_text(shown).has_value(); }, shown))
            << run.screen_dump();
        EXPECT_FALSE(run.find_text("[[").has_value()) << run.screen_dump();
        EXPECT_FALSE(run.find_text("]]").has_value()) << run.screen_dump();
        run.send_key(key::escape);
        finish(run);
    }
}

// The largest year a script can give is shown and answered; a move past
// it beeps and keeps the date, with ISO week numbers too.
TEST(Calendar, TheLastYearStaysTheLast) {
    Process run = start(calendar({"--iso-week"}, "1", "12", "2147483647"), on_terminal());
    ASSERT_TRUE(ready(run));
    ASSERT_TRUE(run.wait_for_text("│2147483647 ")) << run.screen_dump();
    run.send_keys({key::tab, key::tab, key::tab, key::right});  // the year box, a year on
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.bell_count() == 1; }, "the bell"));
    run.send_keys({key::back_tab, key::right});  // the month box, a month on
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.bell_count() == 2; }, "the bell again"));
    EXPECT_TRUE(run.find_text("│December ").has_value()) << run.screen_dump();
    EXPECT_TRUE(run.find_text("│2147483647 ").has_value()) << run.screen_dump();
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "01/12/2147483647");
}

TEST(Calendar, ANegativeWeekStartEndsWithAnError) {
    Process run = start(calendar({"--week-start", "-1"}, "1", "1", "2024"), on_terminal());
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 255);
    EXPECT_EQ(result.stderr_text, "");
}

TEST(Calendar, ClicksChooseADayAndFocusTheMonth) {
    Process run = start(calendar({}, "15", "4", "2024"), on_terminal());
    ASSERT_TRUE(ready(run));
    const auto header = run.find_text("Sun Mon Tue Wed Thu Fri Sat");
    ASSERT_TRUE(header.has_value()) << run.screen_dump();
    // The 3rd of April 2024 is a Wednesday in the first row.
    ASSERT_TRUE(run.click(header->row + 1, header->col + 13));
    ASSERT_TRUE(run.wait_until([&](const Process& p) { return p.cell(header->row + 1, header->col + 13).bg !=
                                                             p.cell(header->row + 1, header->col + 9).bg; },
                               "the 3rd selected"));
    // A click on the month box, then a move forward by a month.
    const auto month = run.find_text("April");
    ASSERT_TRUE(month.has_value());
    ASSERT_TRUE(run.click(month->row, month->col + 1));
    ASSERT_TRUE(run.wait_until([&](const Process& p) { return p.cursor() == *month; }, "the cursor in the month box"));
    run.send_key(key::right);
    ASSERT_TRUE(run.wait_for_text("May")) << run.screen_dump();
    const auto ok = run.find_text("<  OK  >");
    ASSERT_TRUE(ok.has_value()) << run.screen_dump();
    ASSERT_TRUE(run.click(ok->row, ok->col + 3));
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "03/05/2024");
}

TEST(Calendar, AResizeKeepsTheChosenDate) {
    Process run = start(calendar({}, "15", "4", "2024"), on_terminal());
    ASSERT_TRUE(ready(run));
    const auto header = run.find_text("Sun Mon Tue Wed Thu Fri Sat");
    ASSERT_TRUE(header.has_value()) << run.screen_dump();
    run.send_key(key::back_tab);
    run.send_key(key::right);
    // The 16th (a Tuesday in the third row) stands out from the 15th.
    ASSERT_TRUE(run.wait_until([&](const Process& p) { return p.cell(header->row + 3, header->col + 9).bg !=
                                                             p.cell(header->row + 3, header->col + 5).bg; },
                               "the 16th selected")) << run.screen_dump();
    run.resize({30, 100});
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.find_text("April").has_value() && p.find_text("April")->col > 28; },
                               "the box centred again"));
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "16/04/2024");
}

}  // namespace
}  // namespace tavlet::e2e
