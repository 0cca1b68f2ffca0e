#include "import/XlsxReader.h"

#include <zip.h>

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <memory>
#include <vector>

namespace nv {
namespace {

constexpr zip_uint64_t kMaxPartBytes = zip_uint64_t{512} << 20;
constexpr std::size_t kMaxColumns = 16384;     // XFD, the widest sheet
constexpr std::size_t kMaxCells = 10'000'000;  // cell slots held in memory
constexpr std::size_t kMaxRowNumber = 1'048'576;

using ZipPtr = std::unique_ptr<zip_t, void (*)(zip_t*)>;

void Discard(zip_t* z) {
  if (z) zip_discard(z);
}

// A part of the package; nullopt with an empty error when it does not exist.
std::optional<QByteArray> ReadPart(zip_t* z, const std::string& name, std::string& error) {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat(z, name.c_str(), ZIP_FL_NOCASE, &st) != 0) return std::nullopt;
  if (!(st.valid & ZIP_STAT_SIZE) || st.size > kMaxPartBytes) {
    error = name + ": too large";
    return std::nullopt;
  }
  std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> f(zip_fopen_index(z, st.index, 0), zip_fclose);
  if (!f) {
    error = name + ": " + zip_strerror(z);
    return std::nullopt;
  }
  QByteArray bytes(static_cast<qsizetype>(st.size), Qt::Uninitialized);
  zip_uint64_t done = 0;
  while (done < st.size) {
    const zip_int64_t n = zip_fread(f.get(), bytes.data() + done, st.size - done);
    if (n <= 0) {
      error = name + ": " + (n < 0 ? zip_file_strerror(f.get()) : "shorter than stated");
      return std::nullopt;
    }
    done += static_cast<zip_uint64_t>(n);
  }
  return bytes;
}

// A target of a relation, relative to the folder of the part that names it.
std::string ResolveTarget(const std::string& base, const QString& target) {
  std::string t = target.toStdString();
  if (!t.empty() && t[0] == '/') return t.substr(1);
  std::vector<std::string> parts;
  std::string path = base + t;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string seg = path.substr(start, end - start);
    if (seg == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!seg.empty() && seg != ".") {
      parts.push_back(seg);
    }
    start = end + 1;
  }
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : "/") + p;
  return out;
}

std::string XmlError(const std::string& part, const QXmlStreamReader& xml) {
  return part + ": not readable XML (" + xml.errorString().toStdString() + ", line " +
         std::to_string(xml.lineNumber()) + ")";
}

// The r:id of the workbook's first sheet.
QString FirstSheetRelation(const QByteArray& workbook) {
  QXmlStreamReader xml(workbook);
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"sheet") {
      for (const auto& a : xml.attributes()) {
        if (a.name() == u"id" && !a.namespaceUri().isEmpty()) return a.value().toString();
      }
      return {};
    }
  }
  return {};
}

struct Relation {
  QString id, type, target;
};

std::vector<Relation> Relations(const QByteArray& rels) {
  std::vector<Relation> out;
  QXmlStreamReader xml(rels);
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"Relationship") {
      const auto a = xml.attributes();
      out.push_back(
          {a.value("Id").toString(), a.value("Type").toString(), a.value("Target").toString()});
    }
  }
  return out;
}

// The text of a string item (<si> or <is>): its <t> elements, phonetic runs left out.
std::string StringItem(QXmlStreamReader& xml) {
  const QString end = xml.name().toString();
  QString text;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      if (xml.name() == u"rPh") {
        xml.skipCurrentElement();
      } else if (xml.name() == u"t") {
        text += xml.readElementText(QXmlStreamReader::SkipChildElements);
      }
    } else if (xml.isEndElement() && xml.name() == end) {
      break;
    }
  }
  return text.toStdString();
}

bool SharedStrings(const QByteArray& bytes, std::vector<std::string>& out, std::string& error) {
  QXmlStreamReader xml(bytes);
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"si") out.push_back(StringItem(xml));
  }
  if (xml.hasError()) {
    error = XmlError("sharedStrings", xml);
    return false;
  }
  return true;
}

// "BC12" -> column 54 (0-based); -1 when the reference has no column letters.
long ColumnOfReference(const QStringView ref) {
  long col = 0;
  qsizetype i = 0;
  for (; i < ref.size() && i < 4; ++i) {
    const QChar c = ref[i];
    if (c < u'A' || c > u'Z') break;
    col = col * 26 + (c.unicode() - u'A' + 1);
  }
  return i == 0 ? -1 : col - 1;
}

