// The pause box: a text and a countdown.
#pragma once

int tvl_pause(const char *title, const char *text, int height, int width, int seconds);
