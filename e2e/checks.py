"""The checks of an end-to-end script, counted, each failure kept with what was checked; the
script's exit status from them.

    checks = Checks()
    checks.equal("uptoss: title", program.title(), " ")
    sys.exit(checks.summary())
"""

import time

EXIT_WAIT = 5.0  # seconds


class Checks:
    def __init__(self):
        self.failures = []
        self.count = 0

    def summary(self):
        """Prints every failure and the count; the exit status of a test script."""
        for failure in self.failures:
            print("FAILED:", failure)
        print(f"{self.count} checks, {len(self.failures)} failed")
        return 1 if self.failures else 0

    def equal(self, what, actual, expected):
        """Whether actual is expected, for a script that goes on only where it is."""
        self.count += 1
        if actual != expected:
            self.failures.append(f"{what}: got {actual!r}, expected {expected!r}")
        return actual == expected

    def exits_with_zero(self, what, program, since):
        """The program ends with status 0. It should take well under a second; the time is
        printed, and only a program that has not ended after EXIT_WAIT seconds fails, so that a
        busy machine does not fail the test."""
        status = program.wait_for_exit(EXIT_WAIT)
        took = time.monotonic() - since
        print(f"{what}: ended with status {status} after {took * 1000:.0f} ms")
        self.equal(f"{what}: exit status", status, 0)

    def true(self, what, condition, detail=""):
        """condition, for a script that goes on only where it holds."""
        self.count += 1
        if not condition:
            self.failures.append(f"{what}{': ' + detail if detail else ''}")
        return condition
