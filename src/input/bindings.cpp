// SPDX-License-Identifier: GPL-2.0-only
// The binding list: button hot keys at the head, the user's bindkey entries
// next (sorted by widget name, "*" last, then by key), box windows at the
// tail in registration order. Lookup walks it from the head, so hot keys
// beat user bindings and user bindings beat the boxes' tables.
#include "input/bindings.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <new>
#include <strings.h>

#include "base/settings.h"
#include "base/trace.h"
#include "screen/text.h"

namespace {

// One link of the binding list. User entries and button hot keys carry one-row tables of their
// own, while entries made by tvl_register_window borrow the caller's table. The name is always the
// entry's own copy.
struct binding_entry {
    binding_entry *next;
    WINDOW *window;  // null: from the configuration file
    char *widget;
    bool from_buttons;
    // True only for tables made by new_single_row. A registered table belongs to the caller, so
    // deleting it here would free memory the list never allocated.
    bool owns_table;
    const tvl_binding *table;
};

binding_entry *head = nullptr;

bool is_end(const tvl_binding &row) { return row.is_function_key < 0; }

bool is_user_entry(const binding_entry *entry) { return entry->window == nullptr; }

bool same_widget(const char *a, const char *b) { return strcasecmp(a, b) == 0; }

// The entry must already be unlinked. The name came from strdup and so needs free, while the table
// and the entry came from new.
void free_entry(binding_entry *entry) {
    if (entry->owns_table) delete[] entry->table;
    free(entry->widget);
    delete entry;
}

// A new entry owning a copy of the widget name; null when out of memory.
binding_entry *new_entry(WINDOW *window, const char *widget, const tvl_binding *table) {
    // The empty braces clear next and both flags, so a new entry starts as a borrower at the end
    // of a list. Callers that hand over a table set owns_table afterwards.
    auto *entry = new (std::nothrow) binding_entry{};
    if (entry == nullptr) return nullptr;
    entry->widget = strdup(widget);
    if (entry->widget == nullptr) {
        delete entry;
        return nullptr;
    }
    entry->window = window;
    entry->table = table;
    return entry;
}

// A one-row table of its own, {is function key, key, action}.
tvl_binding *new_single_row(int is_function_key, int key, int action) {
    // The second row is the end mark, since each table walk here stops at is_end and knows no
    // length.
    auto *table = new (std::nothrow) tvl_binding[2];
    if (table == nullptr) return nullptr;
    table[0] = {is_function_key, key, action};
    table[1] = TVL_BINDINGS_END;
    return table;
}

// Whether the entry's table binds the character as a plain key.
bool binds_character(const binding_entry *entry, int character) {
    for (const tvl_binding *row = entry->table; !is_end(*row); ++row)
        if (!row->is_function_key && tvl_translate_key(row->key) == character) return true;
    return false;
}

// Order of user entries: named widgets alphabetically (case ignored), "*"
// after them, then by translated key.
int compare_user_entries(const binding_entry *a, const binding_entry *b) {
    const bool a_all = strcmp(a->widget, "*") == 0;
    const bool b_all = strcmp(b->widget, "*") == 0;
    // Decided before the names are compared, because "*" (42) would otherwise sort ahead of
    // letters such as "m" (109), and the general entry would beat the specific one in tvl_map_key.
    if (a_all != b_all) return a_all ? 1 : -1;
    if (int order = strcasecmp(a->widget, b->widget)) return order;
    // Row 0 is enough, since a user entry's table has just one row before the end mark.
    return tvl_translate_key(a->table[0].key) - tvl_translate_key(b->table[0].key);
}

void insert_user_entry(binding_entry *entry) {
    binding_entry **link = &head;
    // Walks past the hot keys and the user entries that sort no later, and stops at the first box
    // window. With a hot key, a user entry for "menu" and a window in the list, a new "*" entry
    // lands between the last two.
    while (*link != nullptr &&
           ((*link)->from_buttons ||
            (is_user_entry(*link) && compare_user_entries(*link, entry) <= 0)))
        link = &(*link)->next;
    entry->next = *link;
    *link = entry;
}

void append_entry(binding_entry *entry) {
    binding_entry **link = &head;
    while (*link != nullptr) link = &(*link)->next;
    *link = entry;
}

bool has_user_entries() {
    for (const binding_entry *entry = head; entry != nullptr; entry = entry->next)
        if (is_user_entry(entry)) return true;
    return false;
}

int upper_case(int key) { return tvl_upper_key(key); }

// The user's bindkey entry for this widget and key, if any.
const binding_entry *user_binding(const char *widget, int key) {
    // Both sides are translated, so two spellings that end up as the same key count as one
    // binding.
    const int translated = tvl_translate_key(key);
    for (const binding_entry *entry = head; entry != nullptr; entry = entry->next)
        if (is_user_entry(entry) && same_widget(entry->widget, widget) &&
            tvl_translate_key(entry->table[0].key) == translated)
            return entry;
    return nullptr;
}

void write_action(FILE *stream, int action) {
    if (const char *name = tvl_action_name(action)) fputs(name, stream);
    else fprintf(stream, "tavlet%d", action);
}

}  // namespace

