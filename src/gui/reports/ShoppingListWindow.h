#pragma once
// The shopping list window ("Inköpslista"): the days to shop for, the list of the plan's
// foods with amounts and prices, its print preview and its files.

#include <QPointer>
#include <array>

#include "core/reports/ShoppingList.h"
#include "gui/reports/ReportPreview.h"
#include "gui/widgets/BuiltOnShow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;

namespace nv {

class Session;

class ShoppingListWindow : public BuiltOnShow {
  Q_OBJECT
 public:
  explicit ShoppingListWindow(Session& session, QWidget* parent = nullptr);

  // The days with food are chosen anew and the list is made from the plan as it is now.
  void ShowList();

  const ShoppingList& list() const { return list_; }
  ReportPreview* preview() const { return preview_.data(); }

 private:
  void Build() override;
  void Fill();
  void Print();
  void SaveToFile();

  Session& s_;
  ShoppingList list_;
  std::array<QCheckBox*, kDays> days_{};
  QTableWidget* table_ = nullptr;
  QComboBox* fileType_ = nullptr;
  QPointer<ReportPreview> preview_;
};

}  // namespace nv
