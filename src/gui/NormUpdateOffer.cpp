#include "gui/NormUpdateOffer.h"

#include <QCoreApplication>

#include "setup/NormUpdate.h"

namespace nv {
namespace fs = std::filesystem;

fs::path ReferenceDataDirectory() {
  // <prefix>/bin/nutrival beside <prefix>/share/nutrival/data.
  const fs::path installed =
      fs::path(QCoreApplication::applicationDirPath().toStdString()).parent_path() / "share" /
      "nutrival" / "data";
  std::error_code ec;
  if (fs::is_regular_file(installed / NewestNormSet().file, ec)) return installed;
  return NUTRIVAL_SOURCE_DATA;
}

void OfferNewerNorms(Dialogs& dialogs, const fs::path& workDir) {
  OfferNormUpdate(dialogs, ReferenceDataDirectory(), workDir);
}

}  // namespace nv
