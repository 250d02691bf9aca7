// The menu and the input menu.
#pragma once

// items: the item words (tag, item text unless --no-items, help with
// --item-help), item_count items of them. --inputmenu runs with input_menu
// and the Extra button set.
int tavlet_menu(const char *title, const char *prompt, int height, int width, int list_height,
                int item_count, char **items);
