// SPDX-License-Identifier: GPL-2.0-only
// The text box and the help-file box as a user and a script meet them: the
// page, the percentage, paging, sideways scrolling, search, the exit codes,
// fatal errors, and --hfile from another box.
#include "harness.h"
#include "sparse_file.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace tavlet::e2e {
namespace {

// Makes a sparse file of `size` bytes with text at its start and its end.
bool sparse_file(const std::string& path, off_t size, const std::string& head, const std::string& tail) {
    // O_TRUNC drops what an earlier file of that name held, so only the new head and tail have
    // text in them. A failed open skips the fill and gives false, which lets the caller skip its
    // test rather than fail it.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    return fd >= 0 && fill_sparse(fd, size, head, tail);
}

// "line 1 of the file" up to "line 40 of the file": 791 bytes.
std::string forty_lines() {
    std::string text;
    for (int i = 1; i <= 40; ++i) text += "line " + std::to_string(i) + " of the file\n";
    return text;
}



// A 12 x 40 box on the 24 x 80 screen: the frame from row 5, column 19; the
// text rows 6 to 13, the rule with the percentage on row 14, the buttons on
// row 15.
constexpr int first_text_row = 6;
// The frame's row 5 plus 9, and the buttons one row further down. Both hold only for the 12-row
// box on the 24-row screen; after a resize a test has to use its own numbers.
constexpr int rule_row = 14;
constexpr int button_row = 15;

// Serves as the sign that the box is drawn and waiting for a key. The search prompt takes the
// cursor to a row of its own, so this also tells that the prompt has gone.
bool cursor_on_buttons(const Process& p) { return p.cursor().row == button_row; }

// Column 20 is the blank margin inside the frame, so an expected row starts with a space and has
// room for 36 characters of the file after it.
std::string text_row(const Process& p, int row) { return p.region_text(row, 20, 1, 37); }

// Keys are read in order: once the Tab after them has moved the cursor to
// the Help button, everything before it has been drawn.
testing::AssertionResult keys_then_help_focus(Process& run, const std::vector<Key>& keys) {
    for (const Key& k : keys) run.send_key(k);
    // The box must have been started with --help-button, and the keys must leave the focus on
    // EXIT, or this Tab lands elsewhere and the wait fails. Afterwards Help has the focus, which
    // is why callers expect status 2 from the Enter that follows.
    run.send_key(key::tab);
    return run.wait_until(
        [](const Process& p) {
            auto help = p.find_text("< Help >");
            // The cursor rests on the button's first letter, two columns after its "<".
            return help && p.cursor() == Position{help->row, help->col + 2};
        },
        "the cursor on the Help button");
}

// Compares the whole frame once, so that the other tests can look at single rows. The percentage
// is the share of the file up to the end of the page: eight lines of 19 bytes are 152 of 791,
// 19.2%, shown as 19%.
TEST(TextBox, LooksLikeAFramedPageOverTheExitButton) {
    Files files;
    const std::string file = files.write("forty", forty_lines());
    Process run = start({"--title", "Notes", "--textbox", file, "12", "40"}, on_terminal());
    // The percentage and the cursor are both waited for, since the page may be only partly drawn
    // when one of them is already right.
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.find_text("19%") && cursor_on_buttons(p); },
                               "the first page"));
    EXPECT_TRUE(run.wait_shows(5, 19, R"(
┌───────────────Notes──────────────────┐
│ line 1 of the file                   │
│ line 2 of the file                   │
│ line 3 of the file                   │
│ line 4 of the file                   │
│ line 5 of the file                   │
│ line 6 of the file                   │
│ line 7 of the file                   │
│ line 8 of the file                   │
├────v(+)──────────────────────19%─────┤
│               < EXIT >               │
└──────────────────────────────────────┘
)")) << run.screen_dump();
    // The text in the box colour, the button active.
    EXPECT_EQ(run.cell(first_text_row, 21).fg, color::black);
    EXPECT_EQ(run.cell(first_text_row, 21).bg, color::white);
    // Column 35 is the "<" of the button: the frame's column 19, one for the border, then 15
    // blanks.
    EXPECT_EQ(run.cell(button_row, 35).bg, color::blue);
    run.send_key(key::enter);
    EXPECT_EQ(finish(run).status, 0);
}

// One run of the box: the keys to send, then what the page shows once they have been read. The top
// text leaves out the margin blank, which the check adds.
struct page_case {
    const char* what;
    std::vector<Key> keys;
    const char* top;      // the first row's text
    const char* percent;  // on the rule, "" for none
};

