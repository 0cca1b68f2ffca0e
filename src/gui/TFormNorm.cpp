#include "gui/TFormNorm.h"

#include "app/Session.h"

namespace nv {

TFormNorm::TFormNorm(Session& session, QWidget* parent) : QWidget(parent, Qt::Window), s_(session) {
  setObjectName("TFormNorm");
  setWindowTitle(QString::fromUtf8("Dagsbehovet av energi och näringsämnen"));
}

}  // namespace nv
