#pragma once
// The report's fonts. Sizes are points at 96 pixels per inch, for painters that are scaled
// from the device's resolution to report pixels, so the text keeps its size on screen,
// printer and PDF. "Courier New" may be missing; the substitute is always fixed-pitch, as
// the report's columns are made of blanks.

#include <QFont>
#include <QString>

class QPaintDevice;

namespace nv {

// "Courier New" when it resolves to a fixed-pitch font, else the first installed
// fixed-pitch family (Liberation Mono, DejaVu Sans Mono, the system's monospace).
QString FixedPitchFamily();

// The report's fixed-pitch font and its proportional one (Arial, for the pies).
QFont ReportFixedFont(double points, bool bold, const QPaintDevice* device);
QFont ReportSansFont(double points, bool bold, const QPaintDevice* device);

}  // namespace nv
