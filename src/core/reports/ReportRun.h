#pragma once
// The print run of the report window's "Skriv" without the window: the device the choices
// select, the composition by scope into the report document, and the file an export goes
// to, asked through the Dialogs port with the name "Nutrival utskrift" offered.

#include <filesystem>
#include <optional>
#include <string>

#include "core/reports/ReportDocument.h"
#include "core/reports/ReportOptions.h"

namespace nv {
class Dialogs;
struct GuidelineReport;
struct ReportSource;

// Where a report goes: the preview, or a file of one of the four types (in the order of
// "Vilken typ av fil vill du skriva ut till?").
enum class ReportDevice { Screen, PdfFile, RtfFile, ExcelFile, HtmlFile };

inline constexpr const char* kReportFileName = "Nutrival utskrift";

// "Screen", "PDFFile", "RTFFile", "ExcelFile", "HTMLFile".
const char* DeviceName(ReportDevice device);
// "pdf", "rtf", "xlsx", "html"; empty for the screen.
const char* Extension(ReportDevice device);
// The save dialog's filter, "description|*.ext".
std::string FileFilter(ReportDevice device);

// The file type item (0..3) when "Utskrift till fil" is ticked, else the screen.
ReportDevice ChooseDevice(bool toFile, int fileTypeItem);

struct PrintRequest {
  ReportOptions Options;
  bool Pies = false;    // "Cirkeldiagram"
  std::string Heading;  // "Utskriftsrubrik"
};

// Starts a run and composes by scope for the day and meal; the document carries the
// heading, today's date and, when wanted, the pies and the guidelines' section.
ReportDocument ComposePrintRun(const ReportSource& source, int day, int meal,
                               const std::string& today, const PrintRequest& request,
                               ReportState& state, const GuidelineReport* guidelines = nullptr);

// The save dialog for an export, offering "Nutrival utskrift.<ext>" in the working
// directory; the extension is added to a name typed without one. nullopt when cancelled.
std::optional<std::filesystem::path> AskReportFile(Dialogs& ui,
                                                   const std::filesystem::path& workDir,
                                                   ReportDevice device);

}  // namespace nv
