/*
 * Judges a week's diet plan against a set of dietary guidelines for one person group. Each day's
 * rows are tallied into guideline food groups, per-food extra contents, alcohol, energy and fish
 * meals. Days with almost no energy are left out, and the rest are summed into a period tally.
 * Every guideline amount is prepared once for the person, with person reference values replacing
 * the set's bounds where they exist. It then becomes a line per day and one for the period, where
 * bounds scale with the days and a margin for uncountable food can make the verdict unknown. The
 * sources of the amounts come last.
 */
#include "core/analysis/Guidelines.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <map>

#include "core/catalogue/NutrientCatalogue.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv {
using namespace literals;

namespace {

// Group arrays have one slot per enum value, which holds only while Unclassified is the last
// enumerator.
constexpr std::size_t kGroups = static_cast<std::size_t>(GuidelineGroup::Unclassified) + 1;
// Sugars' energy, as the agency converts carbohydrates.
constexpr double kSugarKjPerGram = 17.0;
// Converts sodium to salt, so a person's sodium limit of 2 becomes a salt limit of 5.08 in the
// same unit.
constexpr double kSaltPerSodium = 2.54;

// What a scope (a day or the period) ate, as the guidelines count it.
struct Tally {
  // TallyDay leaves this at 0, and the caller sets 1 per counted day, so the period tally holds
  // the number of days.
  int days = 0;
  double energyKj = 0.0;
  std::array<double, kGroups> grams{};
  int mixedFoods = 0;  // rows of mixed dishes
  int unclassifiedFoods = 0;
  // Counts meals, not rows: one meal whose fish rows together reach the threshold counts once.
  int fishOccasions = 0;
  std::array<double, kExtraCount> extra{};
  // Rows whose food has no value for the extra, together with their grams, so the line can say how
  // much went uncounted.
  std::array<int, kExtraCount> extraMissing{};
  std::array<double, kExtraCount> extraMissingGrams{};
  double alcohol = 0.0;
  int alcoholMissing = 0;

  // Sums day tallies into the period tally; every field simply adds, so the order of the days does
  // not matter.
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

// Only rows with positive grams that are not empty count. Foods missing from the guideline list
// fall into Unclassified, and all their extras count as missing.
Tally TallyDay(const TDietPlan& plan, int d, const GuidelineFoods& foods) {
  Tally t;
  // Sums of grams times the value per 100 g; divided by 100 once at the end.
  for (int m = 0; m < kMeals; ++m) {
    double fish = 0.0;
    for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
      const TMealRow& row = plan.Row(d, m, r);
      if (row.Grams <= 0.0f || IsEmptyRow(row)) continue;
      const double grams = row.Grams;
      t.energyKj += grams * static_cast<double>(row.Per100g[Slot(nutrient::EnergyKj)]);
      // An unknown alcohol content counts as missing rather than as zero, which later lets the
      // alcohol verdict become unknown.
      if (row.Unknown[Slot(nutrient::Alcohol)]) {
        ++t.alcoholMissing;
      } else {
        t.alcohol += grams * static_cast<double>(row.Per100g[Slot(nutrient::Alcohol)]);
      }
      const GuidelineFood* food = foods.Find(row.Code);
      const GuidelineGroup group = food ? food->group : GuidelineGroup::Unclassified;
      t.grams[static_cast<std::size_t>(group)] += grams;
      if (group == GuidelineGroup::MixedDish) ++t.mixedFoods;
      if (group == GuidelineGroup::Unclassified) ++t.unclassifiedFoods;
      if (group == GuidelineGroup::FishSeafood || group == GuidelineGroup::FattyFish) {
        fish += grams;
      }
      for (std::size_t e = 0; e < kExtraCount; ++e) {
        // A listed food whose value for this extra is empty counts as missing, just like an
        // unlisted food.
        const std::optional<float>* value = food ? &food->extras[e] : nullptr;
        if (value && *value) {
          t.extra[e] += grams * static_cast<double>(**value);
        } else {
          ++t.extraMissing[e];
          t.extraMissingGrams[e] += grams;
        }
      }
    }
    // Fish is summed per meal, so 30 g and 25 g from two fish rows in the same meal are judged
    // together against the threshold.
    if (fish >= kFishOccasionGrams) ++t.fishOccasions;
  }
  // Energy, alcohol and extras hold grams times per-100 g values until here: 150 g at 400 kJ per
  // 100 g adds 60000, which becomes 600 kJ. Group grams are never divided.
  t.energyKj /= 100.0;
  t.alcohol /= 100.0;
  for (double& x : t.extra) x /= 100.0;
  return t;
}

std::string Number(double x, int decimals, char sep) {
  return FixedSep(x, decimals, sep);
}

std::string FoodsText(int n) {
  return std::to_string(n) + " livsmedel";
}

struct Measure {
  std::string label;
  int decimals = 0;
};

// Gives the display label and decimals per guideline id; an id not listed here is shown by its own
// name with no decimals.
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

// Lists the ids measured by a per-food content rather than by groups, and returns -1 for all
// others.
int ExtraOf(std::string_view id) {
  if (id == "whole_grain") return static_cast<int>(Extra::WholeGrain);
  if (id == "added_sugar") return static_cast<int>(Extra::AddedSugar);
  if (id == "free_sugar") return static_cast<int>(Extra::FreeSugar);
  if (id == "salt") return static_cast<int>(Extra::Salt);
  if (id == "vitamin_k") return static_cast<int>(Extra::VitaminK);
  if (id == "iodine") return static_cast<int>(Extra::Iodine);
  return -1;
}

// Indexed by Extra, so the order of the names must follow the enum.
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
  // The first fitting row wins, so the order of the values matters. For UL, only the first row of
  // that nutrient decides, and only if it has no age bounds. Each age range includes its whole
  // last year, so 24 fits 18-24 but 25 does not. A row without a sex fits anyone, and a person of
  // unknown sex is matched as a woman.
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
  // With a known age and no fitting row there is no value; without an age, the woman's row
  // starting at 25 is the fallback.
  return p.Age ? nullptr : adult;
}

