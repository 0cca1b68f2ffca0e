/*
 * The shopping-list window shows what the plan needs for the ticked days in a read-only table and
 * can preview it, save it as a file or hide itself. ShowList ticks the days that have food without
 * signals and then fills once; every later tick fills again. Fill stores the composed list in
 * list_, and Print and SaveToFile read only list_, so what they write is what the table shows.
 * Fill reads days_ and table_, which exist only after EnsureBuilt.
 */
#include "gui/reports/ShoppingListWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/app/Session.h"
#include "core/text/LineFile.h"
#include "core/text/Literal.h"
#include "export/BandedReport.h"
#include "export/ReportExport.h"
#include "gui/app/WindowTable.h"
#include "gui/reports/ReportPreview.h"
#include "gui/widgets/QtText.h"

namespace nv {
using namespace literals;

// Nothing is built here; Build runs when EnsureBuilt is first called.
ShoppingListWindow::ShoppingListWindow(Session& session, QWidget* parent)
    : BuiltOnShow(parent, Qt::Window), s_(session) {
  setObjectName(WindowName(WindowId::ShoppingList));
  setWindowTitle(ToQ(kShoppingListTitle));
  resize(720, 560);
}

void ShoppingListWindow::Build() {
  auto* v = new QVBoxLayout(this);
  auto* dayRow = new QHBoxLayout;
  for (int d = 0; d < kDays; ++d) {
    auto* box = new QCheckBox(QString("Dag%1").arg(d + 1), this);
    box->setObjectName(QString("CheckBoxDag%1").arg(d + 1));
    // Each toggle composes the whole list again from the current plan.
    connect(box, &QCheckBox::toggled, this, [this] { Fill(); });
    days_[static_cast<std::size_t>(d)] = box;
    dayRow->addWidget(box);
  }
  dayRow->addStretch(1);
  v->addLayout(dayRow);

  // The column count follows kShoppingColumns; the first column stretches and the others fit their
  // contents.
  table_ = new QTableWidget(0, static_cast<int>(kShoppingColumns.size()), this);
  table_->setObjectName("GridInkop");
  QStringList headers;
  for (const std::string& c : kShoppingColumns) headers << ToQ(c);
  table_->setHorizontalHeaderLabels(headers);
  table_->verticalHeader()->hide();
  // Rows are the font's height plus 6 pixels.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->setWordWrap(false);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int c = 1; c < table_->columnCount(); ++c) {
    table_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  }
  v->addWidget(table_, 1);

  auto* buttons = new QHBoxLayout;
  auto* print = new QPushButton("Skriv ut", this);
  print->setObjectName("ButtonSkrivUt");
  connect(print, &QPushButton::clicked, this, &ShoppingListWindow::Print);
  buttons->addWidget(print);
  buttons->addSpacing(16);
  fileType_ = new QComboBox(this);
  fileType_->setObjectName("ComboBoxFiltyp");
  // SaveToFile casts the index to ShoppingFileType, so this order must match that enum.
  fileType_->addItems({"Acrobat Reader (PDF)", "Word (RTF)", "Excel", "Internet (HTML)", "Text"});
  buttons->addWidget(fileType_);
  auto* save = new QPushButton("Spara som fil", this);
  save->setObjectName("ButtonSpara");
  connect(save, &QPushButton::clicked, this, &ShoppingListWindow::SaveToFile);
  buttons->addWidget(save);
  buttons->addStretch(1);
  auto* close = new QPushButton(QString::fromUtf8("Stäng"), this);
  close->setObjectName("ButtonStang");
  // Closing only hides the window, so list_ and the table remain for the next show.
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  buttons->addWidget(close);
  v->addLayout(buttons);
}

void ShoppingListWindow::ShowList() {
  EnsureBuilt();
  const DayChoice withFood = DaysWithFood(s_.Doc.Plan());
  for (int d = 0; d < kDays; ++d) {
    // The blocker stops the toggled signal, which would otherwise compose the list once for each
    // box changed; a single Fill follows.
    const QSignalBlocker block(days_[static_cast<std::size_t>(d)]);
    days_[static_cast<std::size_t>(d)]->setChecked(withFood[static_cast<std::size_t>(d)]);
  }
  Fill();
}

void ShoppingListWindow::Fill() {
  // Value-initialised to all false, then set from the boxes.
  DayChoice days{};
  for (int d = 0; d < kDays; ++d) {
    days[static_cast<std::size_t>(d)] = days_[static_cast<std::size_t>(d)]->isChecked();
  }
  // list_ is replaced on every fill.
  list_ = ComposeShoppingList(s_.Doc.Plan(), days, s_.Ref.FoodList, s_.DecimalSeparator);
  const std::vector<ShoppingRow> rows = ShoppingRows(list_, s_.DecimalSeparator);
  table_->setRowCount(static_cast<int>(rows.size()));
  QFont bold = table_->font();
  bold.setBold(true);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const ShoppingRow& row = rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < table_->columnCount(); ++c) {
      QString text = ToQ(row.Cells[static_cast<std::size_t>(c)]);
      // Food rows are indented four spaces in the first column; rows of any other kind are bold.
      if (c == 0 && row.Kind == ShoppingRow::Kind::Food) text.prepend("    ");
      auto* item = new QTableWidgetItem(text);
      // Every column after the first is right-aligned.
      if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (row.Kind != ShoppingRow::Kind::Food) item->setFont(bold);
      table_->setItem(r, c, item);
    }
  }
}

void ShoppingListWindow::Print() {
  // The heading is empty, and the date is empty without a Today function.
  ReportDocument doc =
      ShoppingListDocument(list_, s_.DecimalSeparator, "", s_.Today ? s_.Today() : "");
  preview_ = ShowPreview(std::make_shared<BandedReport>(std::move(doc)), this);
}

void ShoppingListWindow::SaveToFile() {
  const auto type = static_cast<ShoppingFileType>(fileType_->currentIndex());
  const auto file = AskShoppingFile(s_.Ui, s_.WorkDirPath(), type);
  if (!file) return;
  ExportStatus written;
  // ShoppingDevice gives Screen for the plain-text choice, which is written as lines of text
  // instead of exported.
  const ReportDevice device = ShoppingDevice(type);
  if (device == ReportDevice::Screen) {
    auto saved = SaveLines(*file, ShoppingListText(list_, s_.DecimalSeparator));
    // Only a failure assigns written, so a successful text save leaves it as constructed.
    if (!saved) written = ExportFailure(ToQ(saved.error()));
  } else {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ReportDocument doc =
        ShoppingListDocument(list_, s_.DecimalSeparator, "", s_.Today ? s_.Today() : "");
    written = ExportReport(device, doc, QString::fromStdString(file->string()));
    QApplication::restoreOverrideCursor();
  }
  // Both branches report a failure the same way: the file's path, then the error.
  if (!written) {
    s_.Ui.Message("Kan ej skriva utskriften till filen "_w +
                  FromQ(QString::fromStdString(file->string())) + ".\n" + FromQ(written.error()));
  }
}

}  // namespace nv
