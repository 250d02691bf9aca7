// SPDX-License-Identifier: GPL-2.0-only
// The text box's file reader driven as the box drives it: pages, line
// scrolls, first and last page, searches both ways, and the file shrinking
// while it is shown. The first bytes are the options and the keys; the
// rest is the file.
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "boxes/textbox_file.h"
#include "base/settings.h"
#include "fuzz_common.h"

namespace {

constexpr int key_count = 24;

struct view {
    tvl_textbox_obj obj{};
    int rows = 1;
};

void check(const view &v) {
    const tvl_textbox_obj &obj = v.obj;
    if (obj.cursor < 0 || obj.cursor > obj.data_len) abort();
    if (obj.data != nullptr && obj.data[obj.data_len] != '\0') abort();
}

// The page printer: page_lines counts up to the first line at the end.
void print_page(view &v) {
    v.obj.page_lines = 0;
    bool ended = false;
    for (int row = 0; row < v.rows; ++row) {
        tvl_text_get_line(&v.obj);
        check(v);
        if (!ended) {
            ++v.obj.page_lines;
            ended = v.obj.at_end;
        }
    }
}

void key(view &v, uint8_t code, const char *pattern, const char *path, off_t size) {
    tvl_textbox_obj &obj = v.obj;
    switch (code % 12) {
    case 0:  // line down
        if (!obj.at_end) {
            obj.at_begin = false;
            tvl_text_get_line(&obj);
        }
        break;
    case 1:  // line up
        if (!obj.at_begin) {
            tvl_text_back_lines(&obj, obj.page_lines + 1);
            print_page(v);
        }
        break;
    case 2:  // page down
        if (!obj.at_end) {
            obj.at_begin = false;
            print_page(v);
        }
        break;
    case 3:  // page up
        if (!obj.at_begin) {
            tvl_text_back_lines(&obj, obj.page_lines + v.rows);
            print_page(v);
        }
        break;
    case 4:
        if (!obj.at_begin) {
            tvl_text_goto_first(&obj);
            print_page(v);
        }
        break;
    case 5:
        tvl_text_goto_last(&obj, v.rows);
        print_page(v);
        break;
    case 6:  // sideways: the page again from its top
        tvl_text_back_lines(&obj, obj.page_lines);
        print_page(v);
        break;
    case 7:
    case 8:
        if (*pattern != '\0' && !(code % 12 == 7 ? obj.at_end : obj.at_begin)) {
            tvl_text_find(&obj, code % 12 == 7, pattern);
            print_page(v);
        }
        break;
    case 9:
        tvl_text_offset(&obj);
        break;
    case 10:  // the file shrinks (or is emptied) while shown
        if (truncate(path, size * (code / 12) / 21) != 0) abort();
        break;
    default:
        v.rows = 1 + code / 12;
        break;
    }
    check(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_reset_settings();
    fuzz_input in{data, size};
    const uint8_t flags = in.byte();
    tavlet_vars.tab_correct = flags & 1;
    // One huge length: a tab then expands to the longest kept line, which
    // makes blocks of about 10 MB, so it is not chosen often.
    static const int tab_lengths[] = {8, 1, 4, 0, 3, 8, 2, 2147483647};
    tavlet_state.tab_len = tab_lengths[(flags >> 1) & 7];
    uint8_t keys[key_count];
    for (uint8_t &k : keys) k = in.byte();
    char pattern[8] = {};
    for (int i = 0; i < 4; ++i) pattern[i] = static_cast<char>(in.byte());
    const std::string contents = in.rest();
    const char *path = fuzz_scratch_file("text", reinterpret_cast<const uint8_t *>(contents.data()),
                                         contents.size());
    view v;
    v.rows = 1 + (flags >> 4);
    const bool ran = fuzz_guard([&] {
        tvl_text_open(&v.obj, path);
        print_page(v);
        for (uint8_t k : keys) key(v, k, pattern, path, static_cast<off_t>(contents.size()));
    });
    // The reader's own consistency check must never fire.
    if (!ran && fuzz_last_fatal.rfind("Internal error", 0) == 0) abort();
    if (v.obj.file_fd > 0 || v.obj.data != nullptr) tvl_text_close(&v.obj);
    return 0;
}
