// SPDX-License-Identifier: GPL-2.0-only
// Whitespace clean-up of prompt texts, in place.
//
// Prompts come from shell scripts, where a long text is often written over
// several source lines with indentation; by default those line breaks and
// runs of blanks are folded so the box can wrap the text itself. A literal
// backslash-n in the text asks for a line break instead.
#include <cstring>

#include "base/settings.h"
#include "screen/text.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

bool has_newline_escapes(const char *text) {
    return !tavlet_vars.no_nl_expand && strstr(text, "\\n") != nullptr;
}

// Backslash-n becomes a line break; real newlines fold into blanks unless
// --cr-wrap keeps them.
void expand_newline_escapes(char *text) {
    const bool keep_newlines = tavlet_vars.cr_wrap;
    char *out = text;
    const char *in = text;
    while (*in != '\0') {
        if (in[0] == '\\' && in[1] == 'n') {
            *out++ = '\n';
            in += 2;
            // "\n" typed at the end of a script line: that line's own
            // newline (and the blanks before it) would break twice.
            const char *after = in;
            while (is_blank(*after)) ++after;
            if (*after == '\n') in = after + 1;
        } else if (*in == '\n' && !keep_newlines) {
            bool after_blanks = out - text >= 2 && is_blank(out[-1]) && is_blank(out[-2]);
            if (!after_blanks) *out++ = ' ';
            ++in;
        } else {
            *out++ = *in++;
        }
    }
    *out = '\0';
}

// Every run of blanks and newlines becomes one blank (newlines stay with
// --cr-wrap); a run at the very start disappears.
void trim_runs(char *text) {
    const bool keep_newlines = tavlet_vars.cr_wrap;
    char *out = text;
    for (const char *in = text; *in != '\0'; ++in) {
        char c = *in;
        if ((!is_blank(c) && c != '\n') || (c == '\n' && keep_newlines)) {
            *out++ = c;
        } else if (out > text && out[-1] != ' ') {
            *out++ = ' ';
        }
    }
    *out = '\0';
}

void collapse_blanks(char *text) {
    char *out = text;
    for (const char *in = text; *in != '\0'; ++in)
        if (!(*in == ' ' && out > text && out[-1] == ' ')) *out++ = *in;
    *out = '\0';
}

void tabs_to_blanks(char *text) {
    for (char *at = text; *at != '\0'; ++at)
        if (*at == '\t') *at = ' ';
}

}  // namespace

void tvl_text_clean(char *text) {
    if (text == nullptr) return;
    const bool expand = has_newline_escapes(text);
    if (!tavlet_vars.no_collapse) tabs_to_blanks(text);
    if (expand) expand_newline_escapes(text);
    else if (tavlet_vars.trim) trim_runs(text);
    else if (!tavlet_vars.no_collapse) collapse_blanks(text);
}

void tvl_tabs_to_blanks(char *text) {
    if (text != nullptr && tavlet_vars.tab_correct) tabs_to_blanks(text);
}

int tvl_tab_length() { return tavlet_state.tab_len > 0 ? tavlet_state.tab_len : 8; }
