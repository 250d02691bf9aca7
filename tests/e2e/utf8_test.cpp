// SPDX-License-Identifier: GPL-2.0-only
// Text in a UTF-8 locale across the box families: the child runs in
// C.UTF-8 and the emulator decodes UTF-8. Wide characters take two cells,
// accents stay on their letters, a byte that is no UTF-8 shows as one "?"
// and comes back unchanged in the answer, and frames stay lines on every
// terminal type.
#include "harness.h"

#include <functional>
#include <string>
#include <vector>

namespace tavlet::e2e {
namespace {

Options utf8() { return on_terminal().in_utf8(); }

bool at(const Process& run, std::string_view text, Position where) {
    std::optional<Position> found = run.find_text(text);
    return found && *found == where;
}

// One run of a box: what to start, what to wait for, the keys, then a
// condition the screen must come to before the last key, and the answer
// and status after it.
struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string drawn;        // waited for before anything is typed
    std::vector<Key> keys;    // typed after it, the last one ends the box
    std::string shown;        // waited for before the last key
    std::function<bool(const Process&)> check;  // waited for too
    std::string answer;       // on stderr
    int status = 0;
};

void run_case(const Case& c, Options options = utf8()) {
    SCOPED_TRACE(c.what);
    Process run = start(c.args, options);
    ASSERT_TRUE(run.wait_for_text(c.drawn)) << joined(c.args);
    for (size_t i = 0; i + 1 < c.keys.size(); ++i) run.send_key(c.keys[i]);
    if (!c.shown.empty()) {
        ASSERT_TRUE(run.wait_for_text(c.shown));
    }
    if (c.check) {
        EXPECT_TRUE(run.wait_until(c.check, c.what));
    }
    if (!c.keys.empty()) run.send_key(c.keys.back());
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, c.status) << result;
    EXPECT_EQ(result.stderr_text, c.answer);
}

const std::vector<std::string> menu_args = {
    "--menu", "Choisissez", "0", "0", "0", "de", "Deutsch (Österreich)", "ja", "日本語", "él", "Ελληνικά"};

// A nine-column field holding fourteen columns of wide characters.
const std::vector<std::string> form_args = {"--form", "F", "10", "40", "1", "Name:", "1", "1",
                                            "日本語テキスト", "1", "8", "9", "40"};

// The nine cells of that field.
std::string form_field(const Process& run) {
    std::optional<Position> label = run.find_text("Name:");
    if (!label) return "";
    std::string field;
    for (int col = label->col + 7; col < label->col + 16; ++col) field += run.cell(label->row, col).text;
    return field;
}

TEST(Utf8, BoxFamilies) {
    Files files;
    const std::string text_file =
        files.write("text", "日本語のテキストです。とても長い行がここにあります end\nzweite Zeile: Grüße\n");
    const std::string tail_file = files.write("tail", "日本語のテキスト tail\n");
    const Case cases[] = {
        {"a wide title is centred by its columns",
         {"--title", "日本語", "--msgbox", "Café x", "7", "30"}, "x", {key::enter}, "",
         [](const Process& run) {
             // 30 columns, title 6 wide: it starts (30 - 6) / 2 - 1 = 11 in.
             return at(run, "┌──────────日本語────────────┐", {8, 24}) && at(run, "│ Café x", {9, 24});
         },
         ""},
        {"a menu with accented and wide items: highlight and answer", menu_args, "Ελληνικά",
         {key::down, key::enter}, "",
         [](const Process& run) {
             std::optional<Position> wide = run.find_text("日本語");
             std::optional<Position> tag = run.find_text("ja");
             // The wide text on the selected row is highlighted to its last cell.
             return wide && tag && wide->row == tag->row && run.cell(wide->row, wide->col).bg == color::blue &&
                    run.cell(wide->row, wide->col + 5).text == "" && run.cell(tag->row, tag->col).bg == color::blue &&
                    at(run, "Deutsch (Österreich)", {wide->row - 1, wide->col});
         },
         "ja"},
        {"first-letter search finds an accented tag, either case", menu_args, "Ελληνικά",
         {key::text("É"), key::enter}, "", nullptr, "él"},
        {"a button's hot key may be an accented capital, typed in either case",
         {"--yes-label", "Ja", "--no-label", "Ändern", "--yesno", "x", "0", "0"}, "Ändern", {key::text("ä")}, "",
         [](const Process& run) {
             // Marked in the inactive button's key colour.
             std::optional<Position> label = run.find_text("Ändern");
             return label && run.cell(label->row, label->col).fg == color::red &&
                    run.cell(label->row, label->col + 1).fg != color::red;
         },
         "", 1},
        {"a checklist with wide and accented items",
         {"--checklist", "Wählen", "0", "0", "0", "a", "Äpfel", "off", "b", "日本", "on"}, "日本",
         {key::text(" "), key::enter}, "[*] a  Äpfel", nullptr, "a b"},
        {"quoting leaves the bytes of multi-byte words alone",
         {"--quoted", "--checklist", "x", "0", "0", "0", "café", "a", "on", "日本", "b", "on", "a b", "c", "on"},
         "日本", {key::enter}, "", nullptr, "café 日本 \"a b\""},
        {"single quoting too",
         {"--single-quoted", "--checklist", "x", "0", "0", "0", "café", "a", "on", "a b", "c", "on"}, "café",
         {key::enter}, "", nullptr, "café 'a b'"},
        {"an input box deletes whole characters",
         {"--inputbox", "Name", "0", "0"}, "Name", {key::text("café"), key::backspace, key::text("e"), key::enter},
         "cafe", nullptr, "cafe"},
        {"a byte that is no UTF-8 shows as one cell and comes back as it was",
         {"--inputbox", "x", "0", "0", "a\xff" "b"}, "a?b", {key::text("!"), key::enter}, "a?b!",
         nullptr, "a\xff" "b!"},
        {"a typed byte that is no UTF-8 is kept as typed, the next character too",
         {"--inputbox", "x", "0", "0"}, "Cancel", {key::text("a\xff" "b\xc3"), key::text("\xa9"), key::enter},
         "a?bé", nullptr, "a\xff" "b\xc3\xa9"},
        {"a form field scrolled to its end starts at a whole character", form_args, "Cancel",
         {key::end, key::enter}, "", [](const Process& run) { return form_field(run) == "テキスト "; },
         "日本語テキスト\n"},
        {"a form field leaves out a wide character its right edge would cut", form_args, "Cancel",
         {key::end, key::home, key::enter}, "", [](const Process& run) { return form_field(run) == "日本語テ "; },
         "日本語テキスト\n"},
        {"a text box cuts and scrolls sideways by whole characters",
         {"--textbox", text_file, "10", "30"}, "Grüße", {key::right, key::right, key::right, key::enter}, "",
         [](const Process& run) { return !run.find_text("日本語") && run.find_text("本語のテキスト"); }, ""},
        {"a tail box drops whole characters when it scrolls sideways",
         {"--tailbox", tail_file, "8", "40"}, "tail", {key::right, key::right, key::right, key::enter}, "",
         [](const Process& run) { return !run.find_text("本語") && run.find_text("語のテキスト tail"); }, ""},
    };
    for (const Case& c : cases) run_case(c);
}

