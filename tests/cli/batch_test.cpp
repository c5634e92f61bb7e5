// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/batch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cli/exit_status.h"
#include "cli/io.h"
#include "cli/options.h"

namespace qx917::cli {
namespace {

using namespace std::string_literals;

const std::string k1000 = "1000,0,0,250,2,7.8125,7.8125\n";
const std::string kZero = "0,0,0,128,0,0,-1\n";
const std::string kBom = "\xEF\xBB\xBF";  // UTF-8 byte order mark

struct BatchResult {
  int status;
  std::string out;
  std::string err;
};

BatchResult Batch(const std::string& input, std::size_t maxChunk = 65536,
                  const TCliOptions& options = {}) {
  MemorySource in(input, maxChunk);
  StringSink out;
  StringSink err;
  const int status = RunBatch(in, out, err, options);
  return {status, out.Text(), err.Text()};
}

TCliOptions With(TOutputFormat format, bool strict = false, bool keepGoing = false) {
  TCliOptions options;
  options.Mode = TCliMode::kBatch;
  options.Format = format;
  options.Strict = strict;
  options.KeepGoing = keepGoing;
  return options;
}

// Line splits must not depend on where reads happen to end.
class BatchByChunkTest : public testing::TestWithParam<std::size_t> {};

TEST_P(BatchByChunkTest, GoodInputs) {
  const struct {
    std::string input;
    std::string out;
  } cases[] = {
      {"", ""},
      {"1000 0 0\n", k1000},
      {"1000 0 0", k1000},  // no final line end
      {"1000 0 0\r\n0 0 0\r\n", k1000 + kZero},
      {"1000 0 0\r", k1000},
      {"  +1000\t-0 \t +0  \n", k1000},
      {"\n\n \t \n1000 0 0\n\r\n\t\r\n0 0 0\n\n", k1000 + kZero},
      // A byte order mark, as spreadsheets and editors write "CSV UTF-8".
      {kBom + "1000 0 0\n", k1000},
      {kBom + "\r\n1000 0 0\n", k1000},
      {kBom + "amax,pulsdiv,rampdiv\r\n1000,0,0\r\n", k1000},
  };
  for (const auto& c : cases) {
    const BatchResult r = Batch(c.input, GetParam());
    EXPECT_EQ(r.status, kExitOk) << c.input;
    EXPECT_EQ(r.out, c.out) << c.input;
    EXPECT_EQ(r.err, "") << c.input;
  }
}

TEST_P(BatchByChunkTest, StopsAtFirstBadLine) {
  const struct {
    std::string input;
    std::string out;  // the answers for the lines before the bad one
    std::string err;
  } cases[] = {
      {"1000 0 0\n1 2\n0 0 0\n", k1000,
       "qx917: line 2: expected three integers, found 2 numbers\n"},
      {"\n\n1 2 3 4\n", "", "qx917: line 3: expected three integers, found 4 numbers\n"},
      {"7\n", "", "qx917: line 1: expected three integers, found 1 number\n"},
      // Only the input's first bytes may be a byte order mark.
      {"1000 0 0\n" + kBom + "0 0 0\n", k1000,
       "qx917: line 2: expected three integers, found '\\xef\\xbb\\xbf0'\n"},
      {"1000 0 0\r\n\r\nabc\r\n", k1000, "qx917: line 3: expected three integers, found 'abc'\n"},
      {"1 2 x\n", "", "qx917: line 1: expected three integers, found 'x'\n"},
      {"1 0x2 3\n", "", "qx917: line 1: expected three integers, found '0x2'\n"},
      {"1;2;3\n", "", "qx917: line 1: expected three integers, found '1;2;3'\n"},
      {"1,,2\n", "", "qx917: line 1: expected three integers, found an empty field\n"},
      {",1,2,3\n", "", "qx917: line 1: expected three integers, found an empty field\n"},
      {"1,2,3,\n", "", "qx917: line 1: expected three integers, found an empty field\n"},
      {"1 2 3000000000\n", "",
       "qx917: line 1: field 3 is outside the signed 32-bit range: '3000000000'\n"},
      {"-2147483649,0,0\n", "",
       "qx917: line 1: field 1 is outside the signed 32-bit range: '-2147483649'\n"},
      {"1000 0 0\n0 0 0\0\n"s, k1000, "qx917: line 2: expected three integers, found '0\\x00'\n"},
      {"1 2 3\r\r\n", "", "qx917: line 1: expected three integers, found '3\\x0d'\n"},
      {"1\v2 3\n", "", "qx917: line 1: expected three integers, found '1\\x0b2'\n"},
      // A header only before the first input; a word elsewhere is a bad line.
      {"1000 0 0\namax,pulsdiv,rampdiv\n", k1000,
       "qx917: line 2: expected three integers, found 'amax'\n"},
      {"amax\nAMax\n", "", "qx917: line 2: expected three integers, found 'AMax'\n"},
      {"0 0 0\n1000 0 0", kZero + k1000, ""},  // control row: nothing bad, nothing said
  };
  for (const auto& c : cases) {
    const BatchResult r = Batch(c.input, GetParam());
    EXPECT_EQ(r.status, c.err.empty() ? kExitOk : kExitBadInput) << c.input;
    EXPECT_EQ(r.out, c.out) << c.input;
    EXPECT_EQ(r.err, c.err) << c.input;
  }
}

// The ways people write the three numbers, and what they write around them.
TEST_P(BatchByChunkTest, CommasCommentsAndHeader) {
  const struct {
    std::string input;
    std::string out;
  } cases[] = {
      {"1000,0,0\n", k1000},
      {"1000, 0,\t0\r\n", k1000},
      {"1000 ,0 , 0\n", k1000},
      {" 1000\t0,0 \n", k1000},
      {"# inputs for the board\n1000 0 0\n", k1000},
      {"1000 0 0 # the usual one\n#0 0 0\n", k1000},
      {"1000,0,0#\n\t# indented comment\n", k1000},
      {"amax\t pulsdiv\n1000 0 0\n", k1000},
      {"# made by hand\n\n  AMax Pulsdiv Rampdiv\n1000 0 0\n", k1000},
      // Our own CSV's first three columns, header included, read back.
      {"amax,pulsdiv,rampdiv\n1000,0,0\n0,0,0\n", k1000 + kZero},
  };
  for (const auto& c : cases) {
    const BatchResult r = Batch(c.input, GetParam());
    EXPECT_EQ(r.status, kExitOk) << c.input;
    EXPECT_EQ(r.out, c.out) << c.input;
    EXPECT_EQ(r.err, "") << c.input;
  }
}

// Inputs outside the register fields are computed as the window does, and the text mode says
// so once, at the end; JSON says it in each object's "reason".
TEST_P(BatchByChunkTest, OutsideTheFieldsComputedWithOneWarning) {
  const std::string input = "1 0 16377\n1000 0 0\n5 -1 0\n1 0 -2147483648\n0 0 -2147483648\n";
  const BatchResult text = Batch(input, GetParam());
  EXPECT_EQ(text.status, kExitOk);
  EXPECT_EQ(text.out, "1,0,16377,error,Gleitkommaüberlauf\n" + k1000 +
                          "5,-1,0,160,10,0.01953125,0.01953125\n"
                          "1,0,-2147483648,error,Gleitkommadivision durch Null\n"
                          "0,0,-2147483648,error,Ungültige Gleitkommaoperation\n");
  EXPECT_EQ(text.err,
            "qx917: warning: 4 lines hold inputs outside the register fields, the first line 1: "
            "Rampdiv 16377 is outside 0..13; computed all the same, but the chip cannot take "
            "them\n");

  const BatchResult json =
      Batch("5 -1 0\n1 0 16377\n0 0 0\n", GetParam(), With(TOutputFormat::kJson));
  EXPECT_EQ(json.status, kExitOk);
  EXPECT_EQ(json.err, "");
  EXPECT_EQ(
      json.out,
      "{\"amax\":5,\"pulsdiv\":-1,\"rampdiv\":0,\"pair\":true,\"pmul\":160,\"pdiv\":10,"
      "\"pideal\":0.01953125,\"pbest\":0.01953125,\"text\":{\"pmul\":\"160\",\"pdiv\":\"10\","
      "\"pideal\":\"0.01953125\",\"pbest\":\"0.01953125\"},\"reason\":\"Pulsdiv -1 is outside "
      "0..13\"}\n"
      "{\"amax\":1,\"pulsdiv\":0,\"rampdiv\":16377,\"error\":{\"kind\":\"overflow\","
      "\"message\":\"Gleitkommaüberlauf.\"},\"reason\":\"Rampdiv 16377 is outside 0..13\"}\n"
      "{\"amax\":0,\"pulsdiv\":0,\"rampdiv\":0,\"pair\":false,\"pmul\":128,\"pdiv\":0,"
      "\"pideal\":0,\"pbest\":-1,\"text\":{\"pmul\":\"128\",\"pdiv\":\"0\",\"pideal\":\"0\","
      "\"pbest\":\"-1\"},\"reason\":\"no pair: AMax is 0\"}\n");
}

// --strict answers every line, says on stderr which lines fail a build, and ends with 5 for
// a line outside the field ranges (refused lines are), else 4 for a line without a pair.
TEST_P(BatchByChunkTest, StrictAnswersEveryLineAndFailsAtTheEnd) {
  const struct {
    std::string input;
    std::string out;
    std::string err;
    int status;
  } cases[] = {
      {"1000 0 0\n", k1000, "", kExitOk},
      {"1000,0,0\n# x\n1 0 16377\n", k1000 + "1,0,16377,error,Gleitkommaüberlauf\n",
       "qx917: line 3: Rampdiv 16377 is outside 0..13\n", kExitOutsideField},
      {"0 0 0\n1000 0 0\n", kZero + k1000, "qx917: line 1: no pair: AMax is 0\n", kExitNoPair},
      {"0 0 0\n5000 0 1\n1000 0 0\n", kZero + "5000,0,1,156,0,19.53125,19.5\n" + k1000,
       "qx917: line 1: no pair: AMax is 0\nqx917: line 2: AMax 5000 is outside 0..2047\n",
       kExitOutsideField},
      {"5000 -1 0\n", "5000,-1,0,156,0,19.53125,19.5\n",
       "qx917: line 1: AMax 5000 is outside 0..2047, Pulsdiv -1 is outside 0..13\n",
       kExitOutsideField},
      {"1023 0 12\n2047 13 0\n",
       "1023,0,12,128,0,0.00195121765136719,-1\n2047,13,0,128,0,131008,-1\n",
       "qx917: line 1: no pair: PIdeal 0.00195121765136719 is below 1/512\n"
       "qx917: line 2: no pair: PIdeal 131008 is 32 or more\n",
       kExitNoPair},
      // A bad line still stops the run.
      {"0 0 0\nx\n1000 0 0\n", kZero,
       "qx917: line 1: no pair: AMax is 0\nqx917: line 2: expected three integers, found 'x'\n",
       kExitBadInput},
  };
  for (const auto& c : cases) {
    const BatchResult r = Batch(c.input, GetParam(), With(TOutputFormat::kText, true));
    EXPECT_EQ(r.status, c.status) << c.input;
    EXPECT_EQ(r.out, c.out) << c.input;
    EXPECT_EQ(r.err, c.err) << c.input;
  }
}

// --keep-going answers every good line and names the bad ones at the end, with status 2
// whatever else happened; a line over the limit is skipped to its end.
TEST_P(BatchByChunkTest, KeepGoingAnswersEveryLineAndNamesTheBadOnesAtTheEnd) {
  const std::string tooLong(kBatchMaxLineBytes + 10, '7');
  const BatchResult r = Batch("1 2\n1000 0 0\n" + tooLong + "\nabc\n0 0 0\n5000 0 0\n1,,2",
                              GetParam(), With(TOutputFormat::kText, true, true));
  EXPECT_EQ(r.status, kExitBadInput);
  EXPECT_EQ(r.out, k1000 + kZero + "5000,0,0,128,0,39.0625,-1\n");
  EXPECT_EQ(r.err,
            "qx917: line 5: no pair: AMax is 0\n"
            "qx917: line 6: AMax 5000 is outside 0..2047\n"
            "qx917: line 1: expected three integers, found 2 numbers\n"
            "qx917: line 3: longer than 4096 bytes\n"
            "qx917: line 4: expected three integers, found 'abc'\n"
            "qx917: line 7: expected three integers, found an empty field\n");

  // Only the first bad lines are named, the rest counted.
  std::string input;
  for (std::size_t k = 0; k < kBatchMaxReportedLines + 3; ++k) input += "x\n";
  const BatchResult many =
      Batch(input + "0 0 0\n", GetParam(), With(TOutputFormat::kText, false, true));
  EXPECT_EQ(many.status, kExitBadInput);
  EXPECT_EQ(many.out, kZero);
  EXPECT_TRUE(many.err.starts_with("qx917: line 1: expected three integers, found 'x'\n"));
  EXPECT_TRUE(
      many.err.ends_with("qx917: line 100: expected three integers, found 'x'\n"
                         "qx917: and 3 more bad lines\n"))
      << many.err;
}

// --batch --c: one header for lines of a name and three integers, written only when every
// line was good; a setting the chip cannot take becomes an #error and sets the status.
TEST_P(BatchByChunkTest, NamedSettingsAsOneCHeader) {
  const BatchResult good = Batch(
      "\xEF\xBB\xBFname,amax,pulsdiv,rampdiv\nx_axis, 1000, 0, 0\n# the other one\nY 1001 0 0\n",
      GetParam(), With(TOutputFormat::kC));
  EXPECT_EQ(good.status, kExitOk);
  EXPECT_EQ(good.err, "");
  for (const std::string_view line :
       {"#define QX917_X_AXIS_AMAX 1000\n", "#define QX917_X_AXIS_PMUL 250\n",
        "#define QX917_X_AXIS_PBEST_LOG2_DEN 5\n", "#define QX917_Y_PMUL 250\n",
        "#define QX917_Y_PBEST_NUM 250\n", "#ifndef QX917_PMULPDIV_VALUES_H\n", "for 2 settings"}) {
    EXPECT_NE(good.out.find(line), std::string::npos) << line;
  }
  EXPECT_LT(good.out.find("X_AXIS"), good.out.find("QX917_Y_"));

  const BatchResult unusable =
      Batch("a 1000 -1 0\nb 0 0 0\nc 1000 0 0\n", GetParam(), With(TOutputFormat::kC, true));
  EXPECT_EQ(unusable.status, kExitOutsideField);
  EXPECT_EQ(unusable.err,
            "qx917: line 1: Pulsdiv -1 is outside 0..13\nqx917: line 2: no pair: AMax is 0\n");
  EXPECT_NE(unusable.out.find("#error \"qx917: no PMul/PDiv for a (AMax 1000, Pulsdiv -1, "
                              "Rampdiv 0): Pulsdiv -1 is outside 0..13\"\n"),
            std::string::npos)
      << unusable.out;
  EXPECT_NE(unusable.out.find("#error \"qx917: no PMul/PDiv pair for b (AMax 0, Pulsdiv 0, "
                              "Rampdiv 0): AMax is 0\"\n"),
            std::string::npos);
  EXPECT_EQ(unusable.out.find("QX917_A_"), std::string::npos);
  EXPECT_NE(unusable.out.find("#define QX917_C_PDIV 2\n"), std::string::npos);

  const struct {
    std::string input;
    std::string err;
  } bad[] = {
      {"1000 0 0\n",
       "qx917: line 1: expected a name (a letter, then letters, digits or '_') "
       "first, found '1000'\n"},
      {"x 1 2\n",
       "qx917: line 1: expected a name and three integers, found a name and 2 numbers\n"},
      {"x 1 2 y\n", "qx917: line 1: expected a name and three integers, found 'y'\n"},
      {"_x 1 2 3\n",
       "qx917: line 1: expected a name (a letter, then letters, digits or '_') "
       "first, found '_x'\n"},
      {"x_axis 1 2 3\nX_Axis 4 5 6\n", "qx917: line 2: the name X_AXIS stands on line 1 already\n"},
  };
  for (const auto& c : bad) {
    const BatchResult r = Batch(c.input, GetParam(), With(TOutputFormat::kC));
    EXPECT_EQ(r.status, kExitBadInput) << c.input;
    EXPECT_EQ(r.out, "") << c.input;  // no header that a build could take for complete
    EXPECT_EQ(r.err, c.err) << c.input;
  }
}

TEST_P(BatchByChunkTest, LineLengthLimit) {
  const std::string pad(kBatchMaxLineBytes - 5, ' ');  // plus "0 0 0" fills the limit
  EXPECT_EQ(Batch(pad + "0 0 0\n", GetParam()).out, kZero);
  EXPECT_EQ(Batch(pad + "0 0 0\r\n", GetParam()).out, kZero);
  EXPECT_EQ(Batch(pad + "0 0 0", GetParam()).out, kZero);

  const BatchResult tooLong = Batch("0 0 0\n" + pad + " 0 0 0\n", GetParam());
  EXPECT_EQ(tooLong.status, kExitBadInput);
  EXPECT_EQ(tooLong.out, kZero);
  EXPECT_EQ(tooLong.err, "qx917: line 2: longer than 4096 bytes\n");

  // --keep-going skips the long line to its end and reads on.
  const BatchResult skipped = Batch(pad + " 0 0 0\r\n0 0 0\n" + pad + pad + "\n1000 0 0",
                                    GetParam(), With(TOutputFormat::kText, false, true));
  EXPECT_EQ(skipped.status, kExitBadInput);
  EXPECT_EQ(skipped.out, kZero + k1000);
  EXPECT_EQ(skipped.err,
            "qx917: line 1: longer than 4096 bytes\nqx917: line 3: longer than 4096 bytes\n");
}

INSTANTIATE_TEST_SUITE_P(Chunks, BatchByChunkTest, testing::Values(1, 2, 3, 7, 4097, 65536));

// Endless input without a line break, as from `qx917 --batch < /dev/zero`.
class EndlessSource final : public ByteSource {
 public:
  std::optional<std::size_t> Read(char* buffer, std::size_t capacity) override {
    std::memset(buffer, 'x', capacity);
    total += capacity;
    return capacity;
  }
  std::size_t total = 0;
};

TEST(BatchTest, RefusesEndlessLineAfterBoundedRead) {
  EndlessSource in;
  StringSink out;
  StringSink err;
  EXPECT_EQ(RunBatch(in, out, err), kExitBadInput);
  EXPECT_EQ(err.Text(), "qx917: line 1: longer than 4096 bytes\n");
  EXPECT_LE(in.total, std::size_t{1} << 20);
}

// Hands out one line per read and notes what had been written by then, the way a caller
// driving qx917 interactively over a pipe would see it.
class OneLinePerRead final : public ByteSource {
 public:
  OneLinePerRead(std::vector<std::string> lines, const StringSink& out)
      : lines_(std::move(lines)), out_(out) {}
  std::optional<std::size_t> Read(char* buffer, std::size_t capacity) override {
    outputAtRead.push_back(out_.Text());
    if (next_ == lines_.size()) return 0;
    const std::string& line = lines_[next_++];
    EXPECT_LE(line.size(), capacity);
    std::memcpy(buffer, line.data(), line.size());
    return line.size();
  }
  std::vector<std::string> outputAtRead;

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  const StringSink& out_;
};

TEST(BatchTest, AnswersEachLineBeforeReadingOn) {
  StringSink out;
  StringSink err;
  OneLinePerRead in({"1000 0 0\n", "0 0 0\n"}, out);
  EXPECT_EQ(RunBatch(in, out, err), kExitOk);
  const std::vector<std::string> expected = {"", k1000, k1000 + kZero};
  EXPECT_EQ(in.outputAtRead, expected);
}

class FailingSink final : public ByteSink {
 public:
  bool Write(std::string_view) override { return false; }
};

class FailingSource final : public ByteSource {
 public:
  std::optional<std::size_t> Read(char*, std::size_t) override { return std::nullopt; }
};

TEST(BatchTest, ReportsInputAndOutputFailures) {
  {
    MemorySource in("1000 0 0\n");
    FailingSink out;
    StringSink err;
    EXPECT_EQ(RunBatch(in, out, err), kExitIoError);
    EXPECT_EQ(err.Text(), "qx917: cannot write standard output\n");
  }
  {
    FailingSource in;
    StringSink out;
    StringSink err;
    EXPECT_EQ(RunBatch(in, out, err), kExitIoError);
    EXPECT_EQ(err.Text(), "qx917: cannot read standard input\n");
  }
}

}  // namespace
}  // namespace qx917::cli
