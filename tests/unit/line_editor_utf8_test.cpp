// SPDX-License-Identifier: GPL-2.0-only
// The line editor in a UTF-8 locale: characters go in as their UTF-8 bytes,
// moves and deletions take whole characters, the limit counts bytes and
// refuses a character that would cross it, and the sideways scroll never
// shows half a wide character.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

#include "base/settings.h"
#include "curses_screen.h"
#include "edit_case.h"
#include "input/actions.h"
#include "input/line_editor.h"
#include "screen/text.h"
#include "utf8_locale.h"

namespace {

class LineEditorUtf8 : public in_utf8_locale<> {
protected:
    void SetUp() override {
        in_utf8_locale::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(screen.started());
    }
    curses_screen screen{"xterm"};  // for the bell
};

TEST_F(LineEditorUtf8, KeysTakeWholeCharacters) {
    const int ch = 0, fk = 1;
    const edit_case cases[] = {
        {"caf", 3, 0xe9, ch, "caf\xc3\xa9", 5},                        // é as two bytes
        {"ab", 1, 0x65e5, ch, "a\xe6\x97\xa5" "b", 4},                  // a wide character
        {"", 0, 0x1f600, ch, "\xf0\x9f\x98\x80", 4},                    // four bytes
        {"a", 1, tvl_raw_byte_key + 0xff, ch, "a\xff", 2},             // a byte that is no UTF-8
        {"caf\xc3\xa9", 5, TVLK_DELETE_LEFT, fk, "caf", 3},
        {"a\xe6\x97\xa5" "b", 4, TVLK_GRID_LEFT, fk, "a\xe6\x97\xa5" "b", 1},
        {"a\xe6\x97\xa5" "b", 1, TVLK_GRID_RIGHT, fk, "a\xe6\x97\xa5" "b", 4},
        {"a\xe6\x97\xa5", 4, TVLK_DELETE_RIGHT, fk, "a", 1},              // the last character
        {"e\xcc\x81x", 3, TVLK_DELETE_LEFT, fk, "x", 0},                  // the letter with its accent
        {"a\xe6\x97\xa5" "b", 2, 'x', ch, "ax\xe6\x97\xa5" "b", 2},    // a cursor inside a character
    };
    for (const edit_case &c : cases) check_edit(c);
}

TEST_F(LineEditorUtf8, TheLimitCountsBytesAndNeverSplitsACharacter) {
    tavlet_vars.max_input = 5;
    char buffer[16] = "abcd";
    int cursor = 4;
    EXPECT_TRUE(tvl_field_edit(buffer, &cursor, 0xe9, 0, false));  // two bytes: refused
    EXPECT_STREQ(buffer, "abcd");
    EXPECT_TRUE(tvl_field_edit(buffer, &cursor, TVLK_DELETE_LEFT, 1, false));
    EXPECT_TRUE(tvl_field_edit(buffer, &cursor, 0xe9, 0, false));
    EXPECT_STREQ(buffer, "abc\xc3\xa9");
}

TEST_F(LineEditorUtf8, TheScrollKeepsWideCharactersWhole) {
    const char *text = "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e";  // three wide characters
    int column, first;
    // Cursor at the end of a 5-column field: the last two characters and
    // the cursor's column fit, the first would not.
    EXPECT_EQ(tvl_field_scroll(text, 9, 5, &column, &first), 4);
    EXPECT_EQ(first, 1);
    // Cursor on the third character: it must fit whole.
    EXPECT_EQ(tvl_field_scroll(text, 6, 5, &column, &first), 2);
    EXPECT_EQ(first, 1);
}

}  // namespace
