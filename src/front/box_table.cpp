// SPDX-License-Identifier: GPL-2.0-only
#include "front/box_table.h"

// Each family's descriptor, in front/<family>_entry.cpp.
extern const tvl_box_family tvl_calendar_family;
extern const tvl_box_family tvl_fselect_family;
extern const tvl_box_family tvl_timebox_family;
extern const tvl_box_family tvl_buildlist_family;
extern const tvl_box_family tvl_rangebox_family;
extern const tvl_box_family tvl_treeview_family;
extern const tvl_box_family tvl_checklist_family;
extern const tvl_box_family tvl_form_family;
extern const tvl_box_family tvl_pause_family;
extern const tvl_box_family tvl_progressbox_family;
extern const tvl_box_family tvl_tailbox_family;
extern const tvl_box_family tvl_editbox_family;
extern const tvl_box_family tvl_inputbox_family;
extern const tvl_box_family tvl_menu_family;
extern const tvl_box_family tvl_msgbox_family;
extern const tvl_box_family tvl_textbox_family;
extern const tvl_box_family tvl_gauge_family;
extern const tvl_box_family tvl_mixedgauge_family;

namespace {

// One line per family. The families with binding tables come in the order
// the manual lists the widget names bindkey lines take.
constexpr const tvl_box_family *families[] = {
    &tvl_calendar_family,
    &tvl_fselect_family,
    &tvl_timebox_family,
    &tvl_buildlist_family,
    &tvl_rangebox_family,
    &tvl_treeview_family,
    &tvl_checklist_family,
    &tvl_form_family,
    &tvl_pause_family,
    &tvl_progressbox_family,
    &tvl_tailbox_family,
    &tvl_editbox_family,
    &tvl_inputbox_family,
    &tvl_menu_family,
    &tvl_msgbox_family,
    &tvl_textbox_family,
    &tvl_gauge_family,
    &tvl_mixedgauge_family,
};

}  // namespace

// A view of the array above, not a copy, so its length follows the list. A family that is declared
// but not listed there is not found by tvl_find_box.
const std::span<const tvl_box_family *const> tvl_box_families = families;

// Searches the families in list order and returns the first row with this code, as a pointer into
// the family's own table. Null means that no listed box has the code; the driver turns that into a
// usage error.
const tvl_box_entry *tvl_find_box(tvl_option_code code) {
    for (const tvl_box_family *family : tvl_box_families)
        for (const tvl_box_entry &row : family->boxes)
            if (row.code == code) return &row;
    return nullptr;
}

namespace {

// The box whose texts a row takes, if any.
const tvl_box_entry *texts_box(const tvl_option &row) {
    // The description alone decides for both texts: a box row that has one keeps its own argument
    // text too, even a null one that hides it from --help. Without a description, the row's
    // argument text gives way to the box's usage.
    if ((row.kinds & TVL_KIND_BOX) == 0 || row.description != nullptr) return nullptr;
    return tvl_find_box(row.code);
}

}  // namespace

// When texts_box finds no box, because the row is no box option, has its own description or has no
// table entry, the row's own text is returned, which may be null.
const char *tvl_option_usage(const tvl_option &row) {
    const tvl_box_entry *box = texts_box(row);
    return box != nullptr ? box->usage : row.arg_text;
}

const char *tvl_option_description(const tvl_option &row) {
    const tvl_box_entry *box = texts_box(row);
    return box != nullptr ? box->description : row.description;
}
