#include "gui/person/NormsWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/app/PersonCommands.h"
#include "core/app/Session.h"
#include "core/catalogue/TableStore.h"
#include "core/person/Norms.h"
#include "core/person/NormsGrid.h"
#include "gui/app/WindowTable.h"
#include "gui/tables/DataGrid.h"
#include "gui/tables/TableGridModel.h"
#include "gui/widgets/Ink.h"
#include "gui/widgets/QtText.h"

namespace nv {

NormsWindow::NormsWindow(Session& session, QWidget* parent)
    : BuiltOnShow(parent, Qt::Window), s_(session) {
  setObjectName(WindowName(WindowId::Norms));
  setWindowTitle(QString::fromUtf8("Dagsbehovet av energi och näringsämnen"));
  resize(920, 480);
  // An activity norm moves the table onto the row it took.
  changes_ = s_.Listen([this](const Change& change) {
    if (change.Norm || change.Activities) Refresh();
  });
}

void NormsWindow::Build() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(6);

  auto* blue =
      new QLabel(QString::fromUtf8("Klicka på den grupp du tillhör.\n"
                                   "Aktiv innebär sport eller anna fysisk aktivitet 4-5 gånger per "
                                   "vecka omfattande minst 30 minuter."),
                 this);
  blue->setObjectName("Memo1");
  SetInk(blue, Qt::blue);
  // Beside the blue text: which recommendations the table holds.
  auto* top = new QHBoxLayout;
  top->addWidget(blue, 1);
  normSet_ = new QLabel(this);
  normSet_->setObjectName("LabelNormer");
  normSet_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  top->addWidget(normSet_);
  layout->addLayout(top);

  grid_ = new DataGrid(s_, this);
  grid_->setObjectName("DBISAMDBGridNorm");
  grid_->SetAppendAllowed(true);
  layout->addWidget(grid_, 1);

  auto* bottom = new QHBoxLayout;
  unlockButton_ =
      new QPushButton(QString::fromUtf8("Klicka här för att ändra i normtabellen."), this);
  unlockButton_->setObjectName("Button1");
  bottom->addWidget(unlockButton_);
  redText_ = new QLabel(
      QString::fromUtf8("Ändringar sparas när man lämnar raden, så när du gjort ändringar "
                        "eller tillägg ska\n"
                        "du klicka på en annan rad, t.ex. raden ovan den där du ändrat."),
      this);
  redText_->setObjectName("Memo2");
  SetInk(redText_, Qt::red);
  redText_->hide();
  bottom->addWidget(redText_, 1);
  bottom->addStretch(0);
  layout->addLayout(bottom);

  connect(grid_, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& index) { ChooseRow(index.row()); });
  // Enter or Space takes the current row as well, so the window works from the keyboard.
  connect(grid_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
    if (!grid_->Editable()) ChooseRow(index.row());
  });
  auto* space = new QShortcut(Qt::Key_Space, grid_, nullptr, nullptr, Qt::WidgetShortcut);
  space->setObjectName("SpaceTakesRow");  // off while the table is being edited
  connect(space, &QShortcut::activated, this, [this] {
    if (grid_->currentIndex().isValid()) ChooseRow(grid_->currentIndex().row());
  });
  connect(unlockButton_, &QPushButton::clicked, this, &NormsWindow::Unlock);
}

void NormsWindow::ChooseRow(int row) {
  // The row the cursor left was stored before this click arrives; when the table refused
  // it, the cursor stayed there and the clicked row is not taken.
  if (grid_->currentIndex().row() != row) return;
  bool ok = false;
  const int nr = ToQ(grid_->gridModel()->Key(row)).toInt(&ok);
  if (!ok) return;
  ChooseStandardNorm(s_, nr);  // nothing for a row not yet in the table
}

void NormsWindow::OpenGrid() {
  if (gridOpen_) return;
  gridOpen_ = true;
  // The session's norms table, which the person's norm is taken from.
  grid_->SetTable(s_.Ref.Norms, NormGridColumns());
  grid_->SetOrder({});
  normSet_->setText(ToQ(NormSetCaption(s_.Dir)));
  grid_->setColumnWidth(grid_->gridModel()->ColumnOf("Norm"), 300);
}

void NormsWindow::Unlock() {
  if (UnlockNormTable(s_)) unlocked_ = true;
  Refresh();
}

void NormsWindow::Refresh() {
  if (!grid_) return;  // the first show reads the table
  redText_->setVisible(unlocked_);
  if (auto* space = grid_->findChild<QShortcut*>("SpaceTakesRow")) {
    space->setEnabled(!unlocked_);
  }
  unlockButton_->setVisible(!unlocked_);
  if (!gridOpen_) return;  // the first show opens the grid and refreshes
  grid_->SetEditable(unlocked_);
  // The row the person's norm was taken from (a pick here, or the activity norm).
  if (s_.Ref.Norms && s_.Ref.Norms->HasCurrent()) {
    const std::string nr = s_.Ref.Norms->TextByName("Nr");
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid() || grid_->gridModel()->Key(current.row()) != nr) grid_->GoToKey(nr);
  }
}

void NormsWindow::showEvent(QShowEvent* event) {
  CentreOnFirstShow();
  // Another program may have changed the table while the window was hidden.
  if (gridOpen_) {
    grid_->Reload();
  } else {
    OpenGrid();
  }
  Refresh();
  QWidget::showEvent(event);
}

void NormsWindow::hideEvent(QHideEvent* event) {
  // A change still in the row is not lost when the window goes.
  if (grid_) grid_->StoreChanges();
  QWidget::hideEvent(event);
}

}  // namespace nv
