#pragma once
// Room for a dialog's window title. A dialog sized to its content alone can be narrower than
// its title, and the window manager then cuts the title short ("NU… AL"). Qt's message box
// leaves room for the title in its own font with a little to spare; a real title bar draws
// the title bold and keeps its buttons beside it.

#include <QDialog>

namespace nv {

// The width a title bar needs for the dialog's title: the title in the bold application font
// and its window buttons on either side.
int TitleRoom(const QWidget& dialog);

// Makes the dialog at least TitleRoom wide; call after its title is set and before it is
// shown. Works on dialogs that size themselves from their layout (message boxes, input).
void RoomForTitle(QDialog& dialog);

}  // namespace nv
