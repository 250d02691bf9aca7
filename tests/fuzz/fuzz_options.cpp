// SPDX-License-Identifier: GPL-2.0-only
// The common-option pass over an argument vector: the input's NUL-separated
// words follow the program name. The pass is run again after each word
// that ends it, so that every option in the input is reached.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "front/options.h"
#include "base/settings.h"
#include "fuzz_common.h"

namespace {

char result_buffer[2049];
char program[] = "tavlet";
char harmless[] = "--clear";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_reset_settings();
    std::string text(reinterpret_cast<const char *>(data), size);
    std::vector<char *> argv{program};
    char *start = text.data();
    char *end = start + size;
    for (char *p = start; p <= end; ++p) {
        if (p != end && *p != '\0') continue;
        *p = '\0';
        // --trace would write a file named by the input.
        const tvl_option *row = find_option(start, TVL_KIND_ALL, false);
        argv.push_back(row != nullptr && row->code == o_trace ? harmless : start);
        start = p + 1;
    }
    const int argc = static_cast<int>(argv.size());
    argv.push_back(nullptr);
    fuzz_guard([&] { init_result(result_buffer); });
    int at = 1;
    while (at < argc) {
        int next = at;
        if (!fuzz_guard([&] { next = process_common_options(argc, argv.data(), at, true); })) break;
        at = next > at ? next : at + 1;
    }
    if (tavlet_vars.input_result != result_buffer) free(tavlet_vars.input_result);
    return 0;
}
