#pragma once
// Read access to one record of a table: fields by name (case-insensitive) or by 0-based
// position, as Windows-1252 text or as a number (an empty field reads as 0).

#include <string>
#include <string_view>

namespace nv {

class RecordView {
 public:
  virtual ~RecordView() = default;
  // Text of a field; a number field as its shortest text ("150", "12.5"); empty when the
  // field is empty or unknown.
  virtual std::string TextByName(std::string_view field) const = 0;
  virtual std::string TextAt(int position) const = 0;
  // A number field as a number; empty gives 0. A text field goes through ParseNumber.
  virtual double FloatByName(std::string_view field) const = 0;
  virtual double FloatAt(int position) const = 0;
};

}  // namespace nv
