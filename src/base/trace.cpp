// SPDX-License-Identifier: GPL-2.0-only
#include "base/trace.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "base/settings.h"
#include "base/version.h"

namespace {

// The asctime form, "Tue Dec 22 12:06:13 2026\n", whatever the locale: its
// names are always these.
constexpr const char *weekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char *months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

void write_stamp(FILE *out, const char *label) {
    time_t now = time(nullptr);
    struct tm local;
    if (localtime_r(&now, &local) == nullptr) memset(&local, 0, sizeof local);
    const char *weekday = local.tm_wday >= 0 && local.tm_wday < 7 ? weekdays[local.tm_wday] : "???";
    const char *month = local.tm_mon >= 0 && local.tm_mon < 12 ? months[local.tm_mon] : "???";
    fprintf(out, "%s %.3s %.3s%3d %.2d:%.2d:%.2d %d\n", label, weekday, month, local.tm_mday, local.tm_hour,
            local.tm_min, local.tm_sec, local.tm_year + 1900);
}

}  // namespace

void tvl_trace_open(const char *path) {
    FILE *&out = tavlet_state.trace_output;
    if (path != nullptr) {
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
