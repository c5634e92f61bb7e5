// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/batch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cli/exit_status.h"
#include "cli/io.h"

namespace qx917::cli {
namespace {

using namespace std::string_literals;

const std::string k1000 = "1000,0,0,250,2,7.8125,7.8125\n";
const std::string kZero = "0,0,0,128,0,0,-1\n";

struct BatchResult {
  int status;
  std::string out;
  std::string err;
};

BatchResult Batch(const std::string& input, std::size_t maxChunk = 65536) {
  MemorySource in(input, maxChunk);
  StringSink out;
  StringSink err;
  const int status = RunBatch(in, out, err);
  return {status, out.Text(), err.Text()};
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
      {"1 0 16377\n1000 0 0\n", "1,0,16377,error,Gleitkommaüberlauf\n" + k1000},
      {"1 0 -2147483648\n0 0 -2147483648\n",
       "1,0,-2147483648,error,Gleitkommadivision durch Null\n"
       "0,0,-2147483648,error,Ungültige Gleitkommaoperation\n"},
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
      {"1000 0 0\n1 2\n0 0 0\n", k1000, "qx917: line 2: expected three integers, found 2\n"},
      {"\n\n1 2 3 4\n", "", "qx917: line 3: expected three integers, found 4\n"},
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

// --strict answers every line, says on stderr which lines fail a build, and ends with 2 for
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
       "qx917: line 3: Rampdiv 16377 is outside 0..13\n", kExitBadInput},
      {"0 0 0\n1000 0 0\n", kZero + k1000, "qx917: line 1: no pair: AMax is 0\n", kExitNoPair},
      {"0 0 0\n5000 0 1\n1000 0 0\n", kZero + "5000,0,1,156,0,19.53125,19.5\n" + k1000,
       "qx917: line 1: no pair: AMax is 0\nqx917: line 2: AMax 5000 is outside 0..2047\n",
       kExitBadInput},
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
    MemorySource in(c.input, GetParam());
    StringSink out;
    StringSink err;
    EXPECT_EQ(RunBatch(in, out, err, TOutputFormat::kText, true), c.status) << c.input;
    EXPECT_EQ(out.Text(), c.out) << c.input;
    EXPECT_EQ(err.Text(), c.err) << c.input;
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
