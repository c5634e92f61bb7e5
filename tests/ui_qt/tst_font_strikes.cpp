// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Bitmap strikes read from font files, the strike for a text height, single-strike copies, and
// the window font registered from Debian's fonts-wine one strike at a time.
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <QTest>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ui/qt/font_strikes.h"
#include "ui/qt/form_font.h"

using qx917::qt::BitmapStrikes;
using qx917::qt::NearestStrike;
using qx917::qt::SingleStrikeCopy;
using qx917::qt::TFontStrike;
using qx917::qt::TFormFonts;

namespace {

// Only the tests that need real fonts read these two files. wineMsSansSerifStrikes fails, rather
// than skips, when this one is missing.
const QString kWineFont = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
const QString kWineFon = QStringLiteral("/usr/share/wine/fonts/sserife.fon");

// Font files are big-endian, so the highest byte goes first: 0x00010000 is appended as 00 01 00
// 00.
void PutU32(QByteArray& data, std::uint32_t value) {
  // The counter must be signed: it runs 24, 16, 8, 0 and the loop ends when it reaches -8.
  for (int shift = 24; shift >= 0; shift -= 8)
    data.append(static_cast<char>((value >> shift) & 0xFF));
}

// Keeps the low 16 bits of the value; higher bits are dropped without notice.
void PutU16(QByteArray& data, std::uint32_t value) {
  data.append(static_cast<char>((value >> 8) & 0xFF));
  data.append(static_cast<char>(value & 0xFF));
}

// A TrueType file with the given tables (tag, contents), in that order.
QByteArray Sfnt(const std::vector<std::pair<QByteArray, QByteArray>>& tables,
                std::uint32_t version = 0x00010000u) {
  QByteArray data;
  PutU32(data, version);
  PutU16(data, static_cast<std::uint32_t>(tables.size()));
  // The three search fields that complete the 12-byte header stay zero, but they must be written,
  // because the table records start at byte 12.
  PutU16(data, 0);
  PutU16(data, 0);
  PutU16(data, 0);
  // The contents start after the header and one 16-byte record per table. With two tables that is
  // 12 + 32 = 44, so a 54-byte head table lies at 44 and the next table at 98.
  auto offset = static_cast<std::uint32_t>(12 + 16 * tables.size());
  for (const auto& [tag, contents] : tables) {
    // A tag must be exactly four bytes long; any other length would shift the fields after it.
    data.append(tag);
    // The checksum field, left zero.
    PutU32(data, 0);
    PutU32(data, offset);
    PutU32(data, static_cast<std::uint32_t>(contents.size()));
    // Offsets grow by the bare size, with no padding, which matches how the contents are joined
    // below. Padding one without the other would make the records point to the wrong bytes.
    offset += static_cast<std::uint32_t>(contents.size());
  }
  for (const auto& table : tables) data.append(table.second);
  return data;
}

// Sizes in pixels. The descender is negative below the baseline, so the text height is ascender -
// descender: 9 - (-2) = 11. Each value is stored in a single byte.
struct StrikeSpec {
  int ppem;
  int ascender;
  int descender;
};

// An EBLC table listing `strikes`; `claimed` overrides the count it states.
QByteArray Eblc(const std::vector<StrikeSpec>& strikes, std::int64_t claimed = -1) {
  QByteArray table;
  PutU32(table, 0x00020000u);
  // A negative `claimed` means the true count. The parameter is 64 bits wide so that even
  // 0xFFFFFFFF can be claimed without looking negative.
  PutU32(table, static_cast<std::uint32_t>(
                    claimed >= 0 ? claimed : static_cast<std::int64_t>(strikes.size())));
  for (const StrikeSpec& strike : strikes) {
    // One strike record is 48 bytes. Only the horizontal line metrics (16 and 17) and the two
    // pixels-per-em bytes (44 and 45) are filled; the other fields stay zero.
    QByteArray record(48, '\0');
    record[16] = static_cast<char>(strike.ascender);
    record[17] = static_cast<char>(strike.descender);
    record[44] = static_cast<char>(strike.ppem);
    record[45] = static_cast<char>(strike.ppem);
    table.append(record);
  }
  return table;
}

// A table of the usual head size with blank contents. Put first, it moves EBLC away from the first
// record, so EBLC has to be found by its tag.
QByteArray Head() { return QByteArray(54, '\0'); }

// A file that can't be opened gives the same empty array as an empty file, so the caller has to
// check for that.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Keeps the order of the strikes and returns a QList, the type of the data columns it is compared
// with.
QList<int> Heights(const std::vector<TFontStrike>& strikes) {
  QList<int> heights;
  for (const TFontStrike& strike : strikes) heights << strike.Height;
  return heights;
}

QList<int> Ppems(const std::vector<TFontStrike>& strikes) {
  QList<int> ppems;
  for (const TFontStrike& strike : strikes) ppems << strike.PixelsPerEm;
  return ppems;
}

// How many fonts the application has registered (Qt numbers them from 0 and reuses no number).
int ApplicationFontCount() {
  int count = 0;
  // An id without a font gives an empty family list and is not counted. The result holds as long
  // as the ids handed out stay below 256.
  for (int id = 0; id < 256; ++id) {
    if (!QFontDatabase::applicationFontFamilies(id).isEmpty()) ++count;
  }
  return count;
}

}  // namespace

