// Background callbacks polled by the key reader.
#pragma once

// Frees callback records that do not run in the background; when background
// records remain, the program detaches and the worker keeps them running.
void tvl_detach_background(int status);
