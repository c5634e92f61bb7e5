// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Runs the built qx917 the way a user or a script would: real argv, pipes, exit statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "run_program.h"

namespace {

using namespace std::string_literals;
using qx917::test::ProgramRun;

// Starts the built program as a separate process and checks its exit status and both streams.
// Tests call Qx917, which passes the arguments and the standard input to RunProgram and returns
// the finished run; QX917_EXECUTABLE must be defined as the program to start when this is
// compiled. Statuses are written as plain numbers, not as the named constants, so renumbering one
// of them fails here. Some cases repeat the in-process tests, but the full sweep and the odd batch
// inputs are run only here. Lines splits an output for the tests that look at single lines.
ProgramRun Qx917(const std::vector<std::string>& args, const std::string& input = "") {
  return qx917::test::RunProgram(QX917_EXECUTABLE, args, input);
}

// A line feed ends a line and does not start another, so "a\n\nb\n" gives "a", "" and "b", and an
// empty text gives no lines. A last line without a line feed is kept, because substr with npos
// takes the rest. The views point into the given text, which must outlive them.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

TEST(ExecutableTest, SingleRun) {
  const ProgramRun ok = Qx917({"1000", "0", "0"});
  EXPECT_TRUE(ok.exited);
  EXPECT_EQ(ok.status, 0);
  EXPECT_EQ(ok.out, "PMul: 250\nPDiv: 2\nPIdeal: 7.8125\nPBest: 7.8125\n");
  EXPECT_EQ(ok.err, "");

  const ProgramRun overflow = Qx917({"1", "0", "16377"});
  EXPECT_EQ(overflow.status, 1);
  EXPECT_EQ(overflow.out, "");
  EXPECT_EQ(overflow.err,
            "qx917: warning: outside the register fields: Rampdiv 16377 is outside 0..13; "
            "computed all the same, but the chip cannot take these inputs\n"
            "qx917: Gleitkommaüberlauf.\n");
}

TEST(ExecutableTest, Sweep) {
  const ProgramRun run = Qx917({"--sweep"});
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  ASSERT_TRUE(run.out.ends_with("\n"));

  const std::vector<std::string_view> lines = Lines(run.out);
  // 2048 values of AMax times 14 of Pulsdiv times 14 of Rampdiv make 401408 rows, and the header
  // makes 401409. The test has to stop on a mismatch, because the loops below index the lines
  // without a bounds check.
  ASSERT_EQ(lines.size(), 401409u);
  EXPECT_EQ(lines[0], "amax,pulsdiv,rampdiv,pmul,pdiv,pideal,pbest");

  // Line 1 + (amax * 14 + pulsdiv) * 14 + rampdiv must start with exactly those inputs.
  std::size_t index = 1;
  for (int amax = 0; amax <= 2047; ++amax) {
    for (int pulsdiv = 0; pulsdiv <= 13; ++pulsdiv) {
      for (int rampdiv = 0; rampdiv <= 13; ++rampdiv, ++index) {
        const std::string_view line = lines[index];
        const std::string inputs = std::to_string(amax) + "," + std::to_string(pulsdiv) + "," +
                                   std::to_string(rampdiv) + ",";
        // The comma at the end of inputs keeps "1,0,1," from matching a row that starts with
        // "1,0,13,". ASSERT ends the test at the first wrong row; EXPECT could print hundreds of
        // thousands of failures.
        ASSERT_TRUE(line.starts_with(inputs)) << "line " << index << ": " << line;
        // Six commas mean seven columns, as in the header.
        ASSERT_EQ(std::count(line.begin(), line.end(), ','), 6) << "line " << index << ": " << line;
        ASSERT_EQ(line.find("error"), std::string_view::npos) << "line " << index << ": " << line;
      }
    }
  }

  // PIdeal = AMax / (128 * 2^(Rampdiv - Pulsdiv)); where it is PMul / 2^(PDiv + 3) for some
  // PMul 128..255 and PDiv 0..13 the pair is exact, and where it lies outside
  // [128 / 2^16, 255 / 8] no pair exists.
  const auto at = [&](int amax, int pulsdiv, int rampdiv) {
    // For 1000 0 0 the index is 1 + (1000 * 14 + 0) * 14 + 0 = 196001; the 1 skips the header.
    return lines[1 + static_cast<std::size_t>((amax * 14 + pulsdiv) * 14 + rampdiv)];
  };
  EXPECT_EQ(at(0, 0, 0), "0,0,0,128,0,0,-1");
  EXPECT_EQ(at(1000, 0, 0), "1000,0,0,250,2,7.8125,7.8125");
  // 1 / 128 equals 128 / 2^14, and 14 = PDiv + 3 gives PDiv 11.
  EXPECT_EQ(at(1, 0, 0), "1,0,0,128,11,0.0078125,0.0078125");
  EXPECT_EQ(at(128, 0, 0), "128,0,0,128,4,1,1");
  // Equal dividers cancel out, so 13 and 13 give the same result as 0 and 0.
  EXPECT_EQ(at(128, 13, 13), "128,13,13,128,4,1,1");
  EXPECT_EQ(at(255, 0, 0), "255,0,0,255,4,1.9921875,1.9921875");
  EXPECT_EQ(at(2047, 13, 0), "2047,13,0,128,0,131008,-1");
  EXPECT_EQ(at(2047, 0, 13), "2047,0,13,128,0,0.00195217132568359,-1");
  // 1 / (128 * 2^13) is 2^-20, a value small enough to be printed with an exponent.
  EXPECT_EQ(at(1, 0, 13), "1,0,13,128,0,9.5367431640625E-7,-1");
}

TEST(ExecutableTest, Batch) {
  const ProgramRun run = Qx917({"--batch"},
                               "1000 0 0\r\n"
                               "\r\n"
                               "  \t\n"
                               "1 0 16377\r\n"
                               "\t0   0\t0\n"
                               "1 0 -2147483648");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "1000,0,0,250,2,7.8125,7.8125\n"
            "1,0,16377,error,Gleitkommaüberlauf\n"
            "0,0,0,128,0,0,-1\n"
            "1,0,-2147483648,error,Gleitkommadivision durch Null\n");
  EXPECT_EQ(run.err,
            "qx917: warning: 2 lines hold inputs outside the register fields, the first line 4: "
            "Rampdiv 16377 is outside 0..13; computed all the same, but the chip cannot take "
            "them\n");

