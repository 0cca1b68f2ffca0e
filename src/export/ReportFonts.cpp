#include "export/ReportFonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPaintDevice>

namespace nv {

namespace {

bool IsFixedPitch(const QString& family) {
  QFont f(family);
  f.setStyleHint(QFont::TypeWriter);
  const QFontInfo info(f);
  return info.fixedPitch();
}

QFont Sized(QFont f, double points, bool bold, const QPaintDevice* device) {
  const int dpi = device ? device->logicalDpiY() : 96;
  f.setPointSizeF(points * 96.0 / (dpi > 0 ? dpi : 96));
  f.setBold(bold);
  f.setKerning(false);
  return f;
}

}  // namespace

QString FixedPitchFamily() {
  static const QString family = [] {
    for (const char* name : {"Courier New", "Liberation Mono", "DejaVu Sans Mono", "monospace"}) {
      if (IsFixedPitch(name)) return QString(name);
    }
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
  }();
  return family;
}

QFont ReportFixedFont(double points, bool bold, const QPaintDevice* device) {
  QFont f(FixedPitchFamily());
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  return Sized(f, points, bold, device);
}

QFont ReportSansFont(double points, bool bold, const QPaintDevice* device) {
  QFont f("Arial");
  f.setStyleHint(QFont::SansSerif);
  return Sized(f, points, bold, device);
}

}  // namespace nv
