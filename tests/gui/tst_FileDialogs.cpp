// The file dialogs and the tables beside the user's files. Closing any descriptor of a file
// drops every lock the process holds on it, SQLite's included: a dialog that reads the files
// it lists breaks the locking of the tables the program has open, and another program's
// committed change can then be lost.

#include <sys/inotify.h>
#include <unistd.h>

#include <QFileDialog>
#include <QFileSystemModel>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "GuiFixture.h"
#include "gui/app/QtDialogs.h"

namespace nv {

class FileDialogs : public QObject {
  Q_OBJECT

  // Opens the real open dialog on dir and cancels it once it has listed the directory.
  static void OpenAndCancel(const std::filesystem::path& dir) {
    QTimer::singleShot(0, [] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      auto* model = dialog->findChild<QFileSystemModel*>();
      QVERIFY(model);
      QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
      if (model->rowCount(model->index(model->rootPath())) == 0) loaded.wait(5000);
      QTest::qWait(300);  // the icons of what it lists
      dialog->reject();
    });
    QtDialogs real;
    QVERIFY(!real.OpenFileName("\xD6ppna ber\xE4kning", "nutrival|*.dkal", dir));
  }

 private slots:
  void aCommittedPriceSurvivesAFileDialogInTheOtherProgram() {
    auto run = std::make_unique<test::GuiRun>();  // its directory lives as long as it does
    const std::filesystem::path dir = run->f.dir.path();
    auto otherProgram = [&](const char* code, const char* price) {
      return QProcess::execute(NUTRIVAL_TABLE_WRITER, {QString::fromStdString(dir.string()),
                                                       "nvbase100", code, "kgpris", price});
    };
    auto price = [](TableStore& t, const char* code) {
      return t.FindKey(code) ? QString::fromStdString(t.TextByName("kgpris")) : QString("-");
    };
    // The program has written to its table, as a price typed in the grid does.
    TableStore& foods = *run->s().Ref.Foods;
    QVERIFY(foods.FindKey("1") && foods.Edit() && foods.SetText("kgpris", "10") && foods.Post());

    OpenAndCancel(dir);
    // Other programs commit prices before and after the program writes again.
    QCOMPARE(otherProgram("2", "77,70"), 0);
    QVERIFY(foods.FindKey("3") && foods.Edit() && foods.SetText("kgpris", "11") && foods.Post());
    QCOMPARE(otherProgram("4", "55,50"), 0);
    // The program ends.
    run->shell.reset();
    run->f.session.reset();

    auto t = TableStore::Open(dir, "nvbase100").value();
    QVERIFY(t);
    QCOMPARE(price(*t, "1"), QString("10"));
    QCOMPARE(price(*t, "2"), QString("77,70"));
    QCOMPARE(price(*t, "3"), QString("11"));
    QCOMPARE(price(*t, "4"), QString("55,50"));
  }

  void theDialogsOpenNoTableFile() {
    test::GuiRun run;
    const std::filesystem::path dir = run.f.dir.path();
    test::WriteFile(dir / "vecka.dkal", "100\r\n");
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    QVERIFY(inotify_add_watch(watch, dir.c_str(), IN_OPEN) >= 0);
    OpenAndCancel(dir);
    QStringList opened;
    alignas(inotify_event) char buf[16384];
    for (ssize_t n; (n = read(watch, buf, sizeof buf)) > 0;) {
      for (char* p = buf; p < buf + n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(p);
        if (e->len > 0) opened << QString::fromUtf8(e->name);
        p += sizeof(inotify_event) + e->len;
      }
    }
    close(watch);
    const QStringList tables = opened.filter(".db");
    QVERIFY2(tables.isEmpty(), qPrintable(tables.join(", ")));
  }
};

}  // namespace nv

QTEST_MAIN(nv::FileDialogs)
#include "tst_FileDialogs.moc"
