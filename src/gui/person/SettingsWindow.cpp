/*
 * Builds three framed groups side by side on the first show: a grid of meal shares with "Ändra"
 * and "Verkställ", a grid of energy distribution, and the price question. Both grids edit the
 * window's one SettingsEdit through their models. The meal grid takes cells 0 to kMealShareCells -
 * 1 and the energy grid takes the rest up to kSettingsCells. "Ändra" sets Unlocked when the
 * password is right, and "Verkställ" passes the typed cells to ApplySettings. The price buttons
 * act on the person at once and change only the red status label.
 */
#include "gui/person/SettingsWindow.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/Session.h"
#include "core/person/Settings.h"
#include "gui/app/WindowTable.h"
#include "gui/person/SettingsGridModel.h"
#include "gui/widgets/GridView.h"
#include "gui/widgets/Ink.h"
#include "gui/widgets/QtText.h"

namespace nv {

namespace {

QLabel* BlueText(const char* name, const std::array<std::string, 2>& lines, QWidget* parent) {
  // The two lines are joined with a newline into one label.
  auto* label = new QLabel(ToQ(lines[0]) + "\n" + ToQ(lines[1]), parent);
  label->setObjectName(name);
  SetInk(label, Qt::blue);
  return label;
}

GridView* SettingsGrid(const char* name, SettingsGridModel* model, QWidget* parent) {
  auto* grid = new GridView(parent);
  grid->setObjectName(name);
  grid->setModel(model);
  grid->setAlternatingRowColors(false);
  grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  grid->horizontalHeader()->setStretchLastSection(true);
  // Rows keep the default height, so the height computed below fits every row.
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The header plus every row plus 4 pixels of margin, so that with the scroll bars off no row is
  // cut: a header of 20 and five rows of 30 give 174.
  const int height = grid->horizontalHeader()->sizeHint().height() +
                     model->rowCount() * grid->verticalHeader()->defaultSectionSize() + 4;
  grid->setFixedSize(250, height);
  return grid;
}

QWidget* Group(QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setFrameShape(QFrame::StyledPanel);
  return frame;
}

}  // namespace

SettingsWindow::SettingsWindow(Session& session, QWidget* parent)
    : BuiltOnShow(parent, Qt::Window), s_(session) {
  setObjectName(WindowName(WindowId::Settings));
  setWindowTitle(QString::fromUtf8("Inställningar"));
}

void SettingsWindow::Build() {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->setSpacing(10);
  layout->addWidget(BuildMealGroup(), 0, Qt::AlignTop);
  layout->addWidget(BuildEnergyGroup(), 0, Qt::AlignTop);
  layout->addWidget(BuildPriceGroup(), 0, Qt::AlignTop);
}

QWidget* SettingsWindow::BuildMealGroup() {
  const SettingsGridLabels& labels = SettingsLabels();
  QWidget* group = Group(this);
  auto* v = new QVBoxLayout(group);
  v->addWidget(BlueText("Memo1", labels.MealHeading, group));
  // The window owns the model, not the frame, and the model holds a reference to edit_.
  mealModel_ = new SettingsGridModel(edit_, 0, kMealShareCells, ToQ(labels.MealTitle), this);
  mealGrid_ = SettingsGrid("StringGrid1", mealModel_, group);
  v->addWidget(mealGrid_);
  auto* buttons = new QHBoxLayout;
  auto* change = new QPushButton(QString::fromUtf8("Ändra"), group);
  change->setObjectName("Button1");
  applyButton_ = new QPushButton(QString::fromUtf8("Verkställ"), group);
  applyButton_->setObjectName("Button2");
  buttons->addWidget(change);
  buttons->addWidget(applyButton_);
  buttons->addStretch(1);
  v->addLayout(buttons);
  v->addStretch(1);

  // A wrong password leaves Unlocked as it was; Refresh runs either way.
  connect(change, &QPushButton::clicked, this, [this] {
    // The built-in password unlocks the grids for the rest of the run.
    if (AskPassword(s_.Ui, kDefaultPassword) == PasswordResult::Right) edit_.Unlocked = true;
    Refresh();
  });
  connect(applyButton_, &QPushButton::clicked, this, [this] {
    // A cell still being typed is committed to edit_.Cells before the cells are applied.
    mealGrid_->CommitOpenEditor();
    energyGrid_->CommitOpenEditor();
    if (edit_.Unlocked) ApplySettings(s_.Ui, s_.Person, s_.Dir, edit_.Cells);
    // Unlocked stays set, so Refresh keeps the cells as typed rather than reloading them.
    Refresh();
  });
  return group;
}

QWidget* SettingsWindow::BuildEnergyGroup() {
  const SettingsGridLabels& labels = SettingsLabels();
  QWidget* group = Group(this);
  auto* v = new QVBoxLayout(group);
  v->addWidget(BlueText("Memo2", labels.EnergyHeading, group));
  // The energy grid holds every cell after the meal shares.
  energyModel_ = new SettingsGridModel(edit_, kMealShareCells, kSettingsCells - kMealShareCells,
                                       ToQ(labels.EnergyTitle), this);
  energyGrid_ = SettingsGrid("StringGrid2", energyModel_, group);
  v->addWidget(energyGrid_);
  v->addStretch(1);
  return group;
}

QWidget* SettingsWindow::BuildPriceGroup() {
  QWidget* group = Group(this);
  auto* v = new QVBoxLayout(group);
  auto* question = new QLabel(ToQ(SettingsLabels().PriceQuestion), group);
  question->setObjectName("Memo3");
  SetInk(question, Qt::blue);
  v->addWidget(question);
  auto* buttons = new QHBoxLayout;
  auto* yes = new QPushButton("JA", group);
  yes->setObjectName("Button3");
  auto* no = new QPushButton("NEJ", group);
  no->setObjectName("Button4");
  buttons->addWidget(yes);
  buttons->addWidget(no);
  buttons->addStretch(1);
  v->addLayout(buttons);
  // "Priser kan ändras." at start; after "JA" or "NEJ", what they did.
  priceStatus_ = new QLabel(
      ToQ(s_.Person.Settings().PricesLocked ? PriceStatusText(true) : kPriceStatusAtStart), group);
  priceStatus_->setObjectName("Label1");
  SetInk(priceStatus_, Qt::red);
  v->addWidget(priceStatus_);
  v->addStretch(1);

  connect(yes, &QPushButton::clicked, this, [this] {
    // The label changes only when UnlockPrices reports success; a refusal leaves its text.
    if (UnlockPrices(s_.Ui, s_.Person, s_.Dir, s_.EditPassword)) {
      priceStatus_->setText(ToQ(PriceStatusText(false)));
    }
  });
  connect(no, &QPushButton::clicked, this, [this] {
    if (LockPrices(s_.Ui, s_.Person, s_.Dir)) priceStatus_->setText(ToQ(PriceStatusText(true)));
  });
  return group;
}

void SettingsWindow::Refresh() {
  // Before Build the models and grids are null.
  if (!IsBuilt()) return;  // the first show reads the settings
  const bool unlocked = edit_.Unlocked;
  // Locked, the cells show the settings in use; unlocked, what is typed until "Verkställ".
  if (!unlocked) edit_.Cells = s_.Person.SettingsTexts;
  mealModel_->Refresh();
  energyModel_->Refresh();
  // Locked grids cannot even be selected.
  mealGrid_->setEnabled(unlocked);
  energyGrid_->setEnabled(unlocked);
  applyButton_->setVisible(unlocked);
}

void SettingsWindow::showEvent(QShowEvent* event) {
  CentreOnFirstShow();
  // Runs on every show, so a locked window shows the settings in use.
  Refresh();
  QWidget::showEvent(event);
}

}  // namespace nv
