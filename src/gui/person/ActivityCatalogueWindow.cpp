/*
 * Shows the activity catalogue for viewing and, once unlocked, for editing; the widgets are made
 * in Build on the first show. The unlock button changes the session's state, and Refresh then
 * swaps the buttons, shows the help text and lets columns be resized. The model's flags read the
 * same session flag, so cells become editable without further wiring. Save first commits any open
 * cell editor and then writes the catalogue to the session's directory.
 */
#include "gui/person/ActivityCatalogueWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/Session.h"
#include "core/person/ActivityCatalogue.h"
#include "gui/app/WindowTable.h"
#include "gui/person/ActivityCatalogueModel.h"
#include "gui/widgets/GridView.h"
#include "gui/widgets/Ink.h"

namespace nv {

ActivityCatalogueWindow::ActivityCatalogueWindow(Session& session, QWidget* parent)
    : BuiltOnShow(parent, Qt::Window), s_(session) {
  setObjectName(WindowName(WindowId::ActivityCatalogue));
  setWindowTitle(QString::fromUtf8("Aktiviteter med BMR-faktor."));
  resize(540, 560);
}

void ActivityCatalogueWindow::Build() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(6);

  model_ = new ActivityCatalogueModel(s_, this);
  grid_ = new GridView(this);
  grid_->setObjectName("StringGrid1");
  grid_->setModel(model_);
  grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  grid_->setColumnWidth(0, 360);
  grid_->setColumnWidth(1, 90);
  grid_->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(grid_, 1);

  blueText_ = new QLabel(
      QString::fromUtf8("Gör ev ändringar och tillägg och klicka sedan på Spara."), this);
  blueText_->setObjectName("Memo1");
  SetInk(blueText_, Qt::blue);
  layout->addWidget(blueText_);

  auto* buttons = new QHBoxLayout;
  unlockButton_ =
      new QPushButton(QString::fromUtf8("Klicka här för att ändra i aktivitetstabellen"), this);
  unlockButton_->setObjectName("Button1");
  saveButton_ = new QPushButton(QString::fromUtf8("Spara"), this);
  saveButton_->setObjectName("ButtonSpara");
  buttons->addWidget(unlockButton_);
  buttons->addWidget(saveButton_);
  buttons->addStretch(1);
  layout->addLayout(buttons);

  connect(unlockButton_, &QPushButton::clicked, this, [this] {
    UnlockActivityCatalogue(s_.Ui, s_.Person);
    // Button visibility and header mode do not follow the flag by themselves, so the window
    // refreshes after each unlock.
    Refresh();
  });
  connect(saveButton_, &QPushButton::clicked, this, [this] {
    // Text still in an open cell editor would otherwise be missing from the saved catalogue.
    grid_->CommitOpenEditor();
    SaveActivityCatalogue(s_.Ui, s_.Dir, s_.Person.ActivityCatalogue);
  });
}

void ActivityCatalogueWindow::Refresh() {
  // grid_ is null until Build has run.
  if (!grid_) return;  // the first show reads the catalogue
  const bool editable = s_.Person.ActivityCatalogueEditable;
  model_->Refresh();
  // Column widths can be changed once the catalogue is being edited.
  grid_->horizontalHeader()->setSectionResizeMode(editable ? QHeaderView::Interactive
                                                           : QHeaderView::Fixed);
  grid_->horizontalHeader()->setStretchLastSection(true);
  // The help text and Save appear only while editing. The unlock button appears only while locked.
  blueText_->setVisible(editable);
  saveButton_->setVisible(editable);
  unlockButton_->setVisible(!editable);
}

void ActivityCatalogueWindow::showEvent(QShowEvent* event) {
  // Picks up catalogue or lock changes made while the window was hidden.
  Refresh();
  QWidget::showEvent(event);
}

}  // namespace nv
