#pragma once
// The meal grid StringGridMaltid: five columns of the current meal's rows 1..29 (table rows
// 0..28; the header is the table's own). It paints the core's grid view and reports what
// the user does: cell selection, the Enter key with the cell's text, clicks, the right
// mouse button and foods dropped on a row. Tab leaves the grid after its last cell and
// Shift+Tab before its first; a food name cut at the column's edge shows whole as a tooltip.

#include <QTableWidget>

#include "analysis/MealGridView.h"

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

 signals:
  void cellSelected(int row, int col);
  void enterPressed(const QString& cellText);
  void leftClicked();
  // The right mouse button at a plan row (0: header or outside), pos in grid coordinates.
  void rightPressed(int row, const QPoint& pos);
  void foodDropped(int row);

 protected:
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QString CurrentText() const;
  // The current cell is the last (next) or the first one.
  bool AtEnd(bool next) const;
};

}  // namespace nv
