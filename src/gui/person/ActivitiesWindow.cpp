/*
 * Shows the person's daily activities and the energy chart built from them, and makes its widgets
 * only on the first show. Each user action (typing age or weight, choosing sex or unit, the minute
 * buttons, removing a row, adding a catalogue choice) calls a core command on the session. The
 * window then updates through the session's change listener, which calls Refresh and
 * RefreshEnergyChart to read the session back into the widgets. Two read-only views, kcal and kJ,
 * sit in a stacked widget and share one selected cell. That cell is kept in row_ (1-based) and
 * column_, while the views count rows from 0.
 */
#include "gui/person/ActivitiesWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "core/analysis/EnergyChartApply.h"
#include "core/app/PersonCommands.h"
#include "core/app/Session.h"
#include "core/person/Activities.h"
#include "gui/app/WindowTable.h"
#include "gui/person/ActivityGridModel.h"
#include "gui/person/EnergyChartView.h"
#include "gui/widgets/Ink.h"
#include "gui/widgets/QtText.h"

namespace nv {

namespace {

// Registers the button in group under id. idClicked reports that id, and Refresh compares it with
// the core's value to check the right button.
QRadioButton* Radio(const char* name, const QString& caption, QButtonGroup* group, int id,
                    QWidget* parent) {
  auto* b = new QRadioButton(caption, parent);
  b->setObjectName(name);
  group->addButton(b, id);
  return b;
}

// A right-aligned field for a computed value. Refresh fills it and the user cannot type into it.
QLineEdit* Display(const char* name, QWidget* parent) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setReadOnly(true);
  e->setAlignment(Qt::AlignRight);
  e->setMaximumWidth(80);
  return e;
}

// Sets a field's text without moving the cursor of the user typing into it.
void SetText(QLineEdit* edit, const QString& text) {
  // A keystroke's session change brings back the text the user just typed, so the comparison turns
  // that refresh into a no-op for the field being edited.
  if (edit->text() != text) edit->setText(text);
}

}  // namespace

// Only the catalogue snapshot and the change listener are set up here. The widgets wait for Build.
ActivitiesWindow::ActivitiesWindow(Session& session, QWidget* parent)
    : BuiltOnShow(parent, Qt::Window), s_(session) {
  setObjectName(WindowName(WindowId::Activities));
  setWindowTitle(QString::fromUtf8("Dina aktiviteter"));
  resize(960, 640);
  // The choices as the catalogue was when the window was made, at start.
  choiceList_ = ActivityChoices(s_.Person.ActivityCatalogue);
  // The change flags pick the work. Activity or norm changes refresh the fields and grids, and
  // activity, total or focus changes redraw the chart. Both methods return at once before Build,
  // so changes before the first show cost nothing.
  changes_ = s_.Listen([this](const Change& change) {
    if (change.Activities || change.Norm) Refresh();
    if (change.Activities || change.ChangesTotals() || change.Focus) RefreshEnergyChart();
  });
}

// Help text on top, person fields and totals beside the chart, grids and choice list below. The
// stretch factors give the chart and the grids the spare width, and the bottom row the spare
// height.
void ActivitiesWindow::Build() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 4, 8, 8);
  layout->setSpacing(6);
  BuildMenu(layout);

  auto* blue = new QLabel(
      QString::fromUtf8(
          "Fyll i ålder, vikt, kön. Dubbelklicka på de aktiviteter du utför under ett dygn. "
          "För varje aktivitet anger du hur många minuter den \n"
          "pågår, t.ex. ARBETE 360 min (6 tim). Grundförbrukning är den energi som går åt om "
          "du vilar hela dygnet. Om du inte fyller\n"
          "i alla dygnets timmar (=1440 minuter) så räknar programmet med att du vilar under "
          "resten av tiden. Den röda stapeln visar energin i \n"
          "maten du ätit. Den mörkgröna stapeln visar energiförbrukningen i vila och den "
          "ljusgröna visar den energi som går åt för aktiviterna."),
      this);
  blue->setObjectName("Memo1");
  SetInk(blue, Qt::blue);
  layout->addWidget(blue);

  auto* top = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(BuildPerson());
  left->addWidget(BuildTotals());
  left->addStretch(1);
  top->addLayout(left, 0);
  chart_ = new EnergyChartView(this);
  chart_->setObjectName("Chart1");
  chart_->setMinimumHeight(170);
  // The view is configured before any data arrives. RefreshEnergyChart later applies each chart
  // model to it.
  SetUpEnergyChart(*chart_);
  top->addWidget(chart_, 1);
  layout->addLayout(top, 0);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(BuildGrids(), 1);
  bottom->addWidget(BuildChoice(), 0);
  layout->addLayout(bottom, 1);
}

