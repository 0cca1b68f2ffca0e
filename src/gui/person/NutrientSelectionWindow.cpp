/*
 * Builds a box for each entry of SelectionBoxes in a grid of three columns on the first show, and
 * keeps the ticks in ticks_ rather than in the person. A click on a box changes only ticks_. "OK"
 * hides the window and hands ticks_ to ApplyNutrientSelection. Refresh copies the person's
 * selection into ticks_ once, then on every show only puts ticks_ back onto the boxes.
 */
#include "gui/person/NutrientSelectionWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/Session.h"
#include "core/person/NutrientSelection.h"
#include "gui/app/WindowTable.h"
#include "gui/widgets/QtText.h"

namespace nv {

NutrientSelectionWindow::NutrientSelectionWindow(Session& session, QWidget* parent)
    : BuiltOnShow(parent, Qt::Window), s_(session) {
  setObjectName(WindowName(WindowId::NutrientSelection));
  setWindowTitle(QString::fromUtf8("Val av näringämnen"));
}

void NutrientSelectionWindow::Build() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 10, 12, 10);
  auto* heading = new QLabel(QString::fromUtf8("Markera de näringsämnen du vill räkna med"), this);
  heading->setObjectName("Label1");
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  layout->addWidget(heading);

  auto* columns = new QGridLayout;
  columns->setHorizontalSpacing(24);
  columns->setVerticalSpacing(2);
  // The next free row of each column, so b.Column must be 0, 1 or 2: the third box given column 1
  // lands in row 2.
  int rows[3] = {0, 0, 0};
  for (const SelectionBox& b : SelectionBoxes()) {
    auto* box = new QCheckBox(ToQ(b.Label), this);
    box->setObjectName(QString("CheckBox%1").arg(b.Number));
    columns->addWidget(box, rows[b.Column]++, b.Column);
    // Keyed by number so that Refresh can tick each box from ticks_; a second box with the same
    // number would take the first one's place in the map.
    boxes_[b.Number] = box;
    // The lambda keeps its own copy of the number, not a reference into the loop.
    const int number = b.Number;
    connect(box, &QCheckBox::clicked, this,
            [this, number](bool ticked) { SetSelectionTick(ticks_, number, ticked); });
  }
  // "OK" below the right column.
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("Button1");
  ok->setDefault(true);
  // One row below the right column's last box, leaving an empty row between them.
  columns->addWidget(ok, rows[2] + 1, 2, Qt::AlignLeft);
  layout->addLayout(columns);

  connect(ok, &QPushButton::clicked, this, [this] {
    hide();
    ApplyNutrientSelection(s_.Person, s_.Dir, ticks_);
  });
}

void NutrientSelectionWindow::Refresh() {
  // The boxes start as the selection read at the window's creation; after that they keep
  // the pending choice, even when the window is closed without "OK".
  if (!ticksTaken_) {
    ticks_ = TicksOf(s_.Person.Selection());
    ticksTaken_ = true;
  }
  // ticks_ is indexed by nutrient number, so every box number must lie within SelectionTicks.
  for (auto& [number, box] : boxes_) box->setChecked(ticks_[static_cast<std::size_t>(number)]);
}

void NutrientSelectionWindow::showEvent(QShowEvent* event) {
  CentreOnFirstShow();
  // Runs on every show, so the boxes show the pending choice even after the window was closed
  // without "OK".
  Refresh();
  QWidget::showEvent(event);
}

}  // namespace nv
