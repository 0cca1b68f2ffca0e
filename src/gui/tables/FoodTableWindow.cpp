#include "gui/tables/FoodTableWindow.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/app/Session.h"
#include "gui/app/WindowTable.h"
#include "gui/tables/DataGrid.h"
#include "gui/tables/TableGridModel.h"
#include "gui/widgets/QtText.h"

namespace nv {

namespace {

// Keys that move the cursor or the focus, close the window, copy, or are modifiers on
// their own: they browse and do not type into the grid.
GridKey KindOf(const QKeyEvent* key) {
  if (key->matches(QKeySequence::Copy)) return GridKey::Moves;
  switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
      return GridKey::Moves;
    default:
      return GridKey::Edits;
  }
}

}  // namespace

FoodTableWindow::FoodTableWindow(Session& session, QWidget* parent)
    : BuiltOnShow(parent, Qt::Window), s_(session) {
  setObjectName(WindowName(WindowId::FoodTable));
  setWindowTitle(ToQ(kFoodTableCaption));
  resize(1000, 620);
}

void FoodTableWindow::Build() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(6);

  grid_ = new DataGrid(s_, this);
  grid_->setObjectName("DBISAMDBGrid1");
  grid_->installEventFilter(this);
  layout->addWidget(grid_, 1);

  auto* bottom = new QHBoxLayout;
  auto* orders = new QButtonGroup(this);
  orders->setExclusive(true);
  numberButton_ = new QToolButton(this);
  numberButton_->setObjectName("SpeedButton1");
  numberButton_->setText(ToQ(kFoodTableNumberOrder));
  numberButton_->setCheckable(true);
  nameButton_ = new QToolButton(this);
  nameButton_->setObjectName("SpeedButton2");
  nameButton_->setText(ToQ(kFoodTableAlphabetical));
  nameButton_->setCheckable(true);
  orders_ = orders;
  orders->addButton(numberButton_);
  orders->addButton(nameButton_);
  bottom->addWidget(numberButton_);
  bottom->addWidget(nameButton_);
  bottom->addSpacing(12);

  unlockButton_ = new QPushButton(ToQ(kFoodTableUnlockButton), this);
  unlockButton_->setObjectName("Button1");
  bottom->addWidget(unlockButton_);
  priceListButton_ = new QPushButton(ToQ(kFoodTablePriceListButton), this);
  priceListButton_->setObjectName("Button2");
  bottom->addWidget(priceListButton_);
  bottom->addSpacing(12);

  const auto& lines = FoodTableInstruction();
  instruction_ = new QLabel(ToQ(lines[0]) + "\n" + ToQ(lines[1]) + "\n" + ToQ(lines[2]), this);
  instruction_->setObjectName("Memo1");
  instruction_->setFrameShape(QFrame::StyledPanel);
  instruction_->setStyleSheet("QLabel { background: white; color: black; padding: 2px 4px; }");
  bottom->addWidget(instruction_, 1);
  bottom->addStretch(0);
  layout->addLayout(bottom);

  connect(numberButton_, &QToolButton::clicked, this, [this] { Order(FoodTableOrder::Number); });
  connect(nameButton_, &QToolButton::clicked, this,
          [this] { Order(FoodTableOrder::Alphabetical); });
  connect(unlockButton_, &QPushButton::clicked, this, &FoodTableWindow::Unlock);
  connect(priceListButton_, &QPushButton::clicked, this, [this] {
    grid_->StoreChanges();
    emit priceListRequested();
  });
  Refresh();
}

void FoodTableWindow::OpenGrid() {
  if (gridOpen_) return;
  gridOpen_ = true;
  // The session's food table, which the main window's food list was read from.
  grid_->SetTable(s_.Ref.Foods, FoodTableColumns());
  TableGridModel* model = grid_->gridModel();
  model->SetCompanion(&s_.Ref.Extras);
  // The guidelines are worked out again from the tables as they now are.
  connect(model, &TableGridModel::rowStored, this, [this] { s_.Ref.Guidelines.reset(); });
  ShowGuidelineGroups(*model);
  grid_->setColumnWidth(model->ColumnOf("Livsmedel"), 300);
  grid_->setColumnWidth(model->ColumnOf("Grupp2"), 90);
  grid_->setColumnWidth(model->ColumnOf("Grupp1"), 110);
  grid_->setColumnWidth(model->ColumnOf(kGuidelineGroupField), 170);
  grid_->SetOrder({});  // the order at opening: the primary index
  grid_->SetEditable(browser_.Unlocked);
}

void FoodTableWindow::Order(FoodTableOrder order) {
  OpenGrid();
  // A row the table refuses stays, and so does the order it is shown in.
  if (!grid_->StoreChanges()) {
    Refresh();
    return;
  }
  grid_->SetOrder(ChooseFoodTableOrder(browser_, order));
  Refresh();
}

void FoodTableWindow::Unlock() {
  OpenGrid();
  if (UnlockFoodTable(s_.Ui, s_.EditPassword, browser_)) {
    if (auto opened = OpenExtrasForEditing(s_.Ref, s_.DatabaseDirPath()); !opened) {
      s_.Ui.Message(opened.error());
    }
  }
  Refresh();
}

void FoodTableWindow::ShowGuidelineGroups(TableGridModel& model) {
  const int column = model.ColumnOf(kGuidelineGroupField);
  if (column < 0) return;
  auto rules = GuidelineClassification::Load(s_.Dir);
  // A table of rules the user broke is named where the guidelines are computed; here the
  // foods then show only the groups chosen for them.
  if (rules) rules_ = std::move(*rules);
  TableGridModel::CellTexts texts;
  texts.shown = [this, &model](int row, const std::string& stored, bool editing) {
    return GuidelineGroupCellText(stored, model.FieldText(row, "Livsmedel"),
                                  model.FieldText(row, "Grupp1"), rules_ ? &*rules_ : nullptr,
                                  editing);
  };
  texts.input = [](const std::string& typed) { return GuidelineGroupInput(typed); };
  model.SetCellTexts(column, std::move(texts));
}

void FoodTableWindow::Refresh() {
  grid_->SetEditable(browser_.Unlocked);
  // Neither button is pressed until an order is chosen.
  orders_->setExclusive(false);
  numberButton_->setChecked(browser_.Order == FoodTableOrder::Number);
  nameButton_->setChecked(browser_.Order == FoodTableOrder::Alphabetical);
  orders_->setExclusive(true);
  priceListButton_->setVisible(browser_.PriceListVisible);
  instruction_->setVisible(browser_.InstructionVisible);
}

bool FoodTableWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!FoodTableKeyPress(s_.Ui, browser_, KindOf(key))) return true;
  }
  return QWidget::eventFilter(watched, event);
}

void FoodTableWindow::showEvent(QShowEvent* event) {
  // Prices typed into the meal grid go into the table too: show them.
  if (gridOpen_) {
    grid_->Reload();
  } else {
    OpenGrid();
  }
  QWidget::showEvent(event);
}

void FoodTableWindow::hideEvent(QHideEvent* event) {
  if (grid_) grid_->StoreChanges();
  QWidget::hideEvent(event);
}

}  // namespace nv
