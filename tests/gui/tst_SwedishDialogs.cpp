// Qt's own dialogs speak Swedish: each kind the program shows is opened and its window title,
// labels, buttons and actions are read. None may hold an English word of the catalogue's
// sources that its Swedish lacks, and the texts a user meets first are checked exactly.
// Also the program's identity on the desktop: its icon and its desktop entry.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>
#include <functional>

#include "core/text/Text.h"
#include "gui/app/DesktopApplication.h"
#include "gui/app/QtDialogs.h"

using namespace nv;

namespace {

// Collects the distinct words of three or more ASCII letters, lowercased, after mnemonic
// ampersands are dropped. "&Cancel" gives {"cancel"}, "OK" gives nothing, and "Öppna" gives "ppna"
// because Ö is outside the class. Two-letter words are never checked.
QSet<QString> Words(const QString& text) {
  QSet<QString> out;
  static const QRegularExpression word("[A-Za-z]{3,}");
  QString plain = text;
  plain.remove('&');
  for (auto it = word.globalMatch(plain); it.hasNext();) out.insert(it.next().captured().toLower());
  return out;
}

// The words of the catalogue's English sources that its Swedish translations never use.
QSet<QString> EnglishWords() {
  // NUTRIVAL_SOURCE_DIR is a string literal joined to the path at compile time. Without the
  // catalogue the whole test run stops.
  QFile file(NUTRIVAL_SOURCE_DIR "/translations/nutrival_qt_sv.ts");
  if (!file.open(QIODevice::ReadOnly)) qFatal("no catalogue");
  QXmlStreamReader xml(&file);
  QSet<QString> sources, translations;
  while (!xml.atEnd()) {
    // Only start elements matter. readElementText then reads the element's whole text and leaves
    // the reader on its end element, so the loop goes on after it.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"source") sources.unite(Words(xml.readElementText()));
    if (xml.name() == u"translation") translations.unite(Words(xml.readElementText()));
  }
  // A word found in any source and in no translation counts as English. Words both languages
  // share, such as "standard", are never flagged.
  return sources.subtract(translations);
}

// Every text a user reads in the dialog.
QStringList VisibleTexts(QWidget* dialog) {
  // The window title comes first. Only children visible within the dialog count, so collapsed or
  // hidden parts add nothing.
  QStringList out{dialog->windowTitle()};
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(dialog)) continue;
    if (auto* l = qobject_cast<QLabel*>(w)) out << l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) out << b->text() << b->toolTip();
    if (auto* g = qobject_cast<QGroupBox*>(w)) out << g->title();
    if (auto* e = qobject_cast<QLineEdit*>(w)) out << e->placeholderText();
    if (auto* t = qobject_cast<QTabWidget*>(w)) {
      for (int i = 0; i < t->count(); ++i) out << t->tabText(i);
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    }
    if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
      const QAbstractItemModel* m = v->model();
      // Item views add only their first column, and at most 100 rows under the root shown.
      for (int r = 0; r < m->rowCount(v->rootIndex()) && r < 100; ++r) {
        out << m->index(r, 0, v->rootIndex()).data().toString();
      }
    }
    for (QAction* a : w->actions()) {
      if (a->isVisible()) out << a->text() << a->toolTip();
    }
  }
  // Empty strings, such as a missing tool tip or placeholder, are dropped so they cannot make the
  // list look non-empty.
  out.removeAll(QString());
  return out;
}

QString Plain(QString text) {
  return text.remove('&');
}

}  // namespace

class SwedishDialogs : public QObject {
  Q_OBJECT
  QSet<QString> english_;
  QTemporaryDir dir_;

  // Runs open, which shows a modal dialog; once the dialog is up, inspect gets it and must
  // close it. Returns the dialog's texts.
  QStringList WithDialog(const std::function<void()>& open,
                         const std::function<void(QWidget*)>& inspect) {
    QStringList texts;
    QWidget* seen = nullptr;
    QTimer poll;
    poll.setInterval(10);
    // open blocks in the modal dialog's own event loop, so the check runs from a 10 ms timer
    // inside that loop. seen keeps the same dialog from being handled twice, and the timer stops
    // at the first one found. Texts are read before inspect, so they show the dialog as it first
    // appeared.
    connect(&poll, &QTimer::timeout, this, [&] {
      QWidget* d = QApplication::activeModalWidget();
      if (!d || !d->isVisible() || d == seen) return;
      seen = d;
      poll.stop();
      texts = VisibleTexts(d);
      inspect(d);
    });
    poll.start();
    open();
    // If open returns without any modal dialog, texts stays empty and ExpectSwedish then fails on
    // it.
    if (!seen) qWarning("no dialog was shown");
    return texts;
  }