// Paging and line moves, silent at both ends of the file.
TEST(TextBox, PagingAndLineMovesShowThePageAndWhereItEnds) {
    Files files;
    const std::string file = files.write("forty", forty_lines());
    const page_case cases[] = {
        {"start", {}, "line 1 of", "19%"},
        {"a line down", {key::down}, "line 2 of", "21%"},
        {"j", {key::text("j")}, "line 2 of", "21%"},
        {"a page down", {key::page_down}, "line 9 of", "39%"},
        {"space", {key::text(" ")}, "line 9 of", "39%"},
        {"down then up", {key::page_down, key::up}, "line 8 of", "36%"},
        {"and back", {key::page_down, key::page_up}, "line 1 of", "19%"},
        {"the end", {key::end}, "line 34 of", "100%"},
        {"G", {key::text("G")}, "line 34 of", "100%"},
        {"past the end", {key::end, key::down, key::page_down}, "line 34 of", "100%"},
        {"up from the end", {key::end, key::up}, "line 33 of", "100%"},
        {"home from the end", {key::end, key::home}, "line 1 of", "19%"},
        {"g from the middle", {key::page_down, key::page_down, key::text("g")}, "line 1 of", "19%"},
        {"above the start", {key::up, key::page_up, key::text("b")}, "line 1 of", "19%"},
    };
    for (const auto& c : cases) {
        Process run = start({"--help-button", "--textbox", file, "12", "40"}, on_terminal());
        ASSERT_TRUE(run.wait_until([](const Process& p) { return p.find_text("19%") && cursor_on_buttons(p); },
                                   "the first page"));
        ASSERT_TRUE(keys_then_help_focus(run, c.keys)) << c.what;
        EXPECT_EQ(text_row(run, first_text_row).rfind(std::string(" ") + c.top, 0), 0u) << c.what << "\n" << run.screen_dump();
        EXPECT_NE(run.row_text(rule_row).find(c.percent), std::string::npos) << c.what << "\n" << run.screen_dump();
        // The Tab has been answered by now, so a beep from any key before it would already be
        // counted.
        EXPECT_EQ(run.bell_count(), 0) << c.what;
        run.send_key(key::enter);
        // Help has the focus after the helper's Tab, hence 2 and not the 0 of EXIT.
        EXPECT_EQ(finish(run).status, 2) << c.what;
    }
}

// One file and what its rows look like after the keys. The newline that opens a picture is not a
// row of its own: the text after it belongs to the first text row.
struct contents_case {
    const char* what;
    std::vector<std::string> options;
    std::string contents;
    std::vector<Key> keys;
    std::string picture;  // the text area, from row 6, column 20
};

// What the rows show of lines with tabs, long lines, NUL bytes and an empty
// file, and after sideways scrolling.
TEST(TextBox, RowsShowTheVisiblePartOfEachLine) {
    Files files;
    const std::string letters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOP\nsecond\n";
    std::string nul = "before\nhid";
    // The NUL byte is added as a character because a C string literal would end at it when turned
    // into a std::string. The row then shows "hid" and leaves out the "den" behind the byte.
    nul += '\0';
    nul += "den\n";
    // The first step to the right changes nothing in the picture; each further step drops one
    // character from every row, while the margin blank stays. Three steps therefore start the row
    // at "2" and turn "second" into "cond". With --tab-len 4 the "b" stands 4 columns after the
    // "a", without it 8. A line of 3000 characters is cut at the frame and the next line follows
    // on the next row, where the tail box would split it.
    const contents_case cases[] = {
        {"tab correct", {"--tab-correct", "--tab-len", "4"}, "a\tb\n", {}, "\n a   b\n"},
        {"tab as is", {}, "a\tb\n", {}, "\n a       b\n"},
        {"long line", {}, std::string(3000, 'x') + "\nnext\n", {}, "\n " + std::string(36, 'x') + "\n next\n"},
        {"NUL byte", {}, nul, {}, "\n before\n hid\n"},
        {"empty", {}, "", {}, "\n\n"},
        {"colour escapes", {"--color-mode", "2"}, "\\Z1red\\Zn plain\n", {}, "\n red plain\n"},
        {"escapes as they are", {}, "\\Z1red\n", {}, "\n \\Z1red\n"},
        {"right", {}, letters, {key::right, key::right, key::right}, "\n 23456789abcdefghijklmnopqrstuvwxyzAB\n cond\n"},
        {"l and h", {}, letters, {key::text("lll"), key::left}, "\n 123456789abcdefghijklmnopqrstuvwxyzA\n econd\n"},
        {"one right is none", {}, letters, {key::right}, "\n 0123456789abcdefghijklmnopqrstuvwxyz\n second\n"},
        {"0 goes back", {}, letters, {key::right, key::right, key::right, key::text("0")}, "\n 0123456789abcdefghijklmnopqrstuvwxyz\n second\n"},
        {"left at 0", {}, letters, {key::left}, "\n 0123456789abcdefghijklmnopqrstuvwxyz\n second\n"},
    };
    for (const auto& c : cases) {
        // Each case writes the same name again; the run of the case before has ended by then, so
        // no box sees its file change.
        const std::string file = files.write("contents", c.contents);
        std::vector<std::string> args = c.options;
        // The case's own options and --help-button come before --textbox, and the file, height and
        // width must follow it directly as its arguments.
        for (const char* word : {"--help-button", "--textbox"}) args.push_back(word);
        for (const std::string& word : {file, std::string("12"), std::string("40")}) args.push_back(word);
        Process run = start(args, on_terminal());
        // Only the cursor is waited for, because the percentage depends on the contents of the
        // case.
        ASSERT_TRUE(run.wait_until(cursor_on_buttons, "the box")) << c.what;
        ASSERT_TRUE(keys_then_help_focus(run, c.keys)) << c.what;
        EXPECT_TRUE(run.wait_shows(first_text_row, 20, c.picture)) << c.what << "\n" << run.screen_dump();
        EXPECT_EQ(run.bell_count(), 0) << c.what;
        run.send_key(key::enter);
        EXPECT_EQ(finish(run).status, 2) << c.what;
    }
}

