#include "core/app/WorkingFiles.h"

#include "core/app/Session.h"
#include "core/text/LineFile.h"
#include "core/text/Text.h"

namespace nv {

void ReadInitDir(Session& s) {
  LineReader in(s.File("initdir.txt"));
  if (!in.IsOpen()) return;
  s.WorkDir = in.Next();
  if (in.Failed()) return;
  s.DatabaseDir = in.Next();
}

void ReadPasswordFile(Session& s) {
  LineReader in(s.File("losenord.txt"));
  if (!in.IsOpen()) return;
  const std::string line = in.Next();
  if (in.Failed()) return;
  s.EditPassword = line.size() < 2 ? std::string(kDefaultPassword) : UpperAscii(line);
}

}  // namespace nv
