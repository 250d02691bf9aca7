// SPDX-License-Identifier: GPL-2.0-only
// The file and directory selectors in a directory tree made for each test:
// the two lists over the path line, selections that follow the typed name,
// completion, picking entries with keys and clicks, the directory selector
// without a file list, and the answer and exit status.
#include "harness.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace tavlet::e2e {
namespace {

// The selected entry of a list is white on blue, others black on white.
bool selected_at(const Process& p, Position at) {
    // Both colours have to match, so white text on another background does not count as a
    // selection.
    const Cell cell = p.cell(at.row, at.col);
    return cell.fg == color::white && cell.bg == color::blue;
}

// Waits until the name is shown as the selected entry of a list.
testing::AssertionResult selected(Process& run, const std::string& name) {
    return run.wait_until(
        [&](const Process& p) {
            const auto at = p.find_text("│" + name + " ");
            // The match starts at the border, so the first cell of the name is one column further
            // right.
            return at && selected_at(p, {at->row, at->col + 1});
        },
        "'" + name + "' selected");
}

// Waits for the box to be drawn with the text in its input line.
testing::AssertionResult ready(Process& run, const std::string& text) {
    return run.wait_until(
        [&](const Process& p) { return p.find_text("<  OK  >").has_value() && p.find_text("│" + text + " ").has_value(); },
        "the box with '" + text + "' in its input line");
}

class Fselect : public testing::Test {
protected:
    void SetUp() override {
        for (const char* dir : {"alpha", "sub", "sub/deeper"}) files_.make_dir(dir);
        for (const char* file : {"file.txt", "notes", "sub/inner.txt"}) files_.write(file, "");
    }


    // The box 20 rows high: lists of 10 rows.
    Process open(const char* box, const std::string& start_path, Options options = on_terminal()) {
        return start({"--title", "Pick", box, start_path, "10", "60"}, options);
    }

    Files files_;
    const std::string root_ = files_.dir() + "/";
};

TEST_F(Fselect, ListsTheDirectoryAndAnswersThePath) {
    Process run = open("--fselect", root_);
    ASSERT_TRUE(ready(run, root_));
    ASSERT_TRUE(selected(run, "."));
    ASSERT_TRUE(selected(run, "file.txt"));
    // A height of 10 gives lists of 10 rows.
    constexpr std::string_view picture = R"(
┌──────────────────────────Pick────────────────────────────┐
│ Directories                 Files                        │
│ ┌──────────────────────────┐┌──────────────────────────┐ │
│ │.                         ││file.txt                  │ │
│ │..                        ││notes                     │ │
│ │alpha                     ││                          │ │
│ │sub                       ││                          │ │
│ │                          ││                          │ │
│ │                          ││                          │ │
│ │                          ││                          │ │
│ │                          ││                          │ │
│ │                          ││                          │ │
│ │                          ││                          │ │
│ └──────────────────────────┘└──────────────────────────┘ │
│ ┌──────────────────────────────────────────────────────┐ │
)";
    // The operand after << is evaluated only when the check fails; the second call is there for
    // its message, which describes the difference.
    EXPECT_TRUE(run.wait_until([&](const Process& p) { return bool(p.shows(1, 9, picture)); }, "the lists"))
        << run.wait_shows(1, 9, picture).message();
    EXPECT_TRUE(run.wait_for_text_at(16, "│ │" + root_ + " "));
    EXPECT_TRUE(run.wait_for_text_at(19, "<  OK  >        <Cancel>"));
    // The picture starts at row 1, column 9, so the list entries start at row 4, column 12, and
    // ".." is on row 5.
    EXPECT_FALSE(selected_at(run, {5, 12}));  // ".." is not the selection
    // The cursor waits at the end of the text.
    const Position end{16, 12 + static_cast<int>(root_.size())};
    EXPECT_TRUE(run.wait_until([&](const Process& p) { return p.cursor() == end; }, "the cursor after the text"));
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    // The answer is the text of the input line with its final "/", not the selected entry "." or
    // file.txt.
    EXPECT_EQ(result.stderr_text, root_);
}

TEST_F(Fselect, TypedNameMovesTheSelectionAndSpaceCompletesIt) {
    Process run = open("--fselect", root_);
    ASSERT_TRUE(ready(run, root_));
    // "n" is nearest to "sub" among the directories; a key that moves the
    // directory list leaves the file list where it was. The cursor back
    // after the typed text tells that the key has been dealt with.
    const auto typed = [&](const std::string& text) {
        const Position end{16, 12 + static_cast<int>(root_.size() + text.size())};
        return run.wait_until([&](const Process& p) { return p.cursor() == end; }, "the cursor after " + text);
    };
    run.send_text("n");
    ASSERT_TRUE(typed("n"));
    EXPECT_TRUE(selected(run, "sub"));
    EXPECT_TRUE(selected(run, "file.txt")) << run.screen_dump();
    // After the next key the directory list's choice stays: the file list
    // follows.
    run.send_text("o");
    ASSERT_TRUE(typed("no"));
    EXPECT_TRUE(selected(run, "sub"));
    EXPECT_TRUE(selected(run, "notes")) << run.screen_dump();
    run.send_text(" ");
    ASSERT_TRUE(run.wait_for_text(root_ + "notes"));
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, root_ + "notes");
}

