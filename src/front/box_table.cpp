#include "front/box_table.h"

#include <cstdlib>
#include <cstring>

#include "base/numbers.h"
#include "base/settings.h"
#include "base/strings.h"
#include "boxes/buildlist.h"
#include "boxes/calendar.h"
#include "boxes/checklist.h"
#include "boxes/editbox.h"
#include "boxes/form.h"
#include "boxes/fselect.h"
#include "boxes/gauge.h"
#include "boxes/inputbox.h"
#include "boxes/menu.h"
#include "boxes/mixedgauge.h"
#include "boxes/msgbox.h"
#include "boxes/pause.h"
#include "boxes/progressbox.h"
#include "boxes/rangebox.h"
#include "boxes/tailbox.h"
#include "boxes/textbox.h"
#include "boxes/timebox.h"
#include "boxes/treeview.h"

namespace {


// The words of one list item: the tag and what follows it.
int item_columns(int fixed) {
    return fixed + (tavlet_vars.no_items ? 0 : 1) + (tavlet_vars.item_help ? 1 : 0);
}

// Boxes of a text (or file) and a size: tokens 1 to 3.
struct sized_text {
    const char *text;
    int height;
    int width;
};
sized_text text_and_size(char **tokens) { return {tokens[1], token_number(tokens, 2), token_number(tokens, 3)}; }

// Token k as a number when the box was given it, else the fallback.
int optional_number(char **tokens, int count, int k, int fallback) {
    return k < count ? token_number(tokens, k) : fallback;
}

// List and form boxes: tokens 1 to 4, then item groups from token 5.
struct item_list {
    sized_text box;
    int list_height;
    int count;
    char **items;
};
item_list items_of(char **tokens, int group, int *consumed) {
    item_list list{text_and_size(tokens), token_number(tokens, 4), 0, tokens + 5};
    list.count = count_item_groups(tokens + 5, group);
    *consumed = 5 + list.count * group;
    return list;
}


int call_yesno(const char *title, char **tokens, int *consumed) {
    sized_text box = text_and_size(tokens);
    *consumed = 4;
    return tvl_yesno(title, box.text, box.height, box.width);
}
int call_msgbox(const char *title, char **tokens, int *consumed) {
    sized_text box = text_and_size(tokens);
    *consumed = 4;
    return tvl_msgbox(title, box.text, box.height, box.width, 1);
}
int call_infobox(const char *title, char **tokens, int *consumed) {
    sized_text box = text_and_size(tokens);
    *consumed = 4;
    return tvl_msgbox(title, box.text, box.height, box.width, 0);
}
int call_textbox(const char *title, char **tokens, int *consumed) {
    sized_text box = text_and_size(tokens);
    *consumed = 4;
    return tavlet_textbox(title, box.text, box.height, box.width);
}
int call_tailbox(const char *title, char **tokens, int *consumed) {
    sized_text box = text_and_size(tokens);
    *consumed = 4;
    return tavlet_tailbox(title, box.text, box.height, box.width, 0);
}
int call_tailboxbg(const char *title, char **tokens, int *consumed) {
    sized_text box = text_and_size(tokens);
    *consumed = 4;
    return tavlet_tailbox(title, box.text, box.height, box.width, 1);
}
int call_editbox(const char *title, char **tokens, int *consumed) {
    sized_text box = text_and_size(tokens);
    *consumed = 4;
    return tavlet_editbox(title, box.text, box.height, box.width);
}


int call_menu(const char *title, char **tokens, int *consumed) {
    item_list list = items_of(tokens, item_columns(1), consumed);
    return tavlet_menu(title, list.box.text, list.box.height, list.box.width, list.list_height, list.count, list.items);
}

// The input menu is the menu with renaming: the Extra button renames, and is
// labelled "Rename" unless the script chose a label.
int call_inputmenu(const char *title, char **tokens, int *consumed) {
    tavlet_vars.input_menu = true;
    tavlet_vars.extra_button = true;
    bool own_label = tavlet_vars.extra_label == nullptr;
    char *rename = own_label ? tvl_strclone("Rename") : nullptr;
    if (own_label) tavlet_vars.extra_label = rename;
    int result = call_menu(title, tokens, consumed);
    if (own_label) {
        tavlet_vars.extra_label = nullptr;
        free(rename);
    }
    return result;
}
int call_check_box(const char *title, char **tokens, int *consumed, int check) {
    item_list list = items_of(tokens, item_columns(2), consumed);
    return tavlet_checklist(title, list.box.text, list.box.height, list.box.width, list.list_height, list.count,
                            list.items, check);
}
int call_checklist(const char *title, char **tokens, int *consumed) { return call_check_box(title, tokens, consumed, 1); }
int call_radiolist(const char *title, char **tokens, int *consumed) { return call_check_box(title, tokens, consumed, 0); }

// Build list and tree view: the list height may be left out. Both show the
// item texts only, so --no-tags holds while they run.
item_list optional_list_of(char **tokens, int fixed_columns, int *consumed) {
    int count = count_tokens(tokens);
    item_list list{text_and_size(tokens), optional_number(tokens, count, 4, 0), 0, nullptr};
    int group = item_columns(fixed_columns);
    list.count = count > 5 ? count_item_groups(tokens + 5, group) : 0;
    if (list.count > 0) list.items = tokens + 5;
    *consumed = count > 4 ? 5 + list.count * group : count;
    return list;
}

// The build list keeps the order of arrival on its right side with --reorder.
int call_buildlist(const char *title, char **tokens, int *consumed) {
    item_list list = optional_list_of(tokens, 2, consumed);
    bool no_tags = tavlet_vars.no_tags;
    tavlet_vars.no_tags = true;
    int result = tavlet_buildlist(title, list.box.text, list.box.height, list.box.width, list.list_height,
                                  list.count, list.items, tavlet_vars.reorder ? 1 : 0);
    tavlet_vars.no_tags = no_tags;
    return result;
}
int call_treeview(const char *title, char **tokens, int *consumed) {
    item_list list = optional_list_of(tokens, 3, consumed);
    bool no_tags = tavlet_vars.no_tags;
    tavlet_vars.no_tags = true;
    int result = tavlet_treeview(title, list.box.text, list.box.height, list.box.width, list.list_height,
                                 list.count, list.items, 0);
    tavlet_vars.no_tags = no_tags;
    return result;
}

int form_group(int fields) { return fields + (tavlet_vars.item_help ? 1 : 0); }
int call_form(const char *title, char **tokens, int *consumed) {
    item_list list = items_of(tokens, form_group(8), consumed);
    return tavlet_form(title, list.box.text, list.box.height, list.box.width, list.list_height, list.count, list.items);
}
// The password form is the form with every field hidden.
int call_passwordform(const char *title, char **tokens, int *consumed) {
    int saved = tavlet_vars.formitem_type;
    tavlet_vars.formitem_type = 1;
    int result = call_form(title, tokens, consumed);
    tavlet_vars.formitem_type = saved;
    return result;
}
int call_mixedform(const char *title, char **tokens, int *consumed) {
    item_list list = items_of(tokens, form_group(9), consumed);
    return tavlet_mixedform(title, list.box.text, list.box.height, list.box.width, list.list_height, list.count,
                            list.items);
}
int call_mixedgauge(const char *title, char **tokens, int *consumed) {
    item_list list = items_of(tokens, 2, consumed);
    // Token 4 is the overall percentage here, not a list height.
    return tavlet_mixedgauge(title, list.box.text, list.box.height, list.box.width, list.list_height, list.count,
                             list.items);
}

// The input and password boxes: the initial text may be left out.
int call_entry_box(const char *title, char **tokens, int *consumed, int password) {
    int count = count_tokens(tokens);
    sized_text box = text_and_size(tokens);
    *consumed = count;
    return tvl_inputbox(title, box.text, box.height, box.width, count > 4 ? tokens[4] : nullptr, password);
}
int call_inputbox(const char *title, char **tokens, int *consumed) { return call_entry_box(title, tokens, consumed, 0); }
int call_passwordbox(const char *title, char **tokens, int *consumed) { return call_entry_box(title, tokens, consumed, 1); }

int call_gauge(const char *title, char **tokens, int *consumed) {
    int count = count_tokens(tokens);
    sized_text box = text_and_size(tokens);
    int percent = optional_number(tokens, count, 4, 0);
    *consumed = count;
    return tavlet_gauge(title, box.text, box.height, box.width, percent);
}
int call_pause(const char *title, char **tokens, int *consumed) {
    sized_text box = text_and_size(tokens);
    int seconds = token_number(tokens, 4);
    *consumed = count_tokens(tokens);
    return tvl_pause(title, box.text, box.height, box.width, seconds);
}

// Calendar and time box: each part of the date or time may be left out
// (-1), from the last one on.
struct three_numbers {
    int first, second, third;
};
three_numbers optional_three(char **tokens, int count) {
    return {optional_number(tokens, count, 4, -1), optional_number(tokens, count, 5, -1),
            optional_number(tokens, count, 6, -1)};
}
int call_calendar(const char *title, char **tokens, int *consumed) {
    int count = count_tokens(tokens);
    sized_text box = text_and_size(tokens);
    three_numbers date = optional_three(tokens, count);
    *consumed = count;
    return tvl_calendar(title, box.text, box.height, box.width, date.first, date.second, date.third);
}
int call_timebox(const char *title, char **tokens, int *consumed) {
    int count = count_tokens(tokens);
    sized_text box = text_and_size(tokens);
    three_numbers time = optional_three(tokens, count);
    *consumed = count;
    return tvl_timebox(title, box.text, box.height, box.width, time.first, time.second, time.third);
}
int call_rangebox(const char *title, char **tokens, int *consumed) {
    int count = count_tokens(tokens);
    sized_text box = text_and_size(tokens);
    int minimum = token_number(tokens, 4);
    int maximum = optional_number(tokens, count, 5, 0);
    int value = optional_number(tokens, count, 6, minimum);
    *consumed = count;
    return tavlet_rangebox(title, box.text, box.height, box.width, minimum, maximum, value);
}

// File and directory selectors: a fifth token is accepted and ignored.
int call_dselect(const char *title, char **tokens, int *consumed) {
    sized_text box = text_and_size(tokens);
    *consumed = count_tokens(tokens);
    return tavlet_dselect(title, box.text, box.height, box.width);
}
int call_fselect(const char *title, char **tokens, int *consumed) {
    sized_text box = text_and_size(tokens);
    *consumed = count_tokens(tokens);
    return tavlet_fselect(title, box.text, box.height, box.width);
}

// Program, progress and command boxes: the text may be left out; the
// height and width are always the last two tokens.
struct piped_box {
    const char *text;
    int height;
    int width;
    int count;
};
piped_box piped_arguments(char **tokens, int full_count) {
    int count = count_tokens(tokens);
    return {count == full_count ? tokens[1] : "", token_number(tokens, count - 2), token_number(tokens, count - 1),
            count};
}

int call_prgbox(const char *title, char **tokens, int *consumed) {
    piped_box box = piped_arguments(tokens, 5);
    *consumed = box.count;
    return tavlet_prgbox(title, box.text, tokens[box.count - 3], box.height, box.width, 1);
}
// Reads the piped data, which no later box can read again.
int call_piped_stream(const char *title, char **tokens, int *consumed, int pause) {
    piped_box box = piped_arguments(tokens, 4);
    *consumed = box.count;
    int result = tvl_progressbox(title, box.text, box.height, box.width, pause, tavlet_state.pipe_input);
    tavlet_state.pipe_input = nullptr;
    return result;
}
int call_programbox(const char *title, char **tokens, int *consumed) { return call_piped_stream(title, tokens, consumed, 1); }
int call_progressbox(const char *title, char **tokens, int *consumed) { return call_piped_stream(title, tokens, consumed, 0); }

}  // namespace

