#pragma once
// A data-bound grid over one of the program's tables on a connection of its own: the
// core's columns in their order (the table's other fields hidden), read-only until
// allowed, and a changed row stored in the table when the cursor leaves it.

#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "core/catalogue/TableGrid.h"
#include "gui/widgets/GridView.h"

namespace nv {
class Session;
class TableGridModel;

class DataGrid : public GridView {
  Q_OBJECT
 public:
  DataGrid(Session& session, QWidget* parent = nullptr);
  ~DataGrid() override;

  // Opens the table in the file (registering the Swedish collation on the connection) and
  // shows columns. False, with the reason, when it cannot be opened.
  bool Open(const std::filesystem::path& file, const std::string& table,
            std::vector<TableGridColumn> columns, QString* error = nullptr);

  void SetEditable(bool editable);
  bool Editable() const;
  // Down on the last row appends a row while the grid is editable.
  void SetAppendAllowed(bool allowed) { appendAllowed_ = allowed; }

  // Orders the rows (the text after ORDER BY; empty: the table's own order) and makes the
  // first row current.
  void SetOrder(const std::string& orderSql);

  // Reads the table again (others may have written it meanwhile), staying on the row
  // with the same value of keyField. Nothing happens while a row holds changes.
  void Reload(const QString& keyField);

  // Stores a changed row. False after the table refused it (its message shown).
  bool StoreChanges();

  // Makes the row whose field holds value current; false when there is none.
  bool GoToRow(const QString& field, const QVariant& value);
  QVariant FieldValue(int row, const QString& field) const;

  TableGridModel* gridModel() const { return model_; }

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ArrangeColumns();
  void DropUntouchedAppendedRow(int row);

  Session& s_;
  QString connection_;
  TableGridModel* model_ = nullptr;
  bool appendAllowed_ = false;
  int appendedRow_ = -1;
  bool returning_ = false;  // the cursor goes back to a row the table refused
};

}  // namespace nv
