// SPDX-License-Identifier: GPL-2.0-only
// A fixture base for the tests of a box's answer: default settings (as
// settings_reset gives them) and an empty answer buffer, freed afterwards
// when the code under test replaced it.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "base/settings.h"
#include "settings_reset.h"

class answer_reset : public settings_reset {
protected:
    char buffer[2049];
    void SetUp() override {
        settings_reset::SetUp();
        buffer[0] = '\0';
        tavlet_vars.input_result = buffer;
    }
    void TearDown() override {
        if (tavlet_vars.input_result != buffer) free(tavlet_vars.input_result);
        settings_reset::TearDown();
    }
    std::string answer() const { return tavlet_vars.input_result; }
    // Starts one case of a table afresh: default settings, the empty buffer,
    // the answer's options named by their words and --output-separator.
    void start_case(const std::vector<const char *> &options, const char *separator);
};

// Sets the answer's options named by their command-line words, as the option
// pass would.
inline void apply_options(const std::vector<const char *> &options) {
    for (const std::string option : options) {
        if (option == "--quoted") tavlet_vars.quoted = true;
        if (option == "--single-quoted") tavlet_vars.single_quoted = true;
        if (option == "--separate-output") tavlet_vars.separate_output = true;
        if (option == "--help-status") tavlet_vars.help_status = true;
        if (option == "--item-help") tavlet_vars.item_help = true;
        if (option == "--help-tags") tavlet_vars.help_tags = true;
    }
}

inline void answer_reset::start_case(const std::vector<const char *> &options, const char *separator) {
    tavlet_vars = {};
    buffer[0] = '\0';
    tavlet_vars.input_result = buffer;
    apply_options(options);
    tavlet_vars.output_separator = separator;
}
