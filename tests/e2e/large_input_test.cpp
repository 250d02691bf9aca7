// SPDX-License-Identifier: GPL-2.0-only
// Boxes at sizes a script meets on real work: answers of 1e5 words and of a
// 10 MiB file come back byte for byte, and boxes fed a flood of lines show
// its end without holding the producer back. (How fast they are is measured
// by the benchmarks under bench/, not here.)
#include "harness.h"

#include <fcntl.h>
#include <signal.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tavlet::e2e {
namespace {

// Writes bytes into the child's standard input from a thread of its own, so
// that the test keeps reading the terminal meanwhile. The pipe stays open
// (the box keeps waiting for more) until close().
class Feeder {
public:
    explicit Feeder(std::string bytes) : bytes_(std::move(bytes)) {
        int ends[2];
        if (pipe(ends) != 0) return;
        read_end_ = ends[0];
        write_end_ = ends[1];
        fcntl(write_end_, F_SETFD, FD_CLOEXEC);
    }
    ~Feeder() {
        close();
        if (read_end_ >= 0) ::close(read_end_);
    }
    Options options() const { return on_terminal().with_given_fd(0, read_end_); }
    // After the child has started: the child holds its own copy.
    void begin() {
        ::close(read_end_);
        read_end_ = -1;
        writer_ = std::thread([this] {
            std::string_view rest = bytes_;
            while (!rest.empty()) {
                const ssize_t wrote = write(write_end_, rest.data(), rest.size());
                if (wrote <= 0) return;
                rest.remove_prefix(static_cast<size_t>(wrote));
            }
        });
    }
    // Waits until the child has taken every byte but the last pipe-full.
    void written() {
        if (writer_.joinable()) writer_.join();
    }
    void close() {
        written();
        if (write_end_ >= 0) ::close(write_end_);
        write_end_ = -1;
    }

private:
    std::string bytes_;
    int read_end_ = -1;
    int write_end_ = -1;
    std::thread writer_;
};

std::string numbered(const char *prefix, int first, int last) {
    std::string lines;
    for (int i = first; i <= last; ++i) lines += prefix + std::to_string(i) + "\n";
    return lines;
}

// The box's rows as text, for the lines it shows.
testing::AssertionResult shows_in_order(Process& run, const std::vector<std::string>& lines) {
    return run.wait_until(
        [&](const Process& p) {
            std::optional<Position> last = p.find_text(lines.back() + " ");
            if (!last) return false;
            for (size_t i = 0; i < lines.size(); ++i) {
                const int row = last->row - static_cast<int>(lines.size() - 1 - i);
                if (p.row_text(row).find(lines[i] + " ") == std::string::npos) return false;
            }
            return true;
        },
        "the lines " + lines.front() + " ... " + lines.back() + " at the bottom");
}

TEST(LargeAnswers, ChecklistOfAHundredThousandItemsAnswersEveryTag) {
    Files files;
    std::string words = "--checklist Pick 0 0 0";
    std::string answer;
    for (int i = 1; i <= 100000; ++i) {
        const std::string tag = "t" + std::to_string(i);
        words += " " + tag + " item on";
        answer += (i > 1 ? " " : "") + tag;
    }
    Process run = start({"--file", files.write("words", words)}, on_terminal());
    ASSERT_TRUE(run.wait_for_text("Pick"));
    ASSERT_TRUE(run.wait_for_text("t1 "));
    run.send_key(key::enter);
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.stderr_text == answer) << result.stderr_text.size() << " bytes, not " << answer.size();
}

TEST(LargeAnswers, EditBoxOfTenMebibytesAnswersTheFileAsItIs) {
    Files files;
    std::string text;
    for (int i = 0; text.size() < 10u << 20; ++i)
        text += "line " + std::to_string(i) + std::string(static_cast<size_t>(i % 97), 'x') + "\n";
    Process run = start({"--editbox", files.write("big", text), "10", "40"}, on_terminal());
    ASSERT_TRUE(run.wait_for_text("line 0"));
    ASSERT_TRUE(run.wait_for_text("Cancel"));
    run.send_keys({key::tab, key::enter});
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.stderr_text == text) << result.stderr_text.size() << " bytes, not " << text.size();
}

TEST(Floods, GaugeShowsTheLastPercentageOfABurst) {
    // 1e5 percentages below 42, then an "XXX" block: the last of each is
    // shown.
    std::string burst;
    for (int i = 0; i < 100000; ++i) burst += std::to_string(i % 41) + "\n";
    burst += "XXX\n42\nAll copied\nXXX\n";
    Feeder feeder(burst);
    Process run = start({"--gauge", "Copying", "10", "40"}, feeder.options());
    feeder.begin();
    EXPECT_TRUE(run.wait_for_text(" 42%")) << run.screen_dump();
    EXPECT_TRUE(run.wait_for_text("All copied")) << run.screen_dump();
    feeder.close();
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
}

TEST(Floods, ProgressBoxShowsTheLastLinesAfterAHundredThousandAndAfterAResize) {
    Feeder feeder(numbered("line ", 1, 100000));
    Process run = start({"--progressbox", "Building", "12", "40"}, feeder.options());
    feeder.begin();
    feeder.written();
    EXPECT_TRUE(shows_in_order(run, {"line 99998", "line 99999", "line 100000"})) << run.screen_dump();
    // The box is laid out again for the new screen and still shows the
    // newest lines, oldest on top.
    run.resize({30, 100});
    EXPECT_TRUE(run.wait_until([](const Process& p) { return p.find_text("┌") && p.find_text("┌")->col > 20; },
                               "the box centred on the wider screen"));
    EXPECT_TRUE(shows_in_order(run, {"line 99996", "line 99997", "line 99998", "line 99999", "line 100000"}))
        << run.screen_dump();
    feeder.close();
    ExitResult result = finish(run);
    EXPECT_EQ(result.status, 0);
}

}  // namespace
}  // namespace tavlet::e2e
