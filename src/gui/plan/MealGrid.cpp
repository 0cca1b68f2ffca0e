#include "gui/plan/MealGrid.h"

#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

#include "gui/plan/FoodListBox.h"
#include "gui/widgets/QtText.h"

namespace nv {

namespace {
constexpr int kColumnWidths[kGridColumns] = {222, 38, 47, 56, 50};
constexpr int kRowHeight = 16;
}  // namespace

MealGrid::MealGrid(QAbstractItemModel* model, QWidget* parent) : QTableView(parent) {
  setObjectName("StringGridMaltid");
  setModel(model);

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
}

void MealGrid::SetCurrentCell(int row, int col) {
  if (row < 1 || row >= kRows || col < 0 || col >= kGridColumns) return;
  setCurrentIndex(model()->index(row - 1, col));
}

int MealGrid::CurrentRow() const {
  const QModelIndex c = currentIndex();
  return c.isValid() ? c.row() + 1 : kFirstFoodRow;
}

int MealGrid::CurrentColumn() const {
  const QModelIndex c = currentIndex();
  return c.isValid() ? c.column() : 0;
}

int MealGrid::RowAt(const QPoint& gridPos) const {
  const QPoint p = viewport()->mapFrom(this, gridPos);
  if (!viewport()->rect().contains(p)) return 0;
  const QModelIndex index = indexAt(p);
  return index.isValid() ? index.row() + 1 : 0;
}

QString MealGrid::CellText(int row, int col) const {
  return model()->index(row - 1, col).data().toString();
}

QString MealGrid::CurrentText() const {
  return currentIndex().data().toString();
}

void MealGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (current.isValid()) emit cellSelected(current.row() + 1, current.column());
}

bool MealGrid::AtEnd(bool next) const {
  const QModelIndex c = currentIndex();
  return next ? c.row() == model()->rowCount() - 1 && c.column() == model()->columnCount() - 1
              : !c.isValid() || (c.row() == 0 && c.column() == 0);
}

bool MealGrid::focusNextPrevChild(bool next) {
  // Tab moves from cell to cell, and out of the grid at its ends instead of round again.
  if (AtEnd(next)) return QWidget::focusNextPrevChild(next);
  return QTableView::focusNextPrevChild(next);
}

void MealGrid::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      state() != QAbstractItemView::EditingState) {
    // Enter on a cell that is not being typed in takes the text it shows, in the row the
    // grid marks (row 1 before any cell was chosen).
    const int row = CurrentRow(), col = CurrentColumn();
    const QString text = CellText(row, col);
    Hand(row, col, text, text, true);
    return;
  }
  QTableView::keyPressEvent(event);
}

bool MealGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  const bool wasEditing = state() == QAbstractItemView::EditingState;
  if (!QTableView::edit(index, trigger, event)) return false;
  if (!wasEditing && state() == QAbstractItemView::EditingState) {
    edited_ = index;
    original_ = index.data().toString();
    refused_.clear();
    haveTyped_ = false;
  }
  return true;
}

void MealGrid::commitData(QWidget* editor) {
  // The model is never written: the typed text goes to the core when the cell is left.
  if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    typed_ = line->text();
    haveTyped_ = true;
  }
}

QString MealGrid::TypedText(const QModelIndex& index) const {
  return haveTyped_ ? typed_ : index.data().toString();
}

QLineEdit* MealGrid::OpenEditor() const {
  // A closed editor is hidden at once and deleted later.
  for (QLineEdit* e : viewport()->findChildren<QLineEdit*>()) {
    if (e->isVisible()) return e;
  }
  return nullptr;
}

bool MealGrid::Hand(int row, int col, const QString& text, const QString& shown, bool byEnter) {
  const QModelIndex at = model()->index(row - 1, col);
  // A click in the grid hands the text over twice: its press takes the focus from the
  // editor first, then acts itself. The refusal was told the first time; the cell opens
  // again without a second message.
  if (told_.isValid() && told_ == at && text == refused_) {
    Reopen(row, col, text, shown);
    return false;
  }
  if (!handler_ || handler_(row, col, text, byEnter)) return true;
  Reopen(row, col, text, shown);
  // Told until the event loop runs again; the timer starts after the message, whose dialog
  // may have run a loop of its own.
  told_ = at;
  QTimer::singleShot(0, this, [this] { told_ = QPersistentModelIndex(); });
  return false;
}

