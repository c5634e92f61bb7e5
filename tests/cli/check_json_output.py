#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""Reads what `qx917 --json` writes with Python's own JSON parser, as a script would, and checks
every number against the value worked out here exactly (with fractions), so that a number that
does not read back as the same double, a wrong key or a broken line shows.

    check_json_output.py [--runner WRAPPER] [--sweep-amax FIRST..LAST] QX917

WRAPPER runs the program (the build's wine-run for a Windows build). --sweep-amax narrows the
sweep checks to those AMax values: a Windows build proves its output path on part of the sweep,
the build for this machine proves every input."""

import argparse
import json
import math
import struct
import subprocess
import sys
import unittest
from fractions import Fraction

COMMAND = []
SWEEP_AMAX = range(2048)

RESULT_KEYS = ["amax", "pulsdiv", "rampdiv", "pair", "pmul", "pdiv", "pideal", "pbest", "text"]
TEXT_KEYS = ["pmul", "pdiv", "pideal", "pbest"]
FIELDS = [("AMax", 0, 2047), ("Pulsdiv", 0, 13), ("Rampdiv", 0, 13)]


def run(*args, stdin=""):
    done = subprocess.run(COMMAND + [str(a) for a in args], input=stdin.encode(),
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def bits(value):
    return struct.pack("<d", value)


def exact_pideal(amax, pulsdiv, rampdiv):
    """AMax / 2^(n + 7), n = Rampdiv - Pulsdiv wrapped to 32 bits, rounded once to the nearest
    double (ties to even)."""
    n = (rampdiv - pulsdiv + 2**31) % 2**32 - 2**31
    return float(Fraction(amax) / Fraction(2) ** (n + 7))


def expected_pair(pideal):
    """(PMul, PDiv) of the first i with PIdeal * 2^(i+3) truncated in 128..255, else None.
    Scaling a double by a power of two is exact."""
    for i in range(14):
        m = math.trunc(math.ldexp(pideal, i + 3))
        if 128 <= m <= 255:
            return m, i
    return None


def outside_fields(*inputs):
    """The inputs outside their register fields as the program names them, or None."""
    outside = [f"{name} {value} is outside {low}..{high}"
               for (name, low, high), value in zip(FIELDS, inputs) if not low <= value <= high]
    return ", ".join(outside) or None


def expected_reason(amax, pulsdiv, rampdiv, pideal, pideal_text, pair):
    """Why the input gives the chip nothing: its fields first, then no pair; None for a pair."""
    outside = outside_fields(amax, pulsdiv, rampdiv)
    if outside or pair is not None:
        return outside
    if amax == 0:
        return "no pair: AMax is 0"
    if amax < 0:
        return "no pair: AMax is negative"
    if pideal < 1 / 512:
        return f"no pair: PIdeal {pideal_text} is below 1/512"
    return f"no pair: PIdeal {pideal_text} is 32 or more"


class JsonTestCase(unittest.TestCase):
    def assertSameDouble(self, got, expected, what):
        self.assertIsInstance(got, (int, float), what)
        self.assertEqual(bits(float(got)), bits(expected), f"{what}: {got!r} vs {expected!r}")

    def assertResult(self, obj, amax, pulsdiv, rampdiv, csv_line=None, with_reason=True):
        """One result object against the exact values; its texts against the CSV line. Without
        `with_reason` (--explain's members) the object has no "reason"."""
        where = f"{amax} {pulsdiv} {rampdiv}"
        pideal = exact_pideal(amax, pulsdiv, rampdiv)
        pair = expected_pair(pideal)
        reason = (expected_reason(amax, pulsdiv, rampdiv, pideal, obj["text"]["pideal"], pair)
                  if with_reason else None)
        self.assertEqual(list(obj.keys()), RESULT_KEYS + (["reason"] if reason else []), where)
        self.assertEqual(obj.get("reason"), reason, where)
        self.assertEqual((obj["amax"], obj["pulsdiv"], obj["rampdiv"]), (amax, pulsdiv, rampdiv))
        self.assertSameDouble(obj["pideal"], pideal, where + " pideal")
        self.assertIs(obj["pair"], pair is not None, where)
        if pair is None:
            self.assertEqual((obj["pmul"], obj["pdiv"]), (128, 0), where)
            self.assertSameDouble(obj["pbest"], -1.0, where + " pbest")
        else:
            self.assertEqual((obj["pmul"], obj["pdiv"]), pair, where)
            self.assertSameDouble(obj["pbest"], pair[0] / 2.0 ** (pair[1] + 3), where + " pbest")
        self.assertEqual(list(obj["text"].keys()), TEXT_KEYS, where)
        self.assertEqual(obj["text"]["pmul"], str(obj["pmul"]))
        self.assertEqual(obj["text"]["pdiv"], str(obj["pdiv"]))
        if csv_line is not None:
            columns = csv_line.split(",")
            self.assertEqual(columns[:5], [str(amax), str(pulsdiv), str(rampdiv),
                                           str(obj["pmul"]), str(obj["pdiv"])], where)
            self.assertEqual(columns[5:], [obj["text"]["pideal"], obj["text"]["pbest"]], where)


class Single(JsonTestCase):
    # Within the field ranges, beyond them, negative, a denormal, a negative zero.
    INPUTS = [(1000, 0, 0), (1001, 0, 0), (0, 0, 0), (1023, 0, 12), (1024, 0, 12), (2047, 13, 0),
              (1, 0, 13), (5000, 0, 0), (-5, 0, 0), (1, 53, 0), (3, 0, 1069), (-1, 0, 2000),
              (2147483647, 0, 1097), (1, -2147483648, 2147483647)]

    def test_every_number_reads_back_exactly(self):
        # The CSV lines of all inputs from one batch (a program start under Wine costs most of a
        # second).
        status, csv, err = run("--batch", stdin="".join("%d %d %d\n" % i for i in self.INPUTS))
        self.assertEqual(status, 0, err)  # with a warning for the inputs outside the fields
        csv_lines = csv.split("\n")
        self.assertEqual(len(csv_lines), len(self.INPUTS) + 1, csv)
        for (amax, pulsdiv, rampdiv), csv_line in zip(self.INPUTS, csv_lines):
            status, out, err = run("--json", amax, pulsdiv, rampdiv)
            self.assertEqual((status, err), (0, ""), f"{amax} {pulsdiv} {rampdiv}")
            self.assertTrue(out.endswith("\n") and out.count("\n") == 1, out)
            obj = json.loads(out)
            self.assertResult(obj, amax, pulsdiv, rampdiv, csv_line)
            # The texts are those of the four report lines.
            _, report, _ = run(amax, pulsdiv, rampdiv)
            self.assertEqual(report, "PMul: {pmul}\nPDiv: {pdiv}\nPIdeal: {pideal}\nPBest: {pbest}\n"
                             .format(**obj["text"]))

    def test_negative_zero_keeps_its_sign(self):
        obj = json.loads(run("--json", -1, 0, 2000)[1])
        self.assertEqual(obj["pideal"], 0.0)
        self.assertEqual(math.copysign(1.0, obj["pideal"]), -1.0)

    def test_refused_input_gives_error_object_and_status_1(self):
        for args, kind, message in [
                ((1, 0, 16377), "overflow", "Gleitkommaüberlauf."),
                ((1, 0, -2147483648), "division_by_zero", "Gleitkommadivision durch Null."),
                ((0, 0, -2147483648), "invalid_operation", "Ungültige Gleitkommaoperation.")]:
            status, out, err = run("--format", "json", *args)
            self.assertEqual(status, 1, args)
            self.assertEqual(json.loads(out), {"amax": args[0], "pulsdiv": args[1],
                                               "rampdiv": args[2],
                                               "error": {"kind": kind, "message": message},
                                               "reason": outside_fields(*args)})
            self.assertIn(message, err)

    def test_strict_still_writes_the_object_with_its_reason(self):
        # (inputs, status): 4 without a pair, 5 outside the register fields, refused or not.
        for inputs, status in [((1023, 0, 12), 4), ((0, 0, 0), 4), ((1000, -1, 0), 5),
                               ((5000, 0, -3), 5), ((1, 0, 16377), 5)]:
            got, out, err = run("--json", "--strict", *inputs)
            self.assertEqual(got, status, inputs)
            obj = json.loads(out)
            self.assertEqual(err, f"qx917: {obj['reason']}\n", inputs)
            if "error" not in obj:
                self.assertResult(obj, *inputs)


class Lines(JsonTestCase):
    def test_sweep_has_every_input_once_in_order(self):
        # Without a range when it is the whole sweep: the form a script uses.
        narrowed = ([] if SWEEP_AMAX == range(2048) else
                    ["--amax", f"{SWEEP_AMAX[0]}..{SWEEP_AMAX[-1]}"])
        status, out, err = run("--json", "--sweep", *narrowed)
        self.assertEqual((status, err), (0, ""))
        _, csv, _ = run("--sweep", *narrowed)
        lines = out.split("\n")
        csv_lines = csv.split("\n")[1:]  # after the header
        self.assertEqual(lines[-1], "")  # every line ends
        self.assertEqual(len(lines) - 1, len(SWEEP_AMAX) * 14 * 14)
        self.assertEqual(len(csv_lines), len(lines))
        # The same checks as assertResult, written out for speed over 401,408 lines.
        wrong = []
        index = 0
        for amax in SWEEP_AMAX:
            for pulsdiv in range(14):
                for rampdiv in range(14):
                    obj = json.loads(lines[index])
                    pideal = math.ldexp(amax, pulsdiv - rampdiv - 7)  # exact in this range
                    pair = expected_pair(pideal)
                    pmul, pdiv = pair if pair else (128, 0)
                    pbest = math.ldexp(pmul, -(pdiv + 3)) if pair else -1.0
                    text = obj.get("text", {})
                    expected_csv = (f"{amax},{pulsdiv},{rampdiv},{pmul},{pdiv},"
                                    f"{text.get('pideal')},{text.get('pbest')}")
                    reason = expected_reason(amax, pulsdiv, rampdiv, pideal,
                                             text.get("pideal"), pair)
                    keys = RESULT_KEYS + (["reason"] if reason else [])
                    if (list(obj) != keys or obj.get("reason") != reason
                            or list(text) != TEXT_KEYS
                            or (obj["amax"], obj["pulsdiv"], obj["rampdiv"]) !=
                            (amax, pulsdiv, rampdiv)
                            or obj["pair"] is not (pair is not None)
                            or (obj["pmul"], obj["pdiv"]) != (pmul, pdiv)
                            or bits(obj["pideal"]) != bits(pideal)
                            or bits(obj["pbest"]) != bits(pbest)
                            or (text["pmul"], text["pdiv"]) != (str(pmul), str(pdiv))
                            or csv_lines[index] != expected_csv):
                        wrong.append(lines[index])
                    index += 1
        self.assertEqual(wrong[:5], [], f"{len(wrong)} wrong lines")

    def test_batch_writes_one_object_per_line(self):
        status, out, err = run("--batch", "--json", stdin="1000 0 0\n\n1 0 16377\r\n-1 0 2000\n")
        self.assertEqual((status, err), (0, ""))
        lines = out.splitlines()
        self.assertEqual(len(lines), 3, out)
        self.assertResult(json.loads(lines[0]), 1000, 0, 0)
        self.assertEqual(json.loads(lines[1])["error"],
                         {"kind": "overflow", "message": "Gleitkommaüberlauf."})
        self.assertEqual(json.loads(lines[1])["reason"], "Rampdiv 16377 is outside 0..13")
        self.assertResult(json.loads(lines[2]), -1, 0, 2000)


class Explain(JsonTestCase):
    def explain(self, *args, status=0):
        got, out, err = run("--explain", "--json", *args)
        self.assertEqual(got, status, (args, err))
        self.assertEqual(out.count("\n"), 1)
        return json.loads(out)

    def check_candidates(self, obj):
        pideal = obj["pideal"]
        self.assertEqual([c["i"] for c in obj["candidates"]], list(range(14)))
        pairs = 0
        for c in obj["candidates"]:
            x = Fraction(pideal) * 2 ** (c["i"] + 3)
            self.assertSameDouble(c["x"], float(x), f"x at i = {c['i']}")
            self.assertEqual(Fraction(c["x"]), x)  # exact
            self.assertEqual(c["m"], math.trunc(x))
            verdict = "below_128" if c["m"] < 128 else "above_255" if c["m"] > 255 else "pair"
            self.assertEqual(c["verdict"], verdict)
            if verdict == "pair":
                pairs += 1
                self.assertEqual((obj["pmul"], obj["pdiv"]), (c["m"], c["i"]))
        self.assertEqual(pairs, 1 if obj["pair"] else 0)

    def test_says_which_inputs_lie_outside_their_fields(self):
        for args, status in [((1000, -1, 0), 0), ((5000, 0, 0), 0), ((-5, 16377, 14), 1),
                             ((1001, 0, 0), 0), ((0, 13, 13), 0)]:
            self.assertEqual(self.explain(*args, status=status)["outside_fields"],
                             outside_fields(*args), args)

    def test_pair_with_its_error(self):
        obj = self.explain(1001, 0, 0)
        self.assertResult({k: obj[k] for k in RESULT_KEYS}, 1001, 0, 0, with_reason=False)
        self.assertEqual(obj["n"], 0)
        self.assertEqual(obj["pideal_fraction"],
                         {"amax": 1001, "exponent": -7, "exact": True, "text": "1001 / 2^7"})
        self.check_candidates(obj)
        self.assertSameDouble(obj["pbest_error"]["absolute"], 0.0078125, "absolute error")
        self.assertSameDouble(obj["pbest_error"]["ppm"], 0.0078125 / 7.8203125 * 1e6, "ppm")
        self.assertIsNone(obj["no_pair"])

    def test_no_pair_proposes_inputs_that_give_one(self):
        # (inputs, reason), and the nearest inputs' pairs as the program itself computes them
        proposed = []
        for args, reason in [((1023, 0, 12), "below_1_512"), ((0, 0, 0), "amax_zero"),
                             ((2047, 13, 0), "32_or_more"), ((-5, 0, 0), "negative"),
                             ((5000, 0, 0), "32_or_more")]:
            obj = self.explain(*args)
            self.assertResult({k: obj[k] for k in RESULT_KEYS}, *args, with_reason=False)
            self.check_candidates(obj)
            self.assertIsNone(obj["pbest_error"])
            self.assertEqual(obj["no_pair"]["reason"], reason, args)
            nearest = obj["no_pair"]["nearest"]
            for key, position in (("rampdiv", 2), ("pulsdiv", 1)):
                if nearest[key] is not None:
                    changed = list(args)
                    changed[position] = nearest[key][key]
                    proposed.append((changed, nearest[key]))
        # The proposed inputs' pairs, all from one batch.
        status, out, err = run("--batch", "--json",
                               stdin="".join("%d %d %d\n" % tuple(c) for c, _ in proposed))
        self.assertEqual((status, err), (0, ""))
        self.assertEqual(len(out.splitlines()), len(proposed), out)
        for (changed, near), line in zip(proposed, out.splitlines()):
            other = json.loads(line)
            self.assertEqual((other["amax"], other["pulsdiv"], other["rampdiv"]), tuple(changed))
            self.assertTrue(other["pair"], changed)
            self.assertEqual((other["pmul"], other["pdiv"]), (near["pmul"], near["pdiv"]))
        nearest = self.explain(1023, 0, 12)["no_pair"]["nearest"]
        self.assertEqual(nearest, {"rampdiv": {"rampdiv": 11, "pmul": 255, "pdiv": 13},
                                   "pulsdiv": {"pulsdiv": 1, "pmul": 255, "pdiv": 13},
                                   "amax": {"min": 1024, "max": 2047}})

    def test_refused_input_names_the_condition(self):
        obj = self.explain(1, 0, 16377, status=1)
        self.assertEqual(obj, {"amax": 1, "pulsdiv": 0, "rampdiv": 16377, "n": 16377,
                               "outside_fields": "Rampdiv 16377 is outside 0..13",
                               "error": {"kind": "overflow", "message": "Gleitkommaüberlauf.",
                                         "condition": "scale_overflow",
                                         "explanation": "n = 16377: 2^n · 128 overflows"}})
        obj = self.explain(1, 54, 0, status=1)
        self.assertEqual(obj["error"]["condition"], "truncation")
        self.assertEqual(obj["error"]["kind"], "invalid_operation")


class BadCombinations(unittest.TestCase):
    def test_one_line_and_status_2(self):
        for args in [("--json", "--format", "text", "1", "0", "0"), ("--json", "--json", "--sweep"),
                     ("--format", "xml", "--sweep"), ("--format",), ("--json=1", "1", "0", "0"),
                     ("--explain", "--sweep"), ("--sweep", "--json", "1"), ("--help", "--json")]:
            status, out, err = run(*args)
            self.assertEqual((status, out), (2, ""), args)
            self.assertTrue(err.startswith("qx917: ") and err.count("\n") == 1, (args, err))


def main():
    global SWEEP_AMAX
    parser = argparse.ArgumentParser()
    parser.add_argument("--runner")
    parser.add_argument("--sweep-amax", default="0..2047")
    parser.add_argument("program")
    args, rest = parser.parse_known_args()
    COMMAND.extend(([args.runner] if args.runner else []) + [args.program])
    first, last = map(int, args.sweep_amax.split(".."))
    SWEEP_AMAX = range(first, last + 1)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
