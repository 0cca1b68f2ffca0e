#include "gui/TFormTips.h"

#include "app/Session.h"

namespace nv {

TFormTips::TFormTips(Session& session, QWidget* parent) : QWidget(parent, Qt::Window), s_(session) {
  setObjectName("TFormTips");
  setWindowTitle(QString::fromUtf8("Goda råd"));
}

}  // namespace nv
