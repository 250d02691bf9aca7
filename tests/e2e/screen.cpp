// SPDX-License-Identifier: GPL-2.0-only
// The emulated terminal: libvterm set-up and everything a test reads off it.
#include "run_state.h"

#include <algorithm>
#include <ostream>
#include <sstream>

namespace tavlet::e2e {
namespace {

// Bytes from the program enter through feed_terminal, which logs them, passes them through the
// mode scanner and hands the result to libvterm. While parsing, libvterm calls back into the
// functions here, which record modes, bells and replies in Process::State. Tests then read the
// screen through Process::cell, on which the row, region, search and picture functions are built.
// attach_terminal has to run before any bytes are fed, as it creates the terminal and registers
// the callbacks.
int on_settermprop(VTermProp prop, VTermValue* value, void* user) {
    TerminalModes& modes = static_cast<Process::State*>(user)->modes;
    switch (prop) {
    case VTERM_PROP_CURSORVISIBLE: modes.cursor_visible = value->boolean != 0; break;
    case VTERM_PROP_MOUSE: modes.mouse = value->number; break;
    case VTERM_PROP_ALTSCREEN: modes.alternate_screen = value->boolean != 0; break;
    default: break;
    }
    return 1;
}

// Returning 1 tells libvterm that the event was handled.
int on_bell(void* user) {
    ++static_cast<Process::State*>(user)->bells;
    return 1;
}

// Replies (cursor position reports and the like) and encoded keys both go
// back to the program through the pty.
void on_output(const char* bytes, size_t length, void* user) {
    // The bytes are only queued here; nothing is written to the pty from inside the callback.
    static_cast<Process::State*>(user)->to_terminal.append(bytes, length);
}

// The entries are matched by position, so the two handlers must stay in the fourth and fifth
// place. libvterm keeps the pointer and does not copy the table, which therefore has to outlive
// every terminal.
const VTermScreenCallbacks screen_callbacks = {
    nullptr, nullptr, nullptr, on_settermprop, on_bell, nullptr, nullptr, nullptr,
};

Color to_color(const VTermColor& color, bool is_background) {
    bool is_default = is_background ? VTERM_COLOR_IS_DEFAULT_BG(&color)
                                    : VTERM_COLOR_IS_DEFAULT_FG(&color);
    // This test comes first because a default colour also carries an indexed or RGB value and
    // would otherwise be reported as that.
    if (is_default) return color::default_color;
    if (VTERM_COLOR_IS_INDEXED(&color)) return color::indexed(color.indexed.idx);
    return {Color::Kind::rgb, 0, color.rgb.red, color.rgb.green, color.rgb.blue};
}

std::string right_trimmed(std::string text) {
    // For a text of spaces only, find_last_not_of gives npos, and adding 1 wraps to 0, so the
    // whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Pictures are usually raw strings that start and end with a line break. "\nab\ncd\n" splits into
// four rows, of which the empty first and last are dropped, leaving "ab" and "cd".
std::vector<std::string> picture_rows(std::string_view picture) {
    std::vector<std::string> rows;
    std::string_view rest = picture;
    while (true) {
        size_t newline = rest.find('\n');
        rows.emplace_back(rest.substr(0, newline));
        if (newline == std::string_view::npos) break;
        rest.remove_prefix(newline + 1);
    }
    // At most one row goes from each end and one row is always kept, so an empty picture still
    // yields a single empty row.
    if (rows.size() > 1 && rows.front().empty()) rows.erase(rows.begin());
    if (rows.size() > 1 && right_trimmed(rows.back()).empty()) rows.pop_back();
    return rows;
}

// Screen columns of a UTF-8 picture row: one per code point.
int columns_of(std::string_view text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted: "│a" has four bytes but
    // gives 2.
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

// The lead byte tells the length and each later byte carries six bits. U+2502, the vertical line,
// takes the three-byte branch and becomes E2 94 82.
std::string encode_utf8(char32_t ch) {
    std::string out;
    auto code = static_cast<std::uint32_t>(ch);
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

void attach_terminal(Process::State& state, Size size, bool utf8) {
    state.vt.reset(vterm_new(size.rows, size.cols));
    // Single-byte text (LC_ALL=C) is shown as on an xterm in 8-bit mode.
    vterm_set_utf8(state.vt.get(), utf8 ? 1 : 0);
    // The address of state is handed over as user data, so the State must not move while the
    // terminal exists.
    vterm_output_set_callback(state.vt.get(), on_output, &state);
    state.screen = vterm_obtain_screen(state.vt.get());
    vterm_screen_set_callbacks(state.screen, &screen_callbacks, &state);
    // Without this libvterm keeps no separate buffer for the alternate screen.
    vterm_screen_enable_altscreen(state.screen, 1);
    // A screen has to be reset before its first use.
    vterm_screen_reset(state.screen, 1);
    // The reset can itself report properties through on_settermprop, so the modes are set to their
    // defaults after it.
    state.modes = TerminalModes{};
}

void feed_terminal(Process::State& state, const char* bytes, size_t length) {
    // The log takes the bytes as they arrived, before the scanner splits or holds back any.
    state.from_terminal.append(bytes, length);
    // A sequence cut off at the end of a read waits in the scanner, so the result can be shorter
    // than the input or empty.
    std::string passed = state.mode_scanner.feed(std::string_view(bytes, length), state.modes);
    vterm_input_write(state.vt.get(), passed.data(), passed.size());
}

// Colours are written by name so that failed comparisons can be read without looking up numbers.
std::ostream& operator<<(std::ostream& out, const Color& c) {
    switch (c.kind) {
    case Color::Kind::default_color: return out << "default";
    case Color::Kind::indexed: {
        static constexpr const char* names[] = {"black", "red",     "green", "yellow",
                                                "blue",  "magenta", "cyan",  "white"};
        if (c.index < 8) return out << names[c.index];
        // The casts print numbers even where a field is a byte, which a stream would show as a
        // character.
        return out << "colour " << static_cast<int>(c.index);
    }
    case Color::Kind::rgb:
        return out << "rgb(" << static_cast<int>(c.red) << ',' << static_cast<int>(c.green) << ','
                   << static_cast<int>(c.blue) << ')';
    }
    return out;
}

Size Process::size() const {
    // The size is asked of libvterm each time, so a resize shows at once; without a terminal the
    // default Size is returned.
    Size size;
    if (state_->vt) vterm_get_size(state_->vt.get(), &size.rows, &size.cols);
    return size;
}

Cell Process::cell(int row, int col) const {
    Cell result;
    result.text = " ";
    VTermScreenCell raw{};
    Size now = size();
    // Positions off the screen give a plain blank cell, so callers may read past the edges.
    if (row < 0 || col < 0 || row >= now.rows || col >= now.cols) return result;
    if (vterm_screen_get_cell(state_->screen, VTermPos{row, col}, &raw) == 0) return result;
    // 0 is a blank cell; (uint32_t)-1 the right half of a wide character.
    if (raw.chars[0] == static_cast<std::uint32_t>(-1)) {
        // The right half has no text of its own; a space here would put a gap after every wide
        // character in row_text.
        result.text.clear();
    } else if (raw.chars[0] != 0) {
        result.ch = static_cast<char32_t>(raw.chars[0]);
        result.text.clear();
        // The list ends with a zero only when it is not full, hence the limit. Combining marks
        // follow the base character, so text can hold more than ch.
        for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && raw.chars[i] != 0; ++i)
            result.text += encode_utf8(static_cast<char32_t>(raw.chars[i]));
    }
    // Colours are given as set, not swapped for reversed cells; that is told by the reverse flag
    // alone.
    result.fg = to_color(raw.fg, false);
    result.bg = to_color(raw.bg, true);
    result.bold = raw.attrs.bold != 0;
    result.underline = raw.attrs.underline != 0;
    result.reverse = raw.attrs.reverse != 0;
    return result;
}

// Trailing blanks are kept, unlike in region_text.
std::string Process::row_text(int row) const {
    std::string text;
    int cols = size().cols;
    for (int col = 0; col < cols; ++col) text += cell(row, col).text;
    return text;
}

std::string Process::region_text(int top, int left, int height, int width) const {
    std::string text;
    for (int row = top; row < top + height; ++row) {
        std::string line;
        for (int col = left; col < left + width; ++col) line += cell(row, col).text;
        if (row > top) text += '\n';
        // Rows are trimmed so that blanks at the right edge never matter in a comparison.
        text += right_trimmed(line);
    }
    return text;
}

std::string Process::screen_text() const {
    Size now = size();
    return region_text(0, 0, now.rows, now.cols);
}

// The first match from the top wins, and a text running over two rows is not found. The byte
// offset is turned into a column: in "│ OK" the letter O is at byte 4 but in column 2.
std::optional<Position> Process::find_text(std::string_view text) const {
    int rows = size().rows;
    for (int row = 0; row < rows; ++row) {
        std::string line = row_text(row);
        size_t at = line.find(text);
        if (at != std::string::npos)
            return Position{row, columns_of(std::string_view(line).substr(0, at))};
    }
    return std::nullopt;
}

Position Process::cursor() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(state_->vt.get()), &pos);
    return {pos.row, pos.col};
}

bool Process::cursor_visible() const { return state_->modes.cursor_visible; }

bool Process::mouse_reporting() const { return state_->modes.mouse != VTERM_PROP_MOUSE_NONE; }

int Process::bell_count() const { return state_->bells; }

std::string Process::screen_dump() const {
    // This check comes before cursor(), which needs a terminal, so the dump can be put into any
    // failure message.
    if (!state_->vt) return "(no screen)\n";
    Size now = size();
    Position at = cursor();
    std::ostringstream out;
    out << "screen " << now.rows << 'x' << now.cols << ", cursor at row " << at.row << " col "
        << at.col << (cursor_visible() ? "" : " (hidden)") << '\n';
    std::string ruler;
    // The ruler shows the last digit of each column, so column 23 is marked 3. The three spaces
    // before it match the row number and the bar.
    for (int col = 0; col < now.cols; ++col) ruler += static_cast<char>('0' + col % 10);
    out << "   " << ruler << '\n';
    for (int row = 0; row < now.rows; ++row) {
        out << (row < 10 ? " " : "") << row << '|' << row_text(row) << "|\n";
    }
    return out.str();
}

testing::AssertionResult Process::shows(int top, int left, std::string_view picture) const {
    std::vector<std::string> rows = picture_rows(picture);
    // The widest row sets the width compared. Shorter rows must be blank up to that width, and
    // what lies further right is ignored.
    int width = 0;
    for (const std::string& row : rows) width = std::max(width, columns_of(row));
    std::string expected;
    for (size_t i = 0; i < rows.size(); ++i) expected += (i ? "\n" : "") + right_trimmed(rows[i]);
    std::string actual = region_text(top, left, static_cast<int>(rows.size()), width);
    if (actual == expected) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "region at row " << top << " col " << left << " differs.\nexpected:\n"
           << expected << "\nactual:\n" << actual << "\n" << screen_dump();
}

testing::AssertionResult Process::wait_shows(int top, int left, std::string_view picture, Duration timeout) {
    testing::AssertionResult last = shows(top, left, picture);
    if (last) return last;
    wait_until(
        [&](const Process& p) {
            // The newest result is kept, so after a timeout the message shows the screen as last
            // looked at; what wait_until itself returns is not used.
            last = p.shows(top, left, picture);
            return static_cast<bool>(last);
        },
        "the picture", timeout);
    return last;
}

// Counting stops at the first cell that is not reversed or at the right edge, so the result is 0
// if the starting cell is not reversed.
int reversed_run(const Process& run, int row, int from) {
    int count = 0;
    while (from + count < run.size().cols && run.cell(row, from + count).reverse) ++count;
    return count;
}

testing::AssertionResult shows_colours(const Process& run, int top, int left, std::string_view picture,
                                       const Legend& legend) {
    std::ostringstream wrong;
    const std::vector<std::string> rows = picture_rows(picture);
    for (size_t r = 0; r < rows.size(); ++r) {
        // Columns are counted in bytes here, so legend letters have to be single-byte characters.
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const char letter = rows[r][c];
            // A space in the picture leaves that cell unchecked.
            if (letter == ' ') continue;
            const int row = top + static_cast<int>(r), col = left + static_cast<int>(c);
            const auto paint = std::find_if(legend.begin(), legend.end(),
                                            [letter](const Paint& p) { return p.letter == letter; });
            // An unknown letter fails the check, so a mistyped picture cannot pass unnoticed.
            if (paint == legend.end()) {
                wrong << "'" << letter << "' is not in the legend\n";
                continue;
            }
            const Cell cell = run.cell(row, col);
            // A colour the legend leaves unset is not compared, so a letter can stand for a
            // background alone. Mismatches are collected and reported together.
            if ((paint->fg && cell.fg != *paint->fg) || (paint->bg && cell.bg != *paint->bg))
                wrong << "row " << row << " col " << col << " '" << cell.text << "' is " << cell.fg << " on "
                      << cell.bg << ", not '" << letter << "'\n";
        }
    }
    if (wrong.str().empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "colours at row " << top << " col " << left << " differ:\n"
                                       << wrong.str() << run.screen_dump();
}

}  // namespace tavlet::e2e
