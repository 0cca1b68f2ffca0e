#include "gui/TFormInst.h"

#include "app/Session.h"

namespace nv {

TFormInst::TFormInst(Session& session, QWidget* parent) : QWidget(parent, Qt::Window), s_(session) {
  setObjectName("TFormInst");
  setWindowTitle(QString::fromUtf8("Inställningar"));
}

}  // namespace nv
