// SPDX-License-Identifier: GPL-2.0-only
// The gauge's input protocol run on in-memory streams (a gauge without a
// window draws nothing), its number test and bar arithmetic, and the mixed
// gauge's status words and item bars.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "base/strings.h"
#include "boxes/gauge.h"
#include "boxes/mixedgauge.h"
#include "settings_reset.h"

namespace {

// What the gauge held when its record was dropped at the end of its input.
struct final_state {
    // Stays false when the reader never ends the gauge, so the default percent and text can't pass
    // for a real final state.
    bool dropped = false;
    int percent = 0;
    std::string text;
};
// Shared by the callback and the tests, because the callback has no other way to hand back a
// result. Clear it before each run, or the drop of an earlier gauge would stop the loop in feed at
// once.
final_state last_drop;

// Runs as the record's on_free handler and copies the percent and text out while they can still be
// read. The cast needs the callback to be the first member of the gauge object. The prompt is
// freed only when it lives outside the object, since prompt_buf is part of the object and was
// never allocated by itself.
void remember_drop(tvl_callback *record) {
    auto *gauge = reinterpret_cast<tvl_gauge_obj *>(record);
    last_drop = {true, gauge->percent, gauge->prompt != nullptr ? gauge->prompt : ""};
    if (gauge->prompt != gauge->prompt_buf) free(gauge->prompt);
}

struct run_result {
    int calls = 0;  // of the reader until the gauge ended
    final_state end;
};

// A stream on a pipe that holds the input; the writing end stays open (and
// is returned) when more is to come.
FILE *piped_input(const std::string &input, int *writer = nullptr) {
    int ends[2];
    if (pipe(ends) != 0) return nullptr;
    // The whole input must fit in the pipe: the writer is this thread.
    fcntl(ends[1], F_SETPIPE_SZ, 1 << 20);
    EXPECT_EQ(write(ends[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    if (writer != nullptr)
        *writer = ends[1];
    else
        close(ends[1]);
    return fdopen(ends[0], "r");
}

tvl_gauge_obj *new_gauge(FILE *stream) {
    auto *gauge = static_cast<tvl_gauge_obj *>(calloc(1, sizeof(tvl_gauge_obj)));
    gauge->percent = 7;
    gauge->prompt = tvl_strclone("start");
    gauge->callback.data_in = stream;
    gauge->callback.on_free = remember_drop;
    last_drop = {};
    return gauge;
}

// Feeds the whole input to a gauge that starts at 7% with the text "start"
// and calls the reader until the gauge ends.
run_result feed(const std::string &input) {
    tvl_gauge_obj *gauge = new_gauge(piped_input(input));
    run_result run;
    while (run.calls < 50 && !last_drop.dropped) {
        ++run.calls;
        tvl_gauge_input(gauge);
    }
    run.end = last_drop;
    return run;
}

class GaugeInput : public settings_reset {};

struct input_case {
    const char *what;
    std::string input;
    int percent;
    std::string text;
};

// Input that is all there, ended, is handled in one call: every line in
// order, the last percentage and the last whole block winning.
TEST_F(GaugeInput, LinesAndBlocksMoveTheBarAndReplaceTheText) {
    const std::string a600(600, 'a'), b500(500, 'b'), c400(400, 'c'), x1023(1023, 'x');
    std::string burst;
    for (int i = 0; i < 100000; ++i) burst += std::to_string(i % 101) + "\n";
    const input_case cases[] = {
        {"a number", "50\n", 50, "start"},
        {"block with a number first", "XXX\n30\nNew text\nXXX\n", 30, "New text\n"},
        {"block of text lines", "XXX\nfirst\nsecond\nXXX\n", 7, "first\nsecond\n"},
        {"numbers inside a block are text", "XXX\nhead\n12\nXXX\n", 7, "head\n12\n"},
        {"letters and negatives ignored", "letters\n 42 \n-5\n", 42, "start"},
        {"an empty line is 0", "\n", 0, "start"},
        {"number then letters", "12abc\n", 7, "start"},
        {"four X still a marker", "XXXX\nfour\nXXXX\n", 7, "four\n"},
        {"input ends inside a block", "XXX\npartial\n", 7, "partial\n"},
        {"input ends after the marker", "XXX\n", 7, "start"},
        {"last line without newline", "20\n30", 30, "start"},
        {"overlong lines dropped whole", "XXX\n" + a600 + "\n" + b500 + "\n" + c400 + "\nshort\nXXX\n", 7,
         a600 + "\n" + c400 + "\nshort\n"},
        {"a long line comes in pieces", x1023 + "12\n", 12, "start"},
        {"blocks replace each other", "XXX\none\nXXX\nXXX\ntwo\nXXX\n", 7, "two\n"},
        {"a burst: the last lines win", burst + "XXX\nlast\nXXX\n", 99999 % 101, "last\n"},
    };
    for (const input_case &c : cases) {
        run_result run = feed(c.input);
        EXPECT_TRUE(run.end.dropped) << c.what;
        EXPECT_EQ(run.end.percent, c.percent) << c.what;
        EXPECT_EQ(run.end.text, c.text) << c.what;
    }
}

// The reader never waits: a block cut short by the producer shows nothing
// of itself until its end marker comes, while the bar moves at once.
TEST_F(GaugeInput, AnUnfinishedBlockWaitsForTheRestWithoutBlocking) {
    int writer = -1;
    tvl_gauge_obj *gauge = new_gauge(piped_input("40\nXXX\n60\nhalf a bl", &writer));
    EXPECT_EQ(tvl_gauge_input(gauge), 1);
    EXPECT_EQ(gauge->percent, 60);
    EXPECT_STREQ(gauge->prompt, "start");
    EXPECT_EQ(tvl_gauge_input(gauge), 1);
    const std::string rest = "ock\nXXX\n70\n";
    EXPECT_EQ(write(writer, rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
    EXPECT_EQ(tvl_gauge_input(gauge), 1);
    EXPECT_EQ(gauge->percent, 70);
    EXPECT_STREQ(gauge->prompt, "half a block\n");
    close(writer);
    EXPECT_EQ(tvl_gauge_input(gauge), 0);
    EXPECT_TRUE(last_drop.dropped);
    EXPECT_EQ(last_drop.text, "half a block\n");
}

// The stream is null from calloc, and the first call must both return 0 and drop the record. The
// prompt points at the built-in buffer here, which takes the drop handler through its branch
// without a free.
TEST_F(GaugeInput, AMissingStreamEndsTheGauge) {
    auto *gauge = static_cast<tvl_gauge_obj *>(calloc(1, sizeof(tvl_gauge_obj)));
    gauge->prompt = gauge->prompt_buf;
    gauge->callback.on_free = remember_drop;
    last_drop = {};
    EXPECT_EQ(tvl_gauge_input(gauge), 0);
    EXPECT_TRUE(last_drop.dropped);
}

// Blanks around the digits and a leading plus are accepted, an empty line counts as 0, and a
// number too large for an int is held at 2147483647 instead of wrapping.
TEST(GaugeNumbers, OnlyNonNegativeNumbersEndedByBlankOrEnd) {
    struct {
        const char *line;
        bool number;
        int value;
    } const cases[] = {
        {"50\n", true, 50}, {"  42  \n", true, 42}, {"", true, 0},      {"\n", true, 0},
        {"0", true, 0},     {"7\t", true, 7},       {"+9\r", true, 9},  {"-5\n", false, 0},
        {"abc\n", false, 0}, {"12abc", false, 0},   {"3.5\n", false, 0}, {"99999999999\n", true, 2147483647},
    };
    for (const auto &c : cases) {
        int value = -1;
        EXPECT_EQ(tvl_gauge_is_number(c.line, &value), c.number) << '"' << c.line << '"';
        // For a rejected line the test leaves open what the function stores in value.
        if (c.number) {
            EXPECT_EQ(value, c.value) << '"' << c.line << '"';
        }
    }
}

// 33% of 12 cells is 3.96 and fills 3; 99% is 11.88 and fills 11, so the bar looks full only at
// 100%. The largest int as a percent must give all 72 cells, which a plain int multiplication
// would overflow. A bar of zero or negative width fills nothing.
TEST(GaugeBar, FilledCellsTruncateAndStayInsideTheBar) {
    struct {
        int percent, cells, filled;
    } const cases[] = {
        {50, 12, 6}, {33, 12, 3}, {99, 12, 11}, {100, 12, 12}, {0, 12, 0},
        {250, 12, 12}, {-5, 12, 0}, {50, 0, 0}, {50, -3, 0}, {2147483647, 72, 72},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tvl_gauge_filled(c.percent, c.cells), c.filled) << c.percent << "% of " << c.cells;
}

// Only the first character counts for digits, so "10" reads as "Failed" just like "1". A leading
// blank hides the status even with a digit after it, and a minus makes the rest a percentage. The
// word starting with byte 0xe9 covers characters that are negative where char is signed.
TEST(MixedGaugeStatus, FirstCharacterPicksTheWord) {
    struct {
        const char *status;
        tvl_status_kind kind;
        const char *text;
    } const cases[] = {
        {"0", tvl_status_kind::word, "Succeeded"},   {"1", tvl_status_kind::word, "Failed"},
        {"10", tvl_status_kind::word, "Failed"},     {"2", tvl_status_kind::word, "Passed"},
        {"3", tvl_status_kind::word, "Completed"},   {"4", tvl_status_kind::word, "Checked"},
        {"5", tvl_status_kind::word, "Done"},        {"6", tvl_status_kind::word, "Skipped"},
        {"7", tvl_status_kind::word, "In Progress"}, {"9", tvl_status_kind::word, "N/A"},
        {"8", tvl_status_kind::hidden, nullptr},     {"", tvl_status_kind::hidden, nullptr},
        {" 5", tvl_status_kind::hidden, nullptr},    {"\tx", tvl_status_kind::hidden, nullptr},
        {"-40", tvl_status_kind::percent, "40"},     {"-", tvl_status_kind::percent, ""},
        {"Working", tvl_status_kind::word, "Working"}, {"\xe9t\xe9", tvl_status_kind::word, "\xe9t\xe9"},
    };
    for (const auto &c : cases) {
        tvl_item_status shown = tvl_mixedgauge_status(c.status);
        EXPECT_EQ(shown.kind, c.kind) << '"' << c.status << '"';
        // Hidden rows expect no particular text, so only their kind is compared.
        if (c.text != nullptr) {
            EXPECT_STREQ(shown.text, c.text) << '"' << c.status << '"';
        }
    }
}

// The number is padded on the left to three characters before the sign; a longer one such as
// "12.5" widens the text instead of losing its "%".
TEST(MixedGaugeStatus, PercentTextKeepsItsSignWhateverTheNumbersLength) {
    struct {
        const char *number;
        const char *text;
    } const cases[] = {
        {"", "   %"}, {"7", "  7%"}, {"40", " 40%"}, {"100", "100%"}, {"12.5", "12.5%"},
    };
    for (const auto &c : cases) {
        char *text = tvl_mixedgauge_percent_text(c.number);
        EXPECT_STREQ(text, c.text) << '"' << c.number << '"';
        // The text is allocated for each call and belongs to the caller.
        free(text);
    }
}

// A full bar has 13 cells: 7% comes to 0.91 and shows none, 8% comes to 1.04 and shows one. Text
// without a number counts as 0, and values outside 0 to 100 are held at the ends of the bar.
TEST(MixedGaugeStatus, ItemBarCellsRoundFromHalfAPercentUp) {
    struct {
        const char *text;
        int cells;
    } const cases[] = {
        {" 40%", 5}, {"100%", 13}, {"  0%", 0}, {"  7%", 0}, {"  8%", 1}, {"50.5%", 6},
        {"abc%", 0}, {"   %", 0}, {"150%", 13}, {" -9%", 0},
    };
    for (const auto &c : cases) EXPECT_EQ(tvl_mixedgauge_cells(c.text), c.cells) << '"' << c.text << '"';
}

}  // namespace
