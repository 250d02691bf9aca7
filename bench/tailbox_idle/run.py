#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-only
"""Tail box following a file: wake-ups a second and CPU while the file does
not change, and the time from appending a line to seeing it; tavlet against
tail -f."""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import ptybench as pb


def switches(pid):
    total = 0
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if "ctxt_switches" in line:
                total += int(line.split()[1])
    return total


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def follow(argv, path, idle, ready_marker, figures):
    # The same 100 lines each time, so that both programs start alike.
    with open(path, "wb") as log:
        log.write(b"".join(f"line {i}\n".encode() for i in range(100)))
    appended = f"n{int(time.time() * 1000) % 10000:04d}".encode()

    def during(pid, master, run):
        time.sleep(0.3)
        s0, c0, t0 = switches(pid), cpu_seconds(pid), time.perf_counter()
        time.sleep(idle)
        s1, c1, t1 = switches(pid), cpu_seconds(pid), time.perf_counter()
        figures["wakeups"] = (s1 - s0) / (t1 - t0)
        figures["cpu"] = (c1 - c0) / (t1 - t0)
        with open(path, "ab") as log:
            figures["appended"] = time.perf_counter() - run.started
            log.write(appended + b"\n")
        time.sleep(0.5)
        os.kill(pid, 15)

    r = pb.run(argv + [path] if argv[0] == "tail" else argv, keys=[(ready_marker, b"")], mark=[appended],
               during=during)
    figures["latency"] = r.marks.get(appended, float("nan")) - figures["appended"]
    return figures


def main():
    args = pb.arguments(__doc__, runs=3)
    idle = 1.0 if args.small else 3.0
    path = pb.scratch_file("tail.log", b"")
    results = {"tavlet": [], "tail": []}
    for _ in range(args.runs):
        results["tavlet"].append(follow(args.command + ["--tailbox", path, "0", "0"], path, idle, b"XIT", {}))
        results["tail"].append(follow(["tail", "-f"], path, idle, b"line 99", {}))
    for what, unit, scale in (("wakeups", "wake-ups/s", 1), ("cpu", "% of a core", 100), ("latency", "ms", 1000)):
        values = {name: sorted(r[what] for r in runs)[len(runs) // 2] for name, runs in results.items()}
        print(f"tail box, {what}: tavlet {values['tavlet'] * scale:.2f} {unit}, tail -f {values['tail'] * scale:.2f} {unit}",
              flush=True)


main()
