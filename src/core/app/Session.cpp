#include "core/app/Session.h"

#include <chrono>
#include <ctime>

#include "core/text/Text.h"

namespace nv {

namespace {
std::string LocalTime(const char* format) {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, format, &tm);
  return buf;
}

std::string IsoToday() {
  return LocalTime("%Y-%m-%d");
}

std::string IsoNow() {
  return LocalTime("%Y-%m-%d %H:%M");
}

std::filesystem::path Under(const std::filesystem::path& base, const std::string& dir) {
  std::filesystem::path p(ToUtf8(dir));
  return p.is_absolute() ? p : base / p;
}
}  // namespace

Session::Session(Dialogs& dialogs, ModelEvents& events, ViewIntents& view)
    : Ui(dialogs), Events(events), View(view), Today(IsoToday), Now(IsoNow), Doc(events) {}

Session::~Session() = default;

std::filesystem::path Session::WorkDirPath() const {
  return Under(Dir, WorkDir);
}
std::filesystem::path Session::DatabaseDirPath() const {
  return Under(Dir, DatabaseDir);
}

}  // namespace nv
