#pragma once
// The report as an RTF document for word processors: A4 with the report's margins, each
// section on its own page under its title, heading and date, the lines in Courier New 9,
// each bar line as a table row whose shaded cells draw the bar and whose borders draw the
// 50, 100 and 150 per cent lines, and the two pies of each section as pictures.

#include <QByteArray>
#include <QString>
#include <optional>

#include "core/reports/ReportDocument.h"
#include "export/ExportStatus.h"

namespace nv {

QByteArray RtfReport(const ReportDocument& document);

// Writes the file whole or not at all; on failure the reason it could not be written.
ExportStatus WriteRtf(const ReportDocument& document, const QString& path);

}  // namespace nv
