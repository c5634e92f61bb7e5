#include "ui/qt/form_font.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include "ui/common/layout_scale.h"

namespace qx917::qt {

namespace {

QFont FamilyAtPixels(const QString& family, int pixels) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace

QStringList DefaultFormFontFiles() {
  return {QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"),
          QStringLiteral("/usr/share/wine/fonts/sserife.fon")};
}

QString LoadFormFontFile(const QStringList& files) {
  const QString family = QString::fromLatin1(kFormFontFamily);
  for (const QString& file : files) {
    const int id = QFontDatabase::addApplicationFont(file);
    if (id < 0) continue;
    const bool hasFamily = QFontDatabase::applicationFontFamilies(id).contains(family);
    if (hasFamily && QFontMetrics(FamilyAtPixels(family, ui::kStoredFontPixels)).height() == ui::kStoredTextHeight) {
      return file;
    }
    QFontDatabase::removeApplicationFont(id);
  }
  return {};
}

QFont FormFont(double density) {
  const int pixels = ui::FontPixelsForDensity(density);
  const QString family = QString::fromLatin1(kFormFontFamily);
  if (QFontDatabase::hasFamily(family)) return FamilyAtPixels(family, pixels);
  return FamilyAtPixels(QStringLiteral("Sans Serif"), pixels);
}

}  // namespace qx917::qt
