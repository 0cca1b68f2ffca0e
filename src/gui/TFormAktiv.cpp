#include "gui/TFormAktiv.h"

#include "app/Session.h"

namespace nv {

TFormAktiv::TFormAktiv(Session& session, QWidget* parent) : QWidget(parent, Qt::Window), s_(session) {
  setObjectName("TFormAktiv");
  setWindowTitle(QString::fromUtf8("Dina aktiviteter"));
}

}  // namespace nv
