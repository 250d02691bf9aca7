// SPDX-License-Identifier: GPL-2.0-only
// The tail box's display lines in a UTF-8 locale: tab stops and the left
// column are counted in display columns, and characters stay whole.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "boxes/tailbox_file.h"
#include "screen/text.h"
#include "settings_reset.h"
#include "utf8_locale.h"

namespace {

// Each case writes its text to a temporary stream, reads it back with get_line through a zeroed
// tvl_tail_obj and compares the line returned. The fixture, not the loop, holds the current
// stream, so it is closed either when the next case starts or in TearDown, even after a failed
// assertion. The base fixture's TearDown runs last.
class TailFileUtf8 : public in_utf8_locale<settings_reset> {
protected:
    void TearDown() override {
        if (stream_ != nullptr) fclose(stream_);
        in_utf8_locale::TearDown();
    }
    FILE *stream_ = nullptr;
};

struct line_case {
    const char *what;
    std::string contents;
    int left_column;
    bool tab_correct;
    std::string line;
};

TEST_F(TailFileUtf8, LinesAreLaidOutByCharacters) {
    const line_case cases[] = {
        {"ascii from the left column", "abcdef\n", 2, false, "cdef"},
        {"ascii tabs to the next stop", "a\tb\tc\n", 2, true, "  b   c"},
        {"a tab after a wide character", "\xe6\x97\xa5\tb\n", 0, true, "\xe6\x97\xa5  b"},
        {"the left column drops whole characters", "\xe6\x97\xa5\xe6\x9c\xacx\n", 2, false, "\xe6\x9c\xacx"},
        {"a wide character the edge would cut goes", "\xe6\x97\xa5\xe6\x9c\xacx\n", 1, false, "\xe6\x9c\xacx"},
        {"accents stay on their letters", "e\xcc\x81" "f\n", 1, false, "f"},
    };
    for (const auto &c : cases) {
        if (stream_ != nullptr) fclose(stream_);
        stream_ = tmpfile();
        ASSERT_NE(stream_, nullptr);
        fwrite(c.contents.data(), 1, c.contents.size(), stream_);
        // Moves the position from the end back to the first byte; a stream also needs this between
        // writing and reading.
        rewind(stream_);
        tvl_tail_obj obj{};
        obj.callback.data_in = stream_;
        obj.left_column = c.left_column;
        tavlet_vars.tab_correct = c.tab_correct;
        // With stops every 4 columns, "a\tb\tc" puts b in column 4 and c in column 8; dropping
        // columns 0 and 1 leaves two blanks, b, three blanks, c.
        tavlet_state.tab_len = 4;
        EXPECT_EQ(get_line(&obj), c.line) << c.what;
    }
}

}  // namespace
