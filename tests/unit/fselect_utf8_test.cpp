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
#include "utf8_locale.h"

namespace {

class FselectUtf8 : public in_utf8_locale<> {};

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
