#include "plan/MealEditing.h"

#include "app/Session.h"
#include "files/CalculationFiles.h"
#include "text/Literal.h"

namespace nv {
using namespace literals;

bool NewCalculation(Session& s) {
  if (s.Pos.Modified) {
    const Answer a =
        s.Ui.Ask("Vill du spara pågående beräkning innan ny startas?"_w, Buttons::YesNoCancel);
    if (a == Answer::Cancel) return false;
    if (a == Answer::Yes) SaveCalculation(s);
  }
  s.Pos.Modified = false;
  s.Pos.CurrentDay = 0;
  s.Pos.CurrentMeal = 0;
  s.Pos.CurrentMealName = kMealNames[0];
  ClearPlan(s.Plan);
  s.SetTitle(s.Norm.PersonText);
  return true;
}

}  // namespace nv
