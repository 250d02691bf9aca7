// SPDX-License-Identifier: GPL-2.0-only
// The file selector's best match and completion in a UTF-8 locale compare
// whole characters: a common start never ends inside a character.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "boxes/fselect.h"
#include "screen/text.h"

namespace {

class FselectUtf8 : public testing::Test {
protected:
    void SetUp() override {
        if (setlocale(LC_ALL, "C.UTF-8") == nullptr) GTEST_SKIP() << "no C.UTF-8 locale";
        tvl_text_locale();
        if (!tvl_text_utf8()) GTEST_SKIP() << "narrow curses build: text is single-byte";
    }
    void TearDown() override {
        setlocale(LC_ALL, "C");
        tvl_text_locale();
    }
};

struct names {
    tvl_flist list{};
    explicit names(const std::vector<std::string> &all) {
        list.mouse_code = KEY_MAX;
        for (const auto &name : all) add_to_list(&list, name.c_str());
    }
    ~names() { tvl_flist_reset(&list, false); }
    names(const names &) = delete;
    names &operator=(const names &) = delete;
};

std::string taken(char *text) {
    std::string out = text != nullptr ? text : "<none>";
    free(text);
    return out;
}

TEST_F(FselectUtf8, CompletionStopsBeforeTheCharacterThatDiffers) {
    names dirs({".", ".."});
    // "é" and "è" share their first byte.
    names files({"caf\xc3\xa9", "caf\xc3\xa8s"});
    EXPECT_EQ(taken(tvl_flist_complete("c", &dirs.list, &files.list)), "caf");
    names one({"\xe6\x97\xa5\xe6\x9c\xac.txt"});
    EXPECT_EQ(taken(tvl_flist_complete("\xe6\x97\xa5", &dirs.list, &one.list)), "\xe6\x97\xa5\xe6\x9c\xac.txt");
}

TEST_F(FselectUtf8, BestMatchCountsAndComparesWholeCharacters) {
    // Typed "cafë" (U+00EB): both share "caf". "À" (U+00C0) shares ë's first
    // byte, but "Ā" (U+0100) is the nearer character.
    names list({".", "..", "caf\xc3\x80", "caf\xc4\x80"});
    tvl_flist_find("caf\xc3\xab", &list.list);
    EXPECT_STREQ(tvl_flist_selected(&list.list), "caf\xc4\x80");
}

}  // namespace
