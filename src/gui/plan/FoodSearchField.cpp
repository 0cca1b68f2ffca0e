/*
 * A line edit that passes the up, down and page keys to the list it was given, so the list moves
 * while typing goes on here. Enter or Return emits accepted. Esc with text clears the field and
 * emits textEdited with an empty string, so listeners refilter. Every other key, and Esc on an
 * empty field, goes to QLineEdit.
 */
#include "gui/plan/FoodSearchField.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>

namespace nv {

FoodSearchField::FoodSearchField(QAbstractItemView* list, QWidget* parent)
    : QLineEdit(parent), list_(list) {
  setObjectName("EditSokLivs");
  setPlaceholderText(QString::fromUtf8("Sök livsmedel…"));
  setClearButtonEnabled(true);
}

void FoodSearchField::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      // The list moves; the cursor stays here, ready for more letters.
      QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(),
                     event->isAutoRepeat(), static_cast<ushort>(event->count()));
      QCoreApplication::sendEvent(list_, &copy);
      return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit accepted();
      return;
    case Qt::Key_Escape:
      if (!text().isEmpty()) {
        clear();
        // clear() does not emit textEdited, so it is emitted by hand; without it the list would
        // stay filtered by the erased text.
        emit textEdited(QString());
        return;
      }
      break;
    default:
      break;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace nv
