// Texts that were cut short: the search question's caption, a message box's title, the
// portion proposal's foods and the file dialog's columns. Each is shown at the default font
// and with text one and a half times as large, and its text must fit where it is shown.

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <functional>

#include "GuiFixture.h"
#include "core/text/Text.h"
#include "gui/app/DesktopApplication.h"
#include "gui/app/QtDialogs.h"
#include "gui/plan/PortionProposalWindow.h"

using namespace nv;
using nv::test::GuiRun;

namespace {

// Runs open, which shows a modal dialog; inspect gets it once it is up and must close it.
void WithDialog(const std::function<void()>& open, const std::function<void(QWidget*)>& inspect) {
  // This variant records only whether a dialog came up. done is checked after open returns, and
  // the check fails the test when open returned without one.
  bool done = false;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* d = QApplication::activeModalWidget();
    if (!d || !d->isVisible()) return;
    poll.stop();
    done = true;
    inspect(d);
  });
  poll.start();
  open();
  QVERIFY2(done, "no dialog was shown");
}

// A title bar draws the title bold, with at least a close button's room on both sides.
int TitleNeeds(const QString& title) {
  QFont bold = QApplication::font();
  bold.setBold(true);
  const QFontMetrics fm(bold);
  // For example, a bold title 200 px wide in a font 16 px high needs 200 + 4 × 16 = 264 px. The
  // four line heights are the room kept for a close button on each side.
  return fm.horizontalAdvance(title) + 4 * fm.height();
}

// Compares against the dialog's own width, without its window frame.
void ExpectTitleFits(const QWidget* dialog) {
  const QString title = dialog->windowTitle();
  QVERIFY2(dialog->width() >= TitleNeeds(title),
           qPrintable(
               QString("\"%1\": %2 < %3").arg(title).arg(dialog->width()).arg(TitleNeeds(title))));
}

// Every heading and every cell of a view's columns as wide as its text.
void ExpectColumnsFit(const QAbstractItemView* view, const QHeaderView* header,
                      const QString& what) {
  const QAbstractItemModel* m = view->model();
  const QFontMetrics headings(header->font());
  // For each shown column, needed is the widest of the heading, measured in the header font, and
  // every row's text, measured in its FontRole font or else the view's. widest keeps that text for
  // the failure message. With a 40 px heading and a 70 px cell, the section must be at least 70
  // px.
  for (int c = 0; c < header->count(); ++c) {
    if (header->isSectionHidden(c)) continue;
    const QString heading = m->headerData(c, Qt::Horizontal).toString();
    int needed = headings.horizontalAdvance(heading);
    QString widest = heading;
    for (int r = 0; r < m->rowCount(view->rootIndex()); ++r) {
      const QModelIndex i = m->index(r, c, view->rootIndex());
      const QVariant font = i.data(Qt::FontRole);
      const QFontMetrics cell(font.isValid() ? font.value<QFont>() : view->font());
      const int advance = cell.horizontalAdvance(i.data().toString());
      if (advance > needed) {
        needed = advance;
        widest = i.data().toString();
      }
    }
    QVERIFY2(header->sectionSize(c) >= needed,
             qPrintable(QString("%1, column \"%2\": \"%3\" needs %4, has %5")
                            .arg(what, heading, widest)
                            .arg(needed)
                            .arg(header->sectionSize(c))));
  }
}

}  // namespace

class TextFits : public QObject {
  Q_OBJECT
  QFont normal_;

