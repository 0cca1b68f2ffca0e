#pragma once
// The activity catalogue's 300 x 2 cells as a grid: the titles of row 0 as the column
// headers, rows 1..299 below them, editable once the catalogue is unlocked.

#include <QAbstractTableModel>

namespace nv {
class Session;

class ActivityCatalogueModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ActivityCatalogueModel(Session& session, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The core's catalogue or its lock changed.
  void Refresh();

 private:
  Session& s_;
};

}  // namespace nv
