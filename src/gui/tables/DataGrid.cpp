#include "gui/tables/DataGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

#include "core/app/Session.h"
#include "gui/tables/TableGridModel.h"
#include "gui/widgets/QtText.h"

namespace nv {

DataGrid::DataGrid(Session& session, QWidget* parent) : GridView(parent), s_(session) {
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  horizontalHeader()->setSectionsMovable(false);
  verticalHeader()->hide();
  setSelectionBehavior(QAbstractItemView::SelectRows);
}

void DataGrid::SetTable(const std::unique_ptr<TableStore>& table,
                        std::vector<TableGridColumn> columns) {
  if (model_) return;
  model_ = new TableGridModel(s_, table, std::move(columns), this);
  setModel(model_);
  ArrangeColumns();
}

void DataGrid::ArrangeColumns() {
  const QFontMetrics metrics(horizontalHeader()->font());
  for (int c = 0; c < model_->columnCount(); ++c) {
    // Wide enough for the title; long texts get more room from the window.
    const QString title = model_->headerData(c, Qt::Horizontal).toString();
    setColumnWidth(c, std::max(metrics.horizontalAdvance(title) + 16, 48));
  }
}

void DataGrid::SetEditable(bool editable) {
  if (model_) model_->SetEditable(editable);
  // A read-only grid picks rows; an editable one edits cells.
  setSelectionBehavior(editable ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
}

bool DataGrid::Editable() const {
  return model_ && model_->Editable();
}

void DataGrid::SetOrder(const std::string& index) {
  if (!model_) return;
  CommitOpenEditor();
  if (!model_->StoreChanges()) return;
  if (!model_->Load(index)) return;
  if (model_->rowCount() > 0) {
    GoToRow(0, 0);
    scrollToTop();
  }
}

void DataGrid::Reload() {
  if (!model_ || model_->HasChanges() || state() == QAbstractItemView::EditingState) return;
  const QModelIndex current = currentIndex();
  const std::string key = current.isValid() ? model_->Key(current.row()) : std::string();
  const int column = current.isValid() ? current.column() : 0;
  if (!model_->Load(model_->Order())) return;
  const int row = model_->RowOfKey(key);
  if (row >= 0) {
    GoToRow(row, column);
  } else if (model_->rowCount() > 0) {
    GoToRow(0, column);
  }
}

bool DataGrid::StoreChanges() {
  if (!model_) return true;
  CommitOpenEditor();
  return model_->StoreChanges();
}

void DataGrid::GoToRow(int row, int column) {
  setCurrentIndex(model_->index(row, column));
  scrollTo(currentIndex());
}

bool DataGrid::GoToKey(std::string_view key) {
  if (!model_) return false;
  const int row = model_->RowOfKey(key);
  if (row < 0) return false;
  const QModelIndex current = currentIndex();
  GoToRow(row, current.isValid() ? current.column() : 0);
  return true;
}

QVariant DataGrid::FieldValue(int row, std::string_view field) const {
  if (!model_ || row < 0 || row >= model_->rowCount()) return {};
  return ToQ(model_->FieldText(row, field));
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  GridView::currentChanged(current, previous);
  if (!model_ || returning_ || !previous.isValid() || current.row() == previous.row()) return;
  // Moving onto a row just appended: the row before it was stored when it was appended.
  if (current.row() == model_->AppendedRow()) return;
  // The row just left is stored now (an appended row only when something was typed). A
  // row the table refuses keeps the cursor.
  if (model_->StoreChanges()) return;
  returning_ = true;
  setCurrentIndex(previous);
  returning_ = false;
  // The click or key that moved the cursor selects its target once this returns: the
  // highlight goes back to the row the cursor stayed on after that.
  QMetaObject::invokeMethod(
      this,
      [this] {
        const QModelIndex stayed = currentIndex();
        if (stayed.isValid()) selectionModel()->select(stayed, selectionCommand(stayed));
      },
      Qt::QueuedConnection);
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
  if (model_ && state() != QAbstractItemView::EditingState) {
    const QModelIndex current = currentIndex();
    const bool changed = current.isValid() && (current.row() == model_->ChangedRow() ||
                                               current.row() == model_->AppendedRow());
    if (event->key() == Qt::Key_Escape && changed) {
      // Escape drops the changes of the current row.
      model_->RevertRow(current.row());
      return;
    }
    if (event->key() == Qt::Key_Down && appendAllowed_ && Editable() && current.isValid() &&
        current.row() == model_->rowCount() - 1 && current.row() != model_->AppendedRow()) {
      if (!StoreChanges()) return;
      GoToRow(model_->AppendRow(), current.column());
      return;
    }
  }
  GridView::keyPressEvent(event);
}

}  // namespace nv
