/*
 * Reads the first worksheet of an .xlsx file or byte buffer into a CellTable with libzip and
 * QXmlStreamReader. ReadWorkbook finds the sheet and shared-string parts through the workbook and
 * its relations, falling back to the usual part names, then streams the shared strings and the
 * sheet through PartStream. One ImportBudget is shared by the string table and the sheet, so both
 * count against the same limits, and each streamed part is also capped at
 * ImportLimits::kPartBytes. Failures come back as Swedish messages naming the part.
 */
#include "import/XlsxReader.h"

#include <zip.h>

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QXmlStreamReader>
#include <memory>
#include <vector>

#include "core/catalogue/ImportBudget.h"
#include "core/text/Literal.h"
#include "core/text/Utf8Bytes.h"

namespace nv {
using namespace literals;
namespace {

// The small parts (workbook and its relations) are read whole; the string table and the
// sheet are streamed through the XML reader.
constexpr zip_uint64_t kMaxSmallPartBytes = zip_uint64_t{1} << 20;
// The largest row number a worksheet can have; a larger one is refused as a wrong row number.
constexpr std::size_t kMaxRowNumber = 1'048'576;

using ZipPtr = std::unique_ptr<zip_t, void (*)(zip_t*)>;
using ZipFilePtr = std::unique_ptr<zip_file_t, int (*)(zip_file_t*)>;

// Discarding closes the archive without writing anything back, which fits an archive opened only
// for reading.
void Discard(zip_t* z) {
  if (z) zip_discard(z);
}

// An unpacked part as a stream for the XML reader: never more of it in memory than the
// reader's buffer, and never more than ImportLimits::kPartBytes of it read.
class PartStream : public QIODevice {
 public:
  // The stream owns the zip file and closes it with zip_fclose; it opens itself read-only so the
  // XML reader can pull from it at once.
  explicit PartStream(zip_file_t* f) : file_(f, zip_fclose) { open(QIODevice::ReadOnly); }
  // Sequential: the unpacked data can only be read forward, never sought.
  bool isSequential() const override { return true; }
  bool TooLarge() const { return tooLarge_; }
  const std::string& Error() const { return error_; }

