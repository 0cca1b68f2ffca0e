/*
 * Presents the session's activity catalogue as a two-column table. Catalogue row 0 supplies the
 * column titles, and view row r shows catalogue row r+1. Edits go through
 * SetActivityCatalogueCell, which may refuse them. Cells are editable only while the session marks
 * the catalogue editable. Refresh re-announces the titles and every cell after outside changes.
 */
#include "gui/person/ActivityCatalogueModel.h"

#include "core/app/Session.h"
#include "core/person/ActivityCatalogue.h"
#include "gui/widgets/QtText.h"

namespace nv {

ActivityCatalogueModel::ActivityCatalogueModel(Session& session, QObject* parent)
    : QAbstractTableModel(parent), s_(session) {}

int ActivityCatalogueModel::rowCount(const QModelIndex& parent) const {
  // Catalogue row 0 is the header, so one row fewer than kActivityCatalogueRows is shown.
  return parent.isValid() ? 0 : kActivityCatalogueRows - 1;
}

int ActivityCatalogueModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 2;
}

QVariant ActivityCatalogueModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return ToQ(s_.Person.ActivityCatalogue[static_cast<std::size_t>(index.row() + 1)]
                                        [static_cast<std::size_t>(index.column())]);
}

bool ActivityCatalogueModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  // Row 0 cannot be reached through this model, because view row 0 maps to catalogue row 1.
  if (!SetActivityCatalogueCell(s_.Person, index.row() + 1, index.column(),
                                FromQ(value.toString()))) {
    // When the core refuses, no dataChanged is sent and Qt reports the edit as failed.
    return false;
  }
  emit dataChanged(index, index);
  return true;
}

QVariant ActivityCatalogueModel::headerData(int section, Qt::Orientation orientation,
                                            int role) const {
  if (role != Qt::DisplayRole) return {};
  // Row numbers start at 1, matching the catalogue index of the row shown.
  if (orientation == Qt::Vertical) return section + 1;
  if (section < 0 || section > 1) return {};
  return ToQ(s_.Person.ActivityCatalogue[0][static_cast<std::size_t>(section)]);
}

Qt::ItemFlags ActivityCatalogueModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (s_.Person.ActivityCatalogueEditable) f |= Qt::ItemIsEditable;
  return f;
}

void ActivityCatalogueModel::Refresh() {
  emit headerDataChanged(Qt::Horizontal, 0, 1);
  emit dataChanged(index(0, 0), index(rowCount() - 1, 1));
}

}  // namespace nv
