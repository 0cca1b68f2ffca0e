/*
 * Builds the portion-fitting dialog: a scope choice, three per-cent limits, a checklist of
 * nutrients, a foods table, a nutrients table, a message and the buttons. Fit builds a FitRequest
 * from the controls, runs FitPortions over the plan, fills both tables and the message, enables
 * "Använd" only when the result is Ok, and widens the window to fit the tables. Changes to the
 * limits or to the checklist take effect only at the next Fit, which runs from "Föreslå igen" or a
 * click on a scope. "Använd" applies the last result_ to the document.
 */
#include "gui/plan/PortionProposalWindow.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/app/Session.h"
#include "gui/app/WindowTable.h"
#include "gui/widgets/Ink.h"
#include "gui/widgets/QtText.h"

namespace nv {

namespace {

// The range is set before the value because the value is clamped to the range already in force;
// set first, 200 would be cut to the default maximum of 99.99. The box shows whole numbers, steps
// by 5 and carries a " %" suffix.
QDoubleSpinBox* Percent(const char* name, double value, double low, double high, QWidget* parent) {
  auto* box = new QDoubleSpinBox(parent);
  box->setObjectName(name);
  box->setDecimals(0);
  box->setRange(low, high);
  box->setSingleStep(5);
  box->setSuffix(" %");
  box->setValue(value);
  return box;
}

// A read-only table with no selection and no row header, with one column for each name in columns.
QTableWidget* Table(const char* name, const std::vector<std::string>& columns, QWidget* parent) {
  auto* t = new QTableWidget(0, static_cast<int>(columns.size()), parent);
  t->setObjectName(name);
  QStringList headers;
  for (const std::string& c : columns) headers << ToQ(c);
  t->setHorizontalHeaderLabels(headers);
  t->verticalHeader()->hide();
  // Row height is the font's line height plus 6; a 16 px font gives 22 px rows.
  t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
  t->setWordWrap(false);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::NoSelection);
  // Every column as wide as its longest text; a narrow window scrolls rather than cutting a
  // food's name.
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  t->horizontalHeader()->setStretchLastSection(false);
  return t;
}

// Columns from firstNumber on are right-aligned, and columns from firstProposed on are also bold.
// The foods table passes 3 and 5, so columns 0..2 stay left, 3..4 are right-aligned, and 5 onwards
// are right-aligned and bold.
void Fill(QTableWidget* t, const std::vector<std::vector<std::string>>& rows, int firstNumber,
          int firstProposed) {
  t->setRowCount(static_cast<int>(rows.size()));
  QFont bold = t->font();
  bold.setBold(true);
  for (int r = 0; r < t->rowCount(); ++r) {
    const auto& cells = rows[static_cast<std::size_t>(r)];
    // A row with fewer cells than the table has columns fills only its first cells; extra cells
    // beyond the column count are dropped.
    for (int c = 0; c < t->columnCount() && c < static_cast<int>(cells.size()); ++c) {
      auto* item = new QTableWidgetItem(ToQ(cells[static_cast<std::size_t>(c)]));
      if (c >= firstNumber) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (c >= firstProposed) item->setFont(bold);
      t->setItem(r, c, item);
    }
  }
}

}  // namespace

