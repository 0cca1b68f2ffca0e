/*
 * A read-only table of the session's activity rows for one unit. kj_ picks the per-minute and
 * total texts and the column titles. View row r shows core row r+1, and unused rows show as blank.
 * Refresh marks every cell changed so the view re-reads the session.
 */
#include "gui/person/ActivityGridModel.h"

#include "core/app/Session.h"
#include "core/person/Activities.h"
#include "gui/widgets/QtText.h"

namespace nv {

ActivityGridModel::ActivityGridModel(Session& session, bool kj, QObject* parent)
    : QAbstractTableModel(parent), s_(session), kj_(kj) {}

int ActivityGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kActivityRows;
}

int ActivityGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 4;
}

QVariant ActivityGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= kActivityRows) return {};
  if (role == Qt::TextAlignmentRole) {
    // Names on the left, numbers on the right.
    return index.column() == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                               : QVariant(Qt::AlignRight | Qt::AlignVCenter);
  }
  if (role != Qt::DisplayRole) return {};
  // Core row 0 is skipped, so view row 0 shows core row 1.
  const ActivityRow& row = s_.Person.Activities().Rows[static_cast<std::size_t>(index.row() + 1)];
  // A row without a name is treated as unused and is blank in every column, not only the first.
  if (row.ActivityName.empty()) return QString();
  switch (index.column()) {
    case 0:
      return ToQ(row.ActivityName);
    case 1:
      return ToQ(kj_ ? row.KjPerMinute : row.KcalPerMinute);
    case 2:
      return ToQ(row.Minutes);
    case 3:
      return ToQ(kj_ ? row.ActivityKj : row.ActivityKcal);
    default:
      return {};
  }
}

QVariant ActivityGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Numbers rows from 1, matching row_ in the activity window.
  if (orientation == Qt::Vertical) return section + 1;
  if (section < 0 || section >= 4) return {};
  return ToQ((kj_ ? kActivityTitlesKj : kActivityTitlesKcal)[static_cast<std::size_t>(section)]);
}

void ActivityGridModel::Refresh() {
  // Covers all four columns, because either unit's texts may have changed.
  emit dataChanged(index(0, 0), index(kActivityRows - 1, 3));
}

}  // namespace nv