const tvl_box_entry tvl_box_table[] = {
    {o_yesno, 4, 4, call_yesno},
    {o_msgbox, 4, 4, call_msgbox},
    {o_infobox, 4, 4, call_infobox},
    {o_textbox, 4, 4, call_textbox},
    {o_menu, 6, 0, call_menu},
    {o_inputmenu, 6, 0, call_inputmenu},
    {o_checklist, 7, 0, call_checklist},
    {o_radiolist, 7, 0, call_radiolist},
    {o_inputbox, 4, 5, call_inputbox},
    {o_passwordbox, 4, 5, call_passwordbox},
    {o_gauge, 4, 5, call_gauge},
    {o_pause, 5, 5, call_pause},
    {o_prgbox, 4, 5, call_prgbox},
    {o_programbox, 3, 4, call_programbox},
    {o_progressbox, 3, 4, call_progressbox},
    {o_passwordform, 13, 0, call_passwordform},
    {o_form, 13, 0, call_form},
    {o_mixedgauge, 5, 0, call_mixedgauge},
    {o_mixedform, 13, 0, call_mixedform},
    {o_tailbox, 4, 4, call_tailbox},
    {o_tailboxbg, 4, 4, call_tailboxbg},
    {o_calendar, 4, 7, call_calendar},
    {o_dselect, 4, 5, call_dselect},
    {o_editbox, 4, 4, call_editbox},
    {o_fselect, 4, 5, call_fselect},
    {o_timebox, 4, 7, call_timebox},
    {o_buildlist, 4, 0, call_buildlist},
    {o_rangebox, 5, 7, call_rangebox},
    {o_treeview, 4, 0, call_treeview},
};

