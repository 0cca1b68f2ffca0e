/*
 * Shows cells first_ to first_ + count_ - 1 of a SettingsEdit as one right-aligned column. The
 * settings window gives both its models the same SettingsEdit, so an edit in either grid lands in
 * the one Cells array. Editing is offered and taken only while Unlocked is set.
 */
#include "gui/person/SettingsGridModel.h"

#include "gui/widgets/QtText.h"

namespace nv {

SettingsGridModel::SettingsGridModel(SettingsEdit& edit, int first, int count, QString title,
                                     QObject* parent)
    : QAbstractTableModel(parent),
      edit_(edit),
      first_(first),
      count_(count),
      title_(std::move(title)) {}

int SettingsGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : count_;
}

int SettingsGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 1;
}

QVariant SettingsGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  // Row 0 is cell first_, so the energy grid's row 0 is cell kMealShareCells.
  return ToQ(edit_.Cells[static_cast<std::size_t>(first_ + index.row())]);
}

bool SettingsGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  const int cell = first_ + index.row();
  // Refused while locked even if an editor is open, and for any cell outside 0 to kSettingsCells -
  // 1.
  if (!edit_.Unlocked || cell < 0 || cell >= kSettingsCells) return false;
  edit_.Cells[static_cast<std::size_t>(cell)] = FromQ(value.toString());
  emit dataChanged(index, index);
  return true;
}

QVariant SettingsGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return title_;
  if (section < 0 || section >= count_) return {};
  // Row names are indexed by the same absolute cell as data(), so each name stays beside its cell.
  return ToQ(SettingsLabels().RowNames[static_cast<std::size_t>(first_ + section)]);
}

Qt::ItemFlags SettingsGridModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (edit_.Unlocked) f |= Qt::ItemIsEditable;
  return f;
}

void SettingsGridModel::Refresh() {
  // Called after the owner replaced Cells, so that the views redraw every row.
  emit dataChanged(index(0, 0), index(count_ - 1, 0));
}

}  // namespace nv
