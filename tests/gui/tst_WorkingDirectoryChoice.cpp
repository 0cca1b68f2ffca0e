// Starting in a working directory that another NUTRIVAL holds: the start says so in Swedish
// and opens nothing; once that program is gone (even killed), the next start takes the
// directory over and clears what a killed save left there.

#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "../core/Fixture.h"
#include "../core/OtherProcess.h"
#include "gui/app/WorkingDirectoryChoice.h"

namespace nv {

class WorkingDirectoryChoiceTest : public QObject {
  Q_OBJECT

 private slots:
  void aSecondStartInTheSameDirectoryOpensNothing() {
    test::Fixture f;
    QVERIFY(f.Start());
    f.session.reset();
    QVERIFY(QDir::setCurrent(QString::fromStdString(f.dir.path().string())));
    test::WriteFile(f.dir / ".nvval.txt.nvtmp-Ab12Cd", "half a save");

    std::unique_ptr<WorkingDirectoryLock> held;
    test::OtherProcess running(
        [&] { held = WorkingDirectoryLock::Acquire(f.dir.path()).value_or(nullptr); });
    QString shown;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      shown = box->text();
      box->accept();
    });
    QVERIFY(!ChooseWorkingDirectory(nullptr));
    QVERIFY2(shown.startsWith(QString::fromUtf8("NUTRIVAL körs redan med arbetskatalogen ")),
             qPrintable(shown));
    QVERIFY(std::filesystem::exists(f.dir / ".nvval.txt.nvtmp-Ab12Cd"));

    running.Kill();
    const auto chosen = ChooseWorkingDirectory(nullptr);
    QVERIFY(chosen && chosen->lock);
    QCOMPARE(QString::fromStdString(chosen->dir.string()),
             QString::fromStdString(f.dir.path().string()));
    QVERIFY(!std::filesystem::exists(f.dir / ".nvval.txt.nvtmp-Ab12Cd"));
    QDir::setCurrent(QDir::tempPath());
  }
};

}  // namespace nv

QTEST_MAIN(nv::WorkingDirectoryChoiceTest)
#include "tst_WorkingDirectoryChoice.moc"
