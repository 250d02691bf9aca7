// SPDX-License-Identifier: GPL-2.0-only
// Reading the run-time configuration file.
#include "config/rc.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "base/exit.h"
#include "base/settings.h"
#include "base/trace.h"
#include "input/bindings.h"
#include "screen/colors.h"

// Each row fills just the pointer that matches its kind and leaves the other two null.
// assign_variable picks the pointer by kind without a null check, so a mismatched row would crash.
// A row missing from the fixed count would leave a null name for find_variable to compare.
const tvl_rc_variable tvl_rc_variables[TVL_RC_VARIABLE_COUNT] = {
    {"aspect", TVL_RC_NUMBER, &tavlet_state.aspect, nullptr, nullptr, "Set aspect-ratio."},
    {"separate_widget", TVL_RC_STRING, nullptr, &tavlet_state.separate_widget, nullptr,
     "Set separator (for multiple widgets output)."},
    {"tab_len", TVL_RC_NUMBER, &tavlet_state.tab_len, nullptr, nullptr,
     "Set tab-length (for textbox tab-conversion)."},
    {"visit_items", TVL_RC_BOOLEAN, nullptr, nullptr, &tavlet_state.visit_items,
     "Make tab-traversal for checklist, etc., include the list."},
    {"use_scrollbar", TVL_RC_BOOLEAN, nullptr, nullptr, &tavlet_state.use_scrollbar,
     "Show scrollbar in tavlet boxes?"},
    {"use_shadow", TVL_RC_BOOLEAN, nullptr, nullptr, &tavlet_state.use_shadow,
     "Shadow tavlet boxes? This also turns on color."},
    {"use_colors", TVL_RC_BOOLEAN, nullptr, nullptr, &tavlet_state.use_colors,
     "Turn color support ON or OFF"},
};

