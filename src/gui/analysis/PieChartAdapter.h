#pragma once
// The core's pie chart on Qt Charts: one pie series whose slices are marked with their
// label and per cent.

#include <QChartView>
#include <QString>
#include <vector>

#include "core/analysis/Chart.h"

class QPieSeries;

namespace nv {

class PieChartAdapter : public QChartView, public PieChart {
  Q_OBJECT
 public:
  explicit PieChartAdapter(const char* objectName, QWidget* parent = nullptr);

  void SetTitle(std::string_view title) override;
  void SetLegendVisible(bool visible) override;
  void SetFlat(bool flat) override {}  // Qt Charts draws flat pies only
  void SetVisible(bool visible) override;

  void ClearSlices() override;
  void AddSlice(double value, std::string_view label, Rgb colour) override;
  void SetMarksPercentFormat(std::string_view format) override;

  // Puts the slices into the chart when it is shown; a hidden pie waits until it is.
  void Flush();

  // The marks of the slices as shown, in order.
  QStringList Marks() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct Slice {
    QString label;
    double value = 0.0;
    QColor colour;
  };

  QChart* chart_;
  QString title_;
  bool legend_ = false;
  QPieSeries* series_ = nullptr;
  std::vector<Slice> slices_;
  int percentDecimals_ = 0;
  bool dirty_ = false;
};

}  // namespace nv
