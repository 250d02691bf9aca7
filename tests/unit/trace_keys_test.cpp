// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/settings.h"
#include "base/trace.h"
#include "input/actions.h"
#include "input/trace_keys.h"
#include "key_screen.h"

namespace {

// Checks the exact lines the key trace writes: each test points the shared trace output at its own
// temporary file, feeds it keys, then reads the file back as one string.
class KeyTrace : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen.started());
        tavlet_state.trace_output = tmpfile();
        ASSERT_NE(tavlet_state.trace_output, nullptr);
    }
    void TearDown() override {
        // Has to run before the file is closed, since this call still writes to it.
        tvl_trace_chr('\n', 0);  // ends any run of empty reads for the next test
        fclose(tavlet_state.trace_output);
        tavlet_state.trace_output = nullptr;
    }
    std::string traced() {
        FILE *trace = tavlet_state.trace_output;
        // Stream output must be flushed or repositioned before it is read back.
        fflush(trace);
        rewind(trace);
        std::string text;
        // An int keeps EOF distinct from a 0xff byte.
        for (int c; (c = fgetc(trace)) != EOF;) text += static_cast<char>(c);
        return text;
    }
    key_screen screen;  // key names come from curses
};

TEST_F(KeyTrace, EachKindOfKeyIsNamed) {
    tvl_trace_chr('a', 0);
    tvl_trace_chr(1, 0);
    tvl_trace_chr(KEY_DOWN, 1);
    tvl_trace_chr(TVLK_ENTER, TVLK_ENTER);
    tvl_trace_chr(300, 0);
    EXPECT_EQ(traced(),
              "chr a (ch=0x61, fkey=0)\n"
              "chr ^A (ch=0x1, fkey=0)\n"
              "chr KEY_DOWN (ch=0x102, fkey=1)\n"
              "chr TVLK_ENTER (ch=0x21d, fkey=541)\n"
              "chr UNKNOWN (ch=0x12c, fkey=0)\n");
}

TEST_F(KeyTrace, RunOfEmptyReadsIsWrittenOnceAndCounted) {
    // The first read is written; the other four are only counted, and that count comes out just
    // before the line for x.
    for (int i = 0; i < 5; ++i) tvl_trace_chr(-1, 0);
    tvl_trace_chr('x', 0);
    // A run of one skips nothing, so no count line follows.
    tvl_trace_chr(-1, 0);  // a new run after a key
    tvl_trace_chr('y', 0);
    EXPECT_EQ(traced(),
              "chr ERR (ch=-1, fkey=0)\n"
              "skipped 4 ERR's\n"
              "chr x (ch=0x78, fkey=0)\n"
              "chr ERR (ch=-1, fkey=0)\n"
              "chr y (ch=0x79, fkey=0)\n");
}

}  // namespace
