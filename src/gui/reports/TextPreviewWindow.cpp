/*
 * Shows text for printing in two ways. ShowLines fills a fixed-pitch, unwrapped text box, and
 * "Till skrivare" prints its lines through the printer and font dialogs. ShowPriceList reads the
 * food table's prices from the database directory and opens them in a print preview with an extra
 * save-as-text action. The text box exists only after EnsureBuilt.
 */
#include "gui/reports/TextPreviewWindow.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/Session.h"
#include "core/text/FileMessages.h"
#include "core/text/LineFile.h"
#include "core/text/Literal.h"
#include "export/PriceListDocument.h"
#include "gui/app/WindowTable.h"
#include "gui/reports/ReportPreview.h"
#include "gui/reports/TextPrinting.h"
#include "gui/widgets/QtText.h"

namespace nv {
using namespace literals;

TextPreviewWindow::TextPreviewWindow(Session& session, QWidget* parent)
    : BuiltOnShow(parent, Qt::Window), s_(session) {
  setObjectName(WindowName(WindowId::TextPreview));
  setWindowTitle(QString::fromUtf8("Så här kommer utskriften att se ut."));
  resize(760, 520);
}

void TextPreviewWindow::Build() {
  auto* v = new QVBoxLayout(this);
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName("Memo1");
  memo_->setFont(TextListFont());
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  v->addWidget(memo_, 1);
  auto* buttons = new QHBoxLayout;
  auto* print = new QPushButton(QString::fromUtf8("Till skrivare"), this);
  print->setObjectName("ButtonSkrivare");
  auto* close = new QPushButton(QString::fromUtf8("Stäng"), this);
  close->setObjectName("ButtonStang");
  buttons->addWidget(print);
  buttons->addStretch(1);
  buttons->addWidget(close);
  v->addLayout(buttons);
  connect(print, &QPushButton::clicked, this, &TextPreviewWindow::ButtonSkrivareClick);
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
}

QStringList TextPreviewWindow::Lines() const {
  // Before the window is built, memo_ is null and there are no lines.
  return memo_ ? TextBoxLines(memo_->toPlainText()) : QStringList();
}

void TextPreviewWindow::ShowLines(const QStringList& lines) {
  EnsureBuilt();
  memo_->clear();
  show();
  raise();
  for (const QString& line : lines) memo_->appendPlainText(line);
  // The cursor goes back to the start, so the box opens at the first line and not after the last
  // one appended.
  memo_->moveCursor(QTextCursor::Start);
  memo_->setFocus();
}

void TextPreviewWindow::ButtonSkrivareClick() {
  PrintTextListWithDialogs(this, Lines());
}

void TextPreviewWindow::ShowPriceList() {
  auto rows = ReadPriceList(s_.DatabaseDirPath(), s_.DecimalSeparator);
  // If the price list cannot be read, the error is shown and no preview opens.
  if (!rows) {
    s_.Ui.Message("Kan ej läsa livsmedelstabellen.\n"_w + rows.error());
    return;
  }
  auto doc = std::make_shared<PriceListDocument>(std::move(*rows), s_.Today ? s_.Today() : "");
  ReportPreview* preview = ShowPreview(doc, this);
  // The action holds a reference to the session, which must outlive the preview, and a copy of
  // doc's shared pointer, so the rows and date it saves are those being previewed.
  Session& s = s_;
  preview->AddAction(QString::fromUtf8("Spara som textfil"), [&s, doc] {
    // The dialog starts at the price-list file name in the work directory; a cancel saves nothing.
    const auto file = s.Ui.SaveFileName("Spara prislistan"_w, "Text|*.txt",
                                        s.WorkDirPath() / kPriceListFileName, true);
    if (!file) return;
    // A failed save is reported with the file's path through SaveFailedMessage.
    if (!SaveLines(*file, PriceListLines(doc->Rows(), doc->Date()))) {
      s.Ui.Message(SaveFailedMessage("Kan ej spara prislistan."_w, *file));
    }
  });
}

}  // namespace nv
