// Which button Enter gives in the program's questions: "Ja" for replacing the file the user
// chose in a save dialog and for questions that keep work, the safe answer where work is
// destroyed; and "Radera beräkningar" from its file dialog to its question.

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "core/files/CalculationFiles.h"
#include "core/text/Text.h"
#include "gui/app/DesktopApplication.h"
#include "gui/app/QtDialogs.h"

using namespace nv;

// Registering these types lets QTest::addColumn and QFETCH carry nv::Buttons and nv::Answer as
// data columns below.
Q_DECLARE_METATYPE(nv::Buttons)
Q_DECLARE_METATYPE(nv::Answer)

namespace {

// Runs open, which shows modal dialogs; inspect gets each new one as it comes up and must
// close it. Returns how many were shown.
int WithDialogs(const std::function<void()>& open, const std::function<void(QWidget*)>& inspect) {
  // open() blocks inside each modal dialog's own event loop, so the check runs from a timer firing
  // every 10 ms inside that loop. seen remembers the last dialog handed to inspect, and QPointer
  // clears it if that dialog is deleted.
  int shown = 0;
  QPointer<QWidget> seen;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* d = QApplication::activeModalWidget();
    // A dialog that is still visible after inspect was called is skipped. If the same widget is
    // hidden and later shown again, it counts as new.
    if (!d || !d->isVisible() || (d == seen && seen->isVisible())) return;
    seen = d;
    ++shown;
    inspect(d);
  });
  poll.start();
  open();
  return shown;
}

// Returns the first visible button whose text matches exactly, mnemonic ampersand included, or
// nullptr if there is none.
QAbstractButton* ButtonOf(QWidget* dialog, const QString& text) {
  for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
    if (b->isVisible() && b->text() == text) return b;
  }
  return nullptr;
}

// Creates the file, or empties an existing one. If it cannot be written, qFatal ends the whole
// test run.
void Touch(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(file));
}

}  // namespace