// One search: the keys, the line expected at the top, and the exact number of beeps, so that a
// silent failure and a needless beep both show.
struct search_case {
    const char* what;
    std::vector<Key> keys;
    const char* top;
    int bells;
};

TEST(TextBox, SearchMakesTheMatchTheTopLineAndBeepsWhenItCannot) {
    Files files;
    const std::string file = files.write("forty", forty_lines());
    const Key enter = key::enter;
    const search_case cases[] = {
        {"forward", {key::text("/line 3"), enter}, "line 3 of", 0},
        {"again", {key::text("/line 3"), enter, key::text("n")}, "line 30 of", 0},
        {"and back", {key::text("/line 3"), enter, key::text("n"), key::text("N")}, "line 3 of", 0},
        {"backward", {key::end, key::text("?line 2"), enter}, "line 29 of", 0},
        // The top line is not searched: the next match is further down.
        {"not the top line", {key::text("/line 1"), enter}, "line 10 of", 0},
        {"missing", {key::page_down, key::text("/nowhere"), enter}, "line 9 of", 1},
        {"empty pattern", {key::text("/"), enter}, "line 1 of", 0},
        {"Esc cancels", {key::text("/line 5"), key::escape}, "line 1 of", 0},
        {"? at the top", {key::text("?")}, "line 1 of", 1},
        {"/ at the end", {key::end, key::text("/")}, "line 34 of", 1},
        {"n before a search", {key::text("n")}, "line 1 of", 1},
        {"the previous pattern", {key::text("/line 3"), enter, key::text("/"), enter}, "line 30 of", 0},
    };
    for (const auto& c : cases) {
        Process run = start({"--help-button", "--textbox", file, "12", "40"}, on_terminal());
        ASSERT_TRUE(run.wait_until([](const Process& p) { return p.find_text("19%") && cursor_on_buttons(p); },
                                   "the first page"));
        // This also proves that no prompt is left: an open one would get the Tab in place of the
        // buttons, and the cursor would not reach Help.
        ASSERT_TRUE(keys_then_help_focus(run, c.keys)) << c.what;
        EXPECT_FALSE(run.find_text("Search").has_value()) << c.what << "\n" << run.screen_dump();
        EXPECT_EQ(text_row(run, first_text_row).rfind(std::string(" ") + c.top, 0), 0u) << c.what << "\n" << run.screen_dump();
        EXPECT_EQ(run.bell_count(), c.bells) << c.what;
        run.send_key(key::enter);
        EXPECT_EQ(finish(run).status, 2) << c.what;
    }
}