namespace {

struct color_name {
    const char *name;
    int value;
};
// DEFAULT takes -1, which is why an unknown name has to be reported as -2.
constexpr color_name color_names[] = {
    {"DEFAULT", -1}, {"BLACK", 0}, {"RED", 1},     {"GREEN", 2}, {"YELLOW", 3},
    {"BLUE", 4},     {"MAGENTA", 5}, {"CYAN", 6}, {"WHITE", 7},
};

// Lines hold at most this many characters besides the newline.
constexpr size_t line_limit = 2047;
// Longer HOME values would overflow the path buffer.
constexpr size_t home_limit = 2034;
constexpr char home_file[] = ".tavletrc";
constexpr char system_file[] = "/etc/tavletrc";

constexpr char bindkey_word[] = "bindkey";
// sizeof counts the terminating null, so one is taken off: 8 - 1 = 7.
constexpr size_t bindkey_length = sizeof bindkey_word - 1;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

char *skip_blanks(char *text) {
    while (is_blank(*text)) ++text;
    return text;
}

void trim_trailing_blanks(char *text) {
    size_t length = strlen(text);
    while (length > 0 && is_blank(text[length - 1])) text[--length] = '\0';
}

// An environment value that is empty or holds just blanks and newlines is treated as if it were
// unset.
bool only_blanks(const char *text) {
    for (; *text != '\0'; ++text)
        if (!is_blank(*text) && *text != '\n') return false;
    return true;
}

// The result must point into tvl_rc_variables itself, not to a copy, because read_string works out
// an index from its address.
const tvl_rc_variable *find_variable(const char *name) {
    for (const tvl_rc_variable &variable : tvl_rc_variables)
        if (strcasecmp(variable.name, name) == 0) return &variable;
    return nullptr;
}

tvl_color_entry *find_color(const char *name) {
    for (tvl_color_entry &entry : tvl_color_table)
        if (strcasecmp(entry.name, name) == 0) return &entry;
    return nullptr;
}

// Text after the digits is ignored and a value with no digits reads as 0, so "12abc" gives 12 and
// "abc" gives 0. Numbers beyond the int range are clamped to its ends.
int read_number(const char *value) {
    errno = 0;
    long number = strtol(value, nullptr, 10);
    if (number > INT_MAX) return INT_MAX;
    if (number < INT_MIN) return INT_MIN;
    return static_cast<int>(number);
}

// 1 for ON, 0 for OFF, -1 for anything else.
int read_switch(const char *value) {
    if (strcasecmp(value, "ON") == 0) return 1;
    if (strcasecmp(value, "OFF") == 0) return 0;
    return -1;
}

// The copies made for string variables, kept for the run; a later line for
// the same variable replaces its copy.
char *string_copies[TVL_RC_VARIABLE_COUNT];

// The text between matching single or double quotes.
bool read_string(const char *value, const tvl_rc_variable &variable) {
    const size_t length = strlen(value);
    // The length test comes first: a lone quote would match itself as both ends, and length - 2
    // would wrap around.
    if (length < 2 || (value[0] != '"' && value[0] != '\'') || value[length - 1] != value[0])
        return false;
    // The value lies in the caller's line buffer, which the next line overwrites, so the setting
    // needs its own copy. For a quoted abc the length is 5 and 3 characters are copied.
    char *copy = strndup(value + 1, length - 2);
    if (copy == nullptr) tvl_fatal("cannot allocate memory in tvl_parse_rc");
    // The variable's position in the table selects its slot. Only copies made here are ever freed,
    // so a built-in default text is left alone; the first time, the slot is null and free does
    // nothing.
    char *&owned = string_copies[&variable - tvl_rc_variables];
    free(owned);
    owned = copy;
    *variable.text = copy;
    return true;
}

// The first blank-free word of an attribute field.
char *field_word(char *field) {
    field = skip_blanks(field);
    char *end = field;
    while (*end != '\0' && !is_blank(*end)) ++end;
    *end = '\0';
    // Anything after the first word is dropped, and an empty field yields an empty string.
    return field;
}

// "(fg,bg,highlight[,underline[,reverse]])" or the name of another colour
// variable; the entry changes only when the whole value is good.
bool read_attribute(char *value, tvl_color_entry *entry) {
    // Naming another colour copies its values as they are now; a later line that changes the
    // source does not reach this entry.
    if (value[0] != '(') {
        const tvl_color_entry *source = find_color(value);
        if (source == nullptr) return false;
        entry->foreground = source->foreground;
        entry->background = source->background;
        entry->highlight = source->highlight;
        entry->underline = source->underline;
        entry->reverse = source->reverse;
        return true;
    }
    const size_t length = strlen(value);
    if (value[length - 1] != ')') return false;
    value[length - 1] = '\0';

    constexpr int most_fields = 5;
    char *fields[most_fields] = {};
    int count = 0;
    // Splits in place at the commas and keeps empty fields. "(RED,BLACK,ON)" gives three fields; a
    // sixth field is refused before it could be stored past the array.
    for (char *at = value + 1;;) {
        if (count == most_fields) return false;
        fields[count++] = at;
        char *comma = strchr(at, ',');
        if (comma == nullptr) break;
        *comma = '\0';
        at = comma + 1;
    }
    if (count < 3) return false;

    const int foreground = tvl_color_value(field_word(fields[0]));
    const int background = tvl_color_value(field_word(fields[1]));
    // The test is for -2 exactly, since -1 is the valid DEFAULT.
    if (foreground == -2 || background == -2) return false;
    const int highlight = read_switch(field_word(fields[2])) != 0;  // only OFF turns it off
    const int underline = count > 3 ? read_switch(field_word(fields[3])) : 0;
    const int reverse = count > 4 ? read_switch(field_word(fields[4])) : 0;
    // Unlike highlight, these two must be ON or OFF when given; when left out they are 0, which is
    // off.
    if (underline < 0 || reverse < 0) return false;

    entry->foreground = foreground;
    entry->background = background;
    entry->highlight = highlight;
    entry->underline = underline;
    entry->reverse = reverse;
    return true;
}

// Returns null on success, else the message for the user. A number is always accepted, because
// read_number has no failure result.
const char *assign_variable(const tvl_rc_variable &variable, const char *value) {
    switch (variable.kind) {
    case TVL_RC_NUMBER:
        *variable.number = read_number(value);
        return nullptr;
    case TVL_RC_STRING:
        return read_string(value, variable) ? nullptr : "expected string value";
    case TVL_RC_BOOLEAN: {
        const int flag = read_switch(value);
        if (flag < 0) return "expected boolean value";
        *variable.flag = flag != 0;
        return nullptr;
    }
    }
    return "syntax error";
}

// The word must end there, so "bindkeys" is not taken for it. The character after it is looked at
// only once all seven have matched, which keeps the index inside the text.
bool is_bindkey_line(const char *text) {
    return strncasecmp(text, bindkey_word, bindkey_length) == 0 &&
           (text[bindkey_length] == '\0' || is_blank(text[bindkey_length]));
}

// The first configuration file that opens, and its path.
FILE *open_rc_file(const char **path, char *home_path, size_t home_path_size) {
    // A file that cannot be opened is not an error: the search moves on to the next place. The
    // path handed back may point into home_path, so that buffer must outlive its use.
    const char *from_env = getenv("TAVLETRC");
    if (from_env != nullptr && !only_blanks(from_env)) {
        if (FILE *file = fopen(from_env, "r")) {
            *path = from_env;
            return file;
        }
    }
    const char *home = getenv("HOME");
    if (home != nullptr && !only_blanks(home) && strlen(home) <= home_limit) {
        const size_t length = strlen(home);
        const char *slash = length > 0 && home[length - 1] == '/' ? "" : "/";
        snprintf(home_path, home_path_size, "%s%s%s", home, slash, home_file);
        if (FILE *file = fopen(home_path, "r")) {
            *path = home_path;
            return file;
        }
    }
    if (FILE *file = fopen(system_file, "r")) {
        *path = system_file;
        return file;
    }
    return nullptr;
}

}  // namespace

