#pragma once
// A written workbook read back as a spreadsheet program reads it, with libzip and plain
// pattern matching, none of the program's code: each cell's type, value (shared strings
// resolved) and number format, the merged ranges, and where each drawing is anchored.

#include <zip.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace nv::test {

struct WorkbookCell {
  std::string Type;    // the t attribute: "s" a shared text, "n" or empty a number
  std::string Value;   // the number as written, or the text
  std::string Format;  // the number format code; "General" without one
};

// A drawing's cell anchor: top-left and bottom-right, each a cell and an offset in EMU.
struct DrawingAnchor {
  int FromCol = 0, FromRow = 0, ToCol = 0, ToRow = 0;
  long long FromColOff = 0, FromRowOff = 0, ToColOff = 0, ToRowOff = 0;
};

struct Workbook {
  std::map<std::string, WorkbookCell> Cells;  // by reference, "A1"
  std::vector<std::string> Merged;            // "D1:I1"
  std::vector<DrawingAnchor> Anchors;
  std::string Sheet;  // the first sheet's XML
};

inline std::optional<std::string> ZipPart(zip_t* z, const char* name) {
  zip_stat_t st;
  if (zip_stat(z, name, 0, &st) != 0) return std::nullopt;
  zip_file_t* f = zip_fopen(z, name, 0);
  if (!f) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(st.size), '\0');
  const zip_int64_t n = zip_fread(f, bytes.data(), st.size);
  zip_fclose(f);
  if (n != static_cast<zip_int64_t>(st.size)) return std::nullopt;
  return bytes;
}

inline std::map<std::string, std::string> XmlAttributes(const std::string& text) {
  static const std::regex attribute(R"re(([\w:]+)="([^"]*)")re");
  std::map<std::string, std::string> out;
  for (std::sregex_iterator it(text.begin(), text.end(), attribute), end; it != end; ++it) {
    out[(*it)[1]] = (*it)[2];
  }
  return out;
}

inline std::string XmlUnescape(std::string s) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [from, to] : entities) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1)) {
      s.replace(at, std::string(from).size(), to);
    }
  }
  return s;
}

