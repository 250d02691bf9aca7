/*
 * Writes a debug trace to one file opened for appending, whose handle is shared through
 * tavlet_state.trace_output; null there means tracing is off. Calling tvl_trace_open with a path
 * starts the trace and with null ends it. The message functions do nothing while it is closed, and
 * their output goes through tvl_trace_vmsg, which flushes after each message.
 */
#include "config/trace.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "front/settings.h"
#include "front/version.h"

namespace {

void write_stamp(FILE *out, const char *label) {
    time_t now = time(nullptr);
    char stamp[64];
    struct tm local;
    localtime_r(&now, &local);
    // asctime form: "Tue Dec 22 12:06:13 2026\n"
    strftime(stamp, sizeof stamp, "%a %b %e %H:%M:%S %Y\n", &local);
    fprintf(out, "%s %s", label, stamp);
}

}  // namespace

void tvl_trace_open(const char *path) {
    // A reference, so that opening and closing change the shared handle itself.
    FILE *&out = tavlet_state.trace_output;
    if (path != nullptr) {
        // While a trace is open, a further path is ignored.
        if (out != nullptr) return;
        out = fopen(path, "a");
        if (out == nullptr) return;
        write_stamp(out, "## opened at");
        fprintf(out, "## tavlet %s\n", tvl_version());
        fprintf(out, "## vim: set filetype=conf:\n");
        fflush(out);
    } else if (out != nullptr) {
        write_stamp(out, "## closed at");
        fclose(out);
        out = nullptr;
    }
}

bool tvl_trace_is_open() { return tavlet_state.trace_output != nullptr; }

void tvl_trace_vmsg(const char *format, va_list args) {
    FILE *out = tavlet_state.trace_output;
    if (out == nullptr) return;
    vfprintf(out, format, args);
    fflush(out);
}

void tvl_trace_msg(const char *format, ...) {
    if (tavlet_state.trace_output == nullptr) return;
    va_list args;
    va_start(args, format);
    tvl_trace_vmsg(format, args);
    va_end(args);
}

void tvl_trace_2s(const char *name, const char *text) {
    if (tavlet_state.trace_output == nullptr) return;
    if (text == nullptr) text = "<NULL>";
    bool first = true;
    // Each line of the text gets its own trace line: "a\nb" puts a after the name and b on a "#+"
    // line. An empty text writes nothing, and a final newline adds no extra line.
    while (*text != '\0') {
        const char *newline = strchr(text, '\n');
        int length = newline ? static_cast<int>(newline - text) : static_cast<int>(strlen(text));
        if (first)
            tvl_trace_msg("#%14s = %.*s\n", name, length, text);
        else
            tvl_trace_msg("#+%13s%.*s\n", " ", length, text);
        first = false;
        text += length;
        if (*text == '\n') ++text;
    }
}

void tvl_trace_2n(const char *name, int number) { tvl_trace_msg("#%14s = %d\n", name, number); }
