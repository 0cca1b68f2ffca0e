#include "core/analysis/Guidelines.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "core/catalogue/NutrientCatalogue.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv {
using namespace literals;

namespace {

constexpr std::size_t kGroups = static_cast<std::size_t>(GuidelineGroup::Unclassified) + 1;
// Sugars' energy, as the agency converts carbohydrates.
constexpr double kSugarKjPerGram = 17.0;
constexpr double kSaltPerSodium = 2.54;

// What a scope (a day or the period) ate, as the guidelines count it.
struct Tally {
  int days = 0;
  double energyKj = 0.0;
  std::array<double, kGroups> grams{};
  int mixedFoods = 0;  // rows of mixed dishes
  int unclassifiedFoods = 0;
  int fishOccasions = 0;
  std::array<double, kExtraCount> extra{};
  std::array<int, kExtraCount> extraMissing{};
  std::array<double, kExtraCount> extraMissingGrams{};
  double alcohol = 0.0;
  int alcoholMissing = 0;

  void Add(const Tally& o) {
    days += o.days;
    energyKj += o.energyKj;
    for (std::size_t g = 0; g < kGroups; ++g) grams[g] += o.grams[g];
    mixedFoods += o.mixedFoods;
    unclassifiedFoods += o.unclassifiedFoods;
    fishOccasions += o.fishOccasions;
    for (int e = 0; e < kExtraCount; ++e) {
      extra[e] += o.extra[e];
      extraMissing[e] += o.extraMissing[e];
      extraMissingGrams[e] += o.extraMissingGrams[e];
    }
    alcohol += o.alcohol;
    alcoholMissing += o.alcoholMissing;
  }
  double Grams(GuidelineGroup g) const { return grams[static_cast<std::size_t>(g)]; }
};

double Per100(const TMealRow& row, int n) {
  return static_cast<double>(row.Grams) * static_cast<double>(row.Per100g[Slot(n)]) / 100.0;
}

Tally TallyDay(const TDietPlan& plan, int d, const GuidelineFoods& foods) {
  Tally t;
  for (int m = 0; m < kMeals; ++m) {
    double fish = 0.0;
    for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
      const TMealRow& row = plan.Row(d, m, r);
      if (IsEmptyRow(row) || row.Grams <= 0.0f) continue;
      const double grams = row.Grams;
      t.energyKj += Per100(row, nutrient::EnergyKj);
      if (row.Unknown[Slot(nutrient::Alcohol)]) {
        ++t.alcoholMissing;
      } else {
        t.alcohol += Per100(row, nutrient::Alcohol);
      }
      const GuidelineFood* food = foods.Find(row.Code);
      const GuidelineGroup group = food ? food->group : GuidelineGroup::Unclassified;
      t.grams[static_cast<std::size_t>(group)] += grams;
      if (group == GuidelineGroup::MixedDish) ++t.mixedFoods;
      if (group == GuidelineGroup::Unclassified) ++t.unclassifiedFoods;
      if (group == GuidelineGroup::FishSeafood || group == GuidelineGroup::FattyFish) {
        fish += grams;
      }
      for (int e = 0; e < kExtraCount; ++e) {
        const auto value = food ? food->extras[e] : std::nullopt;
        if (value) {
          t.extra[e] += grams * static_cast<double>(*value) / 100.0;
        } else {
          ++t.extraMissing[e];
          t.extraMissingGrams[e] += grams;
        }
      }
    }
    if (fish >= kFishOccasionGrams) ++t.fishOccasions;
  }
  return t;
}

std::string Number(double x, int decimals, char sep) {
  return FixedSep(x, decimals, sep);
}

std::string FoodsText(int n) { return std::to_string(n) + " livsmedel"; }

struct Measure {
  std::string label;
  int decimals = 0;
};

