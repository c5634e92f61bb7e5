#include "cli/options.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace qx917::cli {
namespace {

using Args = std::vector<std::string_view>;

TEST(ParseCliOptionsTest, ReadsModeFormatAndOperands) {
  const struct {
    Args args;
    TCliMode mode;
    TOutputFormat format;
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
    EXPECT_EQ(options.Mode, c.mode) << c.args[0];
    EXPECT_EQ(options.Format, c.format) << c.args[0];
    EXPECT_EQ(options.Operands, c.operands) << c.args[0];
  }
}

TEST(ParseCliOptionsTest, RefusesWithOneClearLine) {
  const struct {
    Args args;
    std::string message;
  } cases[] = {
      {{"--bogus"}, "unknown option \"--bogus\" (see qx917 --help)"},
      {{"-x", "0", "0"}, "unknown option \"-x\" (see qx917 --help)"},
      {{"--sweep", "--batch"}, "--sweep cannot be combined with --batch"},
      {{"--explain", "--sweep"}, "--explain cannot be combined with --sweep"},
      {{"--sweep", "--sweep"}, "--sweep given twice"},
      {{"--json", "--format", "json", "1", "2", "3"},
       "--json cannot be combined with --format: one output format"},
      {{"--json", "--json", "1", "2", "3"}, "--json given twice: one output format"},
      {{"--format", "xml", "1", "2", "3"}, "--format: expected text or json, found \"xml\""},
      {{"--format="}, "--format: expected text or json, found \"\""},
      {{"--format"}, "--format needs a value: text or json"},
      {{"--json=yes", "1", "2", "3"}, "--json takes no value"},
      {{"--help", "--json"}, "--help takes no other arguments (see qx917 --help)"},
      {{"1", "2", "--version"}, "--version takes no other arguments (see qx917 --help)"},
      {{"1", "2"},
       "expected three integers AMAX PULSDIV RAMPDIV, got 2 arguments (see qx917 --help)"},
      {{"--explain", "1"},
       "expected three integers AMAX PULSDIV RAMPDIV, got 1 argument (see qx917 --help)"},
      {{"--"}, "expected three integers AMAX PULSDIV RAMPDIV, got 0 arguments (see qx917 --help)"},
      {{"--sweep", "1"}, "--sweep takes no AMAX PULSDIV RAMPDIV, found \"1\" (see qx917 --help)"},
      {{"--batch", "--", "-1"},
       "--batch takes no AMAX PULSDIV RAMPDIV, found \"-1\" (see qx917 --help)"},
  };
  for (const auto& c : cases) {
    try {
      ParseCliOptions(c.args);
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const EUsageError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace qx917::cli
