#pragma once
// One of the settings window's two grids: a run of the ten settings cells as typed, under a
// column title, each row named, editable once the settings are unlocked.

#include <QAbstractTableModel>

#include "core/person/Settings.h"

namespace nv {

// The settings as the window holds them until "Verkställ": the ten cells as typed, and
// whether "Ändra" unlocked them.
struct SettingsEdit {
  SettingsCells Cells{};
  bool Unlocked = false;
};

class SettingsGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // The cells first .. first + count - 1 of the settings window.
  SettingsGridModel(SettingsEdit& edit, int first, int count, QString title,
                    QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  void Refresh();

 private:
  SettingsEdit& edit_;
  int first_;
  int count_;
  QString title_;
};

}  // namespace nv
