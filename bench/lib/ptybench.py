# SPDX-License-Identifier: GPL-2.0-only
"""Shared pieces of the benchmarks under bench/: run a program on a fresh
80x24 pseudo-terminal (its standard output, and its controlling terminal),
feed it input, press keys once it has drawn something, and time it; run two
programs interleaved many times and report the medians and their ratio.

Every benchmark script takes --runs N, --small (the CI smoke sizes), --build
DIR (a build holding tavlet, default build-bench, configured as a release
build when missing) and --tavlet PATH (the program to time, with an optional
--launcher COMMAND such as qemu-arm in front of it).
"""
import argparse
import atexit
import fcntl
import os
import select
import shlex
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def arguments(description, runs):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--runs", type=int, default=runs, help="timed runs of each program")
    parser.add_argument("--small", action="store_true", help="small sizes for a smoke run")
    parser.add_argument("--build", default=os.path.join(ROOT, "build-bench"))
    parser.add_argument("--tavlet", help="the tavlet to time (default: BUILD/tavlet)")
    parser.add_argument("--launcher", default="", help="command put in front of tavlet (qemu-arm ...)")
    args = parser.parse_args()
    if args.tavlet is None:
        # Built every time (a no-op when nothing changed), so that a run
        # never times a binary older than the sources.
        args.tavlet = os.path.join(args.build, "tavlet")
        build(args.build)
    args.command = shlex.split(args.launcher) + [args.tavlet]
    return args


def build(directory):
    if not os.path.exists(os.path.join(directory, "CMakeCache.txt")):
        subprocess.run(["cmake", "-S", ROOT, "-B", directory, "-DCMAKE_BUILD_TYPE=Release",
                        "-DTAVLET_TESTS=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", directory, "-j4", "--target", "tavlet"], check=True,
                   stdout=subprocess.DEVNULL)


_home = None


def empty_home():
    global _home
    if _home is None:
        _home = tempfile.mkdtemp(prefix="tavlet-bench-home-")
        atexit.register(shutil.rmtree, _home, True)
    return _home


def environment(extra=None):
    env = dict(os.environ)
    for name in ("TAVLETOPTS", "TAVLETRC", "ESCDELAY"):
        env.pop(name, None)
    # A home of its own: no configuration file of the user's or of /tmp.
    env.update({"TERM": "xterm", "LC_ALL": "C", "HOME": empty_home()})
    env.update(extra or {})
    return env


def kill(pid):
    """Kills without reaping (Popen.kill may reap, and the wait below is the
    one that collects the status)."""
    try:
        os.kill(pid, 9)
    except ProcessLookupError:
        pass


def peak_rss_kb(pid):
    """The peak resident memory of the program the process runs now (the
    high-water mark starts again at exec, unlike the wait's usage figure,
    which would count the forked benchmark itself)."""
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


class Run:
    """One run's figures: seconds to the end, to each marker, and peak RSS
    (as last seen while it ran)."""

    def __init__(self):
        self.elapsed = 0.0
        self.marks = {}
        self.rss_kb = 0
        self.output = bytearray()
        self.status = 0
        self.started = 0.0    # perf_counter at the fork
        self.key_times = []   # seconds from the start to each key sent