 protected:
  // Asks zip_fread for at most the room left under kPartBytes. Example: with kPartBytes minus 100
  // already read and max 16384, only 100 bytes are requested; the next call finds the limit
  // reached, sets tooLarge_ and reports -1.
  qint64 readData(char* data, qint64 max) override {
    if (read_ >= ImportLimits::kPartBytes) {
      tooLarge_ = true;
      return -1;
    }
    const auto room = static_cast<zip_uint64_t>(ImportLimits::kPartBytes - read_);
    const zip_int64_t n =
        zip_fread(file_.get(), data, std::min<zip_uint64_t>(static_cast<zip_uint64_t>(max), room));
    // libzip's message is kept for XmlError, and -1 ends the read.
    if (n < 0) {
      error_ = FromUtf8Chars(zip_file_strerror(file_.get()));
      return -1;
    }
    // read_ counts only bytes actually delivered, so the limit applies to unpacked bytes.
    read_ += static_cast<std::size_t>(n);
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  ZipFilePtr file_;
  std::size_t read_ = 0;
  bool tooLarge_ = false;
  std::string error_;
};

// Part names (from the workbook's relations) and libzip's texts are UTF-8: a message
// converts them.

// Opens a part; nullptr when it does not exist.
Result<std::unique_ptr<PartStream>> OpenPart(zip_t* z, const std::string& name) {
  zip_stat_t st;
  zip_stat_init(&st);
  // A missing part, its name matched ignoring case, is not an error: the caller gets a null stream
  // and decides what that means.
  if (zip_stat(z, name.c_str(), ZIP_FL_NOCASE, &st) != 0) return nullptr;
  // When the archive states the size, an oversized part is refused before anything is unpacked;
  // without a stated size the count in PartStream still stops it.
  if ((st.valid & ZIP_STAT_SIZE) && st.size > ImportLimits::kPartBytes) {
    return Failure(TooLarge(FromUtf8Chars(name)));
  }
  zip_file_t* f = zip_fopen_index(z, st.index, 0);
  if (!f) return Failure(FromUtf8Chars(name) + ": " + FromUtf8Chars(zip_strerror(z)));
  return std::make_unique<PartStream>(f);
}

// A small part read whole; nullopt when it does not exist.
Result<std::optional<QByteArray>> ReadPart(zip_t* z, const std::string& name) {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat(z, name.c_str(), ZIP_FL_NOCASE, &st) != 0) return std::nullopt;
  // The buffer is allocated from the stated size, so a part without one, or over 1 MiB, is
  // refused.
  if (!(st.valid & ZIP_STAT_SIZE) || st.size > kMaxSmallPartBytes) {
    return Failure(TooLarge(FromUtf8Chars(name)));
  }
  ZipFilePtr f(zip_fopen_index(z, st.index, 0), zip_fclose);
  if (!f) return Failure(FromUtf8Chars(name) + ": " + FromUtf8Chars(zip_strerror(z)));
  // Left uninitialised because the loop fills every byte or the function fails.
  QByteArray bytes(static_cast<qsizetype>(st.size), Qt::Uninitialized);
  zip_uint64_t done = 0;
  // A read of 0 before the stated size is reached means the part is shorter than its entry said.
  while (done < st.size) {
    const zip_int64_t n = zip_fread(f.get(), bytes.data() + done, st.size - done);
    if (n <= 0) {
      return Failure(FromUtf8Chars(name) + ": " +
                     (n < 0 ? FromUtf8Chars(zip_file_strerror(f.get())) : "kortare än angivet"_w));
    }
    done += static_cast<zip_uint64_t>(n);
  }
  return std::optional<QByteArray>(std::move(bytes));
}

// A target of a relation, relative to the folder of the part that names it.
std::string ResolveTarget(const std::string& base, const QString& target) {
  std::string t = target.toStdString();
  // A leading slash means relative to the package root, so only the slash is dropped.
  if (!t.empty() && t[0] == '/') return t.substr(1);
  std::vector<std::string> parts;
  // Otherwise the target is joined to the base folder and normalised segment by segment. Example:
  // base "xl/" with "../xl/worksheets/./sheet1.xml" gives xl, popped by "..", then xl, worksheets,
  // "." skipped, sheet1.xml: "xl/worksheets/sheet1.xml".
  std::string path = base + t;
  std::size_t start = 0;
  // The <= takes the last segment too, after the final slash, where find gives npos and end
  // becomes the path's size.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string seg = path.substr(start, end - start);
    if (seg == "..") {
      // ".." never climbs above the root: with no folder left it is simply dropped.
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

// Why the XML reader stopped: the stream's own limit or read error, else the XML's fault.
std::string XmlError(const std::string& part, const QXmlStreamReader& xml, const PartStream& in) {
  // The stream's limit and read error are checked first, because the XML reader sees them only as
  // a broken document.
  if (in.TooLarge()) return TooLarge(FromUtf8Chars(part));
  if (!in.Error().empty()) return FromUtf8Chars(part) + ": " + in.Error();
  return FromUtf8Chars(part) + ": inte läsbar XML ("_w +
         FromUtf8Chars(xml.errorString().toStdString()) + ", rad " +
         std::to_string(xml.lineNumber()) + ")";
}

// The r:id of the workbook's first sheet.
QString FirstSheetRelation(const QByteArray& workbook) {
  // Only the first sheet element counts. Its id is recognised as an attribute named "id" in some
  // namespace, so an unprefixed id is passed over; without one the result is empty and the default
  // sheet part stays.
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

// Every Relationship element in document order, its attributes read by exact name; absent ones
// come back empty.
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
  // The element's own name is remembered so the loop stops at its end tag, whether the item is
  // <si> or <is>.
  const QString end = xml.name().toString();
  QString text;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      // Phonetic runs are skipped whole so their <t> text is not added.
      if (xml.name() == u"rPh") {
        xml.skipCurrentElement();
      } else if (xml.name() == u"t") {
        // All <t> texts are joined, so rich-text runs <r><t>a</t></r><r><t>b</t></r> give "ab".
        text += xml.readElementText(QXmlStreamReader::SkipChildElements);
      }
    } else if (xml.isEndElement() && xml.name() == end) {
      break;
    }
  }
  return text.toStdString();
}

Result<std::vector<std::string>> SharedStrings(PartStream& in, ImportBudget& budget) {
  std::vector<std::string> out;
  QXmlStreamReader xml(&in);
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"si") {
      out.push_back(StringItem(xml));
      // Each string is counted as soon as it is read, so an oversized table stops early instead of
      // after being held whole.
      if (auto counted = budget.SharedString(out.back().size()); !counted) {
        return Failure("sharedStrings: " + counted.error());
      }
    }
  }
  // XML errors, including those the stream's limit causes, are looked at only after the loop has
  // stopped.
  if (xml.hasError()) return Failure(XmlError("sharedStrings", xml, in));
  return out;
}

