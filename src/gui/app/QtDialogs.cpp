/*
 * Implements the core's Dialogs port with modal Qt message boxes, input and file dialogs. Each
 * dialog opens over the active window, falling back to the stored parent, and is widened so its
 * whole title shows. File dialogs pass through FileDialog, which asks its own overwrite question
 * and grows to fit its columns, and then through RunFileDialog, which forces Qt's widget dialog
 * with an icon provider that reads no file. StartIn and Run share one settings key. Run stores the
 * folder of each chosen file, and StartIn puts that folder in place of the working directory the
 * next time a dialog is opened.
 */
#include "gui/app/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QTreeView>

#include "gui/app/PlainIconProvider.h"
#include "gui/widgets/QtText.h"
#include "gui/widgets/TitleRoom.h"

namespace nv {

QWidget* QtDialogs::Parent() const {
  // The active window comes first, so a dialog raised from a secondary window sits over that
  // window. parent_ is a QPointer and reads null once its widget has been deleted.
  if (QWidget* w = QApplication::activeWindow()) return w;
  return parent_.data();
}

QString QtFilter(std::string_view filter) {
  const QString f = ToQ(filter);
  const QStringList parts = f.split('|');
  QStringList out;
  // Parts are taken in pairs: "Text|*.txt|Alla|*" becomes "Text (*.txt);;Alla (*)". An unpaired
  // trailing part is dropped, and an empty filter gives an empty string.
  for (int i = 0; i + 1 < parts.size(); i += 2) out << parts[i] + " (" + parts[i + 1] + ")";
  return out.join(";;");
}

void QtDialogs::Message(std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), ToQ(text), QMessageBox::Ok,
                  Parent());
  RoomForTitle(box);
  box.exec();
}

Answer QtDialogs::Ask(std::string_view text, Buttons buttons, Answer defaultAnswer) {
  QMessageBox::StandardButtons b = QMessageBox::Ok;
  // Any other Buttons value leaves Ok as the only button.
  if (buttons == Buttons::YesNo) b = QMessageBox::Yes | QMessageBox::No;
  if (buttons == Buttons::YesNoCancel) b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  QMessageBox box(QMessageBox::Information, QApplication::applicationName(), ToQ(text), b,
                  Parent());
  QMessageBox::StandardButton preferred = QMessageBox::Ok;
  switch (defaultAnswer) {
    case Answer::Yes:
      preferred = QMessageBox::Yes;
      break;
    case Answer::No:
      preferred = QMessageBox::No;
      break;
    case Answer::Cancel:
      preferred = QMessageBox::Cancel;
      break;
    case Answer::Ok:
      break;
  }
  // The default is set only when it is one of the shown buttons; a YesNo box asked for a Cancel
  // default gets none.
  if (b.testFlag(preferred)) box.setDefaultButton(preferred);
  RoomForTitle(box);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    case QMessageBox::Ok:
      return Answer::Ok;
    // Any other result, Cancel included, maps to Answer::Cancel.
    default:
      return Answer::Cancel;
  }
}

bool QtDialogs::Confirm(std::string_view text, std::string_view action) {
  QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), ToQ(text),
                  QMessageBox::NoButton, Parent());
  QPushButton* act = box.addButton(ToQ(action), QMessageBox::DestructiveRole);
  act->setObjectName("ButtonAction");
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  // Cancel is both the default and the escape button, so neither Enter nor Esc runs the
  // destructive action; closing the box also returns false.
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  RoomForTitle(box);
  box.exec();
  return box.clickedButton() == act;
}

std::optional<std::string> QtDialogs::InputText(std::string_view caption, std::string_view prompt,
                                                std::string_view initial) {
  QInputDialog dialog(Parent());
  dialog.setWindowTitle(ToQ(caption));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setLabelText(ToQ(prompt));
  dialog.setTextValue(ToQ(initial));
  // The caption is the question ("Skriv ett ord att söka på (t.ex. soppa)"): all of it shows.
  RoomForTitle(dialog);
  // A cancelled dialog gives nullopt, while an accepted empty field gives an empty string.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return FromQ(dialog.textValue());
}

namespace {

constexpr const char* kLastFolderKey = "dialoger/senastemapp";

// Qt's own file dialog, but its question before replacing a file has "Ja" as the default
// button: the file is the one the user has just chosen to save into.
class FileDialog : public QFileDialog {
 public:
  FileDialog(QWidget* parent, std::string_view title, const QString& dir, std::string_view filter)
      : QFileDialog(parent, ToQ(title), dir, QtFilter(filter)) {}

  // Used only in save mode; when false, replacing a file asks nothing at all, because SaveFileName
  // turns off Qt's own question.
  bool askOverwrite = false;

 protected:
  void showEvent(QShowEvent* event) override {
    QFileDialog::showEvent(event);
    // Once laid out, the dialog grows by what the detail view's columns lack.
    QTimer::singleShot(0, this, [this] {
      auto* tree = findChild<QTreeView*>("treeView");
      if (!tree || !tree->isVisible()) return;
      const int lacking = tree->header()->length() - tree->viewport()->width();
      if (lacking > 0) resize(width() + lacking, height());
    });
  }

