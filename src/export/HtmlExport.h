#pragma once
// The report as one self-contained web page: the lines in a fixed-pitch font, each bar line
// with its bar and scale lines as inline SVG, each section with its heading, and the two
// pies of each section as inline SVG when the report has them. Written as XHTML, so any
// XML reader can read it back.

#include <QByteArray>
#include <QString>
#include <optional>

#include "core/reports/ReportDocument.h"
#include "export/ExportStatus.h"

namespace nv {

QByteArray HtmlReport(const ReportDocument& document);

// Writes the file whole or not at all; on failure the reason it could not be written.
ExportStatus WriteHtml(const ReportDocument& document, const QString& path);

// Writes bytes to path through a temporary file; on failure the reason.
ExportStatus SaveBytes(const QByteArray& bytes, const QString& path);

}  // namespace nv
