#include "core/app/Session.h"

#include <chrono>
#include <ctime>

#include "core/plan/FoodNameIndex.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;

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
    : Ui(dialogs),
      Events(events),
      View(view),
      Today(IsoToday),
      Now(IsoNow),
      totals_(std::make_unique<TNutrientTotals>()) {
  ClearPlan(Plan);
  Pos.CurrentMealName = "Frukost"_w;
}

Session::~Session() = default;

std::filesystem::path Session::WorkDirPath() const {
  return Under(Dir, WorkDir);
}
std::filesystem::path Session::DatabaseDirPath() const {
  return Under(Dir, DatabaseDir);
}

void Session::SetTitle(std::string title) {
  Title = std::move(title);
  Events.TitleChanged(ShownTitle());
}

std::string Session::ShownTitle() const {
  return Pos.Modified ? "*" + Title : Title;
}

void Session::SetModified(bool modified) {
  History.NoteModified(modified);
  ShowModified(modified);
}

void Session::ShowModified(bool modified) {
  const bool changed = Pos.Modified != modified;
  Pos.Modified = modified;
  if (changed) Events.TitleChanged(ShownTitle());
  Events.CalculationChanged();
}

}  // namespace nv
