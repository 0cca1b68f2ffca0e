#include "gui/FoodListBox.h"

#include <QMimeData>
#include <QSignalBlocker>

#include "gui/QtText.h"

namespace nv {

FoodListBox::FoodListBox(QWidget* parent) : QListWidget(parent) {
  setObjectName("ListBoxLivs");
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setDragEnabled(true);
  setDragDropMode(QAbstractItemView::DragOnly);
  setDefaultDropAction(Qt::CopyAction);
}

void FoodListBox::Show(const std::vector<std::string>& names) {
  QStringList items;
  items.reserve(static_cast<qsizetype>(names.size()));
  for (const std::string& n : names) items << ToQ(n);
  const QSignalBlocker block(this);
  clear();
  addItems(items);
  setCurrentRow(-1);
}

QStringList FoodListBox::mimeTypes() const {
  return {kFoodMimeType};
}

QMimeData* FoodListBox::mimeData(const QList<QListWidgetItem*>& items) const {
  auto* data = new QMimeData;
  const int row = items.isEmpty() ? -1 : this->row(items.first());
  data->setData(kFoodMimeType, QByteArray::number(row));
  return data;
}

}  // namespace nv
