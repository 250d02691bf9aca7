// SPDX-License-Identifier: GPL-2.0-only
// The gauge's input protocol: numbers, "XXX" blocks and text lines read
// from a stream, each repainting a gauge on a curses screen whose output
// is thrown away. The first bytes choose the text options and the size.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <curses.h>

#include "boxes/gauge.h"
#include "base/settings.h"
#include "fuzz_common.h"

namespace {

bool dropped = false;

void on_drop(tvl_callback *record) {
    auto *gauge = reinterpret_cast<tvl_gauge_obj *>(record);
    if (gauge->prompt != gauge->prompt_buf) free(gauge->prompt);
    gauge->prompt = gauge->prompt_buf;
    if (strlen(gauge->prompt_buf) >= sizeof gauge->prompt_buf) abort();
    delwin(record->window);
    record->window = nullptr;
    dropped = true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    use_env(FALSE);
    newterm("vt100", fopen("/dev/null", "w"), fopen("/dev/null", "r"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_reset_settings();
    fuzz_input in{data, size};
    const uint8_t flags = in.byte();
    tavlet_vars.colors = flags & 1;
    tavlet_vars.trim = flags & 2;
    tavlet_vars.cr_wrap = flags & 4;
    tavlet_vars.no_collapse = flags & 8;
    tavlet_vars.no_nl_expand = flags & 16;
    const int height = 5 + in.number(20);
    const int width = 10 + in.number(71);
    const std::string input = in.rest();
    if (input.empty()) return 0;  // fmemopen wants a buffer

    auto *gauge = static_cast<tvl_gauge_obj *>(calloc(1, sizeof(tvl_gauge_obj)));
    gauge->prompt = strdup("start");
    gauge->percent = 7;
    gauge->height = height;
    gauge->width = width;
    gauge->callback.window = newwin(height, width, 0, 0);
    gauge->callback.keeps_window = true;
    gauge->callback.data_in = fmemopen(const_cast<char *>(input.data()), input.size(), "r");
    gauge->callback.on_free = on_drop;
    dropped = false;
    // Each call handles a line or a block; the input cannot hold more.
    for (size_t call = 0; call <= input.size() + 1 && !dropped; ++call)
        fuzz_guard([&] { tvl_gauge_input(gauge); });
    if (!dropped) abort();  // the end of the input must end the gauge
    return 0;
}
