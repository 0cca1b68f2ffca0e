/*
 * The report window turns its choices into a PrintRequest and a ReportDevice, and "Skriv" prints
 * with them. Its widgets are made only when EnsureBuilt is first called, so Request and Device
 * build the window themselves if needed. ButtonSkrivClick reads both, plans the guidelines when
 * asked, and composes the report from the session and the window's kept state_. It then either
 * opens a preview or asks for a file and exports to it. Colour derives the window's blue from the
 * application palette and runs again whenever that palette changes, and showEvent centres the
 * window on the main window.
 */
#include "gui/reports/ReportWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

#include "core/app/GuidelineCommands.h"
#include "core/app/Session.h"
#include "core/reports/ReportComposer.h"
#include "core/text/Literal.h"
#include "export/BandedReport.h"
#include "export/ReportExport.h"
#include "gui/app/WindowTable.h"
#include "gui/reports/ReportPreview.h"
#include "gui/widgets/Ink.h"
#include "gui/widgets/QtText.h"

namespace nv {
using namespace literals;

namespace {

// Builds a check box with the given object name, a UTF-8 caption and its first tick; the parent is
// set, so Qt deletes the box with the window.
QCheckBox* CheckBox(const char* name, const char* caption, bool checked, QWidget* parent) {
  auto* c = new QCheckBox(QString::fromUtf8(caption), parent);
  c->setObjectName(name);
  c->setChecked(checked);
  return c;
}

}  // namespace

ReportWindow::ReportWindow(Session& session, QWidget* parent)
    : BuiltOnShow(parent, Qt::Window), s_(session) {
  setObjectName(WindowName(WindowId::Report));
  setWindowTitle(QString::fromUtf8("Välj typ av utskrift"));
  // The palette is set before the window is built or shown; autofill makes the widget paint the
  // Window role, the blue, behind its children.
  Colour();
  setAutoFillBackground(true);
  resize(560, 380);
}

void ReportWindow::Colour() {
  QPalette pal = QApplication::palette(this);
  // Sky blue where the palette's texts read on it; on a dark palette the window's own
  // colour with a touch of the blue, under the palette's light texts.
  const QColor sky(166, 202, 240);
  const QColor window = pal.color(QPalette::Window);
  // The sky is used as it is when the palette's WindowText reaches kTextContrast on it; otherwise
  // each channel is a 4 : 1 blend of window and sky, so a window of (32, 32, 32) gives
  // ((128+166)/5, (128+202)/5, (128+240)/5) = (58, 66, 73) after integer division.
  const bool light =
      ContrastRatio(ToRgb(pal.color(QPalette::WindowText)), ToRgb(sky)) >= kTextContrast;
  const QColor blue =
      light ? sky
            : QColor((window.red() * 4 + sky.red()) / 5, (window.green() * 4 + sky.green()) / 5,
                     (window.blue() * 4 + sky.blue()) / 5);
  pal.setColor(QPalette::Window, blue);
  // What rests (the file types until "Utskrift till fil") stays readable on the blue: a dark
  // grey of 6 : 1 against the sky, lightened as far as a dark palette needs.
  const QColor resting = Legible(QColor(64, 64, 64), blue);
  // Only the Disabled group changes, so enabled widgets keep the palette's own text colours and
  // only resting widgets, such as the file types and the pies, use the resting grey.
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    pal.setColor(QPalette::Disabled, role, resting);
  }
  setPalette(pal);
}

void ReportWindow::changeEvent(QEvent* event) {
  // Colour reads QApplication::palette anew, so a theme switch recomputes the blue; the base class
  // still receives the event afterwards.
  if (event->type() == QEvent::ApplicationPaletteChange) Colour();
  BuiltOnShow::changeEvent(event);
}

