#pragma once
// The advice window: the day's advice, editable before printing.

#include <QWidget>

namespace nv {

class Session;

class TFormTips : public QWidget {
  Q_OBJECT
 public:
  explicit TFormTips(Session& session, QWidget* parent = nullptr);

 private:
  Session& s_;
};

}  // namespace nv
