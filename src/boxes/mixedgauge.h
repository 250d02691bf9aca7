// The mixed gauge: a list of statuses over an overall bar.
#pragma once

int tavlet_mixedgauge(const char *title, const char *text, int height, int width, int percent, int item_count, char **pairs);
