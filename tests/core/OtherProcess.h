#pragma once
// A second program for the tests of what two processes do to the same files: a child
// process that runs its steps one at a time when told to (take a lock, open a table, write
// a price, ...) and stays until it is stopped or killed, as a running program would.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace nv::test {

class OtherProcess {
 public:
  // The first step runs before the constructor returns, each further one on Next().
  explicit OtherProcess(std::vector<std::function<void()>> steps) {
    int done[2], go[2];
    if (::pipe(done) != 0 || ::pipe(go) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(done[0]);
      ::close(go[1]);
      char c = 'x';
      for (std::size_t i = 0; i < steps.size(); ++i) {
        if (i > 0 && ::read(go[0], &c, 1) != 1) ::_exit(0);
        steps[i]();
        (void)!::write(done[1], &c, 1);
      }
      (void)!::read(go[0], &c, 1);  // returns when the parent closes its end
      ::_exit(0);
    }
    ::close(done[1]);
    ::close(go[0]);
    go_ = go[1];
    done_ = done[0];
    Wait();
  }
  explicit OtherProcess(std::function<void()> setup)
      : OtherProcess(std::vector<std::function<void()>>{std::move(setup)}) {}
  ~OtherProcess() { Stop(); }
  OtherProcess(const OtherProcess&) = delete;
  OtherProcess& operator=(const OtherProcess&) = delete;

  // Runs the child's next step and waits for it.
  void Next() {
    const char c = 'x';
    (void)!::write(go_, &c, 1);
    Wait();
  }
  // Ends the child normally.
  void Stop() {
    if (pid_ <= 0) return;
    ::close(go_);
    ::waitpid(pid_, nullptr, 0);
    ::close(done_);
    pid_ = -1;
  }
  // Ends the child as a crash or kill -9 would: nothing of it runs any more.
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    ::close(go_);
    ::close(done_);
    pid_ = -1;
  }

 private:
  void Wait() {
    char c = 0;
    (void)!::read(done_, &c, 1);
  }
  pid_t pid_ = -1;
  int go_ = -1, done_ = -1;
};

// Runs fn in a child process to its end; its exit code (fn's result).
inline int RunInOtherProcess(const std::function<int()>& fn) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(fn());
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace nv::test
