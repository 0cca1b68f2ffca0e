#include "gui/tables/TableGridModel.h"

#include <algorithm>

#include "core/app/Session.h"
#include "core/catalogue/TableStore.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"
#include "gui/widgets/QtText.h"

namespace nv {
using namespace literals;

TableGridModel::TableGridModel(Session& session, const std::unique_ptr<TableStore>& table,
                               std::vector<TableGridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), s_(session), table_(table), columns_(std::move(columns)) {}

int TableGridModel::ColumnOf(std::string_view field) const {
  for (std::size_t c = 0; c < columns_.size(); ++c) {
    const std::string& name = columns_[c].Field.name;
    if (name.size() == field.size() && UpperSwedish(name) == UpperSwedish(field)) {
      return static_cast<int>(c);
    }
  }
  return -1;
}

void TableGridModel::SetCellTexts(int column, CellTexts texts) {
  cellTexts_[column] = std::move(texts);
}

void TableGridModel::SetEditable(bool editable) {
  if (editable_ == editable) return;
  editable_ = editable;
  if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

bool TableGridModel::Refused(const std::string& why) const {
  s_.Ui.Message(why);
  return false;
}

bool TableGridModel::Load(const std::string& index) {
  if (!table_) return Refused("Tabellen är stängd och kan inte visas."_w);
  auto rows = ReadGridRows(*table_, index, columns_, Companion());
  if (!rows) return Refused(rows.error());
  beginResetModel();
  rows_ = std::move(*rows);
  order_ = index;
  changedRow_ = -1;
  appendedRow_ = -1;
  changes_.clear();
  endResetModel();
  return true;
}

const std::string& TableGridModel::Key(int row) const {
  static const std::string none;
  if (row < 0 || row >= rowCount()) return none;
  return rows_[static_cast<std::size_t>(row)].Key;
}

std::string TableGridModel::FieldText(int row, std::string_view field) const {
  if (row < 0 || row >= rowCount()) return {};
  const int column = ColumnOf(field);
  if (column >= 0)
    return rows_[static_cast<std::size_t>(row)].Texts[static_cast<std::size_t>(column)];
  // The key, also when the grid does not show it.
  const int key = table_ ? table_->PrimaryKeyField() : -1;
  if (key >= 0 && table_->FieldIndex(field) == key) return Key(row);
  return {};
}

int TableGridModel::RowOfKey(std::string_view key) const {
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    if (static_cast<int>(r) != appendedRow_ && rows_[r].Key == key) return static_cast<int>(r);
  }
  return -1;
}

bool TableGridModel::StoreChanges() {
  if (changedRow_ < 0) {
    // An appended row left as it came is no row of the table.
    if (appendedRow_ >= 0) RevertRow(appendedRow_);
    return true;
  }
  if (!table_) return Refused(RowNotStoredMessage("tabellen är stängd."_w));
  const bool appended = changedRow_ == appendedRow_;
  auto& row = rows_[static_cast<std::size_t>(changedRow_)];
  auto stored =
      StoreGridRow(*table_, appended ? std::string() : row.Key, changes_, columns_, Companion());
  if (!stored) return Refused(RowNotStoredMessage(stored.error()));
  emit rowStored();
  row = std::move(*stored);
  const int r = changedRow_;
  changedRow_ = -1;
  if (appended) appendedRow_ = -1;
  changes_.clear();
  emit dataChanged(index(r, 0), index(r, columnCount() - 1));
  return true;
}

void TableGridModel::RevertRow(int row) {
  if (row < 0 || row >= rowCount()) return;
  if (row == appendedRow_) {
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
    appendedRow_ = -1;
    if (changedRow_ == row) changedRow_ = -1;
    changes_.clear();
    return;
  }
  if (row != changedRow_) return;
  rows_[static_cast<std::size_t>(row)] = before_;
  changedRow_ = -1;
  changes_.clear();
  emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int TableGridModel::AppendRow() {
  const int row = rowCount();
  beginInsertRows({}, row, row);
  rows_.push_back({std::string(), std::vector<std::string>(columns_.size())});
  endInsertRows();
  appendedRow_ = row;
  return row;
}

int TableGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TableGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant TableGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  const TableGridColumn& column = columns_[static_cast<std::size_t>(index.column())];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
      const std::string& stored = rows_[static_cast<std::size_t>(index.row())]
                                      .Texts[static_cast<std::size_t>(index.column())];
      const bool editing = role == Qt::EditRole;
      if (auto texts = cellTexts_.find(index.column()); texts != cellTexts_.end()) {
        return ToQ(texts->second.shown(index.row(), stored, editing));
      }
      return ToQ(GridCellText(column, stored, editing, s_.DecimalSeparator));
    }
    case Qt::TextAlignmentRole:
      return column.Field.type == FieldType::Text ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                  : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
      return {};
  }
}

bool TableGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!editable_ || role != Qt::EditRole || !index.isValid() || index.row() >= rowCount()) {
    return false;
  }
  const int row = index.row();
  // One row holds changes at a time: the one before is stored first.
  if (changedRow_ >= 0 && changedRow_ != row && !StoreChanges()) return false;
  const std::size_t column = static_cast<std::size_t>(index.column());
  const FieldDef& field = columns_[column].Field;
  std::string input = FromQ(value.toString());
  if (auto texts = cellTexts_.find(index.column()); texts != cellTexts_.end()) {
    auto accepted = texts->second.input(input);
    if (!accepted) return Refused(accepted.error());
    input = std::move(*accepted);
  }
  const auto typed = ReadGridInput(s_.Ui, field, input);
  if (!typed) return false;
  if (auto refusal = GridRangeRefusal(columns_[column], input)) return Refused(*refusal);
  const std::string text = GridInputText(field, *typed);
  std::string& shown = rows_[static_cast<std::size_t>(row)].Texts[column];
  const std::string stored = StoredFieldText(field, text).value_or(text);
  if (stored == shown) return true;  // an unchanged cell leaves the row as it is
  if (changedRow_ < 0) {
    changedRow_ = row;
    before_ = rows_[static_cast<std::size_t>(row)];
    changes_.clear();
  }
  const auto same = std::find_if(changes_.begin(), changes_.end(),
                                 [column](const GridCellChange& c) { return c.Column == column; });
  if (same != changes_.end()) {
    same->Text = text;
  } else {
    changes_.push_back({column, text});
  }
  shown = stored;
  emit dataChanged(index, index);
  return true;
}

QVariant TableGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
      section < columnCount()) {
    return ToQ(columns_[static_cast<std::size_t>(section)].Title);
  }
  return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TableGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  if (editable_) f |= Qt::ItemIsEditable;
  return f;
}

}  // namespace nv
