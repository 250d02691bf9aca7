// Measuring a prompt of a few hundred words, as a box does on every redraw
// and the line editor on every key.
#include <benchmark/benchmark.h>

#include <string>

#include "front/settings.h"
#include "screen/sizing.h"
#include "screen/text.h"

namespace {

std::string long_prompt() {
    std::string text;
    for (int i = 0; i < 300; ++i) text += (i % 7 == 0) ? "measured " : "word ";
    return text;
}

void setup_screen() {
    tavlet_state.screen_height = 24;
    tavlet_state.screen_width = 80;
    tavlet_state.aspect = 9;
}

// The same text again: every table comes from the cache.
void unchanged_text(benchmark::State &state) {
    setup_screen();
    const std::string text = long_prompt();
    for (auto _ : state) {
        int rows, widest;
        tvl_text_wrap(nullptr, text.c_str(), 22, 76, &rows, &widest);
        benchmark::DoNotOptimize(widest);
    }
}
BENCHMARK(unchanged_text);

// The buffer changes before every measurement: the tables are rebuilt.
void changing_text(benchmark::State &state) {
    setup_screen();
    std::string text = long_prompt();
    char flip = 'a';
    for (auto _ : state) {
        text[0] = flip = flip == 'a' ? 'b' : 'a';
        int rows, widest;
        tvl_text_wrap(nullptr, text.c_str(), 22, 76, &rows, &widest);
        benchmark::DoNotOptimize(widest);
    }
}
BENCHMARK(changing_text);

void auto_size(benchmark::State &state) {
    setup_screen();
    const std::string text = long_prompt();
    for (auto _ : state) {
        int height = 0, width = 0;
        tvl_auto_size("Title", text.c_str(), &height, &width, 4, 20);
        benchmark::DoNotOptimize(width);
    }
}
BENCHMARK(auto_size);

}  // namespace