void tvl_register_window(WINDOW *window, const char *widget, const tvl_binding *table) {
    for (binding_entry *entry = head; entry != nullptr; entry = entry->next) {
        // Hot-key entries share the window and name but own their table, so replacing it there
        // would leak it and lose the hot key.
        if (entry->window == window && !entry->from_buttons && strcmp(entry->widget, widget) == 0) {
            entry->table = table;
            return;
        }
    }
    binding_entry *entry = new_entry(window, widget, table);
    if (entry == nullptr) return;
    append_entry(entry);

    tvl_trace_msg("# tvl_register_window %s\n", widget);
    if (FILE *trace = tavlet_state.trace_output) {
        // A null window selects the user's entries in the dump.
        if (has_user_entries()) tvl_bindings_write(trace, nullptr);
        tvl_bindings_write(trace, window);
    }
    tvl_trace_msg("# ...done tvl_register_window %s\n", widget);
}

int tvl_first_upper(const char *text) {
    if (text == nullptr) return -1;
    for (const char *at = text; *at != '\0'; at += tvl_char_at(at, 0).bytes) {
        const int code = tvl_char_code(at);
        if (tvl_is_upper_key(code)) return code;
    }
    return -1;
}

void tvl_bind_button_hotkeys(WINDOW *window, const char *widget, const char *const *labels) {
    for (; labels != nullptr && *labels != nullptr; ++labels) {
        const int letter = tvl_first_upper(*labels);
        if (letter < 0) continue;
        bool clashes = false;  // the box's table gives the letter another meaning
        bool already = false;  // a hot-key entry from an earlier call
        for (const binding_entry *entry = head; entry != nullptr; entry = entry->next) {
            if (entry->window != window || strcmp(entry->widget, widget) != 0) continue;
            if (!binds_character(entry, letter)) continue;
            if (entry->from_buttons) already = true;
            else clashes = true;
        }
        if (!clashes || already || user_binding(widget, letter) != nullptr) continue;

        tvl_binding *table = new_single_row(0, letter, letter);
        if (table == nullptr) continue;
        binding_entry *entry = new_entry(window, widget, table);
        if (entry == nullptr) {
            delete[] table;
            continue;
        }
        entry->from_buttons = true;
        entry->owns_table = true;
        entry->next = head;
        head = entry;
    }
}

void tvl_unbind_window(WINDOW *window) {
    // User entries have a null window, so without this test a null argument would delete them all.
    if (window == nullptr) return;
    binding_entry **link = &head;
    while (*link != nullptr) {
        binding_entry *entry = *link;
        // A window can have several entries. After a removal the link stays where it is, as it
        // already leads to the next entry to examine.
        if (entry->window == window) {
            *link = entry->next;
            free_entry(entry);
        } else {
            link = &entry->next;
        }
    }
}

void tvl_bindings_reset() {
    while (head != nullptr) {
        binding_entry *entry = head;
        head = entry->next;
        free_entry(entry);
    }
}

