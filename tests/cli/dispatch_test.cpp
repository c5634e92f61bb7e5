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

const std::string kReport1000 = "PMul: 250\nPDiv: 2\nPIdeal: 7.8125\nPBest: 7.8125\n";

struct CliResult {
  int status;
  std::string out;
  std::string err;
};

CliResult Cli(std::vector<std::string_view> args, std::string_view input = "") {
  MemorySource in(input);
  StringSink out;
  StringSink err;
  const int status = RunCli(args, in, out, err);
  return {status, out.Text(), err.Text()};
}

TEST(DispatchTest, SingleRunsPrintTheReport) {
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

// A leading '-' is a sign, wherever the number stands.
TEST(DispatchTest, NegativeNumbersAreValues) {
  const CliResult r = Cli({"-5", "1", "2"});
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_NE(r.out.find("PIdeal: -0.01953125\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.err, "");
}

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
    EXPECT_EQ(r.err, c.err);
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
  EXPECT_EQ(version.out,
            std::string("qx917 ") + build_info::kVersion + "\n" + build_info::kDescription + "\n");

  const CliResult none = Cli({});
  EXPECT_EQ(none.status, kExitBadInput);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, "qx917: expected AMAX PULSDIV RAMPDIV or an option (see qx917 --help)\n");
}

// Every argument the tool takes a special meaning from is in its usage text.
TEST(DispatchTest, UsageNamesEveryOption) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : std::string(UsageText()) + "\n") {
    if (c == ' ' || c == ',' || c == '|' || c == '[' || c == ']' || c == '\n') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  for (const std::string option :
       {"--", "--sweep", "--batch", "--help", "-h", "--version", "--explain", "--json", "--format",
        "--c", "--strict", "--amax", "--pulsdiv", "--rampdiv"}) {
    EXPECT_NE(std::find(words.begin(), words.end(), option), words.end()) << option;
  }
}

TEST(DispatchTest, JsonForOneInput) {
  const CliResult ok = Cli({"--json", "1000", "0", "0"});
  EXPECT_EQ(ok.status, kExitOk);
  EXPECT_EQ(ok.out,
            "{\"amax\":1000,\"pulsdiv\":0,\"rampdiv\":0,\"pair\":true,\"pmul\":250,\"pdiv\":2,"
            "\"pideal\":7.8125,\"pbest\":7.8125,\"text\":{\"pmul\":\"250\",\"pdiv\":\"2\","
            "\"pideal\":\"7.8125\",\"pbest\":\"7.8125\"}}\n");
  EXPECT_EQ(ok.err, "");

  // A refused input: the object on stdout, the message on stderr, status 1 as without --json.
  const CliResult refused = Cli({"1", "0", "16377", "--format", "json"});
  EXPECT_EQ(refused.status, kExitMathError);
  EXPECT_EQ(refused.out,
            "{\"amax\":1,\"pulsdiv\":0,\"rampdiv\":16377,\"error\":{\"kind\":\"overflow\","
            "\"message\":\"Gleitkommaüberlauf.\"}}\n");
  EXPECT_EQ(refused.err, "qx917: Gleitkommaüberlauf.\n");
}

TEST(DispatchTest, ExplainShowsTheSearch) {
  const CliResult pair = Cli({"--explain", "1001", "0", "0"});
  EXPECT_EQ(pair.status, kExitOk);
  EXPECT_TRUE(pair.out.starts_with("AMax 1001, Pulsdiv 0, Rampdiv 0\n")) << pair.out;
  EXPECT_NE(pair.out.find("999.0 ppm, below PIdeal 7.8203125"), std::string::npos) << pair.out;
  EXPECT_EQ(pair.err, "");

  const CliResult json = Cli({"--explain", "--json", "1023", "0", "12"});
  EXPECT_EQ(json.status, kExitOk);
  EXPECT_NE(json.out.find("\"reason\":\"below_1_512\""), std::string::npos) << json.out;

  // Refused: the explanation on stdout, the error on stderr, status 1 as for the plain form.
  const CliResult refused = Cli({"--explain", "1", "0", "16377"});
  EXPECT_EQ(refused.status, kExitMathError);
  EXPECT_NE(refused.out.find("Refused: n = 16377: 2^n · 128 overflows.\n"), std::string::npos)
      << refused.out;
  EXPECT_EQ(refused.err, "qx917: Gleitkommaüberlauf.\n");
}

