/*
 * Builds the main window's four areas inside a scroll area: the meal side, the finder side, the
 * row of chart and scope buttons, and the charts with the picture. It wires each widget's signal
 * either to a core command on the session s_ or to a window opened through shell_. The session's
 * change notice comes back through Follow, which looks at the flags set in a Change and reruns
 * only the matching views. Each Show method then compares with what it last showed and leaves an
 * unchanged widget alone. Commands that could clash with a cell being typed in call CommitCellEdit
 * first and stop when the grid refuses the text.
 */
#include "gui/plan/MainWindow.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/app/CalculationCommands.h"
#include "core/app/PlanCommands.h"
#include "core/text/Literal.h"
#include "gui/analysis/BarChartAdapter.h"
#include "gui/analysis/ChartArea.h"
#include "gui/analysis/DayGlanceLine.h"
#include "gui/analysis/GuidelinesWindow.h"
#include "gui/analysis/NumbersWindow.h"
#include "gui/analysis/PieChartAdapter.h"
#include "gui/analysis/SaltWindow.h"
#include "gui/app/MainMenu.h"
#include "gui/app/Shell.h"
#include "gui/app/WindowTable.h"
#include "gui/plan/FoodListBox.h"
#include "gui/plan/FoodPicture.h"
#include "gui/plan/FoodSearchField.h"
#include "gui/plan/MealGrid.h"
#include "gui/plan/MealGridModel.h"
#include "gui/widgets/Ink.h"
#include "gui/widgets/QtText.h"
#include "gui/widgets/SpinButton.h"

