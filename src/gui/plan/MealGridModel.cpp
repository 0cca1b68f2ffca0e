#include "gui/plan/MealGridModel.h"

#include <QColor>
#include <utility>
#include <vector>

#include "core/app/Session.h"
#include "gui/widgets/QtText.h"

namespace nv {

MealGridModel::MealGridModel(Session& session, QObject* parent)
    : QAbstractTableModel(parent), s_(session) {
  view_ = MealGridTexts(s_.Analysis, s_.Doc, s_.DecimalSeparator);
}

int MealGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kRows - 1;
}

int MealGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kGridColumns;
}

QVariant MealGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const auto row = static_cast<std::size_t>(index.row() + 1);
  const auto col = static_cast<std::size_t>(index.column());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return ToQ(view_.Cells[row][col]);
    case Qt::ForegroundRole: {
      const Rgb c = view_.TextColour[row];
      return QColor(c.r, c.g, c.b);
    }
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignLeft | Qt::AlignTop);
    default:
      return {};
  }
}

QVariant MealGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= kGridColumns) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  return ToQ(MealGridHeader()[static_cast<std::size_t>(section)]);
}

Qt::ItemFlags MealGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Every cell opens for typing: the core says which columns take what.
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDropEnabled;
}

void MealGridModel::Follow(const Change& change) {
  if (change.MealChanged(s_.Doc.Day(), s_.Doc.Meal()) || change.Focus) Reload();
}

void MealGridModel::Reload() {
  MealGridView now = MealGridTexts(s_.Analysis, s_.Doc, s_.DecimalSeparator);
  // Runs of rows that read differently, told once the model holds the new texts.
  std::vector<std::pair<int, int>> runs;
  for (int r = 1; r < kRows; ++r) {
    const auto i = static_cast<std::size_t>(r);
    if (now.Cells[i] == view_.Cells[i] && now.TextColour[i] == view_.TextColour[i]) continue;
    if (!runs.empty() && runs.back().second == r - 1) {
      runs.back().second = r;
    } else {
      runs.emplace_back(r, r);
    }
  }
  view_ = std::move(now);
  for (const auto& [first, last] : runs) {
    emit dataChanged(index(first - 1, 0), index(last - 1, kGridColumns - 1));
  }
}

}  // namespace nv
