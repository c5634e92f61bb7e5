# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""What the tests that drive the built qx917calc on an X server share: waiting for a state to
come, and finding the program's own top-level window."""
import time

from Xlib import X, Xatom


def wait_for(what, probe, timeout=20.0, ignore=()):
    """Polls probe() every 50 ms until it returns something true, and returns that; raises
    AssertionError naming `what` after `timeout` seconds. An error of a type in `ignore`, raised
    by probe(), counts as a false answer (an object may go away while it is read)."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except ignore:
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(0.05)


def viewable_window(x, pid, name):
    """The viewable top-level window of process `pid` titled `name`; None while there is none."""
    pid_atom = x.intern_atom("_NET_WM_PID")
    for window in x.screen().root.query_tree().children:
        owner = window.get_full_property(pid_atom, Xatom.CARDINAL)
        if (owner is not None and owner.value[0] == pid and window.get_wm_name() == name
                and window.get_attributes().map_state == X.IsViewable):
            return window
    return None
