#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-only
"""Gauge fed a burst of percentage lines through a pipe, to the end of its
input: tavlet against cat of the same bytes to the pseudo-terminal.
Target: within 2x cat."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import ptybench as pb


def main():
    args = pb.arguments(__doc__, runs=7)
    count = 10000 if args.small else 100000
    data = b"".join(f"{i % 101}\n".encode() for i in range(count))
    path = pb.scratch_file(f"gauge-{count}.txt", data)
    tavlet = lambda: pb.run(args.command + ["--gauge", "Copying", "0", "0"], feed=data).elapsed
    cat = lambda: pb.run(["cat", path]).elapsed
    medians = pb.interleaved(args.runs, {"tavlet": tavlet, "cat": cat})
    pb.report(f"gauge, {count} lines", ("tavlet", medians["tavlet"]), ("cat", medians["cat"]), target=2)


main()