// Runs one search to set the pattern, then opens the prompt again to see it offered, and cancels
// to see the text under it come back.
TEST(TextBox, SearchPromptIsABoxOverTheTextWithTheLastPattern) {
    Files files;
    const std::string file = files.write("forty", forty_lines());
    Process run = start({"--textbox", file, "12", "40"}, on_terminal());
    ASSERT_TRUE(run.wait_until(cursor_on_buttons, "the box"));
    // The first Enter carries out the search and closes the prompt, so the last "/" is a command
    // again and not part of the pattern.
    run.send_keys({key::text("/line 3"), key::enter, key::text("/")});
    ASSERT_TRUE(run.wait_until(
        [](const Process& p) {
            return text_row(p, first_text_row).rfind(" line 3 of", 0) == 0 && p.find_text("Search") &&
                   p.cursor() == Position{9, 31};
        },
        "the second prompt with the cursor after the pattern"));
    EXPECT_TRUE(run.wait_shows(8, 24, R"(
┌───────────Search───────────┐
│line 3                      │
└────────────────────────────┘
)")) << run.screen_dump();
    EXPECT_EQ(run.cursor().col, 31);
    EXPECT_EQ(run.cell(9, 25).fg, color::black);
    EXPECT_EQ(run.cell(9, 25).bg, color::white);
    run.send_key(key::escape);
    // The cursor has to be back on the buttons as well, so that the Enter below goes to the text
    // box.
    ASSERT_TRUE(run.wait_until([](const Process& p) { return !p.find_text("Search") && cursor_on_buttons(p); },
                               "the prompt gone"));
    EXPECT_TRUE(run.find_text("line 5 of the file").has_value()) << run.screen_dump();
    run.send_key(key::enter);
    EXPECT_EQ(finish(run).status, 0);
}

// One way to leave the box: its extra options, the keys and the exit status they must give.
struct exit_case {
    std::vector<std::string> options;
    std::vector<Key> keys;
    int status;
};

TEST(TextBox, ButtonsAndKeysGiveTheirExitCodes) {
    Files files;
    const std::string file = files.write("forty", forty_lines());
    // The statuses in use are 0 for OK and EXIT, 2 for Help, 3 for Extra and 255 for Esc. Tab and
    // Back Tab both go round in a ring: with two buttons, one step either way from EXIT is Help,
    // and two steps are EXIT again.
    const exit_case cases[] = {
        {{}, {key::enter}, 0},
        {{}, {key::escape}, 255},
        {{}, {key::text("e")}, 0},           // the EXIT button's hot key
        {{}, {key::ctrl('d')}, 0},
        {{"--help-button"}, {key::tab, key::enter}, 2},
        {{"--help-button"}, {key::text("H")}, 2},  // before the h command
        {{"--help-button"}, {key::tab, key::tab, key::enter}, 0},  // Tab wraps round to EXIT
        {{"--help-button"}, {key::back_tab, key::enter}, 2},
        {{"--no-ok", "--help-button"}, {key::enter}, 0},  // Enter answers OK, not the focused Help
        {{"--extra-button"}, {key::tab, key::enter}, 3},
        {{"--exit-label", "Close"}, {key::text("c")}, 0},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.options;
        for (const std::string& word : {std::string("--textbox"), file, std::string("12"), std::string("40")})
            args.push_back(word);
        Process run = start(args, on_terminal());
        ASSERT_TRUE(run.wait_until(cursor_on_buttons, "the box"));
        for (const Key& k : c.keys) run.send_key(k);
        EXPECT_EQ(finish(run).status, c.status) << args[0] << "\n" << run.screen_dump();
    }
}

TEST(TextBox, AClickOnTheArrowPagesAndOneInTheTextEndsTheBoxWithOk) {
    Files files;
    const std::string file = files.write("forty", forty_lines());
    // With OK set to 7, the last click is known to have answered OK through the environment's
    // setting; a plain 0 would not tell that.
    Process run = start({"--textbox", file, "12", "40"}, on_terminal().with_env("TAVLET_OK", "7"));
    ASSERT_TRUE(run.wait_until(cursor_on_buttons, "the box"));
    ASSERT_TRUE(run.click(rule_row, 25));  // on "v(+)"
    // The next click needs the second page on the screen: the first page has no "^(-)" on its top
    // border, since there is nothing above it.
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.find_text("39%") && cursor_on_buttons(p); },
                               "the next page"));
    ASSERT_TRUE(run.click(5, 25));  // on "^(-)"
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.find_text("19%") && cursor_on_buttons(p); },
                               "the first page again"));
    // Row 9 lies among the text rows 6 to 13, away from both arrows and the buttons.
    ASSERT_TRUE(run.click(9, 30));
    EXPECT_EQ(finish(run).status, 7);
}

