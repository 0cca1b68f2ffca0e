// The report window: its controls and their enabling rules, "Skriv" composing by scope to
// the preview, and to each file type through the save dialog.

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>

#include "../core/Fixture.h"
#include "core/app/GuidelineCommands.h"
#include "core/reports/ReportComposer.h"
#include "core/text/Literal.h"
#include "export/BandedReport.h"
#include "gui/reports/ReportPreview.h"
#include "gui/reports/ReportWindow.h"

using namespace nv;
using namespace nv::literals;

namespace {

// A started session with food for breakfast on day 1 and dinner on day 2.
struct PlanFixture {
  test::Fixture f;
  PlanFixture() {
    if (!f.Start()) throw std::runtime_error("start");
    Session& s = f.s();
    TNutrientSelection selection = s.Person.Selection();
    // Clearing the whole selection first leaves only nutrients 15, 19 and 20 chosen. Put still
    // gives nutrient 21 a value, so the reports list only the selected nutrients.
    selection.Selected.fill(false);
    for (int n : {15, 19, 20}) selection.Selected[static_cast<std::size_t>(n)] = true;
    s.Person.SetSelection(selection);
    // Day and meal are indices from 0: (0, 0) shows as "Dag 1 Frukost" and (1, 2) as "Dag 2
    // Middag" in the section titles the tests below expect.
    Put(0, 0, "Gröt"_w, 300.0f);
    Put(1, 2, "Stekt lax", 125.0f);
  }
  // Put edits a copy of the meal, fills its first empty row and hands the whole meal back through
  // SetMeal. Every nutrient n it touches gets 100 + n per 100 g, so nutrient 15 gets 115.
  void Put(int day, int meal, const std::string& name, float grams) {
    Session& s = f.s();
    PlanMeal rows = s.Doc.Meal(day, meal);
    TMealRow& row = rows[static_cast<std::size_t>(FirstEmptyRow(s.Doc.Plan(), day, meal))];
    row.Code = "7";
    row.Name = name;
    row.Unit = "port";
    row.UnitGrams = 100.0f;
    row.Grams = grams;
    for (int n : {15, 19, 20, 21}) row.Per100g[static_cast<std::size_t>(Slot(n))] = 100.0f + n;
    s.Doc.SetMeal(day, meal, rows);  // the totals follow the step
  }
};

template <typename T>
T* Child(QWidget& w, const char* name) {
  // A missing name only gives a warning and a null pointer. Callers that dereference the result at
  // once depend on the object name being right.
  T* c = w.findChild<T*>(QString::fromLatin1(name));
  if (!c) qWarning() << "no" << name;
  return c;
}

// A failed QVERIFY here returns from Click only, not from the calling test method.
void Click(QWidget& w, const char* name) {
  auto* b = Child<QAbstractButton>(w, name);
  QVERIFY(b);
  // click() toggles and signals as a user's click would, so the window's enabling rules run just
  // as they do on screen.
  b->click();
}

// Titles keep their padding, e.g. "Dag 2 Middag   ". They are compared whole and in section order.
std::vector<std::string> SectionTitles(const ReportDocument& doc) {
  std::vector<std::string> out;
  for (const auto& s : doc.Sections) out.push_back(s.Title);
  return out;
}

}  // namespace

class ReportWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void startStateAndCaptions() {
    PlanFixture p;
    ReportWindow w(p.f.s());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QString::fromUtf8("Välj typ av utskrift"));
    QCOMPARE(w.palette().color(QPalette::Window), QColor(166, 202, 240));
    const std::pair<const char*, QStringList> groups[] = {
        {"RadioGroup1", {"Aktuell måltid", "Aktuell dag", "Alla dagar"}},
        {"RadioGroup2",
         {"Alla livsmedel i detalj", "Endast måltidssummor", "Endast dagsummor",
          "Endast periodsumma"}},
        {"RadioGroup3", {"Acrobat Reader (PDF)", "Word (RTF)", "Excel", "Internet (HTML)"}},
    };
    // The check depends on findChildren giving the buttons in the order they were made. Only the
    // first button of each group starts checked.
    for (const auto& [name, items] : groups) {
      auto* box = Child<QGroupBox>(w, name);
      QVERIFY(box);
      const auto buttons = box->findChildren<QRadioButton*>();
      QCOMPARE(buttons.size(), items.size());
      for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(buttons[i]->text(), items[i]);
        QCOMPARE(buttons[i]->isChecked(), i == 0);
      }
    }
    // The file types stay disabled until "Utskrift till fil" is ticked.
    QVERIFY(!Child<QGroupBox>(w, "RadioGroup3")->isEnabled());
    // Each entry is the object name, caption, whether it starts ticked and whether it starts
    // enabled. Only the pie box starts both unticked and disabled.
    const std::tuple<const char*, const char*, bool, bool> boxes[] = {
        {"CheckBoxDiagram", "Stapeldiagram", true, true},
        {"CheckBoxFettsammansattning", "Skriv fettsammansättning", true, true},
        {"CheckBoxPris", "Skriv pris", false, true},
        {"CheckBox1", "Utskrift till fil", false, true},
        {"CheckBoxCirkeldiagram", "Cirkeldiagram", false, false},
        {"CheckBoxKomprimerad", "Komprimerad utskrift", false, true},
        {"CheckBoxKostrad", "Kostråd", false, true},
    };
    for (const auto& [name, caption, checked, enabled] : boxes) {
      auto* c = Child<QCheckBox>(w, name);
      QVERIFY(c);
      QCOMPARE(c->text(), QString::fromUtf8(caption));
      QCOMPARE(c->isChecked(), checked);
      QCOMPARE(c->isEnabled(), enabled);
    }
    QVERIFY(Child<QLineEdit>(w, "EditRubrik")->text().isEmpty());
    QCOMPARE(Child<QPushButton>(w, "ButtonSkriv")->text(), QString("Skriv"));
    // Without a file the report goes to the screen.
    QCOMPARE(w.Device(), ReportDevice::Screen);
  }

  void fileAndCompressedRules() {
    PlanFixture p;
    ReportWindow w(p.f.s());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* pies = Child<QCheckBox>(w, "CheckBoxCirkeldiagram");
    auto* types = Child<QGroupBox>(w, "RadioGroup3");
    // Ticking the file box enables the types and also enables and ticks the pies. Unticking it
    // below disables and unticks them again.
    Click(w, "CheckBox1");
    QVERIFY(types->isEnabled());
    QVERIFY(pies->isEnabled() && pies->isChecked());
    Click(w, "CheckBoxCirkeldiagram");  // the user may leave the pies out
    QVERIFY(!pies->isChecked());
    Click(w, "CheckBox1");
    QVERIFY(!types->isEnabled());
    QVERIFY(!pies->isEnabled() && !pies->isChecked());
    QVERIFY(!w.Request().Pies);  // never pies without a file

    auto* price = Child<QCheckBox>(w, "CheckBoxPris");
    // Compressed output disables the price box but keeps its tick. Unticking compressed enables
    // the price box again.
    Click(w, "CheckBoxPris");
    Click(w, "CheckBoxKomprimerad");
    QVERIFY(!price->isEnabled());
    QVERIFY(price->isChecked());  // its tick stays
    Click(w, "CheckBoxKomprimerad");
    QVERIFY(price->isEnabled());
  }

  void skrivToScreenComposesByScope() {
    PlanFixture p;
    // Day 1, meal 2 makes "Dag 2 Middag" the current meal, which the current-meal and current-day
    // scopes report.
    p.f.s().Doc.SelectDay(1);
    p.f.s().Doc.SelectMeal(2);
    ReportWindow w(p.f.s());
    w.show();
    Child<QLineEdit>(w, "EditRubrik")->setText(QString::fromUtf8("Min vecka"));
    struct Case {
      const char* scope;
      bool compressed;
      std::vector<std::string> titles;
    };
    // The current meal gives one section. The day adds its day total. All days gives every meal
    // and day plus "Sammanställning". Compressed drops the meal sections, and for all days the
    // summary as well.
    const Case cases[] = {
        {"RadioGroup1_0", false, {"Dag 2 Middag   "}},
        {"RadioGroup1_1", false, {"Dag 2 Middag   ", "Dag 2"}},
        {"RadioGroup1_1", true, {"Dag 2"}},
        {"RadioGroup1_2",
         false,
         {"Dag 1 Frukost  ", "Dag 1", "Dag 2 Middag   ", "Dag 2", "Sammanställning"_w}},
        {"RadioGroup1_2", true, {"Dag 1", "Dag 2"}},
    };
    for (const Case& c : cases) {
      Click(w, c.scope);
      // The check box keeps its state from the previous case, so it is clicked only when it
      // differs from what the case wants.
      if (Child<QCheckBox>(w, "CheckBoxKomprimerad")->isChecked() != c.compressed) {
        Click(w, "CheckBoxKomprimerad");
      }
      Click(w, "ButtonSkriv");
      ReportPreview* preview = w.Preview();
      QVERIFY(preview);
      QVERIFY(preview->isVisible());
      QVERIFY(preview->isMaximized());
      auto* pages = preview->findChild<QPrintPreviewWidget*>();
      QVERIFY(pages);
      QCOMPARE(pages->zoomFactor(), 1.0);
      const auto& report = dynamic_cast<const BandedReport&>(preview->Document());
      QCOMPARE(SectionTitles(report.Document()), c.titles);
      QCOMPARE(report.Document().Heading, "Min vecka");
      // The screen report never has pies, whatever the check box says.
      QVERIFY(!report.Document().Pies);
      QCOMPARE(pages->pageCount(), report.PageCount());
      // The outline has one entry per section.
      QCOMPARE(preview->OutlineList()->count(), static_cast<int>(c.titles.size()));
      if (const QByteArray out = qgetenv("NUTRIVAL_SCREENSHOT_DIR");
          !out.isEmpty() && c.titles.size() == 5) {
        const QDir dir(QString::fromLocal8Bit(out));
        w.grab().save(dir.filePath("report-window.png"));
        preview->resize(1280, 900);
        preview->grab().save(dir.filePath("report-preview.png"));
      }
      preview->close();
      // This is polled rather than checked once, so the window has time to drop its preview after
      // the close.
      QTRY_VERIFY(!w.Preview());
    }
  }

  // "Kostråd" ends the report with the plan against the default set, as the core computes it.
  void skrivWithTheGuidelines() {
    PlanFixture p;
    Session& s = p.f.s();
    ReportWindow w(s);
    w.show();
    Click(w, "RadioGroup1_2");
    Click(w, "CheckBoxKostrad");
    QVERIFY(w.Request().Options.Guidelines);
    Click(w, "ButtonSkriv");
    ReportPreview* preview = w.Preview();
    QVERIFY(preview);
    const auto& document = dynamic_cast<const BandedReport&>(preview->Document()).Document();
    // The expected lines come from the core's own PlanGuidelines on the same session, so the test
    // follows whatever guideline set is the default.
    const auto guidelines = PlanGuidelines(s);
    QVERIFY2(guidelines, guidelines ? "" : guidelines.error().c_str());
    const ReportSection& last = document.Sections.back();
    QCOMPARE(last.Title, "Kostråd"_w);
    QCOMPARE(last.Lines.front().Text, "Kostråd enligt "_w + guidelines->SetName);
    // Every guideline of the period has its line, and the sources close the section.
    for (const GuidelineLine& g : guidelines->Period.Lines) {
      // rfind at position 0 is a prefix test: some line of the last section must start with the
      // guideline's label.
      QVERIFY2(std::any_of(last.Lines.begin(), last.Lines.end(),
                           [&g](const ReportLine& l) { return l.Text.rfind(g.Label, 0) == 0; }),
               g.Id.c_str());
    }
    // "Källor:" is required only when the core reports sources.
    if (!guidelines->Sources.empty()) {
      QVERIFY(std::any_of(last.Lines.begin(), last.Lines.end(),
                          [](const ReportLine& l) { return l.Text == "Källor:"_w; }));
    }
    QVERIFY(p.f.dialogs.messages.empty());
    preview->close();

    // Without the tick the report is as it was.
    Click(w, "CheckBoxKostrad");
    // This second click unticks "Kostråd", so the last section is the summary again.
    Click(w, "ButtonSkriv");
    QVERIFY(w.Preview());
    QCOMPARE(
        SectionTitles(dynamic_cast<const BandedReport&>(w.Preview()->Document()).Document()).back(),
        "Sammanställning"_w);
    w.Preview()->close();
  }

  // Guidelines that cannot be computed are said, and the rest of the report printed.
  void skrivWithGuidelinesThatFail() {
    PlanFixture p;
    Session& s = p.f.s();
    // A guidelines file with this one set and guideline row is expected to make the guidelines
    // fail. The failure is told once and the report is still built.
    test::WriteFile(s.Dir / "kostrad.csv", "set;guideline\r\nnnr2023;fish\r\n");
    ReportWindow w(s);
    w.show();
    Click(w, "CheckBoxKostrad");
    Click(w, "ButtonSkriv");
    QCOMPARE(p.f.dialogs.messages.size(), size_t(1));
    QVERIFY(p.f.dialogs.messages[0].rfind("Kostråden kan inte skrivas ut: "_w, 0) == 0);
    QVERIFY(w.Preview());
    // Scope is the window's first choice, the current meal, which for a fresh session is day 1
    // breakfast.
    QCOMPARE(SectionTitles(dynamic_cast<const BandedReport&>(w.Preview()->Document()).Document()),
             std::vector<std::string>{"Dag 1 Frukost  "});
    w.Preview()->close();
  }

  void skrivToEachFileType() {
    PlanFixture p;
    Session& s = p.f.s();
    ReportWindow w(s);
    w.show();
    Click(w, "CheckBox1");
    // Each entry is the radio button, the extension and the bytes the written file must start
    // with. "PK" is the zip signature that an xlsx workbook starts with.
    const std::tuple<const char*, const char*, QByteArray> types[] = {
        {"RadioGroup3_0", "pdf", "%PDF-"},
        {"RadioGroup3_1", "rtf", "{\\rtf1"},
        {"RadioGroup3_2", "xlsx", "PK"},
        {"RadioGroup3_3", "html", "<!DOCTYPE html>"},
    };
    for (const auto& [button, ext, magic] : types) {
      Click(w, button);
      // A name typed without an extension gets the type's.
      p.f.dialogs.files = {p.f.dir / "utskrift"};
      Click(w, "ButtonSkriv");
      // The dialog returned "utskrift" with no extension, so the file on disk must be
      // "utskrift.<ext>".
      const auto written = p.f.dir / (std::string("utskrift.") + ext);
      QVERIFY2(std::filesystem::exists(written), ext);
      QVERIFY(test::ReadFile(written).rfind(magic.toStdString(), 0) == 0);
      // The dialog is offered "Nutrival utskrift.<ext>" in the work directory, with a filter for
      // the type's extension.
      QCOMPARE(p.f.dialogs.fileDirs.back(),
               s.WorkDirPath() / (std::string("Nutrival utskrift.") + ext));
      QVERIFY(p.f.dialogs.fileFilters.back().find(std::string("*.") + ext) != std::string::npos);
      QVERIFY(p.f.dialogs.messages.empty());
    }
    // The pies come with the file.
    QVERIFY(test::ReadFile(p.f.dir / "utskrift.html").find("Energif\xC3\xB6rdelning, IDEAL") !=
            std::string::npos);

    // Cancelled: nothing written, nothing said.
    std::filesystem::remove(p.f.dir / "utskrift.html");
    // An empty answer list makes the scripted file dialog act as cancelled.
    p.f.dialogs.files.clear();
    Click(w, "ButtonSkriv");
    QVERIFY(!std::filesystem::exists(p.f.dir / "utskrift.html"));
    QVERIFY(p.f.dialogs.messages.empty());

    // A file that cannot be written is reported.
    p.f.dialogs.files = {p.f.dir / "saknas" / "utskrift.html"};
    Click(w, "ButtonSkriv");
    QCOMPARE(p.f.dialogs.messages.size(), size_t(1));
    QVERIFY(p.f.dialogs.messages[0].rfind("Kan ej skriva utskriften till filen", 0) == 0);
  }
};

QTEST_MAIN(ReportWindowTest)
#include "tst_ReportWindow.moc"