// The edit box gives back the file's bytes exactly: multi-byte characters,
// a byte that is no UTF-8 and the characters typed.
TEST(Utf8, EditBoxRoundTripIsByteForByte) {
    Files files;
    const std::string contents = "Grüße 日本語\nbad \xff byte\n";
    const std::string path = files.write("edit", contents);
    Process run = start({"--editbox", path, "0", "0"}, utf8());
    ASSERT_TRUE(run.wait_for_text("Grüße 日本語"));
    ASSERT_TRUE(run.wait_for_text("bad ? byte"));
    run.send_keys({key::end, key::backspace, key::text("é")});
    ASSERT_TRUE(run.wait_for_text("Grüße 日本é"));
    run.send_key(key::tab);
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0) << result;
    EXPECT_EQ(result.stderr_text, "Grüße 日本é\nbad \xff byte\n");
}

// --print-text-size counts display columns; --print-text-only writes the
// bytes as they are.
TEST(Utf8, PrintedTextSizeCountsDisplayColumns) {
    // Wrapped 9 wide (the square root of 9 x 11 columns): the wide word
    // alone on the first row, ending in column 2 + 6.
    Process size = start({"--print-text-size", "日本語 café", "0", "0"}, Options().in_utf8());
    ExitResult sized = size.wait_exit();
    EXPECT_EQ(sized.status, 0) << sized;
    EXPECT_EQ(sized.stderr_text, "2 8\n");

    Process only = start({"--print-text-only", "日本語 \xff", "0", "0"}, Options().in_utf8());
    ExitResult printed = only.wait_exit();
    EXPECT_EQ(printed.status, 0) << printed;
    EXPECT_EQ(printed.stderr_text, "日本語 \xff\n");
}

// Frames are read back as line characters whatever the terminal does with
// its own line-drawing switch.
TEST(Utf8, FramesStayLinesOnEveryTerminalType) {
    for (const char* term : {"screen", "tmux-256color", "linux", "xterm-256color"}) {
        SCOPED_TRACE(term);
        Process run = start({"--msgbox", "Hi", "5", "20"}, utf8().with_env("TERM", term));
        ASSERT_TRUE(run.wait_for_text("Hi"));
        EXPECT_TRUE(run.wait_shows(9, 29, R"(
┌──────────────────┐
│ Hi               │
├──────────────────┤
)")) << run.screen_dump();
        run.send_key(key::enter);
        EXPECT_EQ(run.wait_exit().status, 0);
    }
}

// A terminal type without line drawing gets the ASCII curses puts in its
// place, not Unicode it may not show.
TEST(Utf8, ATerminalWithoutLineDrawingGetsAscii) {
    // Without colours there is no shadow: the box is one column further right.
    Process run = start({"--msgbox", "Hi", "5", "20"}, utf8().with_env("TERM", "sun"));
    ASSERT_TRUE(run.wait_for_text("Hi"));
    EXPECT_TRUE(run.wait_shows(9, 30, R"(
+------------------+
| Hi               |
+------------------+
)")) << run.screen_dump();
    run.send_key(key::enter);
    EXPECT_EQ(run.wait_exit().status, 0);
}

// --ascii-lines and --no-lines still apply in a UTF-8 locale.
TEST(Utf8, AsciiAndNoLinesStillApply) {
    Process ascii = start({"--ascii-lines", "--msgbox", "Hi", "5", "20"}, utf8());
    EXPECT_TRUE(ascii.wait_shows(9, 29, R"(
+------------------+
| Hi               |
+------------------+
)")) << ascii.screen_dump();
    ascii.send_key(key::enter);
    EXPECT_EQ(finish(ascii).status, 0);

    Process none = start({"--no-lines", "--msgbox", "Hi", "5", "20"}, utf8());
    ASSERT_TRUE(none.wait_for_text("Hi"));
    EXPECT_TRUE(none.wait_shows(9, 29, "\n\n  Hi\n\n")) << none.screen_dump();
    none.send_key(key::enter);
    EXPECT_EQ(finish(none).status, 0);
}

}  // namespace
}  // namespace tavlet::e2e

