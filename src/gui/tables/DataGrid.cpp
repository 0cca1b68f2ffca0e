#include "gui/tables/DataGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QUuid>
#include <algorithm>

#include "core/app/Session.h"
#include "core/catalogue/TableStore.h"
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

DataGrid::~DataGrid() {
  setModel(nullptr);
  delete model_;
  model_ = nullptr;
  if (!connection_.isEmpty()) QSqlDatabase::removeDatabase(connection_);
}

bool DataGrid::Open(const std::filesystem::path& file, const std::string& table,
                    std::vector<TableGridColumn> columns, QString* error) {
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    return false;
  };
  if (model_) return fail(QStringLiteral("already open"));
  if (!std::filesystem::is_regular_file(file)) {
    return fail(QString::fromStdString(file.string()));
  }
  connection_ =
      QStringLiteral("nutrival-grid-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(QString::fromStdString(file.string()));
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
    if (!db.open()) return fail(db.lastError().text());
    // The name index of the food table sorts with the program's own collation: this
    // connection needs it to order by it and to write the names.
    const QVariant handle = db.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
      RegisterSwedishCollation(*static_cast<sqlite3* const*>(handle.constData()));
    }
    model_ = new TableGridModel(s_, std::move(columns), nullptr, db);
  }
  model_->setTable(ToQ(table));
  model_->MapColumns();
  if (!model_->select()) return fail(model_->lastError().text());
  setModel(model_);
  ArrangeColumns();
  return true;
}

void DataGrid::ArrangeColumns() {
  QHeaderView* header = horizontalHeader();
  const std::vector<int>& shown = model_->GridColumns();
  for (int c = 0; c < model_->columnCount(); ++c) {
    setColumnHidden(c, std::find(shown.begin(), shown.end(), c) == shown.end());
  }
  int visual = 0;
  const QFontMetrics metrics(header->font());
  for (int c : shown) {
    if (c < 0) continue;
    header->moveSection(header->visualIndex(c), visual++);
    // Wide enough for the title; long texts get more room.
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

void DataGrid::SetOrder(const std::string& orderSql) {
  if (!model_) return;
  StoreChanges();
  model_->SetOrderSql(orderSql);
  model_->select();
  appendedRow_ = -1;
  if (model_->rowCount() > 0) {
    const int first = horizontalHeader()->logicalIndex(0);
    setCurrentIndex(model_->index(0, first));
    scrollToTop();
  }
}

void DataGrid::Reload(const QString& keyField) {
  if (!model_ || model_->isDirty() || state() == QAbstractItemView::EditingState) return;
  const QModelIndex current = currentIndex();
  const QVariant key = current.isValid() ? FieldValue(current.row(), keyField) : QVariant();
  const int column = current.isValid() ? current.column() : horizontalHeader()->logicalIndex(0);
  model_->select();
  if (key.isValid() && GoToRow(keyField, key)) {
    setCurrentIndex(model_->index(currentIndex().row(), column));
  } else if (model_->rowCount() > 0) {
    setCurrentIndex(model_->index(0, column));
  }
}

bool DataGrid::StoreChanges() {
  if (!model_) return true;
  CommitOpenEditor();
  if (!model_->isDirty()) return true;
  if (appendedRow_ >= 0) DropUntouchedAppendedRow(appendedRow_);
  if (!model_->isDirty()) return true;
  if (model_->submitAll()) {
    appendedRow_ = -1;
    return true;
  }
  s_.Ui.Message(RowNotStoredMessage(FromQ(model_->lastError().databaseText())));
  return false;
}

void DataGrid::DropUntouchedAppendedRow(int row) {
  // Only the fields typed into are marked as to be written.
  const QSqlRecord r = model_->record(row);
  for (int c = 0; c < r.count(); ++c) {
    if (r.isGenerated(c)) return;
  }
  model_->revertRow(row);
  appendedRow_ = -1;
}

bool DataGrid::GoToRow(const QString& field, const QVariant& value) {
  if (!model_) return false;
  const int column = model_->record().indexOf(field);
  if (column < 0) return false;
  for (int row = 0;; ++row) {
    if (row >= model_->rowCount()) {
      if (!model_->canFetchMore()) return false;
      model_->fetchMore();
      if (row >= model_->rowCount()) return false;
    }
    if (model_->QSqlTableModel::data(model_->index(row, column), Qt::EditRole) == value) {
      const QModelIndex current = currentIndex();
      const int col = current.isValid() ? current.column() : horizontalHeader()->logicalIndex(0);
      setCurrentIndex(model_->index(row, col));
      scrollTo(currentIndex());
      return true;
    }
  }
}

QVariant DataGrid::FieldValue(int row, const QString& field) const {
  if (!model_) return {};
  const int column = model_->record().indexOf(field);
  if (column < 0) return {};
  return model_->QSqlTableModel::data(model_->index(row, column), Qt::EditRole);
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  GridView::currentChanged(current, previous);
  if (!model_ || !previous.isValid() || current.row() == previous.row()) return;
  // Moving onto a row just appended: the row before it was stored when it was appended.
  if (current.row() == appendedRow_) return;
  // The row just left is stored now (an appended row only when something was typed). A
  // row the table refuses keeps the cursor.
  if (returning_ || StoreChanges()) return;
  returning_ = true;
  setCurrentIndex(previous);
  returning_ = false;
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
  if (model_ && state() != QAbstractItemView::EditingState) {
    const QModelIndex current = currentIndex();
    if (event->key() == Qt::Key_Escape && current.isValid() && model_->isDirty()) {
      // Escape drops the changes of the current row.
      model_->revertRow(current.row());
      if (current.row() == appendedRow_) appendedRow_ = -1;
      return;
    }
    if (event->key() == Qt::Key_Down && appendAllowed_ && Editable() && current.isValid() &&
        current.row() == model_->rowCount() - 1 && !model_->canFetchMore() &&
        current.row() != appendedRow_) {
      if (!StoreChanges()) return;
      const int row = model_->rowCount();
      if (model_->insertRow(row)) {
        appendedRow_ = row;
        setCurrentIndex(model_->index(row, current.column()));
      }
      return;
    }
  }
  GridView::keyPressEvent(event);
}

}  // namespace nv
