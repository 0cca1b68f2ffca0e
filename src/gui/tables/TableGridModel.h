#pragma once
// A table of the program on a Qt SQL connection, as a data-bound grid shows it: the
// core's column titles and number texts, typed cells checked by the core before they go
// into the table, an order of the core's indexes, and editing only once allowed.

#include <QSqlTableModel>
#include <string>
#include <vector>

#include "core/catalogue/TableGrid.h"

namespace nv {
class Session;

class TableGridModel : public QSqlTableModel {
  Q_OBJECT
 public:
  TableGridModel(Session& session, std::vector<TableGridColumn> columns, QObject* parent,
                 const QSqlDatabase& db);

  // The model columns of the grid's columns, in the grid's order (-1 for a field the
  // table lacks).
  const std::vector<int>& GridColumns() const { return modelColumns_; }

  void SetEditable(bool editable) { editable_ = editable; }
  bool Editable() const { return editable_; }
  // The text after ORDER BY (UTF-8); empty: the table's own order.
  void SetOrderSql(std::string orderSql) { orderSql_ = std::move(orderSql); }

  // Maps the grid's columns onto the fields of the table (after setTable).
  void MapColumns();

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // The views submit when an editor closes; a row is stored only when the cursor leaves
  // it (DataGrid calls submitAll then).
  bool submit() override { return true; }

 protected:
  QString orderByClause() const override;

 private:
  const TableGridColumn* ColumnOf(int modelColumn) const;

  Session& s_;
  std::vector<TableGridColumn> columns_;
  std::vector<int> modelColumns_;  // by grid column
  std::vector<int> gridColumnOf_;  // by model column, -1 when not shown
  bool editable_ = false;
  std::string orderSql_;
};

}  // namespace nv
