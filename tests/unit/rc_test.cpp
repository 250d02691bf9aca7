// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "base/settings.h"
#include "bindings_reset.h"
#include "temp_files.h"
#include "config/rc.h"
#include "screen/colors.h"

namespace {

// Each test gets its own directory for configuration files, HOME pointing
// into it and TAVLETRC unset.
class RcFile : public bindings_reset {
protected:
    // The base class sets up first, then both environment variables are saved before either is
    // changed, since the environment outlives one test and TearDown has to put it back. Nothing in
    // this class writes to "nohome", so a test that does not set HOME itself finds no
    // configuration file through it.
    void SetUp() override {
        bindings_reset::SetUp();
        // getenv may return null, from which a std::string must not be built, and its pointer may
        // go stale after setenv. The value is therefore tested and then copied.
        saved_home_ = getenv("HOME") ? getenv("HOME") : "";
        saved_rc_ = getenv("TAVLETRC") ? getenv("TAVLETRC") : "";
        // An unset TAVLETRC and one set to the empty string both leave saved_rc_ empty. This flag
        // tells them apart, so that TearDown knows whether to set the variable or remove it.
        had_rc_ = getenv("TAVLETRC") != nullptr;
        setenv("HOME", files_.path("nohome").c_str(), 1);
        unsetenv("TAVLETRC");
    }
    // Undoes SetUp in reverse: the environment first, the base class last.
    void TearDown() override {
        setenv("HOME", saved_home_.c_str(), 1);
        if (had_rc_) setenv("TAVLETRC", saved_rc_.c_str(), 1);
        else unsetenv("TAVLETRC");
        bindings_reset::TearDown();
    }

    std::string write_file(const std::string &name, const std::string &text) { return files_.write(name, text); }
    // Writes the text as "rc" in the test's directory and makes TAVLETRC name it, so the next
    // parse reads it. A second call in the same test points at the new text. The path is returned
    // because error messages begin with it.
    std::string use_rc(const std::string &text) {
        const std::string path = write_file("rc", text);
        setenv("TAVLETRC", path.c_str(), 1);
        return path;
    }
    // tvl_parse_rc's result and what it wrote on standard error.
    static bool parse(std::string *messages) {
        // Capturing has to begin before the parse and end after it, or the messages would go to
        // the real standard error. The caller's string is replaced on each call, so a clean parse
        // leaves it empty even when an earlier one reported something.
        testing::internal::CaptureStderr();
        const bool good = tvl_parse_rc();
        *messages = testing::internal::GetCapturedStderr();
        return good;
    }