TEST_F(Fselect, CompletingASelectedDirectoryEntersIt) {
    Process run = open("--fselect", root_);
    ASSERT_TRUE(ready(run, root_));
    // No file starts with "s", so the directory sub is the candidate.
    run.send_text("s");
    ASSERT_TRUE(selected(run, "sub"));
    run.send_text(" ");
    // The "/" the completion adds reads the directory.
    ASSERT_TRUE(ready(run, root_ + "sub/"));
    // One condition for all three names: the new entries must be there and the old ones gone at
    // the same time, so a half-drawn change does not pass.
    EXPECT_TRUE(run.wait_until(
        [](const Process& p) {
            return p.find_text("│inner.txt").has_value() && p.find_text("│deeper").has_value() &&
                   !p.find_text("notes").has_value();
        },
        "the lists of sub/"));
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, root_ + "sub/");
}

TEST_F(Fselect, CompletionWithoutACandidateBeeps) {
    Process run = open("--fselect", root_ + "zz");
    ASSERT_TRUE(ready(run, root_ + "zz"));
    // Nothing is read before the text names a directory: one more "/" does.
    run.send_key(key::backspace);
    run.send_key(key::backspace);
    // Removing "zz" leaves root_ with its final "/", which gets the directory read. Waiting for
    // its files makes sure that the bell below comes from a name without a match and not from
    // lists that are still empty.
    ASSERT_TRUE(run.wait_for_text("file.txt"));
    run.send_text("q ");
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.bell_count() > 0; }, "the bell"));
    run.send_key(key::enter);
    ExitResult result = finish(run);
    // The blank asked for a completion and did not become part of the text.
    EXPECT_EQ(result.stderr_text, root_ + "q");
}

TEST_F(Fselect, EnteringAListAndTakingItsEntry) {
    Process run = open("--fselect", root_);
    ASSERT_TRUE(ready(run, root_));
    // Back from the input line: the file list, then the directory list.
    run.send_key(key::back_tab);
    run.send_key(key::back_tab);
    // The directory list starts on ".", so two steps down pass ".." and reach alpha.
    run.send_key(key::down);
    run.send_key(key::down);
    ASSERT_TRUE(selected(run, "alpha"));
    run.send_text(" ");
    // The blank after the name shows that taking an entry from the list adds no "/", unlike the
    // completion in CompletingASelectedDirectoryEntersIt.
    ASSERT_TRUE(run.wait_for_text(root_ + "alpha "));
    // Enter ends the box; it does not open the directory.
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, root_ + "alpha");
}

TEST_F(Fselect, ClickPicksAFile) {
    Process run = open("--fselect", root_);
    ASSERT_TRUE(ready(run, root_));
    const Position notes = *run.find_text("notes");
    // A click moves the selection and leaves the input line alone; the blank sent afterwards
    // copies the name into it.
    ASSERT_TRUE(run.click(notes.row, notes.col));
    ASSERT_TRUE(selected(run, "notes"));
    run.send_text(" ");
    ASSERT_TRUE(run.wait_for_text(root_ + "notes"));
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.stderr_text, root_ + "notes");
}

TEST_F(Fselect, ClickOnAButtonEndsTheBox) {
    struct row {
        const char* button;
        int status;
    } rows[] = {{"<  OK  >", 0}, {"<Cancel>", 1}};
    for (const auto& r : rows) {
        Process run = open("--fselect", root_);
        ASSERT_TRUE(ready(run, root_));
        const Position at = *run.find_text(r.button);
        // Three columns in is a letter of either label: the "O" of "<  OK  >" and the "n" of
        // "<Cancel>".
        ASSERT_TRUE(run.click(at.row, at.col + 3));
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, r.status) << r.button;
    }
}

TEST_F(Fselect, ButtonsAndEscapeEndTheBox) {
    // From the input line the first Tab goes to OK and the second to Cancel. Cancel and Escape
    // answer nothing, while the help button ends with 2 and still gives the text.
    struct row {
        std::vector<std::string> options;
        std::vector<Key> keys;
        int status;
        bool answered;
    } rows[] = {
        {{}, {key::enter}, 0, true},
        {{}, {key::tab, key::tab, key::enter}, 1, false},
        {{}, {key::escape}, 255, false},
        // The focus starts on the default button.
        {{"--default-button", "cancel"}, {key::enter}, 1, false},
        {{"--help-button", "--default-button", "help"}, {key::enter}, 2, true},
    };
    for (const auto& r : rows) {
        std::vector<std::string> args = r.options;
        // The words are put together here because the options of a row have to come before the
        // box, and open() has no place for them.
        for (const std::string& word : {std::string("--fselect"), root_, std::string("10"), std::string("60")})
            args.push_back(word);
        Process run = start(args, on_terminal());
        ASSERT_TRUE(ready(run, root_));
        for (const Key& k : r.keys) run.send_key(k);
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, r.status);
        EXPECT_EQ(result.stderr_text, r.answered ? root_ : "");
    }
}

