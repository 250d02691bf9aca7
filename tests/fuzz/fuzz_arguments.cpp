// The argument splitter on its own, and the driver's expansion of a --file
// file holding the input (which may name further --file files).
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "front/argv_split.h"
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

void expand(const uint8_t *data, size_t size) {
    const char *path = fuzz_scratch_file("words", data, size);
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
