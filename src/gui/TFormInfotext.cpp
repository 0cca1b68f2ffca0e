#include "gui/TFormInfotext.h"

#include "app/Session.h"

namespace nv {

TFormInfotext::TFormInfotext(Session& session, QWidget* parent) : QWidget(parent, Qt::Window), s_(session) {
  setObjectName("TFormInfotext");
  setWindowTitle(QString::fromUtf8("Klicka på SPARA INFOTEXTER när du ändrat texterna!"));
}

}  // namespace nv
