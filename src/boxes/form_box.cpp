// SPDX-License-Identifier: GPL-2.0-only
// The form box: layout, drawing and the key loop.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <curses.h>
#include <optional>

#include "base/exit.h"
#include "base/settings.h"
#include "base/strings.h"
#include "base/trace.h"
#include "boxes/box_loop.h"
#include "boxes/buttons.h"
#include "boxes/form.h"
#include "boxes/items.h"
#include "boxes/list_common.h"
#include "input/bindings.h"
#include "input/keys.h"
#include "input/line_editor.h"
#include "input/mouse.h"
#include "screen/colors.h"
#include "screen/list_layout.h"
#include "screen/scroll.h"
#include "screen/size_limits.h"
#include "screen/sizing.h"
#include "screen/text.h"
#include "screen/trace_window.h"
#include "screen/windows.h"

namespace {

// Rows of the box besides its prompt and form: the form frame, the button
// rule and the buttons.
constexpr int form_box_rows = 4;
constexpr int narrowest_form = 24;
// The form area sits inside its frame, which starts at column 2.
constexpr int form_column = 3;
// Passed for the selected button while a field has the focus.
constexpr int no_button = 1000;
// A click on cell n of the form area arrives as TVL_MOUSE_BASE + this + n.
constexpr int form_cell_code = KEY_MAX;

// What the form is laid out for; fixed for the box's life.
struct form_request {
    const char *title;
    const char *prompt;
    int height;  // as asked for
    int width;
    int wanted_rows;  // form rows wanted
    int min_width;
    int total_rows;   // rows the fields need
    const char **labels;
};

struct form_layout {
    WINDOW *box;
    WINDOW *form;
    char *prompt;  // the box's copy
    int height;
    int width;
    int box_y;  // the form frame's row in the box
    int form_height;
};

int screen_rows() { return LINES != 0 ? LINES : tavlet_state.screen_height; }

// Wide enough for the fields and the buttons.
int box_min_width(const form_request &request) {
    return std::max(tvl_clamp_size(request.min_width), narrowest_form) + 2;
}

// Rows the form gets: what was wanted, as far as the screen allows beside
// the rest of the box. A box of a given size keeps it, and the form gets
// what room is left in it.
int fit_form_rows(const form_request &request) {
    char *prompt = tvl_strclone(request.prompt);
    if (tavlet_vars.tab_correct) tvl_tabs_to_blanks(prompt);
    int height = request.height, width = request.width;
    tvl_auto_size(request.title, prompt, &height, &width, form_box_rows, box_min_width(request));
    int rows;
    if (request.height == 0 || request.width == 0) {
        const int shadow = tavlet_state.use_shadow ? 1 : 0;
        rows = std::min(request.wanted_rows, screen_rows() - shadow - height);
    } else {
        int prompt_height = 0, prompt_width = 0;
        tvl_auto_size(request.title, prompt, &prompt_height, &prompt_width, 0, width);
        rows = std::min(request.wanted_rows, height - (prompt_height + form_box_rows));
    }
    free(prompt);
    return std::max(rows, 1);
}

// A box sized in one direction only grows by its form: the height a script
// gave with an automatic width is the box without the form rows.
int box_height(const form_request &request, int form_height) {
    const bool fitted = request.height == 0 || request.width == 0;
    return fitted && request.height > 0 ? request.height + form_height : request.height;
}

form_layout lay_out(const form_request &request) {
    const int form_height = fit_form_rows(request);
    const tvl_list_box_request box_request{request.title, request.prompt, box_height(request, form_height), request.width,
                                           form_height, 0, form_box_rows, box_min_width(request), "formbox",
                                           tvl_formbox_bindings, request.labels};
    const tvl_list_box opened = tvl_list_box_open(box_request);
    form_layout layout{opened.window, nullptr, opened.prompt, opened.height, opened.width,
                       opened.prompt_row + 1, form_height};
    WINDOW *box = layout.box;
    const int columns = std::max(layout.width - 6, 1);
    layout.form = tvl_subwindow_at(box, layout.form_height, columns, getbegy(box) + layout.box_y + 1,
                                   getbegx(box) + form_column);
    tvl_register_window(layout.form, "formfield", tvl_formfield_bindings);
    tvl_list_frame(box, layout.box_y, 2, layout.form_height, layout.width - 6);
    tvl_mouse_mkcells(layout.box_y + 1, form_column, layout.form_height, columns, form_cell_code, 1, 1,
                      TVL_MOUSE_GRID);
    tvl_trace_win(box);
    return layout;
}

// Where a part of a field goes in the form window, and in how many
// columns; false when it is not on the shown rows.
bool part_place(WINDOW *form, int y, int x, int length, int scroll_top, int *row, int *columns) {
    *row = y - scroll_top;
    *columns = std::min(getmaxx(form) - x, length);
    return *row >= 0 && *row < getmaxy(form) && *columns > 0;
}

int text_attribute(const tvl_formitem &item, bool current) {
    if ((item.type & 2) != 0 || item.text_flen <= 0) return tvl_attr(TVL_FORM_ITEM_READONLY);
    return tvl_attr(current ? TVL_FORM_ACTIVE_TEXT : TVL_FORM_TEXT);
}

void draw_field(WINDOW *form, const tvl_formitem &item, int scroll_top, bool current) {
    int row, columns;
    if (part_place(form, item.name_y, item.name_x, item.name_len, scroll_top, &row, &columns))
        tvl_field_show(form, item.name, 0, tvl_attr(TVL_MENUBOX), row, item.name_x, columns, false, false);
    if (part_place(form, item.text_y, item.text_x, item.text_len, scroll_top, &row, &columns))
        tvl_field_show(form, item.text, 0, text_attribute(item, current), row, item.text_x, columns,
                       (item.type & 1) != 0, false);
}

// The current field's text with the cursor in it.
void show_current(WINDOW *form, const tvl_formitem &item, int scroll_top, int cursor) {
    int row, columns;
    if (!part_place(form, item.text_y, item.text_x, item.text_len, scroll_top, &row, &columns)) return;
    tvl_field_show(form, item.text, cursor, tvl_attr(TVL_FORM_ACTIVE_TEXT), row, item.text_x, columns,
                   (item.type & 1) != 0, true);
}

// The shown rows blanked first, so that fields may come in any order.
void draw_form(const form_layout &layout, const form_request &request, const tvl_formitem *items, int item_no,
               int choice, int scroll_top) {
    tvl_fill(layout.form, getmaxy(layout.form), getmaxx(layout.form), tvl_attr(TVL_MENUBOX));
    for (int i = 0; i < item_no; ++i) draw_field(layout.form, items[i], scroll_top, i == choice);
    wrefresh(layout.form);
    tvl_scroll_indicator(layout.box, scroll_top, scroll_top, scroll_top + layout.form_height,
                         request.total_rows, form_column, layout.width - 4, layout.box_y,
                         layout.box_y + layout.form_height + 1, tvl_attr(TVL_MENUBOX_BORDER),
                         tvl_attr(TVL_MENUBOX_BORDER2));
}

int default_field(const tvl_formitem *items, int item_no) {
    if (tavlet_vars.default_item == nullptr) return 0;
    for (int i = 0; i < item_no; ++i)
        if (strcmp(items[i].name, tavlet_vars.default_item) == 0) return i;
    return 0;
}

int first_editable(const tvl_formitem *items, int item_no) {
    for (int i = 0; i < item_no; ++i)
        if (tvl_form_editable(items[i])) return i;
    return -1;
}

// The focus after a button-moving key: -1 is the current field, which a
// form without editable fields passes over.
int button_after(int key, int button, int count, bool fields) {
    const int field = fields ? -1 : 0;
    switch (key) {
    case TVLK_FIELD_NEXT:
        if (button < 0) return 0;
        return button + 1 < count ? button + 1 : field;
    case TVLK_FIELD_PREV:
        if (button < 0) return count - 1;
        return button > 0 ? button - 1 : (fields ? -1 : count - 1);
    case TVLK_ITEM_NEXT:
    case TVLK_GRID_RIGHT:
        return (button + 1) % count;
    case TVLK_ITEM_PREV:
    case TVLK_GRID_LEFT:
        return (button + count - 1) % count;
    default:
        return button;
    }
}

// Fields with a positive length from `first` to `last`.
int sized_fields(const tvl_formitem *items, int first, int last) {
    int count = 0;
    for (int i = first; i <= last; ++i) count += items[i].text_flen > 0 ? 1 : 0;
    return count;
}

void trace_arguments(const char *title, const char *prompt, int height, int width, int form_height,
                     int item_no, int current, bool password) {
    tvl_trace_msg("# %sform args:\n", password ? "password" : "");
    tvl_trace_2s("title", title);
    tvl_trace_2s("message", prompt);
    tvl_trace_2n("height", height);
    tvl_trace_2n("width", width);
    tvl_trace_2n("lheight", form_height);
    tvl_trace_2n("llength", item_no);
    tvl_trace_2n("current", current);
}

// The state of the form while it reads keys.
struct form_run {
    const form_request &request;
    tvl_formitem *items;
    int item_no;
    const char **labels;
    int button_count;
    bool fields;  // some field is editable
    form_layout layout;
    int button;
    int choice;
    int scroll_top;
    int cursor = 0;
    std::optional<int> shown_button = std::nullopt;  // the focus the buttons show
    // The new current field is yet to be shown as current.
    bool field_changed = false;

