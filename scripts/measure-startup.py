#!/usr/bin/python3
"""Start-up cost of qx917calc against a bare Qt Widgets window with the same fifteen widgets.

Starts its own Xvfb and, as a desktop session has one, its own session bus (dbus-run-session):
without a bus libdbus would fork dbus-launch on every start. Then runs the two programs
alternately. For each run it measures the time from exec to the X server's MapNotify of the
program's window, and the process's peak resident memory (VmHWM) once the window has been mapped
and painted. Prints medians and the ratios.
"""
import argparse
import os
import select
import statistics
import subprocess
import sys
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


def run_once(x, display_name, command, title, settle):
    root = x.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    x.sync()
    env = dict(os.environ, DISPLAY=display_name)
    env.pop("QT_QPA_PLATFORM", None)
    started = time.monotonic()
    process = subprocess.Popen([command], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = None
    deadline = started + 30
    while mapped is None:
        if time.monotonic() > deadline:
            process.kill()
            raise RuntimeError(f"{command}: no window titled {title!r} within 30 s")
        if x.pending_events() == 0:
            select.select([x.fileno()], [], [], 0.05)
            continue
        event = x.next_event()
        if event.type == X.MapNotify and event.window.get_wm_name() == title:
            mapped = time.monotonic() - started
    time.sleep(settle)
    memory = peak_rss_kib(process.pid)
    process.terminate()
    process.wait()
    return mapped, memory


IN_SESSION = "QX917_STARTUP_IN_SESSION"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "build", "default"))
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--settle", type=float, default=0.3, help="seconds after mapping before reading memory")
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
    finally:
        server.terminate()
        server.wait()

    medians = {label: (statistics.median(t), statistics.median(m)) for label, (t, m) in results.items()}
    print(f"{args.runs} alternating runs each under Xvfb")
    for label, (seconds, kib) in medians.items():
        print(f"  {label:10} start to window mapped: {seconds * 1000:7.1f} ms   peak RSS: {kib / 1024:6.1f} MiB")
    ours, bare = medians["qx917calc"], medians["bare Qt"]
    print(f"  ratio      time {ours[0] / bare[0]:.2f}   memory {ours[1] / bare[1]:.2f}")


if __name__ == "__main__":
    main()
