// SPDX-License-Identifier: GPL-2.0-only
// The argument splitter on its own, and the driver's expansion of a --file
// file holding the input (which may name itself as a further --file).
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/argv_split.h"
#include "front/driver.h"
#include "fuzz_common.h"

namespace {

void split(const uint8_t *data, size_t size) {
    std::string text(reinterpret_cast<const char *>(data), size);
    char *buffer = text.data();
    const size_t length = strlen(buffer);
    char **words = tvl_string_to_argv(buffer);
    const int count = tvl_count_argv(words);
    if ((words == nullptr) != (count == 0)) abort();
    // Every word lies inside the split text.
    for (int i = 0; i < count; ++i)
        if (words[i] < buffer || words[i] + strlen(words[i]) > buffer + length) abort();
    free(words);
}

// Whether every --file in the text names the text's own file: others could
// be a device that blocks, or a descriptor of the fuzzer's own.
bool names_only_itself(const std::string &contents, const std::string &path) {
    std::string text = contents;
    char **words = tvl_string_to_argv(text.data());
    bool safe = true;
    for (int i = 0; words != nullptr && words[i] != nullptr; ++i)
        if (strcmp(words[i], "--file") == 0 && words[i + 1] != nullptr && path != words[i + 1]) safe = false;
    free(words);
    return safe;
}

// The input as a --file file, in which the word SELF names that file, so
// that files may include themselves.
void expand(const uint8_t *data, size_t size) {
    const std::string path = fuzz_scratch_file("words", nullptr, 0);
    std::string contents(reinterpret_cast<const char *>(data), size);
    for (size_t at = contents.find("SELF"); at != std::string::npos; at = contents.find("SELF", at + path.size()))
        contents.replace(at, 4, path);
    if (!names_only_itself(contents, path)) return;
    fuzz_scratch_file("words", reinterpret_cast<const uint8_t *>(contents.data()), contents.size());
    char program[] = "tavlet", option[] = "--file";
    std::string file = path;
    char *argv[] = {program, option, file.data(), nullptr};
    fuzz_guard([&] {
        std::vector<char *> words = tvl_expand_arguments(3, argv);
        if (words.empty() || words.back() != nullptr) abort();
    });
    tvl_forget_word_files();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_reset_settings();
    split(data, size);
    expand(data, size);
    return 0;
}
