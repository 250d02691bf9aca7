#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-only
"""Text box sized to its file (0 0), time to the first paint: tavlet against
less on the same file. Two files: one with a line as wide as the screen
near its top (the sizing can stop once the box fills the screen) and one of
short lines only (the widest line can be anywhere: the whole file is read
for the same size). Also the first paint on /dev/zero, a file that never
ends its line (it must come at all). Target: within 1.2x less at 1 GiB."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import ptybench as pb


def big_file(mib, wide):
    def write(out):
        if wide:
            out.write(b"a header line as wide as the screen " + b"=" * 100 + b"\n")
        block = b"".join(f"{i:08d} a log line of the kind a server writes\n".encode() for i in range(16384))
        for _ in range((mib << 20) // len(block) + 1):
            out.write(block)
    return pb.scratch_file(f"textbox-{mib}mib{'-wide' if wide else ''}.txt", write)


def first_paint(argv, marker):
    def measure():
        r = pb.run(argv, mark=[marker], stop_after_marks=True)
        return r.marks[marker]
    return measure


def main():
    args = pb.arguments(__doc__, runs=9)
    mib = 16 if args.small else 1024
    for wide in (True, False):
        path = big_file(mib, wide)
        medians = pb.interleaved(args.runs, {
            "tavlet": first_paint(args.command + ["--textbox", path, "0", "0"], b"XIT"),
            "less": first_paint(["less", path], os.path.basename(path).encode()),
        })
        what = "a wide line at the top" if wide else "short lines only"
        pb.report(f"text box 0 0 first paint, {mib} MiB, {what}", ("tavlet", medians["tavlet"]),
                  ("less", medians["less"]), target=1.2)
    zero = pb.interleaved(1, {"zero": first_paint(args.command + ["--textbox", "/dev/zero", "0", "0"], b"XIT")})
    pb.figure("text box 0 0 first paint, /dev/zero", zero["zero"] * 1000, "ms")


main()
