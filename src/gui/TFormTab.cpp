#include "gui/TFormTab.h"

#include "app/Session.h"

namespace nv {

TFormTab::TFormTab(Session& session, QWidget* parent) : QWidget(parent, Qt::Window), s_(session) {
  setObjectName("TFormTab");
  setWindowTitle(QString::fromUtf8("Näring per 100 gram"));
}

}  // namespace nv
