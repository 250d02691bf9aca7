// SPDX-License-Identifier: GPL-2.0-only
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "bindings_reset.h"
#include "boxes/buildlist.h"
#include "boxes/fselect.h"
#include "boxes/menu.h"
#include "boxes/msgbox.h"
#include "boxes/textbox.h"
#include "boxes/treeview.h"
#include "front/box_table.h"
#include "input/bindings.h"

namespace {

constexpr int ctrl(char letter) { return letter & 31; }

class Bindings : public bindings_reset {
protected:
    // The key as the key reader hands it over, mapped for the window.
    int map(WINDOW *which, int key, int *fkey_out = nullptr) {
        // Codes from KEY_MIN to KEY_MAX go in as function keys and everything else as characters.
        // A code above KEY_MAX, such as 768 + KEY_NPAGE, would be passed as a character here.
        int fkey = key >= KEY_MIN && key <= KEY_MAX ? 1 : 0;
        // The flag is rewritten through the pointer: a function key bound to an action leaves the
        // action's code in it, and a button hot key leaves 0.
        const int result = tvl_map_key(which, key, &fkey);
        if (fkey_out != nullptr) *fkey_out = fkey;
        return result;
    }
};

// Finds a table by its exact widget name, case included, and gives null when no family has it.
const tvl_binding *table_of(const char *widget) {
    for (const tvl_box_family *family : tvl_box_families)
        for (const tvl_widget_bindings &entry : family->widgets)
            if (strcmp(entry.widget, widget) == 0) return entry.table;
    return nullptr;
}

// Rows with a curses key must be marked as function keys and rows with a
// character must not, or the row can never match what the key reader sends.
// A widget name registered by two families would leave one table unreachable
// from bindkey lines.
TEST(BindingTables, RowsAreWellFormedAndWidgetNamesUnique) {
    // The set lives outside both loops, so a name repeated in another family is caught as well as
    // one repeated within a family.
    std::set<std::string> names;
    for (const tvl_box_family *family : tvl_box_families)
        for (const tvl_widget_bindings &entry : family->widgets) {
            EXPECT_TRUE(names.insert(entry.widget).second) << entry.widget;
            int rows = 0;
            // A negative is_function_key marks the end of a table, so each table needs such a row
            // or this loop runs past it.
            for (const tvl_binding *row = entry.table; row->is_function_key >= 0; ++row, ++rows) {
                // Character codes fit in a byte, while curses key codes start above 255, so the
                // code alone tells which flag the row must have.
                EXPECT_EQ(row->is_function_key, row->key > 255 ? 1 : 0) << entry.widget << " row " << rows;
                EXPECT_NE(tvl_action_name(row->action), nullptr) << entry.widget << " row " << rows;
            }
            // At least nine rows are required, which also catches an end mark placed too early.
            EXPECT_GT(rows, 8) << entry.widget;
        }
}

// One key sent to one widget's table. A failed lookup and a key that is left alone look the same,
// because both give back the key.
struct spot_check {
    const char *widget;
    int key;
    int expected;  // an action, or the key itself when nothing binds it
};

// A few keys per box, chosen where tables differ or where an earlier row
// must win over a later one.
TEST_F(Bindings, EachBoxTableMapsItsKeys) {
    // The msgbox table binds KEY_DOWN twice, and the earlier GRID_DOWN must win over FIELD_NEXT.
    // The pairs fselect and fselect2, formbox and formfield, and editbox and editbox2 give
    // different results for the same key, depending on whether the list or the text field is
    // meant.
    const spot_check checks[] = {
        {"msgbox", 'b', TVLK_PAGE_PREV},      {"msgbox", KEY_DOWN, TVLK_GRID_DOWN},
        {"msgbox", KEY_RIGHT, TVLK_FIELD_NEXT}, {"msgbox", ' ', TVLK_ENTER},
        {"msgbox", ctrl('E'), TVLK_HELPFILE}, {"msgbox", KEY_F(1), TVLK_HELPFILE},
        {"msgbox", ctrl('D'), TVLK_LEAVE},    {"msgbox", 'x', 'x'},
        {"yesno", 'G', TVLK_PAGE_LAST},       {"yesno", KEY_BTAB, TVLK_FIELD_PREV},
        {"textbox", ' ', TVLK_PAGE_NEXT},     {"textbox", '0', TVLK_BEGIN},
        {"textbox", KEY_LL, TVLK_PAGE_LAST},  {"textbox", 'l', TVLK_GRID_RIGHT},
        {"fselect", KEY_RIGHT, TVLK_FIELD_NEXT}, {"fselect2", KEY_RIGHT, TVLK_GRID_RIGHT},
        {"fselect2", ctrl('U'), TVLK_DELETE_ALL}, {"fselect2", ' ', TVLK_TOGGLE},
        {"timebox", KEY_DC, TVLK_DELETE_RIGHT}, {"timebox", KEY_HOME, TVLK_FIELD_FIRST},
        {"timebox", ctrl('H'), TVLK_FIELD_PREV}, {"timebox", KEY_NPAGE, TVLK_ITEM_NEXT},
        {"rangebox", KEY_NEXT, TVLK_PAGE_NEXT}, {"rangebox", KEY_HOME, TVLK_ITEM_FIRST},
        {"buildlist", '^', TVLK_GRID_LEFT},   {"buildlist", '$', TVLK_GRID_RIGHT},
        {"buildlist", KEY_LEFT, TVLK_FIELD_PREV}, {"calendar", 'j', TVLK_GRID_DOWN},
        {"calendar", ctrl('H'), TVLK_GRID_LEFT}, {"calendar", KEY_PREVIOUS, TVLK_GRID_UP},
        {"treeview", KEY_LL, TVLK_ITEM_LAST}, {"checklist", '+', TVLK_ITEM_NEXT},
        {"radiolist", ' ', TVLK_TOGGLE},      {"formbox", KEY_RIGHT, TVLK_ITEM_NEXT},
        {"formbox", ' ', TVLK_TOGGLE},        {"formfield", ' ', ' '},
        {"formfield", KEY_RIGHT, TVLK_GRID_RIGHT}, {"formfield", KEY_PREVIOUS, TVLK_ITEM_PREV},
        {"pause", ' ', TVLK_ENTER},           {"progressbox", KEY_UP, TVLK_FIELD_PREV},
        {"tailbox", 'H', TVLK_GRID_LEFT},     {"tailbox", KEY_BEG, TVLK_BEGIN},
        {"editbox", KEY_HOME, TVLK_PAGE_FIRST}, {"editbox", ' ', TVLK_TOGGLE},
        {"editbox2", KEY_HOME, TVLK_BEGIN},   {"editbox2", ' ', ' '},
        {"inputbox", ' ', TVLK_TOGGLE},       {"inputbox", KEY_UP, TVLK_FIELD_PREV},
        {"inputbox2", ' ', ' '},              {"inputbox2", 127, TVLK_DELETE_RIGHT},
        {"menubox", KEY_HOME, TVLK_PAGE_FIRST}, {"menubox", '-', TVLK_ITEM_PREV},
        {"menu", KEY_DOWN, KEY_DOWN},         {"menu", KEY_BACKSPACE, TVLK_DELETE_LEFT},
        {"searchbox", KEY_END, TVLK_FINAL},   {"searchbox", ctrl('J'), TVLK_ENTER},
    };
    for (const spot_check &check : checks) {
        const tvl_binding *table = table_of(check.widget);
        // Stops the test here, since the lines below would otherwise register a null table.
        ASSERT_NE(table, nullptr) << check.widget;
        tvl_register_window(window(0), check.widget, table);
        EXPECT_EQ(map(window(0), check.key), check.expected) << check.widget << " key " << check.key;
        // All cases share window 0, so the entry is removed before the next widget is registered
        // on it.
        tvl_unbind_window(window(0));
    }
}

// The dump shows the whole table and marks the rows that an earlier row for
// the same key hides.
TEST_F(Bindings, DumpOfAWindowMarksHiddenRows) {
    tvl_register_window(window(0), "msgbox", tvl_msgbox_bindings);
    // The rows come out in table order, a blank is written as \s, and the raw string holds a real
    // tab before each mark. DOWN and UP appear twice, and only the later row of each is marked.
    EXPECT_EQ(dump(window(0)), R"(# key bindings for msgbox widgets
bindkey msgbox ^E HELPFILE
bindkey msgbox F1 HELPFILE
bindkey msgbox HELP HELPFILE
bindkey msgbox ^J ENTER
bindkey msgbox ^M ENTER
bindkey msgbox ENTER ENTER
bindkey msgbox ^D LEAVE
bindkey msgbox DOWN GRID_DOWN
bindkey msgbox UP GRID_UP
bindkey msgbox HOME PAGE_FIRST
bindkey msgbox END PAGE_LAST
bindkey msgbox NPAGE PAGE_NEXT
bindkey msgbox PPAGE PAGE_PREV
bindkey msgbox J GRID_DOWN
bindkey msgbox j GRID_DOWN
bindkey msgbox K GRID_UP
bindkey msgbox k GRID_UP
bindkey msgbox g PAGE_FIRST
bindkey msgbox G PAGE_LAST
bindkey msgbox F PAGE_NEXT
bindkey msgbox f PAGE_NEXT
bindkey msgbox B PAGE_PREV
bindkey msgbox b PAGE_PREV
bindkey msgbox \s ENTER
bindkey msgbox DOWN FIELD_NEXT	# overridden by GRID_DOWN
bindkey msgbox RIGHT FIELD_NEXT
bindkey msgbox ^I FIELD_NEXT
bindkey msgbox UP FIELD_PREV	# overridden by GRID_UP
bindkey msgbox BTAB FIELD_PREV
bindkey msgbox LEFT FIELD_PREV
)");
}

// Mouse rows are written by their key names and never marked, since mouse
// codes pass the lookup unchanged.
TEST_F(Bindings, DumpWritesMouseRows) {
    tvl_register_window(window(0), "buildlist", tvl_buildlist_bindings);
    const std::string text = dump(window(0));
    EXPECT_NE(text.find("bindkey buildlist MOUSE-NPAGE PAGE_NEXT\n"), std::string::npos);
    EXPECT_NE(text.find("bindkey buildlist MOUSE-MOUSE-Q PAGE_NEXT\n"), std::string::npos);
    EXPECT_NE(text.find("bindkey buildlist MOUSE-MOUSE-R PAGE_PREV\n"), std::string::npos);
    // The search covers the whole dump, so a hidden row for an ordinary key in this table would
    // fail here too.
    EXPECT_EQ(text.find("overridden"), std::string::npos);
}

// The RIGHT key is bound to GRID_RIGHT by an earlier row, so the later FIELD_NEXT row for it never
// applies. Tab has no such earlier row and still moves to the next field.
TEST_F(Bindings, FselectFieldEditingHidesTheListArrows) {
    tvl_register_window(window(0), "fselect2", tvl_fselect2_bindings);
    const std::string text = dump(window(0));
    EXPECT_NE(text.find("bindkey fselect2 RIGHT FIELD_NEXT\t# overridden by GRID_RIGHT\n"),
              std::string::npos);
    EXPECT_NE(text.find("bindkey fselect2 ^I FIELD_NEXT\n"), std::string::npos);
}

TEST_F(Bindings, UserBindingsBeatTheBoxTable) {
    ASSERT_TRUE(bindkey("* ^N ITEM_NEXT"));
    ASSERT_TRUE(bindkey("menubox F5 HELP"));
    // The key is an octal escape: 152 is 106 in decimal, the letter j.
    ASSERT_TRUE(bindkey("msgbox \\152 ITEM_NEXT"));
    tvl_register_window(window(0), "msgbox", tvl_msgbox_bindings);
    tvl_register_window(window(1), "menubox", tvl_menubox_bindings);

    EXPECT_EQ(map(window(0), ctrl('N')), TVLK_ITEM_NEXT);  // "*" reaches every box
    EXPECT_EQ(map(window(0), 'j'), TVLK_ITEM_NEXT);        // beats the table's GRID_DOWN
    // The j binding names msgbox only, and the menubox table has no row for it, so the key comes
    // back unchanged.
    EXPECT_EQ(map(window(1), 'j'), 'j');
    EXPECT_EQ(map(window(0), KEY_F(5)), KEY_F(5));          // F5 only in menus
    int fkey = 0;
    EXPECT_EQ(map(window(1), KEY_F(5), &fkey), TVLK_HELP);
    // For a bound function key the flag holds the action code afterwards, not just 1.
    EXPECT_EQ(fkey, TVLK_HELP);
}

TEST_F(Bindings, FirstUserDefinitionWins) {
    ASSERT_TRUE(bindkey("menubox F5 HELP"));
    // A repeat of the same widget and key returns true but changes nothing, so success does not
    // mean that the binding was kept. Widget names are compared without regard to case, which
    // makes the MENUBOX line below a repeat as well.
    EXPECT_TRUE(bindkey("menubox F5 OK"));
    EXPECT_TRUE(bindkey("MENUBOX F5 CANCEL"));
    // The "*" entry is kept beside the menubox one instead of being dropped as a repeat, and the
    // dump marks it with the action that hides it.
    EXPECT_TRUE(bindkey("*  F5 EXTRA"));
    EXPECT_EQ(dump(nullptr), "# key bindings for menubox widgets (user-defined)\n"
                             "bindkey menubox F5 HELP\n"
                             "# key bindings for all widgets (user-defined)\n"
                             "bindkey * F5 EXTRA\t# overridden by HELP\n");
}

TEST_F(Bindings, UserEntriesAreSortedByWidgetThenKey) {
    for (const char *line : {"* ^N ITEM_NEXT", "textbox F5 HELP", "menubox \\152 ITEM_NEXT",
                             "Buildlist ^A PAGE_FIRST", "menubox ^A PAGE_FIRST"})
        ASSERT_TRUE(bindkey(line)) << line;
    // The "*" group comes last although its character sorts before the letters. Within menubox, ^A
    // (1) precedes j (106) even though j was added first, and Buildlist keeps the spelling it was
    // given.
    EXPECT_EQ(dump(nullptr), R"(# key bindings for Buildlist widgets (user-defined)
bindkey Buildlist ^A PAGE_FIRST
# key bindings for menubox widgets (user-defined)
bindkey menubox ^A PAGE_FIRST
bindkey menubox j ITEM_NEXT
# key bindings for textbox widgets (user-defined)
bindkey textbox F5 HELP
# key bindings for all widgets (user-defined)
bindkey * ^N ITEM_NEXT
)");
}

TEST_F(Bindings, MalformedBindkeyLinesAreRejected) {
    // These lack a part, or name an unknown key or action, or have a backslash with no code after
    // it. A plain character is refused as well: the key j has to be written \152, so the "bindkey
    // menubox j ITEM_NEXT" line of a dump cannot be read back as it stands.
    const char *bad[] = {
        "",                        "menubox",           "menubox ^N",
        "menubox j ITEM_NEXT",     "menubox ^N NOPE",   "menubox ^N MIN",
        "menubox NOSUCHKEY OK",    "menubox \\ OK",
    };
    for (const char *line : bad) EXPECT_FALSE(bindkey(line)) << '"' << line << '"';
    // A rejected line must leave no partial entry behind.
    EXPECT_EQ(dump(nullptr), "");
    // Tabs and runs of blanks separate the parts, and action names may be in lower case.
    EXPECT_TRUE(bindkey("menubox\t^N   item_next"));
}

// A relabelled Yes button ("Back") answers to b and B although the yes/no
// table pages back with them; a label letter the table leaves alone needs no
// entry, and the dump shows which table rows the hot key hides.
TEST_F(Bindings, ButtonHotKeysBeatTheTable) {
    // The list ends with a null pointer. "Back" offers B and "No" offers N, while "ok" has no
    // capital and offers nothing.
    const char *labels[] = {"Back", "No", "ok", nullptr};
    tvl_register_window(window(0), "yesno", tvl_yesno_bindings);
    tvl_bind_button_hotkeys(window(0), "yesno", labels);
    tvl_bind_button_hotkeys(window(0), "yesno", labels);  // redrawn after a resize

    int fkey = 1;
    // Either case of the letter gives the capital, and the flag is cleared to say that the result
    // is a character and not an action.
    EXPECT_EQ(map(window(0), 'b', &fkey), 'B');
    EXPECT_EQ(fkey, 0);
    EXPECT_EQ(map(window(0), 'B'), 'B');
    EXPECT_EQ(map(window(0), 'n'), 'n');
    EXPECT_EQ(map(window(0), KEY_NPAGE), TVLK_PAGE_NEXT);

    const std::string text = dump(window(0));
    // The hot key is listed before the table, with tavlet66 in place of an action name because 66
    // is the code of B. The table's first row follows directly, which shows that binding the
    // buttons twice added one entry only and that N got none.
    EXPECT_EQ(text.rfind("# key bindings for yesno widgets\nbindkey yesno B tavlet66\n"
                         "bindkey yesno ^E HELPFILE\n", 0),
              0u)
        << text;
    EXPECT_NE(text.find("bindkey yesno B PAGE_PREV\t# overridden by tavlet66\n"), std::string::npos);
    EXPECT_NE(text.find("bindkey yesno b PAGE_PREV\t# overridden by tavlet66\n"), std::string::npos);

    // Unbinding drops the hot key together with the table: b is an ordinary character again and
    // the dump has not even a heading.
    tvl_unbind_window(window(0));
    EXPECT_EQ(map(window(0), 'b'), 'b');
    EXPECT_EQ(dump(window(0)), "");
}

TEST_F(Bindings, UserBindingOfTheLetterKeepsItFromTheButton) {
    // Octal 102 is 66, the capital B.
    ASSERT_TRUE(bindkey("yesno \\102 OK"));  // B
    const char *labels[] = {"Back", "No", nullptr};
    tvl_register_window(window(0), "yesno", tvl_yesno_bindings);
    tvl_bind_button_hotkeys(window(0), "yesno", labels);
    EXPECT_EQ(map(window(0), 'B'), TVLK_OK);
    // A hot key for B would also have caught the small letter. That b still reaches the table's
    // PAGE_PREV shows that no hot key was made at all.
    EXPECT_EQ(map(window(0), 'b'), TVLK_PAGE_PREV);
}

TEST_F(Bindings, WindowsKeepTheirOwnTables) {
    tvl_register_window(window(0), "msgbox", tvl_msgbox_bindings);
    tvl_register_window(window(1), "menubox", tvl_menubox_bindings);
    tvl_register_window(window(2), "textbox", tvl_textbox_bindings);
    EXPECT_EQ(map(window(0), KEY_HOME), TVLK_PAGE_FIRST);
    EXPECT_EQ(map(window(1), '+'), TVLK_ITEM_NEXT);
    EXPECT_EQ(map(window(0), '+'), '+');
    EXPECT_EQ(map(window(3), 'j'), 'j');  // unregistered window
    EXPECT_EQ(map(nullptr, KEY_HOME), KEY_HOME);

    // Registering the same name again swaps the table without a new entry.
    tvl_register_window(window(2), "textbox", tvl_searchbox_bindings);
    // The textbox name is kept but the keys now follow the search box's table, where HOME means
    // BEGIN.
    EXPECT_EQ(map(window(2), KEY_HOME), TVLK_BEGIN);
    // The dump is still written under the textbox name, so a g row left from the old table would
    // be found here.
    EXPECT_EQ(dump(window(2)).find("bindkey textbox g"), std::string::npos);

    // Removing one window's entry must not disturb the others: window 1 loses its keys and window
    // 0 keeps its own.
    tvl_unbind_window(window(1));
    EXPECT_EQ(map(window(1), '+'), '+');
    EXPECT_EQ(map(window(0), KEY_HOME), TVLK_PAGE_FIRST);
}

// Curses function keys that are not bindable pass unchanged, whatever the
// tables say.
TEST_F(Bindings, MouseAndResizeKeysPassUnchanged) {
    tvl_register_window(window(0), "treeview", tvl_treeview_bindings);
    // The first two lie within the curses range and the third above KEY_MAX. In each case both the
    // code and the flag must come back as they went in.
    for (int key : {KEY_MOUSE, KEY_RESIZE, 768 + KEY_NPAGE}) {
        int fkey = 1;
        EXPECT_EQ(tvl_map_key(window(0), key, &fkey), key);
        EXPECT_EQ(fkey, 1);
    }
}

// A row matches only when the code and the flag both agree, so the right code with the wrong flag
// passes through unchanged.
TEST_F(Bindings, PlainCharacterDoesNotMatchAFunctionKeyRow) {
    tvl_register_window(window(0), "msgbox", tvl_msgbox_bindings);
    int fkey = 0;
    EXPECT_EQ(tvl_map_key(window(0), KEY_DOWN, &fkey), KEY_DOWN);  // flag says character
    fkey = 1;
    EXPECT_EQ(tvl_map_key(window(0), 'j', &fkey), 'j');
}

// The capital may stand anywhere in the label, and -1 reports that there is none, as for an empty
// label.
TEST(FirstUpper, FindsTheFirstCapital) {
    EXPECT_EQ(tvl_first_upper("Back"), 'B');
    EXPECT_EQ(tvl_first_upper("the End"), 'E');
    EXPECT_EQ(tvl_first_upper("ok"), -1);
    EXPECT_EQ(tvl_first_upper(""), -1);
    EXPECT_EQ(tvl_first_upper("\xe9t\xe9 A"), 'A');  // high bytes are not letters here
}

}  // namespace

