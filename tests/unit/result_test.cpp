#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "base/result.h"
#include "base/settings.h"
#include "temp_files.h"

namespace {

class ResultText : public testing::Test {
protected:
    char buffer[2049];
    void SetUp() override {
        memset(&tavlet_vars, 0, sizeof tavlet_vars);
        buffer[0] = '\0';
        tavlet_vars.input_result = buffer;
    }
    void TearDown() override {
        if (tavlet_vars.input_result != buffer) free(tavlet_vars.input_result);
    }
    bool in_buffer() const { return tavlet_vars.input_result == buffer && tavlet_vars.input_length == 0; }
};

TEST_F(ResultText, SetMovesToTheHeapAt2048Characters) {
    tvl_set_result(std::string(2047, 'a').c_str());
    EXPECT_TRUE(in_buffer());
    tvl_set_result(std::string(2048, 'b').c_str());
    EXPECT_FALSE(in_buffer());
    EXPECT_EQ(tavlet_vars.input_length, 2049u);
    EXPECT_EQ(std::string(tavlet_vars.input_result), std::string(2048, 'b'));
    tvl_set_result("short");  // a heap text is replaced by a fresh heap block
    EXPECT_STREQ(tavlet_vars.input_result, "short");
    EXPECT_EQ(tavlet_vars.input_length, 2048u);
}

TEST_F(ResultText, AppendMovesWhenTheTerminatorWouldReach2048) {
    tvl_add_result(std::string(2046, 'x').c_str());
    EXPECT_TRUE(in_buffer());  // 2047 bytes with terminator
    tvl_add_result("y");
    EXPECT_FALSE(in_buffer());
    EXPECT_EQ(tavlet_vars.input_length, 2u * 2048u);
    EXPECT_EQ(std::string(tavlet_vars.input_result), std::string(2046, 'x') + "y");
}

TEST_F(ResultText, ManyWordsGrowTheHeapAndStayIntact) {
    std::string expected;
    for (int i = 0; i < 5000; ++i) {
        std::string word = "w" + std::to_string(i);
        if (tvl_need_separator()) {
            tvl_add_separator();
            expected += ' ';
        }
        tvl_add_string(word.c_str());
        expected += word;
    }
    EXPECT_EQ(std::string(tavlet_vars.input_result), expected);
    EXPECT_GT(tavlet_vars.input_length, expected.size());
}

TEST_F(ResultText, SeparatorsFollowTheOptions) {
    EXPECT_FALSE(tvl_need_separator());
    tavlet_vars.output_separator = ",";
    EXPECT_TRUE(tvl_need_separator());
    tvl_add_separator();
    tavlet_vars.output_separator = nullptr;
    tavlet_vars.separate_output = true;
    tvl_add_separator();
    tavlet_vars.separate_output = false;
    tvl_add_separator();
    EXPECT_STREQ(tavlet_vars.input_result, ",\n ");
}

struct quote_case {
    const char *word;
    bool single;
    const char *expected;
};

TEST_F(ResultText, QuotingWrapsOnlyWordsThatNeedIt) {
    const quote_case cases[] = {
        {"plain", false, "plain"},
        {"two words", false, "\"two words\""},
        {"a$b", false, "\"a\\$b\""},
        {"x;y", false, "\"x\\;y\""},
        {"", false, "\"\""},
        {"say \"hi\"", false, "\"say \\\"hi\\\"\""},
        {"it's", false, "\"it's\""},
        {"", true, "''"},
        {"a$b", true, "'a$b'"},
        {"it's here", true, "'it'\\''s here'"},
        {"back\\slash", true, "'back\\\\slash'"},
        {"line\nbreak", true, "'line\\\nbreak'"},
        {"tab\there", true, "'tab\there'"},
    };
    for (const auto &c : cases) {
        SetUp();
        tavlet_vars.single_quoted = c.single;
        tvl_add_quoted(c.word);
        EXPECT_STREQ(tavlet_vars.input_result, c.expected) << c.word;
        TearDown();
    }
}

// Evaluates `value=<quoted word>` in sh, in the directory of `files`, and
// reads back the value.
std::string eval_in_shell(const temp_files &files, const std::string &quoted) {
    files.write("script", "value=" + quoted + "\nprintf '%s' \"$value\"");
    std::string command = "cd '" + files.dir() + "' && sh script";
    FILE *pipe = popen(command.c_str(), "r");
    std::string out;
    char chunk[256];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, pipe)) > 0) out.append(chunk, got);
    pclose(pipe);
    return out;
}

TEST_F(ResultText, SingleQuotedAnswersNeverRunAnythingWhenEvaluated) {
    // Each word that would run something touches "ran" in the script's
    // directory.
    const temp_files files;
    const std::string marker = files.path("ran");
    const char *nasty[] = {
        "it's", "'; touch ran; '", "$(touch ran)", "`touch ran`", "a; touch ran", "two\nlines",
        "back\\slash", "end\\", "'", "''", "\\'", "x' `touch ran` '",
    };
    for (const char *word : nasty) {
        unlink(marker.c_str());
        SetUp();
        tavlet_vars.single_quoted = true;
        tvl_add_quoted(word);
        std::string value = eval_in_shell(files, tavlet_vars.input_result);
        TearDown();
        // The value is the word with a backslash added before each backslash
        // and each newline.
        std::string expected;
        for (const char *p = word; *p != '\0'; ++p) {
            if (*p == '\\' || *p == '\n') expected += '\\';
            expected += *p;
        }
        EXPECT_EQ(value, expected) << word;
        EXPECT_NE(access(marker.c_str(), F_OK), 0) << "ran something: " << word;

        // Double quotes keep every special behind a backslash: nothing runs
        // there either, and an apostrophe no longer leaves a quote open.
        SetUp();
        tvl_add_quoted(word);
        eval_in_shell(files, tavlet_vars.input_result);
        TearDown();
        EXPECT_NE(access(marker.c_str(), F_OK), 0) << "ran something in double quotes: " << word;
    }
    SetUp();
    tvl_add_quoted("it's");
    EXPECT_EQ(eval_in_shell(files, tavlet_vars.input_result), "it's");
    TearDown();
}

}  // namespace
