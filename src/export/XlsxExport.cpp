#include "export/XlsxExport.h"

#include <locale.h>
#include <xlsxwriter.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include "core/reports/ReportPies.h"
#include "core/text/Numbers.h"
#include "core/text/TempFile.h"
#include "export/ExportText.h"

namespace nv {

namespace {

// libxlsxwriter writes numbers with the C library's printf, which follows the locale the
// program runs in (Qt sets it from the environment): under sv_SE every number in the XML got
// a decimal comma, which a spreadsheet reads as a whole number ("11,3" as 11). The file's
// format wants a point, so this thread writes in the C locale while the workbook is made.
class CNumbersWhileWriting {
 public:
  CNumbersWhileWriting() : c_(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))) {
    if (c_) previous_ = uselocale(c_);
  }
  ~CNumbersWhileWriting() {
    if (!c_) return;
    uselocale(previous_);
    freelocale(c_);
  }
  CNumbersWhileWriting(const CNumbersWhileWriting&) = delete;
  CNumbersWhileWriting& operator=(const CNumbersWhileWriting&) = delete;

 private:
  locale_t c_;
  locale_t previous_ = LC_GLOBAL_LOCALE;
};

using namespace report_column;

constexpr lxw_col_t kColumns = kNutrients + 6;
// Widths in the sheet's character units: the names, the lead's numbers and units, then the
// nutrients. A food's name runs on over the lead where its line leaves that empty.
constexpr double kWidths[kColumns] = {26, 6, 6, 7, 9, 10, 7, 7, 7, 7, 7, 7};
// The heading, right-aligned as on the printed page, in the merged cells from column D up
// to the date.
constexpr lxw_col_t kHeadingFirst = kGrams, kHeadingLast = 8, kDate = 9;
// A4 inside the margins, less a twelfth for programs whose default font is wider.
constexpr double kPrintablePixels = (8.27 - 0.5 - 0.25) * 96 * 11 / 12;

// The width libxlsxwriter (and Excel) gives a column, in pixels at 96 per inch.
int ColumnPixels(double width) {
  constexpr int kDigit = 7, kPadding = 5;
  if (width < 1.0) return static_cast<int>(width * (kDigit + kPadding) + 0.5);
  return static_cast<int>(width * kDigit + 0.5) + kPadding;
}

int ColumnsPixels(lxw_col_t first, lxw_col_t end) {
  int px = 0;
  for (lxw_col_t c = first; c < end; ++c) px += ColumnPixels(kWidths[c]);
  return px;
}

// A pie chart and the rows it stands over.
constexpr int kChartHeight = 200;
constexpr int kRowPixels = 20;
constexpr lxw_row_t kChartRows = (kChartHeight + kRowPixels - 1) / kRowPixels + 1;
constexpr double kDefaultChartWidth = 480, kDefaultChartHeight = 288;

std::optional<double> Number(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  double v = 0.0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // A spreadsheet program refuses a file with an infinite or undefined number in it.
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() ||
      !std::isfinite(v)) {
    return {};
  }
  return v;
}

int Decimals(std::string_view number) {
  const std::size_t dot = number.find('.');
  return dot == std::string_view::npos ? 0 : static_cast<int>(number.size() - dot - 1);
}

lxw_color_t Colour(Rgb c) {
  return (static_cast<lxw_color_t>(c.r) << 16) | (static_cast<lxw_color_t>(c.g) << 8) | c.b;
}

