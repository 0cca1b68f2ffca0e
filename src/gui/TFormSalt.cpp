#include "gui/TFormSalt.h"

#include "app/Session.h"

namespace nv {

TFormSalt::TFormSalt(Session& session, QWidget* parent) : QWidget(parent, Qt::Window), s_(session) {
  setObjectName("TFormSalt");
  setWindowTitle(QString::fromUtf8("Salt (NaCl) i förhållande till behovet"));
}

}  // namespace nv