bool ReadSheet(const QByteArray& bytes, const std::vector<std::string>& shared, CellTable& table,
               std::string& error) {
  QXmlStreamReader xml(bytes);
  std::size_t rowNumber = 0, cellSlots = 0;
  std::vector<std::string> row;
  bool inRow = false;
  long nextColumn = 0;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"row") {
      const auto r = xml.attributes().value("r");
      bool ok = false;
      const std::size_t n = r.isEmpty() ? rowNumber + 1 : r.toULongLong(&ok);
      if ((!r.isEmpty() && !ok) || n == 0 || n > kMaxRowNumber) {
        error = "sheet: row " + std::to_string(rowNumber + 1) + " has a bad number";
        return false;
      }
      rowNumber = n;
      row.clear();
      inRow = true;
      nextColumn = 0;
    } else if (xml.isEndElement() && xml.name() == u"row") {
      while (!row.empty() && row.back().empty()) row.pop_back();
      cellSlots += row.size();
      if (cellSlots > kMaxCells) {
        error = "sheet: too many cells";
        return false;
      }
      table.AddRow(std::move(row), rowNumber);
      row.clear();
      inRow = false;
    } else if (xml.isStartElement() && xml.name() == u"c" && inRow) {
      const auto attrs = xml.attributes();
      const QString type = attrs.value("t").toString();
      long column = attrs.hasAttribute("r") ? ColumnOfReference(attrs.value("r")) : nextColumn;
      if (column < 0 || static_cast<std::size_t>(column) >= kMaxColumns) {
        error = "sheet: row " + std::to_string(rowNumber) + " has a bad cell reference";
        return false;
      }
      nextColumn = column + 1;
      std::string value;
      QString raw;
      while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
          if (xml.name() == u"v") {
            raw = xml.readElementText(QXmlStreamReader::SkipChildElements);
          } else if (xml.name() == u"is") {
            value = StringItem(xml);
          } else {
            xml.skipCurrentElement();
          }
        } else if (xml.isEndElement() && xml.name() == u"c") {
          break;
        }
      }
      if (type == u"s") {
        bool ok = false;
        const qulonglong index = raw.trimmed().toULongLong(&ok);
        if (!ok || index >= shared.size()) {
          error = "sheet: row " + std::to_string(rowNumber) + " refers to a missing shared string";
          return false;
        }
        value = shared[index];
      } else if (type != u"inlineStr") {
        value = raw.toStdString();
      }
      const auto col = static_cast<std::size_t>(column);
      if (row.size() <= col) row.resize(col + 1);
      row[col] = std::move(value);
    }
  }
  if (xml.hasError()) {
    error = XmlError("sheet", xml);
    return false;
  }
  return true;
}

}  // namespace

std::optional<CellTable> ReadXlsx(const std::filesystem::path& path, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<CellTable> {
    if (error) *error = why;
    return std::nullopt;
  };
  int code = 0;
  ZipPtr z(zip_open(path.c_str(), ZIP_RDONLY, &code), Discard);
  if (!z) {
    if (code == ZIP_ER_NOENT || code == ZIP_ER_OPEN || code == ZIP_ER_READ) {
      return fail("cannot read the file");
    }
    return fail("not an .xlsx workbook (not a zip container)");
  }
  std::string why;
  const auto workbook = ReadPart(z.get(), "xl/workbook.xml", why);
  if (!workbook) return fail(why.empty() ? "not an .xlsx workbook (no xl/workbook.xml)" : why);

  std::string sheetPart = "xl/worksheets/sheet1.xml";
  std::string sharedPart = "xl/sharedStrings.xml";
  if (const auto rels = ReadPart(z.get(), "xl/_rels/workbook.xml.rels", why)) {
    const QString sheetId = FirstSheetRelation(*workbook);
    for (const auto& rel : Relations(*rels)) {
      if (!sheetId.isEmpty() && rel.id == sheetId) sheetPart = ResolveTarget("xl/", rel.target);
      if (rel.type.endsWith(u"/sharedStrings")) sharedPart = ResolveTarget("xl/", rel.target);
    }
  } else if (!why.empty()) {
    return fail(why);
  }

  std::vector<std::string> shared;
  if (const auto bytes = ReadPart(z.get(), sharedPart, why)) {
    if (!SharedStrings(*bytes, shared, why)) return fail(why);
  } else if (!why.empty()) {
    return fail(why);
  }
  const auto sheet = ReadPart(z.get(), sheetPart, why);
  if (!sheet)
    return fail(why.empty() ? "not an .xlsx workbook (no worksheet " + sheetPart + ")" : why);
  CellTable table;
  if (!ReadSheet(*sheet, shared, table, why)) return fail(why);
  return table;
}

}  // namespace nv