    // googletest builds a new fixture object for each test, so files written by one test are not
    // seen by the next through this member.
    temp_files files_;

private:
    std::string saved_home_;
    std::string saved_rc_;
    bool had_rc_ = false;
};

using RcStatement = bindings_reset;

struct statement_case {
    const char *line;
    const char *error;  // null: accepted
};

// Feeds single lines to the statement parser and compares only its verdict: null for an accepted
// line, otherwise the exact message. What an accepted line stores is checked in
// StoresEachKindOfValue.
TEST_F(RcStatement, ClassifiesLines) {
    // The rows stand in groups: blank lines and comments, numbers, strings, booleans, malformed
    // lines, attributes, bindings. In an attribute the third field takes any word, so "maybe"
    // passes there, while the optional fourth and fifth must be ON or OFF. Two fields are too few
    // and six too many. A color may also be given as the name of another color entry; "aspect" is
    // a known variable but not a color, so it is refused.
    const statement_case cases[] = {
        {"", nullptr},
        {"   \t ", nullptr},
        {"# a comment", nullptr},
        {"   # indented comment = x", nullptr},
        {"aspect = 12", nullptr},
        {"ASPECT=7", nullptr},
        {"separate_widget = '|'", nullptr},
        {"separate_widget = \"a b\"   ", nullptr},
        {"separate_widget = |", "expected string value"},
        {"separate_widget = 'x\"", "expected string value"},
        {"separate_widget = '", "expected string value"},
        {"use_shadow = maybe", "expected boolean value"},
        {"use_shadow = 1", "expected boolean value"},
        {"use_shadow = off", nullptr},
        {"use_shadow", "syntax error"},
        {"use_shadow =", "syntax error"},
        {"use_shadow =  \t ", "syntax error"},
        {"use shadow = ON", "syntax error"},
        {"no_such_thing = 1", "unknown variable"},
        {"screen_color = (CYAN,BLUE,ON,OFF,ON)", nullptr},
        {"screen_color = ( red , black , OFF )", nullptr},
        {"screen_color = (RED,DEFAULT,maybe)", nullptr},
        {"screen_color = (RED,BLACK)", "expected attribute value"},
        {"screen_color = (RED,BLACK,ON,OFF,OFF,OFF)", "expected attribute value"},
        {"screen_color = (PINK,BLACK,ON)", "expected attribute value"},
        {"screen_color = (RED,,ON)", "expected attribute value"},
        {"screen_color = (RED,BLACK,ON,maybe)", "expected attribute value"},
        {"screen_color = (RED,BLACK,ON,OFF,yes)", "expected attribute value"},
        {"screen_color = (RED,BLACK,ON", "expected attribute value"},
        {"title_color = border_color", nullptr},
        {"title_color = no_such_color", "expected attribute value"},
        {"title_color = aspect", "expected attribute value"},
        {"bindkey * ^N ITEM_NEXT", nullptr},
        {"  BINDKEY menubox F5 HELP", nullptr},
        {"bindkey menubox j ITEM_NEXT", "invalid bindkey"},
        {"bindkey", "invalid bindkey"},
        {"bindkeys menubox F5 HELP", "syntax error"},
    };
    for (const statement_case &c : cases) {
        // The table holds string literals, which must not be written to, so the parser is handed a
        // writable copy.
        char line[256];
        snprintf(line, sizeof line, "%s", c.line);
        const char *error = tvl_rc_statement(line);
        if (c.error == nullptr) {
            // The streamed operands are evaluated only when the check fails, and then error is not
            // null, so printing it is valid.
            EXPECT_EQ(error, nullptr) << c.line << ": " << error;
        } else {
            EXPECT_STREQ(error, c.error) << c.line;
        }
    }
}

// Runs all the statements first and then looks at the globals they should have filled,
// tavlet_state for plain settings and tvl_color_table for colors.
TEST_F(RcStatement, StoresEachKindOfValue) {
    for (const char *text : {"aspect = 12", "tab_len = 4x", "separate_widget = '|'",
                             "visit_items = ON", "use_scrollbar = on", "use_colors = OFF",
                             "screen_color = (CYAN,BLUE,ON,OFF,ON)",
                             "shadow_color = ( red , default , nonsense, on )",
                             "title_color = border_color"}) {
        char line[128];
        snprintf(line, sizeof line, "%s", text);
        // Stops at the first refused line, as the checks below would otherwise report values that
        // were never stored.
        ASSERT_EQ(tvl_rc_statement(line), nullptr) << text;
    }
    EXPECT_EQ(tavlet_state.aspect, 12);
    // The text was "4x": the leading digits count and the rest is ignored.
    EXPECT_EQ(tavlet_state.tab_len, 4);
    EXPECT_STREQ(tavlet_state.separate_widget, "|");
    EXPECT_TRUE(tavlet_state.visit_items);
    EXPECT_TRUE(tavlet_state.use_scrollbar);
    EXPECT_FALSE(tavlet_state.use_colors);

    const tvl_color_entry &screen = tvl_color_table[TVL_SCREEN];
    // Color names are stored as numbers, here CYAN as 6 and BLUE as 4. The fields that follow,
    // ON,OFF,ON, become highlight 1, underline 0 and reverse 1.
    EXPECT_EQ(screen.foreground, 6);
    EXPECT_EQ(screen.background, 4);
    EXPECT_EQ(screen.highlight, 1);
    EXPECT_EQ(screen.underline, 0);
    EXPECT_EQ(screen.reverse, 1);
    const tvl_color_entry &shadow = tvl_color_table[TVL_SHADOW];
    EXPECT_EQ(shadow.foreground, 1);
    // DEFAULT is stored as -1, which keeps it apart from BLACK, whose number is 0.
    EXPECT_EQ(shadow.background, -1);
    EXPECT_EQ(shadow.highlight, 1);  // anything but OFF
    EXPECT_EQ(shadow.underline, 1);
    // The shadow line gave four fields; the missing fifth reads as off.
    EXPECT_EQ(shadow.reverse, 0);
    const tvl_color_entry &title = tvl_color_table[TVL_TITLE];
    const tvl_color_entry &border = tvl_color_table[TVL_BORDER];
    // The line named border_color instead of listing fields, so the title entry must show the
    // border entry's values.
    EXPECT_EQ(title.foreground, border.foreground);
    EXPECT_EQ(title.background, border.background);
    EXPECT_EQ(title.highlight, border.highlight);
}

// An attribute is stored whole or not at all. RED, GREEN and ON are all valid here and only the
// fourth field fails, so a parser that stored each field as it read it would leave foreground at 1
// and fail this test.
TEST_F(RcStatement, BadAttributeLeavesTheEntryAlone) {
    // This is a copy and not a reference; a reference would follow the table and the comparison
    // would pass whatever happened.
    const tvl_color_entry before = tvl_color_table[TVL_TITLE];
    char line[] = "title_color = (RED,GREEN,ON,maybe)";
    ASSERT_STREQ(tvl_rc_statement(line), "expected attribute value");
    EXPECT_EQ(tvl_color_table[TVL_TITLE].foreground, before.foreground);
    EXPECT_EQ(tvl_color_table[TVL_TITLE].background, before.background);
}

// An unknown or empty name gives -2, because -1 already means DEFAULT. In the other direction a
// number without a name, such as 9, gives "?".
TEST(ColorValue, NamesIgnoreCase) {
    EXPECT_EQ(tvl_color_value("default"), -1);
    EXPECT_EQ(tvl_color_value("Black"), 0);
    EXPECT_EQ(tvl_color_value("WHITE"), 7);
    EXPECT_EQ(tvl_color_value("MAGENTA"), 5);
    EXPECT_EQ(tvl_color_value(""), -2);
    EXPECT_EQ(tvl_color_value("PINK"), -2);
    EXPECT_STREQ(tvl_color_name(-1), "DEFAULT");
    EXPECT_STREQ(tvl_color_name(6), "CYAN");
    EXPECT_STREQ(tvl_color_name(9), "?");
}

TEST_F(RcFile, ErrorNamesPathAndLineAndKeepsEarlierValues) {
    const std::string path = use_rc("aspect = 3\n\n# comment\nuse_shadow = maybe\ntab_len = 5\n");
    std::string messages;
    EXPECT_FALSE(parse(&messages));
    EXPECT_EQ(messages, path + ":4: expected boolean value\n");
    EXPECT_EQ(tavlet_state.aspect, 3);
    EXPECT_EQ(tavlet_state.tab_len, 0);
}

// The first binding is accepted, which shows that the number 2 belongs to the failing line and
// that a bindkey error takes the same path:line form as other errors.
TEST_F(RcFile, BadBindkeyIsReportedWithItsLine) {
    const std::string path = use_rc("bindkey * ^N ITEM_NEXT\nbindkey menubox j ITEM_NEXT\n");
    std::string messages;
    EXPECT_FALSE(parse(&messages));
    EXPECT_EQ(messages, path + ":2: invalid bindkey\n");
}

// Checks both sides of the limit: 2047 characters pass, 2048 do not. The newline is not counted.
TEST_F(RcFile, LinesLongerThan2047CharactersAreRejected) {
    const std::string fits = "#" + std::string(2046, 'x');  // 2047 characters
    std::string messages;
    // Two lines of full length follow each other, so anything left over from the first would spoil
    // the second or the aspect line after it.
    use_rc(fits + "\n" + fits + "\naspect = 4");  // the last line may lack its newline
    EXPECT_TRUE(parse(&messages)) << messages;
    EXPECT_EQ(tavlet_state.aspect, 4);

    const std::string path = use_rc("aspect = 5\n" + fits + "x\naspect = 6\n");
    EXPECT_FALSE(parse(&messages));
    EXPECT_EQ(messages, path + ":2: line too long\n");
    EXPECT_EQ(tavlet_state.aspect, 5);
}

// Gives each candidate file its own aspect value, so the number stored tells which file was read:
// 1 for the one TAVLETRC names, 2 for .tavletrc under HOME.
TEST_F(RcFile, LookupPrefersTavletrcThenHome) {
    const std::string home = files_.make_dir("home");
    write_file("home/.tavletrc", "aspect = 2\n");
    setenv("HOME", home.c_str(), 1);
    std::string messages;

    const std::string explicit_rc = write_file("explicit", "aspect = 1\n");
    setenv("TAVLETRC", explicit_rc.c_str(), 1);
    EXPECT_TRUE(parse(&messages));
    EXPECT_EQ(tavlet_state.aspect, 1);

    // An empty value, a blank one and a path that does not exist all fall through to HOME without
    // an error.
    for (const char *ignored : {"", "  ", "/no/such/file"}) {
        setenv("TAVLETRC", ignored, 1);
        // Cleared before each parse, since a 2 left from the previous round would pass even if no
        // file had been read.
        tavlet_state.aspect = 0;
        EXPECT_TRUE(parse(&messages));
        EXPECT_EQ(tavlet_state.aspect, 2) << '"' << ignored << '"';
    }

    // A HOME that already ends in a slash must lead to the same file, and without any message.
    setenv("HOME", (home + "/").c_str(), 1);  // no second slash
    tavlet_state.aspect = 0;
    EXPECT_TRUE(parse(&messages));
    EXPECT_EQ(tavlet_state.aspect, 2);
    EXPECT_EQ(messages, "");
}

TEST_F(RcFile, NoFileIsNoError) {
    // With TAVLETRC unset and nothing under HOME, a readable system-wide file could still supply
    // values, and the result would depend on the machine.
    if (access("/etc/tavletrc", R_OK) == 0) GTEST_SKIP() << "this system has /etc/tavletrc";
    std::string messages;
    EXPECT_TRUE(parse(&messages));
    EXPECT_EQ(messages, "");
    EXPECT_EQ(tavlet_state.aspect, 0);
}

// What --create-rc writes with the compiled-in colours, the switches as they
// stand before a file is read, and two user bindings.
TEST_F(RcFile, CreateWritesTheCompiledInValuesByteForByte) {
    // The expected text has ON for these two switches, so they are set here; the other settings
    // are expected at zero, empty or OFF.
    tavlet_state.use_colors = true;
    tavlet_state.use_shadow = true;
    // The bindings are added with * first, yet the file lists menubox first and * last. The
    // expected text fixes that order as well.
    ASSERT_TRUE(bindkey("* ^N ITEM_NEXT"));
    ASSERT_TRUE(bindkey("menubox F5 HELP"));
    const std::string path = files_.path("created");
    tvl_create_rc(path.c_str());
    // Compares the whole file, so a changed comment, blank line or order fails too. An entry that
    // takes its value from another is written as that entry's name, such as button_inactive_color
    // = tavlet_color, and the others as fields. Underline and reverse are left out in these lines
    // because neither is set.
    EXPECT_EQ(temp_files::read(path), R"(#
# Run-time configuration file for tavlet
#
# Automatically generated by "tavlet --create-rc <file>"
#
#
# Types of values:
#
# Number     -  <number>
# String     -  "string"
# Boolean    -  <ON|OFF>
# Attribute  -  (foreground,background,highlight?,underline?,reverse?)

# Set aspect-ratio.
aspect = 0

# Set separator (for multiple widgets output).
separate_widget = ""

# Set tab-length (for textbox tab-conversion).
tab_len = 0

# Make tab-traversal for checklist, etc., include the list.
visit_items = OFF

# Show scrollbar in tavlet boxes?
use_scrollbar = OFF

# Shadow tavlet boxes? This also turns on color.
use_shadow = ON

# Turn color support ON or OFF
use_colors = ON

# Screen color
screen_color = (CYAN,BLUE,ON)

# Shadow color
shadow_color = (BLACK,BLACK,ON)

# Tavlet box color
tavlet_color = (BLACK,WHITE,OFF)

# Tavlet box title color
title_color = (BLUE,WHITE,ON)

# Tavlet box border color
border_color = (WHITE,WHITE,ON)

# Active button color
button_active_color = (WHITE,BLUE,ON)

# Inactive button color
button_inactive_color = tavlet_color

# Active button key color
button_key_active_color = button_active_color

# Inactive button key color
button_key_inactive_color = (RED,WHITE,OFF)

# Active button label color
button_label_active_color = (YELLOW,BLUE,ON)

# Inactive button label color
button_label_inactive_color = (BLACK,WHITE,ON)

# Input box color
inputbox_color = tavlet_color

# Input box border color
inputbox_border_color = tavlet_color

# Search box color
searchbox_color = tavlet_color

# Search box title color
searchbox_title_color = title_color

# Search box border color
searchbox_border_color = border_color

# File position indicator color
position_indicator_color = title_color

# Menu box color
menubox_color = tavlet_color

# Menu box border color
menubox_border_color = border_color

# Item color
item_color = tavlet_color

# Selected item color
item_selected_color = button_active_color

# Tag color
tag_color = title_color

# Selected tag color
tag_selected_color = button_label_active_color

# Tag key color
tag_key_color = button_key_inactive_color

# Selected tag key color
tag_key_selected_color = (RED,BLUE,ON)

# Check box color
check_color = tavlet_color

# Selected check box color
check_selected_color = button_active_color

# Up arrow color
uarrow_color = (GREEN,WHITE,ON)

# Down arrow color
darrow_color = uarrow_color

# Item help-text color
itemhelp_color = (WHITE,BLACK,OFF)

# Active form text color
form_active_text_color = button_active_color

# Form text color
form_text_color = (WHITE,CYAN,ON)

# Readonly form item color
form_item_readonly_color = (CYAN,WHITE,ON)

# Tavlet box gauge color
gauge_color = title_color

# Tavlet box border2 color
border2_color = tavlet_color

# Input box border2 color
inputbox_border2_color = tavlet_color

# Search box border2 color
searchbox_border2_color = tavlet_color

# Menu box border2 color
menubox_border2_color = tavlet_color
# key bindings for menubox widgets (user-defined)
bindkey menubox F5 HELP
# key bindings for all widgets (user-defined)
bindkey * ^N ITEM_NEXT
)");
}

// A written file read back gives the same switches and colours, including
// the optional underline and reverse fields.
TEST_F(RcFile, CreatedFileReadsBackToTheSameValues) {
    // The colors cover the written forms: five fields, four fields, and a reference by name. The
    // values differ from the compiled-in ones, so a file that merely repeated the defaults would
    // not pass.
    const std::string source = use_rc(
        "aspect = 11\ntab_len = 3\nseparate_widget = ':'\nvisit_items = ON\n"
        "screen_color = (CYAN,BLUE,ON,OFF,ON)\n"
        "shadow_color = (DEFAULT,RED,OFF,ON)\n"
        "tavlet_color = (MAGENTA,YELLOW,ON,ON,ON)\n"
        "title_color = screen_color\n");
    std::string messages;
    ASSERT_TRUE(parse(&messages)) << messages;
    const std::string created = files_.path("created");
    tvl_create_rc(created.c_str());
    const std::string text = temp_files::read(created);
    // The newline at the front ties the match to the start of a line, so a longer name ending in
    // the same words cannot match. The four-field shadow line must come back with four fields, and
    // the title must come back as a name and not as the screen color's five fields.
    EXPECT_NE(text.find("\nscreen_color = (CYAN,BLUE,ON,OFF,ON)\n"), std::string::npos);
    EXPECT_NE(text.find("\nshadow_color = (DEFAULT,RED,OFF,ON)\n"), std::string::npos);
    EXPECT_NE(text.find("\ntavlet_color = (MAGENTA,YELLOW,ON,ON,ON)\n"), std::string::npos);
    EXPECT_NE(text.find("\ntitle_color = screen_color\n"), std::string::npos);

    // Takes a snapshot of table and settings before both are wiped; it is what the second parse is
    // measured against.
    tvl_color_entry written[TVL_COLOR_COUNT];
    for (int i = 0; i < TVL_COLOR_COUNT; ++i) written[i] = tvl_color_table[i];
    const tavlet_state_t state = tavlet_state;
    // Without this wipe the old values would still be in place, and the comparison would pass even
    // if the created file restored nothing.
    tavlet_state = {};
    for (tvl_color_entry &entry : tvl_color_table) entry.foreground = entry.background = 0;

    // From here on the created file is the one read. Each color name it refers to stands on an
    // earlier line, so those values are already restored when the name is met.
    setenv("TAVLETRC", created.c_str(), 1);
    ASSERT_TRUE(parse(&messages)) << messages;
    EXPECT_EQ(tavlet_state.aspect, state.aspect);
    EXPECT_EQ(tavlet_state.tab_len, state.tab_len);
    EXPECT_STREQ(tavlet_state.separate_widget, ":");
    EXPECT_EQ(tavlet_state.visit_items, state.visit_items);
    for (int i = 0; i < TVL_COLOR_COUNT; ++i) {
        const tvl_color_entry &now = tvl_color_table[i];
        EXPECT_EQ(now.foreground, written[i].foreground) << now.name;
        EXPECT_EQ(now.background, written[i].background) << now.name;
        EXPECT_EQ(now.highlight, written[i].highlight) << now.name;
        EXPECT_EQ(now.underline, written[i].underline) << now.name;
        EXPECT_EQ(now.reverse, written[i].reverse) << now.name;
    }
}

// tvl_create_rc ends the process when it cannot open the file. EXPECT_EXIT runs the call in a
// child process, so the test program survives, then checks the exit status and matches standard
// error against a regular expression, which is why the parentheses and the dot are escaped.
TEST_F(RcFile, CreateFailsOnAnUnwritablePath) {
    const std::string path = files_.path("no/such/dir/rc");
    EXPECT_EXIT(tvl_create_rc(path.c_str()), testing::ExitedWithCode(255),
                "Error opening file for writing in tvl_create_rc\\(\\)\\.");
}

}  // namespace

namespace {

// The trace names the file opened, then gives each line as it is read, behind "#" and a tab. The
// faulty line appears before its error, and the error has the same path:line form as on standard
// error.
TEST_F(RcFile, TraceShowsTheFileItsLinesAndTheError) {
    const std::string path = use_rc("aspect = 3\nwhat\n");
    char *text = nullptr;
    size_t size = 0;
    // The stream allocates and grows its own buffer and reports it through text and size, which
    // can be relied on only after a flush or close.
    tavlet_state.trace_output = open_memstream(&text, &size);
    std::string messages;
    EXPECT_FALSE(parse(&messages));
    // Closing settles text and size, so it must come before they are read. The buffer then belongs
    // to the test, which copies it and frees it.
    fclose(tavlet_state.trace_output);
    // The state is global, so the closed stream must not stay in it for later code to write to.
    tavlet_state.trace_output = nullptr;
    const std::string trace(text, size);
    free(text);
    EXPECT_EQ(trace, "# opened rc file \"" + path + "\"\n#\taspect = 3\n#\twhat\n" + path +
                         ":2: syntax error\n");
}

}  // namespace
