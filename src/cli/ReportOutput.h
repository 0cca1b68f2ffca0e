#pragma once
// Where a report-like command's result goes: text lines to standard output or a file, or a
// composed document written as PDF, RTF, Excel or HTML by the desktop program's writers.

#include <string>
#include <string_view>
#include <vector>

#include "core/reports/ReportDocument.h"

namespace CLI {
class App;
}

namespace nv::cli {

enum class OutputFormat { Text, Pdf, Rtf, Xlsx, Html };

// "text", "pdf", "rtf", "xlsx", "html"; false for any other name.
bool ReadFormat(const std::string& name, OutputFormat& out);

// The options a report-like command shares: --format, -o/--output and --title.
struct OutputArgs {
  std::string formatName = "text";
  std::string output;
  std::string title;  // UTF-8, as given
};
void AddOutputOptions(CLI::App& command, OutputArgs& args, const char* titleHelp);
// The chosen format; a file format without -o is a mistake in the call (UsageError).
OutputFormat CheckedFormat(const OutputArgs& args);

// Writes the document to output in a file format; the exit code.
int ExportFile(OutputFormat format, const ReportDocument& doc, const std::string& output);

// The -o name that stands for standard output.
inline constexpr const char* kStandardOutput = "-";

// Writes bytes to the file named by output (its bytes as given), or to standard output when
// output is empty or "-"; the exit code, after a message when the file cannot be written.
int WriteOutput(std::string_view bytes, const std::string& output);

// Writes Windows-1252 lines as UTF-8 where WriteOutput does; the exit code.
int WriteLines(const std::vector<std::string>& lines, const std::string& output);

}  // namespace nv::cli
