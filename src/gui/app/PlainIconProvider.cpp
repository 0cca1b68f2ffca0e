/*
 * Supplies file dialogs with icons and type names taken from the current style's standard icons. A
 * file's icon and type depend only on what QFileInfo reports about whether it is a directory or a
 * link, and on its suffix.
 */
#include "gui/app/PlainIconProvider.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyle>

namespace nv {

QIcon PlainIconProvider::icon(IconType type) const {
  QStyle* style = QApplication::style();
  switch (type) {
    case Computer:
      return style->standardIcon(QStyle::SP_ComputerIcon);
    case Drive:
      return style->standardIcon(QStyle::SP_DriveHDIcon);
    case Folder:
      return style->standardIcon(QStyle::SP_DirIcon);
    case Network:
      return style->standardIcon(QStyle::SP_DriveNetIcon);
    case Trashcan:
      return style->standardIcon(QStyle::SP_TrashIcon);
    case File:
    // Any other kind, File included, gets the generic file icon.
    default:
      return style->standardIcon(QStyle::SP_FileIcon);
  }
}

QIcon PlainIconProvider::icon(const QFileInfo& info) const {
  // isDir and isSymLink come from the file's status, not its contents.
  if (info.isDir()) return icon(Folder);
  // Directories are tested first, so a link that points to a directory gets the folder icon.
  if (info.isSymLink()) return QApplication::style()->standardIcon(QStyle::SP_FileLinkIcon);
  return icon(File);
}

QString PlainIconProvider::type(const QFileInfo& info) const {
  if (info.isDir()) return QApplication::translate("NUTRIVAL", "Mapp");
  const QString suffix = info.suffix();
  if (suffix.isEmpty()) return QApplication::translate("NUTRIVAL", "Fil");
  // For example, "kost.txt" is shown as "txt-fil", while a name with no suffix, such as "README",
  // is shown as "Fil".
  return QApplication::translate("NUTRIVAL", "%1-fil").arg(suffix);
}

}  // namespace nv
