#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-only
"""Checklist of many items, all on, Enter (the answer holds every tag):
the time to the end at N and 4N items (linear means a ratio near 4).
Target: 4e5 items within 50 ms of work beyond the 1e5-item run's share."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import ptybench as pb


def words(count):
    def write(out):
        out.write(b"--checklist Pick 0 0 0")
        for i in range(count):
            out.write(f" t{i} item on".encode())
    return pb.scratch_file(f"checklist-{count}.words", write)


def main():
    args = pb.arguments(__doc__, runs=7)
    n = 10000 if args.small else 100000
    answer = os.path.join(os.path.dirname(words(n)), "checklist-answer")

    def tavlet(count):
        path = words(count)

        def measure():
            r = pb.run(args.command + ["--file", path], keys=[(b"Cancel", b"\r")], stderr_to=answer)
            if r.status != 0:
                sys.exit(f"checklist: status {r.status}")
            return r.elapsed
        return measure

    medians = pb.interleaved(args.runs, {"n": tavlet(n), "4n": tavlet(4 * n), "10": tavlet(10)})
    pb.report(f"checklist Enter, {4 * n} items against {n}", ("4n", medians["4n"]), ("n", medians["n"]),
              target=5)
    pb.figure(f"checklist Enter, {4 * n} items, beyond a 10-item run", (medians["4n"] - medians["10"]) * 1000,
              "ms", target=None if args.small else 50)


main()
