#include "gui/app/DesktopApplication.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QTranslator>

// The GUI is a static library: its resources need an explicit start.
static void InitIconResource() {
  Q_INIT_RESOURCE(resources);
}

namespace nv {

void InstallSwedishTranslations(QCoreApplication& app) {
  auto* own = new QTranslator(&app);
  if (own->load(QStringLiteral(":/translations/nutrival_qt_sv.qm"))) {
    QCoreApplication::installTranslator(own);
  }
}

void SetDesktopIdentity() {
  InitIconResource();
  QGuiApplication::setDesktopFileName(kDesktopFileName);
  QGuiApplication::setWindowIcon(QIcon::fromTheme(kDesktopFileName, QIcon(":/nutrival.svg")));
}

}  // namespace nv
