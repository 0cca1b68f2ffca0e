#include "gui/TForm1.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/Session.h"
#include "files/CalculationFiles.h"
#include "gui/FoodPicture.h"
#include "gui/QtText.h"
#include "text/Literal.h"

namespace nv {
using namespace literals;

namespace {

QToolButton* SpeedButton(const char* name, const QString& caption, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(caption);
  b->setCheckable(true);
  b->setAutoRaise(false);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  b->setMinimumWidth(64);
  return b;
}

QPushButton* Button(const char* name, const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

}  // namespace

TForm1::TForm1(Session& session, QWidget* parent) : QMainWindow(parent), s_(session) {
  setObjectName("TForm1");
  BuildMenu();

  auto* central = new QWidget(this);
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(6, 4, 6, 6);
  outer->setSpacing(4);

  auto* top = new QHBoxLayout;
  top->addWidget(BuildTopLeft(), 0);
  top->addWidget(BuildTopRight(), 1);
  outer->addLayout(top, 0);
  outer->addWidget(BuildMiddleRow(), 0);
  outer->addWidget(BuildBottom(), 1);
  setCentralWidget(central);

  // The unit list floats over the window, placed where the right-click was.
  unitList_ = new QListWidget(this);
  unitList_->setObjectName("ListBoxVikter");
  unitList_->setFixedSize(113, 89);
  unitList_->setFont(QFont("Courier New", 9));
  unitList_->setStyleSheet("QListWidget { background: #a6caf0; }");
  unitList_->hide();

  resize(837, 600);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - rect().center());
  }
}

void TForm1::BuildMenu() {
  QMenuBar* bar = menuBar();
  QMenu* arkiv = bar->addMenu(QString::fromUtf8("Arkiv"));
  arkiv->setObjectName("Arkiv1");
  auto add = [](QMenu* menu, const char* name, const char* caption) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(name);
    return a;
  };
  add(arkiv, "Nyberkning1", "Ny beräkning");
  add(arkiv, "Hmtaberkning1", "Hämta beräkning");
  add(arkiv, "SparaBerkning1", "Spara Beräkning");
  // Never shown in the menu; its shortcut works all the same.
  QAction* search = new QAction(QString::fromUtf8("Sök livsmedel på namn"), this);
  search->setObjectName("Sklivsmedelpnamn1");
  search->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  search->setShortcutContext(Qt::WindowShortcut);
  addAction(search);
  arkiv->addSeparator();
  add(arkiv, "Utskrift1", "Utskrift");
  arkiv->addSeparator();
  add(arkiv, "Kopieradennamltid1", "Kopiera denna måltid");
  add(arkiv, "Klistrainmltid1", "Klistra in måltid");
  arkiv->addSeparator();
  add(arkiv, "Hmtaettrecept1", "Hämta ett recept");
  add(arkiv, "Sparadennamltidsomrecept1", "Spara denna måltid som recept");
  arkiv->addSeparator();
  add(arkiv, "Instllningar1", "Inställningar");
  add(arkiv, "Raderaberkningar1", "Radera beräkningar");
  add(arkiv, "Tipstexter1", "Tipstexter");

  QMenu* who = bar->addMenu(QString::fromUtf8("Vem är du?"));
  who->setObjectName("Vemrdu1");
  add(who, "Standardnormer1", "Standardnormer");
  add(who, "Aktiviteter1", "Aktiviteter");

  auto command = [&](const char* name, const char* caption) {
    QAction* a = bar->addAction(QString::fromUtf8(caption));
    a->setObjectName(name);
    return a;
  };
  command("Vljnringsmnen1", "Välj näringsämnen");
  command("Nringstoppen1", "Näringstoppen");
  command("Livsmedelstabell1", "Livsmedelstabell");
  command("MatTips1", "MatTips");
  command("Copyright1", "Copyright");
}

