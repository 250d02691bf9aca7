// SPDX-License-Identifier: GPL-2.0-only
// The run-time configuration file as a user meets it: colours and switches
// on the screen, bindkey lines changing what keys do, errors that stop the
// run before anything is drawn, and --create-rc writing it out.
#include "harness.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace tavlet::e2e {
namespace {

// Each test runs the real program and judges it from outside: by the emulated screen, the exit
// status, standard error or the file it writes. Where a configuration is needed, write_rc puts the
// text into files_ and returns its path, which reaches the program through TAVLETRC in the
// environment. That file must exist before start, since the program reads it as it comes up.
// GoogleTest builds a new fixture for each test, so tests share no files; the loops inside a test
// overwrite the same "rc" and start a new process for each case.
class ConfigurationFile : public testing::Test {
protected:
    std::string write_rc(const std::string& name, const std::string& text) { return files_.write(name, text); }
    // Standard output goes to the emulated terminal so that the test can read the drawn box back
    // cell by cell.
    static Options with_rc(const std::string& path) {
        return Options().with_stdout_on_terminal().with_env("TAVLETRC", path);
    }

    Files files_;
};

TEST_F(ConfigurationFile, ColoursReachTheScreen) {
    const std::string rc = write_rc("rc",
                                    "screen_color = (RED,GREEN,OFF)\n"
                                    "tavlet_color = (YELLOW,MAGENTA,OFF)\n"
                                    "shadow_color = (BLACK,CYAN,OFF)\n");
    // The two zeros leave the box size to the program, so the test looks up the text and the
    // corner instead of assuming positions.
    Process run = start({"--msgbox", "Hello there", "0", "0"}, with_rc(rc));
    ASSERT_TRUE(run.wait_for_text("Hello there"));
    const std::optional<Position> text = run.find_text("Hello there");
    // find_text scans from the top row down and gives the first match, here the bottom right
    // corner of the box frame.
    const std::optional<Position> corner = run.find_text("┘");
    ASSERT_TRUE(text.has_value() && corner.has_value()) << run.screen_dump();
    EXPECT_EQ(run.cell(text->row, text->col).fg, color::yellow) << run.screen_dump();
    EXPECT_EQ(run.cell(text->row, text->col).bg, color::magenta);
    // The top left cell lies outside the centred box, so it shows screen_color and not the colours
    // of the box.
    EXPECT_EQ(run.cell(0, 0).bg, color::green);
    EXPECT_EQ(run.cell(0, 0).fg, color::red);
    EXPECT_EQ(run.cell(corner->row + 1, corner->col).bg, color::cyan);  // the shadow
    run.send_key(key::enter);
    EXPECT_EQ(run.wait_exit().status, 0);
    // This has to come after wait_exit: before the program is reaped, terminal_restored returns a
    // complaint instead of an empty string.
    EXPECT_EQ(run.terminal_restored(), "");
}

TEST_F(ConfigurationFile, ShadowSwitchedOff) {
    const std::string rc = write_rc("rc", "use_shadow = OFF\n");
    Process run = start({"--msgbox", "Hello there", "0", "0"}, with_rc(rc));
    ASSERT_TRUE(run.wait_for_text("Hello there"));
    const std::optional<Position> corner = run.find_text("┘");
    ASSERT_TRUE(corner.has_value()) << run.screen_dump();
    // With a shadow, the cell below the corner and the one two columns to its right would be
    // covered, so both are probed.
    EXPECT_NE(run.cell(corner->row + 1, corner->col).bg, color::black) << run.screen_dump();
    EXPECT_NE(run.cell(corner->row, corner->col + 2).bg, color::black);
    run.send_key(key::enter);
    EXPECT_EQ(run.wait_exit().status, 0);
}

// A row holds a one-line configuration, the key to press and the exit status the binding should
// lead to: 0 for OK, 1 for Cancel, 255 for ESC.
struct bindkey_case {
    const char* rc;
    Key key;
    int status;
};

// User bindings reach boxes by name or through "*", and beat the box's own
// table (space is Enter in a yes/no box).
TEST_F(ConfigurationFile, BindkeyLinesChangeWhatKeysDo) {
    // The doubled backslashes put a single one into the file. \161 is octal for 113, the letter q,
    // and \s stands for a space. The last row also shows that the keyword is accepted in capitals.
    const bindkey_case cases[] = {
        {"bindkey yesno \\161 CANCEL\n", key::text("q"), 1},
        {"bindkey * F5 ESC\n", key::f(5), 255},
        {"bindkey yesno \\s ESC\n", key::text(" "), 255},
        {"BINDKEY * ^N OK\n", key::ctrl('n'), 0},
    };
    for (const bindkey_case& c : cases) {
        const std::string rc = write_rc("rc", c.rc);
        // With No as the default button, the status 0 expected for ^N cannot come from merely
        // pressing the button that has the focus.
        Process run = start({"--defaultno", "--yesno", "Proceed?", "0", "0"}, with_rc(rc));
        ASSERT_TRUE(run.wait_for_text("Proceed?")) << c.rc;
        run.send_key(c.key);
        const ExitResult result = run.wait_exit();
        EXPECT_EQ(result.status, c.status) << c.rc << result;
        EXPECT_EQ(run.terminal_restored(), "") << c.rc;
    }
}

TEST_F(ConfigurationFile, BadLineStopsTheRunBeforeAnythingIsDrawn) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"aspect = 9\nuse_shadow = maybe\n", ":2: expected boolean value\n"},
        {"# fine\nbindkey menubox j ITEM_NEXT\n", ":2: invalid bindkey\n"},
        {"colour = (RED,BLUE,ON)\n", ":1: unknown variable\n"},
    };
    for (const auto& c : cases) {
        const std::string rc = write_rc("rc", c.text);
        Process run = start({"--msgbox", "Hello there", "0", "0"}, with_rc(rc));
        // There is no wait for text first, as the run is expected to end without drawing any.
        const ExitResult result = run.wait_exit();
        EXPECT_EQ(result.status, 255) << result;
        // Path and message are searched for as one string, which ties the line number to the right
        // file.
        EXPECT_NE(result.stderr_text.find(rc + c.message), std::string::npos) << result;
        EXPECT_NE(result.stderr_text.find("init_tavlet: tvl_parse_rc"), std::string::npos) << result;
        EXPECT_EQ(run.screen_text().find("Hello"), std::string::npos) << run.screen_dump();
    }
}