bool IsAdult(const PersonGroup& p) {
  // An unknown age counts as adult, so the iodine upper limit then applies.
  return !p.Age || *p.Age >= 18.0;
}

}  // namespace

// Parses a norm's person text after trimming and upper-casing. A pregnant or lactating word
// anywhere in it gives a woman without an age. Otherwise the text must start with MAN, KVINNA or
// BARN, where a child gets no sex, and the digits after the spaces become the age. "KVINNA 31-60
// ÅR" gives 31, and "BARN 6 MÅNADER" gives 0.5 years, because months count only when no year word
// appears.
PersonGroup PersonGroupOf(std::string_view normName) {
  PersonGroup p;
  std::string upper = UpperSwedish(Trimmed(normName));
  if (upper.rfind("NORM: ", 0) == 0) upper.erase(0, 6);  // a standard norm's person text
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
  // With no number after the prefix, only the sex is set and the age stays unknown.
  if (j == i) return p;
  double age = std::stod(std::string(rest.substr(i, j - i)));
  if (rest.find("MÅNAD"_w) != std::string_view::npos &&
      rest.find("ÅR"_w) == std::string_view::npos) {
    age /= 12.0;
  }
  p.Age = age;
  return p;
}

// NoAmount and Unknown lines get no colour.
std::optional<GlanceColour> VerdictColour(GuidelineVerdict verdict) {
  switch (verdict) {
    case GuidelineVerdict::Good:
      return GlanceColour::Green;
    case GuidelineVerdict::TooLittle:
      return GlanceColour::Yellow;
    case GuidelineVerdict::TooMuch:
      return GlanceColour::Red;
    default:
      return std::nullopt;
  }
}

