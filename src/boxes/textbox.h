// The text box: a file shown for reading, with paging and search.
#pragma once

int tavlet_textbox(const char *title, const char *file, int height, int width);
