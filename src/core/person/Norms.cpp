#include "core/person/Norms.h"

#include "core/app/PasswordPrompt.h"
#include "core/app/PersonWatch.h"
#include "core/app/RecalculateAndRefresh.h"
#include "core/app/Session.h"
#include "core/catalogue/SaneValues.h"
#include "core/setup/NormSets.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"

namespace nv {

void TakeNormRow(const RecordView& row, TCurrentNorm& norm) {
  SetShort(norm.NormName, row.TextByName("Norm"), kNormNameLength);
  for (int i = 0; i < kNutrientCount; ++i) {
    norm.Requirement[i] = static_cast<float>(SaneOrZero(row.FloatAt(14 + i), kMaxRequirement));
  }
}

}  // namespace nv

namespace nv {

Status StartNormsWindow(Session& s) {
  auto opened = TableStore::OpenChecked(s.Dir, "normer");
  if (!opened) return Failure(opened.error());
  s.Ref.Norms = std::move(*opened);
  TableStore& t = *s.Ref.Norms;
  t.SelectPrimaryIndex();
  if (!t.FindKey("12")) t.First();
  if (!t.ReadError().empty()) return Failure(t.ReadError());
  if (t.HasCurrent()) {
    TakeNormRow(t, s.Person.Norm);
  } else {
    s.Person.Norm.NormName.clear();
    s.Person.Norm.Requirement.fill(0.0f);
  }
  s.Person.Norm.PersonText = "Norm: " + s.Person.Norm.NormName;
  s.Doc.SetTitle(s.Person.Norm.PersonText);
  return {};
}

bool PositionNormTable(ReferenceData& ref, int nr) {
  return ref.Norms && ref.Norms->FindKey(std::to_string(nr));
}

std::string StandardNormText(const TCurrentNorm& norm) {
  const double kj = norm.Requirement[Slot(nutrient::EnergyKj)];
  const double kcal = norm.Requirement[Slot(nutrient::EnergyKcal)];
  return "Norm: " + norm.NormName + "  " + Whole(kj) + " kJ/dag (" + Whole(kcal) + " kcal/dag)";
}

void ChooseStandardNorm(Session& s) {
  const PersonWatch watch(s);
  if (s.Ref.Norms && s.Ref.Norms->HasCurrent()) {
    TakeNormRow(*s.Ref.Norms, s.Person.Norm);
  } else {
    // An empty table: as at start, an empty name and zero values.
    s.Person.Norm.NormName.clear();
    s.Person.Norm.Requirement.fill(0.0f);
  }
  s.Person.Norm.PersonText = StandardNormText(s.Person.Norm);
  s.Doc.SetTitle(s.Person.Norm.PersonText);
  s.Person.Norm.NormKind = kStandardNorm;
  Recalculate(s);
}

std::string NormSetCaption(const std::filesystem::path& workingDir) {
  const NormSet* set = NormSetInUse(workingDir);
  return set ? std::string("Normer: ") + set->name : std::string();
}

bool UnlockNormTable(Session& s) {
  return AskPassword(s, s.EditPassword) == PasswordResult::Right;
}

}  // namespace nv