int tvl_color_value(const char *name) {
    if (name == nullptr) return -2;
    for (const color_name &color : color_names)
        if (strcasecmp(color.name, name) == 0) return color.value;
    return -2;
}

const char *tvl_color_name(int value) {
    for (const color_name &color : color_names)
        if (color.value == value) return color.name;
    return "?";
}

const char *tvl_rc_statement(char *line) {
    char *at = skip_blanks(line);
    if (*at == '\0' || *at == '#') return nullptr;
    // Key bindings are recognised before the name and value are split, as they need no equals
    // sign.
    if (is_bindkey_line(at))
        return tvl_bindkey_parse(skip_blanks(at + bindkey_length)) ? nullptr : "invalid bindkey";

    char *name = at;
    while (*at != '\0' && *at != '=' && !is_blank(*at)) ++at;
    // The name is terminated only after the equals sign has been checked. In "aspect=2" name_end
    // is the sign itself, and ending the name earlier would erase it.
    char *name_end = at;
    at = skip_blanks(at);
    if (*at != '=') return "syntax error";
    *name_end = '\0';
    char *value = skip_blanks(at + 1);
    trim_trailing_blanks(value);
    if (*value == '\0') return "syntax error";

    // Switches are looked up before colours, so a name found in both tables would set the switch.
    if (const tvl_rc_variable *variable = find_variable(name))
        return assign_variable(*variable, value);
    if (tvl_color_entry *entry = find_color(name))
        return read_attribute(value, entry) ? nullptr : "expected attribute value";
    return "unknown variable";
}

bool tvl_parse_rc() {
    // The longest path is 2034 characters of HOME, a slash, 9 of file name and the null, 2045 in
    // all; the buffer holds 2046.
    char home_path[home_limit + sizeof home_file + 2];
    const char *path = nullptr;
    FILE *file = open_rc_file(&path, home_path, sizeof home_path);
    if (file == nullptr) return true;
    tvl_trace_msg("# opened rc file \"%s\"\n", path);

    // Room for the longest line and its newline: a read that fills the
    // buffer without a newline is a line that is too long.
    char line[line_limit + 2];
    for (int number = 1; fgets(line, sizeof line, file) != nullptr; ++number) {
        size_t length = strlen(line);
        const bool has_newline = length > 0 && line[length - 1] == '\n';
        // Traced before parsing, because tvl_rc_statement writes nulls into the line.
        tvl_trace_msg("#\t%s%s", line, has_newline ? "" : "\n");

        const char *error = nullptr;
        // The buffer takes 2048 characters, so 2048 without a newline means the line is too long.
        // A shorter one without a newline is the last line of the file and is parsed as usual.
        if (!has_newline && length > line_limit) {
            error = "line too long";
        } else {
            if (has_newline) line[--length] = '\0';
            error = tvl_rc_statement(line);
        }
        // Reading stops at the first bad line, but the settings from the lines before it stay
        // applied.
        if (error != nullptr) {
            fprintf(stderr, "%s:%d: %s\n", path, number, error);
            tvl_trace_msg("%s:%d: %s\n", path, number, error);
            fclose(file);
            return false;
        }
    }
    fclose(file);
    return true;
}