const std::map<std::string, Measure, std::less<>>& Measures() {
  static const std::map<std::string, Measure, std::less<>> m = {
      {"vegetables_fruits_berries", {"Grönsaker, frukt och bär"_w, 0}},
      {"pulses", {"Baljväxter"_w, 0}},
      {"nuts_seeds", {"Nötter och frön"_w, 0}},
      {"whole_grain", {"Fullkorn", 0}},
      {"fish_seafood", {"Fisk och skaldjur", 0}},
      {"fatty_fish", {"varav fet fisk", 0}},
      {"red_meat", {"Rött kött och chark"_w, 0}},
      {"processed_meat", {"Charkuterier", 0}},
      {"dairy", {"Mjölk och mejeriprodukter"_w, 0}},
      {"alcohol", {"Alkohol", 0}},
      {"added_sugar", {"Tillsatt socker", 1}},
      {"free_sugar", {"Fritt socker", 1}},
      {"salt", {"Salt", 1}},
      {"iodine", {"Jod", 0}},
      {"vitamin_k", {"Vitamin K", 0}},
  };
  return m;
}

int ExtraOf(std::string_view id) {
  if (id == "whole_grain") return static_cast<int>(Extra::WholeGrain);
  if (id == "added_sugar") return static_cast<int>(Extra::AddedSugar);
  if (id == "free_sugar") return static_cast<int>(Extra::FreeSugar);
  if (id == "salt") return static_cast<int>(Extra::Salt);
  if (id == "vitamin_k") return static_cast<int>(Extra::VitaminK);
  if (id == "iodine") return static_cast<int>(Extra::Iodine);
  return -1;
}

const char* ExtraMissingName(int e) {
  static const std::array<const char*, kExtraCount> names = {
      "fullkornshalt", "tillsatt socker", "fritt socker", "salthalt", "vitamin K", "jod"};
  return names[static_cast<std::size_t>(e)];
}

std::string ShownUnit(const std::string& unit) {
  if (unit == "times") return "gånger"_w;
  return unit;
}

// The person's value of a nutrient: the row of their sex and age, a pregnant or lactating
// woman's row first; without a known person a woman's of 25-50.
const PersonValue* ValueFor(const std::vector<PersonValue>& values, std::string_view nutrient,
                            std::string_view kind, const PersonGroup& p) {
  const PersonValue* adult = nullptr;
  for (const PersonValue& v : values) {
    if (v.nutrient != nutrient || v.kind != kind) continue;
    if (kind == "UL") return v.ageFrom || v.ageTo ? nullptr : &v;  // adults only
    if (p.Pregnant || p.Lactating) {
      if (v.group == (p.Pregnant ? "pregnant" : "lactating")) return &v;
      continue;
    }
    if (!v.ageFrom) continue;
    if (v.sex == 'F' && *v.ageFrom == 25.0) adult = &v;
    if (!p.Age) continue;
    if (v.sex != 0 && v.sex != (p.Sex ? p.Sex : 'F')) continue;
    if (*p.Age + 1e-9 < *v.ageFrom) continue;
    if (v.ageTo && *p.Age >= *v.ageTo + 1.0) continue;
    return &v;
  }
  return p.Age ? nullptr : adult;
}

bool IsAdult(const PersonGroup& p) { return !p.Age || *p.Age >= 18.0; }

}  // namespace

PersonGroup PersonGroupOf(std::string_view normName) {
  PersonGroup p;
  const std::string upper = UpperSwedish(normName);
  if (upper.find("GRAVID") != std::string::npos) {
    p.Sex = 'F';
    p.Pregnant = true;
    return p;
  }
  if (upper.find("AMMANDE") != std::string::npos) {
    p.Sex = 'F';
    p.Lactating = true;
    return p;
  }
  std::string_view rest;
  if (upper.rfind("MAN ", 0) == 0) {
    p.Sex = 'M';
    rest = std::string_view(upper).substr(4);
  } else if (upper.rfind("KVINNA ", 0) == 0) {
    p.Sex = 'F';
    rest = std::string_view(upper).substr(7);
  } else if (upper.rfind("BARN ", 0) == 0) {
    rest = std::string_view(upper).substr(5);
  } else {
    return p;
  }
  std::size_t i = 0;
  while (i < rest.size() && rest[i] == ' ') ++i;
  std::size_t j = i;
  while (j < rest.size() && std::isdigit(static_cast<unsigned char>(rest[j]))) ++j;
  if (j == i) return p;
  double age = std::stod(std::string(rest.substr(i, j - i)));
  if (rest.find("MÅNAD"_w) != std::string_view::npos && rest.find("ÅR"_w) == std::string_view::npos) {
    age /= 12.0;
  }
  p.Age = age;
  return p;
}

