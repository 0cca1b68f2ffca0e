#pragma once
// The report as an Excel workbook (.xlsx, written by libxlsxwriter): one row per report
// line in one sheet, each section's title as a bold row with the heading and date beside
// it and a page break before it, bar lines as name, amount, unit, percentage and reference
// cells with a data bar on the percentages, and the two pies of each section as pie charts
// over their values.

#include <QString>
#include <optional>

#include "core/reports/ReportDocument.h"
#include "export/ExportStatus.h"

namespace nv {

inline constexpr const char* kWorkbookSheetName = "Nutrival utskrift";

// Writes the file whole or not at all; on failure the reason it could not be written.
ExportStatus WriteXlsx(const ReportDocument& document, const QString& path);

}  // namespace nv