TEST(TextBox, AResizeKeepsTheTopLine) {
    Files files;
    const std::string file = files.write("forty", forty_lines());
    Process run = start({"--textbox", file, "12", "40"}, on_terminal());
    ASSERT_TRUE(run.wait_until(cursor_on_buttons, "the box"));
    run.send_key(key::page_down);
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.find_text("39%") && cursor_on_buttons(p); },
                               "the second page"));
    // The screen grows by 6 rows, so the centred box moves down by 3: the frame from row 5 to 8,
    // the first text row from 6 to 9, the buttons from 15 to 18.
    run.resize({30, 100});
    // The fixed button row no longer applies, so the new row is given here. The percentage alone
    // would not do, as "39%" was on the screen before the resize too.
    ASSERT_TRUE(run.wait_until(
        [](const Process& p) { return p.find_text("39%") && p.cursor().row == 18; },
        "the box centred on the larger screen"));
    auto top = run.find_text("line 9 of the file");
    ASSERT_TRUE(top.has_value()) << run.screen_dump();
    EXPECT_EQ(top->row, 9) << run.screen_dump();
    run.send_key(key::enter);
    EXPECT_EQ(finish(run).status, 0);
}

// Offsets beyond 4 GiB: the last page and the percentage of a sparse file.
TEST(TextBox, AFileOverFourGigabytesOpensAtOnceAndReachesItsEnd) {
    Files files;
    // The tail opens with a newline so that "tail 1" starts a line of its own and does not end the
    // huge line that the hole makes.
    std::string head, tail = "\n";
    for (int i = 1; i <= 20; ++i) head += "head " + std::to_string(i) + "\n";
    for (int i = 1; i <= 20; ++i) tail += "tail " + std::to_string(i) + "\n";
    const std::string file = files.path("big");
    // The cast comes before the shift because 5 << 30 does not fit a 32-bit int. Where the file
    // cannot be made, the test is skipped, since that says nothing about the box.
    if (!sparse_file(file, static_cast<off_t>(5) << 30, head, tail)) GTEST_SKIP() << "no sparse file";
    Process run = start({"--textbox", file, "12", "40"}, on_terminal());
    // The border character before the 0 is needed: a bare "0%" would also be found in "100%".
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.find_text("─0%") && cursor_on_buttons(p); },
                               "the first page"));
    EXPECT_EQ(text_row(run, first_text_row), " head 1");
    run.send_key(key::end);
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.find_text("100%") && cursor_on_buttons(p); },
                               "the last page"));
    EXPECT_EQ(text_row(run, first_text_row), " tail 14") << run.screen_dump();
    // A page up from the end ends 56 bytes before the end of the file.
    run.send_key(key::page_up);
    ASSERT_TRUE(run.wait_until(
        [](const Process& p) { return text_row(p, first_text_row) == " tail 6" && cursor_on_buttons(p); },
        "a page up"));
    // The page shows tail 6 to 13, and the seven lines after it, 8 bytes each, are the 56 bytes.
    // Out of 5 GiB that is next to nothing, so rounding would give 100%; the cut value stays at
    // 99%.
    EXPECT_TRUE(run.find_text("99%").has_value()) << run.screen_dump();
    run.send_key(key::home);
    ASSERT_TRUE(run.wait_until(
        [](const Process& p) { return text_row(p, first_text_row) == " head 1" && p.find_text("─0%") && cursor_on_buttons(p); },
        "the first page again"));
    run.send_key(key::enter);
    EXPECT_EQ(finish(run).status, 0);
}

// Sizes a script may pass by mistake: the box still comes up with a text
// row, the prompt opens over it, and nothing is fatal.
TEST(TextBox, OutOfRangeSizesGiveAWorkingBox) {
    Files files;
    const std::string file = files.write("forty", forty_lines());
    // Sizes below what a box needs, negative ones, ones larger than the screen, and the two ends
    // of a 32-bit int, where arithmetic on the size could overflow.
    const std::pair<const char*, const char*> sizes[] = {
        {"1", "1"}, {"4", "10"}, {"6", "2"}, {"-5", "-5"}, {"99999", "99999"}, {"-2147483648", "2147483647"},
    };
    for (const auto& [height, width] : sizes) {
        Process run = start({"--textbox", file, height, width}, on_terminal());
        // Where the buttons end up differs with each size, so the wait is for text from the file
        // and not for a cursor row.
        ASSERT_TRUE(run.wait_until([](const Process& p) { return p.find_text("line 1").has_value(); }, "the box"))
            << height << "x" << width;
        run.send_text("/");
        // Only the first letters of "Search" are looked for, so a prompt too narrow for its whole
        // title passes too.
        ASSERT_TRUE(run.wait_until([](const Process& p) { return p.find_text("Sear").has_value(); }, "the prompt"));
        // Enter closes the prompt with no pattern, End and Up move in the page, and "e" is the hot
        // key of EXIT. Status 0 thus shows that the box still read every one of them.
        run.send_keys({key::enter, key::end, key::up, key::text("e")});
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, 0) << height << "x" << width << "\n" << result;
        EXPECT_EQ(result.stderr_text, "") << height << "x" << width;
    }
}

