// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <dirent.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "base/result.h"
#include "base/settings.h"
#include "temp_files.h"

namespace {

// Gives each test an empty result text in a fixed buffer. The result functions may later replace
// it with heap memory, so tavlet_vars.input_result can point to either, and TearDown has to tell
// which.
class ResultText : public testing::Test {
protected:
    char buffer[2049];
    void SetUp() override {
        // Clears the quoting and separator options along with input_length, whose zero marks a
        // text that is still in the caller's buffer.
        memset(&tavlet_vars, 0, sizeof tavlet_vars);
        buffer[0] = '\0';
        tavlet_vars.input_result = buffer;
    }
    void TearDown() override {
        // Only a heap block may be freed; the buffer is part of the fixture object.
        if (tavlet_vars.input_result != buffer) free(tavlet_vars.input_result);
    }
    bool in_buffer() const { return tavlet_vars.input_result == buffer && tavlet_vars.input_length == 0; }
};

// 2047 characters and the terminator make 2048 bytes and stay in the buffer; one more character
// moves the text out, with input_length at 2048 + 1 = 2049. A later short text does not go back to
// the buffer but gets a block of 2048.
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

// Appending moves one character sooner than setting does. 2046 characters and the terminator are
// 2047 bytes and stay; adding "y" makes 2048, so the text moves to a block of 4096. What was
// already in the buffer has to be carried over.
TEST_F(ResultText, AppendMovesWhenTheTerminatorWouldReach2048) {
    tvl_add_result(std::string(2046, 'x').c_str());
    EXPECT_TRUE(in_buffer());  // 2047 bytes with terminator
    tvl_add_result("y");
    EXPECT_FALSE(in_buffer());
    EXPECT_EQ(tavlet_vars.input_length, 2u * 2048u);
    EXPECT_EQ(std::string(tavlet_vars.input_result), std::string(2046, 'x') + "y");
}

// The words w0 to w4999 take 23890 characters and the 4999 spaces between them bring the text to
// 28889, so a block of 4096 has to grow several times.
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
    // Strictly greater, as the terminator needs a byte as well.
    EXPECT_GT(tavlet_vars.input_length, expected.size());
}

// Without options an empty text needs no separator, but a given output_separator is called for
// even then. The three appended separators show the choice: the given string first, then a newline
// for separate_output, otherwise a space.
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

// The boxes whose parts stand one a line ask for a newline themselves;
// --output-separator still wins.
TEST_F(ResultText, ALineSeparatorIsANewlineUnlessAnotherIsGiven) {
    tvl_add_separator(tvl_separator_rule::by_line);
    tavlet_vars.output_separator = ",";
    tvl_add_separator(tvl_separator_rule::by_line);
    EXPECT_STREQ(tavlet_vars.input_result, "\n,");
}

struct quote_case {
    const char *word;
    bool single;
    const char *expected;
};

// Double-quote mode puts a backslash before shell specials, so a$b becomes "a\$b". Single-quote
// mode leaves $ alone but adds a backslash before a backslash or newline, and writes an apostrophe
// by closing the quotes, escaping it and opening them again. An empty word still gets its quotes,
// or it would vanish from the answer.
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
        // Bare only when every byte is read literally, in both modes.
        {"a,b.c_d+e:f@g/h-i", false, "a,b.c_d+e:f@g/h-i"},
        {"a,b.c_d+e:f@g/h-i", true, "a,b.c_d+e:f@g/h-i"},
        {"caf\xc3\xa9", true, "caf\xc3\xa9"},
        {"a\"b", true, "'a\"b'"},
        {"x=1", true, "'x=1'"},
        {"50%", false, "\"50%\""},
        {"wow!", true, "'wow!'"},
        {"\x01", false, "\"\x01\""},
    };
    for (const auto &c : cases) {
        // All rows run inside one test, so each needs its own empty text and cleared options;
        // otherwise the words would pile up.
        SetUp();
        tavlet_vars.single_quoted = c.single;
        tvl_add_quoted(c.word);
        EXPECT_STREQ(tavlet_vars.input_result, c.expected) << c.word;
        TearDown();
    }
}