class SheetWriter {
 public:
  SheetWriter(lxw_workbook* book, const ReportDocument& doc) : book_(book), doc_(doc) {
    sheet_ = workbook_add_worksheet(book, kWorkbookSheetName);
    text_ = Format(9, false);
    title_ = Format(16, true);
    heading_ = Format(9, false);
    format_set_align(heading_, LXW_ALIGN_RIGHT);
    format_set_align(heading_, LXW_ALIGN_VERTICAL_BOTTOM);
    format_set_indent(heading_, 1);  // a blank before the date
    besideText_ = Format(9, false);
    format_set_indent(besideText_, 1);  // apart from a number on its left
    label_ = Format(9, false);
    format_set_align(label_, LXW_ALIGN_RIGHT);
    bold_ = Format(9, true);
    percent_ = Format(9, false);
    format_set_num_format(percent_, "0 %");
    kronor_ = Format(9, false);
    format_set_num_format(kronor_, "0.00 \"kr\"");
    for (lxw_col_t c = 0; c < kColumns; ++c)
      worksheet_set_column(sheet_, c, c, kWidths[c], nullptr);
    worksheet_set_paper(sheet_, 9);  // A4
    worksheet_set_portrait(sheet_);
    worksheet_set_margins(sheet_, 0.5, 0.25, 0.25, 0.25);
    // Scaled to the page's width rather than fitted, which would drop the section breaks.
    const int scale = static_cast<int>(kPrintablePixels * 100 / ColumnsPixels(0, kColumns));
    worksheet_set_print_scale(sheet_, static_cast<uint16_t>(std::clamp(scale, 10, 100)));
  }

  void Write() {
    for (const ReportSection& s : doc_.Sections) Section(s);
    // Excel holds at most 1023 manual page breaks.
    if (breaks_.size() > 1023) breaks_.resize(1023);
    breaks_.push_back(0);
    if (breaks_.size() > 1) worksheet_set_h_pagebreaks(sheet_, breaks_.data());
  }

 private:
  lxw_format* Format(double size, bool bold) {
    lxw_format* f = workbook_add_format(book_);
    format_set_font_name(f, "Courier New");
    format_set_font_size(f, size);
    if (bold) format_set_bold(f);
    return f;
  }

  // "0", "0.0", "0.00", ...: a number as the report prints it.
  lxw_format* NumberFormat(int decimals) {
    decimals = std::clamp(decimals, 0, 6);
    lxw_format*& f = numbers_[static_cast<std::size_t>(decimals)];
    if (!f) {
      f = Format(9, false);
      const std::string code = decimals == 0 ? "0" : "0." + std::string(decimals, '0');
      format_set_num_format(f, code.c_str());
    }
    return f;
  }

  void String(lxw_col_t col, std::string_view cp1252, lxw_format* f) {
    if (cp1252.empty()) return;
    worksheet_write_string(sheet_, row_, col, Utf8Text(cp1252).c_str(), f);
  }

  void Value(lxw_col_t col, double value, lxw_format* f) {
    // A spreadsheet program refuses a file with an infinite or undefined number in it.
    if (std::isfinite(value)) {
      worksheet_write_number(sheet_, row_, col, value, f);
    } else {
      String(col, "-", text_);
    }
  }

  void NumberOrText(lxw_col_t col, std::string_view text, std::optional<double> value,
                    lxw_format* f) {
    if (value) {
      Value(col, *value, f);
    } else {
      String(col, text, label_);
    }
  }