namespace {

// The amount of a set for the person: the row of their sex when the set has one.
std::vector<const GuidelineAmount*> AmountsFor(const GuidelineSet& set, const PersonGroup& p) {
  // Keeps one amount per id. Rows for the other sex are skipped, and a row for the person's sex
  // replaces the general one whichever comes first. A person of unknown sex gets only the general
  // rows.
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

// Judges both ends of what the scope may hold and returns unknown when they disagree. With a 500 g
// maximum, 450 g known and 100 g in mixed dishes, 450 g is good but 550 g is too much, so the
// verdict is unknown. With an unbounded margin, a minimum already reached stays good, and a
// maximum is judged only once the known amount exceeds it.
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
  // Increase and Minimal guidelines, and amounts without bounds, have nothing to judge against.
  if (kind == GuidelineKind::Increase || kind == GuidelineKind::Minimal || (!min && !max)) {
    return {GuidelineVerdict::NoAmount, "inget mål"_w};
  }
  const GuidelineVerdict low = verdict(amount);
  const GuidelineVerdict high = verdict(amount + unknownUp);
  if (low != high) return {GuidelineVerdict::Unknown, "okänt"_w};
  switch (low) {
    case GuidelineVerdict::Good:
      return {low, "bra"};
    case GuidelineVerdict::TooLittle:
      return {low, "för lite"_w};
    default:
      return {low, "för mycket"_w};
  }
}

// Minimal, Avoid and Increase get fixed words. Otherwise the bounds choose between a range, a
// minimum and a maximum, and an E% maximum reads "under".
std::string TargetText(GuidelineKind kind, std::optional<double> min, std::optional<double> max,
                       const std::string& unit, int decimals, char sep) {
  // A target as plain as it is: "10", "11,7".
  auto n = [&](double x) {
    std::string text = Number(x, decimals, sep);
    const std::size_t point = text.find(sep);
    // Drops a decimal part made only of zeros, so "10,0" becomes "10" but "11,7" stays.
    if (point != std::string::npos && text.find_first_not_of('0', point + 1) == std::string::npos) {
      text.erase(point);
    }
    return text;
  };
  const std::string u = unit == "E%" ? " E%" : " " + unit;
  switch (kind) {
    case GuidelineKind::Minimal:
      return "så lite som möjligt"_w;
    case GuidelineKind::Avoid:
      return "undvik"_w;
    case GuidelineKind::Increase:
      return "mer, inget mängdmål"_w;
    default:
      break;
  }
  if (min && max) return n(*min) + "\x96" + n(*max) + u;
  if (min) return "minst " + n(*min) + u;
  if (max) return (unit == "E%" ? "under " : "högst "_w) + n(*max) + u;
  return "inget mängdmål"_w;
}

// What a guideline needs for every scope, worked out once per report: its texts, which
// value it reads and its amounts for the person (per day or per week, unscaled).
struct Prepared {
  const GuidelineAmount* a = nullptr;
  std::string label, unit;
  int decimals = 0;
  int extra = -1;  // an Extra, or -1
  std::optional<double> min, max;
  std::string weeklyTarget;  // a weekly amount as a single day shows it
};

Prepared Prepare(const GuidelineAmount& a, const GuidelineData& data, const PersonGroup& person,
                 char sep) {
  Prepared p;
  p.a = &a;
  const auto measure = Measures().find(a.id);
  p.label = measure != Measures().end() ? measure->second.label : FromUtf8Chars(a.id);
  p.decimals = measure != Measures().end() ? measure->second.decimals : 0;
  p.extra = ExtraOf(a.id);
  p.unit = ShownUnit(a.unit);
  p.min = a.min;
  p.max = a.max;
  // An Avoid guideline has no minimum; its maximum is kept but is never scaled by the days.
  if (a.kind == GuidelineKind::Avoid) p.min.reset();
  // The person's reference values.
  if (a.id == "salt") {
    // The person's values replace the set's bounds only when a fitting row exists; salt's maximum
    // comes from the sodium CDRR.
    if (const PersonValue* v = ValueFor(data.personValues, "sodium", "CDRR", person)) {
      p.max = v->value * kSaltPerSodium;
    }
  } else if (a.id == "iodine" || a.id == "vitamin_k") {
    // Iodine and vitamin K take their minimum from the AI, and iodine takes a maximum from the UL
    // for adults only.
    const char* nutrientName = a.id == "iodine" ? "iodine" : "vitamin K";
    if (const PersonValue* v = ValueFor(data.personValues, nutrientName, "AI", person)) {
      p.min = v->value;
    }
    if (a.id == "iodine" && IsAdult(person)) {
      if (const PersonValue* ul = ValueFor(data.personValues, "iodine", "UL", person)) {
        p.max = ul->value;
      }
    }
  }
  if (a.perWeek) {
    // Built from the set's own bounds rather than the person-adjusted ones, and given the weekly
    // suffix only when there is a bound.
    p.weeklyTarget = TargetText(a.kind, a.min, a.max, p.unit, p.decimals, sep) +
                     (a.min || a.max ? "/vecka" : "");
  }
  return p;
}

// What a scope could not count into its groups: "1 rätt (300 g) kunde inte delas upp".
std::string GroupUnknownText(const Tally& t, char sep) {
  // Returns empty when the scope has neither mixed dishes nor unclassified foods, so its lines
  // then carry no unknown text.
  std::string text;
  if (t.mixedFoods) {
    text = std::to_string(t.mixedFoods) + (t.mixedFoods == 1 ? " rätt ("_w : " rätter ("_w) +
           Number(t.Grams(GuidelineGroup::MixedDish), 0, sep) + " g) kunde inte delas upp";
  }
  if (t.unclassifiedFoods) {
    text += (text.empty() ? "" : "; ") + FoodsText(t.unclassifiedFoods) + " (" +
            Number(t.Grams(GuidelineGroup::Unclassified), 0, sep) + " g) utan kostrådsgrupp"_w;
  }
  return text;
}

// Takes the amount from the guideline's counted groups, a per-food extra, or alcohol. unknownUp
// then measures how much more of the scope could still belong to it.
GuidelineLine LineOf(const Prepared& p, const Tally& t, bool periodScope,
                     const std::string& groupUnknown, char sep) {
  const GuidelineAmount& a = *p.a;
  GuidelineLine line;
  line.Id = a.id;
  line.Label = p.label;
  line.Kind = a.kind;
  line.Unit = p.unit;
  std::optional<double> min = p.min, max = p.max;

  // What was eaten, and how much more may hide in what is unknown.
  constexpr double kUnbounded = std::numeric_limits<double>::infinity();
  double unknownUp = 0.0;
  if (!a.counts.empty()) {
    if (a.kind == GuidelineKind::Times) {
      line.Amount = t.fishOccasions;
      // Any mixed or unclassified row might hold fish, so the count of fish meals has no upper
      // bound.
      if (t.mixedFoods || t.unclassifiedFoods) unknownUp = kUnbounded;
    } else {
      for (GuidelineGroup g : a.counts) line.Amount += t.Grams(g);
      // Mixed dishes and unclassified foods could belong to any counted group, so their grams form
      // the margin.
      unknownUp = t.Grams(GuidelineGroup::MixedDish) + t.Grams(GuidelineGroup::Unclassified);
    }
    line.UnknownText = groupUnknown;
  } else if (p.extra >= 0) {
    const auto e = static_cast<std::size_t>(p.extra);
    line.Amount = t.extra[e];
    if (t.extraMissing[e] > 0) {
      unknownUp = kUnbounded;
      line.UnknownText = std::string(ExtraMissingName(p.extra)) + " saknas för "_w +
                         FoodsText(t.extraMissing[e]) + " (" +
                         Number(t.extraMissingGrams[e], 0, sep) + " g)";
    }
    if (a.unit == "E%") {
      // Without energy the share cannot be computed, so the line is returned as unknown before any
      // division.
      if (t.energyKj <= 0.0) {
        line.AmountText = "-";
        line.TargetText = TargetText(a.kind, min, max, a.unit, p.decimals, sep);
        line.Verdict = GuidelineVerdict::Unknown;
        line.VerdictText = "okänt"_w;
        line.UnknownText = "ingen energi"_w;
        line.Min = min;
        line.Max = max;
        line.Amount = 0.0;
        return line;
      }
      // Converts sugar grams to a share of energy: 50 g at 17 kJ/g is 850 kJ, which is 10 E% of an
      // 8500 kJ day.
      line.Amount = line.Amount * kSugarKjPerGram / t.energyKj * 100.0;
    }
  } else if (a.id == "alcohol") {
    line.Amount = t.alcohol;
    if (t.alcoholMissing) {
      unknownUp = kUnbounded;
      line.UnknownText = "alkoholhalt saknas för "_w + FoodsText(t.alcoholMissing);
    }
  }

  // Weekly amounts over the days of the scope; a single day is not judged by them.
  const double scale = a.perWeek ? t.days / 7.0 : (a.unit == "E%" ? 1.0 : t.days);
  if (min) *min *= scale;
  if (max && a.kind != GuidelineKind::Avoid) *max *= scale;
  line.Min = min;
  line.Max = max;
  line.AmountText = Number(line.Amount, p.decimals, sep);
  line.AmountText.append(1, ' ').append(line.Unit);
  // A weekly guideline on a single day shows its weekly target text and gets no verdict.
  if (a.perWeek && !periodScope) {
    line.TargetText = p.weeklyTarget;
    line.Verdict = GuidelineVerdict::NoAmount;
    line.VerdictText = "bedöms för perioden"_w;
  } else {
    line.TargetText = TargetText(a.kind, min, max, line.Unit, p.decimals, sep);
    Judged j = Judge(a.kind, line.Amount, min, max, unknownUp);
    line.Verdict = j.verdict;
    line.VerdictText = std::move(j.text);
  }
  return line;
}

// Known codes get a full citation, and any other code is shown as it stands.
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

// The NNR 2023 group whose values apply, "Kvinna 18-24 år".
std::string PersonGroupText(const PersonGroup& p, const std::vector<PersonValue>& values) {
  // Takes the age group from the iodine AI row the person matches, so it names the row whose
  // values were used. A row without a sex reads as a child. An age under a year is written in
  // months, so 0.5 becomes "6-11 månader", and a row without an upper age reads as "and older".
  if (p.Pregnant) return "Gravid kvinna (preliminära värden)"_w;
  if (p.Lactating) return "Ammande kvinna (preliminära värden)"_w;
  const PersonValue* row = ValueFor(values, "iodine", "AI", p);
  if (!row || !row->ageFrom) return "okänd grupp"_w;
  const std::string who = !p.Age            ? "okänd, värden för kvinna"_w
                          : row->sex == 'M' ? "Man"
                          : row->sex == 'F' ? "Kvinna"
                                            : "Barn";
  const double from = *row->ageFrom;
  if (from < 1.0) return who + " " + Whole(from * 12.0) + "-11 månader"_w;
  if (!row->ageTo) return who + " " + Whole(from) + " år och äldre"_w;
  return who + " " + Whole(from) + "-" + Whole(*row->ageTo) + " år"_w;
}

}  // namespace

