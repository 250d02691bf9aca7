// SPDX-License-Identifier: GPL-2.0-only
// Names of keys and actions as bindkey lines and traces write them, and the
// erase/kill translation of row keys.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <strings.h>

#include "input/bindings.h"

namespace {

struct named_key {
    const char *name;
    int code;
};

// Plain characters first: their names are accepted but never written, since
// characters are written as ^X, ~X or themselves.
constexpr named_key key_names[] = {
    {"ESC", 27},
    {"CR", 13},
    {"LF", 10},
    {"FF", 12},
    {"TAB", 9},
    {"DEL", 127},
    {"DOWN", KEY_DOWN},
    {"UP", KEY_UP},
    {"LEFT", KEY_LEFT},
    {"RIGHT", KEY_RIGHT},
    {"HOME", KEY_HOME},
    {"BACKSPACE", KEY_BACKSPACE},
    {"F0", KEY_F0},
    {"DL", KEY_DL},
    {"IL", KEY_IL},
    {"DC", KEY_DC},
    {"IC", KEY_IC},
    {"EIC", KEY_EIC},
    {"CLEAR", KEY_CLEAR},
    {"EOS", KEY_EOS},
    {"EOL", KEY_EOL},
    {"SF", KEY_SF},
    {"SR", KEY_SR},
    {"NPAGE", KEY_NPAGE},
    {"PPAGE", KEY_PPAGE},
    {"STAB", KEY_STAB},
    {"CTAB", KEY_CTAB},
    {"CATAB", KEY_CATAB},
    {"ENTER", KEY_ENTER},
    {"PRINT", KEY_PRINT},
    {"LL", KEY_LL},
    {"A1", KEY_A1},
    {"A3", KEY_A3},
    {"B2", KEY_B2},
    {"C1", KEY_C1},
    {"C3", KEY_C3},
    {"BTAB", KEY_BTAB},
    {"BEG", KEY_BEG},
    {"CANCEL", KEY_CANCEL},
    {"CLOSE", KEY_CLOSE},
    {"COMMAND", KEY_COMMAND},
    {"COPY", KEY_COPY},
    {"CREATE", KEY_CREATE},
    {"END", KEY_END},
    {"EXIT", KEY_EXIT},
    {"FIND", KEY_FIND},
    {"HELP", KEY_HELP},
    {"MARK", KEY_MARK},
    {"MESSAGE", KEY_MESSAGE},
    {"MOVE", KEY_MOVE},
    {"NEXT", KEY_NEXT},
    {"OPEN", KEY_OPEN},
    {"OPTIONS", KEY_OPTIONS},
    {"PREVIOUS", KEY_PREVIOUS},
    {"REDO", KEY_REDO},
    {"REFERENCE", KEY_REFERENCE},
    {"REFRESH", KEY_REFRESH},
    {"REPLACE", KEY_REPLACE},
    {"RESTART", KEY_RESTART},
    {"RESUME", KEY_RESUME},
    {"SAVE", KEY_SAVE},
    {"SBEG", KEY_SBEG},
    {"SCANCEL", KEY_SCANCEL},
    {"SCOMMAND", KEY_SCOMMAND},
    {"SCOPY", KEY_SCOPY},
    {"SCREATE", KEY_SCREATE},
    {"SDC", KEY_SDC},
    {"SDL", KEY_SDL},
    {"SELECT", KEY_SELECT},
    {"SEND", KEY_SEND},
    {"SEOL", KEY_SEOL},
    {"SEXIT", KEY_SEXIT},
    {"SFIND", KEY_SFIND},
    {"SHELP", KEY_SHELP},
    {"SHOME", KEY_SHOME},
    {"SIC", KEY_SIC},
    {"SLEFT", KEY_SLEFT},
    {"SMESSAGE", KEY_SMESSAGE},
    {"SMOVE", KEY_SMOVE},
    {"SNEXT", KEY_SNEXT},
    {"SOPTIONS", KEY_SOPTIONS},
    {"SPREVIOUS", KEY_SPREVIOUS},
    {"SPRINT", KEY_SPRINT},
    {"SREDO", KEY_SREDO},
    {"SREPLACE", KEY_SREPLACE},
    {"SRIGHT", KEY_SRIGHT},
    {"SRSUME", KEY_SRSUME},
    {"SSAVE", KEY_SSAVE},
    {"SSUSPEND", KEY_SSUSPEND},
    {"SUNDO", KEY_SUNDO},
    {"SUSPEND", KEY_SUSPEND},
    {"UNDO", KEY_UNDO},
};
static_assert(std::size(key_names) == 92);

// Action names in code order from TVLK_MIN; bindkey uses the part after
// "TVLK_", and TVLK_MIN has no bindkey name.
constexpr const char *action_names[] = {
    "TVLK_MIN",         "TVLK_OK",          "TVLK_CANCEL",      "TVLK_EXTRA",
    "TVLK_HELP",        "TVLK_ESC",         "TVLK_PAGE_FIRST",  "TVLK_PAGE_LAST",
    "TVLK_PAGE_NEXT",   "TVLK_PAGE_PREV",   "TVLK_ITEM_FIRST",  "TVLK_ITEM_LAST",
    "TVLK_ITEM_NEXT",   "TVLK_ITEM_PREV",   "TVLK_FIELD_FIRST", "TVLK_FIELD_LAST",
    "TVLK_FIELD_NEXT",  "TVLK_FIELD_PREV",  "TVLK_FORM_FIRST",  "TVLK_FORM_LAST",
    "TVLK_FORM_NEXT",   "TVLK_FORM_PREV",   "TVLK_GRID_UP",     "TVLK_GRID_DOWN",
    "TVLK_GRID_LEFT",   "TVLK_GRID_RIGHT",  "TVLK_DELETE_LEFT", "TVLK_DELETE_RIGHT",
    "TVLK_DELETE_ALL",  "TVLK_ENTER",       "TVLK_BEGIN",       "TVLK_FINAL",
    "TVLK_SELECT",      "TVLK_HELPFILE",    "TVLK_TRACE",       "TVLK_TOGGLE",
    "TVLK_LEAVE",
};
// This catches a missing or extra name but not two swapped ones. A name is found by its distance
// from TVLK_MIN, so a new action needs the same position here as its code has.
static_assert(std::size(action_names) == TVLK_MAX - TVLK_MIN + 1);
constexpr int action_prefix_length = 5;  // "TVLK_"

// Far above any curses key; only keeps the number from overflowing.
constexpr long highest_function_key = 9999;

}  // namespace