    WINDOW *window() const { return layout.box; }
    WINDOW *key_window() const { return button < 0 ? layout.form : layout.box; }

    void before_key() {
        if (button != shown_button) {
            tvl_item_help_line(tvl_empty_text());
            tvl_draw_buttons(layout.box, layout.height - 2, 0, labels, button < 0 ? no_button : button, false,
                             layout.width);
            shown_button = button;
        }
        // Also while a button has the focus, a field that became current
        // (a page move) is shown as the current one.
        if ((button < 0 || field_changed) && item_no > 0) {
            tvl_item_help_line(items[choice].help);
            show_current(layout.form, items[choice], scroll_top, cursor);
            field_changed = false;
        }
    }

    void relayout() {
        free(layout.prompt);
        tvl_unbind_window(layout.form);
        tvl_unbind_window(layout.box);
        layout = lay_out(request);
        draw_form(layout, request, items, item_no, choice, scroll_top);
        shown_button.reset();
    }

    // The current field moves to `to`: the old one drawn as not current,
    // the form redrawn when it scrolls.
    void move_to(const tvl_form_view &to) {
        if (to.choice != choice) {
            draw_field(layout.form, items[choice], scroll_top, false);
            cursor = 0;
            field_changed = true;
        }
        const bool scrolled = to.scroll_top != scroll_top;
        choice = to.choice;
        scroll_top = to.scroll_top;
        if (scrolled) draw_form(layout, request, items, item_no, choice, scroll_top);
        if (to.refused) beep();
    }

