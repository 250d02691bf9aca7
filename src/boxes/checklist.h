// The checklist and the radio list.
#pragma once

// check 1: a checklist (any number of items on); 0: a radio list (one).
int tavlet_checklist(const char *title, const char *prompt, int height, int width, int list_height,
                     int item_count, char **items, int check);
