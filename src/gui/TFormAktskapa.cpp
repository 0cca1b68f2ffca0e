#include "gui/TFormAktskapa.h"

#include "app/Session.h"

namespace nv {

TFormAktskapa::TFormAktskapa(Session& session, QWidget* parent) : QWidget(parent, Qt::Window), s_(session) {
  setObjectName("TFormAktskapa");
  setWindowTitle(QString::fromUtf8("Aktiviteter med BMR-faktor."));
}

}  // namespace nv
