#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""Start-up cost of qx917calc against a bare Qt Widgets window with the same fifteen widgets.

Starts its own Xvfb and, as a desktop session has one, its own session bus (dbus-run-session):
without a bus libdbus would fork dbus-launch on every start. Then runs the two programs
alternately. For each run it measures the time from exec to the X server's MapNotify of the
program's window, and the process's peak resident memory (VmHWM) once the window has been mapped
and painted. Last, it runs each program once under callgrind and counts the instructions from
exec to the call that maps the window (xcb_map_window): unlike wall-clock time on a shared
machine, that count hardly varies from run to run. Prints medians, counts and the ratios.
"""
import argparse
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display


def start_xvfb():
    for number in range(90, 140):
        if os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            try:
                return server, display.Display(f":{number}"), f":{number}"
            except Exception:
                time.sleep(0.05)
        server.kill()
    sys.exit("measure-startup: could not start Xvfb")


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def wait_for_map(x, process, title, timeout):
    """Seconds from now until the X server maps a window titled `title`."""
    started = time.monotonic()
    while True:
        if time.monotonic() > started + timeout:
            process.kill()
            raise RuntimeError(f"no window titled {title!r} within {timeout} s")
        if x.pending_events() == 0:
            select.select([x.fileno()], [], [], 0.05)
            continue
        event = x.next_event()
        if event.type == X.MapNotify and event.window.get_wm_name() == title:
            return time.monotonic() - started


def watch_maps(x):
    root = x.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    x.sync()


def environment(display_name):
    env = dict(os.environ, DISPLAY=display_name)
    env.pop("QT_QPA_PLATFORM", None)
    return env


def run_once(x, display_name, command, title, settle):
    watch_maps(x)
    process = subprocess.Popen([command], env=environment(display_name), stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    mapped = wait_for_map(x, process, title, 30)
    time.sleep(settle)
    memory = peak_rss_kib(process.pid)
    process.terminate()
    process.wait()
    return mapped, memory


def instructions_to_map(x, display_name, command, title, folder):
    """Instructions the program executes from exec until it calls xcb_map_window for its window.

    callgrind writes the count so far (part 1) just before that call; the X server's MapNotify
    comes after it, so the part is complete by then.
    """
    watch_maps(x)
    out = os.path.join(folder, os.path.basename(command) + ".callgrind")
    process = subprocess.Popen(["valgrind", "--tool=callgrind", "--dump-before=xcb_map_window",
                                f"--callgrind-out-file={out}", command],
                               env=environment(display_name), stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        wait_for_map(x, process, title, 120)
        with open(out + ".1") as part:
            for line in part:
                if line.startswith("summary:"):
                    return int(line.split()[1])
        raise RuntimeError(f"{out}.1: no summary line")
    finally:
        process.kill()
        process.wait()


IN_SESSION = "QX917_STARTUP_IN_SESSION"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "build", "default"))
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--settle", type=float, default=0.3, help="seconds after mapping before reading memory")
    parser.add_argument("--no-instructions", action="store_true", help="skip the callgrind runs")
    args = parser.parse_args()
    if os.environ.get(IN_SESSION) != "1":
        # Both programs run inside this one session, as every program of a desktop does.
        os.environ[IN_SESSION] = "1"
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                                       *sys.argv[1:]])

    programs = [
        ("qx917calc", os.path.join(args.build, "app", "qt", "qx917calc"), "QX917 PMul/PDiv Calculation"),
        ("bare Qt", os.path.join(args.build, "bench", "startup", "bare_qt_window"), "Bare Qt window"),
    ]
    server, x, name = start_xvfb()
    try:
        results = {label: ([], []) for label, _, _ in programs}
        run_once(x, name, programs[0][1], programs[0][2], args.settle)  # warm the file cache
        run_once(x, name, programs[1][1], programs[1][2], args.settle)
        for _ in range(args.runs):
            for label, command, title in programs:
                seconds, kib = run_once(x, name, command, title, args.settle)
                results[label][0].append(seconds)
                results[label][1].append(kib)
        instructions = {}
        if not args.no_instructions:
            with tempfile.TemporaryDirectory(prefix="measure-startup-") as folder:
                for label, command, title in programs:
                    instructions[label] = instructions_to_map(x, name, command, title, folder)
    finally:
        server.terminate()
        server.wait()

    medians = {label: (statistics.median(t), statistics.median(m)) for label, (t, m) in results.items()}
    print(f"{args.runs} alternating runs each under Xvfb")
    for label, (seconds, kib) in medians.items():
        print(f"  {label:10} start to window mapped: {seconds * 1000:7.1f} ms   peak RSS: {kib / 1024:6.1f} MiB")
    for label, count in instructions.items():
        print(f"  {label:10} instructions to the map (callgrind): {count / 1e6:7.2f} M")
    ours, bare = medians["qx917calc"], medians["bare Qt"]
    ratios = f"  ratio      time {ours[0] / bare[0]:.2f}   memory {ours[1] / bare[1]:.2f}"
    if instructions:
        ratios += f"   instructions {instructions['qx917calc'] / instructions['bare Qt']:.3f}"
    print(ratios)


if __name__ == "__main__":
    main()
