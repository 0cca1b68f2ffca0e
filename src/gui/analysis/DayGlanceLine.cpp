/*
 * Lays out the day's name, a link that emits guidelinesRequested, and six coloured topic labels in
 * two rows of three. Show fills these from a DayGlance, pairing each label with the item at the
 * same index. It rewrites a label's text or background only when they differ from what the label
 * already shows, so an unchanged glance changes nothing.
 */
#include "gui/analysis/DayGlanceLine.h"

#include <QGridLayout>
#include <QLabel>

#include "gui/widgets/QtText.h"

namespace nv {

namespace {

// The object names are indexed like items_ and the Items of DayGlance.
const char* const kNames[kGlanceTopics] = {"GlanceEnergi",    "GlanceProtein", "GlanceFett",
                                           "GlanceKolhydrat", "GlanceFiber",   "GlanceSalt"};

}  // namespace

DayGlanceLine::DayGlanceLine(QWidget* parent) : QWidget(parent) {
  setObjectName("DayGlance");
  // Two rows of three, so that the line fits under the chart of the window at its start size.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(3);
  grid->setVerticalSpacing(2);
  day_ = new QLabel(this);
  day_->setObjectName("GlanceDag");
  QFont bold = day_->font();
  bold.setBold(true);
  day_->setFont(bold);
  grid->addWidget(day_, 0, 0, Qt::AlignTop);
  // A link under the day, as high as a label, so that the line grows neither wider nor
  // taller; Tab reaches it.
  guidelines_ = new QLabel(QString::fromUtf8("<a href=\"kostrad\">Kostråd</a>"), this);
  guidelines_->setObjectName("GlanceKostrad");
  guidelines_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  guidelines_->setToolTip(
      QString::fromUtf8("Planen mot kostråden, dag för dag och för hela perioden"));
  connect(guidelines_, &QLabel::linkActivated, this, &DayGlanceLine::guidelinesRequested);
  grid->addWidget(guidelines_, 1, 0, Qt::AlignLeft | Qt::AlignTop);
  for (int t = 0; t < kGlanceTopics; ++t) {
    auto* label = new QLabel(this);
    label->setObjectName(kNames[t]);
    label->setAutoFillBackground(true);
    label->setContentsMargins(4, 1, 4, 1);
    items_[static_cast<std::size_t>(t)] = label;
    // t / 3 gives the row and 1 + t % 3 the column after the day's column; topic 4, for example,
    // goes to row 1, column 2.
    grid->addWidget(label, t / 3, 1 + t % 3);
  }
  // Stretching the empty fifth column keeps the labels packed to the left as the line widens.
  grid->setColumnStretch(4, 1);
}

void DayGlanceLine::Show(const DayGlance& g) {
  const QString day = ToQ(g.Day) + ":";
  if (day_->text() != day) day_->setText(day);
  for (int t = 0; t < kGlanceTopics; ++t) {
    QLabel* label = items_[static_cast<std::size_t>(t)];
    const GlanceItem& item = g.Items[static_cast<std::size_t>(t)];
    const QString text = ToQ(item.Text);
    if (label->text() != text) label->setText(text);
    const Rgb c = GlanceBackground(item.Colour);
    const QColor background(c.r, c.g, c.b);
    // Auto-filled backgrounds paint the Window colour. Comparing first skips a palette change when
    // the colour is the same. The text is forced to black on every background.
    if (label->palette().color(QPalette::Window) != background) {
      QPalette p = label->palette();
      p.setColor(QPalette::Window, background);
      p.setColor(QPalette::WindowText, Qt::black);
      label->setPalette(p);
    }
  }
}

}  // namespace nv
