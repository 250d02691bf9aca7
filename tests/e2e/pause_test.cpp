// SPDX-License-Identifier: GPL-2.0-only
// The pause box: a countdown over OK and Cancel that ends by itself with OK.
#include "harness.h"

namespace tavlet::e2e {
namespace {

// The meter's bar is as long as the time left: 12 cells at 2 of 2
// seconds, 6 at 1, none at 0; then the box ends with OK.
TEST(Pause, CountsDownWithAShrinkingBarAndEndsWithOk) {
    Process run = start({"--title", "T", "--pause", "Wait a little", "0", "0", "2"}, on_terminal());
    ASSERT_TRUE(run.wait_for_text("Cancel"));
    ASSERT_TRUE(run.wait_for_text_at(10, "  2 "));
    EXPECT_TRUE(run.wait_shows(7, 29, R"(
┌───────T──────────┐
│ Wait a little    │
│  ┌────────────┐  │
│  │      2     │  │
│  └────────────┘  │
├──────────────────┤
│<  OK  > <Cancel> │
└──────────────────┘
)")) << run.screen_dump();
    EXPECT_FALSE(run.cursor_visible());
    EXPECT_EQ(reversed_run(run, 10, 33), 12) << run.screen_dump();
    // The whole row may arrive in pieces: wait for the count and the bar.
    for (const auto& step : {std::pair{"  1 ", 6}, std::pair{"  0 ", 0}}) {
        const char *count = step.first;
        int bar = step.second;
        ASSERT_TRUE(run.wait_until(
            [&](const Process& p) {
                return p.row_text(10).find(count) != std::string::npos && reversed_run(p, 10, 33) == bar;
            },
            std::string(count) + " over a bar of " + std::to_string(bar)));
    }
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.stderr_text, "");
}

TEST(Pause, ZeroSecondsShowsAnEmptyBarOnce) {
    Process run = start({"--pause", "", "0", "0", "0"}, on_terminal());
    ASSERT_TRUE(run.wait_for_text("  0 "));
    std::optional<Position> zero = run.find_text("  0 ");
    ASSERT_TRUE(zero.has_value());
    for (int col = 0; col < run.size().cols; ++col)
        EXPECT_FALSE(run.cell(zero->row, col).reverse) << "column " << col << "\n" << run.screen_dump();
    EXPECT_EQ(finish(run).status, 0);
}

// Where the row holds the template from its left edge ('#' stands for any
// digit, so the count may tick on); -1 when nowhere.
int template_at(const Process& p, int row, std::u32string_view shape) {
    for (int col = 0; col + static_cast<int>(shape.size()) <= p.size().cols; ++col) {
        bool fits = true;
        for (size_t i = 0; fits && i < shape.size(); ++i) {
            const char32_t ch = p.cell(row, col + static_cast<int>(i)).ch;
            fits = shape[i] == U'#' ? ch >= U'0' && ch <= U'9' : ch == shape[i];
        }
        if (fits) return col;
    }
    return -1;
}

// A count of two thousand million seconds: the full bar (the meter's width
// times the count does not fit an int), and the number cut at the meter's
// frame when the box is narrow (the buttons make it 20 columns).
TEST(Pause, ALongCountFillsTheBarAndStaysInsideTheMeter) {
    struct {
        std::string width;
        std::u32string meter_row;  // from the box's left edge
        int bar;
    } cases[] = {
        {"40", U"│  │              ##########        │  │", 32},
        {"16", U"│  │    ########│  │", 12},
    };
    for (const auto& c : cases) {
        Process run = start({"--pause", "p", "0", c.width, "2000000000"}, on_terminal());
        ASSERT_TRUE(run.wait_for_text("Cancel")) << c.width;
        const int row = run.find_text("Cancel")->row - 3;
        ASSERT_TRUE(run.wait_until(
            [&](const Process& p) {
                const int left = template_at(p, row, c.meter_row);
                return left >= 0 && reversed_run(p, row, left + 4) == c.bar;
            },
            "the meter with a full bar"))
            << c.width << "\n" << run.screen_dump();
        run.send_key(key::escape);
        EXPECT_EQ(finish(run).status, 255);
    }
}

// --timeout is shorter than the pause but does not end it.
TEST(Pause, TimeoutDoesNotCutItShort) {
    Process run = start({"--timeout", "1", "--pause", "p", "0", "0", "2"}, on_terminal());
    ASSERT_TRUE(run.wait_for_text("  0 "));
    EXPECT_EQ(finish(run).status, 0);
}

struct KeyCase {
    std::vector<std::string> options;
    std::vector<Key> keys;
    int status;
};

// Buttons answer at once; the buttons' initials mean nothing here, so the
// box then runs out and answers OK.
TEST(Pause, ButtonsEndItAtOnce) {
    const KeyCase cases[] = {
        {{}, {key::enter}, 0},
        {{}, {key::escape}, 255},
        {{}, {key::tab, key::enter}, 1},
        {{}, {key::right, key::text(" ")}, 1},
        {{}, {key::tab, key::tab, key::enter}, 0},
        {{"--extra-button"}, {key::tab, key::enter}, 3},
        {{"--help-button"}, {key::back_tab, key::enter}, 2},
        {{"--no-ok"}, {key::enter}, 0},
        {{"--default-button", "cancel"}, {key::enter}, 1},
        {{}, {key::text("c"), key::text("C")}, 0},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.options;
        args.insert(args.end(), {"--pause", "p", "0", "0", "2"});
        Process run = start(args, on_terminal().with_env("TAVLET_CANCEL", "7"));
        ASSERT_TRUE(run.wait_for_text("Cancel"));
        ASSERT_TRUE(run.wait_for_text("  2 "));
        for (const Key& k : c.keys) run.send_key(k);
        ExitResult result = finish(run);
        EXPECT_EQ(result.status, c.status == 1 ? 7 : c.status) << c.keys.size() << " keys\n" << run.screen_dump();
    }
}

TEST(Pause, ClickOnCancelEndsIt) {
    Process run = start({"--pause", "p", "0", "0", "3"}, on_terminal());
    ASSERT_TRUE(run.wait_for_text("<Cancel>"));
    Position cancel = *run.find_text("<Cancel>");
    ASSERT_TRUE(run.click(cancel.row, cancel.col + 2));
    EXPECT_EQ(finish(run).status, 1);
}

TEST(Pause, ResizeDrawsTheCountAgain) {
    Process run = start({"--pause", "p", "0", "0", "3"}, on_terminal());
    ASSERT_TRUE(run.wait_for_text("<Cancel>"));
    const Position before = *run.find_text("<Cancel>");
    run.resize({20, 50});
    ASSERT_TRUE(run.wait_until(
        [&](const Process& p) {
            std::optional<Position> now = p.find_text("<Cancel>");
            return now.has_value() && now->col != before.col;
        },
        "the box centred on the smaller screen"));
    ASSERT_TRUE(run.wait_for_text("  0 "));
    EXPECT_EQ(finish(run).status, 0);
}

// The help text opened from the box waits for its keys like any box does:
// it stays over the box, it scrolls, and its exit button brings the box
// back, which goes on.
TEST(Pause, TheHelpTextWaitsForItsKeys) {
    Files files;
    std::string text;
    for (int line = 1; line <= 40; ++line) text += "help line " + std::to_string(line) + "\n";
    const std::string help = files.write("help", text);
    Process run = start({"--hfile", help, "--pause", "p", "0", "0", "30"}, on_terminal());
    ASSERT_TRUE(run.wait_for_text("<Cancel>"));
    run.send_key(key::f(1));
    ASSERT_TRUE(run.wait_until([](const Process& p) { return p.find_text("help line 1 ") && !p.find_text("<Cancel>"); },
                               "the help text over the box"));
    // A help text that took the first poll without a key as its end would
    // have the box drawn over it again within a few milliseconds.
    EXPECT_FALSE(run.wait_until([](const Process& p) { return p.find_text("<Cancel>").has_value(); },
                                "the box drawn over the help text", Duration(300)))
        << run.screen_dump();
    run.send_key(key::end);
    ASSERT_TRUE(run.wait_for_text("help line 40")) << run.screen_dump();
    run.send_key(key::enter);
    ASSERT_TRUE(run.wait_until([](const Process& p) { return !p.find_text("help line") && p.find_text("<Cancel>"); },
                               "the pause box again"));
    run.send_keys({key::tab, key::enter});
    EXPECT_EQ(finish(run).status, 1) << run.screen_dump();
}

}  // namespace
}  // namespace tavlet::e2e
