// Calculations behave as documents on the desktop: a later start hands its file to the
// program already running on the working directory, a dropped .dkal opens, Arkiv lists the
// recent calculations, file dialogs start where the user last chose a file, and every menu
// item has its own underlined letter.

#include <QFileDialog>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "GuiFixture.h"
#include "core/app/CalculationCommands.h"
#include "core/app/PersonCommands.h"
#include "gui/app/QtDialogs.h"
#include "gui/app/RecentCalculations.h"
#include "gui/plan/MainWindow.h"

namespace nv {

namespace {

// A calculation saved in the run's working directory, the run left with a new, empty one.
std::filesystem::path SavedCalculation(test::GuiRun& run, const char* name) {
  const std::filesystem::path file = run.f.dir.path() / name;
  SetActivityAge(run.s(), "30");
  if (!SaveCalculationAs(run.s(), file) || !NewCalculation(run.s())) return {};
  return file;
}

QString Q(const std::filesystem::path& p) {
  return QString::fromStdString(p.string());
}

}  // namespace

class DesktopDocuments : public QObject {
  Q_OBJECT

 private slots:
  void aLaterStartHandsItsFileToTheRunningProgram() {
    test::GuiRun run;
    const std::filesystem::path file = SavedCalculation(run, "vecka.dkal");
    QVERIFY(!file.empty());
    QVERIFY(run.s().Doc.File().empty());
    run.shell->ListenForLaterStarts(run.f.dir.path());

    // Started in the working directory, as the file manager would with the file's path.
    int exitCode = -1;
    auto laterStart = [&](const QStringList& arguments) {
      exitCode = -1;
      QProcess later;
      later.setWorkingDirectory(Q(run.f.dir.path()));
      later.start(NUTRIVAL_GUI, arguments);
      // The running program answers from its event loop while the later one waits.
      QTRY_VERIFY_WITH_TIMEOUT(later.state() == QProcess::NotRunning, 20000);
      if (later.exitStatus() == QProcess::NormalExit) exitCode = later.exitCode();
    };
    laterStart({Q(file)});
    QCOMPARE(exitCode, 0);
    QTRY_COMPARE(Q(run.s().Doc.File()), Q(file));
    QVERIFY(!run.s().Modified());
    // Without a file it only brings the running program forward.
    laterStart({});
    QCOMPARE(exitCode, 0);
    QCOMPARE(Q(run.s().Doc.File()), Q(file));
  }

  void aDroppedCalculationOpens() {
    test::GuiRun run;
    const std::filesystem::path file = SavedCalculation(run, "dag.dkal");
    QVERIFY(!file.empty());
    auto drag = [&](const QString& name) {
      QMimeData data;
      data.setUrls({QUrl::fromLocalFile(name)});
      QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(run.w, &enter);
      if (!enter.isAccepted()) return false;
      QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(run.w, &drop);
      return drop.isAccepted();
    };
    QVERIFY(!drag(Q(run.f.dir.path() / "nvval.txt")));  // not a calculation
    QVERIFY(drag(Q(file)));
    QTRY_COMPARE(Q(run.s().Doc.File()), Q(file));
  }

  void arkivListsTheRecentCalculationsThatStillExist() {
    QTemporaryDir home;
    QSettings settings(home.filePath("nutrival.conf"), QSettings::IniFormat);
    test::GuiRun run;
    run.shell->KeepRecentCalculations(&settings);
    std::vector<std::filesystem::path> saved;
    for (int i = 1; i <= 10; ++i) {
      const std::string name = "v" + std::to_string(i) + ".dkal";
      saved.push_back(SavedCalculation(run, name.c_str()));
    }
    // Opened again: to the front, once.
    QCOMPARE(LoadCalculationFile(run.s(), saved[4]), LoadStatus::Loaded);
    std::filesystem::remove(saved[8]);
    const std::vector<std::filesystem::path> expected = {saved[4], saved[9], saved[7], saved[6],
                                                         saved[5], saved[3], saved[2]};
    QCOMPARE(RecentCalculations(&settings).Existing(), expected);

    auto* recent = run.w->findChild<QMenu*>("Senasteberkningar1");
    QVERIFY(recent);
    emit recent->aboutToShow();
    QCOMPARE(recent->actions().size(), int(expected.size()));
    QCOMPARE(recent->actions().at(1)->text(), QString("&2 v10.dkal"));
    QVERIFY(NewCalculation(run.s()));
    recent->actions().at(1)->trigger();
    QCOMPARE(Q(run.s().Doc.File()), Q(saved[9]));
  }

  void fileDialogsStartWhereTheUserLastChoseAFile() {
    QTemporaryDir home, work, elsewhere;
    QSettings settings(home.filePath("nutrival.conf"), QSettings::IniFormat);
    QtDialogs dialogs;
    dialogs.RememberFolders(&settings, work.path().toStdString());
    // Answers the next file dialog: notes where it started and chooses file (or cancels).
    QString startedIn, offeredName;
    auto answer = [&](const QString& file) {
      QTimer::singleShot(0, [&, file] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        startedIn = dialog->directory().absolutePath();
        const QStringList selected = dialog->selectedFiles();
        offeredName = selected.isEmpty() ? QString() : QFileInfo(selected.first()).fileName();
        if (file.isEmpty()) return dialog->reject();
        dialog->selectFile(file);
        static_cast<QDialog*>(dialog)->accept();
      });
    };
    const QString chosen = elsewhere.filePath("vecka.dkal");
    answer(chosen);
    QCOMPARE(dialogs.SaveFileName("Spara", "dkal|*.dkal", work.path().toStdString(), true),
             std::optional(std::filesystem::path(chosen.toStdString())));
    QCOMPARE(startedIn, work.path());

    // The working directory offered: the folder last used instead, the offered name kept.
    answer({});
    dialogs.SaveFileName("Skriv till fil", "PDF|*.pdf", work.filePath("Rapport.pdf").toStdString(),
                         true);
    QCOMPARE(startedIn, elsewhere.path());
    QCOMPARE(offeredName, QString("Rapport.pdf"));
    // Also after a restart.
    QtDialogs later;
    later.RememberFolders(&settings, work.path().toStdString());
    answer({});
    later.OpenFileName("\xD6ppna", "nutrival|*.dkal", work.path().toStdString());
    QCOMPARE(startedIn, elsewhere.path());
    // A calculation's own file elsewhere is offered where it is.
    answer({});
    later.SaveFileName("Spara", "dkal|*.dkal", home.filePath("egen.dkal").toStdString(), true);
    QCOMPARE(startedIn, home.path());
  }

  void everyMenuItemHasItsOwnUnderlinedLetter() {
    test::GuiRun run;
    // The menu bar's own entries are one more list: Alt and a letter reaches one of them.
    QList<QList<QAction*>> menus = {run.w->menuBar()->actions()};
    for (QAction* a : run.w->menuBar()->actions()) {
      if (a->menu()) menus << a->menu()->actions();
    }
    QVERIFY(menus.size() >= 3);
    for (const QList<QAction*>& menu : menus) {
      QSet<QChar> letters;
      for (QAction* a : menu) {
        if (a->isSeparator()) continue;
        const QString text = a->text();
        const qsizetype amp = text.indexOf('&');
        QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
        const QChar letter = text.at(amp + 1).toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(text));
        letters.insert(letter);
      }
    }
  }
};

}  // namespace nv

QTEST_MAIN(nv::DesktopDocuments)
#include "tst_DesktopDocuments.moc"
