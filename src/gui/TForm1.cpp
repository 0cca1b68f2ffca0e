#include "gui/TForm1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "app/Session.h"
#include "files/CalculationFiles.h"
#include "text/Literal.h"

namespace nv {
using namespace literals;

TForm1::TForm1(Session& session, QWidget* parent) : QMainWindow(parent), s_(session) {
  setObjectName("TForm1");
  resize(837, 600);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - rect().center());
  }
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (s_.Pos.Modified) {
    switch (s_.Ui.Ask("Vill du spara pågående beräkning?"_w, Buttons::YesNoCancel)) {
      case Answer::Cancel:
        event->ignore();
        return;
      case Answer::Yes:
        SaveCalculation(s_);
        break;
      default:
        break;
    }
  }
  s_.Foods.reset();  // the food table is closed with the main window
  event->accept();
}

}  // namespace nv