inline std::optional<Workbook> ReadWorkbook(const std::filesystem::path& path) {
  int error = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &error);
  if (!z) return std::nullopt;
  const auto sheet = ZipPart(z, "xl/worksheets/sheet1.xml");
  const std::string strings = ZipPart(z, "xl/sharedStrings.xml").value_or("");
  const std::string styles = ZipPart(z, "xl/styles.xml").value_or("");
  const std::string drawing = ZipPart(z, "xl/drawings/drawing1.xml").value_or("");
  zip_close(z);
  if (!sheet) return std::nullopt;

  Workbook book;
  book.Sheet = *sheet;
  std::vector<std::string> shared;
  static const std::regex si(R"re(<si>(.*?)</si>)re");
  static const std::regex t(R"re(<t[^>]*>([^<]*)</t>)re");
  for (std::sregex_iterator it(strings.begin(), strings.end(), si), end; it != end; ++it) {
    const std::string item = (*it)[1];
    std::string text;
    for (std::sregex_iterator p(item.begin(), item.end(), t); p != end; ++p) text += (*p)[1];
    shared.push_back(XmlUnescape(text));
  }

  // Number formats: the file's own, then the built-in ones a writer may refer to.
  std::map<std::string, std::string> codes = {
      {"0", "General"}, {"1", "0"}, {"2", "0.00"}, {"9", "0%"}, {"10", "0.00%"}};
  static const std::regex numFmt(R"re(<numFmt ([^>]*)/>)re");
  for (std::sregex_iterator it(styles.begin(), styles.end(), numFmt), end; it != end; ++it) {
    auto a = XmlAttributes((*it)[1]);
    codes[a["numFmtId"]] = XmlUnescape(a["formatCode"]);
  }
  std::vector<std::string> xfFormats;
  const std::size_t xfs = styles.find("<cellXfs");
  const std::string cellXfs =
      xfs == std::string::npos ? "" : styles.substr(xfs, styles.find("</cellXfs>", xfs) - xfs);
  static const std::regex xf(R"re(<xf ([^>]*?)/?>)re");
  for (std::sregex_iterator it(cellXfs.begin(), cellXfs.end(), xf), end; it != end; ++it) {
    xfFormats.push_back(codes[XmlAttributes((*it)[1])["numFmtId"]]);
  }

  static const std::regex cell(R"re(<c ([^>]*?)(?:/>|>(.*?)</c>))re");
  static const std::regex v(R"re(<v>([^<]*)</v>)re");
  for (std::sregex_iterator it(sheet->begin(), sheet->end(), cell), end; it != end; ++it) {
    auto a = XmlAttributes((*it)[1]);
    const std::string body = (*it)[2];
    std::smatch value;
    WorkbookCell c;
    c.Type = a["t"];
    if (std::regex_search(body, value, v)) c.Value = XmlUnescape(value[1]);
    if (c.Type == "s") {
      const std::size_t index = std::stoul(c.Value);
      c.Value = index < shared.size() ? shared[index] : "";
    }
    const std::size_t style = a.count("s") ? std::stoul(a["s"]) : 0;
    c.Format = style < xfFormats.size() ? xfFormats[style] : "General";
    book.Cells[a["r"]] = c;
  }
  static const std::regex merge(R"re(<mergeCell ref="([^"]+)")re");
  for (std::sregex_iterator it(sheet->begin(), sheet->end(), merge), end; it != end; ++it) {
    book.Merged.push_back((*it)[1]);
  }

  static const std::regex anchor(
      R"re(<xdr:from><xdr:col>(\d+)</xdr:col><xdr:colOff>(\d+)</xdr:colOff><xdr:row>(\d+)</xdr:row><xdr:rowOff>(\d+)</xdr:rowOff></xdr:from><xdr:to><xdr:col>(\d+)</xdr:col><xdr:colOff>(\d+)</xdr:colOff><xdr:row>(\d+)</xdr:row><xdr:rowOff>(\d+)</xdr:rowOff></xdr:to>)re");
  for (std::sregex_iterator it(drawing.begin(), drawing.end(), anchor), end; it != end; ++it) {
    const auto& m = *it;
    book.Anchors.push_back({std::stoi(m[1]), std::stoi(m[3]), std::stoi(m[5]), std::stoi(m[7]),
                            std::stoll(m[2]), std::stoll(m[4]), std::stoll(m[6]),
                            std::stoll(m[8])});
  }
  return book;
}

// "B12" as its column (from 0) and row (from 0).
inline std::pair<int, int> CellPosition(const std::string& ref) {
  std::size_t i = 0;
  int col = 0;
  for (; i < ref.size() && std::isupper(static_cast<unsigned char>(ref[i])); ++i) {
    col = col * 26 + (ref[i] - 'A' + 1);
  }
  return {col - 1, std::stoi(ref.substr(i)) - 1};
}

// The first row (from 1) whose first column holds the text; -1 when none does.
inline int RowOf(const Workbook& book, const std::string& text) {
  int first = -1;
  for (const auto& [ref, cell] : book.Cells) {
    const auto [col, row] = CellPosition(ref);
    if (col == 0 && cell.Value == text && (first < 0 || row + 1 < first)) first = row + 1;
  }
  return first;
}

// What a spreadsheet shows in a cell: the type, the value as written and its format.
inline std::string Shown(const Workbook& book, const std::string& ref) {
  const auto c = book.Cells.find(ref);
  if (c == book.Cells.end()) return "(empty)";
  return (c->second.Type.empty() ? "n" : c->second.Type) + " " + c->second.Value + " [" +
         c->second.Format + "]";
}

}  // namespace nv::test
