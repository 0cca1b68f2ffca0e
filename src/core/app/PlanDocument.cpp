#include "core/app/PlanDocument.h"

#include "core/text/Literal.h"

namespace nv {
using namespace literals;

PlanDocument::PlanDocument(ModelEvents& events) : events_(events) {
  ClearPlan(Plan);
  Pos.CurrentMealName = "Frukost"_w;
}

void PlanDocument::SetTitle(std::string title) {
  title_ = std::move(title);
  events_.TitleChanged(ShownTitle());
}

std::string PlanDocument::ShownTitle() const {
  return Pos.Modified ? "*" + title_ : title_;
}

void PlanDocument::SetModified(bool modified) {
  History.NoteModified(modified);
  ShowModified(modified);
}

void PlanDocument::ShowModified(bool modified) {
  const bool changed = Pos.Modified != modified;
  Pos.Modified = modified;
  if (changed) events_.TitleChanged(ShownTitle());
  events_.CalculationChanged();
}

}  // namespace nv
