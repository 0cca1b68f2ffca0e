#include "gui/MealGrid.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>

#include "gui/FoodListBox.h"
#include "gui/QtText.h"

namespace nv {

namespace {
constexpr int kColumnWidths[kGridColumns] = {222, 38, 47, 56, 50};
constexpr int kRowHeight = 16;
}  // namespace

MealGrid::MealGrid(QWidget* parent) : QTableWidget(kRows - 1, kGridColumns, parent) {
  setObjectName("StringGridMaltid");
  QStringList header;
  for (const std::string& h : MealGridHeader()) header << ToQ(h);
  setHorizontalHeaderLabels(header);

  QFont cells = font();
  cells.setPixelSize(12);
  setFont(cells);
  QFont head = horizontalHeader()->font();
  head.setPixelSize(12);
  horizontalHeader()->setFont(head);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setMinimumSectionSize(20);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  for (int c = 0; c < kGridColumns; ++c) setColumnWidth(c, kColumnWidths[c]);
  verticalHeader()->setMinimumSectionSize(kRowHeight);
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->hide();

  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWordWrap(false);
  setAlternatingRowColors(false);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DropOnly);

  int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
  for (int w : kColumnWidths) width += w;
  setFixedWidth(width);

  connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
    if (row >= 0 && col >= 0) emit cellSelected(row + 1, col);
  });
}

void MealGrid::Show(const MealGridView& view) {
  for (int r = 1; r < kRows; ++r) {
    const Rgb rgb = view.TextColour[static_cast<std::size_t>(r)];
    const QColor colour(rgb.r, rgb.g, rgb.b);
    for (int c = 0; c < kGridColumns; ++c) {
      const QString text =
          ToQ(view.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
      QTableWidgetItem* it = item(r - 1, c);
      if (!it) {
        if (text.isEmpty()) continue;  // a cell gets its item when it first gets a text
        it = new QTableWidgetItem;
        it->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
        setItem(r - 1, c, it);
      }
      if (it->text() != text) {
        it->setText(text);
        if (c == colFood) {
          const bool cut = fontMetrics().horizontalAdvance(text) + 6 > columnWidth(c);
          it->setToolTip(cut ? text : QString());
        }
      }
      if (it->foreground().color() != colour) it->setForeground(colour);
    }
  }
}

void MealGrid::SetCurrentCell(int row, int col) {
  if (row < 1 || row >= kRows || col < 0 || col >= kGridColumns) return;
  setCurrentCell(row - 1, col);
}

int MealGrid::RowAt(const QPoint& gridPos) const {
  const QPoint p = viewport()->mapFrom(this, gridPos);
  if (!viewport()->rect().contains(p)) return 0;
  const QModelIndex index = indexAt(p);
  return index.isValid() ? index.row() + 1 : 0;
}

QString MealGrid::CurrentText() const {
  const QTableWidgetItem* it = currentItem();
  return it ? it->text() : QString();
}

bool MealGrid::AtEnd(bool next) const {
  const QModelIndex c = currentIndex();
  return next ? c.row() == rowCount() - 1 && c.column() == columnCount() - 1
              : !c.isValid() || (c.row() == 0 && c.column() == 0);
}

bool MealGrid::focusNextPrevChild(bool next) {
  // Tab moves from cell to cell, and out of the grid at its ends instead of round again.
  if (AtEnd(next)) return QWidget::focusNextPrevChild(next);
  return QTableWidget::focusNextPrevChild(next);
}

void MealGrid::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      state() != QAbstractItemView::EditingState) {
    emit enterPressed(CurrentText());
    return;
  }
  QTableWidget::keyPressEvent(event);
}

void MealGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    const QPoint pos = viewport()->mapTo(this, event->position().toPoint());
    emit rightPressed(RowAt(pos), pos);
    return;
  }
  QTableWidget::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) emit leftClicked();
}

void MealGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // Tab out of the cell being typed in at the grid's ends leaves the grid, too.
  const bool next = hint == QAbstractItemDelegate::EditNextItem;
  if ((next || hint == QAbstractItemDelegate::EditPreviousItem) && AtEnd(next)) {
    QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
    QWidget::focusNextPrevChild(next);
    return;
  }
  QTableWidget::closeEditor(editor, hint);
  // Enter in the cell editor: the typed text is in the cell now.
  if (hint == QAbstractItemDelegate::SubmitModelCache) emit enterPressed(CurrentText());
}

void MealGrid::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasFormat(kFoodMimeType)) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void MealGrid::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData()->hasFormat(kFoodMimeType)) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void MealGrid::dropEvent(QDropEvent* event) {
  if (!event->mimeData()->hasFormat(kFoodMimeType)) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid()) emit foodDropped(index.row() + 1);
}

}  // namespace nv
