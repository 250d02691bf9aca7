// SPDX-License-Identifier: GPL-2.0-only
#include "base/argv_split.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "base/exit.h"
#include "base/memory.h"
#include "base/trace.h"

namespace {

constexpr bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Bytes a word takes as they are, wherever they stand: no blank, quote,
// backslash or end. A table, as the inside of words is nearly all of a
// long text.
constexpr auto plain_bytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 1; c < 256; ++c)
        plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\' && !is_blank(static_cast<char>(c));
    return plain;
}();
bool is_plain(char c) { return plain_bytes[static_cast<unsigned char>(c)]; }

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

// What a backslash gives the word: the quote or backslash after it, or
// itself before any other byte; nothing ('\0') when it joins two lines or
// ends the text. `skipped` is the bytes after it that it takes.
struct escaped {
    char kept;
    int skipped;
};
constexpr escaped backslash_at(const char *p) {
    const char next = p[1];
    if (next == '\n') return {'\0', 1};  // joined lines
    if (next == '\0') return {'\0', 0};  // a trailing backslash is dropped
    if (next == '"' || next == '\\') return {next, 1};
    return {'\\', 0};
}

// One pass over text: counts words and, when `words` is given, writes them
// in place. The splitting only ever shortens the text, so the write pass can
// overwrite the bytes it has already read. The state stays in plain locals
// (no lambdas holding references) so that the byte writes, which may alias
// anything, do not make the compiler reload it at every byte.
int split(char *text, char **words) {
    int count = 0;
    bool in_word = false;
    bool in_quotes = false;
    char *out = text;
    for (const char *p = text; *p != '\0'; ++p) {
        const char c = *p;
        char kept = c;  // the byte the word gets
        if (c == '\\') {
            const escaped step = backslash_at(p);
            p += step.skipped;
            if (step.kept == '\0') continue;
            kept = step.kept;
        } else if (c == '"' || (!in_quotes && is_blank(c))) {
            if (c == '"') {
                in_quotes = !in_quotes;
                if (!in_word) {
                    in_word = true;
                    if (words) words[count] = out;
                    ++count;
                }
            } else if (in_word) {
                in_word = false;
                if (words) *out++ = '\0';
            }
            continue;
        }
        if (!in_word) {
            in_word = true;
            if (words) words[count] = out;
            ++count;
        }
        if (!words) {
            while (is_plain(p[1])) ++p;
            continue;
        }
        *out++ = kept;
        while (is_plain(p[1])) *out++ = *++p;
    }
    if (in_word && words) *out = '\0';
    return count;
}

}  // namespace

char **tvl_string_to_argv(char *text) {
    if (text == nullptr) return nullptr;
    if (tvl_trace_is_open()) trace_given(text);
    int count = split(text, nullptr);
    char **words = nullptr;
    if (count > 0) {
        words = tvl_calloc<char *>(static_cast<size_t>(count) + 1, "string_to_argv");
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
