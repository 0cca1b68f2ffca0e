#pragma once
// The one call that writes a composed report to a file of the chosen type.

#include <QString>
#include <optional>

#include "core/reports/ReportDocument.h"
#include "core/reports/ReportRun.h"
#include "export/ExportStatus.h"

namespace nv {

// Writes the report to path as the file device says (PDF, RTF, Excel or HTML); on failure
// the reason it could not be written. PDF needs a QGuiApplication (fonts), and so do the
// pictures of the RTF pies.
ExportStatus ExportReport(ReportDevice device, const ReportDocument& document, const QString& path);

}  // namespace nv
