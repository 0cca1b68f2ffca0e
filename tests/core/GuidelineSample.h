#pragma once
// A plan against the guidelines made by hand, for the tests of the report's "Kostråd"
// section: days 1 and 3 planned, a line with an unknown part, a line not judged, and a
// source long enough to be broken over lines.

#include <string>

#include "core/analysis/Guidelines.h"
#include "core/text/Literal.h"

namespace nv::test {
using namespace literals;

inline GuidelineLine Vegetables(std::string amount, std::string unknown = {}) {
  GuidelineLine g;
  g.Id = "vegetables_fruits_berries";
  g.Label = "Grönsaker, frukt och bär"_w;
  g.AmountText = std::move(amount);
  g.TargetText = "minst 500 g";
  g.Verdict = GuidelineVerdict::TooLittle;
  g.VerdictText = "för lite"_w;
  g.UnknownText = std::move(unknown);
  return g;
}

inline GuidelineLine Sugar() {
  GuidelineLine g;
  g.Id = "added_sugar";
  g.Label = "Tillsatt socker";
  g.Kind = GuidelineKind::Minimal;
  g.AmountText = "4,5 E%";
  g.TargetText = "så lite som möjligt"_w;
  g.Verdict = GuidelineVerdict::NoAmount;
  g.VerdictText = "inget mål"_w;
  return g;
}

inline GuidelineReport SampleGuidelines() {
  GuidelineReport r;
  r.SetId = "nnr2023";
  r.SetName = "NNR 2023";
  r.PersonGroup = "Kvinna 31-60 år"_w;
  r.Days = {{"Dag 1", 1, {Vegetables("212 g"), Sugar()}},
            {"Dag 3", 1, {Vegetables("340 g", "2 rätter kunde inte delas upp"_w)}}};
  r.Period = {"Hela perioden, 2 dagar",
              2,
              {Vegetables("552 g", "2 rätter kunde inte delas upp"_w), Sugar()}};
  r.Sources = {
      "Nordic Nutrition Recommendations 2023, Nordic Council of Ministers, "
      "Copenhagen 2023: food-based dietary guidelines for the Nordic countries",
      "Livsmedelsverkets livsmedelsdatabas version 2024-05-29"};
  return r;
}

}  // namespace nv::test
