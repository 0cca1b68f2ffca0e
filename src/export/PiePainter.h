#pragma once
// One footer pie of the printed report: its title above, the slices in their colours and
// each slice's mark ("Prot 15 %") beside it, with no frame, axes or legend.

#include <QRectF>

#include "core/reports/ReportDocument.h"

class QPainter;

namespace nv {

// Paints the pie into box (report pixels).
void PaintPie(QPainter& painter, const QRectF& box, const ReportPie& pie);

// The circle of the pie in its box, below the title and with room for the marks.
QRectF PieCircle(const QRectF& box);

}  // namespace nv
