// SPDX-License-Identifier: GPL-2.0-only
// Shared pieces of the fuzz targets: fatal errors that return to the
// target, settings reset to what a run starts with, and scratch files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Thrown by the wrapped tvl_fatal and tvl_exit. Only the fuzz targets use
// it: the program itself never throws.
struct fuzz_fatal {
    int status;
};

// The message of the last fatal error (empty after tvl_exit).
extern std::string fuzz_last_fatal;

// Runs one step of a target; a fatal error ends the step, not the process.
template <typename Step>
bool fuzz_guard(Step step) {
    try {
        step();
        return true;
    } catch (const fuzz_fatal &) {
        return false;
    }
}

// The settings records as main leaves them before the first box: zeroed,
// answers to /dev/null, the driver's defaults.
void fuzz_reset_settings();

// A scratch file of this process (one path per name), rewritten with data.
const char *fuzz_scratch_file(const char *name, const uint8_t *data, size_t size);

// Takes bytes from the front of the input.
struct fuzz_input {
    const uint8_t *data;
    size_t size;
    uint8_t byte() {
        if (size == 0) return 0;
        --size;
        return *data++;
    }
    int number(int limit) { return limit <= 0 ? 0 : (byte() << 8 | byte()) % limit; }
    std::string rest() {
        std::string text(reinterpret_cast<const char *>(data), size);
        size = 0;
        return text;
    }
};
