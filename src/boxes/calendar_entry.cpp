// The calendar's registration: its box option, its tokens and its keys.
#include "boxes/calendar.h"

#include "front/box_arguments.h"
#include "input/binding_rows.h"

namespace {

using namespace tvl_rows;

constexpr auto calendar_own = rows_of({
    chr(blank, TVLK_TOGGLE),
    ctl('I', TVLK_FIELD_NEXT),
    fkey(KEY_BTAB, TVLK_FIELD_PREV),
    chr('j', TVLK_GRID_DOWN),
    mouse(KEY_NPAGE, TVLK_GRID_DOWN),
    fkey(KEY_DOWN, TVLK_GRID_DOWN),
    fkey(KEY_NPAGE, TVLK_GRID_DOWN),
    chr('-', TVLK_GRID_LEFT),
    chr('h', TVLK_GRID_LEFT),
    ctl('H', TVLK_GRID_LEFT),
    ctl('P', TVLK_GRID_LEFT),
    fkey(KEY_LEFT, TVLK_GRID_LEFT),
    chr('+', TVLK_GRID_RIGHT),
    chr('l', TVLK_GRID_RIGHT),
    ctl('N', TVLK_GRID_RIGHT),
    fkey(KEY_NEXT, TVLK_GRID_RIGHT),
    fkey(KEY_RIGHT, TVLK_GRID_RIGHT),
    chr('k', TVLK_GRID_UP),
    fkey(KEY_PPAGE, TVLK_GRID_UP),
    fkey(KEY_PREVIOUS, TVLK_GRID_UP),
    fkey(KEY_UP, TVLK_GRID_UP),
    mouse(KEY_PPAGE, TVLK_GRID_UP),
});
constexpr auto calendar = table(help_group, enter_group, leave_group, calendar_own);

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
constexpr tvl_widget_bindings widgets[] = {
    {"calendar", calendar.data()},
};

}  // namespace

const tvl_binding *const tvl_calendar_bindings = calendar.data();
const tvl_box_family tvl_calendar_family = {boxes, widgets};
