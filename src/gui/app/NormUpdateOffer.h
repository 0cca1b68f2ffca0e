#pragma once
// The start-up's offer of newer shipped norms for a working directory whose norms table
// still holds older ones: finds the reference data and lets the core ask.

#include <filesystem>

namespace nv {

class Dialogs;

// The reference data beside the installed program, else the source tree's data/.
std::filesystem::path ReferenceDataDirectory();

void OfferNewerNorms(Dialogs& dialogs, const std::filesystem::path& workDir);

}  // namespace nv
