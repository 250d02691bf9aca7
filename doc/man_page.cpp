// SPDX-License-Identifier: GPL-2.0-only
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "base/exit.h"
#include "base/version.h"
#include "config/rc.h"
#include "front/box_table.h"
#include "front/options.h"
#include "input/actions.h"
#include "input/bindings.h"
#include "screen/colors.h"
#include "tables_doc.h"

namespace {

// Plain text as roff: backslashes escaped, option dashes kept as dashes, no
// control character at the start of a line.
std::string roff(const std::string &text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A dash is escaped only when it touches another dash in the source text, so
        // "--help-button" becomes "\-\-help-button" and the single dash inside stays a hyphen.
        const bool in_dashes = c == '-' && ((i > 0 && text[i - 1] == '-') || (i + 1 < text.size() && text[i + 1] == '-'));
        if (c == '\\')
            out += "\\e";
        else if (in_dashes)
            out += "\\-";  // an option word, not a hyphen
        else
            out += c;
    }
    // roff reads a leading dot or apostrophe as the start of a request. The zero-width \& in front
    // makes it ordinary text.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

// A description as a sentence.
std::string sentence(const char *description) {
    // Escaping comes first, so text that opens with an option word now starts with a backslash and
    // toupper leaves it alone: "--timeout ran out" keeps its small t.
    std::string text = roff(description);
    // The cast matters because toupper is undefined for negative char values.
    if (!text.empty()) text[0] = static_cast<char>(toupper(static_cast<unsigned char>(text[0])));
    if (!text.empty() && strchr(".?!", text.back()) == nullptr) text += '.';
    return text;
}

// Unlike roff(), this escapes every dash, since the whole name is an option word: "help-button"
// becomes "\fB\-\-help\-button\fR".
std::string option_word(const char *name) {
    std::string out = "\\fB\\-\\-";
    for (const char *p = name; *p != '\0'; ++p) out += *p == '-' ? std::string("\\-") : std::string(1, *p);
    return out + "\\fR";
}

// "<text> <height> [<init>]" as roff, the placeholders in italics.
std::string argument_roff(const char *arg_text) {
    std::string out;
    // The angle brackets turn into font changes and square brackets pass through, so "<text>
    // [<init>]" becomes "\fItext\fR [\fIinit\fR]".
    for (const char *p = arg_text; *p != '\0'; ++p) {
        if (*p == '<')
            out += "\\fI";
        else if (*p == '>')
            out += "\\fR";
        else if (*p == '\\')
            out += "\\e";
        else
            out += *p;
    }
    return out;
}

// Options whose words the help text hides still take arguments; those are
// shown here as their value kind or their listed alias tells.
const char *shown_argument(const tvl_option &row) {
    // The order decides: the row's own usage wins, then the fixed case, then a box alias, and the
    // value kind comes last. The result is never null; an empty string means no argument.
    if (const char *usage = tvl_option_usage(row)) return usage;
    if (row.code == o_create_rc) return "<file>";
    // Only box rows borrow from an alias, and the first row in table order with the same code and
    // a usage text supplies it.
    for (int i = 0; i < tvl_option_count; ++i)
        if (tvl_options[i].code == row.code && tvl_option_usage(tvl_options[i]) != nullptr &&
            (row.kinds & TVL_KIND_BOX) != 0)
            return tvl_option_usage(tvl_options[i]);
    if (row.value_kind == TVL_VALUE_STRING) return "<str>";
    if (row.value_kind == TVL_VALUE_NUMBER) return "<n>";
    return "";
}

enum class section { boxes, common, special };

// Puts each row in exactly one section. The box bit wins over other bits, while special needs
// kinds to equal TVL_KIND_SPECIAL exactly; a row that mixes it with another non-box kind is listed
// as common.
section section_of(const tvl_option &row) {
    if ((row.kinds & TVL_KIND_BOX) != 0) return section::boxes;
    if (row.kinds == TVL_KIND_SPECIAL) return section::special;
    return section::common;
}

void write_options(std::ostream &out, section wanted) {
    std::vector<const tvl_option *> rows;
    for (int i = 0; i < tvl_option_count; ++i)
        if (section_of(tvl_options[i]) == wanted) rows.push_back(&tvl_options[i]);
    // Pointers are sorted, so the option table keeps its own order. strcmp compares bytes,
    // whatever the locale.
    std::sort(rows.begin(), rows.end(),
              [](const tvl_option *a, const tvl_option *b) { return strcmp(a->name, b->name) < 0; });
    for (const tvl_option *row : rows) {
        const char *argument = shown_argument(*row);
        out << ".TP\n" << option_word(row->name);
        // The blank belongs to the argument, so an option without one leaves no trailing space.
        if (*argument != '\0') out << ' ' << argument_roff(argument);
        out << '\n' << sentence(tvl_option_description(*row)) << '\n';
    }
}

struct exit_row {
    // The value as the program's code uses it, before it is cut to the eight bits a shell sees.
    int code;
    const char *meaning;
};

constexpr exit_row exit_rows[] = {
    {TVL_OK, "OK, Yes or Exit was pressed, or the box ended by itself; the answer was written"},
    {TVL_CANCEL, "Cancel or No was pressed"},
    {TVL_HELP, "Help was pressed (with --help-button); the answer names the item or field"},
    {TVL_EXTRA, "Extra was pressed (with --extra-button)"},
    {TVL_ITEM_HELP, "Help was pressed on an item (with --item-help); the exit status is 2 unless TAVLET_ITEM_HELP is set"},
    {TVL_TIMEOUT, "--timeout ran out while TAVLET_TIMEOUT was set; the status is then that variable's value"},
    {TVL_ESC, "Esc was pressed"},
    {TVL_ERROR, "an error: a wrong command line, a file that cannot be read, no usable terminal; the message is on standard error"},
};

void write_exit_status(std::ostream &out) {
    out << "Each status can be replaced by a number in the variable named beside it.\n";
    for (const exit_row &row : exit_rows) {
        // A process status keeps only the low eight bits, so a code of -1 is printed as 255. The
        // variable lookup below still needs the uncut code.
        const int status = row.code & 0xff;
        out << ".TP\n\\fB" << status << "\\fR";
        if (const char *variable = tvl_exit_variable(row.code)) out << " (\\fB" << variable << "\\fR)";
        out << '\n' << sentence(row.meaning) << '\n';
    }
}

void write_rc_variables(std::ostream &out) {
    // Indexed by variable.kind, so the order must match that enumeration's values, and a new kind
    // needs an entry here.
    static const char *const kinds[] = {"number", "\"string\"", "ON|OFF"};
    for (const tvl_rc_variable &variable : tvl_rc_variables)
        out << ".TP\n\\fB" << variable.name << "\\fR = \\fI" << kinds[variable.kind] << "\\fR\n"
            << sentence(variable.description) << '\n';
}

void write_rc_colors(std::ostream &out) {
    out << "Each screen element's colour, with its default:\n";
    // sentence() supplies the full stop that separates the comment from "Default:".
    for (const tvl_color_entry &entry : tvl_color_table)
        out << ".TP\n\\fB" << entry.name << "\\fR\n"
            << sentence(entry.comment) << " Default: (" << tvl_color_name(entry.foreground) << ','
            << tvl_color_name(entry.background) << ',' << (entry.highlight ? "ON" : "OFF") << ").\n";
}

void write_bindkey_widgets(std::ostream &out) {
    std::string line;
    for (const tvl_box_family *family : tvl_box_families)
        for (const tvl_widget_bindings &row : family->widgets)
            line += std::string(line.empty() ? "" : ", ") + "\\fB" + row.widget + "\\fR";
    out << line << ".\n";
}

void write_bindkey_actions(std::ostream &out) {
    std::string line;
    // The lower bound is exclusive and the upper one inclusive: TVLK_MIN itself is not listed,
    // TVLK_MAX is.
    for (int action = TVLK_MIN + 1; action <= TVLK_MAX; ++action)
        line += std::string(line.empty() ? "" : ", ") + "\\fB" + tvl_action_name(action) + "\\fR";
    out << line << ".\n";
}

// Ties a whole template line, both @ signs included, to the function that writes its replacement.
struct marker {
    const char *name;
    void (*write)(std::ostream &);
};

// Lambdas without captures convert to plain function pointers; here they fix the section argument
// so that write_options fits the common signature.
constexpr marker markers[] = {
    {"@BOXES@", [](std::ostream &out) { write_options(out, section::boxes); }},
    {"@COMMON_OPTIONS@", [](std::ostream &out) { write_options(out, section::common); }},
    {"@SPECIAL_OPTIONS@", [](std::ostream &out) { write_options(out, section::special); }},
    {"@EXIT_STATUS@", write_exit_status},
    {"@RC_VARIABLES@", write_rc_variables},
    {"@RC_COLORS@", write_rc_colors},
    {"@BINDKEY_WIDGETS@", write_bindkey_widgets},
    {"@BINDKEY_ACTIONS@", write_bindkey_actions},
};

// The search resumes behind the inserted text, so a replacement that contains the searched word is
// not expanded again. The searched word must not be empty, as that would match at every position.
void replace_all(std::string &line, const std::string &from, const std::string &to) {
    for (size_t at = line.find(from); at != std::string::npos; at = line.find(from, at + to.size()))
        line.replace(at, from.size(), to);
}

}  // namespace

bool write_man_page(std::istream &page_template, std::ostream &out, const std::string &date) {
    std::string line;
    while (std::getline(page_template, line)) {
        // This test comes before the replacements, so @VERSION@ or @DATE@ alone on a line would
        // count as an unknown marker; they need other text around them. The size test leaves "@"
        // and "@@" as ordinary text.
        if (line.size() > 2 && line.front() == '@' && line.back() == '@') {
            const marker *found = nullptr;
            for (const marker &m : markers)
                if (line == m.name) found = &m;
            // Lines before the unknown marker have already been written, so on false the output
            // holds a partial page.
            if (found == nullptr) {
                fprintf(stderr, "tavlet-docs: unknown marker %s\n", line.c_str());
                return false;
            }
            found->write(out);
            // The marker line itself is not copied; its writer has ended its own output with a
            // newline.
            continue;
        }
        replace_all(line, "@VERSION@", tvl_version());
        replace_all(line, "@DATE@", date);
        out << line << '\n';
    }
    // Reports only that the markers were known; write failures show up when the caller flushes the
    // stream.
    return true;
}
