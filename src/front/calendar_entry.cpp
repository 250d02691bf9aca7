// SPDX-License-Identifier: GPL-2.0-only
// The calendar's registration: its box option and its tokens.
#include "boxes/calendar.h"

#include "front/box_arguments.h"

namespace {

int call_calendar(const char *title, char **tokens, int *consumed) {
    int count = count_tokens(tokens);
    tvl_sized_text box = tvl_text_and_size(tokens);
    tvl_three_numbers date = tvl_optional_three(tokens, count);
    *consumed = count;
    return tvl_calendar(title, box.text, box.height, box.width, date.first, date.second, date.third);
}

constexpr tvl_box_entry boxes[] = {
    {o_calendar, 4, 7, call_calendar, false,
     "<text> <height> <width> <day> <month> <year>",
     "a month calendar to pick a day; the answer is the date (dd/mm/yyyy)"},
};

}  // namespace

extern const tvl_box_family tvl_calendar_family = {boxes, tvl_calendar_widgets};
