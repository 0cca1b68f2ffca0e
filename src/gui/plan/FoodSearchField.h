#pragma once
// The search field beside the food list ("Sök livsmedel…"): what is typed filters the list
// on every keystroke, while the arrow and page keys move in the list without leaving the
// field, Enter adds the highlighted food and Esc empties the field.

#include <QLineEdit>

class QAbstractItemView;

namespace nv {

class FoodSearchField : public QLineEdit {
  Q_OBJECT
 public:
  // The list the movement keys act on.
  explicit FoodSearchField(QAbstractItemView* list, QWidget* parent = nullptr);

 signals:
  // Enter or Return.
  void accepted();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QAbstractItemView* list_;
};

}  // namespace nv
