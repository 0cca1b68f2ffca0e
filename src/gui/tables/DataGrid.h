#pragma once
// A data-bound grid over one of the session's tables (TableGridModel): the core's columns
// in their order, read-only until allowed, and a changed row stored in the table when the
// cursor leaves it; a row the table refuses keeps the cursor until it is corrected or
// dropped with Esc.

#include <QString>
#include <QVariant>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/TableGrid.h"
#include "gui/widgets/GridView.h"

namespace nv {
class Session;
class TableStore;
class TableGridModel;

class DataGrid : public GridView {
  Q_OBJECT
 public:
  DataGrid(Session& session, QWidget* parent = nullptr);

  // Shows the table held in the session's slot, in these columns; the rows are read by
  // SetOrder.
  void SetTable(const std::unique_ptr<TableStore>& table, std::vector<TableGridColumn> columns);

  void SetEditable(bool editable);
  bool Editable() const;
  // Down on the last row appends a row while the grid is editable.
  void SetAppendAllowed(bool allowed) { appendAllowed_ = allowed; }

  // Orders the rows by the index (empty: the primary key), reading them again, and makes
  // the first row current. A changed row is stored first.
  void SetOrder(const std::string& index);

  // Reads the table again (others may have written it meanwhile), staying on the row with
  // the same key. Nothing happens while a row holds changes.
  void Reload();

  // Stores a changed row. False after the table refused it (its message shown).
  bool StoreChanges();

  // Makes the row with the key current; false when there is none.
  bool GoToKey(std::string_view key);
  // What the table holds in a field of a row (a changed cell as typed), as text.
  QVariant FieldValue(int row, std::string_view field) const;

  TableGridModel* gridModel() const { return model_; }

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ArrangeColumns();
  void GoToRow(int row, int column);

  Session& s_;
  TableGridModel* model_ = nullptr;
  bool appendAllowed_ = false;
  bool returning_ = false;  // the cursor goes back to a row the table refused
};

}  // namespace nv