def run(argv, stdin=None, feed=None, keys=(), mark=(), env=None, size=(24, 80), stderr_to=None,
        hold_open=False, stop_after_marks=False, timeout=600, during=None):
    """Runs argv on a new pty. stdin: a path to read from; feed: bytes written
    through a pipe by a thread (the pipe stays open after them with
    hold_open). keys: (marker, bytes) pairs: the bytes are sent once the
    output holds the marker. mark: markers whose first sight is timed.
    during: a function (pid, master, run) run once all keys are sent, in a
    thread.
    stop_after_marks: once every marker was seen the program is killed."""
    master, slave = os.openpty()
    fcntl.ioctl(master, termios.TIOCSWINSZ, struct.pack("HHHH", size[0], size[1], 0, 0))
    pipe_read = pipe_write = None
    if feed is not None:
        pipe_read, pipe_write = os.pipe()
        stdin_file = pipe_read
    elif stdin is not None:
        stdin_file = os.open(stdin, os.O_RDONLY)
    else:
        stdin_file = slave
    err = open(stderr_to or os.devnull, "wb")

    def child_setup():
        os.setsid()
        fcntl.ioctl(1, termios.TIOCSCTTY, 0)

    start = time.perf_counter()
    child = subprocess.Popen(argv, stdin=stdin_file, stdout=slave, stderr=err, env=env or environment(),
                             preexec_fn=child_setup, close_fds=True)
    os.close(slave)
    if stdin_file not in (slave, pipe_read):
        os.close(stdin_file)
    writer = None
    if feed is not None:
        os.close(pipe_read)

        def write_all():
            view = memoryview(feed)
            try:
                while view:
                    view = view[os.write(pipe_write, view):]
            except OSError:
                pass
            if not hold_open:
                os.close(pipe_write)

        writer = threading.Thread(target=write_all, daemon=True)
        writer.start()
    result = Run()
    result.started = start
    pending_keys = list(keys)
    pending_marks = list(mark)
    helper = None
    deadline = start + timeout
    while True:
        if not pending_keys and during is not None and helper is None:
            helper = threading.Thread(target=during, args=(child.pid, master, result), daemon=True)
            helper.start()
        ready, _, _ = select.select([master], [], [], 0.05)
        result.rss_kb = max(result.rss_kb, peak_rss_kb(child.pid))
        if ready:
            try:
                chunk = os.read(master, 1 << 16)
            except OSError:
                chunk = b""
            if not chunk:
                break
            result.output += chunk
            now = time.perf_counter()
            for m in list(pending_marks):
                if m in result.output:
                    result.marks[m] = now - start
                    pending_marks.remove(m)
            while pending_keys and pending_keys[0][0] in result.output:
                result.rss_kb = max(result.rss_kb, peak_rss_kb(child.pid))
                os.write(master, pending_keys.pop(0)[1])
                result.key_times.append(time.perf_counter() - start)
            if stop_after_marks and not pending_marks:
                kill(child.pid)
        if time.perf_counter() > deadline:
            kill(child.pid)
            sys.exit(f"ptybench: {' '.join(argv[:4])} ... ran over {timeout} s")
    _, status, _ = os.wait4(child.pid, 0)
    result.elapsed = time.perf_counter() - start
    result.status = os.waitstatus_to_exitcode(status)
    os.close(master)
    err.close()
    if feed is not None and hold_open:
        os.close(pipe_write)
    return result


def interleaved(runs, programs):
    """programs: name -> function returning a number (seconds, say). Runs
    each once to warm up, then `runs` rounds of each; returns the medians."""
    for measure in programs.values():
        measure()
    samples = {name: [] for name in programs}
    for _ in range(runs):
        for name, measure in programs.items():
            samples[name].append(measure())
    return {name: statistics.median(values) for name, values in samples.items()}


def report(title, first, second, unit="ms", scale=1000.0, target=None, lower_is_better=True):
    """Prints the pair and the ratio first / second."""
    (name_a, a), (name_b, b) = first, second
    ratio = a / b if b else float("inf")
    line = f"{title}: {name_a} {a * scale:.2f} {unit}, {name_b} {b * scale:.2f} {unit}, ratio {ratio:.3f}"
    if target is not None:
        met = ratio <= target if lower_is_better else ratio >= target
        line += f" (target {target}: {'met' if met else 'NOT met'})"
    print(line, flush=True)
    return ratio


def figure(title, value, unit, target=None):
    """Prints one figure without a peer, with its target when there is one."""
    line = f"{title}: {value:.2f} {unit}"
    if target is not None:
        line += f" (target <= {target} {unit}: {'met' if value <= target else 'NOT met'})"
    print(line, flush=True)


def scratch_file(name, contents_or_writer):
    """A file in the benchmark's scratch directory (kept between runs)."""
    directory = os.path.join(tempfile.gettempdir(), "tavlet-bench")
    os.makedirs(directory, exist_ok=True)
    path = os.path.join(directory, name)
    if not os.path.exists(path):
        with open(path + ".part", "wb") as out:
            if callable(contents_or_writer):
                contents_or_writer(out)
            else:
                out.write(contents_or_writer)
        os.replace(path + ".part", path)
    return path
