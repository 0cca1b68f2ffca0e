#include "gui/app/DesktopApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

// The GUI is a static library: its resources need an explicit start.
static void InitIconResource() {
  Q_INIT_RESOURCE(resources);
}

namespace nv {

QStringList TranslationDirectories() {
  const QString installed =
      QDir(QCoreApplication::applicationDirPath()).filePath("../share/nutrival/translations");
  return {QDir::cleanPath(installed), QStringLiteral(NUTRIVAL_TRANSLATIONS_BUILD_DIR)};
}

void InstallSwedishTranslations(QCoreApplication& app) {
  // Translators installed later are consulted first: the program's own goes in first.
  auto* own = new QTranslator(&app);
  for (const QString& dir : TranslationDirectories()) {
    if (own->load("nutrival_qt_sv", dir)) {
      QCoreApplication::installTranslator(own);
      break;
    }
  }
  auto* qt = new QTranslator(&app);
  if (qt->load("qtbase_sv", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
  }
}

void SetDesktopIdentity() {
  InitIconResource();
  QGuiApplication::setDesktopFileName(kDesktopFileName);
  QGuiApplication::setWindowIcon(QIcon::fromTheme(kDesktopFileName, QIcon(":/nutrival.svg")));
}

}  // namespace nv
