// SPDX-License-Identifier: GPL-2.0-only
#include "boxes/calendar.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <curses.h>

#include "base/exit.h"
#include "base/numbers.h"
#include "base/result.h"
#include "base/settings.h"
#include "base/strings.h"
#include "base/trace.h"
#include "boxes/box_loop.h"
#include "boxes/buttons.h"
#include "boxes/command_pipe.h"
#include "boxes/picker.h"
#include "input/bindings.h"
#include "input/keys.h"
#include "input/mouse.h"
#include "screen/colors.h"
#include "screen/scroll.h"
#include "screen/sizing.h"
#include "screen/text.h"
#include "screen/trace_window.h"
#include "screen/windows.h"

namespace {

// Runs a box in which a date is chosen from a month field, a year field and a grid of days, and
// answers with the date as text. tvl_calendar works out the starting date and hands the box to the
// picker loop, which calls back for layout, focus, keys and the answer. Arrow keys and day clicks
// become a number of days for move_date, which changes date and current together and redraws.
// Drawing and clicks both place days by grid_start, so a cell means the same day to each.
constexpr int day_seconds = 86400;
// Rows of the box besides its text: the month and year boxes with their
// labels, the day grid, the button rule and the buttons.
constexpr int box_rows = 16;
constexpr int min_width = 36;
constexpr int grid_rows = 7;
// Four columns for the week number and seven cells of four: 4 + 7 * 4 = 32. The month and year
// boxes span the same width, the year starting 17 columns in: 17 + 15 = 32.
constexpr int grid_columns = 32;
constexpr int name_columns = 15;  // month and year boxes
constexpr int cell_columns = 4;
// Both field codes must stay clear of the day cells, which take 100 to 141.
constexpr int month_click = 77;
constexpr int year_click = 89;
// Day cell n of the grid (0 to 41) clicks as this code plus n.
constexpr int day_click = 100;

// The fields are negative so that they come before the buttons, numbered from 0; stepping on from
// the days reaches the first button.
constexpr int focus_month = -3;
constexpr int focus_year = -2;
constexpr int focus_days = -1;

const char *const month_names[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
const char *const weekday_names[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};

// Years are counted in 64 bits: the sums below, and a year past the last
// int one, overflow an int for the largest years a script may give.
bool is_leap(long long year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int weekday_of(long long year, int month, int day) {
    // Sakamoto's method; month 1-12, 0 Sunday.
    static const int offsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, which puts the leap day at the end of the
    // counted year. For 1 January 2000 the sum is 1999 + 499 - 19 + 4 + 0 + 1 = 2484, and 2484 % 7
    // is 6, a Saturday.
    if (month < 3) --year;
    const long long sum = year + year / 4 - year / 100 + year / 400 + offsets[month - 1] + day;
    // The remainder of a negative sum is negative in C++; adding 7 and reducing again keeps the
    // result within 0 to 6.
    return static_cast<int>((sum % 7 + 7) % 7);
}

int day_of_year(int year, int month, int day) {  // month 0-11, 0 for 1 January
    int days = day - 1;
    for (int m = 0; m < month; ++m) days += tvl_days_in_month(year, m);
    return days;
}

int iso_weeks_in(long long year) {
    // A year has 53 weeks when it starts on a Thursday, or on a Wednesday in
    // a leap year.
    const int first = weekday_of(year, 1, 1);
    // 2026 starts on a Thursday and 2020, a leap year, on a Wednesday, so both have 53.
    return first == 4 || (first == 3 && is_leap(year)) ? 53 : 52;
}

// The names, copied on first use and freed when the box ends.
struct name_cache {
    // An entry is null until its name is first asked for, so the cache must start zeroed, as
    // tvl_calendar's box does. Freeing entries still null does nothing.
    char *months[12];
    char *days[7];
};

const char *month_name(name_cache &cache, int month) {
    if (cache.months[month] == nullptr) {
        cache.months[month] = tvl_strclone(month_names[month]);
        tvl_trace_msg("# MON(%d) = '%s'\n", month, cache.months[month]);
    }
    return cache.months[month];
}

const char *day_name(name_cache &cache, int day) {
    if (cache.days[day] == nullptr) {
        char abbreviation[4];
        snprintf(abbreviation, sizeof abbreviation, "%.3s", weekday_names[day]);
        cache.days[day] = tvl_strclone(abbreviation);
        tvl_trace_msg("# DAY(%d) = '%s'\n", day, cache.days[day]);
    }
    return cache.days[day];
}

void free_names(name_cache &cache) {
    for (char *&name : cache.months) free(name);
    for (char *&name : cache.days) free(name);
}

// The first line of a command's output as a number; -1 when it is not one.
int query_number(const char *command) {
    FILE *stream = tvl_popen(command, "r");
    if (stream == nullptr) return -1;
    char line[64];
    int value = -1;
    if (fgets(line, sizeof line, stream) != nullptr) {
        char *newline = strchr(line, '\n');
        // The line counts only if its newline fitted in the buffer, so a cut or unfinished line
        // gives -1.
        if (newline != nullptr) {
            *newline = '\0';
            if (!tvl_parse_int(line, 0, &value)) value = -1;
        }
    }
    tvl_pclose(stream, true);
    return value;
}

// The locale's first weekday: day first_weekday (1 and up) of a week that
// the locale counts from the weekday of its week-1stday date (19971130, a
// Sunday, in most locales). A locale that cannot say starts on Sunday.
int locale_first_weekday() {
    // Either query gives -1 when it fails, and the range checks below then settle on Sunday.
    const int first = query_number("locale first_weekday");
    const int origin = query_number("locale week-1stday");
    const int year = origin / 10000, month = origin / 100 % 100, day = origin % 100;
    if (first < 1 || origin < 0 || month < 1 || month > 12 || day < 1 ||
        day > tvl_days_in_month(year, month - 1))
        return 0;
    // 19971130 is a Sunday, 0, so a first of 1 gives 0 and a first of 2 gives 1, Monday.
    return (weekday_of(year, month, day) + first - 1) % 7;
}

struct calendar_box : tvl_picker_box {
    name_cache names;
    WINDOW *days;
    WINDOW *month;
    WINDOW *year;
    int first_weekday;
    // The chosen moment, with its local broken-down form in current. The two must change together:
    // moves are added to date, while drawing and the answer read current.
    time_t date;
    tm current;
};

void draw_label(WINDOW *window, WINDOW *box, const char *label) {
    wattrset(window, tvl_attr(TVL_TAVLET));
    // The differences turn screen positions into positions within window. Two rows up clears the
    // frame row just above the field.
    mvwaddstr(window, getbegy(box) - getbegy(window) - 2, getbegx(box) - getbegx(window) - 1, label);
}

void draw_month(calendar_box &box) {
    draw_label(box.window, box.month, "Month");
    tvl_picker_field_frame(box.window, box.month);
    wattrset(box.month, tvl_attr(TVL_ITEM));
    mvwprintw(box.month, 0, 0, "%s", month_name(box.names, box.current.tm_mon));
    wmove(box.month, 0, 0);
}

void draw_year(calendar_box &box) {
    draw_label(box.window, box.year, "Year");
    tvl_picker_field_frame(box.window, box.year);
    wattrset(box.year, tvl_attr(TVL_ITEM));
    mvwprintw(box.year, 0, 0, "%4d", box.current.tm_year + 1900);
    wmove(box.year, 0, 0);
}

int grid_start(const calendar_box &box) {
    return tvl_grid_first_day(box.current.tm_mday, box.current.tm_wday, box.first_weekday);
}

void draw_days(calendar_box &box) {
    WINDOW *grid = box.days;
    const tm &now = box.current;
    const int year = now.tm_year + 1900;
    const int length = tvl_days_in_month(year, now.tm_mon);
    const int start = grid_start(box);
    tvl_picker_field_frame(box.window, grid);
    tvl_fill(grid, grid_rows, grid_columns, tvl_attr(TVL_MENUBOX));
    // The headings start at column 4, past the week numbers, and turn with the first weekday: with
    // 1 the row runs from Mon to Sun.
    for (int i = 0; i < 7; ++i)
        mvwprintw(grid, 0, cell_columns * i + 4, "%*.*s ", 3, 3, day_name(box.names, (i + box.first_weekday) % 7));
    for (int row = 1; row < grid_rows; ++row) {
        // start may be as low as -5, so the first row can open with cells before day 1, which are
        // left blank. A row that would begin past the month's end stops the drawing.
        const int first = start + 7 * (row - 1);
        if (first > length) break;
        wattrset(grid, tvl_attr(TVL_MENUBOX));
        mvwprintw(grid, row, 0, "%*d ", 3, tvl_grid_week(year, now.tm_mon, start, row, tavlet_vars.iso_week));
        for (int column = 0; column < 7; ++column) {
            const int day = first + column;
            if (day < 1 || day > length) continue;
            wattrset(grid, tvl_attr(day == now.tm_mday ? TVL_ITEM_SELECTED : TVL_ITEM));
            mvwprintw(grid, row, cell_columns * column + 5, "%*d", 2, day);
        }
    }
    // Leaves the grid's cursor on the current day. With start -2, day 15 is cell 17: row 1 + 17 /
    // 7 = 3, column 4 * 3 + 5 = 17.
    const int cell = now.tm_mday - start;
    wmove(grid, 1 + cell / 7, cell_columns * (cell % 7) + 5);
    const int top = getbegy(grid) - getbegy(box.window) - 1;
    tvl_scroll_arrows(box.window, true, true, getbegx(grid) - getbegx(box.window) + 1, top, top + grid_rows + 1);
}

void draw_all(calendar_box &box) {
    draw_month(box);
    draw_year(box);
    draw_days(box);
    wnoutrefresh(box.window);
}

WINDOW *field_of(const calendar_box &box, int focus) {
    // A button has no window of its own, so any focus from 0 up gives null.
    if (focus == focus_month) return box.month;
    if (focus == focus_year) return box.year;
    if (focus == focus_days) return box.days;
    return nullptr;
}

// Opens and draws the box; false when a part of it cannot be made.
bool lay_out(calendar_box &box) {
    box.text = tvl_strclone(box.text_arg);
    box.height = box.height_arg;
    box.width = box.width_arg;
    int wide = min_width;
    // The buttons' width is worked out first, so that the automatic sizing gets a minimum that
    // already holds them.
    tvl_button_layout(box.labels, &wide);
    tvl_auto_size(box.title, box.text, &box.height, &box.width, 0, wide);
    box.height += box_rows;
    // The grid's scroll arrows draw the --hline text.
    box.window = tvl_picker_open("calendar", tvl_calendar_bindings, box.labels, box.title, box.text,
                                 box.height, box.width, false);
    const int x = (box.width - grid_columns) / 2;
    box.first_weekday = tvl_first_weekday();
    // A negative week start is refused here, and the box fails to open.
    if (box.first_weekday < 0) return false;
    // Rows are counted from the bottom, so a longer text does not shift them: the grid fills
    // height - 11 to height - 5 and the fields stand at height - 14, with rows between them for
    // the frames.
    box.days = tvl_subwindow_in(box.window, grid_rows, grid_columns, box.height - 11, x);
    box.month = tvl_subwindow_in(box.window, 1, name_columns, box.height - 14, x);
    box.year = tvl_subwindow_in(box.window, 1, name_columns, box.height - 14, x + 17);
    if (box.days == nullptr || box.month == nullptr || box.year == nullptr) return false;
    // The cells begin one row below the weekday headings and four columns in, past the week
    // numbers: 6 rows of 7 cells give 42 codes.
    tvl_mouse_mkcells(box.height - 10, x + 4, 6, 7 * cell_columns, day_click, 1, cell_columns, TVL_MOUSE_GRID);
    tvl_mouse_mkregion(box.height - 14, x, 1, name_columns, month_click);
    tvl_mouse_mkregion(box.height - 14, x + 17, 1, name_columns, year_click);
    draw_all(box);
    tvl_trace_win(box.window);
    return true;
}

void move_date(calendar_box &box, int days) {
    // A date whose year the broken-down time cannot hold stays unreached.
    const time_t moved = box.date + static_cast<time_t>(days) * day_seconds;
    tm date;
    // The year is shown as tm_year + 1900 in an int, so a larger tm_year would overflow. The check
    // comes before date and current change, so a refused move leaves both as they were.
    if (localtime_r(&moved, &date) == nullptr || date.tm_year > INT_MAX - 1900) {
        beep();
        return;
    }
    box.date = moved;
    box.current = date;
    if (days == 0)
        tvl_trace_msg("# current (unchanged)\n");
    else
        tvl_trace_msg("# current %04d/%02d/%02d\n", box.current.tm_year + 1900, box.current.tm_mon + 1,
                      box.current.tm_mday);
    draw_all(box);
}

// How far a grid move goes from the focused box; 0 for none.
int grid_step(const tm &now, int focus, int key) {
    const bool back = key == TVLK_GRID_UP || key == TVLK_GRID_LEFT;
    const int year = now.tm_year + 1900;
    switch (focus) {
    case focus_days:
        if (key == TVLK_GRID_UP) return -7;
        if (key == TVLK_GRID_DOWN) return 7;
        return back ? -1 : 1;
    case focus_month:
        // Going back takes the length of the month before, so 15 March moves 28 days to 15
        // February in a common year. In January the month passed is -1, which tvl_days_in_month
        // reads as December of the year before.
        return back ? -tvl_days_in_month(year, now.tm_mon - 1) : tvl_days_in_month(year, now.tm_mon);
    case focus_year:
        if (back) return is_leap(year - 1) ? -366 : -365;
        return is_leap(year) ? 366 : 365;
    default:
        return 0;
    }
}

void format_answer(const tm &date, char *answer, size_t size) {
    const char *format = tavlet_vars.date_format;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"  // the format is the user's --date-format
    // strftime returns 0 when the text does not fit or comes out empty; both cases fall through to
    // the day/month/year form, such as 05/03/2024 for 5 March.
    if (format != nullptr && strftime(answer, size, format, &date) != 0) return;
#pragma GCC diagnostic pop
    snprintf(answer, size, "%02d/%02d/%0d", date.tm_mday, date.tm_mon + 1, date.tm_year + 1900);
}

void trace_arguments(const calendar_box &box, int day, int month, int year) {
    tvl_picker_trace("calendar", box);
    tvl_trace_2n("day", day);
    tvl_trace_2n("month", month);
    tvl_trace_2n("year", year);
}

}  // namespace

int tvl_days_in_month(int year, int month) {
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 0 to 11 is carried into the year: 12 is January of the next year, and -1
    // becomes 11 with the year reduced by one. The wider type keeps the carry from overflowing.
    long long carried = static_cast<long long>(year) + month / 12;
    month %= 12;
    if (month < 0) {
        month += 12;
        --carried;
    }
    return month == 1 && is_leap(carried) ? 29 : lengths[month];
}

int tvl_iso_week(int year, int month, int day) {
    const int ordinal = day_of_year(year, month - 1, day) + 1;
    const int weekday = (weekday_of(year, month, day) + 6) % 7 + 1;  // 1 Monday ... 7 Sunday
    // 1 January 2021, a Friday, gives (1 - 5 + 10) / 7 = 0 and so belongs to the last week of
    // 2020, week 53. 31 December 2024, a Tuesday, gives (366 - 2 + 10) / 7 = 53, more than that
    // year's 52, so it is in week 1.
    const int week = (ordinal - weekday + 10) / 7;
    if (week < 1) return iso_weeks_in(static_cast<long long>(year) - 1);
    if (week > iso_weeks_in(year)) return 1;
    return week;
}

int tvl_first_weekday() {
    const char *text = tavlet_vars.week_start;
    if (text == nullptr || *text == '\0') return 0;
    int number;
    // Numbers wrap round the week, so 7 is Sunday again. A negative one gives -1, which lay_out
    // takes as an error.
    if (tvl_parse_int(text, 0, &number)) return number < 0 ? -1 : number % 7;
    if (strcmp(text, "locale") == 0) return locale_first_weekday();
    const size_t length = strlen(text);
    // Up to three letters are matched, case included, and the earliest day wins: "S" is Sunday,
    // and Saturday needs "Sa". Text that matches nothing starts the week on Sunday.
    for (int i = 0; i < 7; ++i)
        if (length <= 3 && strncmp(text, weekday_names[i], length) == 0) return i;
    return 0;
}

int tvl_grid_first_day(int day, int weekday, int first_weekday) {
    // Gives the day number of the grid's first cell, from -5 to 1. For Wednesday the 15th in weeks
    // from Sunday, (15 + 0 - 3 + 6) % 7 is 4, so the result is 4 - 7 + 1 = -2, and the 1st falls
    // three cells later, on Wednesday.
    const int shift = (day + first_weekday - weekday + 6) % 7;
    return (shift > 0 ? shift - 7 : shift) + 1;
}

int tvl_grid_week(int year, int month, int first_day, int row, bool iso) {
    if (iso) {
        const int length = tvl_days_in_month(year, month);
        // Days 1, 8, 15 and so on stand one to a row, whatever weekday the rows start on. In a
        // last row where that day is past the month's end, the month's last day is used instead.
        int day = 7 * (row - 1) + 1;
        if (day > length) day = length;
        return tvl_iso_week(year, month + 1, day);
    }
    // In January first_cell runs from -6 to 0. The division drops the fraction towards zero, so
    // even -1 / 7 gives 0 and the top row is week 1.
    const int first_cell = day_of_year(year, month, 1) + first_day - 1;
    return (first_cell + 5) / 7 + 1 + (row - 1);
}

time_t tvl_calendar_start(tm today, int day, int month, int year) {
    // Noon leaves hours to spare on both sides for move_date's steps, and tm_isdst of -1 lets
    // mktime find out whether summer time holds on that date.
    today.tm_hour = 12;
    today.tm_min = 0;
    today.tm_sec = 0;
    today.tm_isdst = -1;
    tm date = today;
    // Years up to 1899 and months below 1 count as not given and keep today's.
    if (year > 1899) date.tm_year = year - 1900;
    if (month > 0) date.tm_mon = month - 1;
    const int length = tvl_days_in_month(date.tm_year + 1900, date.tm_mon);
    // A day the month does not have is ignored, not clipped: asking for 30 February on the 10th
    // gives 10 February.
    if (day > 0 && day <= length) date.tm_mday = day;
    // Today's day may be past the end of the month asked for (the 31st,
    // and February): the month's last day, rather than a day of the next.
    if (date.tm_mday > length) date.tm_mday = length;
    const time_t start = mktime(&date);
    // A year the system's time cannot hold: today.
    return start != -1 ? start : mktime(&today);
}

namespace {

// The state of the box while it reads keys.
struct calendar_run : tvl_picker_state<calendar_box, calendar_run> {
    void before_key() {
        tvl_picker_buttons(box.window, box.labels, box.height, box.width, focus, field_of(box, focus));
    }

    // A click on the month, the year or a day.
    void on_click(int key) {
        // Any function key not handled elsewhere also ends up here, and one that matches no region
        // just beeps.
        const int region = key - TVL_MOUSE_BASE;
        if (region == month_click) {
            focus = focus_month;
        } else if (region == year_click) {
            focus = focus_year;
        } else if (region >= day_click && region < day_click + 42) {
            // With start at -2 and the 10th selected, cell 17 is day 15, a distance of 5. Blank
            // cells answer too: cell 0 is day -2, which moves 12 days back into the month before.
            const int distance = grid_start(box) + (region - day_click) - box.current.tm_mday;
            tvl_trace_msg("# mouseclick decoded %d\n", distance);
            focus = focus_days;
            move_date(box, distance);
        } else {
            beep();
        }
    }

    // Keys on the month, the year or the days.
    tvl_box_result on_field_key(const tvl_box_key &in) {
        const int key = in.key;
        if (in.fkey == 0) {
            if (key > 0) beep();
            return tvl_box_running;
        }
        switch (key) {
        case TVLK_GRID_UP:
        case TVLK_GRID_DOWN:
        case TVLK_GRID_LEFT:
        case TVLK_GRID_RIGHT:
            // On the buttons the arrows move the focus, and going back from the first button
            // returns to the fields. On a field they change the date instead.
            if (focus >= 0) {
                const bool back = key == TVLK_GRID_UP || key == TVLK_GRID_LEFT;
                focus = back ? tvl_prev_ok_button(focus, tvl_picker_first_field)
                             : tvl_next_ok_button(focus, tvl_picker_first_field);
            } else {
                move_date(box, grid_step(box.current, focus, key));
            }
            break;
        default:
            on_click(key);
            break;
        }
        return tvl_box_running;
    }
};

}  // namespace

int tvl_calendar(const char *title, const char *text, int height, int width, int day, int month, int year) {
    calendar_box box{};
    tvl_picker_keep(&box, title, text, height, width);
    calendar_run run{{box, lay_out}};
    trace_arguments(box, day, month, year);
    // The date has to be set before the picker runs, since lay_out draws the fields from current.
    box.date = tvl_calendar_start(tvl_picker_now(), day, month, year);
    localtime_r(&box.date, &box.current);

    const int result =
        tvl_picker_run(run, [&](char *answer, size_t size) { format_answer(box.current, answer, size); });
    // Every redraw may use the cached names, so they are freed only after the loop has ended.
    free_names(box.names);
    return result;
}
