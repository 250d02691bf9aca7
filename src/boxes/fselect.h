// The file and directory selectors.
#pragma once

int tavlet_fselect(const char *title, const char *path, int height, int width);
int tavlet_dselect(const char *title, const char *path, int height, int width);