  // A file saved as "CSV UTF-8" starts with a byte order mark; --keep-going answers every good
  // line and names the bad ones at the end.
  const ProgramRun kept = Qx917({"--batch", "--keep-going"},
                                "\xEF\xBB\xBF"
                                "amax,pulsdiv,rampdiv\r\n1000,0\r\n0,0,0\r\nx\r\n");
  EXPECT_EQ(kept.status, 2);
  EXPECT_EQ(kept.out, "0,0,0,128,0,0,-1\n");
  EXPECT_EQ(kept.err,
            "qx917: line 2: expected three integers, found 2 numbers\n"
            "qx917: line 4: expected three integers, found 'x'\n");
}

TEST(ExecutableTest, BadInputExitsWithStatus2AndOneLine) {
  const struct {
    std::vector<std::string> args;
    // A std::string, so that the NUL in one of the inputs reaches the program and does not cut the
    // input short.
    std::string input;
    std::string out;  // what was answered before the bad input
    std::string_view mentions;
  } cases[] = {
      {{"--batch"},
       "1000 0 0\n\n1 2\n0 0 0\n",
       "1000,0,0,250,2,7.8125,7.8125\n",
       "line 3: expected three integers, found 2 numbers"},
      {{"--batch"},
       "0 0 0\n1000 0 0\n0 0 x\n",
       "0,0,0,128,0,0,-1\n1000,0,0,250,2,7.8125,7.8125\n",
       "line 3: expected three integers, found 'x'"},
      {{"--batch"}, "1 2\0 3\n"s, "", "line 1: expected three integers, found '2\\x00'"},
      {{"--batch"},
       "1000,0,0\n1,,2\n",
       "1000,0,0,250,2,7.8125,7.8125\n",
       "line 2: expected three integers, found an empty field"},
      {{"--batch"}, "0 0 99999999999\n", "", "line 1: field 3 is outside the signed 32-bit range"},
      {{"--batch"}, std::string(100000, '7'), "", "line 1: longer than 4096 bytes"},
      {{"1", "2"}, "", "", "expected three integers"},
      {{"1", "2", "4294967296"}, "", "", "RAMPDIV is outside the signed 32-bit range"},
      {{"--frobnicate"}, "", "", "unknown option"},
      {{"--sweep", "--batch"}, "", "", "--sweep cannot be combined with --batch"},
      {{"--c", "--explain", "1", "2", "3"}, "", "", "--c cannot be combined with --explain"},
      {{"--c", "--batch"}, "1 2 3\n", "", "line 1: expected a name (a letter"},
      {{"--sweep", "--amax", "0..2048"},
       "",
       "",
       "--amax: expected A..B with A <= B within 0..2047"},
      {{}, "", "", "expected AMAX PULSDIV RAMPDIV or an option"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = Qx917(c.args, c.input);
    // A status is only worth comparing if the program ended by itself; otherwise the signal is
    // printed.
    ASSERT_TRUE(run.exited) << c.mentions << ": signal " << run.signal;
    EXPECT_EQ(run.status, 2) << c.mentions;
    EXPECT_EQ(run.out, c.out) << c.mentions;
    EXPECT_TRUE(run.err.starts_with("qx917: ")) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.err.ends_with("\n")) << run.err;
    EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
  }
}

