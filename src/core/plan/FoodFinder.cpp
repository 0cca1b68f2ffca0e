#include "core/plan/FoodFinder.h"

#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include "core/catalogue/ReferenceData.h"
#include "core/plan/FoodNameIndex.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;
namespace {

// UpperSwedish as a byte table: the finder upper-cases every name of the list per search.
const std::array<char, 256>& UpperTable() {
  static const std::array<char, 256> table = [] {
    std::array<char, 256> t{};
    for (int b = 0; b < 256; ++b)
      t[static_cast<std::size_t>(b)] = UpperSwedish(static_cast<char>(b));
    return t;
  }();
  return table;
}

// Upper case of text in buffer, whose storage is reused from food to food.
std::string_view UpperInto(std::string& buffer, std::string_view text) {
  const auto& upper = UpperTable();
  buffer.resize(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    buffer[i] = upper[static_cast<unsigned char>(text[i])];
  }
  return buffer;
}

void ClearBox(ShownFoodList& box) {
  box.Items.clear();
  box.Hidden.clear();
  box.Selected = -1;
}

// Whether a group text matches, remembered per distinct text during one filter run: the
// foods of a table share a few dozen groups, so most foods cost one short comparison.
class GroupMemo {
 public:
  template <class Match>
  bool operator()(const std::string& group, Match&& match) {
    if (last_ < seen_.size() && seen_[last_].first == group) return seen_[last_].second;
    for (std::size_t i = 0; i < seen_.size(); ++i) {
      if (seen_[i].first == group) {
        last_ = i;
        return seen_[i].second;
      }
    }
    last_ = seen_.size();
    seen_.emplace_back(group, match(group));
    return seen_.back().second;
  }

 private:
  std::vector<std::pair<std::string_view, bool>> seen_;
  std::size_t last_ = 0;
};

// A word in upper case, searched for in texts of any case without copying them: the bytes
// whose upper case is the word's first character are found with memchr, the rest of the
// word is compared through the upper-case table.
class UpperWord {
 public:
  explicit UpperWord(std::string upper) : word_(std::move(upper)) {
    const auto& table = UpperTable();
    for (int b = 0; b < 256 && !word_.empty(); ++b) {
      if (table[static_cast<std::size_t>(b)] == word_[0]) firsts_.push_back(static_cast<char>(b));
    }
  }
  std::size_t size() const { return word_.size(); }

  // The word stands at position pos of text.
  bool At(std::string_view text, std::size_t pos) const {
    if (pos > text.size() || text.size() - pos < word_.size()) return false;
    const auto& table = UpperTable();
    for (std::size_t k = 0; k < word_.size(); ++k) {
      if (table[static_cast<unsigned char>(text[pos + k])] != word_[k]) return false;
    }
    return true;
  }

  // The word stands somewhere at or after position from.
  bool OccursFrom(std::string_view text, std::size_t from) const {
    if (word_.empty() || text.size() < word_.size()) return false;
    const std::size_t last = text.size() - word_.size();  // the last place it can start
    while (from <= last) {
      // The nearest place from `from` where the first character stands, in any case.
      const char* nearest = nullptr;
      for (char c : firsts_) {
        const void* hit = std::memchr(text.data() + from, c, last - from + 1);
        if (hit && (!nearest || hit < nearest)) nearest = static_cast<const char*>(hit);
      }
      if (!nearest) return false;
      const auto pos = static_cast<std::size_t>(nearest - text.data());
      if (At(text, pos)) return true;
      from = pos + 1;
    }
    return false;
  }

 private:
  std::string word_;
  std::string firsts_;
};

}  // namespace

std::string HiddenFoodItem(const TFoodListEntry& food) {
  std::string item;
  item.reserve(food.kod.size() + food.livsmedel.size() + food.portionsstorlek.size() +
               food.enhet.size() + 3);
  item += food.kod;
  item += ';';
  item += food.livsmedel;
  item += '!';
  item += food.portionsstorlek;
  item += '@';
  item += food.enhet;
  return item;
}

std::string HiddenItemCode(std::string_view hidden) {
  return std::string(hidden.substr(0, hidden.find(';')));
}

FoodFinder::FoodFinder(ChangeSink& sink, const ReferenceData& ref) : sink_(sink), ref_(ref) {}

