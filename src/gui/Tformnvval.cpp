#include "gui/Tformnvval.h"

#include "app/Session.h"

namespace nv {

Tformnvval::Tformnvval(Session& session, QWidget* parent) : QWidget(parent, Qt::Window), s_(session) {
  setObjectName("Tformnvval");
  setWindowTitle(QString::fromUtf8("Val av näringämnen"));
}

}  // namespace nv
