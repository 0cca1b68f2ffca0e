// The activity catalogue reader, the choice list built from it and the lines it saves.
#include <cstdint>

#include "core/person/ActivityCatalogue.h"
#include "core/text/LineSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto catalogue = std::make_unique<nv::ActivityCatalogueRows>();
  nv::TextLines in(std::string_view(reinterpret_cast<const char*>(data), size));
  nv::ReadActivityCatalogue(in, *catalogue);
  nv::ActivityChoices(*catalogue);
  if (nv::ActivityCatalogueLines(*catalogue).size() != 600) __builtin_trap();
  return 0;
}
