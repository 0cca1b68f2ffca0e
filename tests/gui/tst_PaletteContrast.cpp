// Every text reads on what it sits on, under a light and under a dark palette: each window
// the program colours is opened with Fusion and each palette, and the colour of every text
// (a widget's own, or a view's item as the model gives it) is measured against its
// background at WCAG's 4.5 : 1.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTextEdit>

#include "GuiFixture.h"
#include "core/analysis/Colour.h"
#include "gui/advice/AdviceEditorWindow.h"
#include "gui/advice/AdviceWindow.h"
#include "gui/advice/TopListWindow.h"
#include "gui/analysis/GuidelinesWindow.h"
#include "gui/analysis/NumbersWindow.h"
#include "gui/analysis/SaltWindow.h"
#include "gui/person/ActivitiesWindow.h"
#include "gui/person/ActivityCatalogueWindow.h"
#include "gui/person/NormsWindow.h"
#include "gui/person/NutrientSelectionWindow.h"
#include "gui/person/SettingsWindow.h"
#include "gui/plan/PortionProposalWindow.h"
#include "gui/reports/ReportWindow.h"
#include "gui/tables/FoodTableWindow.h"
#include "gui/tools/DarkPalette.h"
#include "gui/widgets/Ink.h"

using nv::test::GuiRun;

namespace {

// What fails to read: where, and the two colours.
class Readings {
 public:
  void Check(const QString& where, const QColor& ink, const QColor& paper) {
    ++count_;
    const double ratio = nv::ContrastRatio(nv::ToRgb(ink), nv::ToRgb(paper));
    const QString failure = QString("%1: %2 on %3 is %4 : 1")
                                .arg(where, ink.name(), paper.name())
                                .arg(ratio, 0, 'f', 2);
    if (ratio < nv::kTextContrast && !failures_.contains(failure)) {
      qWarning("%s", qPrintable(failure));
      failures_ << failure;
    }
  }
  int count() const { return count_; }
  QString summary() const { return QString("%1 texts do not read").arg(failures_.size()); }
  bool ok() const { return failures_.isEmpty(); }

 private:
  int count_ = 0;
  QStringList failures_;
};

QString Where(QWidget* w, const QString& what = {}) {
  QString where = w->window()->objectName() + "/" + w->objectName();
  if (where.endsWith('/')) where += w->metaObject()->className();
  return what.isEmpty() ? where : where + " " + what;
}

// The items of a view: the model's colours where it gives them, the view's otherwise.
void CheckItems(QAbstractItemView* view, Readings& readings) {
  const QAbstractItemModel* model = view->model();
  if (!model) return;
  const QPalette& p = view->palette();
  for (int r = 0; r < std::min(model->rowCount(), 60); ++r) {
    for (int c = 0; c < model->columnCount(); ++c) {
      const QModelIndex i = model->index(r, c);
      const QVariant fg = i.data(Qt::ForegroundRole), bg = i.data(Qt::BackgroundRole);
      const bool alternate = view->alternatingRowColors() && r % 2 == 1;
      const QColor ink = fg.isValid() ? fg.value<QBrush>().color() : p.color(QPalette::Text);
      const QColor paper = bg.isValid()
                               ? bg.value<QBrush>().color()
                               : p.color(alternate ? QPalette::AlternateBase : QPalette::Base);
      readings.Check(Where(view, "item"), ink, paper);
    }
  }
}

// Every enabled text of the window and its children, shown or waiting to be shown.
void CheckWindow(QWidget* window, Readings& readings) {
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    if (!w->isEnabled() || qobject_cast<QHeaderView*>(w)) continue;
    w->ensurePolished();
    const QPalette& p = w->palette();
    auto own = [&] {
      readings.Check(Where(w), p.color(w->foregroundRole()), p.color(w->backgroundRole()));
    };
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
      // Their captions are drawn on the window, not on a button.
      readings.Check(Where(w), p.color(QPalette::WindowText), p.color(QPalette::Window));
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      if (!label->text().isEmpty()) own();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      if (!button->text().isEmpty()) own();
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      if (!group->title().isEmpty()) own();
    } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) {
      own();
    } else if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)) {
      readings.Check(Where(w), p.color(QPalette::Text), p.color(QPalette::Base));
    } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
      CheckItems(view, readings);
    }
  }
}

}  // namespace

class PaletteContrast : public QObject {
  Q_OBJECT
 private slots:
  void init() { QApplication::setStyle("Fusion"); }

  void everyColouredTextReads_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("switched");  // the palette changes once the windows are open
    QTest::newRow("light") << false << false;
    QTest::newRow("dark") << true << false;
    QTest::newRow("light, then dark") << true << true;
    QTest::newRow("dark, then light") << false << true;
  }

  void everyColouredTextReads() {
    QFETCH(bool, dark);
    QFETCH(bool, switched);
    auto palette = [](bool dark) {
      return dark ? nv::DarkPalette() : QApplication::style()->standardPalette();
    };
    QApplication::setPalette(palette(switched ? !dark : dark));
    GuiRun run;
    run.ClickFood("Morot");
    run.Click("ButtonOK");
    nv::Shell& shell = *run.shell;
    run.s().Ref.AdviceLines = {"M1 \xC4t mer.", "M5 Mer protein."};
    shell.adviceWindow()->ShowTips();
    const std::initializer_list<QWidget*> windows = {shell.adviceWindow(),
                                                     shell.activitiesWindow(),
                                                     shell.activityCatalogueWindow(),
                                                     shell.normsWindow(),
                                                     shell.settingsWindow(),
                                                     shell.foodTableWindow(),
                                                     shell.topListWindow(),
                                                     shell.saltWindow(),
                                                     shell.reportWindow(),
                                                     shell.numbersWindow(),
                                                     shell.nutrientSelectionWindow(),
                                                     shell.adviceEditorWindow(),
                                                     shell.guidelinesWindow()};
    for (QWidget* window : windows) {
      nv::Shell::Open(window);
      QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    nv::PortionProposalWindow portions(run.s(), run.w);
    // The meal buttons take their colours in "Dag".
    run.Click("SpeedButton10");
    if (switched) QApplication::setPalette(palette(dark));
    QTest::qWait(50);

    Readings readings;
    // The meal buttons as the legend ("Dag"), then the grid's rows in their colours ("Måltid").
    CheckWindow(run.w, readings);
    run.Click("SpeedButton9");
    CheckWindow(run.w, readings);
    for (QWidget* window : windows) CheckWindow(window, readings);
    CheckWindow(&portions, readings);
    QVERIFY(readings.count() > 200);
    QVERIFY2(readings.ok(), qPrintable(readings.summary()));
  }
};

QTEST_MAIN(PaletteContrast)
#include "tst_PaletteContrast.moc"
