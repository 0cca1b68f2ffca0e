#include "export/XlsxExport.h"

#include <locale.h>
#include <xlsxwriter.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include "core/reports/ReportPies.h"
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

constexpr lxw_col_t kName = 0, kAmount = 1, kUnit = 2, kPercent = 3, kReference = 4;
constexpr int kChartRows = 13;  // the rows a pie chart covers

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
    bold_ = Format(9, true);
    for (int d = 0; d < 4; ++d) {
      numbers_[d] = Format(9, false);
      format_set_num_format(numbers_[d], d == 0 ? "0" : ("0." + std::string(d, '0')).c_str());
    }
    worksheet_set_column(sheet_, kName, kName, 12, nullptr);
    worksheet_set_column(sheet_, kAmount, kAmount, 10, nullptr);
    worksheet_set_column(sheet_, kUnit, kUnit, 7, nullptr);
    worksheet_set_column(sheet_, kPercent, kPercent, 12, nullptr);
    worksheet_set_column(sheet_, kReference, kReference, 10, nullptr);
    worksheet_set_paper(sheet_, 9);  // A4
    worksheet_set_portrait(sheet_);
    worksheet_set_margins(sheet_, 0.5, 0.25, 0.25, 0.25);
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

  void String(lxw_col_t col, std::string_view cp1252, lxw_format* f) {
    if (cp1252.empty()) return;
    worksheet_write_string(sheet_, row_, col, Utf8Text(cp1252).c_str(), f);
  }

  void NumberOrText(lxw_col_t col, std::string_view text, std::optional<double> value,
                    lxw_format* f) {
    if (value) {
      worksheet_write_number(sheet_, row_, col, *value, f);
    } else {
      String(col, text, text_);
    }
  }

  void Section(const ReportSection& s) {
    if (row_ > 0) breaks_.push_back(row_);
    worksheet_set_row(sheet_, row_, 24, nullptr);
    String(kName, s.Title, title_);
    String(kPercent, doc_.Heading, heading_);
    String(kReference, doc_.Date, text_);
    ++row_;
    for (const ReportLine& line : s.Lines) {
      if (line.Bar) {
        BarRow(line);
      } else {
        EndBarRun();
        String(kName, line.Text, text_);
      }
      ++row_;
    }
    EndBarRun();
    if (doc_.Pies) Pies(s);
  }

  void BarRow(const ReportLine& line) {
    if (barRunStart_ < 0) barRunStart_ = static_cast<int>(row_);
    const BarCaption& c = line.Caption;
    String(kName, c.Name, text_);
    const auto amount = Number(c.Amount);
    NumberOrText(kAmount, c.Amount, amount, numbers_[std::min(3, Decimals(c.Amount))]);
    String(kUnit, c.Unit, text_);
    std::optional<double> percent;
    if (line.Percent) percent = static_cast<double>(*line.Percent);
    NumberOrText(kPercent, line.Bar->PercentCaption, percent, numbers_[0]);
    NumberOrText(kReference, line.Bar->Reference, Number(line.Bar->Reference), numbers_[0]);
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
    bar.max_value = 185;
    bar.bar_color = 0x0000FF;
    bar.bar_solid = LXW_TRUE;
    worksheet_conditional_format_range(sheet_, static_cast<lxw_row_t>(barRunStart_), kPercent,
                                       row_ - 1, kPercent, &bar);
    barRunStart_ = -1;
  }

  // The two pies' values under their titles, each with a pie chart below.
  void Pies(const ReportSection& s) {
    ++row_;
    String(kName, s.Actual.Title, bold_);
    String(kPercent, s.Ideal.Title, bold_);
    const lxw_row_t first = row_ + 1;
    std::size_t rows = std::max(s.Actual.Slices.size(), s.Ideal.Slices.size());
    for (std::size_t i = 0; i < rows; ++i) {
      ++row_;
      if (i < s.Actual.Slices.size()) {
        String(kName, s.Actual.Slices[i].Label, text_);
        worksheet_write_number(sheet_, row_, kAmount, s.Actual.Slices[i].Value, numbers_[1]);
      }
      if (i < s.Ideal.Slices.size()) {
        String(kPercent, s.Ideal.Slices[i].Label, text_);
        worksheet_write_number(sheet_, row_, kReference, s.Ideal.Slices[i].Value, numbers_[1]);
      }
    }
    ++row_;
    Chart(s.Actual, first, kName, kAmount, kName);
    Chart(s.Ideal, first, kPercent, kReference, kPercent);
    row_ += kChartRows;
  }

  void Chart(const ReportPie& pie, lxw_row_t first, lxw_col_t labels, lxw_col_t values,
             lxw_col_t at) {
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
    chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    lxw_chart_options options{};
    options.x_scale = 0.8;
    options.y_scale = 0.9;
    worksheet_insert_chart_opt(sheet_, row_, at, chart, &options);
  }

  lxw_workbook* book_;
  const ReportDocument& doc_;
  lxw_worksheet* sheet_ = nullptr;
  lxw_format *text_ = nullptr, *title_ = nullptr, *heading_ = nullptr, *bold_ = nullptr;
  lxw_format* numbers_[4] = {};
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
