#pragma once
// Marks the calculation changed when a command changes what a save writes of the person: the
// requirement (.norm) and the activity list (.akt). Taken around a norm pick and every
// activity command, so that none of them is lost on closing.

#include <string>
#include <vector>

namespace nv {
class Session;

class PersonWatch {
 public:
  explicit PersonWatch(Session& session);
  ~PersonWatch();
  PersonWatch(const PersonWatch&) = delete;
  PersonWatch& operator=(const PersonWatch&) = delete;

 private:
  Session& s_;
  std::vector<std::string> before_;
};

}  // namespace nv