std::optional<GlanceColour> VerdictColour(GuidelineVerdict verdict) {
  switch (verdict) {
    case GuidelineVerdict::Good: return GlanceColour::Green;
    case GuidelineVerdict::TooLittle: return GlanceColour::Yellow;
    case GuidelineVerdict::TooMuch: return GlanceColour::Red;
    default: return std::nullopt;
  }
}

namespace {

// The amount of a set for the person: the row of their sex when the set has one.
std::vector<const GuidelineAmount*> AmountsFor(const GuidelineSet& set, const PersonGroup& p) {
  std::vector<const GuidelineAmount*> out;
  for (const GuidelineAmount& a : set.amounts) {
    if (a.sex != 0 && a.sex != p.Sex) continue;
    auto same = std::find_if(out.begin(), out.end(), [&](auto* o) { return o->id == a.id; });
    if (same == out.end()) {
      out.push_back(&a);
    } else if (a.sex != 0) {
      *same = &a;  // the person's own row over the general one
    }
  }
  return out;
}

struct Judged {
  GuidelineVerdict verdict;
  std::string text;
};

Judged Judge(GuidelineKind kind, double amount, std::optional<double> min,
             std::optional<double> max, double unknownUp) {
  // unknownUp: how much more the scope may hold than is known; infinite when unbounded.
  auto verdict = [&](double x) {
    if (kind == GuidelineKind::Avoid) {
      return x > 0.0 ? GuidelineVerdict::TooMuch : GuidelineVerdict::Good;
    }
    if (min && x + 1e-9 < *min) return GuidelineVerdict::TooLittle;
    if (max && x > *max + 1e-9) return GuidelineVerdict::TooMuch;
    return GuidelineVerdict::Good;
  };
  if (kind == GuidelineKind::Increase || kind == GuidelineKind::Minimal || (!min && !max)) {
    return {GuidelineVerdict::NoAmount, "inget mål"_w};
  }
  const GuidelineVerdict low = verdict(amount);
  const GuidelineVerdict high = verdict(amount + unknownUp);
  if (low != high) return {GuidelineVerdict::Unknown, "okänt"_w};
  switch (low) {
    case GuidelineVerdict::Good: return {low, "bra"};
    case GuidelineVerdict::TooLittle: return {low, "för lite"_w};
    default: return {low, "för mycket"_w};
  }
}

std::string TargetText(GuidelineKind kind, std::optional<double> min, std::optional<double> max,
                       const std::string& unit, int decimals, char sep, const std::string& note) {
  // A target as plain as it is: "10", "11,7".
  auto n = [&](double x) {
    const double rounded = RoundHalfAwayFromZero(x, decimals);
    return rounded == RoundHalfAwayFromZero(x, 0) ? Whole(x) : Number(x, decimals, sep);
  };
  const std::string u = unit == "E%" ? " E%" : " " + unit;
  switch (kind) {
    case GuidelineKind::Minimal: return "så lite som möjligt"_w;
    case GuidelineKind::Avoid: return "undvik"_w;
    case GuidelineKind::Increase: return "mer, inget mängdmål"_w;
    default: break;
  }
  if (min && max) return n(*min) + "\x96" + n(*max) + u;
  if (min) return "minst " + n(*min) + u;
  if (max) return (unit == "E%" ? "under " : "högst "_w) + n(*max) + u;
  return note;
}

GuidelineLine LineOf(const GuidelineAmount& a, const Tally& t, bool periodScope,
                     const GuidelineData& data, const PersonGroup& person, char sep) {
  GuidelineLine line;
  line.Id = a.id;
  const auto measure = Measures().find(a.id);
  line.Label = measure != Measures().end() ? measure->second.label : FromUtf8Chars(a.id);
  const int decimals = measure != Measures().end() ? measure->second.decimals : 0;
  line.Kind = a.kind;
  line.Unit = ShownUnit(a.unit);
  std::optional<double> min = a.min, max = a.max;
  if (a.kind == GuidelineKind::Avoid) min.reset();

  // The person's reference values.
  std::string sourceNote;
  if (a.id == "salt") {
    if (const PersonValue* v = ValueFor(data.personValues, "sodium", "CDRR", person)) {
      max = v->value * kSaltPerSodium;
    }
  } else if (a.id == "iodine" || a.id == "vitamin_k") {
    const char* nutrientName = a.id == "iodine" ? "iodine" : "vitamin K";
    if (const PersonValue* v = ValueFor(data.personValues, nutrientName, "AI", person)) {
      min = v->value;
    }
    if (a.id == "iodine" && IsAdult(person)) {
      if (const PersonValue* ul = ValueFor(data.personValues, "iodine", "UL", person)) {
        max = ul->value;
      }
    }
  }

  // What was eaten, and how much more may hide in what is unknown.
  double unknownUp = 0.0;
  std::vector<std::string> unknown;
  const int extra = ExtraOf(a.id);
  if (!a.counts.empty()) {
    if (a.kind == GuidelineKind::Times) {
      line.Amount = t.fishOccasions;
    } else {
      for (GuidelineGroup g : a.counts) line.Amount += t.Grams(g);
      unknownUp = t.Grams(GuidelineGroup::MixedDish) + t.Grams(GuidelineGroup::Unclassified);
    }
    if (a.kind == GuidelineKind::Times && (t.mixedFoods || t.unclassifiedFoods)) {
      unknownUp = 1e300;
    }
    if (t.mixedFoods) {
      unknown.push_back(std::to_string(t.mixedFoods) +
                        (t.mixedFoods == 1 ? " rätt ("_w : " rätter ("_w) +
                        Number(t.Grams(GuidelineGroup::MixedDish), 0, sep) +
                        " g) kunde inte delas upp"_w);
    }
    if (t.unclassifiedFoods) {
      unknown.push_back(FoodsText(t.unclassifiedFoods) + " (" +
                        Number(t.Grams(GuidelineGroup::Unclassified), 0, sep) +
                        " g) utan kostrådsgrupp"_w);
    }
  } else if (extra >= 0) {
    double grams = t.extra[static_cast<std::size_t>(extra)];
    if (t.extraMissing[static_cast<std::size_t>(extra)] > 0) {
      unknownUp = 1e300;
      unknown.push_back(std::string(ExtraMissingName(extra)) + " saknas för "_w +
                        FoodsText(t.extraMissing[static_cast<std::size_t>(extra)]) + " (" +
                        Number(t.extraMissingGrams[static_cast<std::size_t>(extra)], 0, sep) +
                        " g)");
    }
    if (a.unit == "E%") {
      if (t.energyKj <= 0.0) {
        line.Amount = 0.0;
        line.AmountText = "-";
        line.TargetText = TargetText(a.kind, min, max, a.unit, decimals, sep, a.note);
        line.Verdict = GuidelineVerdict::Unknown;
        line.VerdictText = "okänt"_w;
        line.UnknownText = "ingen energi"_w;
        line.Min = min;
        line.Max = max;
        return line;
      }
      grams = grams * kSugarKjPerGram / t.energyKj * 100.0;
      if (unknownUp > 0.0) unknownUp = 1e300;
    }
    line.Amount = grams;
  } else if (a.id == "alcohol") {
    line.Amount = t.alcohol;
    if (t.alcoholMissing) {
      unknownUp = 1e300;
      unknown.push_back("alkoholhalt saknas för "_w + FoodsText(t.alcoholMissing));
    }
  }

  // Weekly amounts over the days of the scope; a single day is not judged by them.
  const double scale = a.perWeek ? t.days / 7.0 : (a.unit == "E%" ? 1.0 : t.days);
  if (min) *min *= scale;
  if (max && a.kind != GuidelineKind::Avoid) *max *= scale;
  line.Min = min;
  line.Max = max;
  line.AmountText = Number(line.Amount, decimals, sep) + " " + line.Unit;
  if (a.perWeek && !periodScope) {
    line.TargetText = TargetText(a.kind, a.min, a.max, line.Unit, decimals, sep, a.note) +
                      (a.min || a.max ? "/vecka" : "");
    line.Verdict = GuidelineVerdict::NoAmount;
    line.VerdictText = "bedöms för perioden"_w;
  } else {
    line.TargetText = TargetText(a.kind, min, max, line.Unit, decimals, sep, a.note);
    const Judged j = Judge(a.kind, line.Amount, min, max, unknownUp);
    line.Verdict = j.verdict;
    line.VerdictText = j.text;
  }
  for (const std::string& u : unknown) {
    line.UnknownText += (line.UnknownText.empty() ? "" : "; ") + u;
  }
  return line;
}

std::string SourceLine(std::string_view code) {
  if (code == "NNR2023-FBDG")
    return "NNR 2023: Blomhoff R m.fl., Nordic Nutrition Recommendations 2023, Nordiska "
           "ministerrådet, Nord 2023:003, kostråd baserade på livsmedel."_w;
  if (code == "NNR2023-ED")
    return "NNR 2023: Nord 2023:003, energifördelning (tillsatt och fritt socker under 10 E%)."_w;
  if (code == "NNR2023-T13") return "NNR 2023: Nord 2023:003, tabell 13 (vitamin K, AI)."_w;
  if (code == "NNR2023-T15")
    return "NNR 2023: Nord 2023:003, tabell 15 (jod, AI) och tabell 21 (övre gräns)."_w;
  if (code == "NNR2023-T16")
    return "NNR 2023: Nord 2023:003, tabell 16 (natrium, CDRR; salt = natrium × 2,54)."_w;
  if (code == "NFA-2015") return "Livsmedelsverket, Kostråd (2015)."_w;
  if (code == "FNR-2024-T1")
    return "Food & Nutrition Research 2024;68:10792, tabell 1 (doi:10.29219/fnr.v68.10792)."_w;
  return FromUtf8Chars(code);
}

std::string PersonGroupText(const PersonGroup& p) {
  if (p.Pregnant) return "Gravid kvinna (preliminära värden)"_w;
  if (p.Lactating) return "Ammande kvinna (preliminära värden)"_w;
  if (!p.Age) return "okänd: värden för kvinna 25-50 år"_w;
  const std::string who = p.Sex == 'M' ? "Man" : p.Sex == 'F' ? "Kvinna" : "Barn";
  if (*p.Age < 1.0) return who + " " + Whole(*p.Age * 12.0) + " månader"_w;
  return who + " " + Whole(*p.Age) + " år"_w;
}

}  // namespace

