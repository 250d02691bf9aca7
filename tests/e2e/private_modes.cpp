// SPDX-License-Identifier: GPL-2.0-only
// A pass over the program's output before libvterm sees it.
//
// libvterm 0.1 acts only on the first mode of "CSI ? a ; b h", while an xterm
// sets them all; curses sends such lists for the mouse ("CSI ? 1006 ; 1000 h")
// and for the very visible cursor. Each list is passed on as one sequence per
// mode. On the way, the cursor-key and keypad modes are noted, which libvterm
// does not report.
#include "run_state.h"

#include <cctype>

namespace tavlet::e2e {
namespace {

constexpr size_t longest_sequence = 64;

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// "\033[?1006;1000h" -> "\033[?1006h\033[?1000h"; notes DECCKM.
std::string split_mode_list(const std::string& sequence, TerminalModes& modes) {
    char final_byte = sequence.back();
    std::string params = sequence.substr(3, sequence.size() - 4);
    std::string out;
    size_t start = 0;
    while (start <= params.size()) {
        size_t end = params.find(';', start);
        if (end == std::string::npos) end = params.size();
        std::string mode = params.substr(start, end - start);
        if (mode == "1") modes.cursor_keys_application = final_byte == 'h';
        out += "\033[?" + mode + final_byte;
        start = end + 1;
    }
    return out;
}

}  // namespace

std::string PrivateModeScanner::feed(std::string_view bytes, TerminalModes& modes) {
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (pending.empty()) {
            if (c == '\033') pending = c;
            else out += c;
            continue;
        }
        bool continues = false;
        if (pending.size() == 1) {
            if (c == '[') continues = true;
            if (c == '=' || c == '>') modes.keypad_application = c == '=';
            if (c == 'c') {  // full reset
                modes.keypad_application = false;
                modes.cursor_keys_application = false;
            }
        } else if (pending.size() == 2) {
            continues = c == '?';
        } else if (is_digit(c) || c == ';') {
            continues = pending.size() < longest_sequence;
        } else if ((c == 'h' || c == 'l') && is_digit(pending.back())) {
            out += split_mode_list(pending + c, modes);
            pending.clear();
            continue;
        }
        if (continues) {
            pending += c;
            continue;
        }
        // Not a mode list: pass it on untouched, this byte too unless it
        // starts the next sequence.
        out += pending;
        pending.clear();
        if (c == '\033') pending = c;
        else out += c;
    }
    return out;
}

}  // namespace tavlet::e2e
