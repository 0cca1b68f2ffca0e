#pragma once
// A workbook of a few kilobytes that unpacks to megabytes of sheet, every cell of it a copy
// of one long shared text: the kind of file that made the import grow to gigabytes. Written
// with libzip, which deflates the repeated XML to almost nothing.

#include <zip.h>

#include <filesystem>
#include <string>

namespace nv::test {

// rows x columns cells, each referring to one shared text of textLength characters.
inline bool WriteXlsxBomb(const std::filesystem::path& path, int rows = 10000, int columns = 20,
                          int textLength = 900) {
  const std::string workbook =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook "
      "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheets><sheet "
      "name=\"Blad1\" sheetId=\"1\"/></sheets></workbook>";
  const std::string shared =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst "
      "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><t>" +
      std::string(static_cast<std::size_t>(textLength), 'a') + "</t></si></sst>";
  std::string sheet =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet "
      "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
  for (int r = 1; r <= rows; ++r) {
    sheet += "<row>";
    for (int c = 0; c < columns; ++c) sheet += "<c t=\"s\"><v>0</v></c>";
    sheet += "</row>";
  }
  sheet += "</sheetData></worksheet>";

  int error = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!z) return false;
  const std::pair<const char*, const std::string*> parts[] = {{"xl/workbook.xml", &workbook},
                                                              {"xl/sharedStrings.xml", &shared},
                                                              {"xl/worksheets/sheet1.xml", &sheet}};
  for (const auto& [name, bytes] : parts) {
    zip_source_t* src = zip_source_buffer(z, bytes->data(), bytes->size(), 0);
    if (!src || zip_file_add(z, name, src, ZIP_FL_OVERWRITE) < 0) {
      zip_source_free(src);
      zip_discard(z);
      return false;
    }
    zip_set_file_compression(z, static_cast<zip_uint64_t>(zip_name_locate(z, name, 0)),
                             ZIP_CM_DEFLATE, 9);
  }
  return zip_close(z) == 0;
}

}  // namespace nv::test
