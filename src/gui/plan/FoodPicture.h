#pragma once
// The picture of the seven food groups at the main window's lower right: a click in one of
// its regions shows that group's foods.

#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>
#include <functional>

namespace nv {

class FoodPicture : public QWidget {
  Q_OBJECT
 public:
  struct Region {
    QRect rect;
    const char* hint;   // UTF-8
    const char* group;  // UTF-8 group word for the filter
  };
  static const std::array<Region, 7>& Regions();

  explicit FoodPicture(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {212, 196}; }

 signals:
  void groupClicked(const QString& groupWord);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  int RegionAt(const QPoint& p) const;
  QSvgRenderer renderer_;
  QPixmap picture_;  // the drawing, rendered once for the screen's pixel ratio
};

}  // namespace nv