// Nothing here refreshes after loading or saving. The window updates only through the change
// listener set up in the constructor. Print and the catalogue are handed on as signals.
void ActivitiesWindow::BuildMenu(QVBoxLayout* layout) {
  auto* bar = new QMenuBar(this);
  QMenu* arkiv = bar->addMenu(QString::fromUtf8("&Arkiv"));
  arkiv->setObjectName("Arkiv1");
  QAction* load = arkiv->addAction(QString::fromUtf8("Hämta aktivitetslista"));
  load->setObjectName("Hmtaaktivitetslista1");
  QAction* save = arkiv->addAction(QString::fromUtf8("Spara aktivitetslista"));
  save->setObjectName("Sparaaktivitetslista1");
  arkiv->addSeparator();
  QAction* print = arkiv->addAction(QString::fromUtf8("Utskrift"));
  print->setObjectName("Utskrift1");
  QAction* catalogue = bar->addAction(QString::fromUtf8("Aktivitets&tabell"));
  catalogue->setObjectName("Aktivitetstabell1");
  layout->setMenuBar(bar);

  connect(load, &QAction::triggered, this, [this] { LoadActivityList(s_); });
  connect(save, &QAction::triggered, this, [this] { SaveActivityList(s_); });
  connect(print, &QAction::triggered, this, &ActivitiesWindow::Print);
  connect(catalogue, &QAction::triggered, this, &ActivitiesWindow::activityCatalogueRequested);
}