// Row 0 holds the scope and detail groups, row 1 the extra check boxes and the file types, and row
// 2 the heading and "Skriv" across both columns.
void ReportWindow::Build() {
  auto* grid = new QGridLayout(this);
  // A button's id is its place in the list, and Request casts scope_'s id straight to ReportScope,
  // so reordering these captions changes what is printed.
  grid->addWidget(RadioGroup("RadioGroup1", "Vad ska skrivas ut?",
                             {"Aktuell måltid", "Aktuell dag", "Alla dagar"}, scope_),
                  0, 0);
  // The id, 0 to 3 in this order, is passed on unchanged as the detail level.
  grid->addWidget(RadioGroup("RadioGroup2", "Hur detaljerad ska utskriften vara?",
                             {"Alla livsmedel i detalj", "Endast måltidssummor", "Endast dagsummor",
                              "Endast periodsumma"},
                             detail_),
                  0, 1);

  auto* extras = new QVBoxLayout;
  bars_ = CheckBox("CheckBoxDiagram", "Stapeldiagram", true, this);
  energy_ = CheckBox("CheckBoxFettsammansattning", "Skriv fettsammansättning", true, this);
  price_ = CheckBox("CheckBoxPris", "Skriv pris", false, this);
  compressed_ = CheckBox("CheckBoxKomprimerad", "Komprimerad utskrift", false, this);
  guidelines_ = CheckBox("CheckBoxKostrad", "Kostråd", false, this);
  toFile_ = CheckBox("CheckBox1", "Utskrift till fil", false, this);
  pies_ = CheckBox("CheckBoxCirkeldiagram", "Cirkeldiagram", false, this);
  // The pies start disabled and unticked; only the toFile_ handler below changes them.
  pies_->setEnabled(false);
  for (QCheckBox* c : {bars_, energy_, price_, compressed_, guidelines_, toFile_, pies_}) {
    extras->addWidget(c);
  }
  extras->addStretch(1);
  grid->addLayout(extras, 1, 0);

  fileTypeBox_ =
      RadioGroup("RadioGroup3", "Vilken typ av fil vill du skriva ut till?",
                 {"Acrobat Reader (PDF)", "Word (RTF)", "Excel", "Internet (HTML)"}, fileType_);
  // The first file type is already checked by RadioGroup, so Device gets a valid id even before
  // the user picks one.
  fileTypeBox_->setEnabled(false);
  grid->addWidget(fileTypeBox_, 1, 1);

  auto* bottom = new QHBoxLayout;
  auto* label = new QLabel(QString::fromUtf8("Utskriftsrubrik"), this);
  label->setObjectName("Label1");
  heading_ = new QLineEdit(this);
  heading_->setObjectName("EditRubrik");
  label->setBuddy(heading_);
  auto* skriv = new QPushButton(QString::fromUtf8("Skriv"), this);
  skriv->setObjectName("ButtonSkriv");
  skriv->setDefault(true);
  bottom->addWidget(label);
  bottom->addWidget(heading_, 1);
  bottom->addSpacing(16);
  bottom->addWidget(skriv);
  grid->addLayout(bottom, 2, 0, 1, 2);

  // "Utskrift till fil" enables the file types and the pies, and the pies follow its tick.
  connect(toFile_, &QCheckBox::toggled, this, [this](bool on) {
    fileTypeBox_->setEnabled(on);
    pies_->setEnabled(on);
    pies_->setChecked(on);
  });
  // The compressed listing prints no prices: "Skriv pris" rests while it is ticked.
  connect(compressed_, &QCheckBox::toggled, this, [this](bool on) { price_->setEnabled(!on); });
  connect(skriv, &QPushButton::clicked, this, &ReportWindow::ButtonSkrivClick);
}

// Hands the new button group back through group; it is parented to the box, so it is deleted with
// it. Buttons are named like "RadioGroup1_0".
QGroupBox* ReportWindow::RadioGroup(const char* name, const QString& caption,
                                    const QStringList& items, QButtonGroup*& group) {
  auto* box = new QGroupBox(caption, this);
  box->setObjectName(name);
  auto* v = new QVBoxLayout(box);
  group = new QButtonGroup(box);
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], box);
    b->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(i));
    group->addButton(b, i);
    v->addWidget(b);
    // Checking the first button means checkedId is never -1 for any group made here.
    if (i == 0) b->setChecked(true);
  }
  v->addStretch(1);
  return box;
}

