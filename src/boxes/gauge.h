// The gauge: a percentage bar fed from standard input.
#pragma once

int tavlet_gauge(const char *title, const char *text, int height, int width, int percent);
