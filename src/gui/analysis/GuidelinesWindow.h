#pragma once
// The "Kostråd" window: the plan against the food-based dietary guidelines, one row per
// guideline with what was eaten, the guideline and its verdict in the day-at-a-glance
// colours, for a planned day or the whole period and for the chosen set. What could not be
// counted is said beside its row. While open it follows every change of the plan, the norm
// and the food list; while closed it only notes that it must compute again.

#include <optional>
#include <string>

#include "core/analysis/Guidelines.h"
#include "core/app/Session.h"
#include "gui/widgets/BuiltOnShow.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace nv {

class GuidelinesWindow : public BuiltOnShow {
  Q_OBJECT
 public:
  // The table's columns.
  enum Column { kLabel, kAmount, kTarget, kVerdict, kUnknown, kColumns };

  explicit GuidelinesWindow(Session& session, QWidget* parent = nullptr);

  // Computes the plan against the chosen set again and shows the chosen scope.
  void Refresh();

  // The report shown; nullopt when the computation failed (its message is shown instead).
  const std::optional<GuidelineReport>& Report() const { return report_; }
  QTableWidget* table() const { return table_; }
  QComboBox* setChoice() const { return sets_; }
  QComboBox* scopeChoice() const { return scopes_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The window's widgets are made when it is first shown: most runs never show it.
  void Build() override;
  void FillSets();
  void FillScopes();
  void ShowScope();
  std::string ChosenSet() const;

  Session& s_;
  Session::Subscription changes_;
  bool stale_ = true;
  std::optional<GuidelineReport> report_;
  QComboBox* sets_ = nullptr;
  QComboBox* scopes_ = nullptr;
  QLabel* group_ = nullptr;
  QLabel* failure_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* sources_ = nullptr;
};

}  // namespace nv
