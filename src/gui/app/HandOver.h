#pragma once
// One NUTRIVAL per working directory: a second start on the same directory hands the
// calculation it was given to the program already running there, which opens it and comes
// forward, instead of being refused. The two talk over a local socket named after the
// directory and the user: one line with the file's absolute path (empty: only come
// forward), answered with "ok".

#include <QByteArray>
#include <QObject>
#include <filesystem>
#include <memory>

class QLocalServer;

namespace nv {

// Hands file to the NUTRIVAL running on workDir; true when one took it.
bool HandToRunningProgram(const std::filesystem::path& workDir, const std::filesystem::path& file);

class HandOverChannel : public QObject {
  Q_OBJECT
 public:
  explicit HandOverChannel(QObject* parent = nullptr);
  ~HandOverChannel() override;

  // Listens for later starts on workDir, which the caller has locked: a socket left by a
  // program that was killed there is taken over.
  bool Listen(const std::filesystem::path& workDir);

 signals:
  // A later start handed over file, the bytes of its name (empty: it only asked the program
  // to come forward).
  void handedOver(const QByteArray& file);

 private:
  std::unique_ptr<QLocalServer> server_;
};

}  // namespace nv
