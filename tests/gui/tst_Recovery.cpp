// Unsaved work survives a program that is killed. A second run of the program (this test
// binary started with --child) makes edits through its widgets, waits until its recovery
// copy holds them, tells its plan and is killed with SIGKILL. The next start offers the copy
// with the program's question; Ja restores the plan value by value, unsaved, with the cursor
// where it was; Nej drops it; a clean close leaves no copy behind.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>

#include "GuiFixture.h"
#include "core/app/CalculationCommands.h"
#include "core/files/CalculationFiles.h"
#include "core/files/Recipes.h"
#include "core/files/RecoveryCopy.h"
#include "core/text/Text.h"
#include "gui/person/NormsWindow.h"
#include "gui/widgets/QtText.h"

using nv::test::GuiRun;

namespace {

QByteArray Hex(const std::string& bytes) {
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toHex();
}

std::string Unhex(const QByteArray& hex) {
  const QByteArray b = QByteArray::fromHex(hex);
  return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

bool Untouched(const nv::TMealRow& row) {
  return row == nv::TMealRow{};
}

// The child: the program on the parent's working directory, edited as a user would.
class Child {
 public:
  Child(const char* dir, const char* recovery) : shell_(dialogs_) {
    if (!shell_.Start(dir)) qFatal("the child does not start");
    shell_.session().DecimalSeparator = ',';
    shell_.session().Now = [] { return std::string("2026-05-06 07:08"); };
    w_ = shell_.mainWindow();
    w_->show();
    w_->activateWindow();
    if (!QTest::qWaitForWindowExposed(w_)) qFatal("no main window");
    shell_.StartRecovery(recovery);
    recovery_ = recovery;
  }

  int Run() {
    AddFood("Morot");
    TypeAndLeave(1, 1, "3", Qt::Key_Tab);  // 150 g, applied by leaving the cell
    AddFood("Gurka");
    TypeAndLeave(2, 4, "20,5", Qt::Key_Return);  // a price
    RightClickUnit(1, 1);                        // "120 g/port"
    QTest::mouseClick(w_->mealButton(2), Qt::LeftButton);
    w_->daySelector()->setCurrentIndex(4);
    AddFood("Morot");
    TypeAndLeave(1, 3, "33,3", Qt::Key_Tab);
    ChooseFirstNorm();

    // Wait until the copy on disk holds the last edit.
    nv::Session& s = shell_.session();
    for (int i = 0; i < 600; ++i) {
      QTest::qWait(100);
      std::ifstream in(recovery_, std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(in), {}};
      const auto copy = nv::ParseRecoveryCopy(bytes);
      if (copy && copy->Plan.Days == s.Doc.Plan().Days && copy->Title == s.Doc.Title()) break;
    }
    for (int d = 0; d < nv::kDays; ++d)
      for (int m = 0; m < nv::kMeals; ++m)
        for (int r = 0; r < nv::kRows; ++r) {
          const nv::TMealRow& row = s.Doc.Row({d, m, r});
          if (Untouched(row)) continue;
          std::printf("ROW %d %d %d %s\n", d, m, r, Hex(nv::EncodeRecipeRecord(row)).constData());
        }
    std::printf("TITLE %s\n", Hex(s.Doc.Title()).constData());
    std::printf("PERSON %s\n", Hex(s.Person.Norm().PersonText).constData());
    std::printf("READY\n");
    std::fflush(stdout);
    return QApplication::exec();  // until killed
  }

 private:
  QTableView* Grid() { return w_->findChild<QTableView*>("StringGridMaltid"); }
  QPoint Cell(int row, int col) {
    return Grid()->visualRect(Grid()->model()->index(row - 1, col)).center();
  }
  void AddFood(const QString& name) {
    QListWidget* list = w_->findChild<QListWidget*>("ListBoxLivs");
    const auto items = list->findItems(name, Qt::MatchExactly);
    if (items.isEmpty()) qFatal("no food");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items[0]).center());
    QTest::mouseClick(w_->findChild<QWidget*>("ButtonOK"), Qt::LeftButton);
  }
  void TypeAndLeave(int row, int col, const QString& text, Qt::Key key) {
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, Cell(row, col));
    QTest::keyClick(Grid(), text.at(0).toLatin1());
    for (QLineEdit* e : Grid()->viewport()->findChildren<QLineEdit*>()) {
      if (!e->isVisible()) continue;
      QTest::keyClicks(e, text.mid(1));
      QTest::keyClick(e, key);
      break;
    }
  }
  void RightClickUnit(int row, int item) {
    QTest::mouseClick(Grid()->viewport(), Qt::RightButton, {}, Cell(row, 0));
    auto* units = w_->findChild<QListWidget*>("ListBoxVikter");
    QTest::mouseClick(units->viewport(), Qt::LeftButton, {},
                      units->visualItemRect(units->item(item)).center());
  }
  void ChooseFirstNorm() {
    QWidget* norms = shell_.normsWindow();
    norms->show();
    if (!QTest::qWaitForWindowExposed(norms)) qFatal("no norms window");
    auto* grid = norms->findChild<QAbstractItemView*>("DBISAMDBGridNorm");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, 1)).center());
  }

  nv::ScriptedDialogs dialogs_;
  nv::Shell shell_;
  nv::MainWindow* w_ = nullptr;
  std::string recovery_;
};