// The statuses a build relies on, from the real program: --strict fails an input without a
// pair (4) and one outside the field ranges (5, not the 2 of a broken command line); --c
// always refuses the latter; --batch --strict answers every line first.
TEST(ExecutableTest, StrictStatuses) {
  const ProgramRun noPair = Qx917({"--strict", "1023", "0", "12"});
  EXPECT_EQ(noPair.status, 4);
  EXPECT_EQ(noPair.err, "qx917: no pair: PIdeal 0.00195121765136719 is below 1/512\n");

  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--strict", "5000", "0", "0"},
        std::vector<std::string>{"--c", "5000", "0", "0"},
        std::vector<std::string>{"--strict", "--json", "5000", "0", "0"}}) {
    const ProgramRun outside = Qx917(args);
    EXPECT_EQ(outside.status, 5) << args[1];
    EXPECT_EQ(outside.err, "qx917: AMax 5000 is outside 0..2047\n") << args[1];
  }

  const ProgramRun batch = Qx917({"--batch", "--strict"}, "1000,0,0\n# x\n1 0 16377\n");
  EXPECT_EQ(batch.status, 5);
  EXPECT_EQ(batch.out, "1000,0,0,250,2,7.8125,7.8125\n1,0,16377,error,Gleitkommaüberlauf\n");
  EXPECT_EQ(batch.err, "qx917: line 3: Rampdiv 16377 is outside 0..13\n");

  const ProgramRun batchNoPair = Qx917({"--batch", "--strict"}, "amax,pulsdiv,rampdiv\n0,0,0\n");
  EXPECT_EQ(batchNoPair.status, 4);
  EXPECT_EQ(batchNoPair.out, "0,0,0,128,0,0,-1\n");
  EXPECT_EQ(batchNoPair.err, "qx917: line 2: no pair: AMax is 0\n");
}

// Whatever went wrong, each line on stderr says which program speaks.
TEST(ExecutableTest, EveryErrorLineNamesTheProgram) {
  // The --keep-going input holds two malformed lines, so that more than one message of a single
  // run has to carry the name.
  const struct {
    std::vector<std::string> args;
    std::string input;
  } cases[] = {
      {{}, ""},
      {{"1", "0", "16377"}, ""},
      {{"--json", "0", "0", "-2147483648"}, ""},
      {{"--explain", "1", "0", "16377"}, ""},
      {{"--strict", "0", "0", "0"}, ""},
      {{"--strict", "1", "0", "14"}, ""},
      {{"--c", "--explain", "1", "2", "3"}, ""},
      {{"--c", "1000", "-1", "0"}, ""},
      {{"--batch"}, "1 2 abc\n"},
      {{"--batch", "--keep-going"}, "1 2 abc\n1\n0 0 0\n5 -1 0\n"},
      {{"--batch", "--strict"}, "0 0 0\n1 0 16377\n5000 0 0\n1 2\n"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = Qx917(c.args, c.input);
    ASSERT_TRUE(run.exited);
    EXPECT_NE(run.status, 0) << run.err;
    // Without this check an empty stderr would pass, since the loop below would have no line to
    // look at.
    ASSERT_FALSE(run.err.empty());
    for (const std::string_view line : Lines(run.err)) {
      EXPECT_TRUE(line.starts_with("qx917: ")) << line;
    }
  }
}

TEST(ExecutableTest, HelpAndVersion) {
  const ProgramRun help = Qx917({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: qx917 ")) << help.out;
  EXPECT_EQ(help.err, "");
  const ProgramRun shortHelp = Qx917({"-h"});
  EXPECT_EQ(shortHelp.status, 0);
  EXPECT_EQ(shortHelp.out, help.out);

  const ProgramRun version = Qx917({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.out.starts_with("qx917 ")) << version.out;
  // Only the shape is checked here, one line for the version and one for the description, so the
  // test does not depend on their text.
  EXPECT_EQ(Lines(version.out).size(), 2u) << version.out;
}

}  // namespace
