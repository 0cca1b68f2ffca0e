#include "core/person/Norms.h"

#include "core/catalogue/SaneValues.h"
#include "core/catalogue/TableStore.h"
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

namespace {
// As at start with an empty table: an empty name and zero values.
void TakeEmpty(TCurrentNorm& norm) {
  norm.NormName.clear();
  norm.Requirement.fill(0.0f);
}
}  // namespace

Result<TCurrentNorm> StartingNorm(TableStore& t) {
  t.SelectPrimaryIndex();
  if (!t.FindKey("12")) t.First();
  if (!t.ReadError().empty()) return Failure(t.ReadError());
  TCurrentNorm norm;
  if (t.HasCurrent()) {
    TakeNormRow(t, norm);
  } else {
    TakeEmpty(norm);
  }
  norm.NormKind = kStandardNorm;
  norm.PersonText = "Norm: " + norm.NormName;
  return norm;
}

std::optional<TCurrentNorm> StandardNorm(TableStore& t, int nr) {
  TCurrentNorm norm;
  if (t.FindKey(std::to_string(nr))) {
    TakeNormRow(t, norm);
  } else {
    t.First();
    if (t.HasCurrent()) return std::nullopt;
    TakeEmpty(norm);
  }
  norm.PersonText = StandardNormText(norm);
  norm.NormKind = kStandardNorm;
  return norm;
}

std::string StandardNormText(const TCurrentNorm& norm) {
  const double kj = norm.Requirement[Slot(nutrient::EnergyKj)];
  const double kcal = norm.Requirement[Slot(nutrient::EnergyKcal)];
  return "Norm: " + norm.NormName + "  " + Whole(kj) + " kJ/dag (" + Whole(kcal) + " kcal/dag)";
}

std::string NormSetCaption(const std::filesystem::path& workingDir) {
  const NormSet* set = NormSetInUse(workingDir);
  return set ? std::string("Normer: ") + set->name : std::string();
}

}  // namespace nv
