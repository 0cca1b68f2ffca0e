#pragma once
// The main window's menu: every entry with its object name, each running its core command
// or opening its window. "Sök livsmedel på namn" is never shown; its Ctrl+S works anyway.

#include <QObject>

class QMainWindow;

namespace nv {

class Shell;

class MainMenu : public QObject {
  Q_OBJECT
 public:
  MainMenu(QMainWindow& window, Shell& shell);
};

}  // namespace nv