FoodFinder::~FoodFinder() = default;

std::string FoodFinder::CodeAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= shown_.Hidden.size()) return {};
  return HiddenItemCode(shown_.Hidden[static_cast<std::size_t>(index)]);
}

void FoodFinder::Refill(Step& step) {
  Change c;
  c.FoodList = true;
  step.Will(c);
  ClearBox(shown_);
}

void FoodFinder::BeginGroupFilter() {
  typed_.clear();
  groupFoods_.clear();
}

void FoodFinder::Add(std::size_t food) {
  const TFoodListEntry& f = ref_.FoodList[food];
  shown_.Items.push_back(f.livsmedel);
  shown_.Hidden.push_back(HiddenFoodItem(f));
}

void FoodFinder::FilterByGroup(std::string_view word) {
  Step step(sink_);
  Refill(step);
  groupText_ = "Livsmedelsgrupper, utökat"_w;
  const std::string w = UpperSwedish(word);
  std::string buffer;
  GroupMemo memo;
  BeginGroupFilter();
  auto matches = [&](const std::string& g) { return Occurs(UpperInto(buffer, g), w); };
  for (std::size_t i = 0; i < ref_.FoodList.size(); ++i) {
    if (!memo(ref_.FoodList[i].grupp2, matches)) continue;
    Add(i);
    groupFoods_.push_back(static_cast<std::uint32_t>(i));
  }
}

void FoodFinder::FilterBySlvGroup(std::string_view group) {
  Step step(sink_);
  Refill(step);
  groupText_ = std::string(group);
  const std::string w = UpperSwedish(group);
  const bool exact = w.size() < 3;
  std::string buffer;
  GroupMemo memo;
  BeginGroupFilter();
  auto matches = [&](const std::string& group) {
    const std::string_view g = UpperInto(buffer, group);
    return exact ? g == w : Occurs(w, g);
  };
  for (std::size_t i = 0; i < ref_.FoodList.size(); ++i) {
    if (!memo(ref_.FoodList[i].grupp1, matches)) continue;
    Add(i);
    groupFoods_.push_back(static_cast<std::uint32_t>(i));
  }
}

void FoodFinder::SearchByName(std::string_view word) {
  if (word.empty()) return;
  Step step(sink_);
  Refill(step);
  typed_.clear();
  const UpperWord w(UpperSwedish(word));
  const UpperWord reserve("RESERV");
  // First the names that begin with the word, then those that hold it further in: one look
  // at each name, the second kind remembered for after the first.
  std::vector<std::size_t> further;
  for (std::size_t i = 0; i < ref_.FoodList.size(); ++i) {
    const std::string_view n = ref_.FoodList[i].livsmedel;
    if (n.size() < w.size()) continue;
    if (n.size() == reserve.size() && reserve.At(n, 0)) continue;  // a placeholder
    if (w.At(n, 0)) {
      Add(i);
    } else if (w.OccursFrom(n, 1)) {
      further.push_back(i);
    }
  }
  for (std::size_t i : further) Add(i);
}

void FoodFinder::FindAsTyped(std::string_view typed) {
  const std::vector<std::string> words = FoldedWords(typed);
  Step step(sink_);
  Refill(step);
  if (words.empty()) {
    typed_.clear();
    for (std::uint32_t i : groupFoods_) {
      if (i < ref_.FoodList.size()) Add(i);
    }
    return;
  }
  typed_ = std::string(typed);
  if (!index_ || !index_->Covers(ref_.FoodList)) {
    index_ = std::make_unique<FoodNameIndex>(ref_.FoodList);
  }
  std::vector<std::uint32_t> hits;
  index_->Find(words, hits);
  shown_.Items.reserve(hits.size());
  shown_.Hidden.reserve(hits.size());
  for (std::uint32_t i : hits) Add(i);
  if (!hits.empty()) shown_.Selected = 0;
}

std::string FoodFinder::HitsText() const {
  if (typed_.empty()) return {};
  const std::size_t n = shown_.Items.size();
  if (n == 0) return "Inga träffar"_w;
  return std::to_string(n) + (n == 1 ? " träff"_w : " träffar"_w);
}

}  // namespace nv
