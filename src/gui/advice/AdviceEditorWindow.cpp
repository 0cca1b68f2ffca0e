#include "gui/advice/AdviceEditorWindow.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/advice/AdviceTexts.h"
#include "core/app/Session.h"
#include "gui/app/WindowTable.h"
#include "gui/widgets/QtText.h"

namespace nv {

AdviceEditorWindow::AdviceEditorWindow(Session& session, QWidget* parent)
    : BuiltOnShow(parent, Qt::Window), s_(session) {
  setObjectName(WindowName(WindowId::AdviceEditor));
  setWindowTitle(ToQ(kAdviceEditorCaption));
  resize(720, 520);
  // The boxes hold the texts read at start; from then on what the user types, saved or not.
  boxes_ = SplitAdviceLines(s_.Ref.AdviceLines);
}

void AdviceEditorWindow::Build() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);

  // The 32 captions: one row per nutrient, its four bands side by side.
  auto* group = new QGroupBox(this);
  group->setObjectName("RadioGroup1");
  auto* grid = new QGridLayout(group);
  grid->setVerticalSpacing(2);
  selector_ = new QButtonGroup(this);
  const auto& captions = AdviceEditorCaptions();
  for (int k = 0; k < kAdviceTextCount; ++k) {
    auto* b = new QRadioButton(ToQ(captions[static_cast<std::size_t>(k)]), group);
    b->setObjectName(QString("RadioButton%1").arg(k + 1));
    selector_->addButton(b, k);
    grid->addWidget(b, k / 4, k % 4);
  }
  layout->addWidget(group);

  auto* memos = new QWidget(this);
  auto* stack = new QVBoxLayout(memos);
  stack->setContentsMargins(0, 0, 0, 0);
  for (int k = 0; k < kAdviceTextCount; ++k) {
    auto* memo = new QPlainTextEdit(memos);
    memo->setObjectName(QString("Memo%1").arg(k + 1));
    memo->setMinimumHeight(140);
    stack->addWidget(memo);
    memos_[static_cast<std::size_t>(k)] = memo;
    connect(memo, &QPlainTextEdit::textChanged, this, [this, k, memo] {
      if (!filling_) SetAdviceEditorText(boxes_, k, FromQ(memo->toPlainText()));
    });
  }
  layout->addWidget(memos, 1);

  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton(ToQ(kAdviceSaveButton), this);
  save->setObjectName("Button1");
  buttons->addWidget(save);
  buttons->addStretch(1);
  layout->addLayout(buttons);

  connect(selector_, &QButtonGroup::idClicked, this, &AdviceEditorWindow::SelectText);
  connect(save, &QPushButton::clicked, this, &AdviceEditorWindow::Save);
  selector_->button(0)->setChecked(true);
  SelectText(0);
}

bool AdviceEditorWindow::OpenBehindPassword() {
  if (!OpenAdviceEditor(s_.Ui)) return false;
  show();
  raise();
  activateWindow();
  return true;
}

void AdviceEditorWindow::SelectText(int k) {
  if (k < 0 || k >= kAdviceTextCount) return;
  EnsureBuilt();
  if (QAbstractButton* b = selector_->button(k)) b->setChecked(true);
  for (int i = 0; i < kAdviceTextCount; ++i)
    memos_[static_cast<std::size_t>(i)]->setVisible(i == k);
}

void AdviceEditorWindow::Save() {
  SaveAdviceTexts(s_.Ui, s_.Dir, s_.Ref, boxes_);
}

void AdviceEditorWindow::showEvent(QShowEvent* event) {
  // The boxes take the texts read at start once; from then on they keep what the user
  // typed, saved or not, until the program ends.
  if (!filled_) {
    filled_ = true;
    filling_ = true;
    for (int k = 0; k < kAdviceTextCount; ++k) {
      memos_[static_cast<std::size_t>(k)]->setPlainText(ToQ(AdviceEditorText(boxes_, k)));
    }
    filling_ = false;
  }
  QWidget::showEvent(event);
}

}  // namespace nv
