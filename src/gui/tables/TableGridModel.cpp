#include "gui/tables/TableGridModel.h"

#include <QSqlRecord>

#include "core/app/Session.h"
#include "gui/widgets/QtText.h"

namespace nv {

TableGridModel::TableGridModel(Session& session, std::vector<TableGridColumn> columns,
                               QObject* parent, const QSqlDatabase& db)
    : QSqlTableModel(parent, db), s_(session), columns_(std::move(columns)) {
  setEditStrategy(QSqlTableModel::OnRowChange);
}

void TableGridModel::MapColumns() {
  const QSqlRecord fields = record();
  modelColumns_.clear();
  gridColumnOf_.assign(static_cast<std::size_t>(fields.count()), -1);
  for (std::size_t g = 0; g < columns_.size(); ++g) {
    const int m = fields.indexOf(ToQ(columns_[g].Field.name));
    modelColumns_.push_back(m);
    if (m >= 0) gridColumnOf_[static_cast<std::size_t>(m)] = static_cast<int>(g);
  }
}

const TableGridColumn* TableGridModel::ColumnOf(int modelColumn) const {
  if (modelColumn < 0 || modelColumn >= static_cast<int>(gridColumnOf_.size())) return nullptr;
  const int g = gridColumnOf_[static_cast<std::size_t>(modelColumn)];
  return g < 0 ? nullptr : &columns_[static_cast<std::size_t>(g)];
}

QVariant TableGridModel::data(const QModelIndex& index, int role) const {
  const TableGridColumn* column = ColumnOf(index.column());
  if (!column ||
      (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::TextAlignmentRole)) {
    return QSqlTableModel::data(index, role);
  }
  const bool number = column->Field.type != FieldType::Text;
  if (role == Qt::TextAlignmentRole) {
    return number ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                  : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
  }
  const QVariant v = QSqlTableModel::data(index, Qt::EditRole);
  if (v.isNull()) return QString();
  if (!number) return v.toString();
  bool ok = false;
  const double value = v.toDouble(&ok);
  if (!ok) return v.toString();  // not a number in a number field: shown as it stands
  const bool formatted = role == Qt::DisplayRole && column->TwoDecimals;
  return ToQ(GridNumberText(value, formatted, s_.DecimalSeparator));
}

bool TableGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  const TableGridColumn* column = ColumnOf(index.column());
  if (role != Qt::EditRole || !column) return QSqlTableModel::setData(index, value, role);
  if (!editable_) return false;
  const auto typed = ReadGridInput(s_.Ui, column->Field, FromQ(value.toString()));
  if (!typed) return false;
  QVariant stored;
  if (typed->Null) {
    stored = QVariant();
  } else if (column->Field.type == FieldType::Text) {
    stored = ToQ(typed->Text);
  } else if (column->Field.type == FieldType::Integer) {
    stored = static_cast<qlonglong>(typed->Number);
  } else {
    stored = typed->Number;
  }
  // An unchanged cell leaves the row as it is.
  const QVariant old = QSqlTableModel::data(index, Qt::EditRole);
  if (old.isNull() == stored.isNull() && (stored.isNull() || old == stored)) return true;
  return QSqlTableModel::setData(index, stored, role);
}

QVariant TableGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
    if (const TableGridColumn* column = ColumnOf(section)) return ToQ(column->Title);
  }
  return QSqlTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TableGridModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QSqlTableModel::flags(index);
  if (!editable_) f &= ~Qt::ItemIsEditable;
  return f;
}

QString TableGridModel::orderByClause() const {
  if (orderSql_.empty()) return QString();
  return QStringLiteral("ORDER BY ") + QString::fromStdString(orderSql_);
}

}  // namespace nv
