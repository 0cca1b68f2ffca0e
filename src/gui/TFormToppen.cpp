#include "gui/TFormToppen.h"

#include "app/Session.h"

namespace nv {

TFormToppen::TFormToppen(Session& session, QWidget* parent) : QWidget(parent, Qt::Window), s_(session) {
  setObjectName("TFormToppen");
  setWindowTitle(QString::fromUtf8("Topplistan"));
}

}  // namespace nv
