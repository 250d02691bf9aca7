#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-only
"""Time whole runs of programs, each started in a fresh pseudo-terminal.

Usage: pty_time.py RUNS -- NAME CMD... [-- NAME CMD...]...

Runs every command RUNS times, interleaved (one run of each per round, after
one warm-up round), with an 80x24 xterm pseudo-terminal as its controlling
terminal and standard streams. A run lasts from the fork until the child has
exited and its output is drained. Prints one line per command:
NAME median_ms mean_ms min_ms max_ms
and exits non-zero if any run fails.
"""
import fcntl
import os
import pty
import statistics
import struct
import sys
import termios
import time


def run_once(argv):
    start = time.perf_counter()
    pid, master = pty.fork()
    if pid == 0:
        try:
            os.environ["TERM"] = "xterm"
            os.execvp(argv[0], argv)
        finally:
            os._exit(127)
    fcntl.ioctl(master, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 80, 0, 0))
    output = bytearray()
    while True:
        try:
            chunk = os.read(master, 65536)
        except OSError:  # EIO: the child side is closed
            break
        if not chunk:
            break
        output += chunk
    _, status = os.waitpid(pid, 0)
    elapsed = time.perf_counter() - start
    os.close(master)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"pty_time: {' '.join(argv)} failed with status "
                 f"{os.waitstatus_to_exitcode(status)}; its output: {bytes(output)!r}")
    return elapsed


def parse(args):
    if len(args) < 4 or args[1] != "--":
        sys.exit(__doc__)
    runs = int(args[0])
    commands = []
    current = None
    for word in args[1:]:
        if word == "--":
            current = []
            commands.append(current)
        else:
            current.append(word)
    if runs < 1 or any(len(c) < 2 for c in commands):
        sys.exit(__doc__)
    return runs, [(c[0], c[1:]) for c in commands]


def main():
    runs, commands = parse(sys.argv[1:])
    for _, argv in commands:
        run_once(argv)
    times = {name: [] for name, _ in commands}
    for _ in range(runs):
        for name, argv in commands:
            times[name].append(run_once(argv))
    for name, _ in commands:
        t = [x * 1000 for x in times[name]]
        print(f"{name} {statistics.median(t):.2f} {statistics.mean(t):.2f} "
              f"{min(t):.2f} {max(t):.2f}")


if __name__ == "__main__":
    main()