QWidget* ActivitiesWindow::BuildPerson() {
  auto* box = new QWidget(this);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  age_ = new QLineEdit(box);
  age_->setObjectName("EditAge");
  age_->setMaximumWidth(60);
  weight_ = new QLineEdit(box);
  weight_->setObjectName("EditWeight");
  weight_->setMaximumWidth(60);
  auto* ageLabel = new QLabel(QString::fromUtf8("Ålder"), box);
  ageLabel->setBuddy(age_);
  auto* weightLabel = new QLabel(QString::fromUtf8("vikt"), box);
  weightLabel->setBuddy(weight_);
  grid->addWidget(ageLabel, 0, 0);
  grid->addWidget(age_, 0, 1);
  grid->addWidget(weightLabel, 1, 0);
  grid->addWidget(weight_, 1, 1);

  auto* sexBox = new QGroupBox(box);
  sexBox->setObjectName("RadioGroupSex");
  auto* sexLayout = new QVBoxLayout(sexBox);
  // Ids 0 and 1 go straight to SetActivitySex and are compared with the list's Sex in Refresh.
  sex_ = new QButtonGroup(this);
  sexLayout->addWidget(Radio("RadioKvinna", QString::fromUtf8("Kvinna"), sex_, 0, sexBox));
  sexLayout->addWidget(Radio("RadioMan", QString::fromUtf8("Man"), sex_, 1, sexBox));
  grid->addWidget(sexBox, 0, 2, 2, 1);

  auto* unitBox = new QGroupBox(box);
  unitBox->setObjectName("RadioGroupUnit");
  auto* unitLayout = new QVBoxLayout(unitBox);
  // Id 1 is kJ. Refresh treats DisplayUnit 1 as kJ and any other value as kcal, both for this
  // group and for the visible grid.
  unit_ = new QButtonGroup(this);
  unitLayout->addWidget(Radio("RadioKcal", QString::fromUtf8("kcal"), unit_, 0, unitBox));
  unitLayout->addWidget(Radio("RadioKj", QString::fromUtf8("kJ"), unit_, 1, unitBox));
  grid->addWidget(unitBox, 0, 3, 2, 1);

  // Why the typed person gives no activity norm; the requirement stays as it was meanwhile.
  personProblem_ = new QLabel(box);
  personProblem_->setObjectName("LabelPersonProblem");
  SetInk(personProblem_, QColor(0xb0, 0, 0));
  personProblem_->setWordWrap(true);
  grid->addWidget(personProblem_, 2, 0, 1, 4);

  // Every keystroke and every click recomputes.
  connect(age_, &QLineEdit::textEdited, this,
          [this](const QString& text) { SetActivityAge(s_, FromQ(text)); });
  connect(weight_, &QLineEdit::textEdited, this,
          [this](const QString& text) { SetActivityWeight(s_, FromQ(text)); });
  // idClicked is not emitted by setChecked, so Refresh can check buttons without starting a
  // command.
  connect(sex_, &QButtonGroup::idClicked, this, [this](int id) { SetActivitySex(s_, id); });
  connect(unit_, &QButtonGroup::idClicked, this,
          [this](int id) { SetActivityDisplayUnit(s_, id); });
  return box;
}

// The two labels start empty. Their captions come from the core's list in Refresh, like the three
// values.
QWidget* ActivitiesWindow::BuildTotals() {
  auto* box = new QWidget(this);
  auto* form = new QFormLayout(box);
  form->setContentsMargins(0, 0, 0, 0);
  bmr_ = Display("EditGrundforbrukning", box);
  activity_ = Display("EditAktivitet", box);
  activity_->setStyleSheet("QLineEdit { background: #00ff00; color: black; }");
  minutesLeft_ = Display("EditMinuterKvar", box);
  bmrLabel_ = new QLabel(box);
  bmrLabel_->setObjectName("LabelGrundforbrukning");
  activityLabel_ = new QLabel(box);
  activityLabel_->setObjectName("LabelAktivitet");
  form->addRow(bmrLabel_, bmr_);
  form->addRow(activityLabel_, activity_);
  form->addRow(new QLabel(QString::fromUtf8("Minuter kvar av dygnet"), box), minutesLeft_);
  return box;
}