namespace {

// Everything written to the trace while the function runs.
template <typename F>
std::string traced(F &&work) {
    // The stream allocates this buffer, and text and size are dependable only after the stream is
    // flushed or closed. That is why the string is built after fclose, and the buffer freed after
    // that.
    char *text = nullptr;
    size_t size = 0;
    tavlet_state.trace_output = open_memstream(&text, &size);
    work();
    fclose(tavlet_state.trace_output);
    // The trace stream is global, so it is cleared to keep later calls from writing to the closed
    // one.
    tavlet_state.trace_output = nullptr;
    std::string result(text, size);
    free(text);
    return result;
}

// Registering traces the user's bindings and then the window's, once.
TEST_F(Bindings, RegistrationIsTracedOnce) {
    ASSERT_TRUE(bindkey("* ^N ITEM_NEXT"));
    const std::string first =
        traced([&] { tvl_register_window(window(0), "searchbox", tvl_searchbox_bindings); });
    // Only the start of the trace is compared here; the check after it looks for the table's last
    // row followed directly by the closing line.
    EXPECT_EQ(first.rfind("# tvl_register_window searchbox\n"
                          "# key bindings for all widgets (user-defined)\n"
                          "bindkey * ^N ITEM_NEXT\n"
                          "# key bindings for searchbox widgets\n"
                          "bindkey searchbox HOME BEGIN\n",
                          0),
              0u)
        << first;
    EXPECT_NE(first.find("bindkey searchbox ^D LEAVE\n# ...done tvl_register_window searchbox\n"),
              std::string::npos)
        << first;

    // The second registration passes another table under the same name, and even so nothing is
    // traced.
    const std::string again =
        traced([&] { tvl_register_window(window(0), "searchbox", tvl_menu_bindings); });
    EXPECT_EQ(again, "");
}

}  // namespace