// The written file holds what was read, and reading it back writes the same
// file again, byte for byte.
TEST_F(ConfigurationFile, CreateRcReproducesTheFileItRead) {
    // The wildcard binding stands before the menubox one and the separator is in single quotes;
    // the written file is expected to change both.
    const std::string source = write_rc("source",
                                        "aspect = 12\n"
                                        "separate_widget = '|'\n"
                                        "use_scrollbar = ON\n"
                                        "screen_color = (CYAN,BLUE,ON,OFF,ON)\n"
                                        "title_color = shadow_color\n"
                                        "bindkey * ^N ITEM_NEXT\n"
                                        "bindkey menubox F5 HELP\n");
    const std::string first = files_.path("first");
    Process run = start({"--create-rc", first}, Options().with_env("TAVLETRC", source));
    EXPECT_EQ(run.wait_exit().status, 0);
    const std::string written = Files::read(first);
    // The leading newline makes each entry match only at the start of a line. tab_len is not in
    // the source, so its line shows that unset variables are written as well. The last entry spans
    // four lines to fix the order of the binding sections.
    for (const char* line : {"\naspect = 12\n", "\nseparate_widget = \"|\"\n", "\ntab_len = 0\n",
                             "\nuse_scrollbar = ON\n", "\nscreen_color = (CYAN,BLUE,ON,OFF,ON)\n",
                             "\ntitle_color = shadow_color\n",
                             "\n# key bindings for menubox widgets (user-defined)\n"
                             "bindkey menubox F5 HELP\n"
                             "# key bindings for all widgets (user-defined)\n"
                             "bindkey * ^N ITEM_NEXT\n"})
        EXPECT_NE(written.find(line), std::string::npos) << line << "\n" << written;

    const std::string second = files_.path("second");
    Process again = start({"--create-rc", second}, Options().with_env("TAVLETRC", first));
    EXPECT_EQ(again.wait_exit().status, 0);
    // The second file is compared with the first and not with the source, which lacks the unset
    // variables and the headings.
    EXPECT_EQ(Files::read(second), written);
}

// The parent directories are never created, so opening the file for writing has to fail.
TEST_F(ConfigurationFile, CreateRcIntoAMissingDirectoryFails) {
    Process run = start({"--create-rc", files_.path("no/such/dir/rc")});
    const ExitResult result = run.wait_exit();
    EXPECT_EQ(result.status, 255);
    EXPECT_NE(result.stderr_text.find("Error opening file for writing in tvl_create_rc()."),
              std::string::npos)
        << result;
}

}  // namespace
}  // namespace tavlet::e2e
