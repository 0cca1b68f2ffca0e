#pragma once
// A save whose chosen step fails with a chosen error, as a full disk, a read-only file
// system or a lost directory would make it fail: the write-failure paths run the same for
// every user, root included.

#include <memory>
#include <string_view>

#include "core/text/SaveIo.h"

namespace nv::test {

class FailingSaveIo : public SaveIo {
 public:
  enum class Step { Create, Write, Sync, Replace };

  FailingSaveIo(Step step, int error) : step_(step), error_(error), scope_(*this) {}

  int Create(const std::filesystem::path& target, std::unique_ptr<TempFile>& temp) override {
    return step_ == Step::Create ? error_ : SaveIo::Create(target, temp);
  }
  int Write(TempFile& temp, std::string_view bytes) override {
    return step_ == Step::Write ? error_ : SaveIo::Write(temp, bytes);
  }
  int Sync(TempFile& temp) override { return step_ == Step::Sync ? error_ : SaveIo::Sync(temp); }
  int Replace(TempFile& temp, const std::filesystem::path& target) override {
    return step_ == Step::Replace ? error_ : SaveIo::Replace(temp, target);
  }

 private:
  Step step_;
  int error_;
  ScopedSaveIo scope_;  // in place for the double's lifetime
};

}  // namespace nv::test