// Files built in memory by Sfnt and Eblc test the reading, copying and refusing of strikes byte by
// byte; the Wine files then show that the font engine and TFormFonts accept the copies. Qt Test
// runs the private slots in the order declared, and a slot whose name has a `_data` twin runs once
// for each of its rows.
class TestFontStrikes : public QObject {
  Q_OBJECT

 private slots:
  void strikesOfAFile_data() {
    QTest::addColumn<QByteArray>("font");
    QTest::addColumn<QList<int>>("ppems");
    QTest::addColumn<QList<int>>("heights");
    // A font without bitmaps is valid: it has no strikes, which is not an error.
    QTest::newRow("no EBLC -> none") << Sfnt({{"head", Head()}}) << QList<int>{} << QList<int>{};
    QTest::newRow("empty EBLC -> none")
        << Sfnt({{"EBLC", Eblc({})}}) << QList<int>{} << QList<int>{};
    QTest::newRow("two strikes after another table")
        << Sfnt({{"head", Head()}, {"EBLC", Eblc({{11, 9, -2}, {15, 12, -3}})}})
        << QList<int>{11, 15} << QList<int>{11, 15};
    // The header's version differs from the default, yet the strikes are read alike: 6 - (-1) = 7.
    QTest::newRow("OpenType outlines header")
        << Sfnt({{"EBLC", Eblc({{7, 6, -1}})}}, 0x4F54544Fu) << QList<int>{7} << QList<int>{7};
  }
  void strikesOfAFile() {
    QFETCH(QByteArray, font);
    QFETCH(QList<int>, ppems);
    QFETCH(QList<int>, heights);
    QCOMPARE(Ppems(BitmapStrikes(font)), ppems);
    QCOMPARE(Heights(BitmapStrikes(font)), heights);
  }

  void singleStrikeCopyListsThatStrikeOnly() {
    const QByteArray font =
        Sfnt({{"head", Head()}, {"EBLC", Eblc({{11, 9, -2}, {15, 12, -3}, {19, 15, -4}})}});
    for (std::size_t i = 0; i < 3; ++i) {
      const QByteArray copy = SingleStrikeCopy(font, i);
      // The copy lists one strike instead of three but must keep the length of its source.
      QCOMPARE(copy.size(), font.size());
      const std::vector<TFontStrike> strikes = BitmapStrikes(copy);
      // QCOMPARE needs the same type on both sides, hence size_t. It also leaves the test on a
      // mismatch, so strikes[0] is never read from an empty list.
      QCOMPARE(strikes.size(), std::size_t{1});
      QCOMPARE(strikes[0].PixelsPerEm, BitmapStrikes(font)[i].PixelsPerEm);
      QCOMPARE(strikes[0].Height, BitmapStrikes(font)[i].Height);
    }
  }

