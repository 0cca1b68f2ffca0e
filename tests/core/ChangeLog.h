#pragma once
// The change notices a session told its views, in the order they came.

#include <functional>
#include <vector>

#include "core/app/Session.h"

namespace nv::test {

class ChangeLog {
 public:
  std::vector<Change> changes;

  void Attach(Session& s) {
    subscription_ = s.Listen([this](const Change& c) { changes.push_back(c); });
  }
  void Clear() { changes.clear(); }

  // How many notices made the totals anew.
  int Recalculations() const {
    int n = 0;
    for (const Change& c : changes) n += c.ChangesTotals() ? 1 : 0;
    return n;
  }
  // Whether a notice so far has what the predicate looks for.
  bool Saw(const std::function<bool(const Change&)>& what) const {
    for (const Change& c : changes) {
      if (what(c)) return true;
    }
    return false;
  }

 private:
  Session::Subscription subscription_;
};

}  // namespace nv::test
