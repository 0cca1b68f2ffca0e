#include "core/analysis/PortionFit.h"

#include <glpk.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/catalogue/SaneValues.h"
#include "core/plan/PlanDocument.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"

namespace nv {
using namespace literals;

namespace {

// A little weight on leaving today's amounts, so that among equally good proposals the one
// closest to today wins instead of an arbitrary corner of the limits.
constexpr double kChangeWeight = 0.01;

// Nutrient per gram of a row; a value below zero means the table has none, and counts as 0.
double PerGram(const TMealRow& row, int n) {
  return std::max(0.0, static_cast<double>(row.Per100g[Slot(n)])) / 100.0;
}

// The rows of the request that hold a food, with their amount limits.
struct Food {
  const TMealRow* Row;
  int Meal, Index;
  double Low, High;
};

struct Problem {
  glp_prob* lp = glp_create_prob();
  std::vector<int> ia{0}, ja{0};
  std::vector<double> ar{0.0};
  ~Problem() { glp_delete_prob(lp); }
  Problem() = default;
  Problem(const Problem&) = delete;
  Problem& operator=(const Problem&) = delete;

  int AddColumn(double low, double high, double cost, bool integer = false) {
    const int j = glp_add_cols(lp, 1);
    if (high <= low) {
      glp_set_col_bnds(lp, j, GLP_FX, low, low);
    } else if (std::isinf(high)) {
      glp_set_col_bnds(lp, j, GLP_LO, low, 0.0);
    } else {
      glp_set_col_bnds(lp, j, GLP_DB, low, high);
    }
    glp_set_obj_coef(lp, j, cost);
    if (integer) glp_set_col_kind(lp, j, GLP_IV);
    return j;
  }
  int AddRow(int type, double low, double high) {
    const int i = glp_add_rows(lp, 1);
    glp_set_row_bnds(lp, i, type, low, high);
    return i;
  }
  void Set(int row, int col, double value) {
    if (value == 0.0) return;
    ia.push_back(row);
    ja.push_back(col);
    ar.push_back(value);
  }
  // In row, scale times each food's amount of nutrient n per gram, for the foods' columns.
  void SetAmounts(int row, const std::vector<int>& cols, const std::vector<Food>& foods, int n,
                  double scale) {
    for (std::size_t k = 0; k < foods.size(); ++k)
      Set(row, cols[k], scale * PerGram(*foods[k].Row, n));
  }
  // The matrix is complete: the programme minimises.
  void Load() {
    glp_load_matrix(lp, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());
    glp_set_obj_dir(lp, GLP_MIN);
  }
};

std::vector<Food> FoodsOf(const TDietPlan& plan, const FitRequest& r) {
  std::vector<Food> foods;
  for (int m = 0; m < kMeals; ++m) {
    if (r.Scope == FitScope::Meal && m != r.Meal) continue;
    for (int i = kFirstFoodRow; i <= kLastFoodRow; ++i) {
      const TMealRow& row = plan.Row(r.Day, m, i);
      if (IsEmptyRow(row)) continue;
      const double g = std::max(0.0, static_cast<double>(row.Grams));
      double low = std::ceil(g * r.LowPct / 100.0 - 1e-9);
      // Never past what a row may hold: a calculation saved with more would not read back.
      double high = std::min(std::floor(g * r.HighPct / 100.0 + 1e-9), kMaxRowGrams);
      // Too little to scale in whole grams: the amount stays at its nearest whole gram.
      if (low > high) low = high = std::min(std::round(g), kMaxRowGrams);
      foods.push_back({&row, m, i, low, high});
    }
  }
  return foods;
}

double Sum(const std::vector<Food>& foods, int n, const std::vector<double>& grams) {
  double total = 0.0;
  for (std::size_t k = 0; k < foods.size(); ++k) total += PerGram(*foods[k].Row, n) * grams[k];
  return total;
}

// The search for whole grams stops once the proposal is provably within this much of the
// best one: half a per cent summed over all the nutrients is nothing a user sees, while
// proving more can take the solver seconds on a full day.
constexpr double kGoodEnough = 0.5;
// However hard the day, the proposal comes within this time; the best one found so far
// then stands.
constexpr int kTimeLimitMs = 2000;

// The programme's columns, and the whole-gram proposal made from the first fractional one:
// each amount rounded, then the energy brought back into its band a gram at a time. Handed
// to the solver as its first solution, it usually lies within kGoodEnough of the best, so
// the search ends at once instead of diving for whole grams itself.
struct Rounding {
  const std::vector<Food>* foods = nullptr;
  std::vector<int> x;
  std::vector<double> today;
  int above = 0, below = 0;
  double energyTarget = 0.0, slack = 0.0, overLimit = 0.0;
  struct Goal {
    int nutrient, over, under;
    double scale;
  };
  std::vector<Goal> goals;
  std::vector<std::pair<int, int>> changes;  // plus, minus
  bool tried = false;

