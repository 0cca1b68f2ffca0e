#include "gui/app/NormUpdateOffer.h"

#include <QCoreApplication>

#include "core/setup/NormUpdate.h"

namespace nv {
namespace fs = std::filesystem;

fs::path ReferenceDataDirectory() {
  // <prefix>/bin/nutrival beside <prefix>/share/nutrival/data (in the build tree, a link).
  return fs::path(QCoreApplication::applicationDirPath().toStdString()).parent_path() / "share" /
         "nutrival" / "data";
}

void OfferNewerNorms(Dialogs& dialogs, const fs::path& workDir) {
  OfferNormUpdate(dialogs, ReferenceDataDirectory(), workDir);
}

}  // namespace nv