// One fatal error. Without keys the program must fail at its start; with keys, a box comes up
// first and the keys lead to the failure.
struct fatal_case {
    const char* what;
    std::vector<std::string> args;
    std::vector<Key> keys;  // what brings the error on
    std::string message;
};

TEST(TextBox, FilesThatCannotBeShownEndTheProgramWithTheirMessage) {
    // The missing help file is fatal only at F1: the message box comes up before that, so the file
    // is not opened at the start.
    const fatal_case cases[] = {
        {"missing", {"--textbox", "/nonexistent/notes", "0", "0"}, {}, "\nCan't open input file /nonexistent/notes\n"},
        {"a pipe", {"--textbox", "/dev/stdin", "0", "0"}, {}, "\nCannot seek to end of file\n"},
        {"missing help file", {"--hfile", "/nonexistent/help", "--msgbox", "m", "0", "0"}, {key::f(1)},
         "\nCan't open input file /nonexistent/help\n"},
    };
    for (const auto& c : cases) {
        // The pipe on standard input is what makes /dev/stdin impossible to seek in; the other
        // cases do not read it.
        Process run = start(c.args, on_terminal().with_stdin_pipe());
        // A case without keys shows no box, so waiting for its button would only time out.
        if (!c.keys.empty()) {
            ASSERT_TRUE(run.wait_for_text("OK")) << c.what;
            for (const Key& k : c.keys) run.send_key(k);
        }
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, 255) << c.what;
        // The text is compared as a whole, so a second message or a stray answer on standard error
        // fails the case.
        EXPECT_EQ(result.stderr_text, c.message) << c.what;
    }
}

// A FIFO is refused like a pipe, also when nothing writes to it.
TEST(TextBox, AFifoWithoutWriterIsRefusedAtOnce) {
    Files files;
    const std::string fifo = files.write("fifo", "");
    // The write above serves to get a path in the test's directory. mkfifo refuses a name that
    // exists, so the plain file has to go first.
    unlink(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for reading normally blocks until a writer comes, and here none does. Each
    // box must get past that and fail at the seek, the tail boxes with a message of their own.
    const std::pair<const char*, const char*> boxes[] = {
        {"--textbox", "\nCannot seek to end of file\n"},
        {"--tailbox", "\nError moving file pointer in last_lines().\n"},
        {"--tailboxbg", "\nError moving file pointer in last_lines().\n"},
    };
    for (const auto& [box, message] : boxes) {
        Process run = start({box, fifo, "10", "40"}, on_terminal());
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, 255) << box;
        EXPECT_EQ(result.stderr_text, message) << box;
    }
}

// One file that is awkward to read, the keys to send, and whether it is cut while on the screen.
struct endless_case {
    const char* what;
    std::string file;  // empty: the made one
    std::vector<Key> keys;
    bool shrink;       // the file is emptied once its first page shows
};

// Files that never end a line, that shrink while shown, or that hold a NUL
// byte: every key still gets an answer and the box ends as asked.
TEST(TextBox, EndlessShrinkingAndNulFilesKeepTheBoxAnswering) {
    Files files;
    // Lines of 500 bytes with a NUL byte at 2802: 10 KiB, one block; and
    // two blocks, where the line with the NUL byte goes on in the second.
    std::string nul;
    // The 21 lines run from "a" to "u", 10500 bytes in all. No line holds a "z", so the search for
    // "zzz" has to go back through the whole file, across the NUL byte.
    for (int i = 0; i < 21; ++i) nul += std::string(499, static_cast<char>('a' + i)) + "\n";
    nul[2802] = '\0';
    // Cut at 10240, the text ends 240 bytes into the "u" line, without a final newline; the full
    // text reaches 260 bytes into a second block.
    const std::string one_block = files.write("nul", nul.substr(0, 10240));
    const std::string two_blocks = files.write("nul2", nul);
    // Several blocks, so that moving around reads the file again.
    std::string many_lines;
    // 100 times 791 bytes is 79100, a little under eight blocks of 10 KiB.
    for (int i = 0; i < 100; ++i) many_lines += forty_lines();
    const Key enter = key::enter;
    // Goes to the end, back to the start and to the end again, so the box must find line starts in
    // both directions.
    const std::vector<Key> around = {key::end, key::page_up, key::up, key::home, key::page_down, key::down, key::end};
    const endless_case cases[] = {
        {"/dev/zero", "/dev/zero", around, false},
        {"/dev/urandom", "/dev/urandom", around, false},
        {"emptied", "", around, true},
        {"search back over NUL in one block", one_block, {key::end, key::text("?zzz"), enter}, false},
        {"search back over NUL in two blocks", two_blocks, {key::end, key::text("?zzz"), enter}, false},
    };
    for (const auto& c : cases) {
        const std::string file = c.file.empty() ? files.write("shrinking", many_lines) : c.file;
        Process run = start({"--help-button", "--textbox", file, "12", "40"}, on_terminal());
        ASSERT_TRUE(run.wait_until([](const Process& p) { return cursor_on_buttons(p) && p.find_text("EXIT"); },
                                   "the first page"))
            << c.what;
        // The cut comes after the first page is up, so the box still holds a size and text that
        // the file no longer has when the keys make it read again.
        if (c.shrink) {
            ASSERT_EQ(truncate(file.c_str(), 0), 0);
        }
        // The result is kept because a box that hangs should fail only its own case: it is
        // reported here and used again to skip the Enter.
        const testing::AssertionResult answered = keys_then_help_focus(run, c.keys);
        EXPECT_TRUE(answered) << c.what << "\n" << run.screen_dump();
        if (!answered) continue;  // the next case still runs; this child is killed
        run.send_key(key::enter);
        ExitResult result = finish(run);
        // The beeps are not checked here, as the searches for "zzz" cannot succeed. What counts is
        // that Enter still reaches the Help button.
        EXPECT_EQ(result.status, 2) << c.what << ": " << result.stderr_text;
    }
}

