// The range box: a number chosen on a slider.
#pragma once

int tavlet_rangebox(const char *title, const char *text, int height, int width, int min, int max, int value);