// Before the window is shown, EnsureBuilt makes fresh widgets, so this returns the first choices:
// scope and detail 0, diagram and fat composition on.
PrintRequest ReportWindow::Request() {
  EnsureBuilt();
  PrintRequest r;
  r.Options.Scope = static_cast<ReportScope>(scope_->checkedId());
  r.Options.DetailLevel = detail_->checkedId();
  r.Options.Price = price_->isChecked();
  r.Options.Bars = bars_->isChecked();
  r.Options.Energy = energy_->isChecked();
  r.Options.Compressed = compressed_->isChecked();
  r.Options.Guidelines = guidelines_->isChecked();
  r.Pies = pies_->isChecked();
  r.Heading = FromQ(heading_->text());
  return r;
}

ReportDevice ReportWindow::Device() {
  EnsureBuilt();
  // The file type's id is read even when printing to the screen; ChooseDevice decides which of the
  // two counts.
  return ChooseDevice(toFile_->isChecked(), fileType_->checkedId());
}

void ReportWindow::ButtonSkrivClick() {
  const ReportSource source =
      ReportSource::Of(s_.Analysis, s_.Doc, s_.Person, s_.Ref.Catalogue, s_.DecimalSeparator);
  const PrintRequest request = Request();
  // The guidelines in the default set; a failure is said and the rest printed all the same.
  std::optional<GuidelineReport> guidelines;
  // PlanGuidelines gives a value or an error; on error the message is shown and guidelines stays
  // empty, so ComposePrintRun gets nullptr and prints without them.
  if (request.Options.Guidelines) {
    auto computed = PlanGuidelines(s_);
    if (computed) {
      guidelines = std::move(*computed);
    } else {
      s_.Ui.Message("Kostråden kan inte skrivas ut: "_w + computed.error());
    }
  }
  // Without a Today function the date is an empty string.
  ReportDocument doc =
      ComposePrintRun(source, s_.Doc.Day(), s_.Doc.Meal(), s_.Today ? s_.Today() : std::string(),
                      request, state_, guidelines ? &*guidelines : nullptr);
  const ReportDevice device = Device();
  if (device == ReportDevice::Screen) {
    // The preview shares ownership of a BandedReport made by moving doc; the return keeps the file
    // path from running.
    preview_ = ShowPreview(std::make_shared<BandedReport>(std::move(doc)), this);
    return;
  }
  const auto file = AskReportFile(s_.Ui, s_.WorkDirPath(), device);
  // A cancelled file dialog ends the print with nothing written.
  if (!file) return;
  // The wait cursor covers only the export and is restored before any message is shown.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto written = ExportReport(device, doc, QString::fromStdString(file->string()));
  QApplication::restoreOverrideCursor();
  // A file that could not be written is said so, not passed over in silence.
  if (!written)
    s_.Ui.Message("Kan ej skriva utskriften till filen "_w +
                  FromQ(QString::fromStdString(file->string())) + ".\n" + FromQ(written.error()));
}

ReportPreview* ReportWindow::Preview() const {
  // preview_ is a QPointer, so this is null once the preview has been closed and deleted.
  return preview_.data();
}

void ReportWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Centred on the main window.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // The first top-level widget named as the main window, other than this one, is used; if none
    // is found, the window stays where it is.
    if (w->objectName() == QLatin1String(WindowName(WindowId::Main)) && w != this) {
      // The window is moved back by half its frame size: a main-window centre of (600, 400) and a
      // 560 × 380 frame give (320, 210).
      move(w->frameGeometry().center() -
           QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
      break;
    }
  }
}

}  // namespace nv