  void Cells(const ReportCells& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const ReportCell& c = cells[i];
      const auto col = static_cast<lxw_col_t>(i);
      switch (c.Kind) {
        case ReportCell::Kind::Empty:
          break;
        case ReportCell::Kind::Text:
          String(col, c.Text, col == 0 ? text_ : besideText_);
          break;
        case ReportCell::Kind::Label:
          String(col, c.Text, label_);
          break;
        case ReportCell::Kind::Number:
          Value(col, c.Shown(), NumberFormat(c.Decimals));
          break;
        case ReportCell::Kind::Percent:
          Value(col, c.Shown() / 100.0, percent_);
          break;
        case ReportCell::Kind::Kronor:
          Value(col, c.Shown(), kronor_);
          break;
      }
    }
  }

  void Section(const ReportSection& s) {
    if (row_ > 0) breaks_.push_back(row_);
    worksheet_set_row(sheet_, row_, 24, nullptr);
    String(kLabel, s.Title, title_);
    worksheet_merge_range(sheet_, row_, kHeadingFirst, row_, kHeadingLast,
                          Utf8Text(doc_.Heading).c_str(), heading_);
    String(kDate, doc_.Date, text_);
    ++row_;
    for (const ReportLine& line : s.Lines) {
      if (line.Bar) {
        BarRow(line);
      } else {
        EndBarRun();
        if (line.Cells.empty()) {
          String(kLabel, line.Text, text_);
        } else {
          Cells(line.Cells);
        }
      }
      ++row_;
    }
    EndBarRun();
    if (doc_.Pies) Pies(s);
  }

  void BarRow(const ReportLine& line) {
    if (barRunStart_ < 0) barRunStart_ = static_cast<int>(row_);
    const BarCaption& c = line.Caption;
    String(kBarName, c.Name, text_);
    NumberOrText(kBarAmount, c.Amount, Number(c.Amount), NumberFormat(Decimals(c.Amount)));
    String(kBarUnit, c.Unit, besideText_);
    std::optional<double> share;
    if (line.Percent) share = static_cast<double>(*line.Percent) / 100.0;
    NumberOrText(kBarPercent, line.Bar->PercentCaption, share, percent_);
    NumberOrText(kBarReference, line.Bar->Reference, Number(line.Bar->Reference), NumberFormat(0));
  }

  // A data bar over the percentages of the bar lines just written, full at 185 per cent
  // where the printed bar stops.
  void EndBarRun() {
    if (barRunStart_ < 0) return;
    lxw_conditional_format bar{};
    bar.type = LXW_CONDITIONAL_DATA_BAR;
    bar.min_rule_type = LXW_CONDITIONAL_RULE_TYPE_NUMBER;
    bar.min_value = 0;
    bar.max_rule_type = LXW_CONDITIONAL_RULE_TYPE_NUMBER;
    bar.max_value = 1.85;
    bar.bar_color = 0x0000FF;
    bar.bar_solid = LXW_TRUE;
    worksheet_conditional_format_range(sheet_, static_cast<lxw_row_t>(barRunStart_), kBarPercent,
                                       row_ - 1, kBarPercent, &bar);
    barRunStart_ = -1;
  }

  // The two pies' values under their titles, each with a pie chart below: the actual one
  // over the first three columns, the ideal one from column D, side by side.
  void Pies(const ReportSection& s) {
    constexpr lxw_col_t kIdealLabel = kGrams, kIdealValue = kKronor;
    ++row_;
    String(kLabel, s.Actual.Title, bold_);
    String(kIdealLabel, s.Ideal.Title, bold_);
    const lxw_row_t first = row_ + 1;
    std::size_t rows = std::max(s.Actual.Slices.size(), s.Ideal.Slices.size());
    for (std::size_t i = 0; i < rows; ++i) {
      ++row_;
      if (i < s.Actual.Slices.size()) {
        String(kLabel, s.Actual.Slices[i].Label, text_);
        Value(kCount, RoundHalfAwayFromZero(s.Actual.Slices[i].Value, 1), NumberFormat(1));
      }
      if (i < s.Ideal.Slices.size()) {
        String(kIdealLabel, s.Ideal.Slices[i].Label, text_);
        Value(kIdealValue, RoundHalfAwayFromZero(s.Ideal.Slices[i].Value, 1), NumberFormat(1));
      }
    }
    ++row_;
    // Each chart a little narrower than the columns up to the next one's.
    const int width = ColumnsPixels(kLabel, kIdealLabel) - 10;
    Chart(s.Actual, first, kLabel, kCount, kLabel, width);
    Chart(s.Ideal, first, kIdealLabel, kIdealValue, kIdealLabel, width);
    row_ += kChartRows;
  }

  void Chart(const ReportPie& pie, lxw_row_t first, lxw_col_t labels, lxw_col_t values,
             lxw_col_t at, int width) {
    if (PieSegments(pie.Slices).empty()) return;  // an empty pie
    lxw_chart* chart = workbook_add_chart(book_, LXW_CHART_PIE);
    const auto last = static_cast<lxw_row_t>(first + pie.Slices.size() - 1);
    lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
    chart_series_set_categories(series, kWorkbookSheetName, first, labels, last, labels);
    chart_series_set_values(series, kWorkbookSheetName, first, values, last, values);
    std::vector<lxw_chart_fill> fills(pie.Slices.size());
    std::vector<lxw_chart_point> points(pie.Slices.size());
    std::vector<lxw_chart_point*> list;
    for (std::size_t i = 0; i < pie.Slices.size(); ++i) {
      fills[i].color = Colour(pie.Slices[i].Colour);
      points[i].fill = &fills[i];
      list.push_back(&points[i]);
    }
    list.push_back(nullptr);
    chart_series_set_points(series, list.data());
    chart_series_set_labels(series);
    chart_series_set_labels_percentage(series);
    chart_series_set_labels_options(series, LXW_FALSE, LXW_TRUE, LXW_FALSE);
    chart_series_set_labels_num_format(series, "##0 %");
    chart_series_set_labels_leader_line(series);
    const std::string title = Utf8Text(pie.Title);
    chart_title_set_name(chart, title.c_str());
    lxw_chart_font titleFont{};
    titleFont.size = 10;
    titleFont.bold = LXW_EXPLICIT_FALSE;
    chart_title_set_name_font(chart, &titleFont);
    chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    lxw_chart_options options{};
    options.x_scale = width / kDefaultChartWidth;
    options.y_scale = kChartHeight / kDefaultChartHeight;
    worksheet_insert_chart_opt(sheet_, row_, at, chart, &options);
  }

  lxw_workbook* book_;
  const ReportDocument& doc_;
  lxw_worksheet* sheet_ = nullptr;
  lxw_format *text_ = nullptr, *title_ = nullptr, *heading_ = nullptr, *bold_ = nullptr;
  lxw_format *besideText_ = nullptr, *label_ = nullptr, *percent_ = nullptr, *kronor_ = nullptr;
  std::array<lxw_format*, 7> numbers_{};
  lxw_row_t row_ = 0;
  int barRunStart_ = -1;
  std::vector<lxw_row_t> breaks_;
};

}  // namespace