int tvl_map_key(WINDOW *window, int key, int *fkey) {
    // These codes skip the tables, mouse regions (768 and up) among them.
    if (*fkey && (key == KEY_MOUSE || key == KEY_RESIZE || key >= 511)) return key;
    if (head == nullptr) return key;

    const char *widget = "*";
    if (window != nullptr) {
        for (const binding_entry *entry = head; entry != nullptr; entry = entry->next) {
            // The first entry found names the widget for the whole lookup, so a window registered
            // under several names gets the user's bindings for that one name and "*".
            if (entry->window == window) {
                widget = entry->widget;
                break;
            }
        }
    }

    // The first matching row decides, so the order of the list is the order of priority.
    for (const binding_entry *entry = head; entry != nullptr; entry = entry->next) {
        const bool takes_part =
            entry->window == window ||
            (is_user_entry(entry) &&
             (same_widget(entry->widget, widget) || strcmp(entry->widget, "*") == 0));
        if (!takes_part) continue;
        for (const tvl_binding *row = entry->table; !is_end(*row); ++row) {
            const int row_key = tvl_translate_key(row->key);
            // A hot-key letter answers to either case.
            if (entry->from_buttons && !*fkey && row_key == upper_case(key)) {
                *fkey = 0;
                // With the row {0, 89, 89}, both "y" (121) and "Y" (89) return 89. The flag stays
                // 0 because the result is a character, not an action code.
                return row->action;
            }
            // Both flags are reduced to true or false first, since any nonzero value marks a
            // function key.
            if (row_key == key && (row->is_function_key != 0) == (*fkey != 0)) {
                *fkey = row->action;
                return row->action;
            }
        }
    }
    return key;
}

bool tvl_bindkey_parse(char *parameters) {
    // The carriage return is included so that a line with a CRLF ending does not leave one stuck
    // to the action name.
    const char *blanks = " \t\r\n";
    char *save = nullptr;
    const char *widget = strtok_r(parameters, blanks, &save);
    const char *key_text = strtok_r(nullptr, blanks, &save);
    const char *action_text = strtok_r(nullptr, blanks, &save);
    if (widget == nullptr || key_text == nullptr || action_text == nullptr) return false;

    int key = 0;
    int is_function_key = 0;
    if (!tvl_key_parse(key_text, &key, &is_function_key)) return false;
    const int action = tvl_action_code(action_text);
    if (action < 0) return false;

    // A repeated definition is well formed, so it reports success although nothing is added.
    if (user_binding(widget, key) != nullptr) return true;  // the first definition wins

    tvl_binding *table = new_single_row(is_function_key, key, action);
    if (table == nullptr) return false;
    binding_entry *entry = new_entry(nullptr, widget, table);
    if (entry == nullptr) {
        delete[] table;
        return false;
    }
    entry->owns_table = true;
    // Inserted last, because the ordering reads the entry's name and first row.
    insert_user_entry(entry);
    return true;
}

void tvl_bindings_write(FILE *stream, WINDOW *window) {
    if (stream == nullptr) return;
    const char *previous = nullptr;
    for (const binding_entry *entry = head; entry != nullptr; entry = entry->next) {
        if (entry->window != window) continue;
        // One heading covers a run of entries with the same name. Sorting keeps the user's entries
        // for a widget together, even when their case differs.
        if (previous == nullptr || !same_widget(previous, entry->widget)) {
            const bool all = strcmp(entry->widget, "*") == 0;
            fprintf(stream, "# key bindings for %s widgets%s\n", all ? "all" : entry->widget,
                    window == nullptr ? " (user-defined)" : "");
        }
        previous = entry->widget;

        for (const tvl_binding *row = entry->table; !is_end(*row); ++row) {
            char text[TVL_KEY_TEXT_SIZE];
            const int key = tvl_translate_key(row->key);
            fprintf(stream, "bindkey %s %s ", entry->widget, tvl_key_text(key, text));
            write_action(stream, row->action);

            // The kind comes from the translated key, not from the row: translated codes below 256
            // are looked up as characters.
            int fkey = key >= 256;
            // Runs the real lookup on a scratch flag. If an entry nearer the head takes the key,
            // its action comes back instead of this row's.
            const int winner = tvl_map_key(window, key, &fkey);
            // tvl_map_key returns mouse codes untouched, so a row for 770 yields 770 rather than
            // its action. Without the second test that row would be marked as overridden.
            if (winner != row->action && (key < TVL_MOUSE_BASE || winner < TVL_MOUSE_BASE)) {
                fputs("\t# overridden by ", stream);
                write_action(stream, winner);
            }
            fputc('\n', stream);
        }
    }
}
