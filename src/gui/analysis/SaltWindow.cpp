/*
 * Shows the salt for the current day from SaltOf as two text lines and a progress bar placed
 * between two fixed coloured scales. Refresh runs in the constructor and on every change to the
 * totals or focus, shown or not, and stores only the text and the bar position. Build places the
 * widgets by hand in pixel coordinates on a common scale of 25 pixels per gram. Apply copies the
 * stored values into the widgets, touching each one only when its value differs.
 */
#include "gui/analysis/SaltWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QVBoxLayout>

#include "core/analysis/SaltView.h"
#include "core/app/Session.h"
#include "gui/app/WindowTable.h"
#include "gui/widgets/Ink.h"
#include "gui/widgets/QtText.h"

namespace nv {

namespace {

constexpr int kPixelsPerGram = 25;
constexpr int kLabelWidth = 56;
constexpr int kRowHeight = 22;
constexpr int kRowGap = 4;

QLabel* RowLabel(const QString& text, int y, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // The label takes the first 50 pixels, right aligned, leaving a 6-pixel gap before the bands
  // start at kLabelWidth.
  label->setGeometry(0, y, kLabelWidth - 6, kRowHeight);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

// One fixed scale: coloured read-only boxes at 25 pixels per gram.
void AddScale(const SaltScale& scale, int y, QWidget* parent) {
  RowLabel(ToQ(scale.RowLabel), y, parent);
  for (const SaltBand& band : scale.Bands) {
    auto* box = new QLineEdit(ToQ(band.Text), parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFrame(false);
    // With the cursor at 0, a text wider than its band shows its beginning.
    box->setCursorPosition(0);
    // Example: a band from 5 to 6 grams lands at x = 56 + 125 = 181 with width 25.
    const int x = kLabelWidth + static_cast<int>(band.FromGrams * kPixelsPerGram);
    const int w = static_cast<int>((band.ToGrams - band.FromGrams) * kPixelsPerGram);
    box->setGeometry(x, y, w, kRowHeight);
    box->setTextMargins(0, 0, 0, 0);
    // A narrow face, so that the scale's texts fit their bands.
    QFont f("Arial");
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(11);
    box->setFont(f);
    box->setStyleSheet(QString("QLineEdit { background: rgb(%1, %2, %3); color: black; "
                               "border: 1px solid #707070; padding: 0px; }")
                           .arg(band.Colour.r)
                           .arg(band.Colour.g)
                           .arg(band.Colour.b));
  }
}

}  // namespace

SaltWindow::SaltWindow(Session& session, QWidget* parent)
    : BuiltOnShow(parent, Qt::Window | Qt::WindowStaysOnTopHint), s_(session) {
  setObjectName(WindowName(WindowId::Salt));
  setWindowTitle(QString::fromUtf8("Salt (NaCl) i förhållande till behovet"));
  // memo_ is still null here, so this only stores text_ and position_ for Build to apply later.
  Refresh();
  changes_ = s_.Listen([this](const Change& change) {
    if (change.ChangesTotals() || change.Focus) Refresh();
  });
}

void SaltWindow::Build() {
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(10, 10, 10, 10);
  v->setSpacing(10);
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName("Memo1");
  memo_->setReadOnly(true);
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SetInk(memo_, Qt::blue, QPalette::Text, QPalette::Base);
  const QFontMetrics fm(memo_->font());
  // The memo is exactly tall enough for two lines: the line spacing, the frames, the document
  // margins and 2 more pixels.
  memo_->setFixedHeight(2 * fm.lineSpacing() + 2 * memo_->frameWidth() +
                        2 * static_cast<int>(memo_->document()->documentMargin()) + 2);
  v->addWidget(memo_);

  // Kvinna above the bar, Man below it, all three on the same scale.
  auto* scales = new QWidget(this);
  // The width is 56 for the labels plus kSaltBarMaximum grams at 25 pixels each.
  const int width = kLabelWidth + kSaltBarMaximum * kPixelsPerGram;
  // Three rows of 22 pixels with two gaps of 4 between them.
  scales->setFixedSize(width, 3 * kRowHeight + 2 * kRowGap);
  const auto& fixed = SaltScales();
  AddScale(fixed[0], 0, scales);
  RowLabel("Du", kRowHeight + kRowGap, scales);
  bar_ = new QProgressBar(scales);
  bar_->setObjectName("ProgressBar1");
  bar_->setRange(0, kSaltBarMaximum);
  bar_->setTextVisible(false);
  // The bar spans the same kSaltBarMaximum * 25 pixels as the scales, so a value in grams lines up
  // with the bands above and below.
  bar_->setGeometry(kLabelWidth, kRowHeight + kRowGap, kSaltBarMaximum * kPixelsPerGram,
                    kRowHeight);
  AddScale(fixed[1], 2 * (kRowHeight + kRowGap), scales);
  v->addWidget(scales);
  // The extra 20 pixels cover the layout's 10-pixel margins on both sides.
  setFixedSize(width + 20, sizeHint().height());
  // The values computed while the window was unbuilt are shown now.
  Apply();
}

void SaltWindow::Refresh() {
  const SaltView view = SaltOf(s_.Analysis, s_.Doc.Day());
  text_ = ToQ(view.Lines[0]) + "\n" + ToQ(view.Lines[1]);
  position_ = view.BarPosition;
  // Apply needs memo_ and bar_, and Build creates both together.
  if (memo_) Apply();
}

void SaltWindow::Apply() {
  if (memo_->toPlainText() != text_) memo_->setPlainText(text_);
  if (bar_->value() != position_) bar_->setValue(position_);
}

}  // namespace nv