ExportStatus WriteXlsx(const ReportDocument& document, const QString& path) {
  // Written beside the target under a name of its own and renamed over it once complete.
  const QFileInfo target(path);
  if (!target.absoluteDir().exists()) {
    return ExportFailure(QString::fromUtf8("katalogen %1 finns inte").arg(target.absolutePath()));
  }
  const std::filesystem::path final = QFile::encodeName(path).toStdString();
  TempFile temp(final);
  if (!temp.IsOpen()) return ExportFailure(QString::fromUtf8("arbetsboken kunde inte skapas"));
  const CNumbersWhileWriting cNumbers;
  lxw_workbook* book = workbook_new(temp.Path().c_str());
  if (!book) return ExportFailure(QString::fromUtf8("arbetsboken kunde inte skapas"));
  lxw_doc_properties properties{};
  properties.title = const_cast<char*>("Nutrival utskrift");
  properties.author = const_cast<char*>("NUTRIVAL");
  workbook_set_properties(book, &properties);
  SheetWriter(book, document).Write();
  const lxw_error e = workbook_close(book);
  if (e != LXW_NO_ERROR) return ExportFailure(QString::fromUtf8(lxw_strerror(e)));
  TakeModeOf(final, temp.Fd());
  if (!temp.PutInPlaceOf(final)) return ExportFailure(QString::fromLocal8Bit(std::strerror(errno)));
  return {};
}

}  // namespace nv
