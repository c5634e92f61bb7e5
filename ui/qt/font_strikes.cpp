// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/qt/font_strikes.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace qx917::qt {

namespace {

// Offsets in the sfnt header, its table records, the EBLC header and a BitmapSize record.
constexpr std::size_t kNumTablesAt = 4;
constexpr std::size_t kTableRecordsAt = 12;
constexpr std::size_t kTableRecordSize = 16;
constexpr std::size_t kNumSizesAt = 4;
constexpr std::size_t kBitmapSizesAt = 8;
constexpr std::size_t kBitmapSizeSize = 48;
constexpr std::size_t kHoriAscenderAt = 16;
constexpr std::size_t kHoriDescenderAt = 17;
constexpr std::size_t kPpemYAt = 45;

// Big-endian reads that throw instead of running past the end. It holds a reference, so the array
// must outlive it.
class TFontBytes {
 public:
  explicit TFontBytes(const QByteArray& data) : data_(data) {}

  std::size_t Size() const { return static_cast<std::size_t>(data_.size()); }

  std::uint32_t U8(std::size_t at) const {
    Need(at, 1);
    return static_cast<std::uint8_t>(data_[static_cast<qsizetype>(at)]);
  }
  // The byte is reinterpreted as two's complement: 0xFE reads as -2.
  int S8(std::size_t at) const { return static_cast<std::int8_t>(U8(at)); }
  std::uint32_t U16(std::size_t at) const { return U8(at) << 8 | U8(at + 1); }
  std::uint32_t U32(std::size_t at) const { return U16(at) << 16 | U16(at + 2); }

  void Need(std::size_t at, std::size_t count) const {
    // The order matters: once `at` is known to be within Size(), the subtraction cannot wrap,
    // whereas at + count might.
    if (at > Size() || count > Size() - at) {
      throw std::runtime_error("font file cut short: " + std::to_string(count) +
                               " bytes wanted at " + std::to_string(at) + " of " +
                               std::to_string(Size()));
    }
  }

 private:
  const QByteArray& data_;
};

struct TEblc {
  std::size_t Offset = 0;
  std::size_t NumSizes = 0;
};

// The EBLC table's place and strike count; NumSizes 0 when the font has none.
TEblc FindEblc(const TFontBytes& bytes) {
  const std::uint32_t version = bytes.U32(0);
  // Version 1.0, "OTTO" and "true"; a font collection starts with another tag and is refused here.
  if (version != 0x00010000u && version != 0x4F54544Fu && version != 0x74727565u) {
    throw std::runtime_error("not a single TrueType or OpenType font");
  }
  const std::size_t numTables = bytes.U16(kNumTablesAt);
  // Checks the whole table directory at once: 10 tables need 160 bytes from offset 12.
  bytes.Need(kTableRecordsAt, numTables * kTableRecordSize);
  for (std::size_t i = 0; i < numTables; ++i) {
    const std::size_t record = kTableRecordsAt + i * kTableRecordSize;
    if (bytes.U32(record) != 0x45424C43u) continue;  // "EBLC"
    TEblc eblc;
    // A table record holds tag, checksum, offset and length, four bytes each; the offset counts
    // from the start of the file.
    eblc.Offset = bytes.U32(record + 8);
    eblc.NumSizes = bytes.U32(eblc.Offset + kNumSizesAt);
    // Done before the multiplication below, so that a corrupt count can neither wrap the product
    // nor make BitmapStrikes reserve a huge vector. A 4800-byte file passes at most 100.
    if (eblc.NumSizes > bytes.Size() / kBitmapSizeSize) {
      throw std::runtime_error("EBLC table lists more strikes than the file can hold");
    }
    bytes.Need(eblc.Offset + kBitmapSizesAt, eblc.NumSizes * kBitmapSizeSize);
    return eblc;
  }
  return {};
}

// Needs index < NumSizes; FindEblc has checked that those records lie within the file. With the
// table at 1000, record 2 starts at 1000 + 8 + 96 = 1104.
std::size_t BitmapSizeAt(const TEblc& eblc, std::size_t index) {
  return eblc.Offset + kBitmapSizesAt + index * kBitmapSizeSize;
}

}  // namespace

std::vector<TFontStrike> BitmapStrikes(const QByteArray& font) {
  const TFontBytes bytes(font);
  const TEblc eblc = FindEblc(bytes);
  std::vector<TFontStrike> strikes;
  strikes.reserve(eblc.NumSizes);
  for (std::size_t i = 0; i < eblc.NumSizes; ++i) {
    const std::size_t size = BitmapSizeAt(eblc, i);
    // The descender is negative below the baseline, so subtracting adds it: 11 - (-2) gives 13.
    strikes.push_back({static_cast<int>(bytes.U8(size + kPpemYAt)),
                       bytes.S8(size + kHoriAscenderAt) - bytes.S8(size + kHoriDescenderAt)});
  }
  return strikes;
}

std::optional<std::size_t> NearestStrike(const std::vector<TFontStrike>& strikes, double wanted) {
  std::optional<std::size_t> best;
  // Also the limit: a strike exactly one pixel off passes only through the tie case, while `best`
  // is empty. For 15 and heights {14, 16}, 14 is taken first, then 16 replaces it as the taller;
  // equal heights keep the earlier index.
  double bestDistance = 1.0;
  for (std::size_t i = 0; i < strikes.size(); ++i) {
    const double distance = std::abs(strikes[i].Height - wanted);
    const bool nearer =
        distance < bestDistance ||
        (distance == bestDistance && (!best || strikes[i].Height > strikes[*best].Height));
    if (nearer) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

QByteArray SingleStrikeCopy(const QByteArray& font, std::size_t index) {
  const TFontBytes bytes(font);
  const TEblc eblc = FindEblc(bytes);
  if (index >= eblc.NumSizes) {
    throw std::out_of_range("no bitmap strike " + std::to_string(index) + " in a font with " +
                            std::to_string(eblc.NumSizes));
  }
  // Each BitmapSize record points into the table by offsets from the table's start, so a record
  // keeps working when moved to the front. Font loaders do not check the tables' checksums.
  QByteArray copy = font;
  // The index check above also guarantees that there is a record 0 to overwrite.
  const auto first = static_cast<qsizetype>(BitmapSizeAt(eblc, 0));
  const auto chosen = static_cast<qsizetype>(BitmapSizeAt(eblc, index));
  // Reads from `font`, not from the copy; for index 0 the record is simply written over itself.
  for (qsizetype i = 0; i < static_cast<qsizetype>(kBitmapSizeSize); ++i)
    copy[first + i] = font[chosen + i];
  const auto numSizes = static_cast<qsizetype>(eblc.Offset + kNumSizesAt);
  // The count becomes 1, big-endian. Later records stay in place but are no longer counted, so the
  // file's size and all its offsets are unchanged.
  copy[numSizes] = 0;
  copy[numSizes + 1] = 0;
  copy[numSizes + 2] = 0;
  copy[numSizes + 3] = 1;
  return copy;
}

}  // namespace qx917::qt