 public:
  void accept() override {
    const QStringList files = selectedFiles();
    // Only the first selected file is checked. Answering No returns without accepting, so the
    // dialog stays open for another choice.
    if (askOverwrite && acceptMode() == AcceptSave && !files.isEmpty()) {
      const QFileInfo info(files.first());
      if (info.exists() && !info.isDir() && !MayReplace(info)) return;
    }
    QFileDialog::accept();
  }

 private:
  bool MayReplace(const QFileInfo& info) {
    // Uses Qt's own translated text in the QFileDialog context, so the question reads as Qt's
    // would, only with Yes as the default.
    QMessageBox box(
        QMessageBox::Warning, windowTitle(),
        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
            .arg(info.fileName()),
        QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::Yes);
    RoomForTitle(box);
    return box.exec() == QMessageBox::Yes;
  }
};

// The detail view's columns as wide as their headings and a date in the user's format:
// Qt sizes them for English texts and dates.
void WidenColumns(QFileDialog& dialog) {
  auto* tree = dialog.findChild<QTreeView*>("treeView");
  if (!tree || !tree->model()) return;
  QHeaderView* header = tree->header();
  const QFontMetrics fm(header->font());
  // The same padding is added to every column.
  const int padding = 2 * fm.height();  // the margins and the sort arrow
  // A sample date and time is formatted in the system's short format so the date column can be
  // measured against it.
  const QString date = QLocale::system().toString(QDateTime(QDate(2000, 12, 30), QTime(20, 58)),
                                                  QLocale::ShortFormat);
  for (int c = 0; c < header->count(); ++c) {
    const QString heading = tree->model()->headerData(c, Qt::Horizontal).toString();
    int wanted = fm.horizontalAdvance(heading) + padding;
    // Column 3 must also fit the sample date in the tree's font, not only its heading.
    if (c == 3) wanted = qMax(wanted, tree->fontMetrics().horizontalAdvance(date) + padding);
    // Columns are only widened and never narrowed.
    if (header->sectionSize(c) < wanted) header->resizeSection(c, wanted);
  }
}

// Qt's own widget dialog (the platform's may read every file it lists) with an icon
// provider that reads no file: the tables beside the user's files stay locked as SQLite
// left them.
std::optional<std::filesystem::path> RunFileDialog(QFileDialog& dialog) {
  // A single static provider outlives every dialog that uses it.
  static PlainIconProvider icons;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setIconProvider(&icons);
  WidenColumns(dialog);
  // Cancelling or choosing nothing gives nullopt, as does an empty first selection below.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString f = dialog.selectedFiles().first();
  if (f.isEmpty()) return std::nullopt;
  return FromQPath(f);
}

}  // namespace

QString QtDialogs::StartIn(const std::filesystem::path& offered) const {
  const QString last = settings_ ? settings_->value(kLastFolderKey).toString() : QString();
  // The offered path is returned unchanged when no folder has been remembered, when the remembered
  // folder is no longer a directory, or when no working directory was given.
  if (last.isEmpty() || !QFileInfo(last).isDir() || workDir_.empty()) return ToQPath(offered);
  std::error_code ec;
  const bool folder = std::filesystem::is_directory(offered, ec);
  // A path that does not exist, or cannot be checked, is taken as a file, and its parent folder is
  // compared.
  const std::filesystem::path dir = folder ? offered : offered.parent_path();
  // A file of the user's own elsewhere (the calculation's file) is offered as it is.
  if (!std::filesystem::equivalent(dir, workDir_, ec)) return ToQPath(offered);
  // With working directory /home/u/nv and remembered folder /home/u/docs, offering
  // /home/u/nv/plan.txt starts at /home/u/docs/plan.txt, and offering /home/u/nv itself starts at
  // /home/u/docs.
  return folder ? last : QDir(last).filePath(ToQPath(offered.filename()));
}

std::optional<std::filesystem::path> QtDialogs::Run(QFileDialog& dialog) {
  auto chosen = RunFileDialog(dialog);
  if (chosen && settings_) {
    // The folder is made absolute so that StartIn can later check it with isDir regardless of the
    // current directory.
    settings_->setValue(kLastFolderKey, ToQPath(std::filesystem::absolute(*chosen).parent_path()));
  }
  return chosen;
}

std::optional<std::filesystem::path> QtDialogs::OpenFileName(std::string_view title,
                                                             std::string_view filter,
                                                             const std::filesystem::path& dir,
                                                             std::string_view acceptLabel) {
  FileDialog dialog(Parent(), title, StartIn(dir), filter);
  dialog.setObjectName("OpenDialog");
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  // An empty label keeps Qt's own accept caption.
  if (!acceptLabel.empty()) dialog.setLabelText(QFileDialog::Accept, ToQ(acceptLabel));
  return Run(dialog);
}

std::optional<std::filesystem::path> QtDialogs::SaveFileName(std::string_view title,
                                                             std::string_view filter,
                                                             const std::filesystem::path& dir,
                                                             bool askOverwrite) {
  FileDialog dialog(Parent(), title, StartIn(dir), filter);
  dialog.setObjectName("SaveDialog");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The dialog asks itself before replacing a file, with "Ja" as the default.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.askOverwrite = askOverwrite;
  return Run(dialog);
}

}  // namespace nv