// "BC12" -> column 54 (0-based); -1 when the reference has no column letters.
long ColumnOfReference(const QStringView ref) {
  long col = 0;
  qsizetype i = 0;
  // At most four letters are read, so the largest column is "ZZZZ", 475253; a longer run of
  // letters is cut to its first four.
  for (; i < ref.size() && i < 4; ++i) {
    const QChar c = ref[i];
    if (c < u'A' || c > u'Z') break;
    col = col * 26 + (c.unicode() - u'A' + 1);
  }
  return i == 0 ? -1 : col - 1;
}

Result<CellTable> ReadSheet(PartStream& in, const std::vector<std::string>& shared,
                            ImportBudget& budget) {
  CellTable table;
  QXmlStreamReader xml(&in);
  std::size_t rowNumber = 0;
  std::vector<std::string> row;
  bool inRow = false;
  long nextColumn = 0;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"row") {
      const auto r = xml.attributes().value("r");
      bool ok = false;
      // A row without r takes the number after the previous row; an r jumps to its number, so gaps
      // between rows reach AddRow.
      const std::size_t n = r.isEmpty() ? rowNumber + 1 : r.toULongLong(&ok);
      // An unusable number is reported by position, counting on from the previous row.
      if ((!r.isEmpty() && !ok) || n == 0 || n > kMaxRowNumber) {
        return Failure("bladet: rad " + std::to_string(rowNumber + 1) +
                       " har ett felaktigt radnummer");
      }
      if (auto counted = budget.Row(); !counted) return Failure("bladet: " + counted.error());
      rowNumber = n;
      row.clear();
      inRow = true;
      nextColumn = 0;
    } else if (xml.isEndElement() && xml.name() == u"row") {
      while (!row.empty() && row.back().empty()) row.pop_back();
      table.AddRow(std::move(row), rowNumber);
      row.clear();
      inRow = false;
    } else if (xml.isStartElement() && xml.name() == u"c" && inRow) {
      const auto attrs = xml.attributes();
      const QString type = attrs.value("t").toString();
      // A cell without r goes in the column after the row's previous cell, starting from 0.
      long column = attrs.hasAttribute("r") ? ColumnOfReference(attrs.value("r")) : nextColumn;
      if (column < 0) {
        return Failure("bladet: rad " + std::to_string(rowNumber) +
                       " har en felaktig cellreferens");
      }
      // The cell is counted with no bytes before its contents are read, and again with its value's
      // size below.
      if (auto counted = budget.Cell(rowNumber, static_cast<std::size_t>(column), 0); !counted) {
        return Failure("bladet: " + counted.error());
      }
      nextColumn = column + 1;
      std::string value;
      QString raw;
      // Reads the cell's children up to </c>: <v> gives the raw value, <is> an inline string, and
      // any other child, such as a formula, is skipped.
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
      // For type "s" the raw value is an index into the shared strings: "3" gives shared[3]; a
      // non-number or an index past the table's end is refused.
      if (type == u"s") {
        bool ok = false;
        const qulonglong index = raw.trimmed().toULongLong(&ok);
        if (!ok || index >= shared.size()) {
          return Failure("bladet: rad " + std::to_string(rowNumber) +
                         " hänvisar till en text som saknas"_w);
        }
        value = shared[index];
      } else if (type != u"inlineStr") {
        value = raw.toStdString();
      }
      // Every copy of a shared text counts: a few references must not fill the memory.
      if (auto counted = budget.Cell(rowNumber, static_cast<std::size_t>(column), value.size());
          !counted) {
        return Failure("bladet: " + counted.error());
      }
      const auto col = static_cast<std::size_t>(column);
      // The row grows to the column, so skipped columns become empty strings; a later cell in the
      // same column overwrites the earlier one.
      if (row.size() <= col) row.resize(col + 1);
      row[col] = std::move(value);
    }
  }
  if (xml.hasError()) return Failure(XmlError("bladet", xml, in));
  return table;
}

}  // namespace

