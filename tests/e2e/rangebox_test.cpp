// SPDX-License-Identifier: GPL-2.0-only
// The range box: a number picked on a slider, answered whatever button
// ends the box.
#include "harness.h"

namespace tavlet::e2e {
namespace {

// 0 to 100 in a 56-column box: three values to a cell, 34 cells, and 50
// fills 17 of them with the number part of the bar.
TEST(RangeBox, SliderShowsTheNumberAndTheFilledPart) {
    Process run = start({"--title", "Volume", "--rangebox", "Pick one", "0", "56", "0", "100", "50"}, on_terminal());
    ASSERT_TRUE(run.wait_for_text("Cancel"));
    ASSERT_TRUE(run.wait_for_text(" 50"));
    EXPECT_TRUE(run.wait_shows(7, 11, R"(
┌───────────────────────Volume─────────────────────────┐
│ Pick one                                             │
│         ┌──────────────────────────────────┐         │
│         │              50                  │         │
│         └──────────────────────────────────┘         │
├──────────────────────────────────────────────────────┤
│               <  OK  >        <Cancel>               │
└──────────────────────────────────────────────────────┘
)")) << run.screen_dump();
    EXPECT_FALSE(run.cell(10, 21).reverse);  // the frame
    EXPECT_EQ(reversed_run(run, 10, 22), 17) << run.screen_dump();
    run.send_key(key::end);
    ASSERT_TRUE(run.wait_for_text("100"));
    ASSERT_TRUE(run.wait_until([](const Process& p) { return reversed_run(p, 10, 22) == 34; }, "a full bar"));
    EXPECT_FALSE(run.cell(10, 56).reverse);
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "100");
}

// 1 to 5 in a 56-column box: ten cells to a value, and the lowest value
// already fills ten.
TEST(RangeBox, FewValuesTakeSeveralCellsEach) {
    Process run = start({"--rangebox", "", "0", "56", "1", "5", "1"}, on_terminal());
    ASSERT_TRUE(run.wait_for_text("Cancel"));
    std::optional<Position> number = run.find_text("1");
    ASSERT_TRUE(number.has_value()) << run.screen_dump();
    const int first_cell = 11 + 3;  // box at column 11, the slider's frame at 2
    EXPECT_EQ(reversed_run(run, number->row, first_cell), 10) << run.screen_dump();
    EXPECT_FALSE(run.cell(number->row, first_cell - 1).reverse);
    run.send_key(key::down);
    ASSERT_TRUE(run.wait_until([&](const Process& p) { return reversed_run(p, number->row, first_cell) == 20; },
                               "two values filled"));
    run.send_key(key::enter);
    EXPECT_EQ(finish(run).stderr_text, "2");
}

// At its highest value the slider is full, also with one value to a cell
// and with two to a cell that fill the width exactly.
TEST(RangeBox, TheHighestValueFillsTheSlider) {
    for (const char* max : {"50", "100"}) {
        Process run = start({"--rangebox", "", "0", "56", "1", max, max}, on_terminal());
        ASSERT_TRUE(run.wait_for_text("Cancel"));
        std::optional<Position> number = run.find_text(max);
        ASSERT_TRUE(number.has_value()) << run.screen_dump();
        const int first_cell = 11 + 3;  // box at column 11, the slider's frame at 2
        EXPECT_TRUE(run.wait_until([&](const Process& p) { return reversed_run(p, number->row, first_cell) == 50; },
                                   "a full slider"))
            << max << "\n" << run.screen_dump();
        EXPECT_TRUE(run.shows(number->row, first_cell + 50, "│")) << max << "\n" << run.screen_dump();
        run.send_key(key::escape);
        finish(run);
    }
}

struct KeyCase {
    std::vector<std::string> range;  // min, max, default, then options before the box
    std::vector<Key> keys;
    int status;
    std::string answer;
};

// Focus moves from OK to Cancel, then to the number's digits from the
// left; a digit typed over the focused one is taken when the number stays
// in range, and the arrows step by the focused digit's place.
TEST(RangeBox, KeysChangeTheNumberAndEndTheBox) {
    const KeyCase cases[] = {
        {{"0", "100", "50"}, {key::enter}, 0, "50"},
        {{"0", "100", "50"}, {key::text(" ")}, 0, "50"},
        {{"0", "100", "50"}, {key::down, key::down, key::enter}, 0, "52"},
        {{"0", "100", "50"}, {key::text("+"), key::text("-"), key::text("-"), key::enter}, 0, "49"},
        {{"0", "100", "50"}, {key::home, key::enter}, 0, "0"},
        {{"0", "100", "50"}, {key::home, key::up, key::enter}, 0, "0"},
        {{"0", "100", "50"}, {key::end, key::down, key::enter}, 0, "100"},
        {{"0", "100", "50"}, {key::page_down, key::enter}, 0, "53"},  // a cell of three values
        {{"0", "100", "50"}, {key::page_up, key::enter}, 0, "47"},
        {{"0", "100", "50"}, {key::tab, key::tab, key::tab, key::down, key::enter}, 0, "60"},
        {{"0", "100", "50"}, {key::tab, key::tab, key::tab, key::text("7"), key::enter}, 0, "70"},
        {{"0", "100", "50"}, {key::tab, key::tab, key::text("1"), key::enter}, 0, "50"},  // 150 is above the maximum
        {{"0", "100", "50"}, {key::tab, key::tab, key::text("1"), key::down, key::enter}, 0, "100"},
        {{"0", "100", "50"}, {key::back_tab, key::text("9"), key::enter}, 0, "59"},  // back from OK: the rightmost digit
        {{"-50", "50", "0"}, {key::tab, key::tab, key::text("5"), key::enter}, 0, "0"},  // "5 0" is not a number
        {{"10", "20", "5"}, {key::enter}, 0, "10"},
        {{"10", "20", "30"}, {key::enter}, 0, "20"},
        {{"5", "1", "3"}, {key::down, key::enter}, 0, "5"},
        {{"0", "100", "50"}, {key::tab, key::enter}, 1, ""},
        {{"0", "100", "50"}, {key::text("C")}, 1, ""},
        {{"0", "100", "50"}, {key::text("x"), key::text("o")}, 0, "50"},
        {{"0", "100", "50"}, {key::escape}, 255, ""},
        // Cancel gives no answer (the status says why), but the other buttons do.
        {{"0", "100", "50", "--help-button"}, {key::tab, key::tab, key::enter}, 2, "50"},
        {{"0", "100", "50", "--extra-button"}, {key::down, key::tab, key::enter}, 3, "51"},
        {{"0", "100", "50", "--no-ok"}, {key::tab, key::enter}, 0, "50"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args(c.range.begin() + 3, c.range.end());
        args.insert(args.end(), {"--rangebox", "Pick", "0", "56"});
        args.insert(args.end(), c.range.begin(), c.range.begin() + 3);
        Process run = start(args, on_terminal());
        ASSERT_TRUE(run.wait_for_text("Cancel"));
        for (const Key& k : c.keys) run.send_key(k);
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, c.status) << c.range[0] << " " << c.range[1] << " " << c.range[2] << "\n"
                                           << run.screen_dump();
        EXPECT_EQ(result.stderr_text, c.answer) << c.range[0] << " " << c.range[1] << " " << c.range[2];
    }
}

TEST(RangeBox, ClickOnTheSliderEditsTheLeftmostDigit) {
    Process run = start({"--rangebox", "Pick", "0", "56", "0", "999", "50"}, on_terminal());
    ASSERT_TRUE(run.wait_for_text("Cancel"));
    std::optional<Position> number = run.find_text(" 50");
    ASSERT_TRUE(number.has_value());
    ASSERT_TRUE(run.click(number->row, 30));
    ASSERT_TRUE(run.wait_until([&](const Process& p) { return p.cursor() == *number; }, "cursor on the first digit"));
    run.send_key(key::text("3"));
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "350");
}

TEST(RangeBox, ResizeKeepsTheValueAndFocus) {
    Process run = start({"--rangebox", "Pick", "0", "0", "0", "100", "50"}, on_terminal());
    ASSERT_TRUE(run.wait_for_text("Cancel"));
    run.send_keys({key::down, key::tab});
    ASSERT_TRUE(run.wait_for_text(" 51"));
    const Position before = *run.find_text(" 51");
    run.resize({20, 60});
    ASSERT_TRUE(run.wait_until(
        [&](const Process& p) {
            std::optional<Position> now = p.find_text(" 51");
            return now.has_value() && now->col != before.col && p.find_text("Cancel").has_value();
        },
        "the box again, centred on the smaller screen"));
    run.send_key(key::enter);  // Cancel still has the focus
    EXPECT_EQ(finish(run).status, 1);
}

}  // namespace
}  // namespace tavlet::e2e
