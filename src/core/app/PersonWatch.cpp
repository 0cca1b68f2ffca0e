#include "core/app/PersonWatch.h"

#include "core/app/Session.h"
#include "core/files/CalculationFiles.h"
#include "core/person/ActivityFile.h"

namespace nv {

namespace {
std::vector<std::string> PersonLines(const Session& s) {
  std::vector<std::string> lines = NormFileLines(s.Person);
  for (std::string& line : ActivityListLines(s.Person.Activities)) lines.push_back(std::move(line));
  return lines;
}
}  // namespace

PersonWatch::PersonWatch(Session& session) : s_(session), before_(PersonLines(session)) {}

PersonWatch::~PersonWatch() {
  if (PersonLines(s_) != before_) s_.Doc.SetModified(true);
}

}  // namespace nv
