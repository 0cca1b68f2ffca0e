#pragma once
// "Anpassa portioner": the proposal for the current meal or day beside today's amounts, with
// the per cent of each fitted nutrient today and with the proposal; "Använd" puts it into
// the plan, or the window says which nutrient cannot be reached.

#include <QDialog>

#include "core/analysis/PortionFit.h"

class QButtonGroup;
class QHBoxLayout;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace nv {

class Session;

class PortionProposalWindow : public QDialog {
  Q_OBJECT
 public:
  explicit PortionProposalWindow(Session& session, QWidget* parent = nullptr);

  // A new proposal for the session's current day and meal, in the scope the analysis shows.
  void Propose();

  const FitResult& result() const { return result_; }
  QTableWidget* foods() const { return foods_; }
  QTableWidget* nutrients() const { return nutrients_; }
  QLabel* message() const { return message_; }
  QPushButton* useButton() const { return use_; }

 private:
  void Fit();
  void WidenToTables();
  FitRequest Request() const;

  Session& s_;
  FitResult result_;
  QButtonGroup* scope_ = nullptr;
  QDoubleSpinBox* low_ = nullptr;
  QDoubleSpinBox* high_ = nullptr;
  QDoubleSpinBox* upper_ = nullptr;
  QListWidget* choice_ = nullptr;
  QHBoxLayout* tables_ = nullptr;
  QTableWidget* foods_ = nullptr;
  QTableWidget* nutrients_ = nullptr;
  QLabel* message_ = nullptr;
  QPushButton* use_ = nullptr;
};

}  // namespace nv