TEST_F(Fselect, EmptyPathListsTheCurrentDirectory) {
    Process run = open("--fselect", "", on_terminal().in_dir(root_));
    ASSERT_TRUE(ready(run, ""));
    ASSERT_TRUE(run.wait_for_text("file.txt"));
    run.send_text("f ");
    // The row and the outer border tell the input line from the file list, which shows file.txt as
    // well. The name has no directory in front, and neither has the answer.
    ASSERT_TRUE(run.wait_for_text_at(16, "│ │file.txt "));
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.stderr_text, "file.txt");
}

TEST_F(Fselect, DirectorySelectorListsOnlyDirectories) {
    Process run = open("--dselect", root_);
    ASSERT_TRUE(ready(run, root_));
    ASSERT_TRUE(run.wait_for_text("alpha"));
    EXPECT_FALSE(run.find_text("Files").has_value());
    EXPECT_FALSE(run.find_text("file.txt").has_value());
    // Back from the input line skips the missing file list.
    run.send_key(key::back_tab);
    // The entries are ".", "..", alpha and sub, so sub is three steps down.
    run.send_key(key::down);
    run.send_key(key::down);
    run.send_key(key::down);
    ASSERT_TRUE(selected(run, "sub"));
    run.send_text(" ");
    ASSERT_TRUE(run.wait_for_text(root_ + "sub "));
    // Completion now has the selected directory only: it adds the "/".
    run.send_text(" ");
    // deeper appears once the added "/" has made the selector read sub/.
    ASSERT_TRUE(run.wait_for_text("deeper"));
    EXPECT_FALSE(run.find_text("inner.txt").has_value());
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, root_ + "sub/");
}

TEST_F(Fselect, PagingALongFileList) {
    files_.make_dir("many");
    for (int i = 0; i < 25; ++i) {
        char name[16];
        snprintf(name, sizeof name, "many/f%02d", i);
        files_.write(name, "");
    }
    Process run = open("--fselect", root_ + "many/");
    ASSERT_TRUE(ready(run, root_ + "many/"));
    ASSERT_TRUE(selected(run, "f00"));
    EXPECT_TRUE(run.wait_for_text_at(14, "┘└──────v(+)─────────40%────┘"));
    run.send_key(key::back_tab);
    run.send_key(key::page_down);
    // A page down lands on the bottom row.
    ASSERT_TRUE(selected(run, "f10"));
    EXPECT_TRUE(run.wait_for_text_at(4, "││f01 "));
    EXPECT_TRUE(run.wait_for_text_at(3, "┐┌──────^(-)─────"));
    EXPECT_TRUE(run.wait_for_text_at(14, "┘└──────v(+)─────────44%────┘"));
    run.send_key(key::page_down);
    run.send_key(key::page_down);
    ASSERT_TRUE(selected(run, "f24"));
    run.send_key(key::page_up);
    ASSERT_TRUE(selected(run, "f14"));
    run.send_text(" ");
    ASSERT_TRUE(ready(run, root_ + "many/f14"));
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.stderr_text, root_ + "many/f14");
}

TEST_F(Fselect, ResizeLaysTheBoxOutAgainAndKeepsTheText) {
    Process run = open("--fselect", root_);
    ASSERT_TRUE(ready(run, root_));
    run.send_text("no");
    ASSERT_TRUE(selected(run, "notes"));
    run.resize({30, 100});
    ASSERT_TRUE(run.wait_until(
        [](const Process& p) {
            const auto title = p.find_text("Pick");
            return title && title->col > 40 && p.find_text("<  OK  >").has_value();
        },
        "the box centred on the larger screen"));
    ASSERT_TRUE(ready(run, root_ + "no"));
    // The directory is read again, each selection scrolled to the top. The
    // match moves the directory list from its first entry, so the file list
    // keeps its own first entry, as after any key that moves the directories.
    ASSERT_TRUE(selected(run, "sub"));
    ASSERT_TRUE(selected(run, "file.txt"));
    EXPECT_TRUE(run.wait_for_text_at(7, "│ │sub "));
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, root_ + "no");
}

// Eleven screen rows make a box of ten: the lists would get no row at all.
TEST_F(Fselect, ScreenWithoutRoomForTheListsEndsWithAnError) {
    // Started directly, as open() fixes the size and here 0 0 leaves it to the screen. There is no
    // wait for the box either, since the run ends without one.
    Process run = start({"--fselect", root_, "0", "0"}, on_terminal().with_size(11, 60));
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 255);
    EXPECT_EQ(result.stderr_text, "");
}

}  // namespace
}  // namespace tavlet::e2e
