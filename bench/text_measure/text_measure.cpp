// SPDX-License-Identifier: GPL-2.0-only
// Measuring a prompt of a few hundred words, as a box does on every redraw
// and the line editor on every key; each in the C locale and in C.UTF-8
// (where an ASCII prompt should cost at most 1.3 times as much), and a
// prompt of accented and wide characters in C.UTF-8.
#include <benchmark/benchmark.h>

#include <clocale>
#include <string>

#include "base/settings.h"
#include "screen/sizing.h"
#include "screen/text.h"

namespace {

std::string long_prompt() {
    std::string text;
    for (int i = 0; i < 300; ++i) text += (i % 7 == 0) ? "measured " : "word ";
    return text;
}

std::string utf8_prompt() {
    std::string text;
    for (int i = 0; i < 300; ++i) text += (i % 7 == 0) ? "\xe6\xb8\xac\xe5\xae\x9a " : "m\xc3\xb6t ";
    return text;
}

void setup_screen(benchmark::State &state, const char *locale) {
    tavlet_state.screen_height = 24;
    tavlet_state.screen_width = 80;
    tavlet_state.aspect = 9;
    if (setlocale(LC_ALL, locale) == nullptr) state.SkipWithError("locale not available");
    tvl_text_locale();
}

// The same text again: every table comes from the cache.
void unchanged_text(benchmark::State &state, const char *locale) {
    setup_screen(state, locale);
    const std::string text = long_prompt();
    for (auto _ : state) {
        int rows, widest;
        tvl_text_wrap(nullptr, text.c_str(), 22, 76, &rows, &widest);
        benchmark::DoNotOptimize(widest);
    }
}
BENCHMARK_CAPTURE(unchanged_text, c, "C");
BENCHMARK_CAPTURE(unchanged_text, utf8, "C.UTF-8");

// The buffer changes before every measurement: the tables are rebuilt.
void changing_text(benchmark::State &state, const char *locale, std::string text) {
    setup_screen(state, locale);
    char flip = 'a';
    for (auto _ : state) {
        text[0] = flip = flip == 'a' ? 'b' : 'a';
        int rows, widest;
        tvl_text_wrap(nullptr, text.c_str(), 22, 76, &rows, &widest);
        benchmark::DoNotOptimize(widest);
    }
}
BENCHMARK_CAPTURE(changing_text, c, "C", long_prompt());
BENCHMARK_CAPTURE(changing_text, utf8, "C.UTF-8", long_prompt());
BENCHMARK_CAPTURE(changing_text, utf8_text_in_utf8, "C.UTF-8", utf8_prompt());

void auto_size(benchmark::State &state, const char *locale) {
    setup_screen(state, locale);
    const std::string text = long_prompt();
    for (auto _ : state) {
        int height = 0, width = 0;
        tvl_auto_size("Title", text.c_str(), &height, &width, 4, 20);
        benchmark::DoNotOptimize(width);
    }
}
BENCHMARK_CAPTURE(auto_size, c, "C");
BENCHMARK_CAPTURE(auto_size, utf8, "C.UTF-8");

}  // namespace
