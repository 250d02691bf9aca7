// The measurement tables of texts and their cache.
//
// An entry is keyed by (table kind, text address) and keeps a copy of the
// text it was computed from. Callers often measure the same buffer again
// after changing it (the line editor, the gauge), so a hit is only a hit
// when the content still matches the copy.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <curses.h>
#include <map>
#include <new>

#include "front/settings.h"
#include "screen/exit.h"
#include "screen/text.h"

namespace {

enum class table_kind { char_offsets, column_offsets };

struct cache_key {
    table_kind kind;
    std::uintptr_t address;
    auto operator<=>(const cache_key &) const = default;
};

struct cache_entry {
    int *table = nullptr;
    char *copy = nullptr;  // the text the table was computed from
    int length = 0;
    int capacity = 0;  // entries allocated for the table, bytes for the copy
};

[[noreturn]] void out_of_memory() { tvl_fatal("cannot allocate memory in load_cache"); }

// Tree nodes come from malloc so that running out of memory ends the program
// with the cache's own message instead of an exception.
template <class T>
struct cache_allocator {
    using value_type = T;
    cache_allocator() = default;
    template <class U>
    cache_allocator(const cache_allocator<U> &) {}
    T *allocate(std::size_t count) {
        void *memory = malloc(count * sizeof(T));
        if (memory == nullptr) out_of_memory();
        return static_cast<T *>(memory);
    }
    void deallocate(T *memory, std::size_t) { free(memory); }
    template <class U>
    bool operator==(const cache_allocator<U> &) const { return true; }
};

using cache_tree = std::map<cache_key, cache_entry, std::less<cache_key>,
                            cache_allocator<std::pair<const cache_key, cache_entry>>>;

// Lives for the whole run and is never destroyed, so that measuring stays
// safe while the program exits.
cache_tree &cache() {
    alignas(cache_tree) static unsigned char storage[sizeof(cache_tree)];
    static cache_tree *tree = new (storage) cache_tree;
    return *tree;
}

tvl_text_cache_counts counts;

int character_columns(unsigned char c) {
    if (isprint(c)) return 1;
    const char *shown = unctrl(c);
    return shown != nullptr ? static_cast<int>(strlen(shown)) : 1;
}

void fill_table(table_kind kind, const char *text, int length, int *table) {
    if (kind == table_kind::char_offsets) {
        for (int i = 0; i <= length; ++i) table[i] = i;
        return;
    }
    int column = 0;
    table[0] = 0;
    for (int i = 0; i < length; ++i) {
        column = tvl_column_after(static_cast<unsigned char>(text[i]), column);
        table[i + 1] = column;
    }
    table[length + 1] = -1;
}

void grow(cache_entry &entry, int length) {
    int needed = length + 2;
    if (entry.capacity >= needed) return;
    void *table = realloc(entry.table, sizeof(int) * static_cast<std::size_t>(needed));
    if (table == nullptr) out_of_memory();
    entry.table = static_cast<int *>(table);
    void *copy = realloc(entry.copy, static_cast<std::size_t>(needed));
    if (copy == nullptr) out_of_memory();
    entry.copy = static_cast<char *>(copy);
    entry.capacity = needed;
}

const int *load_cache(table_kind kind, const char *text, int *length_out = nullptr) {
    if (text == nullptr) text = "";
    int length = static_cast<int>(strlen(text));
    if (length_out != nullptr) *length_out = length;
    auto [place, added] = cache().try_emplace({kind, reinterpret_cast<std::uintptr_t>(text)});
    cache_entry &entry = place->second;
    if (!added && entry.length == length && memcmp(entry.copy, text, length) == 0) {
        ++counts.reused;
        return entry.table;
    }
    ++counts.computed;
    grow(entry, length);
    fill_table(kind, text, length, entry.table);
    memcpy(entry.copy, text, static_cast<std::size_t>(length) + 1);
    entry.length = length;
    return entry.table;
}

void drop_entry(table_kind kind, const char *text) {
    auto place = cache().find({kind, reinterpret_cast<std::uintptr_t>(text)});
    if (place == cache().end()) return;
    free(place->second.table);
    free(place->second.copy);
    cache().erase(place);
}

}  // namespace

int tvl_column_after(unsigned char c, int column) {
    return c == '\t' ? (column | 7) + 1 : column + character_columns(c);
}

const int *tvl_char_offsets(const char *text) { return load_cache(table_kind::char_offsets, text); }

const int *tvl_column_offsets(const char *text) {
    return load_cache(table_kind::column_offsets, text);
}

int tvl_text_columns(const char *text) {
    int length;
    const int *columns = load_cache(table_kind::column_offsets, text, &length);
    return columns[length];
}

int tvl_visible_columns(const char *text) {
    if (text == nullptr || *text == '\0') return 0;
    int columns = tvl_text_columns(text);
    if (tavlet_vars.colors) {
        for (const char *at = text; *at != '\0';) {
            if (tvl_starts_escape(at)) {
                columns -= 3;
                at += 3;
            } else {
                ++at;
            }
        }
    }
    return columns;
}

int tvl_fit_chars(const char *text, int limit, int first) {
    int length;
    const int *columns = load_cache(table_kind::column_offsets, text, &length);
    if (length == 0) return 0;
    if (first < 0) first = 0;
    if (first > length) first = length;
    int last = first;
    while (last < length && columns[last + 1] - columns[first] <= limit) ++last;
    return last;
}

void tvl_forget_text(const char *text) {
    if (!tavlet_state.drop_text_cache || text == nullptr) return;
    drop_entry(table_kind::char_offsets, text);
    drop_entry(table_kind::column_offsets, text);
}

tvl_text_cache_counts tvl_text_cache_statistics() { return counts; }
