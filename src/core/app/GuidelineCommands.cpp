#include "core/app/GuidelineCommands.h"

#include "core/app/Session.h"
#include "core/catalogue/GuidelineGroups.h"
#include "core/text/Literal.h"
#include "core/text/Utf8Bytes.h"

namespace nv {
using namespace literals;

namespace {

Result<std::shared_ptr<const GuidelineData>> Data(Session& s) {
  if (s.Ref.Guidelines) return s.Ref.Guidelines;
  auto classification = GuidelineClassification::Load(s.Dir);
  if (!classification) return Failure(classification.error());
  auto sets = LoadGuidelineSets(s.Dir);
  if (!sets) return Failure(sets.error());
  auto values = BuiltInPersonValues();
  if (!values) return Failure(values.error());
  auto foods = GuidelineFoods::Build(s.Ref, *classification);
  if (!foods) return Failure(foods.error());
  auto data = std::make_shared<GuidelineData>(GuidelineData{
      std::move(*classification), std::move(*sets), std::move(*values), std::move(*foods)});
  s.Ref.Guidelines = data;
  return data;
}

}  // namespace

Result<GuidelineReport> PlanGuidelines(Session& s, std::string_view setId) {
  if (setId.empty()) setId = kDefaultGuidelineSet;
  auto data = Data(s);
  if (!data) return Failure(data.error());
  const auto& sets = (*data)->sets;
  const auto set = std::find_if(sets.begin(), sets.end(), [&](const auto& x) { return x.id == setId; });
  if (set == sets.end()) {
    std::string known;
    for (const auto& x : sets) known += (known.empty() ? "" : ", ") + x.id;
    return Failure("Okända kostråd \""_w + FromUtf8Chars(setId) + "\" (kända: " + known + ")");
  }
  const TCurrentNorm& norm = s.Person.Norm();
  // An activity norm names the person in its text; a standard norm in its name.
  const PersonGroup person =
      PersonGroupOf(norm.NormKind == kActivityNorm ? norm.PersonText : norm.NormName);
  return ComputeGuidelines(s.Doc.Plan(), **data, *set, person, s.DecimalSeparator);
}

Result<std::vector<std::pair<std::string, std::string>>> GuidelineSetChoices(Session& s) {
  auto data = Data(s);
  if (!data) return Failure(data.error());
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& set : (*data)->sets) {
    const bool first = set.id == kDefaultGuidelineSet;
    out.insert(first ? out.begin() : out.end(), {set.id, set.name});
  }
  return out;
}

}  // namespace nv
