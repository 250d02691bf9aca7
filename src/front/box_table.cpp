#include "front/box_table.h"

#include <cstdlib>
#include <cstring>

#include "screen/exit.h"

namespace {

// Boxes whose family is not built yet end the run with a clear message.
int not_built(const char *, char **tokens, int *consumed) {
    *consumed = 1;
    tvl_fatal("%s is not available in this build", tokens[0]);
}

}  // namespace

const tvl_box_entry tvl_box_table[] = {
    {o_yesno, 4, 4, not_built},
    {o_msgbox, 4, 4, not_built},
    {o_infobox, 4, 4, not_built},
    {o_textbox, 4, 4, not_built},
    {o_menu, 6, 0, not_built},
    {o_inputmenu, 6, 0, not_built},
    {o_checklist, 7, 0, not_built},
    {o_radiolist, 7, 0, not_built},
    {o_inputbox, 4, 5, not_built},
    {o_passwordbox, 4, 5, not_built},
    {o_gauge, 4, 5, not_built},
    {o_pause, 5, 5, not_built},
    {o_prgbox, 4, 5, not_built},
    {o_programbox, 3, 4, not_built},
    {o_progressbox, 3, 4, not_built},
    {o_passwordform, 13, 0, not_built},
    {o_form, 13, 0, not_built},
    {o_mixedgauge, 5, 0, not_built},
    {o_mixedform, 13, 0, not_built},
    {o_tailbox, 4, 4, not_built},
    {o_tailboxbg, 4, 4, not_built},
    {o_calendar, 4, 7, not_built},
    {o_dselect, 4, 5, not_built},
    {o_editbox, 4, 4, not_built},
    {o_fselect, 4, 5, not_built},
    {o_timebox, 4, 7, not_built},
    {o_buildlist, 4, 0, not_built},
    {o_rangebox, 5, 7, not_built},
    {o_treeview, 4, 0, not_built},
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
