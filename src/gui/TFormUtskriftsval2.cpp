#include "gui/TFormUtskriftsval2.h"

#include "app/Session.h"

namespace nv {

TFormUtskriftsval2::TFormUtskriftsval2(Session& session, QWidget* parent) : QWidget(parent, Qt::Window), s_(session) {
  setObjectName("TFormUtskriftsval2");
  setWindowTitle(QString::fromUtf8("Välj typ av utskrift"));
}

}  // namespace nv
