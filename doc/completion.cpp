// SPDX-License-Identifier: GPL-2.0-only
#include <algorithm>
#include <cstring>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "front/box_table.h"
#include "front/options.h"
#include "tables_doc.h"

namespace {

// Words scripts use that the help text does not list: the driver's own and
// a few options the help hides.
constexpr const char *unlisted_words[] = {"and-widget", "create-rc", "file", "args", "iso-week", "topleft"};

// Options whose argument is a file although their argument text says
// "<str>", and the driver's --file.
constexpr const char *file_argument_options[] = {"hfile", "create-rc", "file"};

// The completion a placeholder of an argument text asks for, or null.
const char *completion_of(const std::string &placeholder) {
    if (placeholder == "<file>" || placeholder == "<filepath>") return "file";
    if (placeholder == "<directory>") return "directory";
    if (placeholder == "<command>") return "command";
    return nullptr;
}

// Splits at runs of whitespace, so a word's index is its argument position, and empty text gives
// an empty list.
std::vector<std::string> words_of(const char *text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::vector<std::string> offered_options() {
    std::vector<std::string> names;
    // Null usage marks an option the help hides; such a row is offered only if unlisted_words
    // names it too.
    for (int i = 0; i < tvl_option_count; ++i)
        if (tvl_option_usage(tvl_options[i]) != nullptr) names.push_back(tvl_options[i].name);
    for (const char *name : unlisted_words) names.push_back(name);
    // std::unique drops only neighbouring equals, so the sort has to come first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// One case arm per box option: the argument positions that take names.
void write_box_arms(std::ostream &out) {
    std::vector<std::string> plain;
    for (int i = 0; i < tvl_option_count; ++i) {
        const tvl_option &row = tvl_options[i];
        // A row needs both the box bit and a box found for its code; anything else gets no arm
        // here.
        if ((row.kinds & TVL_KIND_BOX) == 0 || tvl_find_box(row.code) == nullptr) continue;
        const tvl_option *listed = &row;
        // A box row without usage text borrows that of a row with the same code. The condition
        // tests listed again, so the search stops at the first such row; if there is none, listed
        // stays on the row itself and no positions are written.
        for (int j = 0; j < tvl_option_count && tvl_option_usage(*listed) == nullptr; ++j)
            if (tvl_options[j].code == row.code && tvl_option_usage(tvl_options[j]) != nullptr) listed = &tvl_options[j];
        std::string arms;
        if (tvl_option_usage(*listed) != nullptr) {
            const std::vector<std::string> words = words_of(tvl_option_usage(*listed));
            for (size_t k = 0; k < words.size(); ++k)
                if (const char *kind = completion_of(words[k]))
                    arms += " " + std::to_string(k + 1) + ") kind=" + kind + " ;;";
        }
        // Boxes that take no names still need an arm: it ends the backward search, so an earlier
        // box on the line cannot claim the word. They share one arm, written last.
        if (arms.empty()) {
            plain.push_back(std::string("--") + row.name);
            continue;
        }
        // The outer break stands after the inner esac, so the search ends here even when the
        // position matches none of the arms and kind stays empty.
        out << "        --" << row.name << ")\n            case $((COMP_CWORD - i)) in" << arms
            << " esac\n            break ;;\n";
    }
    std::string joined;
    for (const std::string &word : plain) joined += (joined.empty() ? "" : "|") + word;
    out << "        " << joined << ") break ;;\n";
}

// Writes the arms for the word just before the cursor. They only set kind, which the end of the
// script turns into completions, except --default-button, which answers at once.
void write_option_arms(std::ostream &out) {
    std::vector<std::string> files;
    for (const char *name : file_argument_options) files.push_back(std::string("--") + name);
    for (int i = 0; i < tvl_option_count; ++i) {
        const tvl_option &row = tvl_options[i];
        // Box options are left out because write_box_arms handles their arguments by position.
        if ((row.kinds & TVL_KIND_BOX) != 0 || row.arg_text == nullptr) continue;
        const std::vector<std::string> words = words_of(row.arg_text);
        // Only a single-word argument that asks for a file counts; a lone <directory> or <command>
        // adds nothing here. The null test must come before strcmp, which may not be given null.
        if (words.size() == 1 && completion_of(words[0]) != nullptr &&
            strcmp(completion_of(words[0]), "file") == 0)
            files.push_back(std::string("--") + row.name);
    }
    std::string joined;
    for (const std::string &word : files) joined += (joined.empty() ? "" : "|") + word;
    out << "    " << joined << ") kind=file ;;\n";
    // These are fixed words rather than file names, so the arm fills COMPREPLY itself and returns
    // before the later steps.
    out << "    --default-button)\n"
           "        COMPREPLY=($(compgen -W \"ok yes cancel no help extra\" -- \"$cur\"))\n"
           "        return ;;\n";
}

}  // namespace

// The script tries three sources in order: the previous word, option names if the current word
// starts with a dash, then the nearest box option to the left. Once kind is set, the later two are
// skipped.
void write_completion(std::ostream &out) {
    out << "# bash completion for tavlet, generated from its option and box tables.\n"
           "# shellcheck shell=bash\n\n"
           "_tavlet() {\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=\n"
           "    local i kind=\n"
           "    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
           "    COMPREPLY=()\n\n"
           "    # The word after an option that takes a name.\n"
           "    case $prev in\n";
    write_option_arms(out);
    out << "    esac\n\n"
           "    if [[ -z $kind && $cur == -* ]]; then\n"
           "        COMPREPLY=($(compgen -W \"";
    // The first name gets "--" and later ones " --", giving one blank-separated list for compgen
    // -W.
    std::string words;
    for (const std::string &name : offered_options()) words += (words.empty() ? "--" : " --") + name;
    // The generated loop runs backwards and stops before word 0, the command itself. Meeting
    // --and-widget ends it, so a box on the far side of that word has no say.
    out << words
        << "\" -- \"$cur\"))\n"
           "        return\n"
           "    fi\n\n"
           "    # Otherwise the word's position after the nearest box option tells.\n"
           "    if [[ -z $kind ]]; then\n"
           "        for ((i = COMP_CWORD - 1; i > 0; i--)); do\n"
           "            case ${COMP_WORDS[i]} in\n"
           "            --and-widget) break ;;\n";
    // The arms go to a string first because write_box_arms indents for one level less than the
    // loop needs.
    std::ostringstream arms;
    write_box_arms(arms);
    // Indent the arms one level more inside the loop.
    std::istringstream lines(arms.str());
    // getline strips each newline, so it is put back after the four added spaces.
    for (std::string line; std::getline(lines, line);) out << "    " << line << '\n';
    // If no arm set kind, the last case matches nothing and COMPREPLY stays empty.
    out << "            esac\n"
           "        done\n"
           "    fi\n\n"
           "    case $kind in\n"
           "    file)\n"
           "        compopt -o filenames 2>/dev/null\n"
           "        COMPREPLY=($(compgen -f -- \"$cur\")) ;;\n"
           "    directory)\n"
           "        compopt -o filenames 2>/dev/null\n"
           "        COMPREPLY=($(compgen -d -- \"$cur\")) ;;\n"
           "    command)\n"
           "        COMPREPLY=($(compgen -c -- \"$cur\")) ;;\n"
           "    esac\n"
           "}\n\n"
           "complete -F _tavlet tavlet\n";
}
