#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-only
"""Menu of many items read through --file: peak memory per item beyond the
argument text (the --file words), and the first paint of N items against
that of 10 items. Targets: at most 64 bytes an item; first paint of 1e5
items within 3x that of 10 items plus the copy of the arguments."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import ptybench as pb


def words(count):
    def write(out):
        out.write(b"--menu Choose 0 0 0")
        for i in range(count):
            out.write(f" tag{i} item{i}".encode())
    return pb.scratch_file(f"menu-{count}.words", write)


def main():
    args = pb.arguments(__doc__, runs=7)
    many = 100000 if args.small else 1000000
    paint = 10000 if args.small else 100000
    rss = {}

    def first_paint(count):
        path = words(count)

        def measure():
            r = pb.run(args.command + ["--file", path], mark=[b"Cancel"], keys=[(b"Cancel", b"\x1b")])
            rss[count] = r.rss_kb
            return r.marks[b"Cancel"]
        return measure

    medians = pb.interleaved(args.runs, {"10": first_paint(10), "paint": first_paint(paint)})
    pb.interleaved(1, {"many": first_paint(many)})
    text = os.path.getsize(words(many)) - os.path.getsize(words(10))
    per_item = ((rss[many] - rss[10]) * 1024 - text) / (many - 10)
    pb.figure(f"menu of {many} items, peak memory beyond the argument text, per item", per_item, "bytes",
              target=64)
    copy = pb.interleaved(args.runs, {"copy": lambda: pb.run(["cat", words(paint)]).elapsed})["copy"]
    pb.report(f"menu first paint, {paint} items against 10", ("tavlet", medians["paint"]), ("tavlet", medians["10"]))
    pb.report(f"menu first paint, {paint} items against 3x 10 items plus the arguments' copy (cat of them)",
              ("tavlet", medians["paint"]), ("bound", 3 * medians["10"] + copy), target=1)


main()