QWidget* TForm1::BuildTopLeft() {
  auto* w = new QWidget(this);
  auto* v = new QVBoxLayout(w);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(3);

  auto* meals = new QHBoxLayout;
  auto* group = new QButtonGroup(this);
  group->setExclusive(true);
  const char* names[4] = {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4"};
  for (int m = 0; m < 4; ++m) {
    mealButtons_[m] = SpeedButton(names[m], ToQ(kMealNames[m]), w);
    group->addButton(mealButtons_[m], m);
    meals->addWidget(mealButtons_[m]);
  }
  mealButtons_[0]->setChecked(true);
  daySelector_ = new QComboBox(w);
  daySelector_->setObjectName("ComboBox1");
  for (int d = 1; d <= 7; ++d) daySelector_->addItem(QString("Dag%1").arg(d));
  meals->addSpacing(8);
  meals->addWidget(daySelector_);
  meals->addStretch(1);
  v->addLayout(meals);

  grid_ = new QTableWidget(29, 5, w);
  grid_->setObjectName("StringGridMaltid");
  grid_->setHorizontalHeaderLabels({"Livsmedel", "Antal", "Enhet", "Gram", "kr/kg"});
  const int widths[5] = {222, 38, 47, 56, 50};
  for (int c = 0; c < 5; ++c) grid_->setColumnWidth(c, widths[c]);
  grid_->verticalHeader()->setDefaultSectionSize(16);
  grid_->verticalHeader()->setMinimumSectionSize(14);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setHighlightSections(false);
  grid_->horizontalHeader()->setMinimumSectionSize(20);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setFixedWidth(222 + 38 + 47 + 56 + 50 + grid_->verticalScrollBar()->sizeHint().width() + 4);
  grid_->setMinimumHeight(120);
  grid_->setAcceptDrops(true);
  grid_->viewport()->setAcceptDrops(true);
  v->addWidget(grid_, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button("ButtonOka", QString::fromUtf8("Öka"), w));
  buttons->addWidget(Button("ButtonMinska", "Minska", w));
  buttons->addWidget(Button("ButtonTabort", "Ta bort rad", w));
  priceBox_ = new QLineEdit("Pris", w);
  priceBox_->setObjectName("EditPris");
  priceBox_->setReadOnly(true);
  buttons->addWidget(priceBox_, 1);
  v->addLayout(buttons);

  unitHint_ = new QLabel(QString::fromUtf8("Högerklick på livsmedlet visar olika enheter"), w);
  unitHint_->setObjectName("MemoHogerklick");
  unitHint_->setStyleSheet("QLabel { color: red; background: white; border: 1px solid #c0c0c0; }");
  unitHint_->hide();
  v->addWidget(unitHint_);
  unitHintTimer_ = new QTimer(this);
  unitHintTimer_->setObjectName("TimerHogerKlick");
  unitHintTimer_->setInterval(5000);
  connect(unitHintTimer_, &QTimer::timeout, this, [this] {
    unitHintTimer_->stop();
    unitHint_->hide();
  });
  unitHintTimer_->start();
  return w;
}

QWidget* TForm1::BuildTopRight() {
  auto* w = new QWidget(this);
  auto* v = new QVBoxLayout(w);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(3);
  foodList_ = new QListWidget(w);
  foodList_->setObjectName("ListBoxLivs");
  foodList_->setDragEnabled(true);
  foodList_->setDragDropMode(QAbstractItemView::DragOnly);
  v->addWidget(foodList_, 1);
  auto* ok = new QHBoxLayout;
  ok->addStretch(1);
  ok->addWidget(Button("ButtonOK", "OK", w));
  v->addLayout(ok);
  auto* find = new QHBoxLayout;
  groupChoice_ = new QComboBox(w);
  groupChoice_->setObjectName("ComboBoxSLVgrupp");
  groupChoice_->setMaxVisibleItems(18);
  groupChoice_->setPlaceholderText(QString::fromUtf8("Livsmedelsgrupper, utökat"));
  groupChoice_->setCurrentIndex(-1);
  find->addWidget(groupChoice_, 1);
  QPushButton* search = Button("ButtonSok", QString::fromUtf8("Sök på namn"), w);
  search->setToolTip("Du kan också söka med Ctrl+S");
  find->addWidget(search);
  v->addLayout(find);
  return w;
}

QWidget* TForm1::BuildMiddleRow() {
  auto* w = new QWidget(this);
  auto* h = new QHBoxLayout(w);
  h->setContentsMargins(0, 0, 0, 0);
  auto* kind = new QButtonGroup(this);
  QToolButton* bars = SpeedButton("SpeedButton5", "Staplar", w);
  QToolButton* pies = SpeedButton("SpeedButton6", "Energicirklar", w);
  kind->addButton(bars, 0);
  kind->addButton(pies, 1);
  bars->setChecked(true);
  h->addWidget(bars);
  h->addWidget(pies);
  h->addWidget(Button("ButtonVisaSiffror", QString::fromUtf8("Näringen i siffror"), w));
  auto* scope = new QButtonGroup(this);
  const char* names[3] = {"SpeedButton9", "SpeedButton10", "SpeedButton11"};
  const char* captions[3] = {"Måltid", "Dag", "Dagar"};
  for (int i = 0; i < 3; ++i) {
    QToolButton* b = SpeedButton(names[i], QString::fromUtf8(captions[i]), w);
    b->setStyleSheet("QToolButton { color: green; }");
    scope->addButton(b, i);
    h->addWidget(b);
    if (i == 0) b->setChecked(true);
  }
  h->addWidget(Button("ButtonSalt", "Salt", w));
  h->addStretch(1);
  h->addWidget(Button("ButtonDrycker", "Drycker", w));
  h->addWidget(Button("ButtonDiverse", "Diverse", w));
  return w;
}

QWidget* TForm1::BuildBottom() {
  auto* w = new QWidget(this);
  auto* h = new QHBoxLayout(w);
  h->setContentsMargins(0, 0, 0, 0);
  chartArea_ = new QWidget(w);
  chartArea_->setObjectName("ChartArea");
  chartArea_->setMinimumSize(300, 150);
  h->addWidget(chartArea_, 1);
  auto* right = new QVBoxLayout;
  picture_ = new FoodPicture(w);
  right->addWidget(picture_);
  auto* caption = new QLabel(QString::fromUtf8("Klicka i bilden för att se olika llivsmedel"), w);
  caption->setObjectName("LabelBild");
  caption->setStyleSheet("QLabel { color: red; }");
  right->addWidget(caption);
  right->addStretch(1);
  h->addLayout(right);
  return w;
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (s_.Pos.Modified) {
    switch (s_.Ui.Ask("Vill du spara pågående beräkning?"_w, Buttons::YesNoCancel)) {
      case Answer::Cancel:
        event->ignore();
        return;
      case Answer::Yes:
        // A cancelled or failed save keeps the window open, so no work is lost.
        if (!SaveCalculation(s_)) {
          event->ignore();
          return;
        }
        break;
      default:
        break;
    }
  }
  s_.Foods.reset();  // the food table is closed with the main window
  event->accept();
}

}  // namespace nv
