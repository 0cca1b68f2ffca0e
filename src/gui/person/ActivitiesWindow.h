#pragma once
// The activity window: the person's day and the energy requirement from it.

#include <QStringList>
#include <vector>

#include "core/analysis/EnergyChart.h"
#include "core/app/Session.h"
#include "gui/widgets/BuiltOnShow.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QTableView;
class QVBoxLayout;

namespace nv {

class Session;
class ActivityGridModel;
class EnergyChartView;

class ActivitiesWindow : public BuiltOnShow {
  Q_OBJECT
 public:
  explicit ActivitiesWindow(Session& session, QWidget* parent = nullptr);

  // Shows the core's activity list, fields, labels and choice list.
  void Refresh();
  // The energy bars of the current day, while the window is shown.
  void RefreshEnergyChart();
  // The selected row (1..39), the same in both views: the row the minute buttons and
  // "Tabort rad" act on.
  int SelectedRow() const { return row_; }

  EnergyChartView* chart() const { return chart_; }

 signals:
  // "Arkiv" > "Utskrift": the lines for the text preview.
  void textPreviewRequested(const QStringList& lines);
  // "Aktivitetstabell": the activity catalogue window is to be shown.
  void activityCatalogueRequested();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The widgets are made when the window is first shown: most runs never show it.
  void Build() override;
  QWidget* BuildPerson();
  QWidget* BuildTotals();
  QWidget* BuildGrids();
  QWidget* BuildChoice();
  void BuildMenu(QVBoxLayout* layout);
  void SelectCell(int row, int column);
  void AddChosenActivity();
  void Print();

  Session& s_;
  Session::Subscription changes_;
  QLineEdit* age_ = nullptr;
  QLineEdit* weight_ = nullptr;
  QButtonGroup* sex_ = nullptr;
  QButtonGroup* unit_ = nullptr;
  QLabel* bmrLabel_ = nullptr;
  QLabel* personProblem_ = nullptr;
  QLabel* activityLabel_ = nullptr;
  QLineEdit* bmr_ = nullptr;
  QLineEdit* activity_ = nullptr;
  QLineEdit* minutesLeft_ = nullptr;
  EnergyChartView* chart_ = nullptr;
  QStackedWidget* grids_ = nullptr;
  QTableView* kcalGrid_ = nullptr;
  QTableView* kjGrid_ = nullptr;
  ActivityGridModel* kcalModel_ = nullptr;
  ActivityGridModel* kjModel_ = nullptr;
  QListWidget* choices_ = nullptr;
  int row_ = 1;     // the selected row, the same in both views
  int column_ = 0;  // the selected column, the same in both views
  // The catalogue as offered, made when the window is first shown.
  std::vector<ActivityChoice> choiceList_;
  EnergyChartModel chartShown_;
  bool chartOnce_ = false;
  bool refreshing_ = false;
  bool placed_ = false;
};

}  // namespace nv
