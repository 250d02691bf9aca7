// SPDX-License-Identifier: GPL-2.0-only
#include "base/argv_split.h"

#include <cstdlib>
#include <cstring>

#include "base/exit.h"
#include "base/trace.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

void trace_given(const char *text) {
    tvl_trace_msg("# tvl_string_to_argv:\n");
    tvl_trace_msg("# given:\n");
    const char *prefix = "";
    while (*text != '\0') {
        const char *newline = strchr(text, '\n');
        if (newline != nullptr) {
            tvl_trace_msg("#%s\t%.*s\\n\n", prefix, static_cast<int>(newline - text), text);
            text = newline + 1;
        } else {
            tvl_trace_msg("#%s\t%s\n", prefix, text);
            break;
        }
        prefix = "+";
    }
}

// One pass over text: counts words and, when `words` is given, writes them
// in place. The splitting only ever shortens the text, so the write pass can
// overwrite the bytes it has already read.
int split(char *text, char **words) {
    int count = 0;
    bool in_word = false;
    bool in_quotes = false;
    char *out = text;
    auto start_word = [&] {
        if (!in_word) {
            in_word = true;
            if (words) words[count] = out;
            ++count;
        }
    };
    auto end_word = [&] {
        if (in_word) {
            in_word = false;
            if (words) *out++ = '\0';
        }
    };
    auto put = [&](char c) {
        if (words) *out++ = c;
    };
    for (char *p = text; *p != '\0'; ++p) {
        char c = *p;
        if (c == '\\') {
            char next = p[1];
            if (next == '"' || next == '\\') {
                start_word();
                put(next);
                ++p;
            } else if (next == '\n') {
                ++p;  // joined lines
            } else if (next == '\0') {
                // a trailing backslash is dropped
            } else {
                start_word();
                put(c);
            }
        } else if (c == '"') {
            start_word();
            in_quotes = !in_quotes;
        } else if (!in_quotes && is_blank(c)) {
            end_word();
        } else {
            start_word();
            put(c);
        }
    }
    end_word();
    return count;
}

}  // namespace

char **tvl_string_to_argv(char *text) {
    if (text == nullptr) return nullptr;
    if (tvl_trace_is_open()) trace_given(text);
    int count = split(text, nullptr);
    char **words = nullptr;
    if (count > 0) {
        words = static_cast<char **>(calloc(static_cast<size_t>(count) + 1, sizeof(char *)));
        if (words == nullptr) tvl_fatal("cannot allocate memory in string_to_argv");
        split(text, words);
    }
    tvl_trace_msg("# result:\n");
    for (int i = 0; i < count; ++i) tvl_trace_msg("#\targv[%d] = %s\n", i, words[i]);
    return words;
}

int tvl_count_argv(char **words) {
    int count = 0;
    if (words != nullptr)
        while (words[count] != nullptr) ++count;
    return count;
}
