// SPDX-License-Identifier: GPL-2.0-only
// The run-time configuration file reader, bindkey lines included, on a
// file holding the input; then the file written back from what was read.
#include <cstdlib>

#include "config/rc.h"
#include "base/settings.h"
#include "fuzz_common.h"
#include "input/bindings.h"
#include "screen/colors.h"

namespace {

tvl_color_entry built_in[TVL_COLOR_COUNT];

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    for (int i = 0; i < TVL_COLOR_COUNT; ++i) built_in[i] = tvl_color_table[i];
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_reset_settings();
    for (int i = 0; i < TVL_COLOR_COUNT; ++i) tvl_color_table[i] = built_in[i];
    tvl_bindings_reset();
    setenv("TAVLETRC", fuzz_scratch_file("rc", data, size), 1);
    bool read = false;
    fuzz_guard([&] { read = tvl_parse_rc(); });
    if (read) fuzz_guard([] { tvl_create_rc("/dev/null"); });
    tvl_bindings_reset();
    return 0;
}
