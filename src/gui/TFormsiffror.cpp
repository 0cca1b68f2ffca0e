#include "gui/TFormsiffror.h"

#include "app/Session.h"

namespace nv {

TFormsiffror::TFormsiffror(Session& session, QWidget* parent) : QWidget(parent, Qt::Window), s_(session) {
  setObjectName("TFormsiffror");
  setWindowTitle(QString::fromUtf8("Klicka på en rad i måltiden för att se radens näring."));
}

}  // namespace nv