struct ChildReport {
  std::map<std::array<int, 3>, nv::TMealRow> rows;
  std::string title, person;
};

}  // namespace

class Recovery : public QObject {
  Q_OBJECT
 private slots:
  void aKilledRunIsRestoredValueByValue() {
    GuiRun run;
    const std::filesystem::path copy = run.f.dir / "data" / "recovery" / "copy.nvrec";
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({"--child", QString::fromStdString(run.f.dir.path().string()),
                        QString::fromStdString(copy.string())});
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    QVERIFY(child.waitForStarted());

    ChildReport report;
    QByteArray out;
    bool ready = false;
    for (int i = 0; i < 240 && !ready; ++i) {
      child.waitForReadyRead(500);
      out += child.readAll();
      ready = out.contains("READY\n");
      if (child.state() == QProcess::NotRunning) break;
    }
    QVERIFY2(ready, out.constData());
    // SIGKILL: the program gets no chance to tidy up.
    child.kill();
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY(std::filesystem::exists(copy));

    for (const QByteArray& line : out.split('\n')) {
      const QList<QByteArray> f = line.split(' ');
      if (f[0] == "ROW" && f.size() == 5) {
        report.rows[{f[1].toInt(), f[2].toInt(), f[3].toInt()}] =
            nv::DecodeRecipeRecord(Unhex(f[4]));
      } else if (f[0] == "TITLE" && f.size() == 2) {
        report.title = Unhex(f[1]);
      } else if (f[0] == "PERSON" && f.size() == 2) {
        report.person = Unhex(f[1]);
      }
    }
    QCOMPARE(report.rows.size(), size_t(3));

    // The next start: the question, and Ja.
    run.f.dialogs.answers = {nv::Answer::Yes};
    run.shell->StartRecovery(copy);
    QCOMPARE(run.f.dialogs.questions.size(), size_t(1));
    QCOMPARE(nv::ToQ(run.f.dialogs.questions[0]),
             QString::fromUtf8("NUTRIVAL avslutades oväntat. Vill du återställa den osparade "
                               "beräkningen från 2026-05-06 07:08?"));
    const nv::Session& s = run.s();
    for (int d = 0; d < nv::kDays; ++d)
      for (int m = 0; m < nv::kMeals; ++m)
        for (int r = 0; r < nv::kRows; ++r) {
          const auto it = report.rows.find({d, m, r});
          const nv::TMealRow expected = it == report.rows.end() ? nv::TMealRow{} : it->second;
          const nv::TMealRow& got = s.Doc.Row({d, m, r});
          QVERIFY2(got.Code == expected.Code && got.Name == expected.Name &&
                       got.Unit == expected.Unit && got.UnitGrams == expected.UnitGrams &&
                       got.Grams == expected.Grams && got.PricePerKg == expected.PricePerKg &&
                       got.Spare == expected.Spare && got.AltUnit == expected.AltUnit &&
                       got.Per100g == expected.Per100g,
                   qPrintable(QString("day %1 meal %2 row %3").arg(d).arg(m).arg(r)));
        }
    // What the edits made, as the user saw it.
    QCOMPARE(static_cast<double>(s.Doc.Row({0, 0, 1}).Grams), 120.0);  // the unit chosen last
    QCOMPARE(QString::fromStdString(s.Doc.Row({0, 0, 1}).Unit), QString("port"));
    QCOMPARE(static_cast<double>(s.Doc.Row({0, 0, 2}).PricePerKg), 20.5);
    QCOMPARE(static_cast<double>(s.Doc.Row({4, 2, 1}).Grams), static_cast<double>(33.3f));
    QCOMPARE(s.Doc.Title(), report.title);
    QCOMPARE(s.Person.Norm().PersonText, report.person);
    QVERIFY(s.Modified());
    QVERIFY(run.w->windowTitle().startsWith('*'));
    QCOMPARE(run.CellText(1, 0), QString("Morot"));  // the day and meal of the last edit
    QCOMPARE(run.w->daySelector()->currentIndex(), 4);

    // A clean close ("Nej") leaves no copy.
    run.f.dialogs.answers = {nv::Answer::No};
    QVERIFY(run.w->close());
    QVERIFY(!std::filesystem::exists(copy));
  }