// Both views get identical settings from makeGrid. The stacked widget shows one, but both keep the
// same current cell.
QWidget* ActivitiesWindow::BuildGrids() {
  auto* box = new QWidget(this);
  auto* v = new QVBoxLayout(box);
  v->setContentsMargins(0, 0, 0, 0);
  grids_ = new QStackedWidget(box);
  auto makeGrid = [&](const char* name, ActivityGridModel* model) {
    auto* grid = new QTableView(grids_);
    grid->setObjectName(name);
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid->setColumnWidth(1, 80);
    grid->setColumnWidth(2, 70);
    grid->setColumnWidth(3, 80);
    grids_->addWidget(grid);
    // A click, or moving with the keyboard, selects the same cell in both views.
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
              // The view's 0-based row becomes the 1-based row_. For example, clicking the third
              // row gives SelectCell(3, column), and the refresh that follows moves the other view
              // to that cell too. The refreshing_ test stops Refresh's own setCurrentIndex calls
              // from coming back here.
              if (!refreshing_ && current.isValid())
                SelectCell(current.row() + 1, current.column());
            });
    return grid;
  };
  kcalModel_ = new ActivityGridModel(s_, false, this);
  // Both models read the same session rows. The flag picks the kJ or the kcal texts and titles.
  kjModel_ = new ActivityGridModel(s_, true, this);
  kcalGrid_ = makeGrid("StringGridAktiv", kcalModel_);
  kjGrid_ = makeGrid("StringGridAktivKj", kjModel_);
  v->addWidget(grids_, 1);

  auto* buttons = new QHBoxLayout;
  const struct {
    const char* name;
    const char* caption;
    int minutes;
  } steps[] = {{"ButtonPlus5", "+5min", 5},      {"ButtonPlus15", "+15min", 15},
               {"ButtonPlus30", "+30min", 30},   {"ButtonMinus5", "-5min", -5},
               {"ButtonMinus15", "-15min", -15}, {"ButtonMinus30", "-30min", -30}};
  for (const auto& step : steps) {
    auto* b = new QPushButton(QString::fromUtf8(step.caption), box);
    b->setObjectName(step.name);
    // The delta is copied into an int captured by value. steps is local to this method, so
    // capturing step by reference would leave the handler pointing at a gone array.
    const int d = step.minutes;
    // Each button passes its own delta and the row selected at click time, for example row_ 4 and
    // -15.
    connect(b, &QPushButton::clicked, this, [this, d] { ChangeMinutes(s_, row_, d); });
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  auto* remove = new QPushButton(QString::fromUtf8("Tabort rad"), box);
  remove->setObjectName("ButtonTabort");
  // Acts on row_, the row last selected in either view.
  connect(remove, &QPushButton::clicked, this, [this] { RemoveActivity(s_, row_); });
  buttons->addWidget(remove);
  v->addLayout(buttons);
  return box;
}

QWidget* ActivitiesWindow::BuildChoice() {
  auto* box = new QWidget(this);
  auto* v = new QVBoxLayout(box);
  v->setContentsMargins(0, 0, 0, 0);
  choices_ = new QListWidget(box);
  choices_->setObjectName("ListBoxAktiv");
  choices_->setMinimumWidth(240);
  v->addWidget(choices_, 1);
  auto* ok = new QPushButton("OK", box);
  ok->setObjectName("ButtonOK");
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(ok);
  v->addLayout(row);
  connect(ok, &QPushButton::clicked, this, &ActivitiesWindow::AddChosenActivity);
  connect(choices_, &QListWidget::itemDoubleClicked, this, &ActivitiesWindow::AddChosenActivity);
  // Enter activates the item. The mouse test keeps an activation that comes from a double click
  // from adding the activity a second time.
  connect(choices_, &QListWidget::itemActivated, this, [this] {
    // Enter adds as well; a double click already did.
    if (QApplication::mouseButtons() == Qt::NoButton) AddChosenActivity();
  });
  return box;
}

// The list rows are filled from choiceList_ in order, so list row i is choiceList_[i]; the bounds
// check covers a list that does not match. For example, picking the fourth item adds
// choiceList_[3]. If the core places it in row 5, row_ becomes 5 and both grids highlight that
// row. If AddActivity returns nothing, the selection stays.
void ActivitiesWindow::AddChosenActivity() {
  QListWidgetItem* item = choices_->currentItem();
  if (!item || !item->isSelected()) return;  // nothing chosen: nothing happens
  const int index = choices_->row(item);
  if (index < 0 || static_cast<std::size_t>(index) >= choiceList_.size()) return;
  if (const auto row = AddActivity(s_, choiceList_[static_cast<std::size_t>(index)])) {
    row_ = *row;
    Refresh();
  }
}

void ActivitiesWindow::SelectCell(int row, int column) {
  // Rows outside 1..kActivityRows are ignored. The column comes from the views' own indexes.
  if (row < 1 || row > kActivityRows) return;
  column_ = column;
  row_ = row;
  Refresh();
}