TEST(HelpFile, TheHelpKeyShowsTheFileAndTheBoxGoesOnAfterIt) {
    Files files;
    const std::string help = files.write("help", "Press Enter to go on.\nThat is all.\n");
    for (const Key& help_key : {key::f(1), key::ctrl('e')}) {
        // --extra-button is there to show the difference between the boxes: the message box has
        // the button, the help box must not, and it must be back afterwards.
        Process run = start({"--extra-button", "--hfile", help, "--msgbox", "Message here", "0", "0"}, on_terminal());
        ASSERT_TRUE(run.wait_until([](const Process& p) { return p.find_text("Extra") && p.cursor().row > 0; },
                                   "the message box"));
        run.send_key(help_key);
        ASSERT_TRUE(run.wait_until([](const Process& p) { return p.find_text("Press Enter") && p.find_text("< EXIT >"); },
                                   "the help text"));
        // Titled HELP, with only the exit button whatever the box under it has.
        EXPECT_TRUE(run.find_text("HELP").has_value()) << run.screen_dump();
        EXPECT_FALSE(run.find_text("Extra").has_value()) << run.screen_dump();
        // Were a second help box to open, the single Enter below would close only that one, and
        // the wait for "Press Enter" to vanish would fail.
        run.send_key(help_key);  // no help over the help
        run.send_key(key::enter);
        ASSERT_TRUE(run.wait_until([](const Process& p) { return !p.find_text("Press Enter") && p.find_text("Message here"); },
                                   "the message box again"));
        // Status 3 needs the Tab to reach Extra, so it shows that the message box has both its
        // buttons and its keys back.
        run.send_keys({key::tab, key::enter});
        EXPECT_EQ(finish(run).status, 3) << run.screen_dump();
    }
}

// The title stays whole on a narrow help box too, where the scroll arrows
// share its frame row, whatever size the box under it has.
TEST(HelpFile, TheHelpTextIsTitledHelp) {
    Files files;
    const std::string help = files.write("help", "help line one\nhelp line two\n");
    // Zeros let the box choose its size from its text; the other pair gives a box much larger than
    // the help text.
    const std::pair<const char*, const char*> sizes[] = {{"0", "0"}, {"20", "60"}};
    for (const auto& [height, width] : sizes) {
        for (const Key& help_key : {key::f(1), key::ctrl('e')}) {
            Process run = start({"--hfile", help, "--msgbox", "hello", height, width}, on_terminal());
            ASSERT_TRUE(run.wait_for_text("OK"));
            run.send_key(help_key);
            ASSERT_TRUE(run.wait_for_text("help line one")) << run.screen_dump();
            // The help box's place depends on its text, so its upper border is found from the
            // first line of the text, one row above it.
            const std::optional<Position> line = run.find_text("help line one");
            ASSERT_TRUE(line.has_value()) << run.screen_dump();
            // The border characters on both sides prove that the title is whole and nothing runs
            // into it. The wait is needed because the text can show before the border is complete.
            EXPECT_TRUE(run.wait_until(
                [&](const Process& p) { return p.row_text(line->row - 1).find("─HELP─") != std::string::npos; },
                "the title HELP on the help box's frame"))
                << height << "x" << width << "\n" << run.screen_dump();
            run.send_key(key::enter);
            // The message box has an OK button and no EXIT, so EXIT disappearing means the help
            // box has closed and the next Enter goes to the message box.
            ASSERT_TRUE(run.wait_until([](const Process& p) { return !p.find_text("EXIT"); }, "the help box gone"));
            run.send_key(key::enter);
            EXPECT_EQ(finish(run).status, 0);
        }
    }
}

