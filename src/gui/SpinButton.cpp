#include "gui/SpinButton.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace nv {

SpinButton::SpinButton(const char* objectName, QWidget* parent) : QWidget(parent) {
  setObjectName(objectName);
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(1);
  auto arrow = [this](Qt::ArrowType type, const QString& name) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setArrowType(type);
    b->setFixedSize(20, 22);
    b->setAutoRepeat(true);
    return b;
  };
  up_ = arrow(Qt::UpArrow, QString(objectName) + "Up");
  down_ = arrow(Qt::DownArrow, QString(objectName) + "Down");
  up_->setToolTip(QString::fromUtf8("Föregående sida"));
  down_->setToolTip(QString::fromUtf8("Nästa sida"));
  v->addWidget(up_);
  v->addWidget(down_);
  connect(up_, &QToolButton::clicked, this, &SpinButton::upClicked);
  connect(down_, &QToolButton::clicked, this, &SpinButton::downClicked);
}

void SpinButton::SetEnabled(bool up, bool down) {
  up_->setEnabled(up);
  down_->setEnabled(down);
}

}  // namespace nv
