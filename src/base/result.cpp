// SPDX-License-Identifier: GPL-2.0-only
#include "base/result.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/exit.h"
#include "base/memory.h"
#include "base/settings.h"

namespace {

constexpr const char *shell_specials = "\n\\[]{}?*;`~#$^&()|<>";

bool on_heap() { return tavlet_vars.input_length != 0; }

// The length kept with the text, checked cheaply against the text itself
// (a box may have emptied or edited the text in place since); measured
// again when it does not fit.
size_t current_length(const char *text) {
    const size_t used = tavlet_vars.input_used;
    if (text[0] == '\0') return 0;
    if (used > 0 && text[used] == '\0' && text[used - 1] != '\0') return used;
    return strlen(text);
}

// A word stays bare only when the shell reads every byte of it literally
// wherever the word stands in the answer: letters, digits, a few marks and
// the bytes of UTF-8 text. Anything else (quotes, blanks, control bytes,
// expansion and operator characters) could join or split words or run
// something when the whole answer is evaluated.
bool is_literal(unsigned char c) {
    if (c >= 0x80) return true;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return c != '\0' && strchr(",._+:@/-", c) != nullptr;
}

bool needs_quoting(const char *text) {
    if (*text == '\0') return true;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p != '\0'; ++p)
        if (!is_literal(*p)) return true;
    return false;
}

// The quoted form. Inside double quotes every shell special gets a
// backslash. Inside single quotes only backslash and newline do (scripts
// rely on that), and an apostrophe closes the quote, adds an escaped
// apostrophe and reopens it, so that eval of the answer never runs any part
// of a word.
std::string quoted(const char *text, bool single) {
    const char quote = single ? '\'' : '"';
    std::string out(1, quote);
    for (const char *p = text; *p != '\0'; ++p) {
        char c = *p;
        if (single && c == '\'') {
            out += "'\\''";
            continue;
        }
        bool escape = c == quote || (single ? (c == '\n' || c == '\\') : strchr(shell_specials, c) != nullptr);
        if (escape) out += '\\';
        out += c;
    }
    out += quote;
    return out;
}

}  // namespace

void tvl_set_result(const char *text) {
    if (text == nullptr) text = "";
    size_t length = strlen(text);
    size_t size = length + 1 < tvl_result_threshold ? tvl_result_threshold : length + 1;
    if (!on_heap()) {
        if (tavlet_vars.input_result == nullptr || length + 1 > tvl_result_threshold) {
            tavlet_vars.input_result = tvl_malloc(size, "tvl_set_result");
            tavlet_vars.input_length = static_cast<unsigned>(size);
        }
    } else {
        free(tavlet_vars.input_result);
        tavlet_vars.input_result = tvl_malloc(size, "tvl_set_result");
        tavlet_vars.input_length = static_cast<unsigned>(size);
    }
    memcpy(tavlet_vars.input_result, text, length + 1);
    tavlet_vars.input_used = length;
}

char *tvl_reserve_result(const char *init, size_t capacity, const char *where, size_t *room) {
    if (init == nullptr) init = "";
    const size_t length = strlen(init);
    if (capacity < length + 1) capacity = length + 1;
    tvl_set_result(init);
    // The driver's fixed buffer holds the threshold's characters and a
    // terminator.
    size_t held = on_heap() ? tavlet_vars.input_length : tvl_result_threshold + 1;
    if (held < capacity) {
        char *block = tvl_malloc(capacity, where);
        memcpy(block, init, length + 1);
        if (on_heap()) free(tavlet_vars.input_result);
        tavlet_vars.input_result = block;
        tavlet_vars.input_length = static_cast<unsigned>(capacity);
        held = capacity;
    }
    *room = held;
    // The caller edits the text in place: its length is measured next time.
    tavlet_vars.input_used = 0;
    return tavlet_vars.input_result;
}

void tvl_add_result(const char *text) {
    if (text == nullptr) text = "";
    size_t adding = strlen(text);
    char *&result = tavlet_vars.input_result;
    if (result == nullptr) {
        size_t size = 2 * (adding + 1);
        result = tvl_malloc(size, "tvl_add_result malloc");
        tavlet_vars.input_length = static_cast<unsigned>(size);
        memcpy(result, text, adding + 1);
        tavlet_vars.input_used = adding;
        return;
    }
    size_t current = current_length(result);
    size_t total = current + adding + 1;
    if (!on_heap() && total >= tvl_result_threshold) {
        char *block = tvl_malloc(2 * total, "tvl_add_result malloc");
        memcpy(block, result, current);
        result = block;
        tavlet_vars.input_length = static_cast<unsigned>(2 * total);
    } else if (on_heap() && total >= tavlet_vars.input_length) {
        result = tvl_realloc(result, 2 * total, "tvl_add_result realloc");
        tavlet_vars.input_length = static_cast<unsigned>(2 * total);
    }
    memcpy(result + current, text, adding + 1);
    tavlet_vars.input_used = current + adding;
}

void tvl_add_quoted(const char *text) {
    if (text == nullptr) text = "";
    bool single = tavlet_vars.single_quoted;
    if (!needs_quoting(text)) {
        tvl_add_result(text);
        return;
    }
    tvl_add_result(quoted(text, single).c_str());
}

void tvl_add_string(const char *text) {
    if (tavlet_vars.quoted)
        tvl_add_quoted(text);
    else
        tvl_add_result(text);
}

bool tvl_need_separator() {
    return tavlet_vars.output_separator != nullptr ||
           (tavlet_vars.input_result != nullptr && *tavlet_vars.input_result != '\0');
}

void tvl_add_separator(tvl_separator_rule rule) {
    const bool by_line = rule == tvl_separator_rule::by_line || tavlet_vars.separate_output;
    if (tavlet_vars.output_separator != nullptr)
        tvl_add_result(tavlet_vars.output_separator);
    else
        tvl_add_result(by_line ? "\n" : " ");
}

void tvl_add_help_item(int *result, const char **text, const char *tag, const char *help) {
    tvl_add_result("HELP ");
    if (tavlet_vars.item_help && help != nullptr && *help != '\0') {
        *text = tavlet_vars.help_tags ? tag : help;
        *result = TVL_ITEM_HELP;
    } else {
        *text = tag;
    }
}