// Null for a code without a row, such as the function keys above F0; tvl_key_text then builds a
// text from the number.
const char *tvl_key_name(int code) {
    for (const named_key &entry : key_names)
        if (entry.code == code) return entry.name;
    return nullptr;
}

int tvl_key_code(const char *name) {
    for (const named_key &entry : key_names)
        if (strcasecmp(entry.name, name) == 0) return entry.code;
    return -1;
}

const char *tvl_action_trace_name(int action) {
    if (action < TVLK_MIN || action > TVLK_MAX) return nullptr;
    return action_names[action - TVLK_MIN];
}

// Returns a pointer into the table's own string, just past the prefix: TVLK_OK gives "OK". It is
// not the caller's to free.
const char *tvl_action_name(int action) {
    if (action <= TVLK_MIN || action > TVLK_MAX) return nullptr;
    return action_names[action - TVLK_MIN] + action_prefix_length;
}

// Starts one past TVLK_MIN because tvl_action_name answers null there and strcasecmp cannot take a
// null.
int tvl_action_code(const char *name) {
    for (int action = TVLK_MIN + 1; action <= TVLK_MAX; ++action)
        if (strcasecmp(tvl_action_name(action), name) == 0) return action;
    return -1;
}

// Keys 8 and 21 are replaced by the terminal's own erase and kill characters; a key other than 8,
// 21 and 127 comes back unchanged.
int tvl_translate_key_for(int key, int erase, int kill) {
    constexpr int ctrl_h = 8;
    constexpr int ctrl_u = 21;
    constexpr int rubout = 127;
    // Zero or less means the terminal named no character, so the usual one is taken and that key
    // maps to itself.
    if (erase <= 0) erase = ctrl_h;
    if (kill <= 0) kill = ctrl_u;
    if (key == ctrl_u) return kill;
    if (key == ctrl_h) return erase;
    // When erase is 127, key 8 has already become 127, so 127 becomes 8: the two keys swap instead
    // of both ending up as 127. With erase at 8, both stay as they are.
    if (key == rubout) return erase == rubout ? ctrl_h : rubout;
    return key;
}

namespace {

// erasechar and killchar answer ERR until a terminal is set up. They return
// a char, so ERR arrives as 255 where char is unsigned: compare as bytes.
int terminal_char(char c) {
    const int value = static_cast<unsigned char>(c);
    // The 0 makes tvl_translate_key_for fall back to its default. A real character of value 255
    // counts as unset too.
    return value == static_cast<unsigned char>(ERR) ? 0 : value;
}

}  // namespace

int tvl_translate_key(int key) {
    return tvl_translate_key_for(key, terminal_char(erasechar()), terminal_char(killchar()));
}