// What the shell gives back for a word of the answer: a bare word as it
// is; a quoted one with the quoting rule's backslashes where the shell keeps
// them. Inside single quotes every backslash stays. Inside double quotes
// the shell drops the backslash before $ ` " and \, and a backslash-newline
// pair joins the lines; before the other specials the backslash stays.
std::string evaluated(const std::string &word, bool single) {
    std::string out;
    bool bare = !word.empty();
    // Unsigned, because isalnum must not be given a negative value and the bytes from 0x80 up have
    // to compare as large numbers.
    for (unsigned char c : word)
        if (!(c >= 0x80 || isalnum(c) || strchr(",._+:@/-", c) != nullptr)) bare = false;
    if (bare) return word;
    for (char c : word) {
        if (single) {
            if (c == '\\' || c == '\n') out += '\\';
            out += c;
        } else if (c == '\n') {
        } else {
            if (strchr("[]{}?*;~#^&()|<>", c) != nullptr) out += '\\';
            out += c;
        }
    }
    return out;
}

// The word as a single-quoted shell literal, for the test's own script.
std::string literal(const std::string &text) {
    std::string out = "'";
    // An apostrophe cannot stand inside single quotes, so the literal is closed, an escaped
    // apostrophe added, and the literal reopened.
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs in dir so that a relative redirection in an answer leaves its file there. LC_ALL=C makes
// the shell count bytes in ${#w}, which is how next_answer measures words. Standard error is
// joined to the output, so a shell complaint also shows up as a mismatch. If the shell cannot be
// started the output is empty.
std::string run_script(const std::string &shell, const std::string &script_path, const std::string &dir) {
    std::string command = "cd '" + dir + "' && LC_ALL=C " + shell + " '" + script_path + "' 2>&1";
    FILE *pipe = popen(command.c_str(), "r");
    std::string out;
    if (pipe == nullptr) return out;
    char chunk[4096];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, pipe)) > 0) out.append(chunk, got);
    pclose(pipe);
    return out;
}

// Reads "\n#<index> <count>" and then " <length>:<bytes>" per word.
bool next_answer(const std::string &out, size_t &at, int index, std::vector<std::string> &words) {
    const std::string head = "\n#" + std::to_string(index) + " ";
    if (out.compare(at, head.size(), head) != 0) return false;
    at += head.size();
    char *end = nullptr;
    const long count = strtol(out.c_str() + at, &end, 10);
    at = static_cast<size_t>(end - out.c_str());
    words.clear();
    for (long k = 0; k < count; ++k) {
        if (at >= out.size() || out[at] != ' ') return false;
        const long length = strtol(out.c_str() + at + 1, &end, 10);
        at = static_cast<size_t>(end - out.c_str());
        // Checked before the word is taken, as substr would quietly return a shorter word if the
        // output ended early.
        if (at >= out.size() || out[at] != ':' || at + 1 + static_cast<size_t>(length) > out.size()) return false;
        words.push_back(out.substr(at + 1, static_cast<size_t>(length)));
        at += 1 + static_cast<size_t>(length);
    }
    return true;
}

// Pieces that words are made of: every ASCII punctuation mark, blanks and
// control bytes, bytes of UTF-8 text, and attempts to run a command (each
// would leave a file behind).
const char *const pieces[] = {
    "!", "\"", "#", "$", "%", "&", "'", "(", ")", "*", "+", ",", "-", ".", "/", ":", ";", "<", "=", ">",
    "?", "@", "[", "\\", "]", "^", "_", "`", "{", "|", "}", "~", " ", "\t", "\n", "\r", "\x01", "\x1b",
    "\x7f", "\x80", "\xc3\xa9", "\xff", "a", "Z", "0", "word", "it's", "a\"b", "$(: >ran1)", "`: >ran2`",
    ";: >ran3;", "'$(: >ran4)'", "\"$(: >ran5)\"", ">ran6", "|: >ran7", "&: >ran8", "$((1))", "${x:=1}",
    "\\'", "'\\''", "\\\n", "$'\\n'", "\"`: >ran9`\"",
};