class DialogDefaults : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

 private slots:
  // Installed once before any test runs, so the standard buttons read "&Ja", "&Nej" and "Avbryt",
  // as the comparisons expect.
  void initTestCase() { InstallSwedishTranslations(*QCoreApplication::instance()); }

  void replacingTheChosenFileDefaultsToJa() {
    // The file already exists, so choosing it in the save dialog must bring up the replace
    // question.
    Touch(dir_.filePath("vecka.dkal"));
    QtDialogs dialogs;
    QString question;
    QString defaultButton;
    std::optional<std::filesystem::path> chosen;
    WithDialogs(
        [&] {
          chosen = dialogs.SaveFileName(FromUtf8(u8"Spara beräkning"), "dkal|*.dkal",
                                        dir_.path().toStdString(), true);
        },
        [&](QWidget* d) {
          // A message box here can only be the replace question. Anything else is the save dialog
          // itself.
          if (auto* box = qobject_cast<QMessageBox*>(d)) {
            question = box->text();
            if (box->defaultButton()) defaultButton = box->defaultButton()->text();
            // Enter takes the default.
            QTest::keyClick(box, Qt::Key_Return);
            return;
          }
          auto* name = d->findChild<QLineEdit*>("fileNameEdit");
          QVERIFY(name);
          name->setText("vecka.dkal");
          // Return is posted rather than sent. That lets this timer handler return before the
          // question box starts its own loop, because a Qt timer does not fire again while its
          // handler is still running.
          QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
        });
    QCOMPARE(question, QString::fromUtf8("vecka.dkal finns redan.\nVill du ersätta den?"));
    QCOMPARE(defaultButton, QString("&Ja"));
    QVERIFY(chosen);
    QCOMPARE(QString::fromStdString(chosen->filename().string()), QString("vecka.dkal"));
  }

  // Each row pairs a button set and a preferred answer with the button text expected as the
  // default. Pressing Return must then give back that same preferred answer.
  void everyQuestionHasTheDefaultItAsksFor_data() {
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<Answer>("preferred");
    QTest::addColumn<QString>("expected");
    QTest::newRow("keep work: Ja") << Buttons::YesNoCancel << Answer::Yes << "&Ja";
    QTest::newRow("destroys: Nej") << Buttons::YesNo << Answer::No << "&Nej";
    QTest::newRow("three buttons: Avbryt") << Buttons::YesNoCancel << Answer::Cancel << "Avbryt";
  }

  void everyQuestionHasTheDefaultItAsksFor() {
    QFETCH(Buttons, buttons);
    QFETCH(Answer, preferred);
    QFETCH(QString, expected);
    QtDialogs dialogs;
    QString defaultButton;
    // The value starts at Ok, which no row expects, so the last comparison passes only if Ask
    // returned the preferred answer.
    Answer answer = Answer::Ok;
    WithDialogs([&] { answer = dialogs.Ask("Vill du det?", buttons, preferred); },
                [&](QWidget* d) {
                  auto* box = qobject_cast<QMessageBox*>(d);
                  QVERIFY(box);
                  if (box->defaultButton()) defaultButton = box->defaultButton()->text();
                  QTest::keyClick(box, Qt::Key_Return);
                });
    QCOMPARE(defaultButton, expected);
    QCOMPARE(answer, preferred);
  }

  void deletingACalculationAsksNamingItsFiles() {
    QTemporaryDir work;
    for (const char* name : {"vecka.dkal", "vecka.akt", "vecka.norm"}) Touch(work.filePath(name));
    QtDialogs dialogs;
    QStringList acceptButtons, questions, defaults;
    // round counts file dialogs. A message box sees the round of the file dialog that came just
    // before it.
    int round = 0;
    // The first time "Avbryt" (by Enter), the second "Radera", then the file dialog is
    // cancelled.
    WithDialogs([&] { DeleteCalculations(dialogs, work.path().toStdString()); },
                [&](QWidget* d) {
                  if (auto* box = qobject_cast<QMessageBox*>(d)) {
                    QAbstractButton* act = ButtonOf(box, "Radera");
                    // A box without a "Radera" button is the notice shown after the files are
                    // deleted.
                    if (!act) {  // "... borttagen"
                      box->accept();
                      return;
                    }
                    questions << box->text();
                    defaults << box->defaultButton()->text();
                    // In round 1, Return takes the default "Avbryt", so nothing is deleted and the
                    // file dialog returns. In round 2, clicking "Radera" deletes the files.
                    if (round == 1) {
                      QTest::keyClick(box, Qt::Key_Return);
                    } else {
                      act->click();
                    }
                    return;
                  }
                  auto* files = qobject_cast<QFileDialog*>(d);
                  QVERIFY(files);
                  ++round;
                  auto* box = files->findChild<QDialogButtonBox*>("buttonBox");
                  QVERIFY(box);
                  acceptButtons << box->button(QDialogButtonBox::Open)->text();
                  // The file is still there in round 2 because round 1 was cancelled.
                  if (round == 2) QVERIFY(QFile::exists(work.filePath("vecka.dkal")));
                  // Cancelling the third file dialog ends DeleteCalculations.
                  if (round > 2) {
                    files->reject();
                    return;
                  }
                  files->findChild<QLineEdit*>("fileNameEdit")->setText("vecka.dkal");
                  // The accept is deferred, and invoking it by name goes through QFileDialog's own
                  // accept slot.
                  QTimer::singleShot(0, files,
                                     [files] { QMetaObject::invokeMethod(files, "accept"); });
                });
    QCOMPARE(acceptButtons, QStringList({"Radera", "Radera", "Radera"}));
    const QString question =
        QString::fromUtf8("Radera vecka.dkal och vecka.akt? vecka.norm är kvar.");
    // The question names only the files it will delete and says that vecka.norm stays. It is asked
    // once in each of the two rounds.
    QCOMPARE(questions, QStringList({question, question}));
    QCOMPARE(defaults, QStringList({"Avbryt", "Avbryt"}));
    QVERIFY(!QFile::exists(work.filePath("vecka.dkal")));
    QVERIFY(!QFile::exists(work.filePath("vecka.akt")));
    QVERIFY(QFile::exists(work.filePath("vecka.norm")));
  }
};

QTEST_MAIN(DialogDefaults)
#include "tst_DialogDefaults.moc"