    // A field that takes the focus is scrolled into view.
    void focus_field(int field) {
        move_to({field, tvl_form_scroll_to(items[field], scroll_top, layout.form_height), false});
        cursor = 0;
        button = -1;
    }

    // The line editor, within the current field's buffer.
    void edit(int key, int fkey) {
        tvl_formitem *item = item_no > 0 ? &items[choice] : nullptr;
        if (item == nullptr || !tvl_form_editable(*item)) return;
        tvl_field_edit_within(item->text, &cursor, key, fkey, false, tvl_form_buffer_size(*item));
    }

    // A click on a cell of the form or on a button. False for other keys.
    bool on_click(int key, tvl_box_result *result) {
        if (key >= TVL_MOUSE_BASE + form_cell_code) {
            const int columns = getmaxx(layout.form);
            const int cell = key - TVL_MOUSE_BASE - form_cell_code;
            const int found = tvl_form_field_at(items, item_no, cell / columns + scroll_top, cell % columns);
            if (found < 0)
                beep();
            else
                focus_field(found);
            return true;
        }
        if (key >= TVL_MOUSE_BASE) {
            const int code = tvl_ok_buttoncode(key - TVL_MOUSE_BASE);
            if (code >= 0) *result = tvl_box_ends(code);
            return true;
        }
        return false;
    }

    // The field moves of the form keys, which pass to the buttons from the
    // last (or first) field and back to the fields from the last (or
    // first) button.
    void form_step(bool forward, const tvl_form_view &here) {
        const bool on_field = button < 0;
        if (forward) {
            if (on_field && sized_fields(items, choice, item_no - 1) == 1)
                button = 0;
            else if (on_field)
                move_to(tvl_form_step(items, item_no, here, layout.form_height, 1));
            else if (button + 1 < button_count)
                ++button;
            else if (fields)
                focus_field(0);
            else
                button = 0;
        } else {
            if (on_field && sized_fields(items, 0, choice) == 1)
                button = button_count - 1;
            else if (on_field)
                move_to(tvl_form_step(items, item_no, here, layout.form_height, -1));
            else if (button > 0)
                --button;
            else if (fields)
                focus_field(item_no - 1);
            else
                button = button_count - 1;
        }
    }

