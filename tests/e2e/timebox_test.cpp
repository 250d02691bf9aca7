// SPDX-License-Identifier: GPL-2.0-only
// The time box as a script meets it: three two-digit fields, the keys that
// set them, the answer's format and the exit status. Every run names its
// time, so none depends on the clock.
#include "harness.h"

namespace tavlet::e2e {
namespace {

// The values are strings so that a test can pass ones out of range. They stay the last three
// words, hour first, which lets a caller find the hour at size() - 3.
std::vector<std::string> timebox(std::vector<std::string> options, std::string hour, std::string minute,
                                 std::string second) {
    options.insert(options.end(), {"--timebox", "Alarm at", "0", "0", hour, minute, second});
    return options;
}

TEST(TimeBox, ShowsThreeFramedFieldsAndAnswersTheTime) {
    Process run = start(timebox({"--title", "Clock"}, "7", "8", "9"), on_terminal());
    ASSERT_TRUE(ready(run));
    const auto fields = run.find_text("07│:│08│:│09");
    ASSERT_TRUE(fields.has_value()) << run.screen_dump();
    // The match starts at the hour's first digit, so the frame's corner is one row up and one
    // column left. The values 7, 8 and 9 are passed as single digits, so the leading zeros come
    // from the box.
    EXPECT_TRUE(run.wait_shows(fields->row - 1, fields->col - 1, R"(
┌──┐ ┌──┐ ┌──┐
│07│:│08│:│09│
└──┘ └──┘ └──┘
)")) << run.screen_dump();
    // Each field sits sunken in its frame: the top and left edges dark,
    // the bottom and right ones bright.
    for (const int col : {fields->col, fields->col + 5, fields->col + 10}) {
        // Two digits, a border, the colon and the next border put the values five columns apart.
        // From a value's first digit, col - 1 is the left border and col + 2 the right one.
        const Cell top_left = run.cell(fields->row - 1, col - 1);
        const Cell bottom_right = run.cell(fields->row + 1, col + 2);
        EXPECT_EQ(top_left.fg, color::black) << col;
        EXPECT_FALSE(top_left.bold) << col;
        EXPECT_EQ(bottom_right.fg, color::white) << col;
        EXPECT_TRUE(bottom_right.bold) << col;
        EXPECT_EQ(run.cell(fields->row, col).fg, color::black) << col;  // the value
    }
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "07:08:09");
}

struct KeyCase {
    std::vector<std::string> args;
    std::vector<Key> keys;
    int bells;  // rung by the keys
    // As the cases show, 0 is OK, 1 Cancel, 3 the extra button and 255 Escape. The extra button
    // still answers the time, while Cancel and Escape leave the answer empty.
    int status;
    std::string answer;
};

// From the buttons, Tab goes to Cancel and then the hour; back-tab goes to
// the second at once.
TEST(TimeBox, KeysSetTheFields) {
    const KeyCase cases[] = {
        // 123 is no hour; End, Delete and 3 make 23.
        {timebox({}, "12", "0", "0"), {key::tab, key::tab, key::text("3"), key::end, key::del, key::text("3"), key::enter}, 1, 0, "23:00:00"},
        {timebox({}, "0", "0", "0"), {key::tab, key::tab, key::tab, key::up, key::enter}, 0, 0, "00:59:00"},
        {timebox({}, "23", "0", "0"), {key::tab, key::tab, key::down, key::enter}, 0, 0, "00:00:00"},
        {timebox({}, "1", "2", "5"), {key::back_tab, key::text("9"), key::home, key::text("7"), key::enter}, 0, 0, "01:02:07"},
        {timebox({}, "1", "2", "3"), {key::back_tab, key::text("x"), key::enter}, 1, 0, "01:02:03"},
        // On the buttons digits do nothing.
        {timebox({}, "1", "2", "3"), {key::text("5"), key::enter}, 0, 0, "01:02:03"},
        {timebox({"--time-format", "%H%M"}, "12", "30", "45"), {key::enter}, 0, 0, "1230"},
        {timebox({"--time-format", ""}, "12", "30", "45"), {key::enter}, 0, 0, "12:30:45"},
        {timebox({}, "12", "30", "45"), {key::tab, key::enter}, 0, 1, ""},
        {timebox({}, "12", "30", "45"), {key::escape}, 0, 255, ""},
        {timebox({"--extra-button"}, "12", "30", "45"), {key::tab, key::enter}, 0, 3, "12:30:45"},
    };
    for (const auto& c : cases) {
        const KeysRun run = run_keys(c.args, c.keys);
        EXPECT_EQ(run.result.status, c.status) << joined(c.args) << "\n" << run.screen;
        EXPECT_EQ(run.result.stderr_text, c.answer) << joined(c.args);
        EXPECT_EQ(run.bells, c.bells) << joined(c.args);
    }
}

TEST(TimeBox, AValuePastItsLimitEndsWithAnError) {
    for (const auto& args : {timebox({}, "24", "0", "0"), timebox({}, "0", "60", "0"), timebox({}, "0", "0", "60")}) {
        // There is no ready() and no key here: the program has to end by itself. Each run puts one
        // field just past its limit, 24 or 60, and keeps the others at 0.
        Process run = start(args, on_terminal());
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, 255) << args[args.size() - 3];
        EXPECT_EQ(result.stderr_text, "");
    }
}

TEST(TimeBox, AClickFocusesAFieldAndAResizeKeepsTheValues) {
    Process run = start(timebox({}, "10", "20", "30"), on_terminal());
    ASSERT_TRUE(ready(run));
    const auto minute = run.find_text("20");
    ASSERT_TRUE(minute.has_value());
    ASSERT_TRUE(run.click(minute->row, minute->col));
    // Down acts on the focused field, so the cursor must be on the minute's first digit before it
    // is sent.
    ASSERT_TRUE(run.wait_until([&](const Process& p) { return p.cursor() == *minute; }, "the cursor in the minute"));
    run.send_key(key::down);
    ASSERT_TRUE(run.wait_for_text("21")) << run.screen_dump();
    run.resize({30, 100});
    // The middle is near column 40 on the 80-column screen and near 50 on the new one, so a minute
    // past 45 tells the new layout from the old.
    ASSERT_TRUE(run.wait_until([](const Process& p) { auto at = p.find_text("21"); return at && at->col > 45; },
                               "the box centred again"));
    // Enter accepts from within a field too, with no Tab back to the buttons.
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "10:21:30");
}

}  // namespace
}  // namespace tavlet::e2e
