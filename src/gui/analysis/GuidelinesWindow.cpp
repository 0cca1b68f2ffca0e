/*
 * Computes the plan against the guideline set chosen in the first box and shows one scope of the
 * result, a planned day or the whole period, as a five-column table. Session changes to the totals
 * or the food list call Refresh. While the window is unbuilt or hidden, Refresh only sets stale_,
 * and showEvent computes later. A failed computation drops report_, empties the scopes and the
 * table, and shows its message. A successful one fills the group, the sources and the scope list,
 * then the table. Choosing another scope only redraws the table from the stored report, without
 * computing again.
 */
#include "gui/analysis/GuidelinesWindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/app/GuidelineCommands.h"
#include "gui/app/WindowTable.h"
#include "gui/widgets/Ink.h"
#include "gui/widgets/QtText.h"

namespace nv {

namespace {

// The '&' in the caption gives an Alt shortcut that moves focus to buddy.
QLabel* BuddyLabel(const char* caption, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setBuddy(buddy);
  return label;
}

// ItemIsEditable is left out of the flags, so cells can be selected but never edited.
QTableWidgetItem* Item(const std::string& text) {
  auto* item = new QTableWidgetItem(ToQ(text));
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

GuidelinesWindow::GuidelinesWindow(Session& session, QWidget* parent)
    : BuiltOnShow(parent, Qt::Window), s_(session) {
  setObjectName(WindowName(WindowId::Guidelines));
  setWindowTitle(QString::fromUtf8("Kostråd"));
  // The guidelines are made of the plan, the norm (whose iodine and vitamin K) and the foods.
  changes_ = s_.Listen([this](const Change& change) {
    // Refresh itself defers while the window is hidden, so a closed window only sets its stale
    // flag here.
    if (change.ChangesTotals() || change.FoodList) Refresh();
  });
}

void GuidelinesWindow::Build() {
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(10, 10, 10, 8);

  auto* choices = new QHBoxLayout;
  sets_ = new QComboBox(this);
  sets_->setObjectName("ComboBoxKostrad");
  scopes_ = new QComboBox(this);
  scopes_->setObjectName("ComboBoxOmfang");
  scopes_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  choices->addWidget(BuddyLabel("&Kostråd enligt:", sets_, this));
  choices->addWidget(sets_);
  choices->addSpacing(16);
  choices->addWidget(BuddyLabel("&Visa:", scopes_, this));
  choices->addWidget(scopes_);
  choices->addStretch(1);
  v->addLayout(choices);

  group_ = new QLabel(this);
  group_->setObjectName("LabelPersongrupp");
  v->addWidget(group_);

  failure_ = new QLabel(this);
  failure_->setObjectName("LabelFel");
  failure_->setWordWrap(true);
  failure_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  SetInk(failure_, QColor(176, 0, 0));
  failure_->hide();
  v->addWidget(failure_);

  table_ = new QTableWidget(0, kColumns, this);
  table_->setObjectName("TableKostrad");
  table_->setHorizontalHeaderLabels({QString::fromUtf8("Kostråd"), QString::fromUtf8("Ätit"),
                                     QString::fromUtf8("Mål"), QString::fromUtf8("Bedömning"),
                                     QString::fromUtf8("Okänt")});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab leaves the table for the choices; the arrows move in it.
  table_->setTabKeyNavigation(false);
  // What is unknown can be long: it wraps within its column, and its row grows to show it all.
  table_->setWordWrap(true);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  QHeaderView* header = table_->horizontalHeader();
  header->setHighlightSections(false);
  // Every column before kUnknown fits its contents, and kUnknown stretches over the rest. That
  // fixed width is what lets its wrapped text make the row taller.
  for (int c = 0; c < kUnknown; ++c) header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  header->setSectionResizeMode(kUnknown, QHeaderView::Stretch);
  v->addWidget(table_, 1);

  sources_ = new QLabel(this);
  sources_->setObjectName("LabelKallor");
  sources_->setWordWrap(true);
  sources_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont small = sources_->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  sources_->setFont(small);
  v->addWidget(sources_);

  // No first computation happens here. stale_ starts true, so showEvent computes once the widgets
  // exist.
  FillSets();
  connect(sets_, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
  connect(scopes_, &QComboBox::currentIndexChanged, this, [this] { ShowScope(); });
  resize(960, 600);
}

void GuidelinesWindow::FillSets() {
  // Without the blocker, clear and each addItem would emit currentIndexChanged and compute the
  // plan again for every item.
  const QSignalBlocker quiet(sets_);
  sets_->clear();
  // Without the list the default set is still computed; its failure is shown then.
  const auto choices = GuidelineSetChoices(s_);
  // On failure the box stays empty, and ChosenSet then yields an empty string because there is no
  // current data.
  if (!choices) return;
  for (const auto& [id, name] : *choices) sets_->addItem(ToQ(name), QString::fromStdString(id));
}

std::string GuidelinesWindow::ChosenSet() const {
  // sets_ is null until Build runs; the empty string covers that case too.
  return sets_ ? sets_->currentData().toString().toStdString() : std::string();
}

void GuidelinesWindow::showEvent(QShowEvent* event) {
  BuiltOnShow::showEvent(event);
  // stale_ is set by every Refresh that was skipped while the window was hidden, so showing it
  // computes once however many changes came in.
  if (stale_) Refresh();
}

void GuidelinesWindow::Refresh() {
  // Computed when it is next shown.
  if (!IsBuilt() || !isVisible()) {
    stale_ = true;
    return;
  }
  stale_ = false;
  // The result holds either a GuidelineReport or an error message, which is shown in red in place
  // of the table.
  auto computed = PlanGuidelines(s_, ChosenSet());
  if (!computed) {
    report_.reset();
    failure_->setText(ToQ(computed.error()));
    failure_->show();
    group_->clear();
    sources_->clear();
    // Blocked so that clearing the scopes does not call ShowScope on a report that was just
    // dropped.
    const QSignalBlocker quiet(scopes_);
    scopes_->clear();
    table_->setRowCount(0);
    return;
  }
  // report_ must be replaced before FillScopes, which builds the scope list from its Days and
  // Period.
  report_ = std::move(*computed);
  failure_->hide();
  failure_->clear();
  group_->setText(QString::fromUtf8("Jod och vitamin K för: ") + ToQ(report_->PersonGroup));
  QStringList sources;
  for (const std::string& source : report_->Sources) sources << ToQ(source);
  sources_->setText(sources.join('\n'));
  FillScopes();
  ShowScope();
}

void GuidelinesWindow::FillScopes() {
  // The day chosen stays chosen while it is planned; otherwise the whole period.
  const bool period = scopes_->count() == 0 || scopes_->currentIndex() == scopes_->count() - 1;
  const QString chosen = scopes_->currentText();
  const QSignalBlocker quiet(scopes_);
  scopes_->clear();
  for (const GuidelineScope& day : report_->Days) scopes_->addItem(ToQ(day.Caption));
  scopes_->addItem(ToQ(report_->Period.Caption));
  const int day = period ? -1 : scopes_->findText(chosen);
  // Only an index below count-1 is a day. Anything else, including -1, selects the period.
  scopes_->setCurrentIndex(day >= 0 && day < scopes_->count() - 1 ? day : scopes_->count() - 1);
}

void GuidelinesWindow::ShowScope() {
  if (!report_) return;
  // currentIndex is -1 when the box is empty, so it is clamped to 0. An index equal to Days.size()
  // means the last item, the period.
  const std::size_t chosen = static_cast<std::size_t>(std::max(scopes_->currentIndex(), 0));
  const GuidelineScope& scope =
      chosen < report_->Days.size() ? report_->Days[chosen] : report_->Period;
  // setRowCount keeps or trims rows, and each setItem below replaces the old item in the table.
  table_->setRowCount(static_cast<int>(scope.Lines.size()));
  for (int r = 0; r < static_cast<int>(scope.Lines.size()); ++r) {
    const GuidelineLine& line = scope.Lines[static_cast<std::size_t>(r)];
    table_->setItem(r, kLabel, Item(line.Label));
    QTableWidgetItem* amount = Item(line.AmountText);
    amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->setItem(r, kAmount, amount);
    table_->setItem(r, kTarget, Item(line.TargetText));
    QTableWidgetItem* verdict = Item(line.VerdictText);
    // Painted as the day at a glance paints it: a fixed light paper with dark text, so that
    // it reads on any palette. A verdict not judged keeps the table's own colours.
    if (const auto colour = VerdictColour(line.Verdict)) {
      const QColor paper = ToQColor(GlanceBackground(*colour));
      verdict->setBackground(paper);
      verdict->setForeground(Legible(QColor(Qt::black), paper));
    }
    table_->setItem(r, kVerdict, verdict);
    QTableWidgetItem* unknown = Item(line.UnknownText);
    // The tooltip repeats the whole text, so it can be read even where the row does not show all
    // of it.
    unknown->setToolTip(ToQ(line.UnknownText));
    table_->setItem(r, kUnknown, unknown);
  }
}

}  // namespace nv
