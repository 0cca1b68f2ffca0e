/*
 * Draws the food circle from an SVG resource through a cached pixmap, and maps mouse positions to
 * seven fixed rectangles in widget coordinates. A region under the pointer brings a pointing
 * cursor and a tooltip with its hint, and a left click emits groupClicked with its group word.
 * Regions are tried in array order, so where two overlap the earlier one wins.
 */
#include "gui/plan/FoodPicture.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <array>

namespace nv {

const std::array<FoodPicture::Region, 7>& FoodPicture::Regions() {
  // Rectangles are x, y, width and height in widget pixels; they match the drawing only because
  // the widget's size is fixed at 212 by 196.
  static const std::array<Region, 7> regions = {{
      {{23, 120, 41, 57}, "Mjölk, ost", "Mjölk,ost"},
      {{69, 136, 51, 55}, "Matfett", "Matfett"},
      {{133, 120, 50, 55}, "Bröd mm", "Bröd,spannmål"},
      {{135, 72, 65, 39}, "Potatis, rotfrukter", "Potatis,rotfrukter"},
      {{7, 72, 57, 39}, "Kött,fisk,ägg", "Kött,fisk,ägg"},
      {{95, 20, 52, 55}, "Grönsaker", "Grönsaker"},
      {{47, 12, 49, 55}, "Frukt, bär", "Frukt,bär"},
  }};
  return regions;
}

FoodPicture::FoodPicture(QWidget* parent)
    : QWidget(parent), renderer_(QStringLiteral(":/matcirkel.svg")) {
  setObjectName("ImageMatcirkel");
  setFixedSize(212, 196);
  setMouseTracking(true);
}

int FoodPicture::RegionAt(const QPoint& p) const {
  const auto& regions = Regions();
  for (std::size_t i = 0; i < regions.size(); ++i) {
    if (regions[i].rect.contains(p)) return static_cast<int>(i);
  }
  return -1;
}

void FoodPicture::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  // Renders again only when no pixmap exists yet or the screen's pixel ratio changed: at ratio 2
  // the 212 by 196 widget gets a 424 by 392 pixmap.
  if (picture_.isNull() || picture_.devicePixelRatio() != ratio) {
    picture_ = QPixmap((QSizeF(size()) * ratio).toSize());
    picture_.setDevicePixelRatio(ratio);
    // Parts of the picture the SVG does not cover stay transparent over the window.
    picture_.fill(Qt::transparent);
    QPainter render(&picture_);
    renderer_.render(&render, QRectF(QPointF(0, 0), QSizeF(size())));
  }
  QPainter p(this);
  p.drawPixmap(0, 0, picture_);
}

void FoodPicture::mouseMoveEvent(QMouseEvent* event) {
  // Mouse tracking, set in the constructor, brings move events without a button held, so the
  // cursor follows the regions.
  setCursor(RegionAt(event->position().toPoint()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void FoodPicture::mousePressEvent(QMouseEvent* event) {
  // Only the left button picks a group.
  if (event->button() != Qt::LeftButton) return;
  const int i = RegionAt(event->position().toPoint());
  if (i >= 0) emit groupClicked(QString::fromUtf8(Regions()[static_cast<std::size_t>(i)].group));
}

bool FoodPicture::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int i = RegionAt(help->pos());
    if (i >= 0) {
      QToolTip::showText(help->globalPos(),
                         QString::fromUtf8(Regions()[static_cast<std::size_t>(i)].hint), this);
    } else {
      // Outside every region, any tooltip still showing is hidden.
      QToolTip::hideText();
    }
    return true;
  }
  return QWidget::event(event);
}

}  // namespace nv