const int tvl_box_count = static_cast<int>(sizeof tvl_box_table / sizeof tvl_box_table[0]);
static_assert(sizeof tvl_box_table / sizeof tvl_box_table[0] == 29);

const tvl_box_entry *tvl_find_box(tvl_option_code code) {
    for (const auto &row : tvl_box_table)
        if (row.code == code) return &row;
    return nullptr;
}

int count_tokens(char **words) {
    int count = 1;
    while (words[count] != nullptr && !(is_option(words[count]) && find_option(words[count], TVL_KIND_ALL, false)))
        ++count;
    return count;
}

int count_item_groups(char **words, int group) {
    int count = 0;
    while (*words != nullptr && !is_option(*words)) {
        int tokens = count_tokens(words);
        if (tokens < group) raise_usage_error("Expected %d arguments, found only %d", group, tokens);
        if (tokens % group != 0) raise_usage_error("Expected %d arguments, found extra %d", group, tokens % group);
        words += tokens;
        count += tokens / group;
    }
    return count;
}

int token_number(char **tokens, int k) {
    int value;
    const char *word = tokens[k];
    if (word == nullptr || !tvl_parse_int(word, 10, &value))
        raise_usage_error("Expected a number for token %d of %.20s", k, tokens[0]);
    return value;
}
