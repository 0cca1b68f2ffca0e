/*
 * Both sides derive the same local socket name from the working directory and the user id. A later
 * start connects, writes one newline-terminated line, and waits up to 5 seconds per step for a
 * line that reads "ok". The running program's channel reads each line, answers "ok", disconnects
 * and emits handedOver with the received bytes.
 */
#include "gui/app/HandOver.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

namespace nv {

namespace {

constexpr int kAnswerWaitMs = 5000;

QString ChannelName(const std::filesystem::path& workDir) {
  std::error_code ec;
  // weakly_canonical makes different spellings of one directory give one name. If it fails, the
  // absolute path is used instead.
  std::filesystem::path dir = std::filesystem::weakly_canonical(workDir, ec);
  if (ec) dir = std::filesystem::absolute(workDir);
  // Only the first 16 hex characters of the SHA-1 digest go into the name.
  const QByteArray hash =
      QCryptographicHash::hash(QByteArray::fromStdString(dir.string()), QCryptographicHash::Sha1)
          .toHex()
          .left(16);
  // The user id in the name keeps different users' programs on the same directory apart.
  return QString("nutrival-%1-%2").arg(getuid()).arg(QString::fromLatin1(hash));
}

}  // namespace

bool HandToRunningProgram(const std::filesystem::path& workDir, const std::filesystem::path& file) {
  QLocalSocket socket;
  socket.connectToServer(ChannelName(workDir));
  // No listener means no running program on this directory, and the caller gets false.
  if (!socket.waitForConnected(kAnswerWaitMs)) return false;
  QByteArray line = file.empty() ? QByteArray() : QByteArray::fromStdString(file.string());
  line.replace('\n', ' ');  // a newline in a name would end the line early
  socket.write(line + '\n');
  if (!socket.waitForBytesWritten(kAnswerWaitMs)) return false;
  // The loop runs until a whole answer line has arrived or one wait times out.
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(kAnswerWaitMs)) return false;
  }
  return socket.readLine().trimmed() == "ok";
}

HandOverChannel::HandOverChannel(QObject* parent) : QObject(parent) {}

HandOverChannel::~HandOverChannel() = default;

bool HandOverChannel::Listen(const std::filesystem::path& workDir) {
  const QString name = ChannelName(workDir);
  server_ = std::make_unique<QLocalServer>();
  // UserAccessOption limits the socket to the user who created it.
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(name)) {
    // The working directory's lock is ours: whoever made this socket is gone.
    QLocalServer::removeServer(name);
    // If the second attempt also fails, Listen returns false and no handler is connected.
    if (!server_->listen(name)) return false;
  }
  connect(server_.get(), &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      // The socket deletes itself once it disconnects, including after the disconnect the handler
      // requests below.
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        // A partial line stays buffered until a later readyRead completes it.
        if (!socket->canReadLine()) return;
        // chopped(1) removes the terminating newline, and an empty result means the start only
        // asked the program to come forward.
        const QByteArray file = socket->readLine().chopped(1);
        socket->write("ok\n");
        socket->flush();
        socket->disconnectFromServer();
        emit handedOver(file);
      });
    }
  });
  return true;
}

}  // namespace nv
