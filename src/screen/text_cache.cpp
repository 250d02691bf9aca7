// SPDX-License-Identifier: GPL-2.0-only
// The measurement tables of texts and their cache.
//
// An entry is keyed by (table kind, text address) and keeps a copy of the
// text it was computed from. Callers often measure the same buffer again
// after changing it (the line editor, the gauge), so a hit is only a hit
// when the content still matches the copy.
//
// The cache holds at most tvl_text_cache_limit entries: the one used least
// recently goes first, so entries of texts that were freed or are no longer
// drawn (the edit box's replaced lines, the rows scrolled away) do not pile
// up for the run. Tables of texts used since are never the ones dropped.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <curses.h>
#include <map>
#include <new>

#include "base/memory.h"
#include "base/settings.h"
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
    int chars = 0;      // characters of the text
    bool utf8 = false;  // measured as UTF-8
    int capacity = 0;  // entries allocated for the table, bytes for the copy
    cache_key key{};
    // The chain of entries from the most to the least recently used.
    cache_entry *newer = nullptr;
    cache_entry *older = nullptr;
};

// Where an allocation failure says it happened.
constexpr const char *cache_where = "load_cache";

// Tree nodes come from malloc so that running out of memory ends the program
// with the cache's own message instead of an exception.
template <class T>
struct cache_allocator {
    using value_type = T;
    cache_allocator() = default;
    template <class U>
    cache_allocator(const cache_allocator<U> &) {}
    T *allocate(std::size_t count) { return tvl_malloc<T>(count, cache_where); }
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

// Ends of the use chain.
cache_entry *newest = nullptr;
cache_entry *oldest = nullptr;

void unchain(cache_entry &entry) {
    (entry.newer != nullptr ? entry.newer->older : newest) = entry.older;
    (entry.older != nullptr ? entry.older->newer : oldest) = entry.newer;
    entry.newer = entry.older = nullptr;
}

void chain_first(cache_entry &entry) {
    entry.older = newest;
    entry.newer = nullptr;
    (newest != nullptr ? newest->newer : oldest) = &entry;
    newest = &entry;
}

void mark_used(cache_entry &entry) {
    if (newest == &entry) return;
    unchain(entry);
    chain_first(entry);
}

void erase_entry(cache_tree::iterator place) {
    unchain(place->second);
    free(place->second.table);
    free(place->second.copy);
    cache().erase(place);
}

int character_columns(unsigned char c) {
    if (isprint(c)) return 1;
    const char *shown = unctrl(c);
    return shown != nullptr ? static_cast<int>(strlen(shown)) : 1;
}

// Fills the table; returns the number of characters. Bytes below 0x80 (and
// every byte of a single-byte locale) are one character each.
int fill_table(table_kind kind, const char *text, int length, int *table, bool utf8) {
    int column = 0;
    int chars = 0;
    table[0] = 0;
    for (int i = 0; i < length;) {
        i += tvl_char_step(text + i, &column, utf8);
        table[++chars] = kind == table_kind::char_offsets ? i : column;
    }
    if (kind == table_kind::column_offsets) table[chars + 1] = -1;
    return chars;
}

void grow(cache_entry &entry, int length) {
    int needed = length + 2;
    if (entry.capacity >= needed) return;
    entry.table = tvl_realloc(entry.table, static_cast<std::size_t>(needed), cache_where);
    entry.copy = tvl_realloc(entry.copy, static_cast<std::size_t>(needed), cache_where);
    entry.capacity = needed;
}

// The table of the text; *chars_out gets its number of characters.
const int *load_cache(table_kind kind, const char *text, int *chars_out = nullptr) {
    if (text == nullptr) text = "";
    int length = static_cast<int>(strlen(text));
    const bool utf8 = tvl_text_utf8();
    const cache_key key{kind, reinterpret_cast<std::uintptr_t>(text)};
    auto [place, added] = cache().try_emplace(key);
    cache_entry &entry = place->second;
    if (added) {
        entry.key = key;
        chain_first(entry);
        if (cache().size() > tvl_text_cache_limit) erase_entry(cache().find(oldest->key));
    } else {
        mark_used(entry);
    }
    if (!added && entry.length == length && entry.utf8 == utf8 &&
        memcmp(entry.copy, text, length) == 0) {
        ++counts.reused;
        if (chars_out != nullptr) *chars_out = entry.chars;
        return entry.table;
    }
    ++counts.computed;
    grow(entry, length);
    entry.chars = fill_table(kind, text, length, entry.table, utf8);
    memcpy(entry.copy, text, static_cast<std::size_t>(length) + 1);
    entry.length = length;
    entry.utf8 = utf8;
    if (chars_out != nullptr) *chars_out = entry.chars;
    return entry.table;
}

void drop_entry(table_kind kind, const char *text) {
    auto place = cache().find({kind, reinterpret_cast<std::uintptr_t>(text)});
    if (place != cache().end()) erase_entry(place);
}

// The columns the "\\Z" escapes of a text take when --colors hides them.
int escape_columns(const char *text) {
    if (!tavlet_vars.colors) return 0;
    int columns = 0;
    for (const char *at = text; *at != '\0';) {
        if (tvl_starts_escape(at)) {
            const tvl_char third = tvl_escape_third(at);
            columns += 2 + third.columns;
            at += 2 + third.bytes;
        } else {
            ++at;
        }
    }
    return columns;
}

}  // namespace