GuidelineReport ComputeGuidelines(const TDietPlan& plan, const GuidelineData& data,
                                  const GuidelineSet& set, const PersonGroup& person,
                                  char decimalSeparator) {
  GuidelineReport report;
  report.SetId = set.id;
  report.SetName = set.name;
  report.PersonGroup = PersonGroupText(person);
  const auto amounts = AmountsFor(set, person);

  Tally period;
  for (int d = 0; d < kDays; ++d) {
    Tally day = TallyDay(plan, d, data.foods);
    if (day.energyKj <= 10.0) continue;
    day.days = 1;
    period.Add(day);
    GuidelineScope scope;
    scope.Caption = "Dag " + std::to_string(d + 1);
    for (const GuidelineAmount* a : amounts) {
      scope.Lines.push_back(LineOf(*a, day, false, data, person, decimalSeparator));
    }
    report.Days.push_back(std::move(scope));
  }
  report.Period.Days = period.days;
  report.Period.Caption = "Hela perioden, " + std::to_string(period.days) +
                          (period.days == 1 ? " dag" : " dagar");
  for (const GuidelineAmount* a : amounts) {
    report.Period.Lines.push_back(LineOf(*a, period, true, data, person, decimalSeparator));
  }

  std::vector<std::string> codes;
  for (const GuidelineAmount* a : amounts) {
    std::string_view rest = a->source;
    while (!rest.empty()) {
      const std::size_t cut = rest.find(" / ");
      const std::string code(Trimmed(rest.substr(0, cut)));
      if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
      rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 3);
    }
  }
  for (const std::string& code : codes) report.Sources.push_back(SourceLine(code));
  report.Sources.push_back(
      "Livsmedlens innehåll: Livsmedelsverkets livsmedelsdatabas; kostrådsgrupperna och "
      "fiskmåltider (minst 50 g) är programmets indelning."_w);
  return report;
}

}  // namespace nv
