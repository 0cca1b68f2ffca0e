#pragma once
// One of the session's tables as a data-bound grid shows it: the core's columns in their
// order with their titles and number texts, the rows of the order chosen read through the
// table store into memory (the food table's 2 400 rows cost one walk, not one query per
// cell), typed cells checked by the core and kept with their row until the row is stored,
// and editing only once allowed.

#include <QAbstractTableModel>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/TableGrid.h"

namespace nv {
class Session;
class TableStore;

class TableGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // table is the session's slot of the table (ReferenceData), which may close it.
  TableGridModel(Session& session, const std::unique_ptr<TableStore>& table,
                 std::vector<TableGridColumn> columns, QObject* parent = nullptr);

  // The slot of the companion table of the columns marked Companion (ReferenceData); null
  // or empty: those columns are empty.
  void SetCompanion(const std::unique_ptr<TableStore>* companion) { companion_ = companion; }

  // A column whose cells show something other than the stored text, and whose typed text is
  // checked and turned into the stored one by the core (the food table's guideline group).
  struct CellTexts {
    std::function<std::string(int row, const std::string& stored, bool editing)> shown;
    // The text to store, or why not (Windows-1252).
    std::function<Result<std::string>(const std::string& typed)> input;
  };
  void SetCellTexts(int column, CellTexts texts);

  const std::vector<TableGridColumn>& Columns() const { return columns_; }
  // The column of a field, by name regardless of case; -1 when the grid does not show it.
  int ColumnOf(std::string_view field) const;

  void SetEditable(bool editable);
  bool Editable() const { return editable_; }

  // Reads the rows again in the order of the index (empty: the primary key). Changes not
  // stored are dropped. False after the message saying why the table could not be read.
  bool Load(const std::string& index);
  const std::string& Order() const { return order_; }

  // What the table holds in a row (Windows-1252, as TableStore::TextAt reads it; a changed
  // cell as typed): its key, or a field by name (the key, or a shown field).
  const std::string& Key(int row) const;
  std::string FieldText(int row, std::string_view field) const;
  // The row holding the key; -1 when none does.
  int RowOfKey(std::string_view key) const;

  // The row holding changes not yet stored, or -1; the row appended and not yet stored,
  // or -1.
  int ChangedRow() const { return changedRow_; }
  int AppendedRow() const { return appendedRow_; }
  bool HasChanges() const { return changedRow_ >= 0; }

  // Stores the changed row in the table; an appended row nothing was typed into is dropped
  // instead. False after the message saying why the table refused it: the row keeps its
  // changes until it is stored or reverted.
  bool StoreChanges();
  // Drops the changes of the row; an appended row goes.
  void RevertRow(int row);
  // Adds an empty row at the end, stored when something is typed into it; its row number.
  int AppendRow();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 signals:
  // A changed row went into the table.
  void rowStored();

 private:
  bool Refused(const std::string& why) const;
  TableStore* Companion() const { return companion_ && *companion_ ? companion_->get() : nullptr; }

  Session& s_;
  const std::unique_ptr<TableStore>& table_;
  std::vector<TableGridColumn> columns_;
  const std::unique_ptr<TableStore>* companion_ = nullptr;
  std::map<int, CellTexts> cellTexts_;
  std::string order_;
  std::vector<GridRow> rows_;
  bool editable_ = false;
  int changedRow_ = -1;
  int appendedRow_ = -1;
  std::vector<GridCellChange> changes_;  // of the changed row, one per column at most
  GridRow before_;                       // the changed row as the table holds it
};

}  // namespace nv
