// SPDX-License-Identifier: GPL-2.0-only
// The calendar's registration: its box option and its tokens.
#include "boxes/calendar.h"

#include "front/box_arguments.h"

namespace {

int call_calendar(const char *title, char **tokens, int *consumed) {
    return tvl_call_three_number_box(tvl_calendar, title, tokens, consumed);
}

constexpr tvl_box_entry boxes[] = {
    {o_calendar, 4, 7, call_calendar, false,
     "<text> <height> <width> <day> <month> <year>",
     "a month calendar to pick a day; the answer is the date (dd/mm/yyyy)"},
};

}  // namespace

extern const tvl_box_family tvl_calendar_family = {boxes, tvl_calendar_widgets};
