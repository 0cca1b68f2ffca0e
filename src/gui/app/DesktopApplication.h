#pragma once
// What the desktop program sets up once at start, before its first window: Swedish for
// Qt's own dialogs, the program's icon on every window, and the desktop entry it belongs
// to, so that the launcher and the running window are one entry in the task bar.

#include <QString>

class QCoreApplication;

namespace nv {

// The desktop entry's name without ".desktop", and the window class it declares.
inline constexpr const char* kDesktopFileName = "se.nutrival.Nutrival";

// Installs the program's Swedish catalogue of Qt's texts (message boxes, input, file, print
// and font dialogs, the print preview), compiled into the program: Qt ships no Swedish catalogue of
// its widgets' texts (no qtbase_sv).
void InstallSwedishTranslations(QCoreApplication& app);

// The icon of the program's windows and the desktop entry of the running program.
void SetDesktopIdentity();

}  // namespace nv
