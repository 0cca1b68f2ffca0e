/*
 * Sets up a QTableView with rows sized from the font and single-cell selection, and lets a caller
 * push a cell still being edited into the model before acting on the data.
 */
#include "gui/widgets/GridView.h"

#include <QApplication>
#include <QHeaderView>

namespace nv {

GridView::GridView(QWidget* parent) : QTableView(parent) {
  // Default rows are the font height plus 6 pixels; the minimum leaves 2.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 2);
  horizontalHeader()->setHighlightSections(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setAlternatingRowColors(true);
}

void GridView::CommitOpenEditor() {
  // Outside the editing state there is no editor to commit, so nothing happens.
  if (state() != QAbstractItemView::EditingState) return;
  QWidget* editor = QApplication::focusWidget();
  // The focus widget is taken as the editor only when it lies inside this view, so a focus
  // elsewhere is never committed.
  if (!editor || !isAncestorOf(editor)) return;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

}  // namespace nv
