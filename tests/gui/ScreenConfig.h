#pragma once
// A test's own screen: the offscreen platform set up, before the QApplication exists, with
// one screen of a given size in pixels and device pixel ratio (a scale factor of 2 makes a
// 1280 x 900 screen 640 x 450 for the windows).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace nv::test {

inline void UseOffscreenScreen(int pixelWidth, int pixelHeight, double devicePixelRatio) {
  // The offscreen platform takes the screen's size as the windows see it.
  const int width = static_cast<int>(pixelWidth / devicePixelRatio);
  const int height = static_cast<int>(pixelHeight / devicePixelRatio);
  const QString file = QDir::temp().filePath(
      QString("nutrival-screen-%1x%2-%3.json").arg(width).arg(height).arg(devicePixelRatio));
  QFile f(file);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    qFatal("cannot write %s", qPrintable(file));
  f.write(QString(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2,)"
                  R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": %3}]})")
              .arg(width)
              .arg(height)
              .arg(devicePixelRatio)
              .toUtf8());
  f.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file).toLocal8Bit());
}

}  // namespace nv::test
