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

# One input's defines in a unit of their own, so that one compiler run builds the units of many
# inputs (each a header of the same names) into one program.
VALUES_UNIT = r"""
#include <stdio.h>
#include "values_%(k)d.h"
void print_values_%(k)d(void);
void print_values_%(k)d(void) { printf("%%d %%d\n", QX917_PMUL, QX917_PDIV); }
"""

VALUES_MAIN = r"""
%(declarations)s
int main(void) {
%(calls)s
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

# What the header's function says of each input, a line each.
FUNCTION_MAIN = r"""
#include <stdio.h>
#include <qx917/pmulpdiv.h>
static void say(const qx917_pmulpdiv r) {
  printf("%%s\n", r.status == QX917_OUT_OF_RANGE ? "out of range" : "computed");
}
int main(void) {
%s
  return 0;
}
"""


def run(*args, stdin=""):
    done = subprocess.run(COMMAND + [str(a) for a in args], input=stdin.encode(),
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def pairs(inputs_list):
    """(PMul, PDiv) of each input as the program's own JSON gives it, from one --batch run (a
    program start under Wine costs most of a second)."""
    done = run("--batch", "--json", stdin="".join("%d %d %d\n" % tuple(i) for i in inputs_list))
    objects = [json.loads(line) for line in done[1].splitlines()]
    if len(objects) != len(inputs_list) or any(
            (o["amax"], o["pulsdiv"], o["rampdiv"]) != tuple(i)
            for o, i in zip(objects, inputs_list)):
        raise AssertionError(f"--batch --json of {inputs_list}: {done}")
    return [(o["pmul"], o["pdiv"]) for o in objects]


def settings_lines(macros, inputs_list):
    """What SETTINGS_MAIN prints for the settings, from the program's own JSON."""
    return "".join("%s %d %d %d %d %d\n" % ((macro,) + tuple(inputs) + pair)
                   for macro, inputs, pair in zip(macros, inputs_list, pairs(inputs_list)))


class CompiledTestCase(unittest.TestCase):
    maxDiff = None  # a compiler's whole diagnostics

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def write(self, name, text):
        with open(os.path.join(self.dir.name, name), "w", encoding="utf-8") as f:
            f.write(text)

    def compile(self, compiler, sources, flags=()):
        """(status, diagnostics, path of the program) of one compiler run over the C files."""
        program = os.path.join(self.dir.name, "program")
        sources = [sources] if isinstance(sources, str) else list(sources)
        done = subprocess.run([compiler] + FLAGS + list(flags) + ["-o", program] + sources,
                              cwd=self.dir.name,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=600)
        return done.returncode, done.stdout.decode("utf-8", "replace"), program

    def compile_and_run(self, compiler, main_name, main_text, flags=(), units=()):
        self.write(main_name, main_text)
        status, diagnostics, program = self.compile(compiler, [main_name] + list(units), flags)
        self.assertEqual((status, diagnostics), (0, ""), compiler)
        done = subprocess.run([program], stdout=subprocess.PIPE, timeout=60)
        self.assertEqual(done.returncode, 0, (compiler, done.stdout.decode()))
        return done.stdout.decode()

    def write_values_units(self, headers):
        """values_K.h and its unit values_K.c for each header; the units' names."""
        units = []
        for k, header in enumerate(headers):
            self.write("values_%d.h" % k, header)
            self.write("values_%d.c" % k, VALUES_UNIT % {"k": k})
            units.append("values_%d.c" % k)
        return units

    def values_main(self, count):
        return VALUES_MAIN % {
            "declarations": "".join("void print_values_%d(void);\n" % k for k in range(count)),
            "calls": "".join("  print_values_%d();\n" % k for k in range(count))}


class OneInput(CompiledTestCase):
    # Each compiler builds the inputs' headers in one run (a compiler run per header took most of
    # this check's time); every header is still a unit of its own, and a refused one names its
    # input in its own message.
    def test_defines_compile_and_hold_the_pair(self):
        inputs_list = [(1000, 0, 0), (1001, 0, 0), (1024, 0, 12), (2047, 0, 0), (127, 5, 0)]
        headers = []
        for inputs in inputs_list:
            status, header, err = run("--c", *inputs)
            self.assertEqual((status, err), (0, ""), inputs)
            self.assertTrue(all(len(line) <= 100 for line in header.splitlines()), header)
            headers.append(header)
        units = self.write_values_units(headers)
        expected = "".join("%d %d\n" % pair for pair in pairs(inputs_list))
        for compiler in COMPILERS:
            printed = self.compile_and_run(compiler, "values.c", self.values_main(len(units)),
                                           units=units)
            self.assertEqual(printed, expected, compiler)

    def test_no_pair_stops_the_build_with_the_reason(self):
        cases = [((1023, 0, 12), "PIdeal 0.00195121765136719 is below 1/512"),
                 ((0, 0, 0), "AMax is 0"),
                 ((2047, 13, 0), "PIdeal 131008 is 32 or more")]
        headers = []
        for inputs, _ in cases:
            status, header, _ = run("--c", *inputs)
            self.assertEqual(status, 0)
            headers.append(header)
        units = self.write_values_units(headers)
        for compiler in COMPILERS:
            status, diagnostics, _ = self.compile(compiler, units)
            self.assertNotEqual(status, 0, compiler)
            for inputs, reason in cases:
                self.assertIn("qx917: no PMul/PDiv pair for AMax %d, Pulsdiv %d, Rampdiv %d: %s"
                              % (inputs + (reason,)), diagnostics)

    def test_outside_the_fields_both_firmware_paths_refuse(self):
        flags = ["-I" + d for d in INCLUDE_DIRS]
        cases = [((1000, -1, 0), "Pulsdiv -1 is outside 0..13"),
                 ((5000, 0, 0), "AMax 5000 is outside 0..2047"),
                 ((-1, 0, 0), "AMax -1 is outside 0..2047"),
                 ((2047, 13, 14), "Rampdiv 14 is outside 0..13"),
                 ((1, 0, 16377), "Rampdiv 16377 is outside 0..13")]
        headers = []
        for inputs, field in cases:
            for options in ([], ["--strict"]):
                status, header, err = run("--c", *options, *inputs)
                self.assertEqual((status, err), (5, f"qx917: {field}\n"), inputs)
            self.assertNotIn("#define QX917_PMUL ", header)
            headers.append(header)
        units = self.write_values_units(headers)
        calls = "".join("  say(qx917_calc_pmulpdiv(%s));\n" % ", ".join(map(str, inputs))
                        for inputs, _ in cases)
        for compiler in COMPILERS:
            status, diagnostics, _ = self.compile(compiler, units)
            self.assertNotEqual(status, 0, compiler)
            for inputs, field in cases:
                self.assertIn("qx917: no PMul/PDiv for AMax %d, Pulsdiv %d, Rampdiv %d: %s"
                              % (inputs + (field,)), diagnostics)
            self.assertEqual(self.compile_and_run(compiler, "function.c", FUNCTION_MAIN % calls,
                                                  flags),
                             "out of range\n" * len(cases), compiler)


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
                            settings_lines([p.upper() for p in axes], list(axes.values())))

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
                                settings_lines(macros, list(lines.values())))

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
