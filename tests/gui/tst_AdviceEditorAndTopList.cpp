// The advice text editor behind the built-in password (one of 32 boxes shown, saved into
// info.txt) and the top list (nutrient list, "Visning", the heading and the results).

#include <QButtonGroup>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

#include "GuiFixture.h"
#include "core/advice/TopList.h"
#include "gui/advice/AdviceEditorWindow.h"
#include "gui/advice/TopListWindow.h"

using nv::test::GuiRun;

namespace {

QStringList Items(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// Clicks the item's centre, so the choice comes from a mouse event, as a user's would.
void ClickItem(QListWidget* list, int row) {
  const QRect r = list->visualItemRect(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

}  // namespace

class AdviceEditorAndTopList : public QObject {
  Q_OBJECT
 private slots:
  void theEditorOpensOnlyWithTheBuiltInPassword() {
    GuiRun run(nv::test::WindowsSetup(
        [](nv::test::Fixture& f) { nv::test::WriteFile(f.dir / "losenord.txt", "hemlig\r\n"); }));
    nv::AdviceEditorWindow* w = run.shell->adviceEditorWindow();
    // One queued answer is used per call, and std::nullopt stands for a cancelled dialog.
    run.dialogs().inputs = {std::string("hemlig"), std::string("valnotr "), std::nullopt};
    QVERIFY(!w->OpenBehindPassword());
    QVERIFY(!w->OpenBehindPassword());  // a trailing blank is not trimmed
    QVERIFY(!w->OpenBehindPassword());  // cancelled
    QVERIFY(!w->isVisible());
    // Only the two wrong answers give a message; the cancel shows none.
    QCOMPARE(run.Messages(), (std::vector<std::string>{"Fel lösenord!", "Fel lösenord!"}));
  }

  void oneBoxAtATimeAndSavingTheTexts() {
    GuiRun run(nv::test::WindowsSetup([](nv::test::Fixture& f) {
      // Each info.txt line starts with its box's code. Lines with the same code join, in file
      // order, into one box's text.
      nv::test::WriteFile(f.dir / "info.txt",
                          "M3 Bra energi.\r\nM1 Mycket l\xE5g.\r\nM3 Forts\xE4tt s\xE5.\r\n");
    }));
    nv::AdviceEditorWindow* w = run.shell->adviceEditorWindow();
    run.dialogs().inputs = {std::string("Valnotr")};
    // The built-in password is accepted here with its letter case changed, and again below in
    // capitals.
    QVERIFY(w->OpenBehindPassword());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto visible = [w] {
      QStringList names;
      for (auto* memo : w->findChildren<QPlainTextEdit*>()) {
        if (memo->isVisible()) names << memo->objectName();
      }
      return names;
    };
    // Only one box is visible at a time, and Memo1 is the first one shown.
    QCOMPARE(visible(), QStringList{"Memo1"});
    QCOMPARE(GuiRun::Find<QPlainTextEdit>(w, "Memo1")->toPlainText(),
             QString::fromUtf8("Mycket låg."));
    auto* third = GuiRun::Find<QRadioButton>(w, "RadioButton3");
    QCOMPARE(third->text(), QString("Energi bra"));
    QTest::mouseClick(third, Qt::LeftButton);
    QCOMPARE(visible(), QStringList{"Memo3"});
    auto* memo = GuiRun::Find<QPlainTextEdit>(w, "Memo3");
    QCOMPARE(memo->toPlainText(), QString::fromUtf8("Bra energi.\nFortsätt så."));

    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QString::fromUtf8("Ät frukost."));
    // Closed and opened again: the box still holds what was typed.
    w->close();
    run.dialogs().inputs = {std::string("VALNOTR")};
    QVERIFY(w->OpenBehindPassword());
    QCOMPARE(memo->toPlainText(), QString::fromUtf8("Bra energi.\nFortsätt så.\nÄt frukost."));

    // Saving writes the lines box by box: M1 first, then the three M3 lines, including the new
    // one. The file keeps the single-byte encoding it was read in, and four advice lines are
    // stored in the session.
    GuiRun::Click(w, "Button1");
    QCOMPARE(nv::test::ReadFile(run.f.dir / "info.txt"),
             std::string("M1 Mycket l\xE5g.\r\nM3 Bra energi.\r\nM3 Forts\xE4tt s\xE5.\r\nM3 \xC4t "
                         "frukost.\r\n"));
    QCOMPARE(run.s().Ref.AdviceLines.size(), std::size_t(4));
  }

  void theTopListPerPortionAndPer100Gram() {
    GuiRun run(nv::test::WindowsSetup());
    nv::TopListWindow* w = run.shell->topListWindow();
    GuiRun::Show(w);
    auto* nutrients = GuiRun::Find<QListWidget>(w, "ListBox1");
    auto* results = GuiRun::Find<QListWidget>(w, "ListBoxSynlig");
    auto* heading = GuiRun::Find<QLabel>(w, "Label2");
    QCOMPARE(nutrients->count(), 49);
    // Although the per-portion radio starts checked, the heading reads per 100 gram until a
    // nutrient is chosen.
    QCOMPARE(heading->text(), QString::fromUtf8("Mängd per 100 gram"));
    QVERIFY(GuiRun::Find<QRadioButton>(w, "RadioPerPortion")->isChecked());
    // "Visning" before a nutrient is chosen changes nothing.
    QTest::mouseClick(GuiRun::Find<QRadioButton>(w, "RadioPer100g"), Qt::LeftButton);
    QCOMPARE(results->count(), 0);
    QTest::mouseClick(GuiRun::Find<QRadioButton>(w, "RadioPerPortion"), Qt::LeftButton);

    // Moving with the keys chooses too.
    nutrients->setFocus();
    // Setting row 0 in code lists nothing; the Down key moves to row 1 and that choice fills the
    // list.
    nutrients->setCurrentRow(0);
    QCOMPARE(results->count(), 0);
    QTest::keyClick(nutrients, Qt::Key_Down);
    QCOMPARE(heading->text(), QString::fromUtf8("Mängd per portion"));
    // The unit is cut to two characters.
    QCOMPARE(results->item(0)->text(), QString("     70.50 kc Apelsin (150 g)"));

    // TopListEntry maps a nutrient number to its row in ListBox1.
    ClickItem(nutrients, nv::TopListEntry(28));
    QCOMPARE(heading->text(), QString::fromUtf8("Mängd per portion"));
    // Per portion, each food's value per 100 g is scaled by its weight and the list is sorted from
    // the largest. Äpple gives 6 × 120/100 = 7.20, Apelsin 2 × 150/100 = 3.00, and Morot 4.125 ×
    // 50/100 = 2.06.
    QCOMPARE(Items(results),
             (QStringList{QString::fromUtf8("      7.20 mg Äpple (120 g)"),
                          "      3.00 mg Apelsin (150 g)", "      2.06 mg Morot (50 g)"}));
    QTest::mouseClick(GuiRun::Find<QRadioButton>(w, "RadioPer100g"), Qt::LeftButton);
    QCOMPARE(heading->text(), QString::fromUtf8("Mängd per 100 gram"));
    // Per 100 gram the raw values are listed without weights, and Morot's 4.125 is rounded to
    // 4.13.
    QCOMPARE(Items(results), (QStringList{QString::fromUtf8("      6.00 mg Äpple"),
                                          "      4.13 mg Morot", "      2.00 mg Apelsin"}));
    // A nutrient no food has a value for: the list says so, and the remark is no choice.
    ClickItem(nutrients, nv::TopListEntry(65));
    QCOMPARE(results->count(), 1);
    QVERIFY(results->item(0)->text().contains("saknar"));
    // With no flags the remark row cannot be selected or clicked as a result.
    QCOMPARE(results->item(0)->flags(), Qt::NoItemFlags);
  }
};

QTEST_MAIN(AdviceEditorAndTopList)
#include "tst_AdviceEditorAndTopList.moc"
