#include "gui/tools/SampleWeek.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QToolButton>

#include "core/app/PlanCommands.h"
#include "core/app/Session.h"
#include "core/ports/ScriptedDialogs.h"
#include "gui/app/Shell.h"
#include "gui/plan/FoodListBox.h"
#include "gui/plan/MainWindow.h"
#include "gui/plan/MealGrid.h"
#include "gui/widgets/QtText.h"

namespace nv {

namespace {

struct Entry {
  int day;             // 0..6
  int meal;            // 0..3
  const char* code;    // the food's code in the bundled table
  const char* search;  // a word of its name (UTF-8)
  const char* grams;   // typed in "Gram", empty keeps one unit
};

// Breakfast, lunch, dinner and a snack on each of seven days.
constexpr Entry kWeek[] = {
    {0, 0, "702", "Havregryn", "40"},
    {0, 0, "123", "Mjölk fett 3", "250"},
    {0, 0, "553", "Banan", ""},
    {0, 0, "1957", "Kaffe", ""},
    {0, 1, "1337", "Torsk", "150"},
    {0, 1, "4458", "Potatis kokt", "240"},
    {0, 1, "325", "Broccoli", "80"},
    {0, 1, "29", "Smör", "10"},
    {0, 2, "1119", "Köttbullar", ""},
    {0, 2, "4458", "Potatis kokt", "200"},
    {0, 2, "1798", "Lingonsylt", "30"},
    {0, 2, "339", "Gurka", ""},
    {0, 3, "588", "Äpple", ""},
    {0, 3, "114", "Filmjölk", ""},

    {1, 0, "202", "Bröd vitt", "70"},
    {1, 0, "79", "Ost hårdost", "20"},
    {1, 0, "29", "Smör", "5"},
    {1, 0, "1962", "Te bryggt", ""},
    {1, 1, "904", "Ärtsoppa", ""},
    {1, 1, "731", "Pannkaka tunn", "150"},
    {1, 1, "1801", "Jordgubbssylt", "40"},
    {1, 2, "1065", "Fläskkotlett", ""},
    {1, 2, "5153", "Potatis kokt", "240"},
    {1, 2, "351", "Paprika röd", "60"},
    {1, 3, "551", "Apelsin", ""},
    {1, 3, "124", "Yoghurt naturell", "150"},

    {2, 0, "2124", "Havregrynsgröt", ""},
    {2, 0, "1803", "Blåbärssylt", "20"},
    {2, 0, "151", "Lättmjölk", ""},
    {2, 1, "1294", "Fiskpinnar", ""},
    {2, 1, "4458", "Potatis kokt", "160"},
    {2, 1, "472", "Ärtor morot", ""},
    {2, 1, "364", "Tomat", ""},
    {2, 1, "1902", "Öl pilsner", "330"},
    {2, 2, "845", "Pasta okokt", "90"},
    {2, 2, "1119", "Köttbullar", "120"},
    {2, 2, "461", "Tomatsås", "120"},
    {2, 2, "289", "Morot", ""},
    {2, 3, "587", "Vindruvor", "120"},
    {2, 3, "1225", "Ägg rått", ""},

    {3, 0, "114", "Filmjölk", "200"},
    {3, 0, "702", "Havregryn", "30"},
    {3, 0, "555", "Blåbär", "60"},
    {3, 1, "1241", "Sill rå", "80"},
    {3, 1, "5153", "Potatis kokt", "200"},
    {3, 1, "1225", "Ägg rått", ""},
    {3, 2, "1454", "Kyckling", "150"},
    {3, 2, "2477", "Ris jasmin", "70"},
    {3, 2, "350", "Paprika grön", "80"},
    {3, 3, "526", "Jordgubbar", "150"},

    {4, 0, "6084", "Bröd vitt typ levain", "70"},
    {4, 0, "1476", "Leverpastej", "20"},
    {4, 0, "339", "Gurka", "30"},
    {4, 0, "1957", "Kaffe", "300"},
    {4, 1, "1065", "Fläskkotlett", ""},
    {4, 1, "242", "Potatis kokt stekt", "200"},
    {4, 2, "1246", "Torsk rå", "150"},
    {4, 2, "5153", "Potatis kokt", "200"},
    {4, 2, "325", "Broccoli", "100"},
    {4, 2, "1906", "Öl starköl", "330"},
    {4, 3, "553", "Banan", ""},

    {5, 0, "731", "Pannkaka tunn", "100"},
    {5, 0, "526", "Jordgubbar", "100"},
    {5, 0, "123", "Mjölk fett 3", "200"},
    {5, 1, "1362", "Sillsallad", ""},
    {5, 1, "202", "Bröd vitt", "35"},
    {5, 2, "1120", "Köttbullar gris", ""},
    {5, 2, "846", "Pasta kokt", "200"},
    {5, 2, "364", "Tomat", "100"},
    {5, 3, "587", "Vindruvor", "100"},
    {5, 3, "79", "Ost hårdost", "30"},

    {6, 0, "2128", "Gröt", ""},
    {6, 0, "1798", "Lingonsylt", "20"},
    {6, 0, "123", "Mjölk fett 3", "150"},
    {6, 1, "1337", "Torsk stekt", ""},
    {6, 1, "4458", "Potatis kokt", "200"},
    {6, 1, "472", "Ärtor morot", "100"},
    {6, 2, "1454", "Kyckling", "120"},
    {6, 2, "2057", "Ris avorio", "70"},
    {6, 2, "351", "Paprika röd", "100"},
    {6, 2, "325", "Broccoli", "100"},
    {6, 3, "588", "Äpple", ""},
    {6, 3, "124", "Yoghurt naturell", ""},
};

}  // namespace

std::string EnterSampleWeek(Shell& shell, ScriptedDialogs& dialogs) {
  Session& s = shell.session();
  MainWindow& w = *shell.mainWindow();
  auto* search = w.findChild<QPushButton*>("ButtonSok");
  auto* ok = w.findChild<QPushButton*>("ButtonOK");
  std::string missing;
  for (const Entry& e : kWeek) {
    if (w.daySelector()->currentIndex() != e.day) w.daySelector()->setCurrentIndex(e.day);
    if (s.Doc.Meal() != e.meal) w.mealButton(e.meal)->click();
    dialogs.inputs.push_back(FromQ(QString::fromUtf8(e.search)));
    search->click();
    const std::string prefix = std::string(e.code) + ";";
    int found = -1;
    const std::vector<std::string>& hidden = s.Finder.Shown().Hidden;
    for (std::size_t i = 0; i < hidden.size() && found < 0; ++i) {
      if (hidden[i].rfind(prefix, 0) == 0) found = static_cast<int>(i);
    }
    if (found < 0) {
      missing += std::string(e.code) + " (" + e.search + ") ";
      continue;
    }
    w.foodList()->setCurrentRow(found);
    ok->click();
    if (*e.grams) {
      EnterInCell(s, w.CurrentCell(), colGrams, e.grams);
    }
    QCoreApplication::processEvents();
  }
  return missing;
}

}  // namespace nv
