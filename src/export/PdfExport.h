#pragma once
// A paged document as a PDF file, painted by the same code as the preview and the printer:
// vector text that readers can search and copy.

#include <QString>
#include <optional>

#include "export/ExportStatus.h"
#include "export/PagedDocument.h"

namespace nv {

// Writes the file whole or not at all; on failure the reason it could not be written.
ExportStatus WritePdf(const PagedDocument& document, const QString& path);

}  // namespace nv
