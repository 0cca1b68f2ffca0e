#pragma once
// A table view for the program's grids: compact rows, and a way for a button to hand the
// cell being typed into over to the model before it acts ("Spara", "Verkställ").

#include <QTableView>

namespace nv {

class GridView : public QTableView {
  Q_OBJECT
 public:
  explicit GridView(QWidget* parent = nullptr);

  // Commits and closes the open cell editor, if any.
  void CommitOpenEditor();
};

}  // namespace nv
