// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/dispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <qx917/build_info.h>

#include "cli/exit_status.h"
#include "cli/io.h"

namespace qx917::cli {
namespace {

// Runs the command line inside the test process and pins the exit status and both output streams
// for single runs, the output formats, --strict, sweeps and batch input. Tests reach RunCli
// through Cli, which gives every call its own in-memory input and sinks, so no case sees the
// output of an earlier one. Many outputs are compared whole, so a change in wording, column order
// or number format fails here. The recurring input 1000 0 0 gives PIdeal = 1000 / 128 = 7.8125,
// which PMul 250 and PDiv 2 hit exactly, since 250 / 2^5 = 7.8125.
const std::string kReport1000 = "PMul: 250\nPDiv: 2\nPIdeal: 7.8125\nPBest: 7.8125\n";

// Keeps the two streams apart, so that a test can tell a message on stderr from a result on
// stdout.
struct CliResult {
  int status;
  std::string out;
  std::string err;
};

// The arguments start after the program name, so args[0] is already the first one the user types.
// The result holds its texts as strings of its own and outlives the sinks. With the default input,
// a run that reads its source finds it empty.
CliResult Cli(std::vector<std::string_view> args, std::string_view input = "") {
  MemorySource in(input);
  StringSink out;
  StringSink err;
  const int status = RunCli(args, in, out, err);
  return {status, out.Text(), err.Text()};
}

TEST(DispatchTest, SingleRunsPrintTheReport) {
  // These are spellings of the same three numbers: explicit signs, a minus on zero, "--" before
  // the values, and leading zeros. The last one also shows that a leading zero does not mean
  // octal, which would turn 0001000 into 512.
  const std::vector<std::vector<std::string_view>> argLists = {
      {"1000", "0", "0"},
      {"+1000", "+0", "-0"},
      {"--", "1000", "0", "0"},
      {"0001000", "00", "0"},
  };
  for (const auto& args : argLists) {
    const CliResult r = Cli(args);
    EXPECT_EQ(r.status, kExitOk) << args[0];
    EXPECT_EQ(r.out, kReport1000) << args[0];
    EXPECT_EQ(r.err, "") << args[0];
  }
}

// A leading '-' is a sign, wherever the number stands; such an input is computed as the
// window does, with one warning that the chip cannot take it.
TEST(DispatchTest, NegativeNumbersAreValues) {
  const CliResult r = Cli({"-5", "1", "2"});
  EXPECT_EQ(r.status, kExitOk);
  // The exponent is Rampdiv - Pulsdiv = 2 - 1 = 1, so PIdeal is -5 / (128 * 2) = -0.01953125.
  EXPECT_NE(r.out.find("PIdeal: -0.01953125\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.err,
            "qx917: warning: outside the register fields: AMax -5 is outside 0..2047; computed all "
            "the same, but the chip cannot take these inputs\n");
}

// The three messages mean overflow, division by zero and invalid operation. With Rampdiv 16377 the
// divisor is 128 * 2^16377 = 2^16384, one power of two past the range of the x87 extended format.
// With Rampdiv -2147483648 the divisor is so small that it becomes 0, so AMax 1 gives 1 / 0 and
// AMax 0 gives 0 / 0.
TEST(DispatchTest, ArithmeticErrorsGoToStderrWithFullStop) {
  const struct {
    std::vector<std::string_view> args;
    std::string err;
  } cases[] = {
      {{"1", "0", "16377"}, "qx917: Gleitkommaüberlauf.\n"},
      {{"1", "0", "-2147483648"}, "qx917: Gleitkommadivision durch Null.\n"},
      {{"0", "0", "-2147483648"}, "qx917: Ungültige Gleitkommaoperation.\n"},
  };
  for (const auto& c : cases) {
    const CliResult r = Cli(c.args);
    EXPECT_EQ(r.status, kExitMathError) << c.err;
    EXPECT_EQ(r.out, "") << c.err;
    // Only inputs outside the fields are refused, and the warning says which comes first.
    EXPECT_TRUE(r.err.starts_with("qx917: warning: outside the register fields: Rampdiv "))
        << r.err;
    // Together the two checks fix the order, warning first and error last. The text between them
    // holds the value and its range, which differ by case, and is not compared.
    EXPECT_TRUE(r.err.ends_with("the chip cannot take these inputs\n" + c.err)) << r.err;
  }
}

TEST(DispatchTest, HelpVersionAndNoArguments) {
  const CliResult help = Cli({"--help"});
  EXPECT_EQ(help.status, kExitOk);
  EXPECT_EQ(help.out, UsageText());
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(Cli({"-h"}).out, UsageText());

  const CliResult version = Cli({"--version"});
  EXPECT_EQ(version.status, kExitOk);
  // The version and description come from build_info, so a release with a new number needs no edit
  // here.
  EXPECT_EQ(version.out,
            std::string("qx917 ") + build_info::kVersion + "\n" + build_info::kDescription + "\n");

  // Unlike --help, an empty command line is an error: stdout stays empty and one line on stderr
  // points to the help.
  const CliResult none = Cli({});
  EXPECT_EQ(none.status, kExitBadInput);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, "qx917: expected AMAX PULSDIV RAMPDIV or an option (see qx917 --help)\n");
}

// Every argument the tool takes a special meaning from is in its usage text.
TEST(DispatchTest, UsageNamesEveryOption) {
  // The usage text is split into whole words, so that "--c" is not found merely as the start of
  // "--compact" or "--c-prefix". An '=' is not a separator: "--amax=A..B" would count as one word
  // and would not satisfy "--amax".
  std::vector<std::string> words;
  std::string word;
  // A word is stored only when a separator follows it, so the added line feed makes sure that the
  // last one is stored too.
  for (const char c : std::string(UsageText()) + "\n") {
    if (c == ' ' || c == ',' || c == '|' || c == '[' || c == ']' || c == '\n') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  // The list is kept by hand, so a new option is covered only once it is added here.
  for (const std::string option :
       {"--", "--sweep", "--batch", "--help", "-h", "--version", "--explain", "--json", "--format",
        "--c", "--strict", "--amax", "--pulsdiv", "--rampdiv", "--keep-going", "--c-prefix",
        "--compact", "--pairs-only", "--max-error-ppm"}) {
    EXPECT_NE(std::find(words.begin(), words.end(), option), words.end()) << option;
  }
}

TEST(DispatchTest, JsonForOneInput) {
  const CliResult ok = Cli({"--json", "1000", "0", "0"});
  EXPECT_EQ(ok.status, kExitOk);
  // Each result appears twice, as a JSON number and, under "text", as the string that the plain
  // report prints.
  EXPECT_EQ(ok.out,
            "{\"amax\":1000,\"pulsdiv\":0,\"rampdiv\":0,\"pair\":true,\"pmul\":250,\"pdiv\":2,"
            "\"pideal\":7.8125,\"pbest\":7.8125,\"text\":{\"pmul\":\"250\",\"pdiv\":\"2\","
            "\"pideal\":\"7.8125\",\"pbest\":\"7.8125\"}}\n");
  EXPECT_EQ(ok.err, "");

  // A refused input: the object on stdout with the reason, the message on stderr, status 1
  // as without --json.
  const CliResult refused = Cli({"1", "0", "16377", "--format", "json"});
  EXPECT_EQ(refused.status, kExitMathError);
  EXPECT_EQ(
      refused.out,
      "{\"amax\":1,\"pulsdiv\":0,\"rampdiv\":16377,\"error\":{\"kind\":\"overflow\","
      "\"message\":\"Gleitkommaüberlauf.\"},\"reason\":\"Rampdiv 16377 is outside 0..13\"}\n");
  EXPECT_EQ(refused.err, "qx917: Gleitkommaüberlauf.\n");

  // Any input that gives the chip nothing has a "reason", and JSON says it there only.
  const struct {
    std::vector<std::string_view> args;
    std::string_view reason;
  } reasons[] = {
      {{"--json", "0", "0", "0"}, ",\"reason\":\"no pair: AMax is 0\"}\n"},
      {{"--json", "1000", "-1", "0"}, ",\"reason\":\"Pulsdiv -1 is outside 0..13\"}\n"},
      {{"--json", "5000", "0", "-3"},
       ",\"reason\":\"AMax 5000 is outside 0..2047, Rampdiv -3 is outside 0..13\"}\n"},
  };
  for (const auto& c : reasons) {
    const CliResult r = Cli(c.args);
    // Without --strict these inputs still end with the status of success, so a script has to look
    // at the object itself to learn that the chip gets nothing.
    EXPECT_EQ(r.status, kExitOk) << c.reason;
    // Comparing the end of the output pins "reason" as the last key. For 5000 0 -3 it names both
    // fields, in argument order, and does not stop at the first.
    EXPECT_TRUE(r.out.ends_with(c.reason)) << r.out;
    EXPECT_EQ(r.err, "") << c.reason;
  }
}

TEST(DispatchTest, ExplainShowsTheSearch) {
  const CliResult pair = Cli({"--explain", "1001", "0", "0"});
  EXPECT_EQ(pair.status, kExitOk);
  EXPECT_TRUE(pair.out.starts_with("AMax 1001, Pulsdiv 0, Rampdiv 0\n")) << pair.out;
  // PIdeal is 1001 / 128 = 7.8203125, between 250 / 32 = 7.8125 and 251 / 32 = 7.84375. The lower
  // one is nearer, by 0.0078125, and that is 1/1001 of PIdeal, or 999.0 ppm.
  EXPECT_NE(pair.out.find("999.0 ppm, below PIdeal 7.8203125"), std::string::npos) << pair.out;
  EXPECT_EQ(pair.err, "");

  const CliResult json = Cli({"--explain", "--json", "1023", "0", "12"});
  EXPECT_EQ(json.status, kExitOk);
  // In the JSON explanation the reason is a short identifier that a program can compare, not the
  // sentence that --strict prints for the same input.
  EXPECT_NE(json.out.find("\"reason\":\"below_1_512\""), std::string::npos) << json.out;

  // Refused: the explanation on stdout, the error on stderr, status 1 as for the plain form.
  const CliResult refused = Cli({"--explain", "1", "0", "16377"});
  EXPECT_EQ(refused.status, kExitMathError);
  EXPECT_NE(refused.out.find("Refused: n = 16377: 2^n · 128 overflows.\n"), std::string::npos)
      << refused.out;
  EXPECT_EQ(refused.err, "qx917: Gleitkommaüberlauf.\n");

  // Before anything else the explanation says which inputs the chip cannot take.
  for (const auto& [args, first] :
       {std::pair<std::vector<std::string_view>, std::string_view>{
            {"--explain", "1000", "-1", "0"},
            "Outside the register fields: Pulsdiv -1 is outside 0..13. The chip cannot take\n"},
        {{"--explain", "5000", "0", "0"},
         "Outside the register fields: AMax 5000 is outside 0..2047. The chip cannot take\n"},
        {{"--explain", "1", "0", "16377"},
         "Outside the register fields: Rampdiv 16377 is outside 0..13. The chip cannot\n"}}) {
    EXPECT_TRUE(Cli(args).out.starts_with(first)) << Cli(args).out;
  }
  EXPECT_TRUE(Cli({"--explain", "--json", "5000", "0", "0"})
                  .out.starts_with("{\"amax\":5000,\"pulsdiv\":0,\"rampdiv\":0,\"n\":0,"
                                   "\"outside_fields\":\"AMax 5000 is outside 0..2047\","));
  EXPECT_NE(pair.out.find("the pair is exact") + pair.out.find("ppm"), std::string::npos);
}

// --strict: outside the field ranges exits 5 before anything is written; no pair is written
// and exits 4; each with one reason on stderr.
TEST(DispatchTest, StrictExitStatuses) {
  // Several cases sit right at a limit. 128 5 0 gives 128 * 2^5 / 128 = 32, which is already too
  // large, and 1023 0 12 gives 1023 / 524288, just below 1/512 = 0.001953125. Pulsdiv 14 is the
  // first value past its range. When there is no pair, the report still prints all four lines,
  // with PBest -1. The case "0 0 0 --strict" shows that an option may follow the numbers.
  const struct {
    std::vector<std::string_view> args;
    int status;
    std::string out;
    std::string err;
  } cases[] = {
      {{"--strict", "1000", "0", "0"}, kExitOk, kReport1000, ""},
      {{"--strict", "1023", "0", "12"},
       kExitNoPair,
       "PMul: 128\nPDiv: 0\nPIdeal: 0.00195121765136719\nPBest: -1\n",
       "qx917: no pair: PIdeal 0.00195121765136719 is below 1/512\n"},
      {{"--strict", "128", "5", "0"},
       kExitNoPair,
       "PMul: 128\nPDiv: 0\nPIdeal: 32\nPBest: -1\n",
       "qx917: no pair: PIdeal 32 is 32 or more\n"},
      {{"0", "0", "0", "--strict"},
       kExitNoPair,
       "PMul: 128\nPDiv: 0\nPIdeal: 0\nPBest: -1\n",
       "qx917: no pair: AMax is 0\n"},
      {{"--strict", "5000", "0", "0"},
       kExitOutsideField,
       "",
       "qx917: AMax 5000 is outside 0..2047\n"},
      {{"--strict", "--", "-1", "0", "0"},
       kExitOutsideField,
       "",
       "qx917: AMax -1 is outside 0..2047\n"},
      {{"--strict", "1", "14", "0"}, kExitOutsideField, "", "qx917: Pulsdiv 14 is outside 0..13\n"},
      // Refused inputs are outside the ranges: --strict says which field.
      {{"--strict", "1", "0", "16377"},
       kExitOutsideField,
       "",
       "qx917: Rampdiv 16377 is outside 0..13\n"},
      // Without --strict the same inputs are computed, with a warning.
      {{"5000", "0", "0"},
       kExitOk,
       "PMul: 128\nPDiv: 0\nPIdeal: 39.0625\nPBest: -1\n",
       "qx917: warning: outside the register fields: AMax 5000 is outside 0..2047; computed all "
       "the same, but the chip cannot take these inputs\n"},
      {{"1023", "0", "12"},
       kExitOk,
       "PMul: 128\nPDiv: 0\nPIdeal: 0.00195121765136719\nPBest: -1\n",
       ""},
  };
  for (const auto& c : cases) {
    const CliResult r = Cli(c.args);
    EXPECT_EQ(r.status, c.status) << c.err;
    EXPECT_EQ(r.out, c.out) << c.err;
    EXPECT_EQ(r.err, c.err);
  }
  // The object is written although the run ends with the no-pair status, so a script can use
  // either one.
  const CliResult json = Cli({"--strict", "--json", "1023", "0", "12"});
  EXPECT_EQ(json.status, kExitNoPair);
  EXPECT_NE(json.out.find("\"pair\":false"), std::string::npos) << json.out;

  // --json --strict still writes the object, with the reason, for any unusable input.
  for (const auto& [args, reason] :
       {std::pair<std::vector<std::string_view>, std::string_view>{
            {"--strict", "--json", "1000", "-1", "0"}, "Pulsdiv -1 is outside 0..13"},
        {{"--strict", "--json", "1", "0", "16377"}, "Rampdiv 16377 is outside 0..13"}}) {
    const CliResult r = Cli(args);
    EXPECT_EQ(r.status, kExitOutsideField) << reason;
    // The reason has to be the same text on both streams; only the stderr line carries the program
    // name.
    EXPECT_TRUE(r.out.ends_with(",\"reason\":\"" + std::string(reason) + "\"}\n")) << r.out;
    EXPECT_EQ(r.err, "qx917: " + std::string(reason) + "\n");
  }
}

TEST(DispatchTest, CHeaderForOneInput) {
  const CliResult pair = Cli({"--c", "1001", "0", "0"});
  EXPECT_EQ(pair.status, kExitOk);
  EXPECT_EQ(pair.err, "");
  // The header is compared whole, with only the version spliced in. PBest is given as two
  // integers, so that code using the macros needs no floating point: the exponent 5 is PDiv + 3 =
  // 2 + 3, and 250 / 2^5 = 7.8125.
  EXPECT_EQ(pair.out, std::string("/* PMul/PDiv of the QX917 for AMax 1001, Pulsdiv 0, Rampdiv 0,\n"
                                  " * written by qx917 ") +
                          build_info::kVersion +
                          ".\n"
                          " * QX917_AMAX, QX917_PULSDIV, QX917_RAMPDIV: the inputs;\n"
                          " * QX917_PMUL, QX917_PDIV: the pair for the chip;\n"
                          " * PBest = PMul / 2^(PDiv + 3) = QX917_PBEST_NUM / "
                          "2^QX917_PBEST_LOG2_DEN. */\n"
                          "#ifndef QX917_PMULPDIV_VALUES_H\n"
                          "#define QX917_PMULPDIV_VALUES_H\n"
                          "\n"
                          "/* PIdeal = 7.8203125\n"
                          " * PBest = PMul / 2^(PDiv + 3) = 250 / 2^5 = 7.8125 */\n"
                          "#define QX917_AMAX 1001\n"
                          "#define QX917_PULSDIV 0\n"
                          "#define QX917_RAMPDIV 0\n"
                          "#define QX917_PMUL 250\n"
                          "#define QX917_PDIV 2\n"
                          "#define QX917_PBEST_NUM 250\n"
                          "#define QX917_PBEST_LOG2_DEN 5\n"
                          "\n"
                          "#endif\n");

  // --c-prefix names the guard and every macro.
  const CliResult prefixed = Cli({"--c", "--c-prefix", "Axis2", "1001", "0", "0"});
  EXPECT_EQ(prefixed.status, kExitOk);
  EXPECT_NE(prefixed.out.find("#ifndef AXIS2_PMULPDIV_VALUES_H\n"), std::string::npos);
  EXPECT_NE(prefixed.out.find("#define AXIS2_PDIV 2\n"), std::string::npos);
  // The prefix given as "Axis2" is put in upper case. This search is case-sensitive, so it rejects
  // a leftover default macro name, including one in the leading comment, but allows the program
  // name "qx917" there.
  EXPECT_EQ(prefixed.out.find("QX917_"), std::string::npos) << prefixed.out;

  // Without a pair a build that includes the header stops, saying why.
  const CliResult none = Cli({"--format", "c", "2047", "13", "0"});
  // The run itself succeeds, although the header it writes will not compile; only --strict turns
  // the missing pair into a failing status. The value is 2047 * 2^13 / 128 = 131008.
  EXPECT_EQ(none.status, kExitOk);
  EXPECT_NE(none.out.find("/* PIdeal = 131008\n"
                          " * No pair: PIdeal 131008 is 32 or more. */\n"
                          "#error \"qx917: no PMul/PDiv pair for AMax 2047, Pulsdiv 13, Rampdiv 0: "
                          "PIdeal 131008 is 32 or more\"\n"),
            std::string::npos)
      << none.out;
  // The space after the name matters: without it the search would match the include guard "#define
  // QX917_PMULPDIV_VALUES_H" and fail on a correct header.
  EXPECT_EQ(none.out.find("#define QX917_PMUL "), std::string::npos) << none.out;
  EXPECT_EQ(Cli({"--c", "--strict", "2047", "13", "0"}).status, kExitNoPair);

  // Outside the register fields nothing is computed, as the firmware header answers
  // QX917_OUT_OF_RANGE: an #error, the field on stderr and status 5, with or without --strict.
  for (const auto& args : {std::vector<std::string_view>{"--c", "1000", "-1", "0"},
                           std::vector<std::string_view>{"--c", "--strict", "1000", "-1", "0"}}) {
    const CliResult outside = Cli(args);
    EXPECT_EQ(outside.status, kExitOutsideField);
    EXPECT_EQ(outside.err, "qx917: Pulsdiv -1 is outside 0..13\n");
    EXPECT_NE(outside.out.find("#error \"qx917: no PMul/PDiv for AMax 1000, Pulsdiv -1, Rampdiv 0: "
                               "Pulsdiv -1 is outside 0..13\"\n"),
              std::string::npos)
        << outside.out;
    EXPECT_EQ(outside.out.find("#define QX917_PMUL "), std::string::npos) << outside.out;
  }
  // The plain form ends with the arithmetic error status for this input. With --c the field ranges
  // decide first, so the overflow does not determine the status.
  EXPECT_EQ(Cli({"--c", "1", "0", "16377"}).status, kExitOutsideField);
}

TEST(DispatchTest, SweepTakesRanges) {
  // Both "--amax value" and "--pulsdiv=value" are accepted, and a single number is a range of one.
  // Rampdiv changes fastest in the rows. At Rampdiv 12 both inputs fall below 1/512, for example
  // 1000 / 524288 = 0.0019073486328125, so their rows have PBest -1.
  const CliResult r =
      Cli({"--sweep", "--amax", "1000..1001", "--pulsdiv=0", "--rampdiv", "11..12"});
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_EQ(r.out,
            "amax,pulsdiv,rampdiv,pmul,pdiv,pideal,pbest\n"
            "1000,0,11,250,13,0.003814697265625,0.003814697265625\n"
            "1000,0,12,128,0,0.0019073486328125,-1\n"
            "1001,0,11,250,13,0.00381851196289063,0.003814697265625\n"
            "1001,0,12,128,0,0.00190925598144531,-1\n");
}

// --pairs-only keeps the inputs with a pair; --max-error-ppm those within the limit, by the
// same figure that --explain shows (1001 0 0: 999.000999 ppm).
TEST(DispatchTest, SweepFilters) {
  const std::string header = "amax,pulsdiv,rampdiv,pmul,pdiv,pideal,pbest\n";
  const std::string exact = "1000,0,11,250,13,0.003814697265625,0.003814697265625\n";
  const std::string inexact = "1001,0,11,250,13,0.00381851196289063,0.003814697265625\n";
  // The limits lie close to the error of the inexact row: 999.001 is just above 999.000999 and
  // keeps it, 999 is just below and drops it, and 0 leaves only the exact pair. The Rampdiv 12
  // rows are gone in each case, so an error limit also removes inputs without a pair.
  const struct {
    std::vector<std::string_view> filter;
    std::string out;
  } cases[] = {
      {{"--pairs-only"}, header + exact + inexact},
      {{"--max-error-ppm", "999.001"}, header + exact + inexact},
      {{"--max-error-ppm", "999"}, header + exact},
      {{"--max-error-ppm=0"}, header + exact},
  };
  for (const auto& c : cases) {
    std::vector<std::string_view> args = {"--sweep",     "--amax",    "1000..1001",
                                          "--pulsdiv=0", "--rampdiv", "11..12"};
    args.insert(args.end(), c.filter.begin(), c.filter.end());
    const CliResult r = Cli(args);
    EXPECT_EQ(r.status, kExitOk) << c.filter[0];
    EXPECT_EQ(r.out, c.out) << c.filter[0];
  }
}

TEST(DispatchTest, BatchReadsTheGivenInput) {
  const CliResult r = Cli({"--batch"}, "1000 0 0\n");
  EXPECT_EQ(r.status, kExitOk);
  // The columns are those of the sweep, but no header line comes first.
  EXPECT_EQ(r.out, "1000,0,0,250,2,7.8125,7.8125\n");
}

TEST(DispatchTest, BadArgumentsGiveOneLineAndStatus2) {
  // The cases mark where options end and values begin. After the first "--" everything is a value,
  // so "-h" and even a second "--" are reported as bad numbers, while "-x" before it is an unknown
  // option. 2147483648 is one more than the largest signed 32-bit integer. The space at the end of
  // "got 1 argument " makes the plural form fail.
  const struct {
    std::vector<std::string_view> args;
    std::string_view mentions;
  } cases[] = {
      {{"1", "2"}, "expected three integers AMAX PULSDIV RAMPDIV, got 2 arguments"},
      {{"1"}, "got 1 argument "},
      {{"1", "2", "3", "4"}, "got 4 arguments"},
      {{"--"}, "got 0 arguments"},
      {{"--", "-h", "0", "0"}, "AMAX is not a decimal integer: '-h'"},
      {{"--", "0", "--version", "0"}, "PULSDIV is not a decimal integer: '--version'"},
      {{"1000", "--", "0"}, "got 2 arguments"},
      {{"1000", "--", "0", "--"}, "RAMPDIV is not a decimal integer: '--'"},
      {{"x", "0", "0"}, "AMAX is not a decimal integer: 'x'"},
      {{"0", "1.5", "0"}, "PULSDIV is not a decimal integer: '1.5'"},
      {{"0", "0", "2147483648"}, "RAMPDIV is outside the signed 32-bit range: '2147483648'"},
      {{"", "0", "0"}, "AMAX is not a decimal integer: ''"},
      {{"-", "0", "0"}, "AMAX is not a decimal integer: '-'"},
      {{"0", "0", "1\n2"}, "RAMPDIV is not a decimal integer: '1\\x0a2'"},
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-x", "0", "0"}, "unknown option '-x'"},
      {{"--sweep", "1"}, "--sweep takes no AMAX PULSDIV RAMPDIV, found '1'"},
      {{"1", "2", "--help"}, "--help takes no other arguments"},
      {{"--batch", "--sweep"}, "--batch cannot be combined with --sweep"},
      {{"--explain", "1", "0"}, "got 2 arguments"},
      {{"--explain", "1", "0", "x"}, "RAMPDIV is not a decimal integer: 'x'"},
      {{"--json", "--format", "text", "1", "0", "0"}, "one output format"},
  };
  for (const auto& c : cases) {
    const CliResult r = Cli(c.args);
    EXPECT_EQ(r.status, kExitBadInput) << c.mentions;
    // Empty stdout shows that the arguments are checked before anything is answered.
    EXPECT_EQ(r.out, "") << c.mentions;
    EXPECT_TRUE(r.err.starts_with("qx917: ")) << r.err;
    // With the check for a final line feed below, this means that the only line feed is the last
    // character. An argument such as "1\n2" would break that if it were echoed without escaping.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_TRUE(r.err.ends_with("\n")) << r.err;
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace qx917::cli