 private slots:
  // Global data, so every test function runs twice: once at the default font and once at 1.5 times
  // its point size.
  void initTestCase_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("default") << 1.0;
    QTest::newRow("1.5x") << 1.5;
  }

  void initTestCase() {
    InstallSwedishTranslations(*QCoreApplication::instance());
    // The message box title is compared with this name below.
    QApplication::setApplicationName("NUTRIVAL");
    // normal_ keeps the starting font, so each run scales from it and not from the last run's
    // size.
    normal_ = QApplication::font();
  }

  void init() {
    QFETCH_GLOBAL(double, scale);
    QFont f = normal_;
    f.setPointSizeF(normal_.pointSizeF() * scale);
    // Setting the application font before each test makes the dialogs it opens use the scaled
    // font.
    QApplication::setFont(f);
  }

  // Restores the starting font so the next row scales from it.
  void cleanup() { QApplication::setFont(normal_); }

  void theSearchQuestionShowsItsCaption() {
    QtDialogs dialogs;
    WithDialog(
        [&] {
          dialogs.InputText(FromUtf8(u8"Skriv ett ord att söka på (t.ex. soppa)"),
                            "S\xF6kord+ENTER", "");
        },
        [](QWidget* d) {
          ExpectTitleFits(d);
          auto* label = d->findChild<QLabel*>();
          QVERIFY(label);
          // The label must be as wide as its whole text in its own font.
          QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
          qobject_cast<QDialog*>(d)->reject();
        });
  }

  void aMessageBoxShowsItsTitle() {
    QtDialogs dialogs;
    WithDialog([&] { dialogs.Message("a.dkal borttagen"); },
               [](QWidget* d) {
                 QCOMPARE(d->windowTitle(), QString("NUTRIVAL"));
                 ExpectTitleFits(d);
                 qobject_cast<QDialog*>(d)->accept();
               });
    WithDialog([&] { dialogs.Ask("Ja?", Buttons::YesNo, Answer::Yes); },
               [](QWidget* d) {
                 ExpectTitleFits(d);
                 qobject_cast<QDialog*>(d)->reject();
               });
  }

  void theFileDialogShowsWholeColumns() {
    QTemporaryDir dir;
    QFile f(dir.filePath("vecka.dkal"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QtDialogs dialogs;
    WithDialog(
        [&] {
          dialogs.OpenFileName(FromUtf8(u8"Hämta beräkning"), "nutrival|*.dkal",
                               dir.path().toStdString());
        },
        [](QWidget* d) {
          auto* files = qobject_cast<QFileDialog*>(d);
          QVERIFY(files);
          QCOMPARE(files->viewMode(), QFileDialog::Detail);
          auto* tree = files->findChild<QTreeView*>("treeView");
          QVERIFY(tree);
          // The directory is listed after the dialog shows, so the check waits for its one file
          // before measuring.
          QTRY_COMPARE(tree->model()->rowCount(tree->rootIndex()), 1);
          ExpectColumnsFit(tree, tree->header(), "file dialog");
          // All four beside each other without scrolling.
          QVERIFY2(
              tree->header()->length() <= tree->viewport()->width(),
              qPrintable(
                  QString("%1 > %2").arg(tree->header()->length()).arg(tree->viewport()->width())));
          files->reject();
        });
  }

  void theProposalShowsWholeFoodsAndTheirMeals() {
    GuiRun run;
    // The same long-named food at lunch and at dinner.
    TDietPlan plan = run.s().Doc.Plan();
    // Meals 1 and 2 of day 0 get the same food in row 1. The proposal then lists it twice, under
    // "Lunch" and under "Middag".
    for (int meal : {1, 2}) {
      TMealRow& row = plan.Row(0, meal, 1);
      row.Code = "1";
      row.Name = "Morot, r\xE5, riven, med citron och lite olivolja";
      row.Unit = "st";
      row.UnitGrams = 50.0f;
      row.Grams = 100.0f;
      row.Per100g[Slot(nutrient::EnergyKj)] = 150.0f;
    }
    run.s().Doc.SetPlan(plan);
    run.s().Doc.SelectDay(0);
    run.s().History.MarkSaved();
    PortionProposalWindow window(run.s(), run.w);
    window.Propose();
    GuiRun::Show(&window);
    QTest::mouseClick(window.findChild<QRadioButton*>("RadioDag"), Qt::LeftButton);
    QTableWidget* foods = window.foods();
    QCOMPARE(foods->rowCount(), 2);
    QCOMPARE(foods->item(0, 0)->text(), QString("Lunch"));
    QCOMPARE(foods->item(1, 0)->text(), QString("Middag"));
    // Sections get their sizes only after layout, so the check waits until the food column has a
    // width.
    QTRY_VERIFY(foods->horizontalHeader()->sectionSize(1) > 0);
    ExpectColumnsFit(foods, foods->horizontalHeader(), "foods");
    ExpectColumnsFit(window.nutrients(), window.nutrients()->horizontalHeader(), "nutrients");
  }
};

QTEST_MAIN(TextFits)
#include "tst_TextFits.moc"
