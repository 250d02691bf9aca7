// SPDX-License-Identifier: GPL-2.0-only
// The generated manual page against the tables it is made from: every
// option and box, every exit-status variable, every configuration variable,
// colour, binding widget and action is there, and no marker is left.
#include <gtest/gtest.h>

#include <strings.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "base/exit.h"
#include "config/rc.h"
#include "front/box_table.h"
#include "front/options.h"
#include "input/actions.h"
#include "input/bindings.h"
#include "screen/colors.h"

namespace {

// Checks the generated manual page by searching its raw roff text for words built from the
// program's own tables, so a table row missing from the page fails a test here. Each test reads
// the whole file anew through page(), which gives an empty string when the file cannot be read.
// entry_of() turns an option name into the exact bytes that open its entry, and both the option
// test and the box test search for that.
std::string page() {
    std::ifstream in(TAVLET_MAN_PAGE);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An option as the page writes it at the start of its entry.
std::string entry_of(const std::string &name) {
    std::string word = "\\fB\\-\\-";
    // Hyphens are escaped as roff wants them: "no-items" becomes \fB\-\-no\-items\fR under a .TP
    // line.
    for (char c : name) word += c == '-' ? std::string("\\-") : std::string(1, c);
    return ".TP\n" + word + "\\fR";
}

TEST(ManPage, HasAnEntryForEveryOptionWithItsDescription) {
    const std::string text = page();
    ASSERT_FALSE(text.empty()) << TAVLET_MAN_PAGE;
    for (int i = 0; i < tvl_option_count; ++i) {
        const tvl_option &row = tvl_options[i];
        // The heading either ends right after the name or goes on with a space and an argument, so
        // both forms are tried.
        size_t at = text.find(entry_of(row.name) + "\n");
        if (at == std::string::npos) at = text.find(entry_of(row.name) + " ");
        ASSERT_NE(at, std::string::npos) << "--" << row.name;
        const char *description = tvl_option_description(row);
        ASSERT_NE(description, nullptr) << "--" << row.name;
        // The entry's text starts with the description's first word.
        const std::string first_word(description, strcspn(description, " "));
        // The four characters skipped are ".TP" and its newline; without that the search would
        // stop there and take the heading itself for the body.
        const size_t heading_end = text.find('\n', at + 4);
        const std::string body = text.substr(heading_end + 1, first_word.size());
        // Case is ignored, so the page may capitalise a description that the table starts in lower
        // case.
        EXPECT_EQ(strcasecmp(body.c_str(), first_word.c_str()), 0) << "--" << row.name << ": " << body;
    }
}

TEST(ManPage, ListsEveryBoxWithItsArguments) {
    const std::string text = page();
    for (const tvl_box_family *family : tvl_box_families)
        for (const tvl_box_entry &box : family->boxes) {
            const tvl_option *row = nullptr;
            // Takes the first option row that has the box's code and also a usage.
            for (int j = 0; j < tvl_option_count && row == nullptr; ++j)
                if (tvl_options[j].code == box.code && tvl_option_usage(tvl_options[j])) row = &tvl_options[j];
            ASSERT_NE(row, nullptr);
            // The space and \fI demand an italic argument straight after the name.
            EXPECT_NE(text.find(entry_of(row->name) + " \\fI"), std::string::npos) << row->name;
        }
}

TEST(ManPage, NamesEveryExitVariableAndConfigurationWord) {
    const std::string text = page();
    for (int code : {TVL_OK, TVL_CANCEL, TVL_HELP, TVL_EXTRA, TVL_ITEM_HELP, TVL_TIMEOUT, TVL_ESC, TVL_ERROR})
        EXPECT_NE(text.find(std::string("\\fB") + tvl_exit_variable(code) + "\\fR"), std::string::npos) << code;
    for (const char *name : {"TAVLETOPTS", "TAVLETRC", "TAVLET_TTY", "ESCDELAY", "bindkey"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
    for (const tvl_rc_variable &variable : tvl_rc_variables)
        EXPECT_NE(text.find(std::string("\\fB") + variable.name + "\\fR"), std::string::npos) << variable.name;
    for (const tvl_color_entry &entry : tvl_color_table)
        EXPECT_NE(text.find(std::string("\\fB") + entry.name + "\\fR"), std::string::npos) << entry.name;
    for (const tvl_box_family *family : tvl_box_families)
        for (const tvl_widget_bindings &row : family->widgets)
            EXPECT_NE(text.find(std::string("\\fB") + row.widget + "\\fR"), std::string::npos) << row.widget;
    // TVLK_MIN itself is not looked up; TVLK_MAX is.
    for (int action = TVLK_MIN + 1; action <= TVLK_MAX; ++action)
        EXPECT_NE(text.find(std::string("\\fB") + tvl_action_name(action) + "\\fR"), std::string::npos);
}

TEST(ManPage, HasEveryMarkerReplaced) {
    const std::string text = page();
    EXPECT_EQ(text.find("\n@"), std::string::npos);
    EXPECT_EQ(text.find("@VERSION@"), std::string::npos);
    EXPECT_EQ(text.find("@DATE@"), std::string::npos);
    // An empty page would pass the three searches above, but not this one.
    EXPECT_NE(text.find(".TH TAVLET 1 \""), std::string::npos);
}

}  // namespace
