/*
 * Builds a column of a small page label above an up and a down arrow, and forwards each arrow's
 * clicks as the widget's own upClicked and downClicked signals. The children take object names
 * made from the given name with the suffixes "Sida", "Up" and "Down", so they can be looked up by
 * name.
 */
#include "gui/widgets/SpinButton.h"

#include <QLabel>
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
    // Holding an arrow down keeps clicking it, so paging goes on while it is held.
    b->setAutoRepeat(true);
    return b;
  };
  page_ = new QLabel(this);
  page_->setObjectName(QString(objectName) + "Sida");
  page_->setAlignment(Qt::AlignCenter);
  QFont small = page_->font();
  // A fixed pixel size keeps the label small whatever the application font is.
  small.setPixelSize(10);
  page_->setFont(small);
  up_ = arrow(Qt::UpArrow, QString(objectName) + "Up");
  down_ = arrow(Qt::DownArrow, QString(objectName) + "Down");
  up_->setToolTip(QString::fromUtf8("Föregående sida"));
  down_->setToolTip(QString::fromUtf8("Nästa sida"));
  v->addWidget(page_, 0, Qt::AlignHCenter);
  v->addWidget(up_);
  v->addWidget(down_);
  connect(up_, &QToolButton::clicked, this, &SpinButton::upClicked);
  connect(down_, &QToolButton::clicked, this, &SpinButton::downClicked);
}

void SpinButton::SetPageText(const QString& text) {
  // The text is set only when it differs, so repeated calls with the same page leave the label
  // alone.
  if (page_->text() != text) page_->setText(text);
}

void SpinButton::SetEnabled(bool up, bool down) {
  // The caller enables each arrow on its own.
  up_->setEnabled(up);
  down_->setEnabled(down);
}

}  // namespace nv