// Prepares each amount once, then fills a scope for each counted day and one for the period from
// the sum of those days, and finally builds the source list.
GuidelineReport ComputeGuidelines(const TDietPlan& plan, const GuidelineData& data,
                                  const GuidelineSet& set, const PersonGroup& person,
                                  char decimalSeparator) {
  GuidelineReport report;
  report.SetId = set.id;
  report.SetName = set.name;
  report.PersonGroup = PersonGroupText(person, data.personValues);
  const auto amounts = AmountsFor(set, person);
  std::vector<Prepared> prepared;
  prepared.reserve(amounts.size());
  for (const GuidelineAmount* a : amounts) {
    prepared.push_back(Prepare(*a, data, person, decimalSeparator));
  }
  auto fill = [&](GuidelineScope& scope, const Tally& t, bool periodScope) {
    const std::string groupUnknown = GroupUnknownText(t, decimalSeparator);
    scope.Lines.reserve(prepared.size());
    for (const Prepared& p : prepared) {
      scope.Lines.push_back(LineOf(p, t, periodScope, groupUnknown, decimalSeparator));
    }
  };

  Tally period;
  report.Days.reserve(kDays);
  for (int d = 0; d < kDays; ++d) {
    Tally day = TallyDay(plan, d, data.foods);
    // A day with 10 kJ or less is treated as unplanned: it gets no scope and adds nothing to the
    // period, while the remaining days keep their own numbers in the caption.
    if (day.energyKj <= 10.0) continue;
    day.days = 1;
    period.Add(day);
    GuidelineScope& scope = report.Days.emplace_back();
    scope.Caption = "Dag " + std::to_string(d + 1);
    fill(scope, day, false);
  }
  report.Period.Days = period.days;
  report.Period.Caption =
      "Hela perioden, " + std::to_string(period.days) + (period.days == 1 ? " dag" : " dagar");
  fill(report.Period, period, true);

  std::vector<std::string> codes;
  for (const GuidelineAmount* a : amounts) {
    std::string_view rest = a->source;
    while (!rest.empty()) {
      // A source may list several codes separated by " / ", and each code is kept once, in the
      // order it is first met.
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