  // The full solution for rounded amounts; false when the limits do not hold.
  bool Complete(std::vector<double>& grams, std::vector<double>& cols) const {
    const std::vector<Food>& f = *foods;
    double deviation = Sum(f, kFitEnergy, grams) - energyTarget;
    while (std::fabs(deviation) > slack) {
      // The richest food that can still move a gram the right way.
      const double step = deviation > 0 ? -1.0 : 1.0;
      std::size_t best = f.size();
      for (std::size_t k = 0; k < f.size(); ++k) {
        const double next = grams[k] + step;
        if (next < f[k].Low || next > f[k].High || PerGram(*f[k].Row, kFitEnergy) <= 0.0) continue;
        if (best == f.size() ||
            PerGram(*f[k].Row, kFitEnergy) > PerGram(*f[best].Row, kFitEnergy)) {
          best = k;
        }
      }
      if (best == f.size()) return false;
      grams[best] += step;
      deviation += step * PerGram(*f[best].Row, kFitEnergy);
    }
    for (std::size_t k = 0; k < f.size(); ++k) {
      cols[static_cast<std::size_t>(x[k])] = grams[k];
      const double change = grams[k] - today[k];
      cols[static_cast<std::size_t>(changes[k].first)] = std::max(0.0, change);
      cols[static_cast<std::size_t>(changes[k].second)] = std::max(0.0, -change);
    }
    cols[static_cast<std::size_t>(above)] = std::max(0.0, deviation);
    cols[static_cast<std::size_t>(below)] = std::max(0.0, -deviation);
    for (const Goal& g : goals) {
      const double p = g.scale * Sum(f, g.nutrient, grams) - 100.0;
      if (p > overLimit + 1e-9) return false;
      cols[static_cast<std::size_t>(g.over)] = std::max(0.0, p);
      cols[static_cast<std::size_t>(g.under)] = std::max(0.0, -p);
    }
    return true;
  }
};

void SearchCallback(glp_tree* tree, void* info) {
  auto& rounding = *static_cast<Rounding*>(info);
  glp_prob* p = glp_ios_get_prob(tree);
  const int reason = glp_ios_reason(tree);
  if (reason == GLP_IHEUR && !rounding.tried) {
    rounding.tried = true;
    std::vector<double> grams(rounding.x.size());
    for (std::size_t k = 0; k < grams.size(); ++k) {
      grams[k] = std::round(glp_get_col_prim(p, rounding.x[k]));
    }
    std::vector<double> cols(static_cast<std::size_t>(glp_get_num_cols(p)) + 1, 0.0);
    if (rounding.Complete(grams, cols)) glp_ios_heur_sol(tree, cols.data());
    return;
  }
  if (reason != GLP_IBINGO && reason != GLP_ISELECT) return;
  const int best = glp_ios_best_node(tree);
  if (best == 0 || glp_mip_status(p) != GLP_FEAS) return;
  if (glp_mip_obj_val(p) - glp_ios_node_bound(tree, best) <= kGoodEnough) {
    glp_ios_terminate(tree);
  }
}

std::string Percent(double p) {
  return Whole(p) + " %";
}

}  // namespace

std::vector<int> DefaultFitNutrients() {
  return {nutrient::Protein, nutrient::Fat, nutrient::Carbohydrate, nutrient::Fibre};
}

FitResult FitPortions(const TDietPlan& plan, const TCurrentNorm& norm,
                      const TCalcSettings& settings, const NutrientCatalogue& catalogue,
                      const FitRequest& r) {
  glp_term_out(GLP_OFF);
  FitResult result;
  result.Day = r.Day;
  const std::vector<Food> foods = FoodsOf(plan, r);
  const double share =
      r.Scope == FitScope::Meal
          ? static_cast<double>(settings.MealShare[static_cast<std::size_t>(r.Meal)])
          : 1.0;
  const auto target = [&](int n) { return static_cast<double>(norm.Requirement[Slot(n)]) * share; };
  const auto name = [&](int n) { return catalogue[static_cast<std::size_t>(n)].ShortName; };

  std::vector<double> today(foods.size());
  for (std::size_t k = 0; k < foods.size(); ++k) today[k] = foods[k].Row->Grams;
  for (const Food& f : foods) {
    result.Rows.push_back({f.Meal, f.Index, f.Row->Code, f.Row->Name, f.Row->Unit, f.Row->UnitGrams,
                           f.Row->Grams, f.Row->Grams});
  }
  // Energy first, then each chosen nutrient once that has a target to aim at.
  std::vector<int> fitted = {kFitEnergy};
  for (int n : r.Nutrients) {
    if (n < kFirstNutrient || n > kLastNutrient || n == nutrient::EnergyKj ||
        n == nutrient::EnergyKcal || target(n) <= 0.001 ||
        std::find(fitted.begin(), fitted.end(), n) != fitted.end()) {
      continue;
    }
    fitted.push_back(n);
  }
  for (int n : fitted) {
    result.Nutrients.push_back({n, target(n), 100.0 * Sum(foods, n, today) / target(n), 0.0});
  }

  const double energyTarget = target(kFitEnergy);
  if (foods.empty() || energyTarget <= 0.001) {
    result.Unreachable = kFitEnergy;
    result.Message = foods.empty() ? "Det finns inga livsmedel att anpassa."_w
                                   : name(kFitEnergy) + " har inget behov att anpassa efter."_w;
    return result;
  }

  // Energy meets its target to within what half a gram of the richest food gives.
  double richest = 0.0;
  for (const Food& f : foods) richest = std::max(richest, PerGram(*f.Row, kFitEnergy));
  const double slack = std::max(0.005 * energyTarget, 0.5 * richest);
  std::vector<double> low(foods.size()), high(foods.size());
  for (std::size_t k = 0; k < foods.size(); ++k) low[k] = foods[k].Low, high[k] = foods[k].High;
  const double least = Sum(foods, kFitEnergy, low), most = Sum(foods, kFitEnergy, high);
  if (most < energyTarget - slack) {
    result.Unreachable = kFitEnergy;
    result.Message = name(kFitEnergy) + " når högst "_w + Percent(100.0 * most / energyTarget) +
                     " av behovet inom gränserna."_w;
    return result;
  }
  if (least > energyTarget + slack) {
    result.Unreachable = kFitEnergy;
    result.Message = name(kFitEnergy) + " blir minst "_w + Percent(100.0 * least / energyTarget) +
                     " av behovet inom gränserna."_w;
    return result;
  }

  // The programme: whole grams x within their limits; energy in its band; for each chosen
  // nutrient its per cent p = 100 + over - under with over <= upper - 100; minimise the
  // deviations from 100 %, then the change from today's amounts.
  Problem p;
  Rounding rounding;
  rounding.foods = &foods;
  rounding.today = today;
  std::vector<int>& x = rounding.x;
  x.resize(foods.size());
  for (std::size_t k = 0; k < foods.size(); ++k) {
    x[k] = p.AddColumn(foods[k].Low, foods[k].High, 0.0, true);
  }
  // Energy = target + above - below, each within the slack and costing as much per cent as
  // a nutrient's deviation does: as near 100 % as whole grams allow.
  const int energy = p.AddRow(GLP_FX, energyTarget, energyTarget);
  p.SetAmounts(energy, x, foods, kFitEnergy, 1.0);
  rounding.energyTarget = energyTarget;
  rounding.slack = slack;
  rounding.above = p.AddColumn(0.0, slack, 100.0 / energyTarget);
  rounding.below = p.AddColumn(0.0, slack, 100.0 / energyTarget);
  p.Set(energy, rounding.above, -1.0);
  p.Set(energy, rounding.below, 1.0);
  const double overLimit = std::max(0.0, r.UpperPct - 100.0);
  rounding.overLimit = overLimit;
  for (std::size_t i = 1; i < fitted.size(); ++i) {
    const int n = fitted[i];
    const int goal = p.AddRow(GLP_FX, 100.0, 100.0);
    const double scale = 100.0 / target(n);
    p.SetAmounts(goal, x, foods, n, scale);
    const int over = p.AddColumn(0.0, overLimit, 1.0), under = p.AddColumn(0.0, INFINITY, 1.0);
    p.Set(goal, over, -1.0);
    p.Set(goal, under, 1.0);
    rounding.goals.push_back({n, over, under, scale});
  }
  for (std::size_t k = 0; k < foods.size(); ++k) {
    const int change = p.AddRow(GLP_FX, today[k], today[k]);
    const double cost = kChangeWeight * 100.0 / std::max(1.0, today[k]);
    const int plus = p.AddColumn(0.0, INFINITY, cost), minus = p.AddColumn(0.0, INFINITY, cost);
    p.Set(change, x[k], 1.0);
    p.Set(change, plus, -1.0);
    p.Set(change, minus, 1.0);
    rounding.changes.emplace_back(plus, minus);
  }
  p.Load();
  // The fractional programme first; the search for whole grams starts from its basis, on
  // the columns as built, so that the rounding can name them.
  glp_smcp simplex;
  glp_init_smcp(&simplex);
  simplex.msg_lev = GLP_MSG_OFF;
  simplex.presolve = GLP_ON;
  if (glp_simplex(p.lp, &simplex) == 0 && glp_get_status(p.lp) == GLP_OPT) {
    glp_iocp options;
    glp_init_iocp(&options);
    options.msg_lev = GLP_MSG_OFF;
    options.cb_func = SearchCallback;
    options.cb_info = &rounding;
    options.tm_lim = kTimeLimitMs;
    glp_intopt(p.lp, &options);
  }
  const int status = glp_mip_status(p.lp);
  if (status == GLP_OPT || status == GLP_FEAS) {
    std::vector<double> proposed(foods.size());
    for (std::size_t k = 0; k < foods.size(); ++k) {
      proposed[k] = std::round(glp_mip_col_val(p.lp, x[k]));
      result.Rows[k].Proposed = static_cast<float>(proposed[k]);
    }
    for (FitNutrient& n : result.Nutrients) {
      n.Proposed = 100.0 * Sum(foods, n.Number, proposed) / n.Target;
    }
    result.Ok = true;
    return result;
  }

  // No proposal: the nutrient that is pushed furthest over its limit when the energy is
  // met, found by a programme that lets the limits give way at a cost.
  Problem e;
  std::vector<int> y(foods.size());
  for (std::size_t k = 0; k < foods.size(); ++k)
    y[k] = e.AddColumn(foods[k].Low, foods[k].High, 0.0);
  e.SetAmounts(e.AddRow(GLP_DB, energyTarget - slack, energyTarget + slack), y, foods, kFitEnergy,
               1.0);
  std::vector<int> give(fitted.size(), 0);
  for (std::size_t i = 1; i < fitted.size(); ++i) {
    const int n = fitted[i];
    const int limit = e.AddRow(GLP_UP, 0.0, r.UpperPct);
    e.SetAmounts(limit, y, foods, n, 100.0 / target(n));
    give[i] = e.AddColumn(0.0, INFINITY, 1.0);
    e.Set(limit, give[i], -1.0);
  }
  e.Load();
  glp_simplex(e.lp, &simplex);
  std::size_t worst = 0;
  double most_over = 1e-6;
  if (glp_get_status(e.lp) == GLP_OPT) {
    for (std::size_t i = 1; i < fitted.size(); ++i) {
      const double over = glp_get_col_prim(e.lp, give[i]);
      if (over > most_over) most_over = over, worst = i;
    }
  }
  if (worst > 0) {
    result.Unreachable = fitted[worst];
    result.Message = name(fitted[worst]) + " kan inte hållas under "_w + Percent(r.UpperPct) +
                     " av behovet när energin är 100 %."_w;
  } else {
    // The limits allow it in fractions of a gram, but not in whole grams.
    result.Unreachable = kFitEnergy;
    result.Message =
        name(kFitEnergy) + " kan inte nå 100 % av behovet i hela gram inom gränserna."_w;
  }
  return result;
}

const std::vector<std::string> kFitFoodColumns = {"Måltid"_w,      "Livsmedel",  "Enhet",
                                                  "Antal i dag",   "Gram i dag", "Antal förslag"_w,
                                                  "Gram förslag"_w};
const std::vector<std::string> kFitNutrientColumns = {"Näringsämne"_w, "Behov", "I dag",
                                                      "Förslag"_w};

namespace {

std::string CountText(float grams, float unitGrams, char sep) {
  if (static_cast<double>(unitGrams) <= 0.01) return "-";
  return FixedSep(static_cast<double>(grams) / static_cast<double>(unitGrams), 1, sep);
}

}  // namespace

std::vector<std::vector<std::string>> FitFoodCells(const FitResult& r, char sep) {
  std::vector<std::vector<std::string>> rows;
  for (const FitRow& f : r.Rows) {
    rows.push_back({kMealNames[static_cast<std::size_t>(f.Meal)], f.Name, f.Unit,
                    CountText(f.Grams, f.UnitGrams, sep), FixedSep(f.Grams, 0, sep),
                    r.Ok ? CountText(f.Proposed, f.UnitGrams, sep) : "",
                    r.Ok ? FixedSep(f.Proposed, 0, sep) : ""});
  }
  return rows;
}

std::vector<std::vector<std::string>> FitNutrientCells(const FitResult& r,
                                                       const NutrientCatalogue& catalogue,
                                                       char sep) {
  std::vector<std::vector<std::string>> rows;
  for (const FitNutrient& n : r.Nutrients) {
    const TNutrientInfo& info = catalogue[static_cast<std::size_t>(n.Number)];
    rows.push_back({info.ShortName, FixedSep(n.Target, info.Decimals, sep) + " " + info.Unit,
                    Percent(n.Today), r.Ok ? Percent(n.Proposed) : ""});
  }
  return rows;
}

FitRequest FitRequestOf(const PlanDocument& doc, FitScope scope) {
  FitRequest r;
  r.Scope = scope;
  r.Day = doc.Day();
  r.Meal = doc.Meal();
  r.Nutrients = DefaultFitNutrients();
  return r;
}

bool ApplyPortions(PlanDocument& doc, const FitResult& result) {
  if (!result.Ok || result.Day < 0 || result.Day >= kDays) return false;
  PlanDay day = doc.Plan().Days[result.Day];
  for (const FitRow& r : result.Rows) {
    if (r.Meal < 0 || r.Meal >= kMeals || r.Row < kFirstFoodRow || r.Row > kLastFoodRow) {
      return false;
    }
    TMealRow& row = day[r.Meal][r.Row];
    if (row.Code != r.Code || row.Name != r.Name) return false;
    row.Grams = r.Proposed;
  }
  doc.SetDay(result.Day, day);
  return true;
}

}  // namespace nv
