#include "core/app/Session.h"

#include <algorithm>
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

Session::Session(Dialogs& dialogs)
    : Ui(dialogs),
      Today(IsoToday),
      Now(IsoNow),
      History(*this),
      Doc(History),
      Person(History),
      Finder(History, Ref),
      Analysis(History) {}

Session::~Session() = default;

std::filesystem::path Session::WorkDirPath() const {
  return Under(Dir, WorkDir);
}
std::filesystem::path Session::DatabaseDirPath() const {
  return Under(Dir, DatabaseDir);
}

std::string Session::ShownTitle() const {
  return Modified() ? "*" + Doc.Title() : Doc.Title();
}

Session::Subscription::Subscription(Subscription&& other) noexcept
    : session_(std::move(other.session_)), id_(other.id_) {
  other.session_.reset();
}

Session::Subscription& Session::Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    Leave();
    session_ = std::move(other.session_);
    id_ = other.id_;
    other.session_.reset();
  }
  return *this;
}

Session::Subscription::~Subscription() {
  Leave();
}

void Session::Subscription::Leave() {
  const std::shared_ptr<Session*> session = session_.lock();
  session_.reset();
  if (!session) return;
  auto& all = (*session)->listeners_;
  all.erase(std::remove_if(all.begin(), all.end(), [this](const Entry& e) { return e.Id == id_; }),
            all.end());
}

Session::Subscription Session::Listen(Listener listener) {
  const int id = nextId_++;
  listeners_.push_back({id, std::move(listener)});
  return Subscription(self_, id);
}

void Session::Finish(const Change& change) {
  if (change.ChangesTotals()) Analysis.Recalculate(Doc.Plan(), Person.Norm());
  // A listener may subscribe or leave while it hears: each one present now hears once.
  std::vector<int> ids;
  ids.reserve(listeners_.size());
  for (const Entry& e : listeners_) ids.push_back(e.Id);
  for (int id : ids) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [id](const Entry& e) { return e.Id == id; });
    if (it == listeners_.end()) continue;
    const Listener fn = it->Fn;
    fn(change);
  }
}

}  // namespace nv
