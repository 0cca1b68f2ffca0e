#pragma once
// The report's file types: their device names, extensions and file dialog filters, and the
// one call that writes a composed report in any of them.

#include <QString>
#include <optional>
#include <string>

#include "reports/ReportDocument.h"

namespace nv {

// In the order of the report window's "Vilken typ av fil vill du skriva ut till?".
enum class TExportFormat { Pdf = 0, Rtf = 1, Excel = 2, Html = 3 };

// The name the report window offers for a file: "Nutrival utskrift" and the extension.
inline constexpr const char* kReportFileName = "Nutrival utskrift";

// "PDFFile", "RTFFile", "ExcelFile", "HTMLFile".
const char* DeviceName(TExportFormat format);
// "pdf", "rtf", "xlsx", "html".
const char* Extension(TExportFormat format);
// The save dialog's filter, "description|*.ext" (Windows-1252).
std::string FileFilter(TExportFormat format);

// Writes the report to path; nullopt, or the reason it could not be written. PDF needs a
// QGuiApplication (fonts); so do the pictures of the RTF pies.
std::optional<QString> ExportReport(TExportFormat format, const TReportDocument& document,
                                    const QString& path);

}  // namespace nv
