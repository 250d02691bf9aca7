// SPDX-License-Identifier: GPL-2.0-only
// Text measurement, wrapping and clean-up. The first bytes choose the
// whitespace and colour options and the sizes; the rest is the text.
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/settings.h"
#include "fuzz_common.h"
#include "screen/sizing.h"
#include "screen/text.h"

namespace {

// Puts one text through clean-up, tab conversion, measuring, wrapping and auto-sizing, and aborts
// when a result breaks its bounds. The option flags come from the first byte, and the next sixteen
// become a separate input from which the steps draw their sizes in order. Adding or removing a
// draw in one step therefore shifts the arguments of every later one, and saved inputs then
// exercise different cases.
void set_options(uint8_t flags) {
    tavlet_vars.colors = flags & 1;
    tavlet_vars.trim = flags & 2;
    tavlet_vars.cr_wrap = flags & 4;
    tavlet_vars.no_collapse = flags & 8;
    tavlet_vars.no_nl_expand = flags & 16;
    tavlet_vars.tab_correct = flags & 32;
}

void measure(const char *text, fuzz_input &in) {
    const int length = static_cast<int>(strlen(text));
    const int *offsets = tvl_char_offsets(text);
    const int *columns = tvl_column_offsets(text);
    // Both tables reach past the last character: for "abc", offsets[3] must be 3 and columns[4]
    // must be the -1 end mark.
    if (offsets[length] != length || columns[length + 1] != -1) abort();
    const int width = tvl_text_columns(text);
    if (width < 0 || tvl_visible_columns(text) > width) abort();
    const int first = in.number(length + 1);
    const int fit = tvl_fit_chars(text, in.number(200) - 10, first);
    if (fit < 0 || fit > length) abort();
}

void wrap(const char *text, fuzz_input &in) {
    int rows = 0, widest = 0;
    tvl_text_wrap(nullptr, text, in.number(300) - 5, in.number(300) - 5, &rows, &widest);
    int attribute = 0, end = 0;
    const char *rest = tvl_text_line(nullptr, &attribute, text, 2, in.number(300), &end);
    // The remainder may point at the terminator but not beyond it.
    if (rest < text || rest > text + strlen(text)) abort();
    // Laid out as --print-text-only does, into the answer stream.
    tvl_text_print_only(text, in.number(100), in.number(300), &rows, &widest);
}

void auto_size(const char *text, fuzz_input &in) {
    tavlet_state.aspect = in.number(40);
    // A drawn zero is replaced, so sizing never runs with an aspect of 0.
    if (tavlet_state.aspect == 0) tavlet_state.aspect = 9;
    // A draw of 0 gives -2, so negative sizes are tried too.
    int height = in.number(60) - 2;
    int width = in.number(200) - 2;
    tvl_auto_size(in.byte() & 1 ? "Title" : nullptr, text, &height, &width, in.number(30), in.number(100));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_reset_settings();
    fuzz_input in{data, size};
    set_options(in.byte());
    uint8_t sizes[16];
    for (uint8_t &b : sizes) b = in.byte();
    // The copy stops at the first NUL byte of the input.
    char *text = strdup(in.rest().c_str());
    fuzz_input numbers{sizes, sizeof sizes};
    fuzz_guard([&] {
        tvl_text_clean(text);
        tvl_tabs_to_blanks(text);
        measure(text, numbers);
        wrap(text, numbers);
        auto_size(text, numbers);
    });
    // The text's address goes back to the allocator: forget its tables.
    tvl_forget_text(text);
    free(text);
    return 0;
}
