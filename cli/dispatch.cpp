#include "cli/dispatch.h"

#include <array>
#include <cstdint>
#include <string>

#include <qx917/build_info.h>

#include "calc/pmulpdiv.h"
#include "cli/batch.h"
#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "cli/int_parse.h"
#include "cli/output_format.h"
#include "cli/sweep.h"

namespace qx917::cli {
namespace {

constexpr std::string_view kUsage =
    "Usage: qx917 [--] AMAX PULSDIV RAMPDIV\n"
    "       qx917 --sweep | --batch | --help | -h | --version\n"
    "\n"
    "Computes the PMul/PDiv pair of the QX917 for the given inputs.\n"
    "\n"
    "  AMAX PULSDIV RAMPDIV  signed 32-bit decimal integers (\"-5\" is a number, not an\n"
    "                        option); prints PMul, PDiv, PIdeal and PBest, one per line.\n"
    "  --sweep               prints a CSV table for every AMax 0..2047, Pulsdiv 0..13\n"
    "                        and Rampdiv 0..13, with a header line.\n"
    "  --batch               reads lines of three integers (separated by spaces or tabs)\n"
    "                        from standard input and prints one CSV line for each, with\n"
    "                        no header; inputs the computation refuses give\n"
    "                        \"amax,pulsdiv,rampdiv,error,MESSAGE\". Blank lines are skipped;\n"
    "                        a line over 4096 bytes or with other content stops the run.\n"
    "  --                    ends the options: the three arguments after it are read\n"
    "                        as integers, even one that looks like an option.\n"
    "  --help, -h            shows this text.\n"
    "  --version             shows the version.\n"
    "\n"
    "CSV columns: amax,pulsdiv,rampdiv,pmul,pdiv,pideal,pbest. Reals always use '.'.\n"
    "\n"
    "Exit status: 0 done; 1 the computation refused the inputs; 2 bad arguments or\n"
    "input line; 3 standard input or output failed.\n";

constexpr std::array<std::string_view, 3> kArgumentNames = {"AMAX", "PULSDIV", "RAMPDIV"};

int Complain(ByteSink& err, const std::string& what) {
  err.Write("qx917: " + what + "\n");
  return kExitBadInput;
}

int WriteOrComplain(ByteSink& out, ByteSink& err, std::string_view text) {
  if (out.Write(text)) return kExitOk;
  err.Write("qx917: cannot write standard output\n");
  return kExitIoError;
}

// "--word", or "-" and a letter; "-5" and "-" stay values.
bool LooksLikeOption(std::string_view arg) {
  if (arg.size() < 2 || arg[0] != '-') return false;
  if (arg[1] == '-') return arg.size() > 2;
  return (arg[1] >= 'a' && arg[1] <= 'z') || (arg[1] >= 'A' && arg[1] <= 'Z');
}

int RunSingle(std::span<const std::string_view> args, ByteSink& out, ByteSink& err) {
  if (args.size() != kArgumentNames.size()) {
    return Complain(err, "expected three integers AMAX PULSDIV RAMPDIV, got " +
                             std::to_string(args.size()) + " argument" +
                             (args.size() == 1 ? "" : "s") + " (see qx917 --help)");
  }
  std::array<std::int32_t, 3> values{};
  for (std::size_t i = 0; i < args.size(); ++i) {
    const ParsedInt32 parsed = ParseInt32(args[i]);
    if (parsed.status != IntParseStatus::kOk) {
      return Complain(err, std::string(kArgumentNames[i]) + " is " +
                               std::string(DescribeIntParseStatus(parsed.status)) + ": " +
                               QuoteForMessage(args[i]));
    }
    values[i] = parsed.value;
  }

  std::string report;
  try {
    report = FormatReport(CalcPMulPDiv(values[0], values[1], values[2]));
  } catch (const EMathError& error) {
    err.Write(FormatMathError(error.what()));
    return kExitMathError;
  }
  return WriteOrComplain(out, err, report);
}

}  // namespace

std::string_view UsageText() noexcept { return kUsage; }

int RunCli(std::span<const std::string_view> args, ByteSource& in, ByteSink& out, ByteSink& err) {
  if (args.empty()) {
    err.Write(kUsage);
    return kExitBadInput;
  }
  if (args[0] == "--") return RunSingle(args.subspan(1), out, err);

  for (const std::string_view arg : args) {
    if (!LooksLikeOption(arg)) continue;
    const bool known = arg == "--help" || arg == "-h" || arg == "--version" ||
                       arg == "--sweep" || arg == "--batch";
    if (!known) return Complain(err, "unknown option " + QuoteForMessage(arg) + " (see qx917 --help)");
    if (args.size() != 1) {
      return Complain(err, std::string(arg) + " takes no other arguments (see qx917 --help)");
    }
    if (arg == "--help" || arg == "-h") return WriteOrComplain(out, err, kUsage);
    if (arg == "--version") {
      return WriteOrComplain(out, err,
                             std::string("qx917 ") + build_info::kVersion + "\n" +
                                 build_info::kDescription + "\n");
    }
    if (arg == "--sweep") {
      if (WriteSweep(out)) return kExitOk;
      err.Write("qx917: cannot write standard output\n");
      return kExitIoError;
    }
    return RunBatch(in, out, err);
  }
  return RunSingle(args, out, err);
}

}  // namespace qx917::cli