  void ExpectSwedish(const QStringList& texts, const char* dialog) {
    QVERIFY2(!texts.isEmpty(), dialog);
    for (const QString& t : texts) {
      // Each text is checked on its own, so a failure names the dialog and the exact English text.
      const QSet<QString> english = Words(t).intersect(english_);
      QVERIFY2(english.isEmpty(), qPrintable(QString("%1: \"%2\" is English").arg(dialog, t)));
    }
  }

  // Matches the button text exactly, ampersand included, among visible buttons only. Returns
  // nullptr when none matches.
  static QAbstractButton* ButtonOf(QWidget* dialog, const QString& text) {
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
      if (b->isVisible() && b->text() == text) return b;
    }
    return nullptr;
  }

 private slots:
  void initTestCase() {
    InstallSwedishTranslations(*QCoreApplication::instance());
    english_ = EnglishWords();
    QVERIFY(english_.contains("cancel"));
    QVERIFY(!english_.contains("standard"));  // the same in both languages
    // The catalogue is made at build time and compiled into the program.
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") == "Avbryt");
  }

  void messageBoxesAndInput() {
    QtDialogs dialogs;
    Answer answer = Answer::Ok;
    const QStringList ask = WithDialog(
        [&] {
          answer = dialogs.Ask(FromUtf8(u8"Vill du spara pågående beräkning?"),
                               Buttons::YesNoCancel, Answer::Yes);
        },
        [](QWidget* d) {
          // Clicking "&Nej" must make Ask return Answer::No instead of its default Answer::Yes.
          QAbstractButton* no = ButtonOf(d, "&Nej");
          QVERIFY(no);
          no->click();
        });
    ExpectSwedish(ask, "question");
    for (const char* button : {"&Ja", "&Nej", "Avbryt"}) QVERIFY2(ask.contains(button), button);
    QCOMPARE(answer, Answer::No);

    std::optional<std::string> typed;
    const QStringList input = WithDialog(
        [&] { typed = dialogs.InputText("Ange VALNOTR l\xF6senord", "L\xD6SENORD", ""); },
        [](QWidget* d) { ButtonOf(d, "Avbryt")->click(); });
    ExpectSwedish(input, "input");
    QVERIFY(input.contains("OK"));
    QVERIFY(input.contains("Avbryt"));
    // Cancelling the input dialog gives an empty optional, not an empty string.
    QVERIFY(!typed);
  }

  void fileDialogsAndTheOverwriteQuestion() {
    QtDialogs dialogs;
    // An empty vecka.dkal is made so that choosing that name in the save dialog makes Qt ask
    // whether to replace it.
    const QString existing = dir_.filePath("vecka.dkal");
    QFile f(existing);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QStringList question;
    std::optional<std::filesystem::path> chosen;
    const QStringList save = WithDialog(
        [&] {
          chosen =
              dialogs.SaveFileName(FromUtf8(u8"Spara beräkning"), FromUtf8(u8"Beräkning|*.dkal"),
                                   dir_.path().toStdString(), true);
        },
        [&](QWidget* d) {
          // The name of a file that is there: Qt asks whether to replace it.
          auto* name = d->findChild<QLineEdit*>("fileNameEdit");
          QVERIFY(name);
          name->setText("vecka.dkal");
          // Return opens the replace question as a second modal dialog, which blocks. A zero timer
          // lets this inspect return first. The nested WithDialog then answers "&Nej" before the
          // file dialog is rejected, so SaveFileName gives no path.
          QTimer::singleShot(0, this, [&, name, d] {
            question = WithDialog([&] { QTest::keyClick(name, Qt::Key_Return); },
                                  [](QWidget* box) { ButtonOf(box, "&Nej")->click(); });
            qobject_cast<QDialog*>(d)->reject();
          });
        });
    ExpectSwedish(save, "save");
    for (const char* text : {"Leta i:", "Filnamn:", "Filtyp:", "Spara", "Avbryt"}) {
      bool found = false;
      // Texts are compared without their ampersands, so "&Filnamn:" counts as "Filnamn:".
      for (const QString& t : save) found = found || Plain(t) == text;
      QVERIFY2(found, text);
    }
    ExpectSwedish(question, "overwrite");
    // The question may name the file by its bare name or by its full path; either is accepted.
    QVERIFY(question.contains(QDir::toNativeSeparators(existing).section('/', -1) +
                              QString::fromUtf8(" finns redan.\nVill du ersätta den?")) ||
            question.contains(existing + QString::fromUtf8(" finns redan.\nVill du ersätta den?")));
    QVERIFY(!chosen);

    const QStringList open = WithDialog(
        [&] {
          dialogs.OpenFileName(FromUtf8(u8"Hämta beräkning"), FromUtf8(u8"Beräkning|*.dkal"),
                               dir_.path().toStdString());
        },
        [](QWidget* d) { qobject_cast<QDialog*>(d)->reject(); });
    ExpectSwedish(open, "open");
    QVERIFY(open.contains(QString::fromUtf8("&Öppna")) ||
            open.contains(QString::fromUtf8("Öppna")));
  }

  void printDialogPreviewAndFonts() {
    QPrinter printer(QPrinter::HighResolution);
    QStringList options;
    const QStringList print = WithDialog(
        [&] {
          QPrintDialog d(&printer);
          d.exec();
        },
        [&](QWidget* d) {
          // The options too.
          QAbstractButton* more = ButtonOf(d, "&Alternativ >>");
          QVERIFY(more);
          // The options are read only after "&Alternativ >>" expands them, since the print list
          // was taken when the dialog first showed.
          more->click();
          options = VisibleTexts(d);
          qobject_cast<QDialog*>(d)->reject();
        });
    ExpectSwedish(print, "print");
    ExpectSwedish(options, "print options");
    QVERIFY(options.contains("Kopior:"));
    QVERIFY(print.contains("Skriv ut"));
    // Both the plain form and the form with its mnemonic must be among the texts.
    QVERIFY(print.contains("&Skriv ut"));

    const QStringList preview = WithDialog(
        [&] {
          QPrintPreviewDialog d(&printer);
          d.exec();
        },
        [](QWidget* d) { qobject_cast<QDialog*>(d)->reject(); });
    ExpectSwedish(preview, "preview");
    for (const char* action :
         {"Nästa sida", "Föregående sida", "Anpassa till bredden", "Stående"}) {
      QVERIFY2(preview.contains(QString::fromUtf8(action)), action);
    }

    const QStringList fonts = WithDialog(
        [&] {
          bool ok = false;
          // The dialog lists only monospaced, scalable fonts and starts from Courier New.
          QFontDialog::getFont(&ok, QFont("Courier New"), nullptr, QString(),
                               QFontDialog::MonospacedFonts | QFontDialog::ScalableFonts);
        },
        [](QWidget* d) { qobject_cast<QDialog*>(d)->reject(); });
    // Style names a font file gives itself ("Oblique", "Book") stay as the font names them;
    // only those Qt makes up are its to translate.
    QStringList ours = fonts;
    // Every style name of every installed family is removed from the texts before the check,
    // whatever the language of the font file.
    for (const QString& family : QFontDatabase::families()) {
      for (const QString& style : QFontDatabase::styles(family)) ours.removeAll(style);
    }
    ExpectSwedish(ours, "font");
    for (const char* text : {"Välj teckensnitt", "&Teckensnitt", "&Storlek", "Effekter"}) {
      QVERIFY2(fonts.contains(QString::fromUtf8(text)), text);
    }
  }

  void theProgramIsOneEntryOnTheDesktop() {
    // Sets the window icon and the desktop file name used below to find the entry.
    SetDesktopIdentity();
    QVERIFY(!QApplication::windowIcon().isNull());
    QFile entry(QString(NUTRIVAL_SOURCE_DIR "/packaging/") + QGuiApplication::desktopFileName() +
                ".desktop");
    QVERIFY2(entry.exists(), qPrintable(entry.fileName()));
    // X11 names the window's class after the program (main sets "NUTRIVAL"); the entry
    // claims windows of that class.
    QSettings desktop(entry.fileName(), QSettings::IniFormat);
    // In INI format, QSettings reads the entry's "[Desktop Entry]" group as keys prefixed with
    // "Desktop Entry/".
    QCOMPARE(desktop.value("Desktop Entry/StartupWMClass").toString(), QString("NUTRIVAL"));
    // The entry's Icon key must equal kDesktopFileName.
    QCOMPARE(desktop.value("Desktop Entry/Icon").toString(), QString(kDesktopFileName));
  }
};

QTEST_MAIN(SwedishDialogs)
#include "tst_SwedishDialogs.moc"
