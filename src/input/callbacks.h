// SPDX-License-Identifier: GPL-2.0-only
// Background callbacks: boxes that keep working while another box reads keys
// (a gauge reading its pipe, a tail box following a file) register a record
// here. The key reader polls their input streams, lets them redraw and hands
// them keys while they have the focus; at the end of the run records that
// run in the background are kept alive by a detached worker process.
#pragma once

#include <cstdio>

struct _win_st;  // curses WINDOW

struct tvl_callback;

// Called with keys while the record has the focus, and with -1 when its
// input is ready in the detached worker. False: the activity is finished.
using tvl_callback_key_fn = bool (*)(tvl_callback *record, int key, int fkey, int *result);
// Called when data_in has data while keys are read. True: it drew something.
using tvl_callback_input_fn = bool (*)(tvl_callback *record);
// Called when the record is dropped, before it is freed.
using tvl_callback_free_fn = void (*)(tvl_callback *record);

// One background activity. Owners embed it as the first member of their own
// record, allocated with malloc or calloc: dropping a record frees it.
struct tvl_callback {
    tvl_callback *link;        // next record in tavlet_state.callbacks
    FILE *data_in;             // watched for input; closed when dropped
    _win_st *window;           // the activity's window
    bool runs_in_background;   // survives the end of the run (--no-kill)
    tvl_callback_key_fn on_key;
    bool keeps_window;         // dropping leaves the window alone
    tvl_callback **owner_slot; // cleared when dropped
    tvl_callback_free_fn on_free;
    tvl_callback_input_fn on_input;
    bool input_ready;          // set by tvl_poll_inputs and tvl_wait_inputs
    // A regular file is always readable, so the key reader looks at its size
    // and modification time instead, less often while they stay the same.
    long long watched_size;
    long long watched_time_ns;
    long long next_look_ms;    // monotonic clock
    int look_interval_ms;
};

// Links the record at the head of the list; its window reads keys with the
// 10 ms polling time-out from now on.
void tvl_callback_push(tvl_callback *record);
// The same for *slot, which is cleared when the record is dropped.
void tvl_callback_push_owned(tvl_callback **slot, tvl_callback_free_fn on_free);
// Closes the record's stream and window (unless keeps_window), unlinks it,
// calls on_free, clears the owner's slot and frees it.
void tvl_callback_drop(tvl_callback *record);
// Whether the record is still registered (owners' handlers may drop it).
bool tvl_callback_alive(const tvl_callback *record);

// One poll of every data_in stream, waiting at most 10 ms. Marks the ready
// records and returns the descriptor of the last ready one in list order;
// -1 when nothing is ready or nothing is watched.
int tvl_poll_inputs();
// Milliseconds of the monotonic clock, for waits and repaint intervals.
long long tvl_monotonic_ms();

// Waits at most wait_ms for the keyboard descriptor (-1: none) or any
// watched stream, in one select. A stream on a regular file counts as ready
// when its size or modification time changed since it was last reported,
// looked at every 10 ms after a change and then less often, down to every
// tvl_file_look_max_ms while it stays the same. Marks the ready records.
struct tvl_input_wait {
    bool key_ready;
    int last_ready;  // descriptor of the last ready record in list order, or -1
    bool files_watched;  // some record follows a regular file
};
tvl_input_wait tvl_wait_inputs(int key_fd, int wait_ms);
constexpr int tvl_file_look_max_ms = 100;

// One pass of the detached worker: hands each ready record the key, drops
// those that are finished. True while records remain.
bool tvl_run_callbacks(int key, int fkey, int *result);

// At the end of the run and in fatal errors: drops the foreground records;
// when background records remain, the calling process exits at once (0, or
// the error status after a fatal error), a middle process writes the
// worker's process id ("%d\n") on stderr and waits for it, and the worker
// runs the records once a second until they finish, then returns so that
// the program ends normally. In the middle process and the worker it does
// nothing: a fatal error there ends that process.
void tvl_detach_background(int status, bool after_fatal_error = false);
// Drops the foreground records. When background records remain, gives the
// terminal back to the shell's modes while curses keeps drawing for them,
// and returns true.
bool tvl_hand_terminal_to_background();
