#pragma once
// Puts the program's windows where the user can see them: each wholly inside the available
// area of its screen when it first opens, the salt and numbers windows beside the main
// window, the others beside it or centred on it and never over its menu bar, and, once settings are
// given, every window where the user last left it and as large as the user made it (per user,
// between runs). While a dialog is open, the windows that otherwise stay on top step down, so that
// they never cover it.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <vector>

class QSettings;
class QWidget;

namespace nv {

class WindowPlaces : public QObject {
  Q_OBJECT
 public:
  explicit WindowPlaces(QObject* parent = nullptr);

  // Where positions and sizes are remembered; without settings nothing is.
  void SetSettings(QSettings* settings) { settings_ = settings; }
  // The main window, beside which the windows watched with beside open, and the parts of
  // it they must never cover.
  void SetMainWindow(QWidget* main) { main_ = main; }
  void KeepClear(QWidget* part) { keepClear_.emplace_back(part); }
  // Places the window when it is first shown and remembers it whenever it is hidden.
  void Watch(QWidget* window, bool beside = false);
  // Remembers the windows still open (the program ends with them open).
  void RememberOpen();

  // The available area of the screen a window is on (or will open on).
  static QRect AvailableArea(const QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place(QWidget* window);
  void Remember(QWidget* window);
  // The frame the window will have, estimated from the main window's while it has none.
  QRect FrameOf(const QWidget* window) const;
  void MoveFrameTo(QWidget* window, const QRect& frame) const;
  // A dialog blocks the window (or has gone): a window kept on top steps down (or back up).
  static void StepDown(QWidget* window, bool down);

  QSettings* settings_ = nullptr;
  QPointer<QWidget> main_;
  std::vector<QPointer<QWidget>> beside_;
  std::vector<QPointer<QWidget>> watched_;
  std::vector<QPointer<QWidget>> keepClear_;
};

}  // namespace nv
