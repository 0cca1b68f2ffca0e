/*
 * Builds the tips for one day. For each of eight nutrients it gives the day's sum and percentage
 * of need, a note when some foods lack that value, and the advice lines whose tag matches the band
 * of the tested percentage. The tag is the topic's first tag plus a band from 0 to 3, so each
 * topic chooses among four consecutive advice texts. MatTips gives tips only once the period
 * average energy reaches 10 kJ; below that it shows a message instead.
 */
#include "core/advice/Tips.h"

#include <array>

#include "core/advice/AdviceTexts.h"
#include "core/analysis/AnalysisResults.h"
#include "core/catalogue/ReferenceData.h"
#include "core/ports/Dialogs.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"

namespace nv {
using namespace literals;

namespace {

struct TipTopic {
  int shown;   // nutrient whose amount and percentage are shown
  int tested;  // nutrient whose percentage picks the band
  std::string_view header;
  std::string_view unitText;  // empty: the shown nutrient's unit from the catalogue
  int firstTag;               // tag of the lowest band; the next three follow
};

// For energy the kcal amount is shown, but the kJ percentage chooses the band.
const std::array<TipTopic, 8> kTopics = {{
    {nutrient::EnergyKcal, nutrient::EnergyKj, "kcal (", " kcal = ", 1},
    {nutrient::Protein, nutrient::Protein, "Protein (", "", 5},
    {nutrient::Fat, nutrient::Fat, "Fett (", "", 9},
    {nutrient::Carbohydrate, nutrient::Carbohydrate, "Kolhydrat (", "", 13},
    {nutrient::Fibre, nutrient::Fibre, "Fiber (", "", 17},
    {nutrient::VitaminC, nutrient::VitaminC, "C-vitamin (", "", 21},
    {nutrient::Iron, nutrient::Iron, "Järn ("_wv, "", 25},
    {nutrient::Calcium, nutrient::Calcium, "Kalcium (", "", 29},
}};

// Each threshold counts from itself upward: a percentage equal to kTipBandGood gives band 2, and
// anything below kTipBandLow gives 0.
int Band(double percent) {
  if (percent >= kTipBandHigh) return 3;
  if (percent >= kTipBandGood) return 2;
  if (percent >= kTipBandLow) return 1;
  return 0;
}

// " mg = " for calcium: the amount's unit as the catalogue gives it.
std::string UnitText(const TipTopic& topic, const NutrientCatalogue& catalogue) {
  if (!topic.unitText.empty()) return std::string(topic.unitText);
  const std::string& unit = catalogue[static_cast<std::size_t>(topic.shown)].Unit;
  return unit.empty() ? " = " : " " + unit + " = ";
}

}  // namespace

std::vector<std::string> TipsText(const TNutrientTotals& totals, int day,
                                  const std::vector<std::string>& adviceLines,
                                  const NutrientCatalogue& catalogue) {
  std::vector<std::string> out;
  out.push_back("OBS! TIPSEN FÖRUTSÄTTER ATT DU ANGETT ALLT DU ÄTIT UNDER DAGEN."_w);
  out.emplace_back();
  // An out-of-range day still returns the warning line and the blank line, but no topics.
  if (day < 0 || day >= kDays) return out;
  const NutrientValues& sum = totals.DaySum[day];
  const NutrientValues& percent = totals.DayPercent[day];
  for (const TipTopic& topic : kTopics) {
    out.push_back(std::string(topic.header) + Whole(sum[Slot(topic.shown)]) +
                  UnitText(topic, catalogue) + Whole(percent[Slot(topic.shown)]) +
                  "% av dagsbehovet)");
    // Advice on a sum that lacks some foods' values may call too little what is unknown.
    const std::string missing = MissingText(totals.DayCompleteness[day], Slot(topic.shown));
    if (!missing.empty()) out.push_back("Obs! Värdet "_w + missing + ".");
    // For example, protein in band 2 gives tag 5 + 2 = 7, the text captioned "Protein bra".
    const int tag = topic.firstTag + Band(percent[Slot(topic.tested)]);
    const std::size_t tagLength = AdviceTag(tag).size();
    for (const std::string& line : adviceLines) {
      if (HasAdviceTag(line, tag)) out.push_back(line.substr(tagLength));
    }
    // A blank line closes each topic's block.
    out.emplace_back();
  }
  return out;
}

std::vector<std::string> ComputeTips(const AnalysisResults& analysis, int day,
                                     const ReferenceData& ref) {
  return TipsText(analysis.Totals(), day, ref.AdviceLines, ref.Catalogue);
}

std::optional<std::vector<std::string>> MatTips(Dialogs& ui, const AnalysisResults& analysis,
                                                int day, const ReferenceData& ref) {
  // A period average below 10 kJ counts as nothing entered yet, so the message is shown and no
  // tips are returned.
  if (analysis.Totals().PeriodAverage[Slot(nutrient::EnergyKj)] >= 10.0) {
    return ComputeTips(analysis, day, ref);
  }
  ui.Message("När du har fyllt i vad du ätit visas här goda råd om maten."_w);
  return std::nullopt;
}

}  // namespace nv
