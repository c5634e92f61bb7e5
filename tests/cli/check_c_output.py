#!/usr/bin/python3
"""Compiles what `qx917 --c` writes, as a firmware build would, with each given C compiler in
strict C99 (-Wall -Wextra -Wpedantic -Werror), runs a small program over the values and
compares them with what the program itself reports as CSV and JSON.

    check_c_output.py [--runner WRAPPER] --cc COMPILER [--cc COMPILER...] QX917"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import unittest

COMMAND = []
COMPILERS = []
FLAGS = ["-std=c99", "-Wall", "-Wextra", "-Wpedantic", "-Werror"]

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
    const struct qx917_pmulpdiv *e = &qx917_pmulpdiv_table[i];
    const int pair = e->pmul != QX917_NO_PAIR;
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


def run(*args):
    done = subprocess.run(COMMAND + [str(a) for a in args], stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=300)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


class CompiledTestCase(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def write(self, name, text):
        with open(os.path.join(self.dir.name, name), "w", encoding="utf-8") as f:
            f.write(text)

    def compile(self, compiler, source):
        """(status, diagnostics, path of the program)."""
        program = os.path.join(self.dir.name, "program")
        done = subprocess.run([compiler] + FLAGS + ["-o", program, source], cwd=self.dir.name,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=600)
        return done.returncode, done.stdout.decode("utf-8", "replace"), program

    def compile_and_run(self, compiler, main_name, main_text):
        self.write(main_name, main_text)
        status, diagnostics, program = self.compile(compiler, main_name)
        self.assertEqual((status, diagnostics), (0, ""), compiler)
        done = subprocess.run([program], stdout=subprocess.PIPE, timeout=60)
        self.assertEqual(done.returncode, 0, compiler)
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


class Table(CompiledTestCase):
    def check_table(self, ranges, limits):
        status, table, err = run("--sweep", "--c", *ranges)
        self.assertEqual((status, err), (0, ""))
        _, csv, _ = run("--sweep", *ranges)
        # The CSV's first five columns, then the ranges the table says it holds.
        expected = "".join(",".join(line.split(",")[:5]) + "\n"
                           for line in csv.splitlines()[1:]) + limits + "\n"
        self.write("table.h", table)
        for compiler in COMPILERS:
            self.assertEqual(self.compile_and_run(compiler, "table.c", TABLE_MAIN), expected,
                             compiler)

    def test_done_when_example(self):
        self.check_table(["--pulsdiv", "0..0", "--rampdiv", "0..0"], "0..2047 0..0 0..0")

    def test_every_dimension_narrowed(self):
        self.check_table(["--amax", "1000..1031", "--pulsdiv", "2..5", "--rampdiv=9..13"],
                         "1000..1031 2..5 9..13")

    def test_whole_sweep(self):
        self.check_table([], "0..2047 0..13 0..13")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runner")
    parser.add_argument("--cc", action="append", required=True)
    parser.add_argument("program")
    args, rest = parser.parse_known_args()
    COMMAND.extend(([args.runner] if args.runner else []) + [args.program])
    COMPILERS.extend(args.cc)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
