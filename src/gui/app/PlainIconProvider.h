#pragma once
// Icons and type names for the file dialogs that never look inside a file. Qt's own provider
// reads the start of every file it shows to tell its type; on POSIX, closing that
// descriptor drops every lock the process holds on the file, SQLite's locks on the open
// tables included, which lets another program's committed change be lost. This provider
// decides from the name alone.

#include <QAbstractFileIconProvider>

namespace nv {

class PlainIconProvider : public QAbstractFileIconProvider {
 public:
  QIcon icon(IconType type) const override;
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;
};

}  // namespace nv
