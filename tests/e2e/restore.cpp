// SPDX-License-Identifier: GPL-2.0-only
// Judging whether the terminal was left as it was found: termios flags named
// one by one, and the terminal modes a program can leave switched on.
#include "run_state.h"

#include <bit>
#include <sstream>

namespace tavlet::e2e {
namespace {

// Two snapshots are compared and the differences put into words, with an empty string meaning that
// nothing changed. describe_termios_change goes through the flag tables and the control
// characters, while describe_mode_change covers the modes tracked by the emulated terminal.
// Process::terminal_restored joins both into one message from the data in Process::State, and is
// meaningful only once the child has been reaped.
struct FlagName {
    tcflag_t mask;
    const char* name;
};

constexpr FlagName input_flags[] = {
    {IGNBRK, "IGNBRK"}, {BRKINT, "BRKINT"}, {IGNPAR, "IGNPAR"},   {PARMRK, "PARMRK"},
    {INPCK, "INPCK"},   {ISTRIP, "ISTRIP"}, {INLCR, "INLCR"},     {IGNCR, "IGNCR"},
    {ICRNL, "ICRNL"},   {IXON, "IXON"},     {IXANY, "IXANY"},     {IXOFF, "IXOFF"},
    {IMAXBEL, "IMAXBEL"}, {IUTF8, "IUTF8"},
};
// The delay entries are masks of whole fields, and some, such as TABDLY and CRDLY, cover more than
// one bit.
constexpr FlagName output_flags[] = {
    {OPOST, "OPOST"},   {ONLCR, "ONLCR"},   {OCRNL, "OCRNL"},   {ONOCR, "ONOCR"},
    {ONLRET, "ONLRET"}, {OFILL, "OFILL"},   {OFDEL, "OFDEL"},   {NLDLY, "NLDLY"},
    {CRDLY, "CRDLY"},   {TABDLY, "TABDLY"}, {BSDLY, "BSDLY"},   {VTDLY, "VTDLY"},
    {FFDLY, "FFDLY"},
};
// CBAUD and CSIZE are fields of several bits, so their values are printed, not a plus or minus
// sign.
constexpr FlagName control_flags[] = {
    {CBAUD, "CBAUD"},   {CSIZE, "CSIZE"},   {CSTOPB, "CSTOPB"}, {CREAD, "CREAD"},
    {PARENB, "PARENB"}, {PARODD, "PARODD"}, {HUPCL, "HUPCL"},   {CLOCAL, "CLOCAL"},
    {CRTSCTS, "CRTSCTS"},
};
constexpr FlagName local_flags[] = {
    {ISIG, "ISIG"},       {ICANON, "ICANON"},   {ECHO, "ECHO"},       {ECHOE, "ECHOE"},
    {ECHOK, "ECHOK"},     {ECHONL, "ECHONL"},   {ECHOCTL, "ECHOCTL"}, {ECHOPRT, "ECHOPRT"},
    {ECHOKE, "ECHOKE"},   {FLUSHO, "FLUSHO"},   {NOFLSH, "NOFLSH"},   {TOSTOP, "TOSTOP"},
    {PENDIN, "PENDIN"},   {IEXTEN, "IEXTEN"},
};

// The index is a position in the c_cc array of termios.
struct CharName {
    int index;
    const char* name;
};
constexpr CharName control_chars[] = {
    {VINTR, "VINTR"}, {VQUIT, "VQUIT"}, {VERASE, "VERASE"}, {VKILL, "VKILL"},
    {VEOF, "VEOF"},   {VTIME, "VTIME"}, {VMIN, "VMIN"},     {VSTART, "VSTART"},
    {VSTOP, "VSTOP"}, {VSUSP, "VSUSP"}, {VEOL, "VEOL"},     {VREPRINT, "VREPRINT"},
    {VDISCARD, "VDISCARD"}, {VWERASE, "VWERASE"}, {VLNEXT, "VLNEXT"}, {VEOL2, "VEOL2"},
};

// Taking the table by reference lets the compiler deduce N, so the loop covers a table of any
// length. Switching echo off adds " c_lflag: -ECHO" to the stream.
template <size_t N>
void describe_flags(std::ostringstream& out, const char* field, tcflag_t before,
                    tcflag_t after, const FlagName (&names)[N]) {
    if (before == after) return;
    out << ' ' << field << ':';
    tcflag_t named = 0;
    for (const FlagName& flag : names) {
        // Unchanged flags are gathered as well, so that what remains after the loop is only bits
        // the table does not list.
        named |= flag.mask;
        if ((before & flag.mask) == (after & flag.mask)) continue;
        // A single bit is shown as switched on or off. A wider field shows old and new value in
        // octal: on Linux, going from CS8 to CS7 gives "CSIZE 60->40". The stream is set back to
        // decimal because later output shares it.
        if (std::popcount(flag.mask) == 1)
            out << ' ' << ((after & flag.mask) != 0 ? '+' : '-') << flag.name;
        else
            out << ' ' << flag.name << ' ' << std::oct << (before & flag.mask) << "->"
                << (after & flag.mask) << std::dec;
    }
    // Bits that differ but have no name are still reported, in hexadecimal, so no flag change goes
    // unnoticed.
    tcflag_t rest = (before ^ after) & ~named;
    if (rest != 0) out << " other bits " << std::hex << (before & rest) << "->" << (after & rest) << std::dec;
}

}  // namespace

std::string describe_termios_change(const termios& before, const termios& after) {
    std::ostringstream out;
    describe_flags(out, "c_iflag", before.c_iflag, after.c_iflag, input_flags);
    describe_flags(out, "c_oflag", before.c_oflag, after.c_oflag, output_flags);
    describe_flags(out, "c_cflag", before.c_cflag, after.c_cflag, control_flags);
    describe_flags(out, "c_lflag", before.c_lflag, after.c_lflag, local_flags);
    if (before.c_line != after.c_line)
        out << " c_line: " << static_cast<int>(before.c_line) << "->" << static_cast<int>(after.c_line);
    // VMIN and VTIME have no effect in canonical mode, and some systems keep VEOF and VEOL in the
    // same slots. They are skipped only if both snapshots are canonical.
    bool canonical = (before.c_lflag & ICANON) != 0 && (after.c_lflag & ICANON) != 0;
    for (const CharName& cc : control_chars) {
        if (canonical && (cc.index == VMIN || cc.index == VTIME)) continue;
        if (before.c_cc[cc.index] == after.c_cc[cc.index]) continue;
        // Without the casts the values would be printed as raw characters.
        out << " c_cc[" << cc.name << "]: " << static_cast<unsigned>(before.c_cc[cc.index])
            << "->" << static_cast<unsigned>(after.c_cc[cc.index]);
    }
    std::string text = out.str();
    // Every piece begins with a space, so the prefix needs none of its own.
    return text.empty() ? "" : "termios changed:" + text;
}

std::string describe_mode_change(const TerminalModes& before, const TerminalModes& after) {
    std::string text;
    // The separator goes in only when something is already noted, so a single change stands
    // without one.
    auto note = [&](bool changed, const char* what) {
        if (!changed) return;
        if (!text.empty()) text += "; ";
        text += what;
    };
    note(before.cursor_keys_application != after.cursor_keys_application,
         after.cursor_keys_application ? "cursor keys left in application mode"
                                       : "cursor keys left in normal mode");
    note(before.keypad_application != after.keypad_application,
         after.keypad_application ? "keypad left in application mode"
                                  : "keypad left in numeric mode");
    note(before.cursor_visible != after.cursor_visible,
         after.cursor_visible ? "cursor left visible" : "cursor left hidden");
    // The numbers are compared, so a switch from one kind of reporting to another counts as a
    // change too.
    note(before.mouse != after.mouse, after.mouse != 0 ? "mouse reporting left on"
                                                       : "mouse reporting left off");
    note(before.alternate_screen != after.alternate_screen,
         after.alternate_screen ? "alternate screen left active" : "alternate screen left");
    return text;
}

std::string Process::terminal_restored() const {
    // The text is not empty, so a test expecting "" fails here instead of passing on a snapshot
    // not yet taken.
    if (!state_->reaped) return "the program has not ended (call wait_exit first)";
    std::string text;
    if (!state_->have_termios_after)
        text = "termios could not be read after the run";
    else
        text = describe_termios_change(state_->termios_before, state_->termios_after);
    // The modes are held against the defaults, the same state attach_terminal sets before the run,
    // so no earlier snapshot is needed.
    std::string modes = describe_mode_change(TerminalModes{}, state_->modes);
    if (!modes.empty()) text += (text.empty() ? "" : "; ") + modes;
    return text;
}

}  // namespace tavlet::e2e