namespace nv {
using namespace literals;

namespace {

// Rows the grid shows at once: its fixed height is the header, plus this many 16-pixel rows, plus
// both frames.
constexpr int kVisibleGridRows = 13;
// The unit list's top lies this far below the mouse's position within the grid.
constexpr int kUnitListOffset = 36;

// Checkable text-only tool button at least 64x24, used for the meal, chart-kind and scope choices;
// only one can be pressed because each goes into an exclusive QButtonGroup.
QToolButton* SpeedButton(const char* name, const QString& caption, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(caption);
  b->setCheckable(true);
  b->setAutoRaise(false);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  b->setMinimumWidth(64);
  b->setMinimumHeight(24);
  return b;
}

// Auto-default is off, so the button never becomes the one that Enter presses.
QPushButton* Button(const char* name, const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

MainWindow::MainWindow(Shell& shell, QWidget* parent)
    : QMainWindow(parent), shell_(shell), s_(shell.session()) {
  setObjectName(WindowName(WindowId::Main));
  gridModel_ = new MealGridModel(s_, this);
  menu_ = new MainMenu(*this, shell);
  setAcceptDrops(true);

  auto* central = new QWidget(this);
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(6, 4, 6, 6);
  outer->setSpacing(5);
  auto* top = new QHBoxLayout;
  top->setSpacing(8);
  top->addWidget(BuildMealSide(), 0);
  top->addWidget(BuildFinderSide(), 1);
  // Stretch 0 for the top and middle rows and 1 for the bottom, so extra height goes to the
  // charts.
  outer->addLayout(top, 0);
  outer->addWidget(BuildMiddleRow(), 0);
  outer->addWidget(BuildBottom(), 1);
  // On a small screen (or a large scale factor) the window still fits: its content scrolls.
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("ScrollAreaClient");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(central);
  setCentralWidget(scroll);
  // The floating unit list and hint are placed in this widget's coordinates, not the scroll
  // area's.
  client_ = central;

  // The unit list and the hint float over the window.
  unitList_ = new QListWidget(central);
  unitList_->setObjectName("ListBoxVikter");
  unitList_->setFixedSize(113, 89);
  QFont courier("Courier New");
  courier.setStyleHint(QFont::TypeWriter);
  courier.setPixelSize(12);
  unitList_->setFont(courier);
  SetPaper(unitList_, QColor(0xa6, 0xca, 0xf0), Qt::black, QPalette::Text, QPalette::Base);
  unitList_->hide();
  // The clicked row indexes unitChoices_, which ShowUnitChoicesAt fills in the same order.
  connect(unitList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ChooseUnit(unitList_->row(item)); });

  unitHint_ =
      new QLabel(QString::fromUtf8("Högerklick på livsmedlet visar olika enheter"), central);
  unitHint_->setObjectName("MemoHogerklick");
  const QColor note(0xff, 0xfb, 0xe6);
  unitHint_->setStyleSheet(
      QString("QLabel { color: %1; background: %2; border: 1px solid #e0b0b0; padding: 3px; }")
          .arg(Legible(Qt::red, note).name(), note.name()));
  unitHint_->adjustSize();
  unitHint_->hide();
  unitHintTimer_ = new QTimer(this);
  unitHintTimer_->setObjectName("TimerHogerKlick");
  unitHintTimer_->setInterval(5000);
  // The timeout stops the timer as well as hiding the hint, so it fires once per start.
  connect(unitHintTimer_, &QTimer::timeout, this, [this] {
    unitHintTimer_->stop();
    unitHint_->hide();
  });
  // Started at construction. ShowUnitHint keeps a running schedule, so a food added 3 s after the
  // window is built shows the hint for only the remaining 2 s.
  unitHintTimer_->start();

  ConnectGrid();
  // Subscribed only after every widget exists, because Follow touches all of them; the Show calls
  // below paint the state from before any notice.
  changes_ = s_.Listen([this](const Change& change) { Follow(change); });
  setWindowTitle(ToQ(s_.ShownTitle()));
  ShowFoodList();
  chartArea_->Refresh();
  ShowPriceAndGlance();
  ShowDaySelector();
  ShowMealButtons();

  resize(837, 600);
  // Centres the 837x600 window on the primary screen's free area; with no primary screen it stays
  // where Qt puts it.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

QWidget* MainWindow::BuildMealSide() {
  auto* w = new QWidget(this);
  auto* v = new QVBoxLayout(w);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(4);

  auto* meals = new QHBoxLayout;
  meals->setSpacing(2);
  mealGroup_ = new QButtonGroup(this);
  mealGroup_->setExclusive(true);
  const char* names[4] = {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4"};
  for (int m = 0; m < 4; ++m) {
    mealButtons_[m] = SpeedButton(names[m], ToQ(kMealNames[m]), w);
    // The button's id is the meal index, which idClicked hands to SelectMeal.
    mealGroup_->addButton(mealButtons_[m], m);
    meals->addWidget(mealButtons_[m]);
  }
  // Meal 0 starts pressed; ShowMealButtons later presses the plan's meal.
  mealButtons_[0]->setChecked(true);
  connect(mealGroup_, &QButtonGroup::idClicked, this, [this](int m) {
    // A meal button takes no focus: a typed amount is handed over first.
    if (!CommitCellEdit()) return ShowMealButtons();
    s_.Doc.SelectMeal(m);
  });

  daySelector_ = new QComboBox(w);
  daySelector_->setObjectName("ComboBox1");
  // Item index d-1 stands for day d, and that index is what SelectDay receives.
  for (int d = 1; d <= kDays; ++d) daySelector_->addItem(QString("Dag%1").arg(d));
  daySelector_->setMinimumWidth(72);
  connect(daySelector_, &QComboBox::currentIndexChanged, this,
          [this](int day) { s_.Doc.SelectDay(day); });
  meals->addSpacing(10);
  meals->addWidget(daySelector_);
  meals->addStretch(1);
  v->addLayout(meals);

  grid_ = new MealGrid(gridModel_, w);
  // For example, a 20-pixel header and 1-pixel frames give 20 + 13*16 + 2 = 230 pixels.
  grid_->setFixedHeight(grid_->horizontalHeader()->sizeHint().height() + kVisibleGridRows * 16 +
                        2 * grid_->frameWidth());
  v->addWidget(grid_);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(4);
  QPushButton* more = Button("ButtonOka", QString::fromUtf8("Öka"), w);
  QPushButton* less = Button("ButtonMinska", "Minska", w);
  QPushButton* remove = Button("ButtonTabort", "Ta bort rad", w);
  // These act on CurrentCell, read at the moment of the click.
  connect(more, &QPushButton::clicked, this, [this] { IncreaseAmount(s_, CurrentCell()); });
  connect(less, &QPushButton::clicked, this, [this] { DecreaseAmount(s_, CurrentCell()); });
  connect(remove, &QPushButton::clicked, this, [this] { s_.Doc.RemoveRow(CurrentCell()); });
  buttons->addWidget(more);
  buttons->addWidget(less);
  buttons->addWidget(remove);
  // The initial "Pris" is replaced by the first ShowPriceAndGlance, which always writes while
  // shownOnce_ is false.
  priceBox_ = new QLineEdit("Pris", w);
  priceBox_->setObjectName("EditPris");
  priceBox_->setReadOnly(true);
  priceBox_->setFocusPolicy(Qt::NoFocus);
  buttons->addWidget(priceBox_, 1);
  v->addLayout(buttons);
  return w;
}

QWidget* MainWindow::BuildFinderSide() {
  auto* w = new QWidget(this);
  auto* v = new QVBoxLayout(w);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(4);
  // Created before the search field, which sends its movement keys to this list.
  foodList_ = new FoodListBox(w);

  // Found as typed: the field filters the list on every keystroke; Ctrl+F comes back here.
  auto* searchRow = new QHBoxLayout;
  searchField_ = new FoodSearchField(foodList_, w);
  hits_ = new QLabel(w);
  hits_->setObjectName("LabelTraffar");
  // Wide enough for a four-digit count, so the field does not shift as the count changes.
  hits_->setMinimumWidth(hits_->fontMetrics().horizontalAdvance("0000 träffar"));
  searchRow->addWidget(searchField_, 1);
  searchRow->addWidget(hits_);
  v->addLayout(searchRow);
  // textEdited fires only for typing and the field's own Esc, not for a programmatic clear, so
  // ShowFoodList emptying the field does not refilter.
  connect(searchField_, &QLineEdit::textEdited, this,
          [this](const QString& text) { s_.Finder.FindAsTyped(FromQ(text)); });
  // Enter in the field, a double-click, Enter in the list and OK all add the selected food at row
  // 0 without inserting.
  connect(searchField_, &FoodSearchField::accepted, this, [this] { AddSelectedFood(0, false); });
  auto* toField = new QAction(this);
  toField->setObjectName("SokFalt");
  toField->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  // Active wherever the focus is inside this window.
  toField->setShortcutContext(Qt::WindowShortcut);
  addAction(toField);
  connect(toField, &QAction::triggered, this, [this] {
    searchField_->setFocus(Qt::ShortcutFocusReason);
    // Selected, so the next typed letter replaces the previous search.
    searchField_->selectAll();
  });

  v->addWidget(foodList_, 1);
  connect(foodList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem*) { AddSelectedFood(0, false); });
  connect(foodList_, &FoodListBox::enterPressed, this, [this] { AddSelectedFood(0, false); });

  auto* ok = new QHBoxLayout;
  ok->addStretch(1);
  QPushButton* add = Button("ButtonOK", "OK", w);
  add->setMinimumWidth(64);
  connect(add, &QPushButton::clicked, this, [this] { AddSelectedFood(0, false); });
  ok->addWidget(add);
  v->addLayout(ok);

  auto* find = new QHBoxLayout;
  groupChoice_ = new QComboBox(w);
  groupChoice_->setObjectName("ComboBoxSLVgrupp");
  groupChoice_->setMaxVisibleItems(18);
  groupChoice_->setPlaceholderText(QString::fromUtf8("Livsmedelsgrupper, utökat"));
  // Index -1 shows the placeholder until a group is chosen.
  groupChoice_->setCurrentIndex(-1);
  groupChoice_->setMinimumContentsLength(18);
  groupChoice_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // activated fires only on a user's choice, not when ShowFoodList sets the index. The focus moves
  // to the list so that the arrows and Enter pick from the results.
  connect(groupChoice_, &QComboBox::activated, this, [this](int i) {
    unitList_->hide();
    s_.Finder.FilterBySlvGroup(FromQ(groupChoice_->itemText(i)));
    foodList_->setFocus();
  });
  find->addWidget(groupChoice_, 1);
  QPushButton* search = Button("ButtonSok", QString::fromUtf8("Sök på namn"), w);
  search->setToolTip("Du kan också söka med Ctrl+S");
  connect(search, &QPushButton::clicked, this, [this] { SearchFoodsByName(s_); });
  find->addWidget(search);
  v->addLayout(find);
  return w;
}

QWidget* MainWindow::BuildMiddleRow() {
  auto* w = new QWidget(this);
  auto* h = new QHBoxLayout(w);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(3);
  auto* kind = new QButtonGroup(this);
  QToolButton* bars = SpeedButton("SpeedButton5", "Staplar", w);
  QToolButton* pies = SpeedButton("SpeedButton6", "Energicirklar", w);
  kind->addButton(bars, 0);
  kind->addButton(pies, 1);
  bars->setChecked(true);
  // ShowPies gets true only for the pie button's id 1.
  connect(kind, &QButtonGroup::idClicked, this, [this](int id) { chartArea_->ShowPies(id == 1); });
  h->addWidget(bars);
  h->addWidget(pies);
  h->addSpacing(6);
  QPushButton* numbers = Button("ButtonVisaSiffror", QString::fromUtf8("Näringen i siffror"), w);
  connect(numbers, &QPushButton::clicked, this, [this] {
    // The row is set before the window is shown and filled.
    shell_.numbersWindow()->ShowRow(grid_->CurrentRow());
    shell_.numbersWindow()->ShowAndFill();
  });
  h->addWidget(numbers);
  h->addSpacing(6);
  auto* scope = new QButtonGroup(this);
  const char* names[3] = {"SpeedButton9", "SpeedButton10", "SpeedButton11"};
  const char* captions[3] = {"Måltid", "Dag", "Dagar"};
  for (int i = 0; i < 3; ++i) {
    QToolButton* b = SpeedButton(names[i], QString::fromUtf8(captions[i]), w);
    SetInk(b, QColor(0, 128, 0));
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    scope->addButton(b, i);
    h->addWidget(b);
    if (i == 0) b->setChecked(true);
  }
  // The ids 0 to 2 are cast straight to TAnalysisScope, so the button order has to follow that
  // enumeration's order.
  connect(scope, &QButtonGroup::idClicked, this,
          [this](int id) { s_.Analysis.SelectScope(static_cast<TAnalysisScope>(id)); });
  h->addSpacing(6);
  QPushButton* salt = Button("ButtonSalt", "Salt", w);
  connect(salt, &QPushButton::clicked, this, [this] { Shell::Open(shell_.saltWindow()); });
  h->addWidget(salt);
  h->addStretch(1);
  QPushButton* drinks = Button("ButtonDrycker", "Drycker", w);
  QPushButton* misc = Button("ButtonDiverse", "Diverse", w);
  // FilterByGroup also hides the unit list and moves the focus to the food list.
  connect(drinks, &QPushButton::clicked, this, [this] { FilterByGroup("Drycker"_wv); });
  connect(misc, &QPushButton::clicked, this, [this] { FilterByGroup("Övrigt"_wv); });
  h->addWidget(drinks);
  h->addWidget(misc);
  return w;
}

QWidget* MainWindow::BuildBottom() {
  auto* w = new QWidget(this);
  auto* h = new QHBoxLayout(w);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(8);
  auto* left = new QVBoxLayout;
  left->setSpacing(2);
  chartArea_ = new ChartArea(s_, w);
  chartArea_->setMinimumSize(300, 150);
  left->addWidget(chartArea_, 1);
  glance_ = new DayGlanceLine(w);
  connect(glance_, &DayGlanceLine::guidelinesRequested, this,
          [this] { Shell::Open(shell_.guidelinesWindow()); });
  left->addWidget(glance_);
  h->addLayout(left, 1);
  auto* right = new QVBoxLayout;
  right->setSpacing(2);
  picture_ = new FoodPicture(w);
  // A word clicked in the picture filters just as the Drycker and Diverse buttons do.
  connect(picture_, &FoodPicture::groupClicked, this,
          [this](const QString& word) { FilterByGroup(FromQ(word)); });
  right->addWidget(picture_);
  auto* caption = new QLabel(QString::fromUtf8("Klicka i bilden för att se olika llivsmedel"), w);
  caption->setObjectName("LabelBild");
  SetInk(caption, Qt::red);
  caption->setAlignment(Qt::AlignHCenter);
  right->addWidget(caption);
  right->addStretch(1);
  h->addLayout(right);
  return w;
}

void MainWindow::ConnectGrid() {
  connect(grid_, &MealGrid::cellSelected, this, [this](int, int) {
    // The numbers window may not exist yet; the row follows the grid only once it does.
    if (shell_.numbersWindow()) shell_.numbersWindow()->ShowRow(grid_->CurrentRow());
  });
  // The grid calls this with typed text. Returning true accepts it, and false makes the grid
  // reopen the cell with the text. A message from the core is shown even for an accepted entry.
  grid_->SetCellHandler([this](int row, int col, const QString& text, bool) {
    const CellEntry entry = EnterInCell(s_, s_.Doc.CellAt(row), col, FromQ(text));
    if (!entry.Message.empty()) s_.Ui.Message(entry.Message);
    return !entry.Refused;
  });
  // A left click anywhere in the grid closes the unit list.
  connect(grid_, &MealGrid::leftClicked, this, [this] { unitList_->hide(); });
  connect(grid_, &MealGrid::rightPressed, this, &MainWindow::ShowUnitChoicesAt);
  // A dropped food is inserted at the drop row, pushing the rows below down.
  connect(grid_, &MealGrid::foodDropped, this, [this](int row) { AddSelectedFood(row, true); });
}

PlanCell MainWindow::CurrentCell() const {
  // The grid's rows count from 1, as the plan's do.
  return s_.Doc.CellAt(grid_->CurrentRow());
}

void MainWindow::GoTo(int row, int col) {
  // Rows above kFirstFoodRow are raised to it; SetCurrentCell ignores a row or column out of
  // range.
  grid_->SetCurrentCell(std::max(row, kFirstFoodRow), col);
}

void MainWindow::FilterByGroup(std::string_view word) {
  unitList_->hide();
  s_.Finder.FilterByGroup(word);
  foodList_->setFocus();
}

void MainWindow::AddSelectedFood(int row, bool insert) {
  const QList<QListWidgetItem*> chosen = foodList_->selectedItems();
  // The selected food, not the current row: a list that just got the focus has a current
  // row but nothing selected, and "OK" then adds nothing.
  if (chosen.isEmpty()) return;
  // The list row is mapped to a food code. An empty code adds nothing and leaves the hint pending.
  const std::string code = s_.Finder.CodeAt(foodList_->row(chosen.first()));
  if (code.empty()) return;
  // The hint is shown before AddFood runs, so it appears at the first real attempt even if that
  // add fails.
  if (unitHintPending_) {
    ShowUnitHint();
    unitHintPending_ = false;
  }
  const Result<PlanCell> added = AddFood(s_, code, row, insert);
  // A failure with an empty error shows no message.
  if (!added) {
    if (!added.error().empty()) s_.Ui.Message(added.error());
    return;
  }
  // However the food came (OK, Enter, a double-click, the search field, a drop), the
  // keyboard goes to its count, ready for typing.
  grid_->SetCurrentCell(added->Row, colCount);
  grid_->setFocus();
}

void MainWindow::FollowMove(const std::optional<Change>& moved) {
  // The cursor moves only when the step reports a cell in a food row, and the column stays as it
  // was.
  if (moved && moved->Cell && moved->Cell->Row >= kFirstFoodRow) {
    grid_->SetCurrentCell(moved->Cell->Row, grid_->CurrentColumn());
  }
}

void MainWindow::UndoStep() {
  FollowMove(s_.History.Undo());
}

void MainWindow::RedoStep() {
  FollowMove(s_.History.Redo());
}

void MainWindow::ShowUnitChoicesAt(int row, const QPoint& gridPos) {
  // Cleared first, so ChooseUnit never acts on items left from an earlier row.
  unitList_->clear();
  unitChoices_.clear();
  if (row < kFirstFoodRow) {
    unitList_->hide();
    return;
  }
  // The cell being typed in is handed over first: refused text keeps it open, and the list
  // does not show over it.
  if (!CommitCellEdit()) return;
  // The right-clicked row becomes current, keeping the column.
  grid_->SetCurrentCell(row, grid_->CurrentColumn());
  // Kept, so that a later pick acts on this row even if the grid's cursor moves meanwhile.
  unitCell_ = s_.Doc.CellAt(row);
  unitChoices_ = UnitChoices(s_.Doc.Row(unitCell_));
  for (const UnitChoice& item : unitChoices_) unitList_->addItem(ToQ(item.Text));
  // The list stands over the amount columns, its top kUnitListOffset below the mouse's height
  // within the grid, and inside the window's client area.
  QWidget* client = client_;
  // The x is the left edge of the count column, mapped into the client.
  const int left = grid_->mapTo(client, QPoint(grid_->columnViewportPosition(colCount), 0)).x();
  // In a client 600 high with an 89-high list, a mouse at y=50 gives clamp(86, 0, 511) = 86; at
  // y=560 the top is held at 511, so the list stays inside.
  const int top = std::clamp(gridPos.y() + kUnitListOffset, 0,
                             std::max(0, client->height() - unitList_->height()));
  unitList_->move(left, top);
  unitList_->show();
  // Raised above its siblings, so it is not drawn under the hint or the grid.
  unitList_->raise();
}

void MainWindow::ChooseUnit(int index) {
  // Hidden first, so any click closes the list, even on the name item.
  unitList_->hide();
  // The first item is the food's name: it changes nothing.
  if (index <= 0 || static_cast<std::size_t>(index) >= unitChoices_.size()) return;
  const UnitChoice& choice = unitChoices_[static_cast<std::size_t>(index)];
  // The unit and its grams come from the chosen item; the cursor then goes to the count, ready for
  // retyping.
  s_.Doc.SetUnit(unitCell_, choice.Unit, choice.Grams);
  grid_->SetCurrentCell(unitCell_.Row, colCount);
  grid_->setFocus();
}

void MainWindow::PlaceUnitHint() {
  QWidget* client = client_;
  // The hint sits 22 pixels in from the grid's right edge and 6 up from its bottom. For example, a
  // grid corner at (400, 300) and a 150x30 hint give (228, 264).
  const QPoint gridBottomRight = grid_->mapTo(client, QPoint(grid_->width(), grid_->height()));
  unitHint_->move(gridBottomRight.x() - unitHint_->width() - 22,
                  gridBottomRight.y() - unitHint_->height() - 6);
}

void MainWindow::ShowUnitHint() {
  PlaceUnitHint();
  unitHint_->show();
  unitHint_->raise();
  // A timer that still runs keeps its schedule.
  if (!unitHintTimer_->isActive()) unitHintTimer_->start();
}

void MainWindow::Follow(const Change& change) {
  if (change.Title) setWindowTitle(ToQ(s_.ShownTitle()));
  // The grid model sees every change; the other views are rerun only when their flags are set.
  gridModel_->Follow(change);
  if (change.FoodList) ShowFoodList();
  // Price, glance, day captions and meal buttons are rerun together; each skips its own widget
  // when nothing it shows differs.
  if (change.Meals.any() || change.Norm || change.Selection || change.Settings || change.Focus) {
    chartArea_->Refresh(change);
    ShowPriceAndGlance();
    ShowDaySelector();
    ShowMealButtons();
  }
}

void MainWindow::ShowPriceAndGlance() {
  std::string price = PriceText(s_.Analysis, s_.Doc, s_.DecimalSeparator);
  // shownOnce_ makes the first call write both views, even when the values equal the default-built
  // ones kept for comparison.
  if (!shownOnce_ || price != priceText_) {
    priceText_ = std::move(price);
    priceBox_->setText(ToQ(priceText_));
  }
  DayGlance glance = DayGlanceOf(s_.Analysis, s_.Doc.Day(), s_.Person, s_.DecimalSeparator);
  if (!shownOnce_ || !(glance == glanceShown_)) {
    glanceShown_ = std::move(glance);
    glance_->Show(glanceShown_);
  }
  shownOnce_ = true;
}

void MainWindow::ShowDaySelector() {
  DaySelectorView v = DaySelector(s_.Analysis, s_.Doc.Day());
  // Skipped only when the captions and selection match what was shown and the combo box still
  // holds that index.
  if (v == daysShown_ && daySelector_->currentIndex() == v.Selected) return;
  // Blocked, so that setting the index from the plan does not call SelectDay back.
  const QSignalBlocker block(daySelector_);
  for (int d = 0; d < kDays; ++d) {
    const QString caption = ToQ(v.Captions[static_cast<std::size_t>(d)]);
    if (daySelector_->itemText(d) != caption) daySelector_->setItemText(d, caption);
  }
  daySelector_->setCurrentIndex(v.Selected);
  daysShown_ = std::move(v);
}

void MainWindow::ShowMealButtons() {
  const MealButtonsView v = MealButtons(s_.Analysis, s_.Doc);
  // pressedRight is false after a click that the plan has not applied, so the buttons are redone
  // even when the view is unchanged.
  const bool pressedRight = mealButtons_[v.Pressed]->isChecked();
  if (v == buttonsShown_ && pressedRight) return;
  buttonsShown_ = v;
  for (int m = 0; m < kMeals; ++m) {
    QToolButton* b = mealButtons_[m];
    if (b->font().bold() != v.Bold[static_cast<std::size_t>(m)]) {
      QFont f = b->font();
      f.setBold(v.Bold[static_cast<std::size_t>(m)]);
      b->setFont(f);
    }
    const auto& c = v.CaptionColour[static_cast<std::size_t>(m)];
    // Without a caption colour, the button's ink is cleared.
    if (c) {
      SetInk(b, ToQColor(*c));
    } else {
      ClearInk(b);
    }
  }
  // The exclusive group unchecks the other buttons.
  mealButtons_[v.Pressed]->setChecked(true);
}

void MainWindow::ShowFoodList() {
  // The group list is refilled only when its size differs from the reference list.
  if (groupChoice_->count() != static_cast<int>(s_.Ref.GroupList.size())) {
    const QSignalBlocker block(groupChoice_);
    groupChoice_->clear();
    for (const std::string& g : s_.Ref.GroupList) groupChoice_->addItem(ToQ(g));
  }
  const ShownFoodList& shown = s_.Finder.Shown();
  foodList_->Show(shown.Items);
  // A negative Selected leaves the list's current row as Show set it.
  if (shown.Selected >= 0) foodList_->setCurrentRow(shown.Selected);
  // A group or the name search replaced the typed hits: the field no longer applies.
  if (s_.Finder.TypedText().empty() && !searchField_->text().trimmed().isEmpty()) {
    const QSignalBlocker block(searchField_);
    searchField_->clear();
  }
  hits_->setText(ToQ(s_.Finder.HitsText()));
  const QString group = ToQ(s_.Finder.GroupText());
  const QSignalBlocker block(groupChoice_);
  const int index = groupChoice_->findText(group);
  // A group text that is not among the items is shown as the placeholder, with index -1.
  if (index < 0) groupChoice_->setPlaceholderText(group);
  groupChoice_->setCurrentIndex(index);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Keeps a visible hint at the grid's corner when the window changes size.
  if (unitHint_->isVisible()) PlaceUnitHint();
}

bool MainWindow::CommitCellEdit() {
  return grid_->CommitEdit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // What was typed into a cell counts before the question.
  if (!CommitCellEdit()) {
    event->ignore();
    return;
  }
  if (s_.Modified()) {
    // Yes is the default answer. No falls through to a close without saving.
    switch (s_.Ui.Ask("Vill du spara pågående beräkning?"_w, Buttons::YesNoCancel, Answer::Yes)) {
      case Answer::Cancel:
        event->ignore();
        return;
      case Answer::Yes:
        // Into the calculation's own file when it has one, as "Spara"; a cancelled or failed
        // save keeps the window open, so no work is lost.
        if (!SaveToCurrentFile(s_)) {
          event->ignore();
          return;
        }
        break;
      default:
        break;
    }
  }
  shell_.EndRecovery();  // a clean close: no copy of unsaved work is kept
  s_.Ref.Foods.reset();  // the food table is closed with the main window
  event->accept();
}

namespace {

// The calculation among dropped files: the first local .dkal, or empty.
QString DroppedCalculation(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls()) {
    // Matched case-insensitively; URLs that are not local files are skipped.
    if (url.isLocalFile() && url.toLocalFile().endsWith(".dkal", Qt::CaseInsensitive)) {
      return url.toLocalFile();
    }
  }
  return {};
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  // A drag without a .dkal is not accepted, so it never reaches dropEvent.
  if (!DroppedCalculation(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QString file = DroppedCalculation(event->mimeData());
  if (file.isEmpty()) return;
  event->acceptProposedAction();
  // After the drop has ended: the file manager waits for it while a question is open.
  QTimer::singleShot(0, this, [this, file] { shell_.OpenCalculationFile(FromQPath(file)); });
}

}  // namespace nv