namespace {

Result<CellTable> ReadWorkbook(zip_t* z) {
  const auto workbook = ReadPart(z, "xl/workbook.xml");
  if (!workbook) return Failure(workbook.error());
  // The workbook part is the one part that must exist for the file to count as a workbook.
  if (!*workbook) return Failure("inte en .xlsx-arbetsbok (xl/workbook.xml saknas)");

  // Used when the relations part is absent or names neither part.
  std::string sheetPart = "xl/worksheets/sheet1.xml";
  std::string sharedPart = "xl/sharedStrings.xml";
  const auto rels = ReadPart(z, "xl/_rels/workbook.xml.rels");
  if (!rels) return Failure(rels.error());
  if (*rels) {
    const QString sheetId = FirstSheetRelation(**workbook);
    for (const auto& rel : Relations(**rels)) {
      // Targets are resolved from "xl/" because these relations belong to xl/workbook.xml; with
      // several sharedStrings relations the last one wins.
      if (!sheetId.isEmpty() && rel.id == sheetId) sheetPart = ResolveTarget("xl/", rel.target);
      if (rel.type.endsWith(u"/sharedStrings")) sharedPart = ResolveTarget("xl/", rel.target);
    }
  }

  // One budget for the string table and the sheet, so their counts add up.
  ImportBudget budget;
  std::vector<std::string> shared;
  const auto in = OpenPart(z, sharedPart);
  if (!in) return Failure(in.error());
  // A missing string table is allowed; the sheet then reads with an empty table, and any "s" cell
  // is refused as a missing text.
  if (*in) {
    auto read = SharedStrings(**in, budget);
    if (!read) return Failure(read.error());
    shared = std::move(*read);
  }
  const auto sheet = OpenPart(z, sheetPart);
  if (!sheet) return Failure(sheet.error());
  if (!*sheet)
    return Failure("inte en .xlsx-arbetsbok (bladet " + FromUtf8Chars(sheetPart) + " saknas)");
  return ReadSheet(**sheet, shared, budget);
}

// libzip's open and read errors mean the file could not be read; any other code means the file is
// not a zip archive.
tl::unexpected<std::string> NotZip(int code) {
  return Failure((code == ZIP_ER_NOENT || code == ZIP_ER_OPEN || code == ZIP_ER_READ)
                     ? "kan inte läsa filen"_w
                     : "inte en .xlsx-arbetsbok (ingen zip-fil)");
}

}  // namespace

Result<CellTable> ReadXlsx(const std::filesystem::path& path) {
  std::error_code ec;
  // The size is checked only when it can be known; if file_size fails, zip_open meets the same
  // file and reports.
  const auto size = std::filesystem::file_size(path, ec);
  if (!ec && size > ImportLimits::kFileBytes) {
    return Failure(FileTooLarge());
  }
  int code = 0;
  ZipPtr z(zip_open(path.c_str(), ZIP_RDONLY, &code), Discard);
  if (!z) return NotZip(code);
  return ReadWorkbook(z.get());
}

Result<CellTable> ReadXlsxData(std::string_view bytes) {
  zip_error_t ze;
  zip_error_init(&ze);
  // With freep 0, libzip does not free the bytes, so they must outlive the archive; ReadWorkbook
  // finishes before this function returns.
  zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &ze);
  if (!src) {
    zip_error_fini(&ze);
    return NotZip(ZIP_ER_MEMORY);
  }
  ZipPtr z(zip_open_from_source(src, ZIP_RDONLY, &ze), Discard);
  // The error code is taken before zip_error_fini releases the error.
  const int code = zip_error_code_zip(&ze);
  zip_error_fini(&ze);
  if (!z) {
    // A source that zip_open_from_source refused still belongs to the caller and is freed here;
    // once opened, the archive owns it and Discard releases both.
    zip_source_free(src);
    return NotZip(code);
  }
  return ReadWorkbook(z.get());
}

}  // namespace nv
