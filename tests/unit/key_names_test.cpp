// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "input/bindings.h"

namespace {

// Checks the conversions between key codes, action codes and their text forms, mostly by running
// tables of cases through one function each. The parser turns text such as ^N or F5 into a code
// plus a function-key flag, and the writer turns a code back into text. A round-trip loop joins
// the two, so a change to one notation has to be made on both sides. The remaining tests cover the
// name lookups and the replacement of erase and kill characters; no state is carried from one test
// to the next.
struct key_case {
    const char *text;
    int key;
    // 1 for curses codes such as KEY_UNDO, 0 for byte values up to and including 255.
    int is_function_key;
};

TEST(KeyParse, EscapesControlFormsAndNames) {
    // Octal \152 is 64 + 40 + 2 = 106, 'j'; ^N is 78 - 64 = 14, and ~A adds 128 to ^A to give 129.
    // An unknown escape such as \q still parses, as key 0.
    const key_case cases[] = {
        {"\\152", 'j', 0},   {"\\0", 0, 0},        {"\\377", 255, 0},   {"\\s", ' ', 0},
        {"\\t", 9, 0},       {"\\a", 7, 0},        {"\\b", 8, 0},       {"\\f", 12, 0},
        {"\\n", 10, 0},      {"\\r", 13, 0},       {"\\\\", '\\', 0},   {"\\q", 0, 0},
        {"^N", 14, 0},       {"^n", 14, 0},        {"^?", 127, 0},      {"^[", 27, 0},
        {"~A", 129, 0},      {"~a", 129, 0},       {"~?", 255, 0},      {"F5", KEY_F(5), 1},
        {"f12", KEY_F(12), 1}, {"F0", KEY_F0, 1},  {"F80", 344, 1},     {"esc", 27, 0},
        {"CR", 13, 0},       {"DEL", 127, 0},      {"npage", KEY_NPAGE, 1},
        {"BTAB", KEY_BTAB, 1}, {"Undo", KEY_UNDO, 1}, {"ENTER", KEY_ENTER, 1},
    };
    for (const key_case &c : cases) {
        // No case expects -99, so a parse that succeeds without storing its results is caught.
        int key = -99;
        int is_function_key = -99;
        ASSERT_TRUE(tvl_key_parse(c.text, &key, &is_function_key)) << c.text;
        EXPECT_EQ(key, c.key) << c.text;
        EXPECT_EQ(is_function_key, c.is_function_key) << c.text;
    }
}

TEST(KeyParse, RejectsPlainCharactersAndBadForms) {
    // An octal escape takes at most three digits, so the 9 in \1529 is left over and the whole
    // text is refused.
    const char *bad[] = {"j", "J", "5", "^", "~", "^NN", "\\", "\\1529", "\\sx",
                         "F", "Fx", "F5x", "F-1", "NOSUCHKEY", "MOUSE-NPAGE", ""};
    for (const char *text : bad) {
        int key = 0;
        int is_function_key = 0;
        EXPECT_FALSE(tvl_key_parse(text, &key, &is_function_key)) << text;
    }
}

TEST(KeyText, WritesEachKindOfKey) {
    // The last row is 768 + 511 + 339 = 1618; taking 768 off twice leaves 82, 'R', hence the
    // doubled prefix.
    const struct {
        int key;
        const char *text;
    } cases[] = {
        {8, "^H"},          {27, "^["},           {127, "^?"},        {128, "~@"},
        {159, "~_"},        {255, "~?"},          {' ', "\\s"},       {'\\', "\\\\"},
        {'j', "j"},         {'$', "$"},           {160, "\\240"},     {254, "\\376"},
        {256, "\\000"},     {257, "\\001"},       {KEY_DOWN, "DOWN"}, {KEY_F(1), "F1"},
        {KEY_NPAGE, "NPAGE"}, {KEY_UNDO, "UNDO"}, {768 + KEY_NPAGE, "MOUSE-NPAGE"},
        {768 + 511 + KEY_PPAGE, "MOUSE-MOUSE-R"},
    };
    for (const auto &c : cases) {
        char text[TVL_KEY_TEXT_SIZE];
        EXPECT_STREQ(tvl_key_text(c.key, text), c.text) << c.key;
    }
}

// Whatever the dump writes for a key reads back as that key, except plain
// printable characters, which bindkey does not accept on their own.
TEST(KeyText, ReadsBackAsTheSameKey) {
    for (int key = 0; key < 511; ++key) {
        // 256 and 257 are written \000 and \001, the octal forms of 0 and 1, so they cannot read
        // back as themselves.
        if ((key > ' ' && key < 127 && key != '\\') || key == 256 || key == 257) continue;
        char text[TVL_KEY_TEXT_SIZE];
        // The result is ignored here, so the text has to be in the caller's buffer.
        tvl_key_text(key, text);
        int parsed = -1;
        int is_function_key = -1;
        ASSERT_TRUE(tvl_key_parse(text, &parsed, &is_function_key)) << key << " " << text;
        EXPECT_EQ(parsed, key) << text;
        EXPECT_EQ(is_function_key, key > 256 ? 1 : 0) << text;
    }
}

TEST(KeyNames, ListsTheCursesNamesWithTheirCodes) {
    EXPECT_EQ(tvl_key_code("DL"), 328);
    EXPECT_EQ(tvl_key_code("enter"), 343);
    EXPECT_EQ(tvl_key_code("PRINT"), 346);
    EXPECT_EQ(tvl_key_code("C3"), 352);
    EXPECT_EQ(tvl_key_code("CANCEL"), 355);
    EXPECT_EQ(tvl_key_code("SRSUME"), 403);
    EXPECT_EQ(tvl_key_code("UNDO"), 408);
    // An unknown name gives -1, while a code without a name gives a null pointer.
    EXPECT_EQ(tvl_key_code("RESET"), -1);
    EXPECT_STREQ(tvl_key_name(KEY_SUSPEND), "SUSPEND");
    EXPECT_EQ(tvl_key_name(KEY_RESIZE), nullptr);
}

TEST(ActionNames, BindkeyAndTraceNames) {
    EXPECT_STREQ(tvl_action_name(TVLK_OK), "OK");
    EXPECT_STREQ(tvl_action_name(TVLK_LEAVE), "LEAVE");
    // TVLK_MIN has a trace name but no bindkey name, so looking up "MIN" below fails too.
    EXPECT_EQ(tvl_action_name(TVLK_MIN), nullptr);
    EXPECT_EQ(tvl_action_name(TVLK_LEAVE + 1), nullptr);
    EXPECT_STREQ(tvl_action_trace_name(TVLK_MIN), "TVLK_MIN");
    EXPECT_STREQ(tvl_action_trace_name(TVLK_DELETE_ALL), "TVLK_DELETE_ALL");
    EXPECT_STREQ(tvl_action_trace_name(TVLK_LEAVE), "TVLK_LEAVE");
    EXPECT_EQ(tvl_action_code("item_next"), TVLK_ITEM_NEXT);
    EXPECT_EQ(tvl_action_code("HELPFILE"), TVLK_HELPFILE);
    EXPECT_EQ(tvl_action_code("MIN"), -1);
    EXPECT_EQ(tvl_action_code("TVLK_OK"), -1);
}

// A row key of ^H means the terminal's erase key, ^U its kill key, and ^?
// changes place with ^H when the terminal erases with ^?.
TEST(KeyTranslation, EraseAndKillCharacters) {
    // An erase or kill value of -1 or 0 leaves the key as it is.
    const struct {
        int key;
        int erase;
        int kill;
        int expected;
    } cases[] = {
        {8, -1, -1, 8},    {127, -1, -1, 127}, {21, -1, -1, 21},  {8, 0, 0, 8},
        {8, 127, 21, 127}, {127, 127, 21, 8},  {21, 127, 24, 24}, {8, 23, 21, 23},
        {127, 23, 21, 127}, {'a', 127, 24, 'a'}, {KEY_DC, 127, 24, KEY_DC},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tvl_translate_key_for(c.key, c.erase, c.kill), c.expected)
            << c.key << " erase " << c.erase << " kill " << c.kill;
}

}  // namespace
