// SPDX-License-Identifier: GPL-2.0-only
// The text box's line limit in a UTF-8 locale: a line cut at the limit
// ends before the character the cut would split.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "boxes/textbox_file.h"
#include "screen/text.h"
#include "temp_files.h"
#include "utf8_locale.h"

namespace {

class TextFileUtf8 : public in_utf8_locale<> {
protected:
    temp_files files_;
};

TEST_F(TextFileUtf8, ALineCutAtTheLimitKeepsWholeCharacters) {
    struct cut_case {
        const char *what;
        int ascii;  // bytes before the wide characters
        size_t kept;
    } cases[] = {
        {"the limit splits a character", tvl_text_max_line - 1, tvl_text_max_line - 1},
        {"the limit falls between characters", tvl_text_max_line - 3, tvl_text_max_line},
    };
    for (const auto &c : cases) {
        std::string contents(static_cast<size_t>(c.ascii), 'a');
        contents += "\xe6\x97\xa5\xe6\x9c\xac\nnext\n";
        const std::string name = files_.write("text", contents);
        tvl_textbox_obj obj{};
        tvl_text_open(&obj, name.c_str());
        EXPECT_EQ(std::string(tvl_text_get_line(&obj)).size(), c.kept) << c.what;
        EXPECT_STREQ(tvl_text_get_line(&obj), "next") << c.what;
        tvl_text_close(&obj);
    }
}

}  // namespace