void MealGrid::Reopen(int row, int col, const QString& text, const QString& shown) {
  // The cell shows the row's value again (the model was never written); its editor holds
  // what was typed.
  SetCurrentCell(row, col);
  const QModelIndex at = model()->index(row - 1, col);
  if (!QTableView::edit(at, QAbstractItemView::AllEditTriggers, nullptr)) return;
  edited_ = at;
  original_ = shown;
  refused_ = text;
  haveTyped_ = false;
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
  EndEditor(editor, QAbstractItemDelegate::NoHint);
  edited_ = QPersistentModelIndex();
  const QString text = TypedText(edited);
  if (text == original) return true;
  return Hand(edited.row() + 1, edited.column(), text, original, false);
}

void MealGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    const QPoint pos = viewport()->mapTo(this, event->position().toPoint());
    emit rightPressed(RowAt(pos), pos);
    return;
  }
  QTableView::mousePressEvent(event);
  // A refused cell opened again during the press stays the marked one: the grid marks the
  // cell the row commands act on, not the one clicked.
  const QModelIndex current = currentIndex();
  if (current.isValid() && !selectionModel()->isSelected(current)) {
    selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
  }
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
  // Taken before the editor closes: Tab opens the next cell's editor, which starts afresh.
  const bool typed = haveTyped_;
  const QString text = edited.isValid() ? TypedText(edited) : QString();
  // Tab out of the cell being typed in at the grid's ends leaves the grid, once the text
  // is taken.
  const bool next = hint == QAbstractItemDelegate::EditNextItem;
  if ((next || hint == QAbstractItemDelegate::EditPreviousItem) && AtEnd(next)) {
    EndEditor(editor, QAbstractItemDelegate::NoHint);
    if (edited.isValid() && text != original &&
        !Hand(edited.row() + 1, edited.column(), text, original, false)) {
      return;
    }
    QWidget::focusNextPrevChild(next);
    return;
  }
  EndEditor(editor, hint);
  // Escape throws the typing away; every other way out hands the text over.
  if (hint == QAbstractItemDelegate::RevertModelCache || !edited.isValid() || !typed) return;
  if (!byEnter && text == original) return;
  // Refused text that only lost the focus (the message took it, another window did) is
  // not refused again: the user was told, and the cell shows the row's value.
  const bool focusLost = hint == QAbstractItemDelegate::NoHint && currentIndex() == edited;
  if (focusLost && !refused.isNull() && text == refused) return;
  Hand(edited.row() + 1, edited.column(), text, original, byEnter);
}

void MealGrid::focusOutEvent(QFocusEvent* event) {
  // The focus going into the cell's own editor stays within the grid: nothing it shows
  // changes but that cell, which the editor covers.
  if (QWidget* to = QApplication::focusWidget(); to && viewport()->isAncestorOf(to)) return;
  QTableView::focusOutEvent(event);
}

void MealGrid::focusInEvent(QFocusEvent* event) {
  // Back from the cell's own editor the grid looks as it did: only the cell is repainted.
  if (backFromEditor_) {
    backFromEditor_ = false;
    if (currentIndex().isValid()) update(currentIndex());
    return;
  }
  QTableView::focusInEvent(event);
}

void MealGrid::EndEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  backFromEditor_ = editor->hasFocus();
  QTableView::closeEditor(editor, hint);
  backFromEditor_ = false;
  // The focus went elsewhere while the cell was typed in: the grid no longer has it.
  if (!hasFocus() && !isAncestorOf(QApplication::focusWidget())) QWidget::update();
}

bool MealGrid::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    // A food name cut at the column's edge shows whole.
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString text =
        index.isValid() && index.column() == colFood ? index.data().toString() : QString();
    const bool cut = fontMetrics().horizontalAdvance(text) + 6 > columnWidth(colFood);
    if (cut && !text.isEmpty()) {
      QToolTip::showText(help->globalPos(), text, viewport());
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QTableView::viewportEvent(event);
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