    // The focus moves of the keys: along the fields and the buttons, and
    // by pages. False for a key that moves nothing here.
    bool move_focus(int key) {
        const bool on_field = button < 0;
        const tvl_form_view here{choice, scroll_top, false};
        switch (key) {
        case TVLK_FIELD_NEXT:
        case TVLK_FIELD_PREV:
            button = button_after(key, button, button_count, fields);
            if (button < 0) cursor = 0;
            return true;
        case TVLK_ITEM_NEXT:
        case TVLK_ITEM_PREV:
            if (on_field)
                move_to(tvl_form_step(items, item_no, here, layout.form_height, key == TVLK_ITEM_NEXT ? 1 : -1));
            else
                button = button_after(key, button, button_count, fields);
            return true;
        case TVLK_GRID_RIGHT:
        case TVLK_GRID_LEFT:
            // Within a field they move the cursor: the line editor's keys.
            if (on_field) return false;
            button = button_after(key, button, button_count, fields);
            return true;
        case TVLK_FORM_NEXT:
        case TVLK_FORM_PREV:
            form_step(key == TVLK_FORM_NEXT, here);
            return true;
        case TVLK_PAGE_NEXT:
        case TVLK_PAGE_PREV: {
            const int step = key == TVLK_PAGE_NEXT ? layout.form_height : -layout.form_height;
            move_to(tvl_form_page(items, item_no, here, step));
            return true;
        }
        default:
            return false;
        }
    }

    tvl_box_result on_key(const tvl_box_key &in) {
        const int fkey = in.fkey;
        int key = in.key;
        if (fkey != 0 && key == TVL_LIST_PAGE_NEXT_CLICK) key = TVLK_PAGE_NEXT;
        if (fkey != 0 && key == TVL_LIST_PAGE_PREV_CLICK) key = TVLK_PAGE_PREV;

        const bool on_field = button < 0;
        if (fkey == 0) {
            if (on_field) {
                edit(key, fkey);
            } else {
                const int chosen = tvl_char_to_button(labels);
                if (chosen >= 0) return tvl_box_ends(tvl_ok_buttoncode(chosen));
            }
            return tvl_box_running;
        }
        tvl_box_result result = tvl_box_running;
        if (on_click(key, &result)) return result;
        if (move_focus(key)) return tvl_box_running;
        if (key == TVLK_ENTER || key == TVLK_TOGGLE)
            return tvl_box_ends(on_field || tavlet_vars.no_ok ? TVL_OK : tvl_ok_buttoncode(button));
        if (key == TVLK_LEAVE && !on_field) return tvl_box_ends(tvl_ok_buttoncode(button));
        // The rest goes to the line editor when a field has the focus.
        if (on_field) edit(key, fkey);
        return tvl_box_running;
    }
};

}  // namespace

int tvl_form(const char *title, const char *prompt, int height, int width, int form_height, int item_no,
             tvl_formitem *items, int *current, bool password) {
    trace_arguments(title, prompt, height, width, form_height, item_no, *current, password);
    // The answer counts as output, so the driver separates it from an
    // earlier box's.
    ++tavlet_state.output_count;

    int button = tavlet_vars.default_button >= 0 ? tvl_default_button() : -1;
    int choice = default_field(items, item_no);
    const char **labels = tvl_ok_labels();
    const int button_count = tvl_label_count(labels);
    const tvl_form_extent extent = tvl_form_prepare(items, item_no);

    form_request request{title, prompt, height, width, form_height > 0 ? form_height : extent.rows,
                         extent.columns, extent.rows, labels};
    tvl_button_layout(labels, &request.min_width);
    form_run form{request, items, item_no, labels, button_count, first_editable(items, item_no) >= 0,
                  lay_out(request), button, choice, 0};
    tvl_box_window owner(&form.layout.box);

    // A form without editable fields has only its buttons.
    if (item_no == 0 || !tvl_form_editable(items[form.choice]))
        form.choice = std::max(first_editable(items, item_no), 0);
    if (!form.fields && form.button < 0) form.button = 0;
    form.scroll_top = item_no > 0 ? tvl_form_scroll_to(items[form.choice], 0, form.layout.form_height) : 0;
    draw_form(form.layout, request, items, item_no, form.choice, form.scroll_top);

    const int result = tvl_box_loop(form);

    tvl_unbind_window(form.layout.form);
    owner.end();
    free(form.layout.prompt);
    *current = form.choice;
    return result;
}
