/*
 * Fills a text box on light yellow with the tips that ComputeTips gives for the session's
 * analysis, its current day and its reference data, then brings the window to the front. The text
 * can be edited and sent to the printer. The widgets come from Build, which ShowTips reaches
 * through EnsureBuilt, and printing reads the box's current text through Lines.
 */
#include "gui/advice/AdviceWindow.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/advice/Tips.h"
#include "core/app/Session.h"
#include "gui/app/WindowTable.h"
#include "gui/reports/TextPrinting.h"
#include "gui/widgets/Ink.h"
#include "gui/widgets/QtText.h"

namespace nv {

AdviceWindow::AdviceWindow(Session& session, QWidget* parent)
    : BuiltOnShow(parent, Qt::Window), s_(session) {
  setObjectName(WindowName(WindowId::Advice));
  setWindowTitle(QString::fromUtf8("Goda råd"));
  resize(640, 560);
}

void AdviceWindow::Build() {
  auto* v = new QVBoxLayout(this);
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName("MemoKommentar");
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Black on light yellow, whatever the palette's own text colour is.
  SetPaper(memo_, QColor(255, 255, 225), Qt::black, QPalette::Text, QPalette::Base);
  v->addWidget(memo_, 1);
  auto* buttons = new QHBoxLayout;
  auto* print = new QPushButton(QString::fromUtf8("Till skrivare"), this);
  print->setObjectName("ButtonSkrivare");
  buttons->addWidget(print);
  buttons->addStretch(1);
  v->addLayout(buttons);
  // The lambda calls Lines when the button is clicked, so the printout carries any edits made in
  // the box.
  connect(print, &QPushButton::clicked, this, [this] { PrintTextListWithDialogs(this, Lines()); });
}

QStringList AdviceWindow::Lines() const {
  // memo_ stays null until Build has run, so before that Lines gives an empty list.
  return memo_ ? TextBoxLines(memo_->toPlainText()) : QStringList();
}

void AdviceWindow::ShowTips() {
  EnsureBuilt();
  // The box is cleared first, so each call shows only the current day's tips and drops earlier
  // text and edits.
  memo_->clear();
  for (const std::string& line : ComputeTips(s_.Analysis, s_.Doc.Day(), s_.Ref))
    memo_->appendPlainText(ToQ(line));
  // After the appends the cursor sits at the end, so it is moved back and the window opens at the
  // first tip.
  memo_->moveCursor(QTextCursor::Start);
  show();
  raise();
  activateWindow();
}

}  // namespace nv
