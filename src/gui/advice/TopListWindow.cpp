#include "gui/advice/TopListWindow.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/app/Session.h"
#include "gui/app/WindowTable.h"
#include "gui/widgets/Ink.h"
#include "gui/widgets/QtText.h"

namespace nv {

TopListWindow::TopListWindow(Session& session, QWidget* parent)
    : BuiltOnShow(parent, Qt::Window), s_(session) {
  setObjectName(WindowName(WindowId::TopList));
  setWindowTitle(ToQ(kTopListCaption));
  resize(760, 560);
}

void TopListWindow::Build() {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setHorizontalSpacing(10);

  auto* prompt = new QLabel(ToQ(kTopListPrompt), this);
  prompt->setObjectName("Label3");
  QFont bold = prompt->font();
  bold.setBold(true);
  prompt->setFont(bold);
  layout->addWidget(prompt, 0, 0, 1, 2);

  auto* nutrientLabel = new QLabel(ToQ(kTopListNutrientLabel), this);
  nutrientLabel->setObjectName("Label1");
  layout->addWidget(nutrientLabel, 1, 0);
  nutrients_ = new QListWidget(this);
  nutrients_->setObjectName("ListBox1");
  SetInk(nutrients_, Qt::blue, QPalette::Text, QPalette::Base);
  nutrients_->setFixedWidth(230);
  nutrientLabel->setBuddy(nutrients_);
  layout->addWidget(nutrients_, 2, 0);

  auto* group = new QGroupBox(ToQ(kTopListDisplayCaption), this);
  group->setObjectName("RadioGroup1");
  auto* choices = new QHBoxLayout(group);
  display_ = new QButtonGroup(this);
  for (int item = 0; item < 2; ++item) {
    auto* b = new QRadioButton(ToQ(kTopListDisplayItems[item]), group);
    b->setObjectName(item == TopListView::kPerPortion ? "RadioPerPortion" : "RadioPer100g");
    display_->addButton(b, item);
    choices->addWidget(b);
  }
  display_->button(view_.Display)->setChecked(true);
  layout->addWidget(group, 3, 0);

  heading_ = new QLabel(this);
  heading_->setObjectName("Label2");
  layout->addWidget(heading_, 1, 1);
  results_ = new QListWidget(this);
  results_->setObjectName("ListBoxSynlig");
  SetInk(results_, Qt::red, QPalette::Text, QPalette::Base);
  // The amounts stand right-aligned in ten characters: a fixed-pitch font keeps them in line.
  results_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  results_->setMinimumWidth(420);
  layout->addWidget(results_, 2, 1, 2, 1);
  layout->setColumnStretch(1, 1);
  layout->setRowStretch(2, 1);

  // Every click chooses, also on the entry already chosen (the table may have changed
  // since), and so does moving through the list with the keys; the list becoming current
  // when it gets the focus does not.
  nutrients_->installEventFilter(this);
  connect(nutrients_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!keyMoved_ || row < 0) return;
    keyMoved_ = false;
    ChooseTopListNutrient(s_.Ref, view_, row);
    Show();
  });
  connect(nutrients_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    ChooseTopListNutrient(s_.Ref, view_, nutrients_->row(item));
    Show();
  });
  connect(display_, &QButtonGroup::idClicked, this, [this](int item) {
    ChangeTopListDisplay(s_.Ref, view_, item);
    Show();
  });

  Fill();
  Show();
}

void TopListWindow::Fill() {
  nutrients_->clear();
  for (const std::string& text : TopListNutrientTexts(s_.Ref.Catalogue))
    nutrients_->addItem(ToQ(text));
}

void TopListWindow::Show() {
  heading_->setText(ToQ(view_.Heading));
  results_->clear();
  for (const std::string& line : view_.Results) results_->addItem(ToQ(line));
  if (!view_.Note.empty()) {
    auto* note = new QListWidgetItem(ToQ(view_.Note), results_);
    note->setFlags(Qt::NoItemFlags);  // a remark, not a food to choose
  }
}

bool TopListWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == nutrients_ && event->type() == QEvent::KeyPress) keyMoved_ = true;
  return QWidget::eventFilter(watched, event);
}

void TopListWindow::showEvent(QShowEvent* event) {
  // The catalogue is read before the windows are made; a list made without it is filled now.
  if (nutrients_->count() == 0) Fill();
  QWidget::showEvent(event);
}

}  // namespace nv
