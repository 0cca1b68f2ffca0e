#include "gui/app/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QSettings>

#include "gui/app/PlainIconProvider.h"
#include "gui/widgets/QtText.h"

namespace nv {

QWidget* QtDialogs::Parent() const {
  if (QWidget* w = QApplication::activeWindow()) return w;
  return parent_.data();
}

QString QtFilter(std::string_view filter) {
  const QString f = ToQ(filter);
  const QStringList parts = f.split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) out << parts[i] + " (" + parts[i + 1] + ")";
  return out.join(";;");
}

void QtDialogs::Message(std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), ToQ(text), QMessageBox::Ok,
                  Parent());
  box.exec();
}

Answer QtDialogs::Ask(std::string_view text, Buttons buttons) {
  QMessageBox::StandardButtons b = QMessageBox::Ok;
  if (buttons == Buttons::YesNo) b = QMessageBox::Yes | QMessageBox::No;
  if (buttons == Buttons::YesNoCancel) b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  QMessageBox box(QMessageBox::Information, QApplication::applicationName(), ToQ(text), b,
                  Parent());
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    case QMessageBox::Ok:
      return Answer::Ok;
    default:
      return Answer::Cancel;
  }
}

std::optional<std::string> QtDialogs::InputText(std::string_view caption, std::string_view prompt,
                                                std::string_view initial) {
  bool ok = false;
  const QString v = QInputDialog::getText(Parent(), ToQ(caption), ToQ(prompt), QLineEdit::Normal,
                                          ToQ(initial), &ok);
  if (!ok) return std::nullopt;
  return FromQ(v);
}

namespace {

constexpr const char* kLastFolderKey = "dialoger/senastemapp";

QString ToQPath(const std::filesystem::path& p) {
  return QFile::decodeName(QByteArray::fromStdString(p.string()));
}

// Qt's own widget dialog (the platform's may read every file it lists) with an icon
// provider that reads no file: the tables beside the user's files stay locked as SQLite
// left them.
std::optional<std::filesystem::path> RunFileDialog(QFileDialog& dialog) {
  static PlainIconProvider icons;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setIconProvider(&icons);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString f = dialog.selectedFiles().first();
  if (f.isEmpty()) return std::nullopt;
  return std::filesystem::path(QFile::encodeName(f).toStdString());
}

}  // namespace

QString QtDialogs::StartIn(const std::filesystem::path& offered) const {
  const QString last = settings_ ? settings_->value(kLastFolderKey).toString() : QString();
  if (last.isEmpty() || !QFileInfo(last).isDir() || workDir_.empty()) return ToQPath(offered);
  std::error_code ec;
  const bool folder = std::filesystem::is_directory(offered, ec);
  const std::filesystem::path dir = folder ? offered : offered.parent_path();
  // A file of the user's own elsewhere (the calculation's file) is offered as it is.
  if (!std::filesystem::equivalent(dir, workDir_, ec)) return ToQPath(offered);
  return folder ? last : QDir(last).filePath(ToQPath(offered.filename()));
}

std::optional<std::filesystem::path> QtDialogs::Run(QFileDialog& dialog) {
  auto chosen = RunFileDialog(dialog);
  if (chosen && settings_) {
    settings_->setValue(kLastFolderKey, ToQPath(std::filesystem::absolute(*chosen).parent_path()));
  }
  return chosen;
}

std::optional<std::filesystem::path> QtDialogs::OpenFileName(std::string_view title,
                                                             std::string_view filter,
                                                             const std::filesystem::path& dir) {
  QFileDialog dialog(Parent(), ToQ(title), StartIn(dir), QtFilter(filter));
  dialog.setObjectName("OpenDialog");
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return Run(dialog);
}

std::optional<std::filesystem::path> QtDialogs::SaveFileName(std::string_view title,
                                                             std::string_view filter,
                                                             const std::filesystem::path& dir,
                                                             bool askOverwrite) {
  QFileDialog dialog(Parent(), ToQ(title), StartIn(dir), QtFilter(filter));
  dialog.setObjectName("SaveDialog");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  if (!askOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  return Run(dialog);
}

}  // namespace nv