void ActivitiesWindow::Print() {
  const auto lines = PrintActivityList(s_);
  // No lines, no preview signal.
  if (!lines) return;
  QStringList out;
  for (const std::string& line : *lines) out << ToQ(line);
  emit textPreviewRequested(out);
}

void ActivitiesWindow::Refresh() {
  if (!IsBuilt()) return;  // the first show reads the session
  // Stays true until the end, so the setCurrentIndex calls below do not re-enter SelectCell.
  refreshing_ = true;
  const TActivityList& list = s_.Person.Activities();
  SetText(age_, ToQ(list.AgeText));
  SetText(weight_, ToQ(list.WeightText));
  // A sex below 0 (from a file) selects neither choice.
  sex_->setExclusive(false);
  for (QAbstractButton* b : sex_->buttons()) b->setChecked(sex_->id(b) == std::min(list.Sex, 1));
  sex_->setExclusive(true);
  if (QAbstractButton* b = unit_->button(list.DisplayUnit == 1 ? 1 : 0)) b->setChecked(true);
  // No reason gives empty text, and the line below hides the label.
  personProblem_->setText(ToQ(WhyNoActivityNorm(list).value_or(std::string())));
  personProblem_->setVisible(!personProblem_->text().isEmpty());
  bmrLabel_->setText(ToQ(list.BmrLabel));
  activityLabel_->setText(ToQ(list.ActivityLabel));
  SetText(bmr_, ToQ(list.BmrText));
  SetText(activity_, ToQ(list.ActivityText));
  SetText(minutesLeft_, ToQ(list.MinutesLeftText));

  kcalModel_->Refresh();
  kjModel_->Refresh();
  grids_->setCurrentWidget(list.DisplayUnit == 1 ? kjGrid_ : kcalGrid_);
  // row_ is clamped and made 0-based. For example, row_ 1 becomes view row 0, and row_ 0 is also
  // clamped to view row 0.
  const int row = std::clamp(row_, 1, kActivityRows) - 1;
  // The hidden view is moved too, so switching the unit keeps the selection.
  for (QTableView* grid : {kcalGrid_, kjGrid_}) {
    const QModelIndex cell = grid->model()->index(row, column_);
    if (grid->currentIndex() != cell) grid->setCurrentIndex(cell);
  }

  // The choice list as the catalogue was when the window was first shown.
  if (choices_->count() != static_cast<int>(choiceList_.size())) {
    choices_->clear();
    for (const ActivityChoice& c : choiceList_) choices_->addItem(ToQ(c.Name));
  }
  refreshing_ = false;
}

void ActivitiesWindow::RefreshEnergyChart() {
  // A hidden window's chart waits: every show draws it anew.
  if (!IsBuilt() || !isVisible()) return;
  // Built from the analysis, the current day and the activity list. It is compared with the last
  // applied model, so identical refreshes skip redrawing.
  EnergyChartModel model = EnergyChart(s_.Analysis, s_.Doc.Day(), s_.Person.Activities());
  // Without chartOnce_, a first model equal to the default-constructed chartShown_ would never be
  // applied.
  if (chartOnce_ && model == chartShown_) return;
  chartOnce_ = true;
  chartShown_ = std::move(model);
  ApplyEnergyChart(chartShown_, *chart_);
}

// Each show re-reads the session, making up for the chart updates that RefreshEnergyChart skips
// while the window is hidden.
void ActivitiesWindow::showEvent(QShowEvent* event) {
  if (!placed_) {
    placed_ = true;
    // Centred on the main window, which is the active one when the menu opens this.
    QWidget* main = QApplication::activeWindow();
    // This moves the window so the two centres coincide. For example, with the main window centred
    // at (800,500) and this window 960x640, rect().center() is (479,319), so the window moves to
    // (321,181).
    if (main && main != this) move(main->geometry().center() - rect().center());
  }
  Refresh();
  RefreshEnergyChart();
  QWidget::showEvent(event);
}

}  // namespace nv
