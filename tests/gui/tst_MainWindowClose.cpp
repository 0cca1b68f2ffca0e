// The main window asks about an unsaved calculation only when there is one, and Cancel
// keeps the program running.

#include <QtTest>

#include "../core/Fixture.h"
#include "core/app/CalculationCommands.h"
#include "core/app/PersonCommands.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"
#include "gui/app/Shell.h"
#include "gui/plan/MainWindow.h"

namespace {

// A started program with its main window: the fixture's working directory, its dialogs
// answering as scripted.
struct Started {
  nv::test::Fixture f;
  nv::Shell shell{f.dialogs};
  nv::MainWindow* w = nullptr;
  Started() {
    f.Start();
    if (shell.Start(f.dir.path())) w = shell.mainWindow();
  }
};

}  // namespace

class MainWindowClose : public QObject {
  Q_OBJECT
 private slots:
  void closesWithoutAskingWhenNothingChanged() {
    Started run;
    QVERIFY(run.w);
    auto& [f, shell, w] = run;
    QCOMPARE(w->objectName(), QString("TForm1"));
    QCOMPARE(w->size(), QSize(837, 600));
    QCOMPARE(w->windowTitle(), QString::fromUtf8("Norm: Kvinna 15-18 år"));
    w->show();
    QVERIFY(w->close());
    QVERIFY(f.dialogs.questions.empty());
  }

  void cancelKeepsTheWindowAndNoCloses() {
    Started run;
    QVERIFY(run.w);
    auto& [f, shell, w] = run;
    w->show();
    nv::SetActivityAge(shell.session(), "30");  // a change of the calculation's norm
    QVERIFY(shell.session().Modified());
    f.dialogs.answers = {nv::Answer::Cancel, nv::Answer::No};
    QVERIFY(!w->close());
    QVERIFY(w->isVisible());
    QCOMPARE(f.dialogs.questions.size(), size_t(1));
    QCOMPARE(nv::Utf8Chars(f.dialogs.questions[0]),
             std::string("Vill du spara pågående beräkning?"));
    QVERIFY(shell.session().Modified());
    QVERIFY(w->close());
    QVERIFY(!w->isVisible());
  }

  void yesWithACancelledSaveKeepsTheWindow() {
    Started run;
    QVERIFY(run.w);
    auto& [f, shell, w] = run;
    w->show();
    nv::SetActivityAge(shell.session(), "30");  // a change of the calculation's norm
    QVERIFY(shell.session().Modified());
    f.dialogs.answers = {nv::Answer::Yes, nv::Answer::Yes};
    QVERIFY(!w->close());  // the save dialog was cancelled
    QVERIFY(w->isVisible());
    f.dialogs.files = {f.dir / "dag.dkal"};
    QVERIFY(w->close());
    QVERIFY(std::filesystem::exists(f.dir / "dag.dkal"));
  }

  // "Ja" saves into the calculation's own file without asking for a name, as "Spara" does.
  void yesSavesIntoTheCalculationsOwnFile() {
    Started run;
    QVERIFY(run.w);
    auto& [f, shell, w] = run;
    w->show();
    QVERIFY(nv::SaveCalculationAs(shell.session(), f.dir / "vecka.dkal"));
    nv::SetActivityAge(shell.session(), "30");
    f.dialogs.answers = {nv::Answer::Yes};
    QVERIFY(w->close());  // no file dialog: none is scripted, so one would have cancelled
    QCOMPARE(nv::test::ReadFile(f.dir / "vecka.akt").rfind("30\r\n", 0), size_t(0));
  }

  // Saving has a key of its own beside the name search's Ctrl+S, and Ctrl+Q ends the program
  // through the same question as the window's close button.
  void theKeysOfSavingAndEnding() {
    Started run;
    QVERIFY(run.w);
    auto& [f, shell, w] = run;
    w->show();
    auto shortcut = [w](const char* name) { return w->findChild<QAction*>(name)->shortcut(); };
    QCOMPARE(shortcut("Spara1"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QCOMPARE(shortcut("Sklivsmedelpnamn1"), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(shortcut("Avsluta1"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    nv::SetActivityAge(shell.session(), "30");
    f.dialogs.answers = {nv::Answer::Cancel};
    w->findChild<QAction*>("Avsluta1")->trigger();
    QVERIFY(w->isVisible());
    QCOMPARE(f.dialogs.questions.size(), size_t(1));
    f.dialogs.answers = {nv::Answer::No};
    w->findChild<QAction*>("Avsluta1")->trigger();
    QVERIFY(!w->isVisible());
  }
};

QTEST_MAIN(MainWindowClose)
#include "tst_MainWindowClose.moc"
