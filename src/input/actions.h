// SPDX-License-Identifier: GPL-2.0-only
// Key-action codes: what a key means to a box once the bindings have
// mapped it. Function-key codes from 512 on.
#pragma once

enum tvl_action {
    TVLK_MIN = 512,
    TVLK_OK,
    TVLK_CANCEL,
    TVLK_EXTRA,
    TVLK_HELP,
    TVLK_ESC,
    TVLK_PAGE_FIRST,
    TVLK_PAGE_LAST,
    TVLK_PAGE_NEXT,
    TVLK_PAGE_PREV,
    TVLK_ITEM_FIRST,
    TVLK_ITEM_LAST,
    TVLK_ITEM_NEXT,
    TVLK_ITEM_PREV,
    TVLK_FIELD_FIRST,
    TVLK_FIELD_LAST,
    TVLK_FIELD_NEXT,
    TVLK_FIELD_PREV,
    TVLK_FORM_FIRST,
    TVLK_FORM_LAST,
    TVLK_FORM_NEXT,
    TVLK_FORM_PREV,
    TVLK_GRID_UP,
    TVLK_GRID_DOWN,
    TVLK_GRID_LEFT,
    TVLK_GRID_RIGHT,
    TVLK_DELETE_LEFT,
    TVLK_DELETE_RIGHT,
    TVLK_DELETE_ALL,
    TVLK_ENTER,
    TVLK_BEGIN,
    TVLK_FINAL,
    TVLK_SELECT,
    TVLK_HELPFILE,
    TVLK_TRACE,
    TVLK_TOGGLE,
    TVLK_LEAVE,
    TVLK_MAX = TVLK_LEAVE
};
static_assert(TVLK_LEAVE == 548);
