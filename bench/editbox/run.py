#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-only
"""Edit box OK on a large file, the answer written: tavlet against cat of the
same file to the pseudo-terminal, and the time at 5x the size (linear means
a ratio near 5). Target: 10 MiB within 100 ms."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import ptybench as pb


def text_file(mib):
    def write(out):
        i = 0
        written = 0
        while written < mib << 20:
            line = f"line {i} " + "x" * (i % 97) + "\n"
            out.write(line.encode())
            written += len(line)
            i += 1
    return pb.scratch_file(f"editbox-{mib}mib.txt", write)


def main():
    args = pb.arguments(__doc__, runs=7)
    mib = 1 if args.small else 10
    small, large = text_file(mib), text_file(5 * mib)
    answer = os.path.join(os.path.dirname(small), "editbox-answer")

    def tavlet(path):
        def measure():
            r = pb.run(args.command + ["--editbox", path, "0", "0"], keys=[(b"ancel", b"\t\r")],
                       stderr_to=answer)
            if r.status != 0 or os.path.getsize(answer) != os.path.getsize(path):
                sys.exit(f"editbox: status {r.status}, answer of {os.path.getsize(answer)} bytes")
            return r.elapsed
        return measure

    cat = lambda: pb.run(["cat", small]).elapsed
    medians = pb.interleaved(args.runs, {"tavlet": tavlet(small), "cat": cat, "tavlet5": tavlet(large)})
    pb.report(f"edit box OK, {mib} MiB", ("tavlet", medians["tavlet"]), ("cat", medians["cat"]))
    pb.figure(f"edit box OK, {mib} MiB", medians["tavlet"] * 1000, "ms", target=100 if not args.small else None)
    pb.report(f"edit box OK, {5 * mib} MiB against {mib} MiB", ("tavlet", medians["tavlet5"]),
              ("tavlet", medians["tavlet"]), target=6)


main()
