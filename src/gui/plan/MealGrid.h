#pragma once
// The meal grid StringGridMaltid: five columns of the current meal's rows 1..29 (table rows
// 0..28; the header is the table's own). It paints the core's grid view and reports what
// the user does: cell selection, the Enter key with the cell's text, clicks, the right
// mouse button and foods dropped on a row. A cell whose text was edited is handed over
// however the user leaves it (Enter, Tab, a click elsewhere, another window), so that
// nothing typed stays on the screen unused. Tab leaves the grid after its last cell and
// Shift+Tab before its first; a food name cut at the column's edge shows whole as a tooltip.

#include <QPersistentModelIndex>
#include <QTableWidget>
#include <functional>

#include "core/analysis/MealGridView.h"

class QLineEdit;

namespace nv {

class MealGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit MealGrid(QWidget* parent = nullptr);

  void Show(const MealGridView& view);
  // The current cell by the plan's row (1..29) and column.
  void SetCurrentCell(int row, int col);
  // The plan row (1..29) under a point of the grid widget, 0 on the header or outside.
  int RowAt(const QPoint& gridPos) const;

  // Takes a cell's text: row 1..29 and column, and whether Enter took it (Enter takes the
  // text as it stands; other ways only a changed text). False when the text was refused:
  // the cell then opens again with it.
  using CellHandler = std::function<bool(int row, int col, const QString& text, bool byEnter)>;
  void SetCellHandler(CellHandler handler) { handler_ = std::move(handler); }
  // Hands an open cell editor's text over as leaving the cell does. False when the text
  // was refused (the editor is open again).
  bool CommitEdit();
  using QTableWidget::edit;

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
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QString CurrentText() const;
  QLineEdit* OpenEditor() const;
  // shown: the cell's text before the editing, which it shows again when text is refused.
  bool Hand(int row, int col, const QString& text, const QString& shown, bool byEnter);
  void Reopen(int row, int col, const QString& text, const QString& shown);

  CellHandler handler_;
  QPersistentModelIndex edited_;  // the cell of the open editor
  QString original_;              // the cell's text when the editor opened
  QString refused_;               // the text an editor opened again with after a refusal
  // The current cell is the last (next) or the first one.
  bool AtEnd(bool next) const;
};

}  // namespace nv