PortionProposalWindow::PortionProposalWindow(Session& session, QWidget* parent)
    : QDialog(parent), s_(session) {
  setObjectName(WindowName(WindowId::PortionProposal));
  setWindowTitle("Anpassa portioner");
  resize(860, 560);
  auto* v = new QVBoxLayout(this);

  auto* settings = new QHBoxLayout;
  auto* scopeBox = new QGroupBox(QString::fromUtf8("Anpassa"), this);
  auto* scopeLayout = new QVBoxLayout(scopeBox);
  // Button ids are the FitScope values, so Request can turn checkedId straight back into a scope.
  scope_ = new QButtonGroup(this);
  auto* meal = new QRadioButton(QString::fromUtf8("Aktuell måltid"), scopeBox);
  meal->setObjectName("RadioMaltid");
  auto* day = new QRadioButton("Aktuell dag", scopeBox);
  day->setObjectName("RadioDag");
  scope_->addButton(meal, static_cast<int>(FitScope::Meal));
  scope_->addButton(day, static_cast<int>(FitScope::Day));
  scopeLayout->addWidget(meal);
  scopeLayout->addWidget(day);
  settings->addWidget(scopeBox);

  auto* limitsBox = new QGroupBox(QString::fromUtf8("Gränser"), this);
  auto* limits = new QFormLayout(limitsBox);
  // Defaults: at least 50 % (0..100) and at most 200 % (100..1000) of today's amount, and at most
  // 115 % (100..1000) of the need for nutrients.
  low_ = Percent("EditMinst", 50, 0, 100, limitsBox);
  high_ = Percent("EditHogst", 200, 100, 1000, limitsBox);
  upper_ = Percent("EditTak", 115, 100, 1000, limitsBox);
  limits->addRow(QString::fromUtf8("Minst, av dagens mängd"), low_);
  limits->addRow(QString::fromUtf8("Högst, av dagens mängd"), high_);
  limits->addRow(QString::fromUtf8("Näringsämnen högst, av behovet"), upper_);
  settings->addWidget(limitsBox);

  auto* choiceBox =
      new QGroupBox(QString::fromUtf8("Näringsämnen så nära behovet som möjligt"), this);
  auto* choiceLayout = new QVBoxLayout(choiceBox);
  choice_ = new QListWidget(choiceBox);
  choice_->setObjectName("ListNaringsamnen");
  // Both energy nutrients are left out of the list. Each item keeps its nutrient number under
  // Qt::UserRole and starts checked when that number is in DefaultFitNutrients.
  const std::vector<int> defaults = DefaultFitNutrients();
  for (int n = kFirstNutrient; n <= kLastNutrient; ++n) {
    if (n == nutrient::EnergyKj || n == nutrient::EnergyKcal) continue;
    auto* item =
        new QListWidgetItem(ToQ(s_.Ref.Catalogue[static_cast<std::size_t>(n)].LabelName), choice_);
    item->setData(Qt::UserRole, n);
    const bool on = std::find(defaults.begin(), defaults.end(), n) != defaults.end();
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }
  choice_->setMaximumHeight(110);
  choiceLayout->addWidget(choice_);
  settings->addWidget(choiceBox, 1);
  v->addLayout(settings);

  tables_ = new QHBoxLayout;
  foods_ = Table("GridLivsmedel", kFitFoodColumns, this);
  nutrients_ = Table("GridNaring", kFitNutrientColumns, this);
  // The 3:2 stretch holds only until WidenToTables replaces it with the widths each table needs.
  tables_->addWidget(foods_, 3);
  tables_->addWidget(nutrients_, 2);
  v->addLayout(tables_, 1);

  message_ = new QLabel(this);
  message_->setObjectName("LabelMeddelande");
  QFont bold = message_->font();
  bold.setBold(true);
  message_->setFont(bold);
  SetInk(message_, QColor(0xb0, 0, 0));
  message_->setWordWrap(true);
  v->addWidget(message_);

  auto* buttons = new QHBoxLayout;
  auto* propose = new QPushButton(QString::fromUtf8("Föreslå igen"), this);
  propose->setObjectName("ButtonForeslaa");
  use_ = new QPushButton(QString::fromUtf8("Använd"), this);
  use_->setObjectName("ButtonAnvand");
  // Enter in the dialog presses "Använd".
  use_->setDefault(true);
  auto* cancel = new QPushButton("Avbryt", this);
  cancel->setObjectName("ButtonAvbryt");
  buttons->addWidget(propose);
  buttons->addStretch(1);
  buttons->addWidget(use_);
  buttons->addWidget(cancel);
  v->addLayout(buttons);

  connect(propose, &QPushButton::clicked, this, &PortionProposalWindow::Fit);
  // Clicking a scope fits again at once.
  connect(scope_, &QButtonGroup::idClicked, this, [this] { Fit(); });
  // When ApplyPortions refuses, the dialog stays open with its proposal.
  connect(use_, &QPushButton::clicked, this, [this] {
    if (ApplyPortions(s_.Doc, result_)) accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PortionProposalWindow::Propose() {
  // A meal scope in the analysis gives Meal; any other scope gives Day.
  const FitScope scope =
      s_.Analysis.Scope() == TAnalysisScope::scMeal ? FitScope::Meal : FitScope::Day;
  // The group's signals are blocked while its button is checked, and Fit then runs once
  // explicitly.
  const QSignalBlocker block(scope_);
  scope_->button(static_cast<int>(scope))->setChecked(true);
  Fit();
}

// A table's need is its header length, plus both frames, plus a vertical scroll bar's width. With
// needs of 600 and 300, any spare width is shared 2:1.
void PortionProposalWindow::WidenToTables() {
  // Both tables side by side as wide as their columns, each given its share of the width by
  // what it needs, the window as wide as that as far as the screen allows.
  const auto needed = [](QTableWidget* t) {
    t->resizeColumnsToContents();
    return t->horizontalHeader()->length() + 2 * t->frameWidth() +
           t->verticalScrollBar()->sizeHint().width();
  };
  const int foods = needed(foods_);
  const int nutrients = needed(nutrients_);
  tables_->setStretch(0, foods);
  tables_->setStretch(1, nutrients);
  const QMargins margins = layout()->contentsMargins();
  int wanted = foods + nutrients + tables_->spacing() + margins.left() + margins.right();
  if (const QScreen* screen = this->screen()) {
    // The window is kept 40 px narrower than the screen's available width.
    wanted = qMin(wanted, screen->availableGeometry().width() - 40);
  }
  // The window only grows here and is never narrowed.
  if (wanted > width()) resize(wanted, height());
}

// FitRequestOf supplies the rest of the request. The three limits come from the spin boxes, and
// the nutrient list is rebuilt in list order from the checked items only, so it is empty when none
// is checked.
FitRequest PortionProposalWindow::Request() const {
  FitRequest r = FitRequestOf(s_.Doc, static_cast<FitScope>(scope_->checkedId()));
  r.LowPct = low_->value();
  r.HighPct = high_->value();
  r.UpperPct = upper_->value();
  r.Nutrients.clear();
  for (int i = 0; i < choice_->count(); ++i) {
    if (choice_->item(i)->checkState() == Qt::Checked) {
      r.Nutrients.push_back(choice_->item(i)->data(Qt::UserRole).toInt());
    }
  }
  return r;
}

void PortionProposalWindow::Fit() {
  result_ = FitPortions(s_.Doc.Plan(), s_.Person.Norm(), s_.Person.Settings(), s_.Ref.Catalogue,
                        Request());
  // Meal, food and unit are words; the rest numbers.
  Fill(foods_, FitFoodCells(result_, s_.DecimalSeparator), 3, 5);
  // In the nutrients table, column 0 holds words, columns 1 onwards are right-aligned, and columns
  // 3 onwards are bold.
  Fill(nutrients_, FitNutrientCells(result_, s_.Ref.Catalogue, s_.DecimalSeparator), 1, 3);
  message_->setText(ToQ(result_.Message));
  use_->setEnabled(result_.Ok);
  WidenToTables();
}

}  // namespace nv
