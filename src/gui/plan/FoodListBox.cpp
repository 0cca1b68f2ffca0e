/*
 * A single-selection list that can only start drags and never accepts drops. Show replaces every
 * name with signals blocked and leaves no row current. Enter on a highlighted row emits
 * enterPressed instead of the list's own handling. The drag data is only the row number as text
 * under kFoodMimeType, so the receiver reads the name back from this list.
 */
#include "gui/plan/FoodListBox.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QToolTip>

#include "gui/widgets/QtText.h"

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
  // clear, addItems and setCurrentRow emit no selection signals while the blocker lives.
  const QSignalBlocker block(this);
  clear();
  addItems(items);
  setCurrentRow(-1);
}

void FoodListBox::keyPressEvent(QKeyEvent* event) {
  // With no current row, Enter goes to the list's own handling.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
    emit enterPressed();
    return;
  }
  QListWidget::keyPressEvent(event);
}

bool FoodListBox::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QListWidgetItem* it = itemAt(help->pos());
    const QRect r = it ? visualItemRect(it) : QRect();
    // Only a name cut at the list's edge needs its whole text shown.
    if (it && fontMetrics().horizontalAdvance(it->text()) + 8 > viewport()->width()) {
      QToolTip::showText(help->globalPos(), it->text(), viewport(), r);
    } else {
      // Hides any tooltip that an earlier name left showing.
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  return QListWidget::viewportEvent(event);
}

QStringList FoodListBox::mimeTypes() const {
  return {kFoodMimeType};
}

QMimeData* FoodListBox::mimeData(const QList<QListWidgetItem*>& items) const {
  auto* data = new QMimeData;
  const int row = items.isEmpty() ? -1 : this->row(items.first());
  // An empty drag carries -1.
  data->setData(kFoodMimeType, QByteArray::number(row));
  return data;
}

}  // namespace nv
