/*
 * Shows the nutrients of one meal-grid row, row_, as a fixed grid filled from NumbersOf. Row 0 of
 * the view becomes the table header, and view rows 1 and up go to table rows shifted down by one.
 * Refresh does work only while open_ is set, which ShowAndFill sets and closeEvent clears, and
 * only after Build has made grid_. It is triggered by session changes to totals, focus or
 * selection, and by a new row. Items are created only when a cell first gets text, and a text or
 * tooltip is set only when it differs.
 */
#include "gui/analysis/NumbersWindow.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/analysis/NumbersView.h"
#include "core/app/Session.h"
#include "gui/app/Shell.h"
#include "gui/app/WindowTable.h"
#include "gui/widgets/QtText.h"

namespace nv {

namespace {
// Pixel widths per column. Build sums them for the window width: 70+214+70+70 = 424.
constexpr int kColumnWidths[kNumbersColumns] = {70, 214, 70, 70};
}

NumbersWindow::NumbersWindow(Session& session, QWidget* parent)
    : BuiltOnShow(parent, Qt::Window | Qt::WindowStaysOnTopHint), s_(session) {
  setObjectName(WindowName(WindowId::Numbers));
  setWindowTitle(QString::fromUtf8("Klicka på en rad i måltiden för att se radens näring."));
  changes_ = s_.Listen([this](const Change& change) {
    // While the window is closed, changes are ignored. ShowAndFill fills it again when it reopens.
    if (open_ && (change.ChangesTotals() || change.Focus || change.Selection)) Refresh();
  });
}

void NumbersWindow::ShowRow(int row) {
  // An unchanged row costs nothing.
  if (row == row_) return;
  row_ = row;
  if (open_) Refresh();
}

void NumbersWindow::Build() {
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  // Row 0 of the window's grid is the table's header; rows 1..99 are the table's rows.
  grid_ = new QTableWidget(kNumbersRows - 1, kNumbersColumns, this);
  grid_->setObjectName("StringGrid1");
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(18);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->horizontalHeader()->setHighlightSections(false);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setFocusPolicy(Qt::NoFocus);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setTextElideMode(Qt::ElideNone);
  grid_->setWordWrap(false);
  QFont small = grid_->font();
  small.setPixelSize(11);
  grid_->setFont(small);
  // The window fits the grid: 2 frame widths + 18 + 424. With a 1-pixel frame that gives 444.
  int width = 2 * grid_->frameWidth() + 18;
  for (int c = 0; c < kNumbersColumns; ++c) {
    grid_->setColumnWidth(c, kColumnWidths[c]);
    grid_->setHorizontalHeaderItem(c, new QTableWidgetItem);
    width += kColumnWidths[c];
  }
  v->addWidget(grid_);
  resize(width, 420);
}

void NumbersWindow::Refresh() {
  // grid_ is null until Build, so calls before the first show return here.
  if (!grid_) return;  // refilled when it is shown
  const NumbersView view = NumbersOf(s_.Analysis, s_.Doc, s_.Person.Selection(), s_.Ref.Catalogue,
                                     row_, s_.DecimalSeparator);
  for (int c = 0; c < kNumbersColumns; ++c) {
    QString head = ToQ(view.Cells[0][static_cast<std::size_t>(c)]);
    if (c == 1) {
      // A long name is cut at its end; the grams always show.
      const QFontMetrics fm(grid_->horizontalHeader()->font());
      const QString grams = ToQ(view.HeaderGrams);
      // Example: column width 214, minus 10, minus grams 40 pixels wide, leaves 164 pixels for the
      // name. A negative room is clamped to 0.
      const int room = grid_->columnWidth(c) - 10 - fm.horizontalAdvance(grams);
      head = fm.elidedText(ToQ(view.HeaderName), Qt::ElideRight, std::max(room, 0)) + grams;
      // The full, uncut header text is kept as the tooltip.
      grid_->horizontalHeaderItem(c)->setToolTip(ToQ(view.Cells[0][1]));
    }
    QTableWidgetItem* h = grid_->horizontalHeaderItem(c);
    if (h->text() != head) h->setText(head);
    // View row r goes to grid row r-1, because view row 0 is the header.
    for (int r = 1; r < kNumbersRows; ++r) {
      const QString text =
          ToQ(view.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
      QTableWidgetItem* it = grid_->item(r - 1, c);
      if (!it) {
        if (text.isEmpty()) continue;  // cells get their items when they first get a text
        it = NewItem(c);
        grid_->setItem(r - 1, c, it);
      }
      // A text is set only when it differs, so unchanged cells cause no repaint.
      if (it->text() != text) it->setText(text);
      const QString tip =
          ToQ(view.Missing[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
      if (it->toolTip() != tip) it->setToolTip(tip);
    }
  }
}

QTableWidgetItem* NumbersWindow::NewItem(int col) const {
  auto* item = new QTableWidgetItem;
  // The amounts are padded to a width; a fixed-pitch font keeps them in line.
  if (col > 0) {
    QFont mono("Courier New");
    mono.setStyleHint(QFont::TypeWriter);
    mono.setPixelSize(12);
    item->setFont(mono);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  return item;
}

void NumbersWindow::ShowAndFill() {
  Shell::Open(this);
  // open_ is set before Refresh so that later session changes keep the grid current. Refresh still
  // does nothing until Build has created grid_.
  open_ = true;
  Refresh();
}

void NumbersWindow::closeEvent(QCloseEvent* event) {
  // Clearing open_ stops the session listener from refreshing. The base closeEvent accepts the
  // event, which hides the window.
  open_ = false;
  QWidget::closeEvent(event);
}

}  // namespace nv
