#include "app/Session.h"

#include <chrono>
#include <ctime>

#include "plan/FoodNameIndex.h"
#include "text/Literal.h"
#include "text/Text.h"

namespace nv {
using namespace literals;

namespace {
std::string IsoToday() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
  return buf;
}

std::filesystem::path Under(const std::filesystem::path& base, const std::string& dir) {
  std::filesystem::path p(ToUtf8(dir));
  return p.is_absolute() ? p : base / p;
}
}  // namespace

Session::Session(Dialogs& dialogs, RefreshSink& sink)
    : Ui(dialogs), Sink(sink), Today(IsoToday), totals_(std::make_unique<TNutrientTotals>()) {
  ClearPlan(Plan);
  Pos.CurrentMealName = "Frukost"_w;
}

Session::~Session() = default;

std::filesystem::path Session::WorkDirPath() const { return Under(Dir, WorkDir); }
std::filesystem::path Session::DatabaseDirPath() const { return Under(Dir, DatabaseDir); }

void Session::SetTitle(std::string title) {
  Title = std::move(title);
  Sink.TitleChanged(Title);
}

}  // namespace nv