// --strict: outside the field ranges exits 2 before anything is written; no pair is written
// and exits 4; each with one reason on stderr.
TEST(DispatchTest, StrictExitStatuses) {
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
      {{"--strict", "5000", "0", "0"}, kExitBadInput, "", "qx917: AMax 5000 is outside 0..2047\n"},
      {{"--strict", "--", "-1", "0", "0"},
       kExitBadInput,
       "",
       "qx917: AMax -1 is outside 0..2047\n"},
      {{"--strict", "1", "14", "0"}, kExitBadInput, "", "qx917: Pulsdiv 14 is outside 0..13\n"},
      // Refused inputs are outside the ranges: --strict says which field.
      {{"--strict", "1", "0", "16377"},
       kExitBadInput,
       "",
       "qx917: Rampdiv 16377 is outside 0..13\n"},
      // Without --strict the same inputs keep their old statuses.
      {{"5000", "0", "0"}, kExitOk, "PMul: 128\nPDiv: 0\nPIdeal: 39.0625\nPBest: -1\n", ""},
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
  const CliResult json = Cli({"--strict", "--json", "1023", "0", "12"});
  EXPECT_EQ(json.status, kExitNoPair);
  EXPECT_NE(json.out.find("\"pair\":false"), std::string::npos) << json.out;
}

TEST(DispatchTest, CHeaderForOneInput) {
  const CliResult pair = Cli({"--c", "1001", "0", "0"});
  EXPECT_EQ(pair.status, kExitOk);
  EXPECT_EQ(pair.out, std::string("/* PMul/PDiv of the QX917, written by qx917 ") +
                          build_info::kVersion +
                          ".\n"
                          " * AMax 1001, Pulsdiv 0, Rampdiv 0\n"
                          " * PIdeal = 7.8203125\n"
                          " * PBest = PMul / 2^(PDiv + 3) = 250 / 2^5 = 7.8125 */\n"
                          "#ifndef QX917_PMULPDIV_VALUES_H\n"
                          "#define QX917_PMULPDIV_VALUES_H\n"
                          "\n"
                          "#define QX917_PMUL 250\n"
                          "#define QX917_PDIV 2\n"
                          "\n"
                          "#endif\n");
  // Without a pair a build that includes the header stops, saying why.
  const CliResult none = Cli({"--format", "c", "2047", "13", "0"});
  EXPECT_EQ(none.status, kExitOk);
  EXPECT_TRUE(none.out.ends_with(
      " * PIdeal = 131008\n"
      " * No pair: PIdeal 131008 is 32 or more. */\n"
      "#error \"qx917: no PMul/PDiv pair for AMax 2047, Pulsdiv 13, Rampdiv 0: PIdeal 131008 is "
      "32 or more\"\n"))
      << none.out;
  EXPECT_EQ(none.out.find("#define"), std::string::npos) << none.out;
  EXPECT_EQ(Cli({"--c", "--strict", "2047", "13", "0"}).status, kExitNoPair);
}

TEST(DispatchTest, SweepTakesRanges) {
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

TEST(DispatchTest, BatchReadsTheGivenInput) {
  const CliResult r = Cli({"--batch"}, "1000 0 0\n");
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_EQ(r.out, "1000,0,0,250,2,7.8125,7.8125\n");
}

TEST(DispatchTest, BadArgumentsGiveOneLineAndStatus2) {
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
    EXPECT_EQ(r.out, "") << c.mentions;
    EXPECT_TRUE(r.err.starts_with("qx917: ")) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_TRUE(r.err.ends_with("\n")) << r.err;
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace qx917::cli
