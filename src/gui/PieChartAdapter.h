#pragma once
// The core's pie chart on Qt Charts: one pie series whose slices are marked with their
// label and per cent.

#include <QChartView>
#include <QString>
#include <vector>

#include "analysis/Chart.h"

class QPieSeries;

namespace nv {

class PieChartAdapter : public QChartView, public PieChart {
  Q_OBJECT
 public:
  explicit PieChartAdapter(const char* objectName, QWidget* parent = nullptr);

  void SetTitle(std::string_view title) override;
  void SetLegendVisible(bool visible) override;
  void SetFlat(bool flat) override {}  // Qt Charts draws flat pies only
  void SetVisible(bool visible) override { setVisible(visible); }

  void ClearSlices() override;
  void AddSlice(double value, std::string_view label, Rgb colour) override;
  void SetMarksPercentFormat(std::string_view format) override;

  // The marks of the slices as shown, in order.
  QStringList Marks() const;

 private:
  void Relabel();

  QChart* chart_;
  QPieSeries* series_;
  std::vector<QString> labels_;
  int percentDecimals_ = 0;
};

}  // namespace nv
