#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-only
"""Progress box fed many lines through a pipe, to the end of its input:
tavlet against cat of the same bytes to the pseudo-terminal, and the peak
memory at N and 10N lines (independent of the count means a ratio near 1).
Target: within 2x cat."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import ptybench as pb


def lines(count):
    return b"".join(f"compiling unit {i} of the project\n".encode() for i in range(count))


def main():
    args = pb.arguments(__doc__, runs=5)
    count = 100000 if args.small else 1000000
    data, fewer = lines(count), lines(count // 10)
    path = pb.scratch_file(f"progress-{count}.txt", data)
    rss = {}

    def tavlet(feed, key):
        def measure():
            r = pb.run(args.command + ["--progressbox", "Building", "0", "0"], feed=feed)
            rss[key] = r.rss_kb
            return r.elapsed
        return measure

    cat = lambda: pb.run(["cat", path]).elapsed
    medians = pb.interleaved(args.runs, {"tavlet": tavlet(data, "n"), "cat": cat, "tenth": tavlet(fewer, "tenth")})
    pb.report(f"progress box, {count} lines", ("tavlet", medians["tavlet"]), ("cat", medians["cat"]), target=2)
    pb.report(f"progress box peak RSS, {count} lines against {count // 10}", ("tavlet", rss["n"] / 1000),
              ("tavlet", rss["tenth"] / 1000), unit="MB", scale=1, target=1.2)


main()
