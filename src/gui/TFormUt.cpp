#include "gui/TFormUt.h"

#include "app/Session.h"

namespace nv {

TFormUt::TFormUt(Session& session, QWidget* parent) : QWidget(parent, Qt::Window), s_(session) {
  setObjectName("TFormUt");
  setWindowTitle(QString::fromUtf8("Så här kommer utskriften att se ut."));
}

}  // namespace nv
