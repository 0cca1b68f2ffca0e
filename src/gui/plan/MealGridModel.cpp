#include "gui/plan/MealGridModel.h"

#include <QApplication>
#include <QColor>
#include <vector>

#include "core/app/Session.h"
#include "gui/widgets/Ink.h"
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
      // The row's colour, shaded to read on the grid's paper under the application's palette;
      // a plain row takes the palette's text colour.
      const auto& c = view_.TextColour[row];
      if (!c) return {};
      return Legible(ToQColor(*c), QApplication::palette().color(QPalette::Base));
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
  // The cells that read differently, told one by one once the model holds the new texts: a
  // view repaints a single cell for each, where a range would repaint it whole.
  std::vector<QModelIndex> changed;
  for (int r = 1; r < kRows; ++r) {
    const auto i = static_cast<std::size_t>(r);
    const bool recoloured = now.TextColour[i] != view_.TextColour[i];
    for (int c = 0; c < kGridColumns; ++c) {
      const auto j = static_cast<std::size_t>(c);
      if (recoloured || now.Cells[i][j] != view_.Cells[i][j]) changed.push_back(index(r - 1, c));
    }
  }
  view_ = std::move(now);
  for (const QModelIndex& cell : changed) emit dataChanged(cell, cell);
}

}  // namespace nv