TEST(HelpFile, ATextBoxKeepsItsButtonsUnderTheHelp) {
    Files files;
    const std::string help = files.write("help", "Help text.\n");
    const std::string file = files.write("forty", forty_lines());
    Process run = start({"--help-button", "--hfile", help, "--textbox", file, "12", "40"}, on_terminal());
    // Help is both a button here and the subject of F1: the button answers with a status and ends
    // the box, while the key opens the file and comes back.
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.find_text("< Help >") && cursor_on_buttons(p); }, "the box"));
    run.send_key(key::f(1));
    ASSERT_TRUE(run.wait_for_text("Help text."));
    run.send_key(key::enter);
    ASSERT_TRUE(run.wait_until([](const Process& p) { return !p.find_text("Help text.") && cursor_on_buttons(p); },
                               "the text box again"));
    // From EXIT, one Tab reaches Help only if the text box still has its own two buttons; the help
    // box has just the one.
    run.send_keys({key::tab, key::enter});
    EXPECT_EQ(finish(run).status, 2) << run.screen_dump();
}

// The key that leaves the help text is not appended to the answer of the box
// under it: the answer is the same with and without a look at the help.
TEST(HelpFile, LastKeyAnswersOnlyForTheBoxUnderTheHelp) {
    Files files;
    const std::string help = files.write("help", "Help text.\n");
    // The run without the help sets the expected answer, and the run with it must give the very
    // same one.
    for (const bool look_at_help : {false, true}) {
        Process run = start({"--last-key", "--hfile", help, "--inputbox", "Name", "0", "0", "abc"}, on_terminal());
        ASSERT_TRUE(run.wait_until([](const Process& p) { return p.find_text("abc") && p.find_text("<Cancel>"); },
                                   "the input box"));
        if (look_at_help) {
            run.send_key(key::f(1));
            ASSERT_TRUE(run.wait_for_text("Help text."));
            run.send_key(key::enter);
            ASSERT_TRUE(run.wait_until([](const Process& p) { return !p.find_text("Help text."); }, "the input box again"));
        }
        run.send_key(key::enter);
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, 0) << look_at_help;
        // The input "abc", then the last key as its code, 10 for Enter, and a blank. A key left
        // over from the help box would add to this or change it.
        EXPECT_EQ(result.stderr_text, "abc10 ") << look_at_help;
    }
}

TEST(HelpFile, AnEmptyHfileDoesNothing) {
    Process run = start({"--extra-button", "--hfile", "", "--msgbox", "Message here", "0", "0"}, on_terminal());
    ASSERT_TRUE(run.wait_for_text("Extra"));
    // Nothing comes up to take the Tab: it moves to Extra.
    run.send_keys({key::f(1), key::tab, key::enter});
    EXPECT_EQ(finish(run).status, 3) << run.screen_dump();
    EXPECT_FALSE(run.find_text("HELP").has_value());
}

}  // namespace
}  // namespace tavlet::e2e

namespace tavlet::e2e {
namespace {

// The box under the help text keeps its clickable buttons.
TEST(HelpFile, ClicksOnTheBoxUnderTheHelpStillWorkAfterIt) {
    Files files;
    const std::string help = files.write("help", "Help text.\n");
    Process run = start({"--hfile", help, "--yesno", "Some text here", "0", "0"}, on_terminal());
    // The button's row is looked up, not fixed, because the box picks its own size; the cursor on
    // that row shows that the box is waiting.
    ASSERT_TRUE(run.wait_until(
        [](const Process& p) { auto no = p.find_text("< No  >"); return no && p.cursor().row == no->row; }, "the box"));
    // The wait above has found the button, so there is a value to take. It is read before the help
    // opens, and the box must come back in the same place for the later click to hit.
    const Position no = *run.find_text("< No  >");
    run.send_key(key::f(1));
    ASSERT_TRUE(run.wait_for_text("Help text."));
    run.send_key(key::enter);
    ASSERT_TRUE(run.wait_until([&](const Process& p) { return !p.find_text("Help text.") && p.cursor().row == no.row; },
                               "the yes/no box again"));
    // Two columns in is the "N" of the button. Status 1 is the answer No; a click that hit nothing
    // would leave the box open.
    ASSERT_TRUE(run.click(no.row, no.col + 2));
    EXPECT_EQ(finish(run).status, 1) << run.screen_dump();
}

}  // namespace
}  // namespace tavlet::e2e
