#include "gui/plan/MealGrid.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>

#include "gui/plan/FoodListBox.h"
#include "gui/widgets/QtText.h"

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
    const QModelIndex at = currentIndex();
    if (at.isValid()) Hand(at.row() + 1, at.column(), CurrentText(), CurrentText(), true);
    return;
  }
  QTableWidget::keyPressEvent(event);
}

bool MealGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  const bool wasEditing = state() == QAbstractItemView::EditingState;
  if (!QTableWidget::edit(index, trigger, event)) return false;
  if (!wasEditing && state() == QAbstractItemView::EditingState) {
    edited_ = index;
    const QTableWidgetItem* it = item(index.row(), index.column());
    original_ = it ? it->text() : QString();
    refused_.clear();
  }
  return true;
}

QLineEdit* MealGrid::OpenEditor() const {
  // A closed editor is hidden at once and deleted later.
  for (QLineEdit* e : viewport()->findChildren<QLineEdit*>()) {
    if (e->isVisible()) return e;
  }
  return nullptr;
}

bool MealGrid::Hand(int row, int col, const QString& text, const QString& shown, bool byEnter) {
  if (!handler_ || handler_(row, col, text, byEnter)) return true;
  Reopen(row, col, text, shown);
  return false;
}

void MealGrid::Reopen(int row, int col, const QString& text, const QString& shown) {
  // The cell shows the row's value again; its editor holds what was typed.
  if (QTableWidgetItem* it = item(row - 1, col)) it->setText(shown);
  SetCurrentCell(row, col);
  const QModelIndex at = model()->index(row - 1, col);
  if (!QTableWidget::edit(at, QAbstractItemView::AllEditTriggers, nullptr)) return;
  edited_ = at;
  original_ = shown;
  refused_ = text;
  if (QLineEdit* line = OpenEditor()) {
    line->setText(text);
    line->setFocus();
  }
}

bool MealGrid::CommitEdit() {
  if (state() != QAbstractItemView::EditingState || !edited_.isValid()) return true;
  QLineEdit* editor = OpenEditor();
  if (!editor) return true;
  commitData(editor);
  const QPersistentModelIndex edited = edited_;
  const QString original = original_;
  QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
  edited_ = QPersistentModelIndex();
  const QTableWidgetItem* it = item(edited.row(), edited.column());
  const QString text = it ? it->text() : QString();
  if (text == original) return true;
  return Hand(edited.row() + 1, edited.column(), text, original, false);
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
  const QPersistentModelIndex edited = edited_;
  const QString original = original_;
  const QString refused = refused_;
  // Enter submits and leaves the current cell where it is; a click on another cell moves
  // the current cell first.
  const bool byEnter = hint == QAbstractItemDelegate::SubmitModelCache && edited.isValid() &&
                       currentIndex() == edited;
  edited_ = QPersistentModelIndex();
  // Tab out of the cell being typed in at the grid's ends leaves the grid, once the text
  // is taken.
  const bool next = hint == QAbstractItemDelegate::EditNextItem;
  if ((next || hint == QAbstractItemDelegate::EditPreviousItem) && AtEnd(next)) {
    QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
    const QTableWidgetItem* it = edited.isValid() ? item(edited.row(), edited.column()) : nullptr;
    const QString text = it ? it->text() : QString();
    if (it && text != original && !Hand(edited.row() + 1, edited.column(), text, original, false))
      return;
    QWidget::focusNextPrevChild(next);
    return;
  }
  QTableWidget::closeEditor(editor, hint);
  // Escape throws the typing away; every other way out hands the text over, which is in
  // the cell now.
  if (hint == QAbstractItemDelegate::RevertModelCache || !edited.isValid()) return;
  const QTableWidgetItem* it = item(edited.row(), edited.column());
  const QString text = it ? it->text() : QString();
  if (!byEnter && text == original) return;
  // Refused text that only lost the focus (the message took it, another window did) is
  // not refused again: the user was told, and the cell shows the row's value.
  const bool focusLost = hint == QAbstractItemDelegate::NoHint && currentIndex() == edited;
  if (focusLost && !refused.isNull() && text == refused) {
    if (QTableWidgetItem* back = item(edited.row(), edited.column())) back->setText(original);
    return;
  }
  Hand(edited.row() + 1, edited.column(), text, original, byEnter);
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
