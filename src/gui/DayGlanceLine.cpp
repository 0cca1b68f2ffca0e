#include "gui/DayGlanceLine.h"

#include <QHBoxLayout>
#include <QLabel>

#include "gui/QtText.h"

namespace nv {

namespace {

const char* const kNames[kGlanceTopics] = {"GlanceEnergi",    "GlanceProtein", "GlanceFett",
                                           "GlanceKolhydrat", "GlanceFiber",   "GlanceSalt"};

}  // namespace

DayGlanceLine::DayGlanceLine(QWidget* parent) : QWidget(parent) {
  setObjectName("DayGlance");
  auto* h = new QHBoxLayout(this);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(3);
  day_ = new QLabel(this);
  day_->setObjectName("GlanceDag");
  QFont bold = day_->font();
  bold.setBold(true);
  day_->setFont(bold);
  h->addWidget(day_);
  for (int t = 0; t < kGlanceTopics; ++t) {
    auto* label = new QLabel(this);
    label->setObjectName(kNames[t]);
    label->setAutoFillBackground(true);
    label->setContentsMargins(4, 1, 4, 1);
    items_[static_cast<std::size_t>(t)] = label;
    h->addWidget(label);
  }
  h->addStretch(1);
}

void DayGlanceLine::Show(const TDayGlance& g) {
  const QString day = ToQ(g.Day) + ":";
  if (day_->text() != day) day_->setText(day);
  for (int t = 0; t < kGlanceTopics; ++t) {
    QLabel* label = items_[static_cast<std::size_t>(t)];
    const TGlanceItem& item = g.Items[static_cast<std::size_t>(t)];
    const QString text = ToQ(item.Text);
    if (label->text() != text) label->setText(text);
    const Rgb c = GlanceBackground(item.Colour);
    const QColor background(c.r, c.g, c.b);
    if (label->palette().color(QPalette::Window) != background) {
      QPalette p = label->palette();
      p.setColor(QPalette::Window, background);
      p.setColor(QPalette::WindowText, Qt::black);
      label->setPalette(p);
    }
  }
}

}  // namespace nv
