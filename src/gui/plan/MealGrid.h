#pragma once
// The meal grid StringGridMaltid: a view of the current meal's rows 1..29 (table rows
// 0..28; the header is the table's own) over the MealGridModel. Its current cell is the
// plan's current cell: the row the row commands act on and the numbers window describes
// (row 1 before any cell was chosen). It reports what the user does: the cell's text typed
// and handed over, clicks, the right mouse button and foods dropped on a row. A cell whose
// text was edited is handed over however the user leaves it (Enter, Tab, a click
// elsewhere, another window), so that nothing typed stays on the screen unused; refused
// text opens the cell again with it. Tab leaves the grid after its last cell and Shift+Tab
// before its first; a food name cut at the column's edge shows whole as a tooltip.

#include <QPersistentModelIndex>
#include <QTableView>
#include <functional>

#include "core/analysis/MealGridView.h"

class QLineEdit;

namespace nv {

class MealGrid : public QTableView {
  Q_OBJECT
 public:
  explicit MealGrid(QAbstractItemModel* model, QWidget* parent = nullptr);

  // The current cell by the plan's row (1..29) and column.
  void SetCurrentCell(int row, int col);
  // The plan row (1..29) the current cell is in; row 1 before any cell was chosen, which
  // the grid marks then.
  int CurrentRow() const;
  int CurrentColumn() const;
  // The plan row (1..29) under a point of the grid widget, 0 on the header or outside.
  int RowAt(const QPoint& gridPos) const;
  // The text a cell shows.
  QString CellText(int row, int col) const;

  // Takes a cell's text: row 1..29 and column, and whether Enter took it (Enter takes the
  // text as it stands; other ways only a changed text). False when the text was refused:
  // the cell then opens again with it.
  using CellHandler = std::function<bool(int row, int col, const QString& text, bool byEnter)>;
  void SetCellHandler(CellHandler handler) { handler_ = std::move(handler); }
  // Hands an open cell editor's text over as leaving the cell does. False when the text
  // was refused (the editor is open again).
  bool CommitEdit();
  using QTableView::edit;

 signals:
  void cellSelected(int row, int col);
  void leftClicked();
  // The right mouse button at a plan row (0: header or outside), pos in grid coordinates.
  void rightPressed(int row, const QPoint& pos);
  void foodDropped(int row);

 protected:
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void commitData(QWidget* editor) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  bool viewportEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QString CurrentText() const;
  QLineEdit* OpenEditor() const;
  // The text the closed editor held, or the cell's own text when it handed none over.
  QString TypedText(const QModelIndex& index) const;
  // shown: the cell's text before the editing.
  bool Hand(int row, int col, const QString& text, const QString& shown, bool byEnter);
  void Reopen(int row, int col, const QString& text, const QString& shown);
  // Closes the cell's editor; the focus coming back from it repaints only the cell.
  void EndEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint);

  CellHandler handler_;
  QPersistentModelIndex edited_;  // the cell of the open editor
  QString original_;              // the cell's text when the editor opened
  QString refused_;               // the text an editor opened again with after a refusal
  QPersistentModelIndex told_;    // the cell whose refusal was just told
  QString typed_;                 // what the last editor handed over
  bool haveTyped_ = false;
  bool backFromEditor_ = false;
  // The current cell is the last (next) or the first one.
  bool AtEnd(bool next) const;
};

}  // namespace nv
