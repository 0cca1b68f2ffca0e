// Each food finder filter against a plain substring scan over the same texts of the same
// food list, on the bundled table and on 100 000 foods; the search field's filter is
// timed keystroke by keystroke, as the user types.

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "core/app/PlanCommands.h"
#include "core/app/Session.h"
#include "core/catalogue/FoodList.h"
#include "core/plan/FoodFinder.h"
#include "core/plan/FoodNameIndex.h"
#include "core/ports/ScriptedDialogs.h"
#include "core/text/Text.h"

namespace nv::bench {
namespace {

struct Loaded {
  ScriptedDialogs dialogs;
  Session s{dialogs};
  // The baselines' texts: upper case made once, before timing, so that a plain scan finds
  // exactly the foods the finder lists.
  std::vector<std::string> names, groups1, groups2;
  explicit Loaded(const std::filesystem::path& dir) {
    s.Ref.Foods = TableStore::Open(dir, "nvbase100").value();
    BuildFoodList(s.Ref);
    for (const auto& f : s.Ref.FoodList) {
      names.push_back(UpperSwedish(f.livsmedel));
      groups1.push_back(UpperSwedish(f.grupp1));
      groups2.push_back(UpperSwedish(f.grupp2));
    }
    // The search field prepares the names at its first keystroke; its cost is timed apart.
    s.Finder.FindAsTyped("x");
  }
};

Loaded& Session(std::int64_t which) {
  static Loaded bundled(BundledDir());
  static Loaded large(LargeDir());
  return which == 0 ? bundled : large;
}

// The baselines: a plain substring scan over the same texts (in upper case, made before
// timing), once only counting the matches and once also filling the same pair of lists
// with them as any filter must.
template <class Match>
void Scan(benchmark::State& state, Match match, bool fill) {
  auto& l = Session(state.range(0));
  ShownFoodList box;
  std::size_t n = 0;
  for (auto _ : state) {
    n = 0;
    box.Items.clear();
    box.Hidden.clear();
    for (std::size_t i = 0; i < l.s.Ref.FoodList.size(); ++i) {
      if (!match(l, i)) continue;
      ++n;
      if (fill) {
        const auto& f = l.s.Ref.FoodList[i];
        box.Items.push_back(f.livsmedel);
        box.Hidden.push_back(HiddenFoodItem(f));
      }
    }
    benchmark::DoNotOptimize(n);
  }
  state.counters["listed"] = static_cast<double>(n);
}

const std::string kPictureWord = "K\xF6tt,fisk,\xE4gg";
const std::string kGroup = "Fisk, skaldjur";
const std::string kWord = "soppa";

// Picture group "Kött,fisk,ägg": foods whose grupp2 occurs in the word.
void BM_FilterFoodsByGroup(benchmark::State& state) {
  auto& l = Session(state.range(0));
  for (auto _ : state) l.s.Finder.FilterByGroup(kPictureWord);
  state.counters["listed"] = static_cast<double>(l.s.Finder.Shown().Items.size());
}
bool GroupInWord(const Loaded& l, std::size_t i) {
  static const std::string word = UpperSwedish(kPictureWord);
  return !l.groups2[i].empty() && word.find(l.groups2[i]) != std::string::npos;
}
void BM_ScanGroupCount(benchmark::State& state) {
  Scan(state, GroupInWord, false);
}
void BM_ScanGroupFill(benchmark::State& state) {
  Scan(state, GroupInWord, true);
}

// Extended group "Fisk, skaldjur" (3 or more characters: a substring test on grupp1).
void BM_FilterFoodsBySlvGroup(benchmark::State& state) {
  auto& l = Session(state.range(0));
  for (auto _ : state) l.s.Finder.FilterBySlvGroup(kGroup);
  state.counters["listed"] = static_cast<double>(l.s.Finder.Shown().Items.size());
}
bool WordInGroup(const Loaded& l, std::size_t i) {
  static const std::string word = UpperSwedish(kGroup);
  return l.groups1[i].find(word) != std::string::npos;
}
void BM_ScanSlvGroupCount(benchmark::State& state) {
  Scan(state, WordInGroup, false);
}
void BM_ScanSlvGroupFill(benchmark::State& state) {
  Scan(state, WordInGroup, true);
}

// Name search for "soppa", both passes.
void BM_SearchFoodsByName(benchmark::State& state) {
  auto& l = Session(state.range(0));
  for (auto _ : state) {
    l.dialogs.inputs.push_back(kWord);
    SearchFoodsByName(l.s);
  }
  state.counters["listed"] = static_cast<double>(l.s.Finder.Shown().Items.size());
}
bool WordInName(const Loaded& l, std::size_t i) {
  static const std::string word = UpperSwedish(kWord);
  return l.names[i].find(word) != std::string::npos;
}
void BM_ScanNameCount(benchmark::State& state) {
  Scan(state, WordInName, false);
}
void BM_ScanNameFill(benchmark::State& state) {
  Scan(state, WordInName, true);
}

// The search field: "soppa", then "kokt potatis", typed one key at a time; each keystroke
// filters the whole list and fills the pair of lists with the hits.
const char* const kTyped[] = {"soppa", "kokt potatis"};

std::vector<std::string> Keystrokes(const char* typed) {
  std::vector<std::string> out;
  const std::string t = typed;
  for (std::size_t n = 1; n <= t.size(); ++n) out.push_back(t.substr(0, n));
  return out;
}

void BM_FindFoodsAsTyped(benchmark::State& state) {
  auto& l = Session(state.range(0));
  const auto keys = Keystrokes(kTyped[state.range(1)]);
  std::size_t listed = 0;
  for (auto _ : state) {
    listed = 0;
    for (const std::string& k : keys) {
      l.s.Finder.FindAsTyped(k);
      listed += l.s.Finder.Shown().Items.size();
    }
  }
  state.counters["listed"] = static_cast<double>(listed);
}

// The baseline: per keystroke, a plain substring scan of the upper-cased names (made before
// timing) for each typed word, filling the same pair of lists.
void BM_ScanTypedFill(benchmark::State& state) {
  auto& l = Session(state.range(0));
  std::vector<std::vector<std::string>> keys;
  for (const std::string& k : Keystrokes(kTyped[state.range(1)])) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < k.size()) {
      const std::size_t end = std::min(k.find(' ', i), k.size());
      if (end > i) words.push_back(UpperSwedish(k.substr(i, end - i)));
      i = end + 1;
    }
    keys.push_back(std::move(words));
  }
  ShownFoodList box;
  std::size_t listed = 0;
  for (auto _ : state) {
    listed = 0;
    for (const auto& words : keys) {
      box.Items.clear();
      box.Hidden.clear();
      for (std::size_t i = 0; i < l.s.Ref.FoodList.size(); ++i) {
        bool all = true;
        for (const std::string& w : words) all = all && l.names[i].find(w) != std::string::npos;
        if (!all) continue;
        const auto& f = l.s.Ref.FoodList[i];
        box.Items.push_back(f.livsmedel);
        box.Hidden.push_back(HiddenFoodItem(f));
      }
      listed += box.Items.size();
    }
    benchmark::DoNotOptimize(box);
  }
  state.counters["listed"] = static_cast<double>(listed);
}

// Preparing the names for the search field, once per food list.
void BM_FoodNameIndex(benchmark::State& state) {
  auto& l = Session(state.range(0));
  for (auto _ : state) {
    FoodNameIndex index(l.s.Ref.FoodList);
    benchmark::DoNotOptimize(index);
  }
}

// 0: the bundled table, 1: 100 000 foods.
BENCHMARK(BM_FilterFoodsByGroup)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScanGroupCount)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScanGroupFill)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FilterFoodsBySlvGroup)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScanSlvGroupCount)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScanSlvGroupFill)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchFoodsByName)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScanNameCount)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScanNameFill)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
// Second argument: which typed text.
BENCHMARK(BM_FindFoodsAsTyped)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScanTypedFill)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FoodNameIndex)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nv::bench
