# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""Checks that go on after a failure, for the test scripts that look at a real program: one run
shows every failure, each with what was expected and what was seen.

    checks = Checks()
    checks.equal("PMul", "250", text_of("StaticPMul"))
    checks.true("window enabled", "enabled" in states)
    return checks.finish()       # the script's exit status: 1 when a check failed
"""


class Checks:
    def __init__(self, context=""):
        # Put before each failure: the case or group being run.
        self.context = context
        self.failures = []
        self.passed = 0

    def true(self, what, condition, seen=None):
        """Records whether `condition` holds; returns it, so that dependent checks can be
        skipped. `seen` is shown when it does not hold."""
        if condition:
            self.passed += 1
            return condition
        self.fail(what if seen is None else f"{what}: did not hold (saw {seen!r})")
        return condition

    def equal(self, what, expected, seen):
        """Records whether `seen` equals `expected`; returns whether it did."""
        if expected == seen:
            self.passed += 1
            return True
        self.fail(f"{what}: expected {expected!r}, saw {seen!r}")
        return False

    def fail(self, message):
        """Records a failure that is no comparison, e.g. an exception that ended a case."""
        if self.context:
            message = f"[{self.context}] {message}"
        self.failures.append(message)
        print("FAIL " + message, flush=True)

    def finish(self):
        """Prints how many checks passed and every failure again; returns the exit status."""
        print(f"{self.passed} checks passed, {len(self.failures)} failed", flush=True)
        for failure in self.failures:
            print("  " + failure, flush=True)
        return 1 if self.failures else 0