// Builds the answers with the quoting code, lets real shells evaluate them in one script, and
// compares the words that come back. The scratch directory must stay empty, which shows that no
// piece of a word was run as a command.
TEST_F(ResultText, EvaluatedAnswersRunNothingAndGiveTheirWordsBack) {
    constexpr int answers = 10000;
    // The fixed seed gives the same table on each run, so a failing answer number can be found
    // again.
    std::mt19937 random(20270103);
    const auto pick = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    const int piece_count = static_cast<int>(sizeof pieces / sizeof pieces[0]);

    struct answer_case {
        bool single;
        std::vector<std::string> words;
        std::string text;
    };
    std::vector<answer_case> table;
    // The reproducer first: two bare double quotes around a quoted word.
    table.push_back({true, {"a\"b", "$(: >PWNED)", "c\"d"}, ""});
    while (static_cast<int>(table.size()) < answers) {
        answer_case c{pick(2) == 0, {}, ""};
        const int word_count = 1 + pick(3);
        for (int w = 0; w < word_count; ++w) {
            std::string word;
            // Zero to six pieces, so empty words turn up too.
            const int length = pick(7);
            for (int k = 0; k < length; ++k) word += pieces[pick(piece_count)];
            c.words.push_back(word);
        }
        table.push_back(c);
    }
    for (answer_case &c : table) {
        SetUp();
        tavlet_vars.single_quoted = c.single;
        for (const std::string &word : c.words) {
            if (tvl_need_separator()) tvl_add_separator();
            tvl_add_quoted(word.c_str());
        }
        // Copied before TearDown, which may free the text it comes from.
        c.text = tavlet_vars.input_result;
        TearDown();
    }

    const temp_files files;
    const std::string scratch = files.make_dir("scratch");
    std::string script;
    for (size_t i = 0; i < table.size(); ++i) {
        // The positional parameters are cleared first, so an eval that fails shows up as zero
        // words and not as the words of the answer before.
        script += "answer=" + literal(table[i].text) + "\nset --\neval \"set -- $answer\"\n";
        script += "printf '\\n#%d %d' " + std::to_string(i) + " $#\nfor w do printf ' %d:%s' \"${#w}\" \"$w\"; done\n";
    }
    const std::string script_path = files.write("answers.sh", script);

    // Both shells run the same script, each judged against the same expected words.
    for (const char *shell : {"sh", "bash"}) {
        const std::string out = run_script(shell, script_path, scratch);
        size_t at = 0;
        int wrong = 0;
        std::vector<std::string> words;
        // Stops after five wrong answers to keep the report readable. A header that cannot be read
        // ends the loop at once, since the position of all later answers is then lost.
        for (size_t i = 0; i < table.size() && wrong < 5; ++i) {
            const answer_case &c = table[i];
            if (!next_answer(out, at, static_cast<int>(i), words)) {
                ADD_FAILURE() << shell << " stopped at answer " << i << ": " << c.text << "\n"
                              << out.substr(at, 200);
                break;
            }
            std::vector<std::string> expected;
            for (const std::string &word : c.words) expected.push_back(evaluated(word, c.single));
            if (words != expected) {
                ++wrong;
                ADD_FAILURE() << shell << (c.single ? " single" : " double") << " answer " << i << ": " << c.text;
            }
        }
        DIR *listing = opendir(scratch.c_str());
        ASSERT_NE(listing, nullptr);
        while (const dirent *entry = readdir(listing))
            if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0) {
                ADD_FAILURE() << shell << " ran something: " << entry->d_name << " was created";
                // Removed so that the next shell starts with an empty directory and is not blamed
                // for this one's files.
                unlink((scratch + "/" + entry->d_name).c_str());
            }
        closedir(listing);
    }
}

}  // namespace