  void brokenFilesAreRefused_data() {
    QTest::addColumn<QByteArray>("font");
    QTest::addColumn<QString>("message");
    QByteArray fon("MZ");
    // 64 bytes in all, longer than a font header, so the refusal has to come from the contents and
    // not from the length.
    fon.append(QByteArray(62, '\0'));
    // The header announces two tables, but only the first record is left.
    QByteArray cutRecords = Sfnt({{"head", Head()}, {"EBLC", Eblc({{11, 9, -2}})}}).left(12 + 16);
    const QByteArray whole = Sfnt({{"EBLC", Eblc({{11, 9, -2}, {15, 12, -3}})}});
    QByteArray eblcElsewhere = Sfnt({{"EBLC", Eblc({{11, 9, -2}})}});
    // A record holds tag, checksum, offset and length, four bytes each. Byte 8 is the highest of
    // the offset, which turns 28 into 0x7F00001C.
    eblcElsewhere[12 + 8] = '\x7F';  // the table's offset now points far past the end
    QTest::newRow("empty") << QByteArray() << "cut short";
    QTest::newRow("Windows .fon") << fon << "not a single TrueType or OpenType font";
    QTest::newRow("font collection") << Sfnt({{"EBLC", Eblc({})}}, 0x74746366u) << "not a single";
    QTest::newRow("table records cut off") << cutRecords << "cut short";
    QTest::newRow("EBLC table outside the file") << eblcElsewhere << "cut short";
    // The last ten bytes of the second 48-byte record go, among them its pixels-per-em bytes.
    QTest::newRow("strike records cut off") << whole.left(whole.size() - 10) << "cut short";
    // Three strikes need 8 + 3 * 48 = 152 bytes and the table has 56. The 300 bytes of glyf make
    // the whole file larger than 152, so comparing the claim with the file size alone would not
    // catch it.
    QTest::newRow("more strikes claimed than present")
        << Sfnt({{"glyf", QByteArray(300, '\0')}, {"EBLC", Eblc({{11, 9, -2}}, 3)}}) << "cut short";
    // This count times 48 does not fit in 32 bits. It has a message of its own, so the count must
    // be judged before any record is read.
    QTest::newRow("absurd strike count")
        << Sfnt({{"EBLC", Eblc({}, 0xFFFFFFFF)}}) << "more strikes than the file can hold";
  }
  void brokenFilesAreRefused() {
    QFETCH(QByteArray, font);
    QFETCH(QString, message);
    // Both functions must refuse a bad file with the same message. For copying, the file is judged
    // before the index: the collection row has no strike 0, yet it must not end in
    // std::out_of_range, which the handler below does not catch.
    for (const bool copying : {false, true}) {
      try {
        if (copying) {
          SingleStrikeCopy(font, 0);
        } else {
          BitmapStrikes(font);
        }
        QFAIL("no exception");
      } catch (const std::runtime_error& error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(message), error.what());
      }
    }
  }

  void copyOfAMissingStrikeIsRefused() {
    const QByteArray twoStrikes = Sfnt({{"EBLC", Eblc({{11, 9, -2}, {15, 12, -3}})}});
    // Index 2 is one past the last of two strikes. A bad index is a std::out_of_range, unlike the
    // std::runtime_error of a bad file.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, SingleStrikeCopy(twoStrikes, 2));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, SingleStrikeCopy(Sfnt({{"head", Head()}}), 0));
  }

  // Debian's MS Sans Serif: strikes of 13, 16 and 20 px, each of which a copy alone offers.
  void wineMsSansSerifStrikes() {
    const QByteArray font = ReadFile(kWineFont);
    QVERIFY2(!font.isEmpty(), "fonts-wine is not installed");
    const std::vector<TFontStrike> strikes = BitmapStrikes(font);
    QCOMPARE(Ppems(strikes), QList<int>({13, 16, 20}));
    QCOMPARE(Heights(strikes), QList<int>({13, 16, 20}));
    for (std::size_t i = 0; i < strikes.size(); ++i) {
      // Asked for another size, the font engine can only take the strike the copy keeps.
      const QRawFont raw(SingleStrikeCopy(font, i), 40.0);
      QVERIFY(raw.isValid());
      // A height equal to the strike's, and not one near the 40 px asked for, shows that the
      // bitmap is in use.
      QCOMPARE(qRound(raw.ascent() + raw.descent()), strikes[i].Height);
      QVERIFY(raw.supportsCharacter(QLatin1Char('0')));
    }
  }

  void nearestStrikeByTextHeight_data() {
    QTest::addColumn<QList<int>>("heights");
    QTest::addColumn<double>("wanted");
    QTest::addColumn<int>("index");  // -1: none
    const QList<int> wine{13, 16, 20};
    QTest::newRow("96 dpi: 13 -> 13") << wine << 13.0 << 0;
    // The wanted height is 13 * pixels / 11, here 15.36 for 13 px, which is 0.64 from 16.
    QTest::newRow("110 dpi: 15.4 -> 16") << wine << 13.0 * 13 / 11 << 1;
    QTest::newRow("120 dpi: 16.5 -> 16") << wine << 13.0 * 14 / 11 << 1;
    QTest::newRow("144 dpi: 20.1 -> 20") << wine << 13.0 * 17 / 11 << 2;
    // 14.18 is 1.18 from 13 and 1.82 from 16, both more than the one pixel allowed.
    QTest::newRow("104 dpi: 14.2 -> none") << wine << 13.0 * 12 / 11 << -1;
    QTest::newRow("132 dpi: 17.7 -> none") << wine << 13.0 * 15 / 11 << -1;
    QTest::newRow("192 dpi: 26 -> none") << wine << 26.0 << -1;
    QTest::newRow("exactly a pixel off -> taken") << QList<int>{13} << 14.0 << 0;
    QTest::newRow("two as near -> the taller") << QList<int>{15, 13} << 14.0 << 0;
    // The index refers to the list as given: 16 is half a pixel away and stands at position 2.
    QTest::newRow("in any order") << QList<int>{20, 13, 16} << 16.5 << 2;
    QTest::newRow("no strikes") << QList<int>{} << 13.0 << -1;
  }
  void nearestStrikeByTextHeight() {
    QFETCH(QList<int>, heights);
    QFETCH(double, wanted);
    QFETCH(int, index);
    std::vector<TFontStrike> strikes;
    for (const int height : heights) strikes.push_back({height, height});
    const std::optional<std::size_t> found = NearestStrike(strikes, wanted);
    QCOMPARE(found ? static_cast<int>(*found) : -1, index);
  }

  // Qt draws no glyphs of the .fon (it falls back to another font), so it is passed over.
  void fontComesFromTheFirstUsableFile() {
    // Must come before kWineFont is used below, since that registers the family which the next
    // checks expect to be absent.
    const QFont fallback = TFormFonts({kWineFon}).FormFont(96.0);
    QVERIFY(QFontInfo(fallback).family() != QStringLiteral("MS Sans Serif"));
    QVERIFY(!QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")));
    TFormFonts fonts({QStringLiteral("/nonexistent/font.ttf"), kWineFon, kWineFont});
    for (const auto& [density, height] : {std::pair{96.0, 13}, {120.0, 16}, {144.0, 20}}) {
      const QFont font = fonts.FormFont(density);
      QCOMPARE(QFontInfo(font).family(), QStringLiteral("MS Sans Serif"));
      QCOMPARE(QFontMetrics(font).height(), height);
    }
  }

  // A density registers its one strike, once; another density its own when asked for.
  void onlyTheStrikeADensityNeedsIsRegistered() {
    TFormFonts fonts({kWineFont});
    // Counted after the constructor and compared only as a difference, so fonts left by earlier
    // slots don't matter.
    const int before = ApplicationFontCount();
    fonts.FormFont(96.0);
    QCOMPARE(ApplicationFontCount(), before + 1);
    fonts.FormFont(96.0);
    QCOMPARE(ApplicationFontCount(), before + 1);
    // No strike fits 192 dpi: nothing is registered for it.
    fonts.FormFont(192.0);
    QCOMPARE(ApplicationFontCount(), before + 1);
    const QFont font = fonts.FormFont(120.0);
    QCOMPARE(ApplicationFontCount(), before + 2);
    QCOMPARE(QFontMetrics(font).height(), 16);
  }
};

QTEST_MAIN(TestFontStrikes)
#include "tst_font_strikes.moc"
