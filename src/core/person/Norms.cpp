#include "person/Norms.h"

#include "app/Session.h"
#include "text/Text.h"

namespace nv {

void TakeNormRow(const RecordView& row, TCurrentNorm& norm) {
  SetShort(norm.NormName, row.TextByName("Norm"), kNormNameLength);
  for (int i = 0; i < kNutrientCount; ++i) {
    norm.Requirement[i] = static_cast<float>(row.FloatAt(14 + i));
  }
}

}  // namespace nv

namespace nv {

std::optional<std::string> StartNormsWindow(Session& s) {
  std::string error;
  s.Norms = TableStore::Open(s.Dir, "normer", &error);
  if (!s.Norms) return error;
  TableStore& t = *s.Norms;
  t.SelectPrimaryIndex();
  if (!t.FindKey("12")) t.First();
  if (t.HasCurrent()) {
    TakeNormRow(t, s.Norm);
  } else {
    s.Norm.NormName.clear();
    s.Norm.Requirement.fill(0.0f);
  }
  s.Norm.PersonText = "Norm: " + s.Norm.NormName;
  s.SetTitle(s.Norm.PersonText);
  return std::nullopt;
}

}  // namespace nv
