#include "gui/widgets/TitleRoom.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLayout>
#include <QSpacerItem>

namespace nv {

int TitleRoom(const QWidget& dialog) {
  QFont bold = QApplication::font();
  bold.setBold(true);
  const QFontMetrics fm(bold);
  // Beside the title, the title bar's buttons and margins: about six lines' height, growing
  // with the text scale as they do.
  return fm.horizontalAdvance(dialog.windowTitle()) + 6 * fm.height();
}

void RoomForTitle(QDialog& dialog) {
  // An input dialog makes its layout when it is first measured.
  if (!dialog.layout()) dialog.minimumSizeHint();
  QLayout* layout = dialog.layout();
  const int room = TitleRoom(dialog);
  if (!layout) {
    dialog.setMinimumWidth(qMax(dialog.minimumWidth(), room));
    return;
  }
  // The message box fixes its size from its layout's minimum when shown, so the room goes
  // into the layout as an empty item as wide as the title needs.
  const QMargins m = layout->contentsMargins();
  auto* spacer =
      new QSpacerItem(room - m.left() - m.right(), 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
  if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
    grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
  } else {
    layout->addItem(spacer);
  }
}

}  // namespace nv
