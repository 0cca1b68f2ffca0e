#pragma once
// The current meal of the plan as a table: rows 1..29 (model rows 0..28) in the grid's five
// columns, the texts of the core's grid view, each row in its colour. It follows the session:
// when the meal it shows changes, or another meal is shown, the cells that now read
// differently are told to the views. Typing is taken by the grid, which hands it to the
// core; the model itself is never written.

#include <QAbstractTableModel>

#include "core/analysis/MealGridView.h"

namespace nv {
class Session;
struct Change;

class MealGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  MealGridModel(Session& session, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // After a step of the session: the cells of the shown meal that read differently now.
  void Follow(const Change& change);
  // Reads the whole meal again (the decimal separator or everything may have changed).
  void Reload();

 private:
  Session& s_;
  MealGridView view_;
};

}  // namespace nv