int tvl_char_step(const char *at, int *column, bool utf8) {
    const unsigned char c = static_cast<unsigned char>(at[0]);
    if (c == '\t') {
        *column = (*column | 7) + 1;
        return 1;
    }
    if (!utf8 || (c < 0x80 && static_cast<unsigned char>(at[1]) < 0x80)) {
        *column += character_columns(c);
        return 1;
    }
    const tvl_char ch = tvl_char_at(at, *column);
    *column += ch.columns;
    return ch.bytes;
}

const int *tvl_char_offsets(const char *text) { return load_cache(table_kind::char_offsets, text); }

const int *tvl_column_offsets(const char *text) {
    return load_cache(table_kind::column_offsets, text);
}

int tvl_text_columns(const char *text) {
    int chars;
    const int *columns = load_cache(table_kind::column_offsets, text, &chars);
    return columns[chars];
}

int tvl_char_count(const char *text) {
    if (!tvl_text_utf8()) return text != nullptr ? static_cast<int>(strlen(text)) : 0;
    int chars;
    load_cache(table_kind::char_offsets, text, &chars);
    return chars;
}

int tvl_visible_columns(const char *text) {
    if (text == nullptr || *text == '\0') return 0;
    return tvl_text_columns(text) - escape_columns(text);
}

int tvl_fit_chars(const char *text, int limit, int first) {
    int length;  // in characters
    const int *columns = load_cache(table_kind::column_offsets, text, &length);
    if (length == 0) return 0;
    if (first < 0) first = 0;
    if (first > length) first = length;
    int last = first;
    while (last < length && columns[last + 1] - columns[first] <= limit) ++last;
    return last;
}

void tvl_forget_text(const char *text) {
    if (text == nullptr) return;
    drop_entry(table_kind::char_offsets, text);
    drop_entry(table_kind::column_offsets, text);
}

int tvl_text_columns_uncached(const char *text) {
    if (text == nullptr) return 0;
    // Printable ASCII, what list items nearly always hold, is a column a
    // byte; the walk steps character by character from the first other
    // byte, and from the letter before it, which accents may follow.
    const auto *at = reinterpret_cast<const unsigned char *>(text);
    while (*at >= 0x20 && *at < 0x7f) ++at;
    if (*at == '\0') return static_cast<int>(at - reinterpret_cast<const unsigned char *>(text));
    int i = static_cast<int>(at - reinterpret_cast<const unsigned char *>(text));
    if (i > 0) --i;
    int column = i;
    const bool utf8 = tvl_text_utf8();
    while (text[i] != '\0') i += tvl_char_step(text + i, &column, utf8);
    return column;
}

int tvl_visible_columns_uncached(const char *text) {
    if (text == nullptr || *text == '\0') return 0;
    return tvl_text_columns_uncached(text) - escape_columns(text);
}

tvl_text_cache_counts tvl_text_cache_statistics() {
    counts.entries = static_cast<long>(cache().size());
    return counts;
}
