// The driver's chain of boxes and its trace, as a script meets them: what
// --clear does however a box ends, and the trace header's time stamp.
#include "harness.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace tavlet::e2e {
namespace {

// With the answer stream on the terminal the boxes are drawn on the normal
// screen, so what the run left there is still visible after it ended.
TEST(Clear, TheScreenIsClearedAfterTheBoxWhateverKeyEndedIt) {
    struct Case {
        const char* name;
        Key key;
        int status;
    };
    const Case cases[] = {{"Enter", key::enter, 0}, {"Esc", key::escape, 255}};
    for (const Case& c : cases) {
        Process run = start({"--clear", "--keep-window", "--msgbox", "kept", "0", "0"},
                            Options().with_stdout_on_terminal().with_stderr_on_terminal());
        ASSERT_TRUE(run.wait_for_text("kept")) << c.name;
        ASSERT_TRUE(run.wait_for_text("OK")) << c.name;
        run.send_key(c.key);
        ExitResult result = run.wait_exit();
        EXPECT_EQ(result.status, c.status) << c.name << "\n" << result;
        EXPECT_EQ(run.terminal_restored(), "") << c.name;
        EXPECT_FALSE(run.find_text("kept").has_value()) << c.name << "\n" << run.screen_dump();
    }
}

// A locale of its own (built with localedef, when the system has it) whose
// weekday and month names are not the English ones.
std::string german_locale(const Files& files) {
    std::string command = "localedef -i de_DE -f UTF-8 " + files.path("de_DE.UTF-8") + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0 ? files.dir() : "";
}

// The header and footer stamps keep the fixed asctime form (English names,
// 24 characters) whatever the caller's locale, so tools reading the trace
// can parse them.
TEST(Trace, TimeStampsKeepTheirFormInAnyLocale) {
    Files files;
    std::string locales = german_locale(files);
    if (locales.empty()) GTEST_SKIP() << "localedef cannot build de_DE";
    std::string trace = files.path("trace");
    Process run = start({"--trace", trace, "--title", "x"},
                        Options().with_env("LOCPATH", locales).with_env("LC_ALL", "de_DE.UTF-8"));
    ExitResult result = run.wait_exit();
    EXPECT_EQ(result.status, 0) << result;
    const std::regex stamp(
        "(Sun|Mon|Tue|Wed|Thu|Fri|Sat) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 123][0-9] "
        "[0-2][0-9]:[0-5][0-9]:[0-6][0-9] [0-9]{4}\n");
    std::string text = Files::read(trace);
    std::smatch match;
    for (const char* label : {"## opened at ", "## closed at "}) {
        size_t at = text.find(label);
        ASSERT_NE(at, std::string::npos) << label << "\n" << text;
        std::string rest = text.substr(at + strlen(label), 25);
        EXPECT_TRUE(std::regex_match(rest, stamp)) << label << "[" << rest << "]";
    }
}

// What the driver records of a chain: the argument preparation, every box it
// runs with its status and answer, and the usage error that ends a chain
// whose last options name no box.
TEST(Trace, TheDriverRecordsEachBoxItsStatusAndAnswer) {
    Files files;
    std::string trace = files.path("trace");
    Process run = start({"--trace", trace, "--stdout", "--last-key", "--msgbox", "first", "0", "0", "--and-widget",
                         "--title", "x"},
                        Options().with_stderr_on_terminal());
    ASSERT_TRUE(run.wait_for_text("first"));
    ASSERT_TRUE(run.wait_for_text("OK"));
    run.send_key(key::enter);
    ExitResult result = run.wait_exit();
    EXPECT_EQ(result.status, 255) << result;
    EXPECT_EQ(result.stdout_text, "10");
    EXPECT_EQ(run.terminal_restored(), "");
    const std::string text = Files::read(trace);
    const char* expected[] = {
        "# discarding 2 parameters starting with argv[1] (--trace)\n",
        "# discarding 1 parameters starting with argv[1] (--stdout)\n",
        "# init_result\n",
        "# process_common_options, offset 1:9\n",
        "# execute --msgbox\n",
        "# widget returns 0\n",
        "# input_result:\n10\n",
        "# process_common_options, offset 7:9\n",
        "## Error: Expected a box option",
    };
    size_t at = 0;
    for (const char* line : expected) {
        size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing after offset " << at << ": " << line << "\n" << text;
        at = found + strlen(line);
    }
}

}  // namespace
}  // namespace tavlet::e2e
