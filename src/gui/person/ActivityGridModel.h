#pragma once
// One of the activity window's two views of the day's activities (kcal or kJ): 39 rows of
// the core's row texts under the view's titles, not editable.

#include <QAbstractTableModel>

namespace nv {
class Session;

class ActivityGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  ActivityGridModel(Session& session, bool kj, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

  // The core's rows changed.
  void Refresh();

 private:
  Session& s_;
  bool kj_;
};

}  // namespace nv
