#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-only
"""Start-up: `tavlet --print-maxsize` against a bare program that only starts
and ends curses the same way (bench/startup/curses_start_end.cpp), in the C
and the C.UTF-8 locale, and `tavlet --infobox hello 0 0` against the same
bare program. Targets: 1.10x for --print-maxsize in both, 1.25x for the
info box."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import ptybench as pb


def main():
    args = pb.arguments(__doc__, runs=300)
    if args.small:
        args.runs = min(args.runs, 30)
    bare = os.path.join(args.build, "bench", "startup", "tavlet_curses_start_end")
    subprocess.run(["cmake", "--build", args.build, "--target", "tavlet_curses_start_end"], check=True,
                   stdout=subprocess.DEVNULL)
    bare_command = args.command[:-1] + [bare]
    for locale in ("C", "C.UTF-8"):
        env = pb.environment({"LC_ALL": locale})
        timed = lambda argv: (lambda: pb.run(argv, env=env).elapsed)
        medians = pb.interleaved(args.runs, {
            "maxsize": timed(args.command + ["--print-maxsize"]),
            "infobox": timed(args.command + ["--infobox", "hello", "0", "0"]),
            "bare": timed(bare_command),
        })
        pb.report(f"start-up --print-maxsize, {locale}", ("tavlet", medians["maxsize"]), ("bare", medians["bare"]),
                  target=1.10)
        pb.report(f"start-up --infobox hello 0 0, {locale}", ("tavlet", medians["infobox"]),
                  ("bare", medians["bare"]), target=1.25)


main()
