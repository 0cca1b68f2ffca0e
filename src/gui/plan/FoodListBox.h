#pragma once
// The food list ListBoxLivs: the names the food finder chose. A drag of a food carries
// the food list's own data type, which the meal grid accepts; Enter asks to add the
// highlighted food; a name too long for the list shows whole as a tooltip.

#include <QListWidget>
#include <string>
#include <vector>

namespace nv {

// The data type of a food dragged from the food list.
inline constexpr const char* kFoodMimeType = "application/x-nutrival-food";

class FoodListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit FoodListBox(QWidget* parent = nullptr);
  // Shows the names (Windows-1252), none selected.
  void Show(const std::vector<std::string>& names);

 signals:
  void enterPressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
};

}  // namespace nv
