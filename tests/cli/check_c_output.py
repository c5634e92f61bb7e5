#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""Compiles what `qx917 --c` writes, as a firmware build would, with each given C compiler in
strict C99 (-Wall -Wextra -Wpedantic -Werror), runs a small program over the values and
compares them with what the program itself reports as CSV and JSON, and with what the
firmware header <qx917/pmulpdiv.h> computes in the same translation unit: one input, named
settings (--batch --c), the full and the compact sweep table, headers of two prefixes side by
side, and inputs outside the register fields, which both firmware paths refuse.

    check_c_output.py [--runner WRAPPER] [--sweep-amax FIRST..LAST]
                      --include-dir FIRMWARE_INCLUDE --cc COMPILER [--cc COMPILER...] QX917

--sweep-amax narrows the whole-sweep table to those AMax values: a Windows build proves its output
path on part of the sweep, the build for this machine proves every input."""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import unittest

COMMAND = []
COMPILERS = []
INCLUDE_DIRS = []
FLAGS = ["-std=c99", "-Wall", "-Wextra", "-Wpedantic", "-Werror"]
WHOLE_AMAX = "0..2047"
SWEEP_AMAX = WHOLE_AMAX

VALUES_MAIN = r"""
#include <stdio.h>
#include "values.h"
int main(void) {
  printf("%d %d\n", QX917_PMUL, QX917_PDIV);
  return 0;
}
"""

# Prints every entry as the CSV sweep does (a missing pair as PMul 128, PDiv 0) and checks
# that the index macro finds each entry where it stands.
TABLE_MAIN = r"""
#include <stdio.h>
#include "table.h"
int main(void) {
  const unsigned long count = sizeof qx917_pmulpdiv_table / sizeof qx917_pmulpdiv_table[0];
  unsigned long i;
  for (i = 0; i < count; ++i) {
    const struct qx917_pmulpdiv_entry *e = &qx917_pmulpdiv_table[i];
    const int pair = e->pmul != QX917_TABLE_NO_PAIR;
    if ((unsigned long)QX917_PMULPDIV_INDEX(e->amax, e->pulsdiv, e->rampdiv) != i) {
      printf("entry %lu is not at its index\n", i);
      return 1;
    }
    printf("%d,%d,%d,%d,%d\n", e->amax, e->pulsdiv, e->rampdiv, pair ? e->pmul : 128,
           pair ? e->pdiv : 0);
  }
  printf("%d..%d %d..%d %d..%d\n", QX917_TABLE_AMAX_MIN, QX917_TABLE_AMAX_MAX,
         QX917_TABLE_PULSDIV_MIN, QX917_TABLE_PULSDIV_MAX, QX917_TABLE_RAMPDIV_MIN,
         QX917_TABLE_RAMPDIV_MAX);
  return 0;
}
"""

# The compact table printed the same way, walked by the index macro over its ranges; every
# entry must be two bytes.
COMPACT_MAIN = r"""
#include <stdio.h>
#include "compact.h"
typedef char entry_of_two_bytes[sizeof qx917_pmulpdiv_compact[0] == 2 ? 1 : -1];
int main(void) {
  unsigned long i = 0;
  long amax, pulsdiv, rampdiv;
  for (amax = QX917_TABLE_AMAX_MIN; amax <= QX917_TABLE_AMAX_MAX; ++amax) {
    for (pulsdiv = QX917_TABLE_PULSDIV_MIN; pulsdiv <= QX917_TABLE_PULSDIV_MAX; ++pulsdiv) {
      for (rampdiv = QX917_TABLE_RAMPDIV_MIN; rampdiv <= QX917_TABLE_RAMPDIV_MAX; ++rampdiv) {
        const unsigned long index = (unsigned long)QX917_PMULPDIV_INDEX(amax, pulsdiv, rampdiv);
        const uint16_t e = qx917_pmulpdiv_compact[index];
        const int pair = e != QX917_TABLE_NO_PAIR;
        if (index != i++) {
          printf("entry %lu is not at its index\n", i);
          return 1;
        }
        printf("%ld,%ld,%ld,%d,%d\n", amax, pulsdiv, rampdiv, pair ? QX917_COMPACT_PMUL(e) : 128,
               pair ? QX917_COMPACT_PDIV(e) : 0);
      }
    }
  }
  if (i != QX917_TABLE_COUNT || sizeof qx917_pmulpdiv_compact != 2 * i) {
    printf("%lu entries, %lu bytes\n", i, (unsigned long)sizeof qx917_pmulpdiv_compact);
    return 1;
  }
  printf("%d..%d %d..%d %d..%d\n", QX917_TABLE_AMAX_MIN, QX917_TABLE_AMAX_MAX,
         QX917_TABLE_PULSDIV_MIN, QX917_TABLE_PULSDIV_MAX, QX917_TABLE_RAMPDIV_MIN,
         QX917_TABLE_RAMPDIV_MAX);
  return 0;
}
"""

# A firmware with both: the table for fixed settings, the header's function for run-time ones.
# Every entry and the one-input defines must agree with qx917_calc_pmulpdiv.
BOTH_MAIN = r"""
#include <stdio.h>
%(includes)s
int main(void) {
  const unsigned long count = sizeof qx917_pmulpdiv_table / sizeof qx917_pmulpdiv_table[0];
  unsigned long i, without_pair = 0;
  qx917_pmulpdiv r;
  for (i = 0; i < count; ++i) {
    const struct qx917_pmulpdiv_entry *e = &qx917_pmulpdiv_table[i];
    r = qx917_calc_pmulpdiv(e->amax, e->pulsdiv, e->rampdiv);
    if (e->pmul == QX917_TABLE_NO_PAIR) {
      ++without_pair;
      if (r.status != QX917_NO_PAIR || e->pdiv != 0) {
        printf("entry %%lu has no pair, the function gives status %%d\n", i, (int)r.status);
        return 1;
      }
    } else if (r.status != QX917_PAIR || r.pmul != e->pmul || r.pdiv != e->pdiv) {
      printf("entry %%lu: %%d %%d, the function: status %%d, %%d %%d\n", i, e->pmul, e->pdiv,
             (int)r.status, (int)r.pmul, (int)r.pdiv);
      return 1;
    }
    /* The compact table of the same ranges holds the same pair at the same index. */
    if (qx917_pmulpdiv_compact[i] !=
        (e->pmul == QX917_TABLE_NO_PAIR ? 0u : (unsigned)(e->pmul << 8 | e->pdiv))) {
      printf("compact entry %%lu differs\n", i);
      return 1;
    }
  }
  r = qx917_calc_pmulpdiv(%(one_input)s);
  if (r.status != QX917_PAIR || r.pmul != QX917_PMUL || r.pdiv != QX917_PDIV) {
    printf("one input: %%d %%d, the function: status %%d, %%d %%d\n", QX917_PMUL, QX917_PDIV,
           (int)r.status, (int)r.pmul, (int)r.pdiv);
    return 1;
  }
  printf("%%lu entries, %%lu without a pair; one input: %%d %%d\n", count, without_pair,
         QX917_PMUL, QX917_PDIV);
  return 0;
}
"""


# Each setting's macros P_AMAX ... P_PBEST_LOG2_DEN against qx917_calc_pmulpdiv; then printed.
SETTINGS_MAIN = r"""
#include <stdio.h>
%(includes)s
#define CHECK(P)                                                                           \
  do {                                                                                     \
    const qx917_pmulpdiv r = qx917_calc_pmulpdiv(P##_AMAX, P##_PULSDIV, P##_RAMPDIV);      \
    if (r.status != QX917_PAIR || r.pmul != P##_PMUL || r.pdiv != P##_PDIV ||              \
        r.pbest_num != P##_PBEST_NUM || r.pbest_log2_den != P##_PBEST_LOG2_DEN) {          \
      printf(#P " differs from the function\n");                                          \
      return 1;                                                                            \
    }                                                                                      \
    printf(#P " %%d %%d %%d %%d %%d\n", P##_AMAX, P##_PULSDIV, P##_RAMPDIV, P##_PMUL, P##_PDIV); \
  } while (0)
int main(void) {
%(checks)s
  return 0;
}
"""

# What the header's function says of one input.
FUNCTION_MAIN = r"""
#include <stdio.h>
#include <qx917/pmulpdiv.h>
int main(void) {
  const qx917_pmulpdiv r = qx917_calc_pmulpdiv(%s);
  printf("%%s\n", r.status == QX917_OUT_OF_RANGE ? "out of range" : "computed");
  return 0;
}
"""


def run(*args, stdin=""):
    done = subprocess.run(COMMAND + [str(a) for a in args], input=stdin.encode(),
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def settings_line(macro, inputs):
    """What SETTINGS_MAIN prints for a setting, from the program's own JSON."""
    pair = json.loads(run("--json", *inputs)[1])
    return "%s %d %d %d %d %d\n" % ((macro,) + tuple(inputs) + (pair["pmul"], pair["pdiv"]))


class CompiledTestCase(unittest.TestCase):
    maxDiff = None  # a compiler's whole diagnostics

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def write(self, name, text):
        with open(os.path.join(self.dir.name, name), "w", encoding="utf-8") as f:
            f.write(text)

    def compile(self, compiler, source, flags=()):
        """(status, diagnostics, path of the program)."""
        program = os.path.join(self.dir.name, "program")
        done = subprocess.run([compiler] + FLAGS + list(flags) + ["-o", program, source],
                              cwd=self.dir.name,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=600)
        return done.returncode, done.stdout.decode("utf-8", "replace"), program

    def compile_and_run(self, compiler, main_name, main_text, flags=()):
        self.write(main_name, main_text)
        status, diagnostics, program = self.compile(compiler, main_name, flags)
        self.assertEqual((status, diagnostics), (0, ""), compiler)
        done = subprocess.run([program], stdout=subprocess.PIPE, timeout=60)
        self.assertEqual(done.returncode, 0, (compiler, done.stdout.decode()))
        return done.stdout.decode()


class OneInput(CompiledTestCase):
    def test_defines_compile_and_hold_the_pair(self):
        for inputs in [(1000, 0, 0), (1001, 0, 0), (1024, 0, 12), (2047, 0, 0), (127, 5, 0)]:
            status, header, err = run("--c", *inputs)
            self.assertEqual((status, err), (0, ""), inputs)
            self.assertTrue(all(len(line) <= 100 for line in header.splitlines()), header)
            expected = json.loads(run("--json", *inputs)[1])
            self.write("values.h", header)
            for compiler in COMPILERS:
                printed = self.compile_and_run(compiler, "values.c", VALUES_MAIN)
                self.assertEqual(printed, f"{expected['pmul']} {expected['pdiv']}\n",
                                 (compiler, inputs))

    def test_no_pair_stops_the_build_with_the_reason(self):
        for inputs, reason in [((1023, 0, 12), "PIdeal 0.00195121765136719 is below 1/512"),
                               ((0, 0, 0), "AMax is 0"),
                               ((2047, 13, 0), "PIdeal 131008 is 32 or more")]:
            status, header, _ = run("--c", *inputs)
            self.assertEqual(status, 0)
            self.write("values.h", header)
            self.write("values.c", VALUES_MAIN)
            for compiler in COMPILERS:
                status, diagnostics, _ = self.compile(compiler, "values.c")
                self.assertNotEqual(status, 0, (compiler, inputs))
                self.assertIn("qx917: no PMul/PDiv pair for AMax %d, Pulsdiv %d, Rampdiv %d: %s"
                              % (inputs + (reason,)), diagnostics)


    def test_outside_the_fields_both_firmware_paths_refuse(self):
        flags = ["-I" + d for d in INCLUDE_DIRS]
        for inputs, field in [((1000, -1, 0), "Pulsdiv -1 is outside 0..13"),
                              ((5000, 0, 0), "AMax 5000 is outside 0..2047"),
                              ((-1, 0, 0), "AMax -1 is outside 0..2047"),
                              ((2047, 13, 14), "Rampdiv 14 is outside 0..13"),
                              ((1, 0, 16377), "Rampdiv 16377 is outside 0..13")]:
            for options in ([], ["--strict"]):
                status, header, err = run("--c", *options, *inputs)
                self.assertEqual((status, err), (5, f"qx917: {field}\n"), inputs)
            self.assertNotIn("#define QX917_PMUL ", header)
            self.write("values.h", header)
            self.write("values.c", VALUES_MAIN)
            for compiler in COMPILERS:
                status, diagnostics, _ = self.compile(compiler, "values.c")
                self.assertNotEqual(status, 0, (compiler, inputs))
                self.assertIn("qx917: no PMul/PDiv for AMax %d, Pulsdiv %d, Rampdiv %d: %s"
                              % (inputs + (field,)), diagnostics)
                self.assertEqual(self.compile_and_run(
                    compiler, "function.c", FUNCTION_MAIN % ", ".join(map(str, inputs)), flags),
                    "out of range\n", (compiler, inputs))


class Settings(CompiledTestCase):
    def check_settings(self, headers, macros, expected):
        """Compiles the headers with <qx917/pmulpdiv.h> in one unit, in both orders, and
        checks each setting's macros against the function."""
        for name, text in headers.items():
            self.write(name, text)
        files = ['"%s"' % name for name in headers]
        flags = ["-I" + d for d in INCLUDE_DIRS]
        for order in (["<qx917/pmulpdiv.h>"] + files, files + ["<qx917/pmulpdiv.h>"]):
            source = SETTINGS_MAIN % {
                "includes": "".join("#include %s\n" % h for h in order),
                "checks": "".join("  CHECK(%s);\n" % m for m in macros)}
            for compiler in COMPILERS:
                self.assertEqual(self.compile_and_run(compiler, "settings.c", source, flags),
                                 expected, (compiler, order))

    def test_two_axes_with_their_own_prefixes_in_one_unit(self):
        axes = {"X_AXIS": (1001, 0, 0), "y_axis": (100, 2, 5), "QX917": (2047, 0, 0)}
        headers = {}
        for prefix, inputs in axes.items():
            status, header, err = run("--c", "--c-prefix", prefix, *inputs)
            self.assertEqual((status, err), (0, ""), prefix)
            self.assertIn("#ifndef %s_PMULPDIV_VALUES_H\n" % prefix.upper(), header)
            headers[prefix.lower() + ".h"] = header
        self.check_settings(headers, [p.upper() for p in axes],
                            "".join(settings_line(p.upper(), i) for p, i in axes.items()))

    def test_named_settings_in_one_header(self):
        lines = {"x_axis": (1001, 0, 0), "Y": (100, 2, 5), "z9": (1024, 0, 12)}
        # As a spreadsheet saves it: a byte order mark, a header line, CR LF line ends.
        text = "\ufeffname,amax,pulsdiv,rampdiv\r\n# axes\r\n" + "".join(
            "%s, %d, %d, %d\r\n" % ((name,) + inputs) for name, inputs in lines.items())
        for prefix in ([], ["--c-prefix", "Board"]):
            status, header, err = run("--batch", "--c", *prefix, stdin=text)
            self.assertEqual((status, err), (0, ""), prefix)
            self.assertTrue(all(len(line) <= 100 for line in header.splitlines()), header)
            p = prefix[1].upper() if prefix else "QX917"
            macros = ["%s_%s" % (p, name.upper()) for name in lines]
            self.check_settings({"settings.h": header}, macros,
                                "".join(settings_line(m, i) for m, i in zip(macros,
                                                                             lines.values())))

    def test_named_settings_the_chip_cannot_take_stop_the_build(self):
        status, header, err = run("--batch", "--c",
                                  stdin="good 1000 0 0\nnone 0 0 0\nwide 1000 -1 0\n")
        self.assertEqual(status, 5)
        self.assertEqual(err, "qx917: line 3: Pulsdiv -1 is outside 0..13\n")
        self.write("settings.h", header)
        self.write("settings.c", '#include "settings.h"\nint main(void) { return 0; }\n')
        for compiler in COMPILERS:
            status, diagnostics, _ = self.compile(compiler, "settings.c")
            self.assertNotEqual(status, 0, compiler)
            for reason in ["qx917: no PMul/PDiv pair for none (AMax 0, Pulsdiv 0, Rampdiv 0): "
                           "AMax is 0",
                           "qx917: no PMul/PDiv for wide (AMax 1000, Pulsdiv -1, Rampdiv 0): "
                           "Pulsdiv -1 is outside 0..13"]:
                self.assertIn(reason, diagnostics, compiler)


class Table(CompiledTestCase):
    def check_table(self, ranges, limits, one_compiler_each=False):
        """The full and the compact table of the ranges against the CSV sweep, each compiled by
        every compiler, or with `one_compiler_each` by one compiler in turn (a whole-sweep
        table takes a compiler most of a minute, and its entries are the same for all)."""
        _, csv, _ = run("--sweep", *ranges)
        # The CSV's first five columns, then the ranges the table says it holds.
        expected = "".join(",".join(line.split(",")[:5]) + "\n"
                           for line in csv.splitlines()[1:]) + limits + "\n"
        forms = [([], "table", TABLE_MAIN), (["--compact"], "compact", COMPACT_MAIN)]
        for index, (options, name, main) in enumerate(forms):
            status, table, err = run("--sweep", "--c", *options, *ranges)
            self.assertEqual((status, err), (0, ""))
            self.write(name + ".h", table)
            compilers = [COMPILERS[index % len(COMPILERS)]] if one_compiler_each else COMPILERS
            for compiler in compilers:
                self.assertEqual(self.compile_and_run(compiler, name + ".c", main), expected,
                                 (compiler, name))

    def test_done_when_example(self):
        self.check_table(["--pulsdiv", "0..0", "--rampdiv", "0..0"], "0..2047 0..0 0..0")

    def test_every_dimension_narrowed(self):
        self.check_table(["--amax", "1000..1031", "--pulsdiv", "2..5", "--rampdiv=9..13"],
                         "1000..1031 2..5 9..13")

    def test_whole_sweep(self):
        # Without a range when it is the whole sweep: the form a firmware build uses.
        narrowed = [] if SWEEP_AMAX == WHOLE_AMAX else ["--amax", SWEEP_AMAX]
        self.check_table(narrowed, f"{SWEEP_AMAX} 0..13 0..13", one_compiler_each=True)


class WithFirmwareHeader(CompiledTestCase):
    def test_table_and_defines_agree_with_the_header_in_one_unit(self):
        sweep = ["--pulsdiv", "0..1", "--rampdiv", "11..13"]
        one_input = (1001, 0, 0)
        status, table, err = run("--sweep", "--c", *sweep)
        self.assertEqual((status, err), (0, ""))
        self.write("table.h", table)
        status, compact, err = run("--sweep", "--c", "--compact", *sweep)
        self.assertEqual((status, err), (0, ""))
        self.write("compact.h", compact)
        status, values, err = run("--c", *one_input)
        self.assertEqual((status, err), (0, ""))
        self.write("values.h", values)
        rows = run("--sweep", *sweep)[1].splitlines()[1:]
        # Both kinds of entry must be there for the check to mean anything.
        without_pair = sum(row.endswith(",-1") for row in rows)
        self.assertTrue(0 < without_pair < len(rows), without_pair)
        pair = json.loads(run("--json", *one_input)[1])
        expected = "%d entries, %d without a pair; one input: %d %d\n" % (
            len(rows), without_pair, pair["pmul"], pair["pdiv"])
        flags = ["-I" + d for d in INCLUDE_DIRS]
        # The header first, or the generated ones first (whose macros would then reach it).
        for order in (["<qx917/pmulpdiv.h>", '"table.h"', '"compact.h"', '"values.h"'],
                      ['"values.h"', '"compact.h"', '"table.h"', "<qx917/pmulpdiv.h>"]):
            source = BOTH_MAIN % {"includes": "".join("#include %s\n" % h for h in order),
                                  "one_input": ", ".join(map(str, one_input))}
            for compiler in COMPILERS:
                self.assertEqual(self.compile_and_run(compiler, "both.c", source, flags),
                                 expected, (compiler, order))


def main():
    global SWEEP_AMAX
    parser = argparse.ArgumentParser()
    parser.add_argument("--runner")
    parser.add_argument("--cc", action="append", required=True)
    parser.add_argument("--include-dir", action="append", required=True)
    parser.add_argument("--sweep-amax", default=WHOLE_AMAX)
    parser.add_argument("program")
    args, rest = parser.parse_known_args()
    SWEEP_AMAX = args.sweep_amax
    COMMAND.extend(([args.runner] if args.runner else []) + [args.program])
    COMPILERS.extend(args.cc)
    INCLUDE_DIRS.extend(map(os.path.abspath, args.include_dir))
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