const char *tvl_key_text(int key, char *text) {
    constexpr int size = TVL_KEY_TEXT_SIZE;
    if (key > 257) {
        if (const char *name = tvl_key_name(key)) {
            snprintf(text, size, "%s", name);
        } else if (key >= TVL_MOUSE_BASE) {
            // The inner text needs its own buffer, because snprintf must not read from the buffer
            // it is writing.
            char inner[TVL_KEY_TEXT_SIZE];
            snprintf(text, size, "MOUSE-%s", tvl_key_text(key - TVL_MOUSE_BASE, inner));
        } else if (key < KEY_F0) {
            snprintf(text, size, "curses%d", key);
        } else {
            // Other curses codes above KEY_F0 without a name are written this way too.
            // parse_function_key adds KEY_F0 again, so KEY_F(5) becomes "F5" and comes back as the
            // same code.
            snprintf(text, size, "F%d", key - KEY_F0);
        }
    } else if (key >= 0 && key < 32) {
        snprintf(text, size, "^%c", key + 64);
    } else if (key == 127) {
        snprintf(text, size, "^?");
    } else if (key >= 128 && key < 160) {
        // 130 less 64 is 66, written "~B"; tvl_key_parse takes the low five bits of 'B', 2, and
        // sets 128 to get 130 back.
        snprintf(text, size, "~%c", key - 64);
    } else if (key == 255) {
        snprintf(text, size, "~?");
    } else if (key == ' ') {
        snprintf(text, size, "\\s");
    } else if (key == '\\') {
        // A single backslash would be refused by parse_escape, which needs a character after it.
        snprintf(text, size, "\\\\");
    } else if (key > 32 && key < 127) {
        snprintf(text, size, "%c", key);
    } else {
        // Codes 160 to 254 land here, 200 as "\310"; the mask keeps the number within three octal
        // digits.
        snprintf(text, size, "\\%03o", static_cast<unsigned>(key) & 0xffu);
    }
    return text;
}

namespace {

// "\ooo" (1 to 3 octal digits) or "\c" for one of the letter escapes; any
// other character after the backslash stands for 0.
bool parse_escape(const char *text, int *key) {
    if (*text >= '0' && *text <= '7') {
        int value = 0;
        int digits = 0;
        while (digits < 3 && *text >= '0' && *text <= '7') {
            value = value * 8 + (*text++ - '0');
            ++digits;
        }
        *key = value;
        // A fourth digit or any other leftover makes the escape invalid, although *key has been
        // set by then, so callers must look at the result first.
        return *text == '\0';
    }
    // Letter escapes are exactly one character long, so a backslash alone or "\nn" is refused.
    if (*text == '\0' || text[1] != '\0') return false;
    switch (*text) {
    case 'a': *key = 7; break;
    case 'b': *key = 8; break;
    case 'f': *key = 12; break;
    case 'n': *key = 10; break;
    case 'r': *key = 13; break;
    case 's': *key = ' '; break;
    case 't': *key = 9; break;
    case '\\': *key = '\\'; break;
    default: *key = 0; break;
    }
    return true;
}

// "F" or "f" and a number alone: that curses function key.
bool parse_function_key(const char *text, int *key) {
    if (*text != 'F' && *text != 'f') return false;
    ++text;
    // strtol alone would accept a sign or leading blanks. The check also sends names such as "FF"
    // and "FIND" on to the name table.
    if (!isdigit(static_cast<unsigned char>(*text))) return false;
    char *end = nullptr;
    long number = strtol(text, &end, 10);
    // On overflow strtol returns LONG_MAX, which is above the limit, so a huge number is refused
    // before the conversion to int.
    if (*end != '\0' || number > highest_function_key) return false;
    *key = KEY_F(static_cast<int>(number));
    return true;
}

}  // namespace

// Tries the backslash, ^ and ~ forms first, then function key numbers, then names. *key means
// something only when the result is true.
bool tvl_key_parse(const char *text, int *key, int *is_function_key) {
    *is_function_key = 0;
    if (text[0] == '\\') return parse_escape(text + 1, key);
    if ((text[0] == '^' || text[0] == '~') && text[1] != '\0' && text[2] == '\0') {
        // The low five bits are the same for both cases of a letter: 'C' is 67 and 'c' is 99, and
        // both give 3, so "^c" equals "^C" and "~c" is 131.
        const int low = static_cast<unsigned char>(text[1]) & 31;
        if (text[0] == '^') *key = text[1] == '?' ? 127 : low;
        else *key = text[1] == '?' ? 255 : (low | 128);
        return true;
    }
    int code = -1;
    if (!parse_function_key(text, &code)) code = tvl_key_code(text);
    if (code < 0) return false;
    *key = code;
    *is_function_key = code > 256;
    return true;
}
