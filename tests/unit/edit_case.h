// SPDX-License-Identifier: GPL-2.0-only
// One key given to the line editor, in a table of cases: the string and
// cursor before, the key (a character, or with fkey set an action code),
// the string and cursor after, and whether the editor used the key.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "input/line_editor.h"

struct edit_case {
    const char *before;
    int cursor;
    int key;
    int fkey;
    const char *after;
    int cursor_after;
    bool used = true;
};

inline std::string describe(const edit_case &c) {
    return std::string("\"") + c.before + "\" cursor " + std::to_string(c.cursor) + " key " +
           std::to_string(c.key) + (c.fkey ? " (function)" : "");
}

// Gives the case's key to the editor and checks the string, the cursor and
// the answer.
inline void check_edit(const edit_case &c) {
    char buffer[32] = {};
    strcpy(buffer, c.before);
    int cursor = c.cursor;
    EXPECT_EQ(tvl_field_edit(buffer, &cursor, c.key, c.fkey, false), c.used) << describe(c);
    EXPECT_STREQ(buffer, c.after) << describe(c);
    EXPECT_EQ(cursor, c.cursor_after) << describe(c);
}
