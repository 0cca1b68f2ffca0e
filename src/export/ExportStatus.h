#pragma once
// What writing a report file gives: success, or why the file was not written. The core's
// result type (core/text/Result.h) with the text of this layer, a QString.

#include <QString>
#include <tl/expected.hpp>
#include <utility>

namespace nv {

using ExportStatus = tl::expected<void, QString>;

// The failure to return from a function giving an ExportStatus.
inline tl::unexpected<QString> ExportFailure(QString why) {
  return tl::unexpected<QString>(std::move(why));
}

}  // namespace nv
