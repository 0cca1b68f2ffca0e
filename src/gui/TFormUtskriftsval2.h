#pragma once
// The report window: what to print, how detailed, and where to.

#include <QWidget>

namespace nv {

class Session;

class TFormUtskriftsval2 : public QWidget {
  Q_OBJECT
 public:
  explicit TFormUtskriftsval2(Session& session, QWidget* parent = nullptr);

 private:
  Session& s_;
};

}  // namespace nv
