// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/options.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qx917::cli {
namespace {

using Args = std::vector<std::string_view>;

// Exercises the command line parser from raw arguments to the filled options structure, or to the
// usage error that refuses them. Accepting cases check the mode, output format, operands, sweep
// ranges and firmware settings, including the defaults that apply when an option is absent.
// Refusing cases fix the exact message, because that line is what the user sees. Arguments are
// passed without a program name, so the first element is already an option or operand.
TEST(ParseCliOptionsTest, ReadsModeFormatAndOperands) {
  const struct {
    Args args;
    // A line without a mode option means a single input, and text is the format unless another is
    // named.
    TCliMode mode;
    TOutputFormat format;
    // Operands stay text at this stage, with signs as typed: "-0" and "+1" come back unchanged.
    // Options may stand between them, as in 1001 --explain 0 --json 0, without disturbing their
    // order. Just the first "--" is consumed; a second one is an operand.
    Args operands;
  } cases[] = {
      {{"1000", "0", "0"}, TCliMode::kSingle, TOutputFormat::kText, {"1000", "0", "0"}},
      {{"-5", "-0", "+1"}, TCliMode::kSingle, TOutputFormat::kText, {"-5", "-0", "+1"}},
      {{"--json", "1", "2", "3"}, TCliMode::kSingle, TOutputFormat::kJson, {"1", "2", "3"}},
      {{"1", "2", "3", "--json"}, TCliMode::kSingle, TOutputFormat::kJson, {"1", "2", "3"}},
      {{"--format", "json", "1", "2", "3"},
       TCliMode::kSingle,
       TOutputFormat::kJson,
       {"1", "2", "3"}},
      {{"--format=text", "1", "2", "3"}, TCliMode::kSingle, TOutputFormat::kText, {"1", "2", "3"}},
      {{"--explain", "1001", "0", "0"},
       TCliMode::kExplain,
       TOutputFormat::kText,
       {"1001", "0", "0"}},
      {{"1001", "--explain", "0", "--json", "0"},
       TCliMode::kExplain,
       TOutputFormat::kJson,
       {"1001", "0", "0"}},
      // After "--" everything is an operand, options too.
      {{"--json", "--", "--help", "-h", "--"},
       TCliMode::kSingle,
       TOutputFormat::kJson,
       {"--help", "-h", "--"}},
      {{"--sweep"}, TCliMode::kSweep, TOutputFormat::kText, {}},
      {{"--json", "--sweep"}, TCliMode::kSweep, TOutputFormat::kJson, {}},
      {{"--batch", "--format", "json"}, TCliMode::kBatch, TOutputFormat::kJson, {}},
      {{"--help"}, TCliMode::kHelp, TOutputFormat::kText, {}},
      {{"-h"}, TCliMode::kHelp, TOutputFormat::kText, {}},
      {{"--version"}, TCliMode::kVersion, TOutputFormat::kText, {}},
  };
  for (const auto& c : cases) {
    const TCliOptions options = ParseCliOptions(c.args);
    // The first argument labels the failing row, so each row needs at least one argument. Labels
    // can repeat, as "--json" does, and then the values printed with the failure tell the rows
    // apart.
    EXPECT_EQ(options.Mode, c.mode) << c.args[0];
    EXPECT_EQ(options.Format, c.format) << c.args[0];
    EXPECT_EQ(options.Operands, c.operands) << c.args[0];
  }
}

TEST(ParseCliOptionsTest, ReadsStrictCAndRanges) {
  // The arguments are views of string literals, so they stay valid after the temporary vector is
  // gone.
  const TCliOptions strict = ParseCliOptions(Args{"--strict", "--c", "1023", "0", "12"});
  EXPECT_TRUE(strict.Strict);
  EXPECT_EQ(strict.Format, TOutputFormat::kC);
  EXPECT_FALSE(ParseCliOptions(Args{"1023", "0", "12"}).Strict);
  EXPECT_TRUE(ParseCliOptions(Args{"--batch", "--strict"}).Strict);
  // --format c and --c must lead to the same format, wherever the option stands relative to the
  // mode.
  EXPECT_EQ(ParseCliOptions(Args{"--format", "c", "--sweep"}).Format, TOutputFormat::kC);

  const struct {
    Args args;
    // Ranges include both ends, and one left out covers its entire register field: 0..2047 for
    // AMax and 0..13 for either divider. A single number stands for a range of one, so
    // --rampdiv=13 gives 13..13. Ends may carry a plus sign or leading zeros, so "+7..0007" is
    // 7..7.
    TSweepRanges ranges;
  } cases[] = {
      {{"--sweep"}, {{0, 2047}, {0, 13}, {0, 13}}},
      {{"--sweep", "--pulsdiv", "0..0", "--rampdiv", "0..0", "--c"}, {{0, 2047}, {0, 0}, {0, 0}}},
      {{"--amax=1000..1031", "--sweep", "--rampdiv=13"}, {{1000, 1031}, {0, 13}, {13, 13}}},
      {{"--sweep", "--amax", "+7..0007", "--pulsdiv", "0..13"}, {{7, 7}, {0, 13}, {0, 13}}},
  };
  for (const auto& c : cases) {
    const TSweepRanges got = ParseCliOptions(c.args).Ranges;
    // The ends are compared one at a time so that a failure names the field. The argument count
    // serves as the label; it is 1, 6, 3 and 5 for the four rows, so it identifies the row as long
    // as new rows keep it distinct.
    EXPECT_EQ(got.AMax.Min, c.ranges.AMax.Min) << c.args.size();
    EXPECT_EQ(got.AMax.Max, c.ranges.AMax.Max) << c.args.size();
    EXPECT_EQ(got.Pulsdiv.Min, c.ranges.Pulsdiv.Min) << c.args.size();
    EXPECT_EQ(got.Pulsdiv.Max, c.ranges.Pulsdiv.Max) << c.args.size();
    EXPECT_EQ(got.Rampdiv.Min, c.ranges.Rampdiv.Min) << c.args.size();
    EXPECT_EQ(got.Rampdiv.Max, c.ranges.Rampdiv.Max) << c.args.size();
  }
}

TEST(ParseCliOptionsTest, ReadsTheFirmwareOptions) {
  // The prefix keeps its mixed case, and digits and underscores are accepted after the first
  // letter.
  const TCliOptions batch = ParseCliOptions(Args{"--batch", "--c", "--c-prefix", "Axis_2"});
  EXPECT_EQ(batch.Format, TOutputFormat::kC);
  EXPECT_EQ(batch.CPrefix, "Axis_2");
  // Without --c-prefix the generated names start with QX917, so changing this default would rename
  // identifiers in the C output.
  EXPECT_EQ(ParseCliOptions(Args{"--c", "1", "2", "3"}).CPrefix, "QX917");
  EXPECT_TRUE(ParseCliOptions(Args{"--batch", "--keep-going", "--json"}).KeepGoing);
  EXPECT_TRUE(ParseCliOptions(Args{"--sweep", "--compact", "--c"}).CompactTable);
  EXPECT_FALSE(ParseCliOptions(Args{"--sweep", "--c"}).CompactTable);

  const TCliOptions filtered = ParseCliOptions(Args{"--sweep", "--pairs-only", "--json"});
  EXPECT_TRUE(filtered.PairsOnly);
  // No limit and a limit of 0 are different requests, which is why the value is optional: the row
  // with "0" below must give a present value of 0.0.
  EXPECT_FALSE(filtered.MaxErrorPpm.has_value());
  // The expected numbers are written as C++ literals and compared exactly, so the parser has to
  // deliver the nearest double. A detour through float, for instance, would fail on 999.0009991.
  for (const auto& [text, ppm] : {std::pair<std::string_view, double>{"0", 0.0},
                                  {"100", 100.0},
                                  {"0.5", 0.5},
                                  {"999.0009991", 999.0009991}}) {
    const TCliOptions options = ParseCliOptions(Args{"--sweep", "--max-error-ppm", text});
    // ASSERT rather than EXPECT, because the next line dereferences the optional and must not run
    // when it is empty.
    ASSERT_TRUE(options.MaxErrorPpm.has_value()) << text;
    EXPECT_EQ(*options.MaxErrorPpm, ppm) << text;
  }
}

TEST(ParseCliOptionsTest, RefusesWithOneClearLine) {
  // Rows cover unknown options, conflicts, repeats, missing or malformed values, and options that
  // depend on others. A repeat is refused even when both copies agree, as with --json --json. An
  // empty value differs from an absent one: --format= reports that '' was found, while --format at
  // the end reports that a value is needed.
  const struct {
    // The argument after an option that takes a value is read as that value even when it begins
    // with a dash. So --pulsdiv -1..3 is refused as a bad range and not as an unknown option, and
    // --max-error-ppm -1 as a bad number.
    Args args;
    // Two modes, or two format options, are named in the order given. The --strict conflicts put
    // --strict first in both orders: --strict --sweep and --explain --strict. A format is quoted
    // the way the user chose it, so --c and --format c appear as such in the --pairs-only and
    // --max-error-ppm rows. The argument count is worded to match its number: 0 arguments, 1
    // argument, 2 arguments.
    std::string message;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus' (see qx917 --help)"},
      {{"-x", "0", "0"}, "unknown option '-x' (see qx917 --help)"},
      {{"--sweep", "--batch"}, "--sweep cannot be combined with --batch"},
      {{"--explain", "--sweep"}, "--explain cannot be combined with --sweep"},
      {{"--sweep", "--sweep"}, "--sweep given twice"},
      {{"--json", "--format", "json", "1", "2", "3"},
       "--json cannot be combined with --format: one output format"},
      {{"--json", "--json", "1", "2", "3"}, "--json given twice: one output format"},
      {{"--format", "xml", "1", "2", "3"}, "--format: expected text, json or c, found 'xml'"},
      {{"--format="}, "--format: expected text, json or c, found ''"},
      {{"--format"}, "--format needs a value: text, json or c"},
      {{"--json=yes", "1", "2", "3"}, "--json takes no value"},
      {{"--help", "--json"}, "--help takes no other arguments (see qx917 --help)"},
      {{"1", "2", "--version"}, "--version takes no other arguments (see qx917 --help)"},
      {{"1", "2"},
       "expected three integers AMAX PULSDIV RAMPDIV, got 2 arguments (see qx917 --help)"},
      {{"--explain", "1"},
       "expected three integers AMAX PULSDIV RAMPDIV, got 1 argument (see qx917 --help)"},
      {{"--"}, "expected three integers AMAX PULSDIV RAMPDIV, got 0 arguments (see qx917 --help)"},
      {{"--sweep", "1"}, "--sweep takes no AMAX PULSDIV RAMPDIV, found '1' (see qx917 --help)"},
      {{"--explain", "--format=c", "1", "2", "3"},
       "--format c cannot be combined with --explain: C is written for one input, --batch or "
       "--sweep (see qx917 --help)"},
      {{"--json", "--c", "1", "2", "3"}, "--json cannot be combined with --c: one output format"},
      {{"--strict", "--sweep"}, "--strict cannot be combined with --sweep (see qx917 --help)"},
      {{"--explain", "--strict", "1", "2", "3"},
       "--strict cannot be combined with --explain (see qx917 --help)"},
      {{"--strict", "--strict", "1", "2", "3"}, "--strict given twice"},
      {{"--strict=1", "1", "2", "3"}, "--strict takes no value"},
      {{"--amax", "0..10", "1", "2", "3"}, "--amax needs --sweep (see qx917 --help)"},
      {{"--batch", "--rampdiv=1"}, "--rampdiv needs --sweep (see qx917 --help)"},
      {{"--sweep", "--amax"}, "--amax needs a value: a range A..B within 0..2047"},
      {{"--sweep", "--amax", "0..2048"},
       "--amax: expected A..B with A <= B within 0..2047, found '0..2048'"},
      {{"--sweep", "--pulsdiv", "-1..3"},
       "--pulsdiv: expected A..B with A <= B within 0..13, found '-1..3'"},
      {{"--sweep", "--rampdiv", "5..4"},
       "--rampdiv: expected A..B with A <= B within 0..13, found '5..4'"},
      {{"--sweep", "--rampdiv", "1..2..3"},
       "--rampdiv: expected A..B with A <= B within 0..13, found '1..2..3'"},
      {{"--sweep", "--rampdiv", "..3"},
       "--rampdiv: expected A..B with A <= B within 0..13, found '..3'"},
      {{"--sweep", "--rampdiv", "x"},
       "--rampdiv: expected A..B with A <= B within 0..13, found 'x'"},
      {{"--sweep", "--amax=1", "--amax=2"}, "--amax given twice"},
      {{"--batch", "--", "-1"},
       "--batch takes no AMAX PULSDIV RAMPDIV, found '-1' (see qx917 --help)"},
      {{"--keep-going", "1", "2", "3"}, "--keep-going needs --batch (see qx917 --help)"},
      {{"--batch", "--keep-going", "--keep-going"}, "--keep-going given twice"},
      {{"--c-prefix", "X", "1", "2", "3"}, "--c-prefix needs --c (see qx917 --help)"},
      {{"--c", "--c-prefix"}, "--c-prefix needs a value: a C name such as X_AXIS"},
      {{"--c", "--c-prefix", "x-axis", "1", "2", "3"},
       "--c-prefix: expected a C name (a letter, then letters, digits or '_'), found 'x-axis'"},
      {{"--c", "--c-prefix=_X", "1", "2", "3"},
       "--c-prefix: expected a C name (a letter, then letters, digits or '_'), found '_X'"},
      {{"--c", "--c-prefix=", "1", "2", "3"},
       "--c-prefix: expected a C name (a letter, then letters, digits or '_'), found ''"},
      {{"--compact", "--sweep"}, "--compact needs --sweep --c (see qx917 --help)"},
      {{"--compact", "--c", "1", "2", "3"}, "--compact needs --sweep --c (see qx917 --help)"},
      {{"--pairs-only", "--batch"}, "--pairs-only needs --sweep (see qx917 --help)"},
      {{"--sweep", "--c", "--pairs-only"},
       "--pairs-only cannot be combined with --c: the C tables hold every input of the ranges, "
       "addressed by index (see qx917 --help)"},
      {{"--sweep", "--format=c", "--max-error-ppm=1"},
       "--max-error-ppm cannot be combined with --format c: the C tables hold every input of the "
       "ranges, addressed by index (see qx917 --help)"},
      {{"--sweep", "--max-error-ppm"},
       "--max-error-ppm needs a value: a number of ppm such as 100 or 0.5"},
      {{"--sweep", "--max-error-ppm", "-1"},
       "--max-error-ppm: expected a number of ppm such as 100 or 0.5, found '-1'"},
      {{"--sweep", "--max-error-ppm", "1e3"},
       "--max-error-ppm: expected a number of ppm such as 100 or 0.5, found '1e3'"},
      {{"--sweep", "--max-error-ppm", ".5"},
       "--max-error-ppm: expected a number of ppm such as 100 or 0.5, found '.5'"},
      {{"--sweep", "--max-error-ppm", "5."},
       "--max-error-ppm: expected a number of ppm such as 100 or 0.5, found '5.'"},
      {{"--sweep", "--max-error-ppm", "inf"},
       "--max-error-ppm: expected a number of ppm such as 100 or 0.5, found 'inf'"},
  };
  // Each row has its own try block, so an expected refusal does not keep the following rows from
  // running.
  for (const auto& c : cases) {
    try {
      ParseCliOptions(c.args);
      // Reached when nothing was thrown. The failure is recorded and the loop goes on; the
      // expected message identifies the row.
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const EUsageError& error) {
      // Only usage errors are caught, so a different exception type leaves the loop and fails the
      // test. The expected message is a std::string, so the comparison looks at characters, not
      // pointers.
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace qx917::cli
