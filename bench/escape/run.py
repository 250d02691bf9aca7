#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-only
"""Esc to exit a message box: the time from the Esc to the end, with the
escape delay tavlet sets against the curses default (ESCDELAY=1000); and
arrow and function keys sent in one write still read whole (a menu moved by
the arrow answers its second tag; F1 opens nothing and does not end it).
Target: at most 100 ms."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import ptybench as pb


def main():
    args = pb.arguments(__doc__, runs=7)

    def esc(extra_env):
        def measure():
            r = pb.run(args.command + ["--msgbox", "Esc leaves", "0", "0"], keys=[(b"Esc leaves", b"\x1b")],
                       env=pb.environment(extra_env))
            return r.elapsed - r.key_times[-1]
        return measure

    medians = pb.interleaved(args.runs, {"tavlet": esc({}), "default": esc({"ESCDELAY": "1000"})})
    pb.report("Esc to the end", ("tavlet", medians["tavlet"]), ("ESCDELAY=1000", medians["default"]))
    pb.figure("Esc to the end", medians["tavlet"] * 1000, "ms", target=100)

    answer = os.path.join(os.path.dirname(pb.scratch_file("escape-marker", b"")), "escape-answer")
    whole = 0
    tries = 5 if args.small else 50
    for _ in range(tries):
        r = pb.run(args.command + ["--menu", "Pick", "0", "0", "0", "one", "1", "two", "2", "three", "3"],
                   keys=[(b"Cancel", b"\x1bOP"), (b"Cancel", b"\x1bOB"), (b"Cancel", b"\r")], stderr_to=answer)
        with open(answer, "rb") as got:
            whole += r.status == 0 and got.read() == b"two"
    print(f"arrow and F1 keys sent in one write, read whole: {whole} of {tries}", flush=True)
    if whole != tries:
        sys.exit("escape: a key sent in one write was split")


main()