  // Ja puts the cursor back in the cell the user was in, with its day and meal.
  void jaPutsTheCursorBackInItsCell() {
    GuiRun run;
    const std::filesystem::path copy = run.f.dir / "copy.nvrec";
    run.s().RecoveryFile = copy;
    run.ClickFood("Gurka");
    run.Click("ButtonOK");
    QVERIFY(nv::UpdateRecoveryCopy(run.s(), {6, 3, 29, 4}));
    QVERIFY(run.s().History.Undo());
    QCOMPARE(run.grid()->CurrentRow(), 1);

    run.f.dialogs.answers = {nv::Answer::Yes};
    run.shell->StartRecovery(copy);
    QCOMPARE(run.w->daySelector()->currentIndex(), 6);
    QVERIFY(run.w->mealButton(3)->isChecked());
    QCOMPARE(run.grid()->CurrentRow(), 29);
    QCOMPARE(run.grid()->CurrentColumn(), 4);
  }

  void nejDropsTheCopyAndASavedRunLeavesNone() {
    GuiRun run;
    const std::filesystem::path copy = run.f.dir / "copy.nvrec";
    // A copy of unsaved work; then the work is undone, so nothing is unsaved.
    run.s().RecoveryFile = copy;
    run.ClickFood("Gurka");
    run.Click("ButtonOK");
    QVERIFY(nv::UpdateRecoveryCopy(run.s(), run.shell->Position()));
    QVERIFY(std::filesystem::exists(copy));
    QVERIFY(run.s().History.Undo());
    QVERIFY(!run.s().Modified());

    run.f.dialogs.answers = {nv::Answer::No};
    run.shell->StartRecovery(copy);
    QCOMPARE(run.f.dialogs.questions.size(), size_t(1));
    QVERIFY(!std::filesystem::exists(copy));
    QVERIFY(!run.s().Modified());

    // A change is copied a few seconds later; saving it makes the copy go again.
    run.ClickFood("Morot");
    run.Click("ButtonOK");
    QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(copy), 4 * nv::Shell::kRecoveryDelayMs);
    run.f.dialogs.files = {run.f.dir / "sparad.dkal"};
    nv::SaveCalculation(run.s());
    QTRY_VERIFY_WITH_TIMEOUT(!std::filesystem::exists(copy), 4 * nv::Shell::kRecoveryDelayMs);
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc == 4 && std::string(argv[1]) == "--child") return Child(argv[2], argv[3]).Run();
  Recovery test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_Recovery.moc"
