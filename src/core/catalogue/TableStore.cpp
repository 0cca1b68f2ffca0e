/*
 * Wraps one table kept in its own SQLite file and gives it a record-at-a-time interface. Open
 * reads the field layout, the primary key and single-field indexes from the schema. The current
 * record lives in one of three prepared statements, held in `current_`: `walk_` for ordered walks,
 * `find_` for key lookups and `byId_` for rowid positioning. Edit or Append collect values in
 * `pending_`, and Post writes them and makes the stored record current again; any move first calls
 * Cancel, which drops those values. Create builds a whole table in a temporary file, then either
 * copies it over an existing table through the backup API or puts it in place, and PutRows writes
 * many rows in one transaction.
 */
#include "core/catalogue/TableStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "core/text/Collation.h"
#include "core/text/LineFile.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"
#include "core/text/TempFile.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv {
using namespace literals;
namespace {

// Every connection registers the collation under this name. The indexes made by FillTable and the
// ORDER BY clauses from OrderFor name it, so a connection that has not registered it cannot use
// those indexes or walks.
constexpr const char* kCollation = "NV_SWEDISH";

// SQLite calls this with byte counts that are not NUL-terminated, so the views are built from the
// lengths. The unnamed pointer is the user data, and RegisterCollation passes nullptr for it.
int CollateSwedish(void*, int na, const void* a, int nb, const void* b) {
  return SwedishCompareUtf8(
      std::u8string_view(static_cast<const char8_t*>(a), static_cast<std::size_t>(na)),
      std::u8string_view(static_cast<const char8_t*>(b), static_cast<std::size_t>(nb)));
}

// SQLite keeps and gives text as UTF-8 in char buffers; SQL, the collation above and these
// two helpers are the only places where that text changes type.
std::u8string_view ColumnUtf8(sqlite3_stmt* st, int col) {
  const auto* p = sqlite3_column_text(st, col);  // before its size, as SQLite asks
  const auto n = static_cast<std::size_t>(sqlite3_column_bytes(st, col));
  // A NULL column gives a view with a null `data()`. Open tests `data()` to tell a NULL from an
  // empty text.
  return p ? std::u8string_view(reinterpret_cast<const char8_t*>(p), n) : std::u8string_view();
}
void BindUtf8(sqlite3_stmt* st, int param, const std::u8string& text) {
  // A length of -1 makes SQLite read up to the first NUL. SQLITE_TRANSIENT makes SQLite take its
  // own copy, so the temporary string a caller passes may end right after this call.
  sqlite3_bind_text(st, param, AsChars(text).data(), -1, SQLITE_TRANSIENT);
}

// An identifier quoted for SQL.
std::string Quote(std::u8string_view identifier) {
  // An embedded quote is doubled, so a"b becomes "a""b" and cannot end the identifier early.
  std::string q = "\"";
  for (char c : AsChars(identifier)) {
    if (c == '"') q += '"';
    q += c;
  }
  q += '"';
  return q;
}

// Names of different byte lengths never match, even before they are uppercased.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && UpperSwedish(a) == UpperSwedish(b);
}

// Turns a declared SQL type into a FieldType by looking for substrings, tested in order. INTEGER
// or BIGINT give Integer. REAL, FLOAT, DOUBLE or NUMERIC give Float. Anything else is Text, and a
// size in brackets is read, so VARCHAR(60) gives size 60.
FieldDef ParseDeclared(std::u8string_view name, std::u8string_view declared) {
  FieldDef f;
  f.name = FromUtf8(name);
  const std::string upper = UpperAscii(AsChars(declared));
  if (upper.find("INT") != std::string::npos) {
    f.type = FieldType::Integer;
  } else if (upper.find("REAL") != std::string::npos || upper.find("FLOA") != std::string::npos ||
             upper.find("DOUB") != std::string::npos || upper.find("NUM") != std::string::npos) {
    f.type = FieldType::Float;
  } else {
    f.type = FieldType::Text;
    const auto open = upper.find('('), close = upper.find(')');
    // At least one character must stand between the brackets, so VARCHAR() leaves the size alone.
    // If from_chars reads no digits, size stays 0.
    if (open != std::string::npos && close != std::string::npos && close > open + 1) {
      int size = 0;
      std::from_chars(upper.data() + open + 1, upper.data() + close, size);
      f.size = size;
    }
  }
  return f;
}

// The inverse of ParseDeclared for the tables FillTable writes: INTEGER reads back as Integer,
// REAL as Float, and VARCHAR(n) as Text of size n.
std::string DeclaredType(const FieldDef& f) {
  switch (f.type) {
    case FieldType::Integer:
      return "INTEGER";
    case FieldType::Float:
      return "REAL";
    case FieldType::Text:
    default:
      return f.size > 0 ? "VARCHAR(" + std::to_string(f.size) + ")" : "TEXT";
  }
}

void RegisterCollation(sqlite3* db) {
  // The result code is not checked. If registration fails, indexed walks on this connection fail
  // when prepared, and StartWalk records that as a read error.
  sqlite3_create_collation(db, kCollation, SQLITE_UTF8, nullptr, CollateSwedish);
}

// A number field's text as a number: a decimal comma is taken as a point.
std::optional<double> FieldNumber(std::string_view text) {
  // A copy is needed because replace works in place. "3,5" becomes "3.5" and gives 3.5. Trailing
  // text such as "3,5 g" fails the end-pointer test, and "inf" or "nan" parse but are refused by
  // isfinite.
  std::string dotted(text);
  std::replace(dotted.begin(), dotted.end(), ',', '.');
  double v = 0;
  auto r = std::from_chars(dotted.data(), dotted.data() + dotted.size(), v);
  if (r.ec != std::errc() || r.ptr != dotted.data() + dotted.size() || !std::isfinite(v)) {
    return std::nullopt;
  }
  return v;
}

// A number field's text as the number it stores: an integer field takes whole numbers only.
std::optional<double> StoredNumber(const FieldDef& f, std::string_view text) {
  const auto v = FieldNumber(text);
  // For an integer field, "3" and "3,0" give 3 and "2,5" is refused. The ±9e18 bound keeps the
  // value inside the int64 range, about 9.22e18, so the later casts to int64 keep it.
  if (v && f.type == FieldType::Integer && (*v != std::trunc(*v) || std::abs(*v) > 9.0e18)) {
    return std::nullopt;
  }
  return v;
}

// Why a number field refuses a text (Windows-1252, no full stop: a part of a message).
std::string NumberRefusal(const FieldDef& f, std::string_view text) {
  // Gives "<field> ska vara ett heltal, inte '<text>'" or its Float wording. BindRow puts a row
  // number in front of it, and SetText passes it through Sentence.
  return f.name +
         (f.type == FieldType::Integer ? " ska vara ett heltal, inte '"_w
                                       : " ska vara ett tal, inte '"_w) +
         std::string(text) + "'";
}

std::string DuplicateKey(std::string_view field, std::string_view key) {
  return "det finns redan en rad med "_w + std::string(field) + " " + std::string(key);
}

// A part of a message as a sentence of its own: a capital first, a full stop last.
std::string Sentence(std::string part) {
  // Only the first byte is uppercased, then a full stop is added.
  if (!part.empty()) part[0] = UpperSwedish(part[0]);
  return part + ".";
}

// What an SQLite result code means to the user (Windows-1252, a part of a message). The
// rare rest keeps its number, so that a report can still be traced.
std::string Reason(int code) {
  // The mask reduces an extended code to its primary code, so SQLITE_IOERR_READ is reported as
  // SQLITE_IOERR. The default case prints the full code as it was given.
  switch (code & 0xFF) {
    case SQLITE_CORRUPT:
      return "filen är skadad"_w;
    case SQLITE_NOTADB:
      return "filen är ingen tabell"_w;
    case SQLITE_IOERR:
      return "läs- eller skrivfel på disken"_w;
    case SQLITE_FULL:
      return "disken är full"_w;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "tabellen är låst av ett annat program"_w;
    case SQLITE_READONLY:
      return "tabellen är skrivskyddad"_w;
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return "åtkomst nekas"_w;
    case SQLITE_CANTOPEN:
      return "filen kan inte öppnas"_w;
    case SQLITE_NOMEM:
      return "minnet räckte inte"_w;
    case SQLITE_CONSTRAINT:
      return "ett villkor i tabellen hindrar ändringen"_w;
    case SQLITE_TOOBIG:
      return "ett värde är för stort"_w;
    default:
      return "oväntat fel i tabellfilen (SQLite-felkod "_w + std::to_string(code) + ")";
  }
}

// Needs the extended code, because the primary SQLITE_CONSTRAINT alone does not say which
// constraint failed.
bool IsDuplicateKey(int extendedCode) {
  return extendedCode == SQLITE_CONSTRAINT_PRIMARYKEY || extendedCode == SQLITE_CONSTRAINT_UNIQUE;
}

// Binds one row of texts to an INSERT of every field; rowNumber names the row in a refusal
// (Windows-1252, a part of a message).
Status BindRow(sqlite3_stmt* st, const std::vector<FieldDef>& fields, const RowTexts& row,
               std::size_t rowNumber) {
  // The statement is reused for every row. Reset and clear make sure no value bound for an earlier
  // row is left on a parameter.
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // A row shorter than the field list leaves its last fields NULL, and texts beyond the fields
    // are ignored. An empty text is NULL for every field type.
    const std::string value = i < row.size() ? row[i] : std::string();
    const int p = static_cast<int>(i) + 1;
    if (value.empty()) {
      sqlite3_bind_null(st, p);
      continue;
    }
    const auto& f = fields[i];
    if (f.type == FieldType::Text) {
      // Text goes through Cut with the declared size, so text fields never refuse a row. Only
      // number fields can fail here.
      const std::string cut = f.size > 0 ? Cut(value, static_cast<std::size_t>(f.size)) : value;
      BindUtf8(st, p, ToUtf8(cut));
      continue;
    }
    const auto v = StoredNumber(f, value);
    // rowNumber counts from 1 because callers pre-increment it, so the third row reads "rad 3:
    // ...".
    if (!v) return Failure("rad " + std::to_string(rowNumber) + ": " + NumberRefusal(f, value));
    if (f.type == FieldType::Integer) {
      // StoredNumber has already limited integer fields to whole values within ±9e18, so this cast
      // keeps the value.
      sqlite3_bind_int64(st, p, static_cast<sqlite3_int64>(*v));
    } else {
      sqlite3_bind_double(st, p, *v);
    }
  }
  return {};
}

// For example ("INSERT", "t", 3) gives INSERT INTO "t" VALUES (?,?,?). Values bind by position, so
// rows must follow the stored field order.
std::string InsertSql(std::string_view verb, std::u8string_view table, std::size_t fields) {
  std::string sql = std::string(verb) + " INTO " + Quote(table) + " VALUES (";
  for (std::size_t i = 0; i < fields; ++i) sql += i ? ",?" : "?";
  return sql + ")";
}

}  // namespace

void RegisterSwedishCollation(sqlite3* db) {
  // Unlike RegisterCollation, accepts a null connection and does nothing for it.
  if (db) RegisterCollation(db);
}

std::string FloatText(double value) {
  char buf[64];
  // Whole numbers (most amounts and portions) print as integers in either format.
  if (value == std::trunc(value) && std::abs(value) < 1e15 &&
      !(value == 0 && std::signbit(value))) {
    // 250.0 prints "250". The 1e15 bound keeps the value inside int64, and -0.0 is left to the
    // general format so that its sign is kept. 2.5e15 goes on below and prints "2.5e+15".
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(value));
    return std::string(buf, r.ptr);
  }
  // 15 digits give the short texts people typed ("0.1", not "0.10000000000000001"); the
  // few values that need more get 17, so that a table copied through text stays exact.
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  // The 15-digit text is parsed back to test it. 0.1 prints "0.1" and parses back equal. 0.1+0.2
  // prints "0.3" at 15 digits, which is a different double, so it gets 17 digits:
  // "0.30000000000000004".
  double back = 0;
  std::from_chars(buf, r.ptr, back);
  if (back != value)
    r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 17);
  return std::string(buf, r.ptr);
}

std::optional<std::string> StoredFieldText(const FieldDef& field, std::string_view text) {
  // The empty text stays empty and stands for NULL. Text is cut to size. Numbers are normalised as
  // SetText does, so "3,50" in a Float field gives "3.5" and "7,0" in an Integer field gives "7".
  // A refused number gives nullopt.
  if (text.empty()) return std::string();
  if (field.type == FieldType::Text) {
    return field.size > 0 ? Cut(text, static_cast<std::size_t>(field.size)) : std::string(text);
  }
  const auto v = StoredNumber(field, text);
  if (!v) return std::nullopt;
  if (field.type == FieldType::Integer) return std::to_string(static_cast<std::int64_t>(*v));
  return FloatText(*v);
}

std::filesystem::path TableStore::FileOf(const std::filesystem::path& dir, std::string_view name) {
  // For example table nvbase100 in dir becomes dir/nvbase100.db.
  return dir / (std::string(name) + ".db");
}

TableStore::~TableStore() {
  // The statements are finalized before the close. With statements still open, sqlite3_close_v2
  // would only mark the connection for closing.
  if (walk_) sqlite3_finalize(walk_);
  if (find_) sqlite3_finalize(find_);
  if (byId_) sqlite3_finalize(byId_);
  if (db_) sqlite3_close_v2(db_);
}

Result<std::unique_ptr<TableStore>> TableStore::Open(const std::filesystem::path& dir,
                                                     std::string_view name) {
  const auto file = FileOf(dir, name);
  auto fail = [&](const std::string& why) -> Result<std::unique_ptr<TableStore>> {
    return Failure("Kan inte öppna tabellen "_w + std::string(name) + " (" +
                   FromUtf8(file.u8string()) + "): " + why);
  };
  // What went wrong; a table in WAL mode also needs its directory writable for its
  // companion files, which the user can mend.
  auto sqliteFailure = [&](sqlite3* db) {
    // When the directory of the file SaveTarget gives is read-only, that is reported in place of
    // SQLite's own code, since the user can change it.
    const std::filesystem::path dirOfFile = SaveTarget(file).parent_path();
    if (IsReadOnly(dirOfFile)) {
      return fail("katalogen "_w + FromUtf8(dirOfFile.u8string()) + " är skrivskyddad"_w);
    }
    // A null handle means SQLite could not allocate the connection object, so it is reported as
    // lack of memory.
    return fail(Reason(db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM));
  };
  std::error_code ec;
  // A missing file and a failed lookup both report "filen finns inte". Without SQLITE_OPEN_CREATE
  // the open would not create the file anyway.
  if (!std::filesystem::is_regular_file(file, ec)) return fail("filen finns inte"_w);
  std::unique_ptr<TableStore> t(new TableStore());
  t->name_ = std::string(name);
  t->file_ = file.lexically_normal();
  // Each connection is used by one thread only, so SQLite's own locking per call is not needed.
  if (sqlite3_open_v2(file.c_str(), &t->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    // Even after a failed open, `t->db_` may hold a handle. The destructor closes it when `t` goes
    // out of scope.
    return sqliteFailure(t->db_);
  }
  // Another connection's lock is waited on for up to 3 seconds before a call gives SQLITE_BUSY.
  sqlite3_busy_timeout(t->db_, 3000);
  RegisterCollation(t->db_);
  // The result is ignored: if WAL cannot be set, the file keeps its current journal mode.
  sqlite3_exec(t->db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);

  // Fields in their stored order, and the primary key.
  sqlite3_stmt* st = nullptr;
  const std::u8string nameUtf8 = ToUtf8(name);
  if (sqlite3_prepare_v2(t->db_, ("PRAGMA table_info(" + Quote(nameUtf8) + ")").c_str(), -1, &st,
                         nullptr) != SQLITE_OK) {
    return sqliteFailure(t->db_);
  }
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    // table_info columns: 1 is the name, 2 is the declared type, and 5 is the primary-key
    // position, which is 1 for the first key column. For a key of several columns only the first
    // is kept.
    t->fields_.push_back(ParseDeclared(ColumnUtf8(st, 1), ColumnUtf8(st, 2)));
    if (sqlite3_column_int(st, 5) == 1) t->primaryKey_ = static_cast<int>(t->fields_.size()) - 1;
  }
  sqlite3_finalize(st);
  // Ending with anything but SQLITE_DONE is a read error, not a short table.
  if (rc != SQLITE_DONE) return sqliteFailure(t->db_);
  // table_info on a table that does not exist gives no rows rather than an error, so an empty
  // field list means the table is missing.
  if (t->fields_.empty()) return fail("tabellen saknas i filen"_w);

  // Named indexes on one field each.
  if (sqlite3_prepare_v2(t->db_, ("PRAGMA index_list(" + Quote(nameUtf8) + ")").c_str(), -1, &st,
                         nullptr) == SQLITE_OK) {
    std::vector<std::u8string> names;
    while (sqlite3_step(st) == SQLITE_ROW) {
      const std::u8string_view n = ColumnUtf8(st, 1), origin = ColumnUtf8(st, 3);
      // Origin "c" marks indexes made by CREATE INDEX. The automatic ones for primary keys ("pk")
      // and UNIQUE ("u") are skipped.
      if (n.data() && origin.data() && origin == u8"c") names.emplace_back(n);
    }
    sqlite3_finalize(st);
    for (const auto& idx : names) {
      if (sqlite3_prepare_v2(t->db_, ("PRAGMA index_info(" + Quote(idx) + ")").c_str(), -1, &st,
                             nullptr) != SQLITE_OK) {
        continue;
      }
      // Only the first column of each index is read. An expression column has no name and gives
      // NULL, and a name that matches no field is dropped too.
      if (sqlite3_step(st) == SQLITE_ROW) {
        const std::u8string_view col = ColumnUtf8(st, 2);
        const int pos = col.data() ? t->FieldIndex(FromUtf8(col)) : -1;
        if (pos >= 0) t->indexes_.emplace_back(FromUtf8(idx), pos);
      }
      sqlite3_finalize(st);
    }
  }
  // `pending_` always has one slot per field, because every accessor indexes it by field position.
  t->pending_.assign(t->fields_.size(), std::nullopt);
  return Result<std::unique_ptr<TableStore>>(std::move(t));
}

namespace {

// A connection that closes itself.
struct Connection {
  // Used by Create and FillTable. A connection opened into `db` is closed on every return path.
  sqlite3* db = nullptr;
  ~Connection() {
    if (db) sqlite3_close_v2(db);
  }
  // Why the last call failed (Windows-1252, a part of a message).
  std::string Error() const { return Reason(db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM); }
  // Runs the SQL with no callback. On failure the reason comes from the connection's extended
  // error code.
  Status Exec(const std::string& sql) {
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return {};
    return Failure(Error());
  }
};

// The rows into an open, empty database; on failure why (Windows-1252, a part of a message).
Status FillTable(Connection& c, const TableDef& def, const std::vector<RowTexts>& rows) {
  // The primary key is found by name, ignoring case. A text key gets COLLATE BINARY, so uniqueness
  // and FindKey compare exact bytes, while indexes sort with the Swedish collation. An integer key
  // is declared INTEGER PRIMARY KEY, which in SQLite makes it the rowid.
  std::string create = "CREATE TABLE " + Quote(ToUtf8(def.name)) + " (";
  for (std::size_t i = 0; i < def.fields.size(); ++i) {
    const auto& f = def.fields[i];
    if (i) create += ", ";
    create += Quote(ToUtf8(f.name)) + " " + DeclaredType(f);
    if (EqualsNoCase(f.name, def.primaryKey)) {
      create += " PRIMARY KEY";
      if (f.type == FieldType::Text) create += " COLLATE BINARY";
    }
  }
  create += ")";
  if (auto done = c.Exec(create); !done) return done;
  // `def.indexes` pairs an index name with the single field it covers.
  for (const auto& [index, field] : def.indexes) {
    std::string sql = "CREATE INDEX " + Quote(ToUtf8(index)) + " ON " + Quote(ToUtf8(def.name)) +
                      " (" + Quote(ToUtf8(field)) + " COLLATE " + kCollation + ")";
    if (auto done = c.Exec(sql); !done) return done;
  }
  // All inserts run in one transaction. An early return leaves it uncommitted, and the Connection
  // destructor then closes with the transaction open, which SQLite rolls back.
  if (auto done = c.Exec("BEGIN"); !done) return done;
  const std::string insert = InsertSql("INSERT", ToUtf8(def.name), def.fields.size());
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(c.db, insert.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    return Failure(c.Error());
  }
  // The guard finalizes the statement on every early return. It is released by hand just before
  // COMMIT.
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(st, sqlite3_finalize);
  // `key` stays at `fields.size()` when no field has the primary key's name.
  std::size_t key = def.fields.size();
  for (std::size_t i = 0; i < def.fields.size(); ++i) {
    if (EqualsNoCase(def.fields[i].name, def.primaryKey)) key = i;
  }
  std::size_t rowNumber = 0;
  for (const auto& row : rows) {
    if (auto bound = BindRow(st, def.fields, row, ++rowNumber); !bound) return bound;
    if (sqlite3_step(st) == SQLITE_DONE) continue;
    const std::string where = "rad " + std::to_string(rowNumber) + ": ";
    // For example: "rad 3: det finns redan en rad med Kod 123", using the row's own text for the
    // key.
    if (IsDuplicateKey(sqlite3_extended_errcode(c.db)) && key < row.size()) {
      return Failure(where + DuplicateKey(def.fields[key].name, row[key]));
    }
    return Failure(where + c.Error());
  }
  guard.reset();
  return c.Exec("COMMIT");
}

// The page size of an existing table file; a file SQLite cannot read as a database gives
// the reason instead (Windows-1252, a part of a message).
Result<int> PageSizeOf(Connection& old) {
  // Only the page size is read here. Create copies it to the new file so the backup can replace
  // the old file's pages.
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(old.db, "PRAGMA page_size", -1, &st, nullptr) != SQLITE_OK) {
    return Failure(old.Error());
  }
  const int rc = sqlite3_step(st);
  const int pageSize = rc == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
  sqlite3_finalize(st);
  if (rc != SQLITE_ROW) return Failure(old.Error());
  // An unreadable file has no schema to read either.
  return old.Exec("SELECT count(*) FROM sqlite_schema").map([pageSize] { return pageSize; });
}

}  // namespace

Result<std::unique_ptr<TableStore>> TableStore::OpenChecked(const std::filesystem::path& dir,
                                                            std::string_view name) {
  // The quick_check in Check runs at opening, so a damaged file is refused at once instead of
  // failing at some later read.
  auto t = Open(dir, name);
  if (!t) return t;
  if (auto whole = (*t)->Check(); !whole) return Failure(whole.error());
  return t;
}

Status TableStore::Create(const std::filesystem::path& dir, const TableDef& def,
                          const std::vector<RowTexts>& rows) {
  namespace fs = std::filesystem;
  // Create refuses a read-only existing table before anything is written. It fills a temporary
  // file, then copies it over the existing table with the backup API, or puts it in place as a new
  // table.
  const fs::path file = FileOf(dir, def.name);
  const fs::path target = SaveTarget(file);
  const std::string shown = FromUtf8(file.u8string());
  auto failed = [&](const std::string& why) -> Status {
    return Failure("Tabellen "_w + def.name + " (" + shown + ") kan inte skrivas: "_w + why + ".");
  };
  std::error_code ec;
  // The error code is ignored: a failed test counts as "no file", so the table is created as new.
  const bool replacing = fs::exists(target, ec);
  if (replacing && IsReadOnly(target)) return Failure(ReadOnlyMessage(file));

  Connection old;
  int pageSize = 0;
  if (replacing) {
    if (sqlite3_open_v2(target.c_str(), &old.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
      return failed(old.Error());
    }
    // Replacing waits up to 10 seconds for other connections' locks, longer than Open's 3 seconds.
    sqlite3_busy_timeout(old.db, 10000);
    RegisterCollation(old.db);
    // Opening the old file as a database and reading its page size happen before anything is
    // built. A file that is not a database is refused here.
    const auto size = PageSizeOf(old);
    if (!size) return failed("den går inte att läsa som tabell: "_w + size.error());
    pageSize = *size;
  }

  // Declared before the connection to it, which must close first.
  TempFile temp(target);
  if (!temp.IsOpen()) {
    return Failure("Kan inte skriva i katalogen "_w + FromUtf8(target.parent_path().u8string()) +
                   ": " + SystemReason(errno) + ".");
  }
  Connection fresh;
  if (sqlite3_open_v2(temp.Path().c_str(), &fresh.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    return failed(fresh.Error());
  }
  RegisterCollation(fresh.db);
  // A table in WAL mode can only take over pages of its own size.
  if (pageSize > 0) (void)fresh.Exec("PRAGMA page_size=" + std::to_string(pageSize));
  // In DELETE mode the temporary database is a single file with no WAL companion while it is
  // filled. It is switched to WAL only when it becomes a new table.
  if (auto done = fresh.Exec("PRAGMA journal_mode=DELETE"); !done) return failed(done.error());
  if (auto filled = FillTable(fresh, def, rows); !filled) return failed(filled.error());

  if (replacing) {
    // The backup copies every page (-1) into the old file's main database under its own locks, so
    // the file keeps its identity and permissions. The temporary file is not put in place on this
    // path.
    sqlite3_backup* backup = sqlite3_backup_init(old.db, "main", fresh.db, "main");
    if (!backup) return failed(old.Error());
    const int rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    // The result of sqlite3_backup_finish is not checked; the outcome of the step decides. The
    // reason comes from the old connection.
    if (rc != SQLITE_DONE) return failed(old.Error());
    return {};
  }
  // The new file is set to WAL here, like the tables Open prepares. It is closed before it is
  // moved.
  if (auto done = fresh.Exec("PRAGMA journal_mode=WAL"); !done) return failed(done.error());
  if (sqlite3_close_v2(fresh.db) != SQLITE_OK) return failed(fresh.Error());
  // Cleared so that the Connection destructor does not close it a second time.
  fresh.db = nullptr;
  // mkstemp made the file for its owner only; a new table gets the usual permissions.
  TakeModeOf(target, temp.Fd());
  if (!temp.PutInPlaceOf(target)) {
    return Failure("Kan inte ersätta "_w + shown + ": " + SystemReason(errno) + ".");
  }
  return {};
}

// A linear search that ignores case and gives -1 when there is no match. Every ...ByName accessor
// and SetText resolve names through it on each call.
int TableStore::FieldIndex(std::string_view name) const {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (EqualsNoCase(fields_[i].name, name)) return static_cast<int>(i);
  }
  return -1;
}

void TableStore::SelectPrimaryIndex() {
  // Only the order changes. The current walk, record and edits stay as they are until First builds
  // a walk in the new order.
  orderField_ = -1;
  eof_ = true;
}

// Returns false and keeps the present order when no index has that name. Names are compared
// ignoring case.
bool TableStore::SelectIndex(std::string_view indexName) {
  for (const auto& [name, pos] : indexes_) {
    if (EqualsNoCase(name, indexName)) {
      orderField_ = pos;
      eof_ = true;
      return true;
    }
  }
  return false;
}

bool TableStore::Prepare(const std::string& sql) {
  // `current_` is cleared unconditionally, because it may point at the `walk_` statement that is
  // about to be finalized.
  current_ = nullptr;
  if (walk_) sqlite3_finalize(walk_);
  walk_ = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &walk_, nullptr) != SQLITE_OK) {
    walk_ = nullptr;
    return false;
  }
  return true;
}

void TableStore::Step() {
  // Every move discards unposted edits, so values set with SetText must be posted before the next
  // Step.
  Cancel();
  const int rc = walk_ ? sqlite3_step(walk_) : SQLITE_DONE;
  if (rc == SQLITE_ROW) {
    current_ = walk_;
    eof_ = false;
    return;
  }
  current_ = nullptr;
  eof_ = true;
  // Only errors count: SQLITE_DONE is the normal end of a walk.
  if (rc != SQLITE_DONE) NoteReadError(rc);
}

void TableStore::NoteReadError(int code) {
  // Only the first read error is kept; later ones leave the message unchanged.
  if (!readError_.empty()) return;
  readError_ = "Kan inte läsa tabellen "_w + name_ + " (" + FromUtf8(file_.u8string()) +
               "): " + Reason(code) + ".";
}

Status TableStore::Check() {
  sqlite3_stmt* st = nullptr;
  std::u8string result;
  // quick_check(1) reports at most one problem, or the single row "ok". If prepare fails, `st`
  // stays null, and finalizing null does nothing.
  int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) result = ColumnUtf8(st, 0);
  }
  if (rc != SQLITE_ROW) rc = sqlite3_extended_errcode(db_);
  sqlite3_finalize(st);
  if (rc == SQLITE_ROW && result == u8"ok") return {};
  const std::string table = "Tabellen "_w + name_ + " (" + FromUtf8(file_.u8string()) + ")";
  // SQLite's report of the damage is for developers: the user learns that it is damaged.
  const int code = rc & 0xFF;
  // A row other than "ok", or a corruption code, gives the damage message without SQLite's detail.
  // Busy, locked, memory and I/O codes may pass, so they read as "cannot be read". Any other code
  // is reported as damage with its reason.
  if (rc == SQLITE_ROW || code == SQLITE_CORRUPT) {
    return Failure(table + " är skadad och kan inte användas."_w);
  }
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_NOMEM ||
      code == SQLITE_IOERR) {
    return Failure(table + " kan inte läsas: "_w + Reason(rc) + ".");
  }
  return Failure(table + " är skadad och kan inte användas: "_w + Reason(rc) + ".");
}

void TableStore::First() {
  // An empty `walkFields_` makes StartWalk select every field ("rowid, *").
  walkFields_.clear();
  StartWalk();
}

void TableStore::First(const std::vector<int>& fields) {
  walkFields_.clear();
  for (int f : fields) {
    // Positions outside the field list are dropped silently.
    if (f >= 0 && f < static_cast<int>(fields_.size())) walkFields_.push_back(f);
  }
  // An empty choice still reads nothing but the record's place: keep it a limited walk.
  if (walkFields_.empty()) walkFields_.push_back(-1);
  StartWalk();
}

int TableStore::StatementColumn(int position) const {
  // In a limited walk, `walkColumn_` maps a field position to its statement column, with -1 for
  // fields not chosen. For fields {3,7} the columns are rowid 0, NULL 1, field 3 at 2 and field 7
  // at 3. The `find_` and `byId_` statements are "rowid, *", so field N is column N+1.
  if (current_ == walk_ && !walkFields_.empty())
    return walkColumn_[static_cast<std::size_t>(position)];
  return position + 1;
}

void TableStore::StartWalk() {
  // `walkColumn_` is rebuilt on each start, because the chosen fields or the order may have
  // changed since the last walk.
  const std::string table = Quote(ToUtf8(name_));
  const std::string order = OrderFor(orderField_);
  std::string columns = "*";
  walkColumn_.clear();
  if (!walkFields_.empty()) {
    walkColumn_.assign(fields_.size(), -1);
    columns = "NULL";  // keeps the statement valid when no field was chosen
    int col = 1;
    for (int f : walkFields_) {
      if (f < 0) continue;
      columns += ", " + Quote(ToUtf8(fields_[static_cast<std::size_t>(f)].name));
      walkColumn_[static_cast<std::size_t>(f)] = ++col;
    }
  }
  if (!Prepare("SELECT rowid, " + columns + " FROM " + table + " ORDER BY " + order)) {
    // A failed prepare leaves no walk: `walk_` is null, and Next then does nothing.
    NoteReadError(sqlite3_errcode(db_));
    eof_ = true;
    return;
  }
  Step();
}

std::string TableStore::OrderFor(int orderField) const {
  // An index order breaks ties by rowid, so records with equal names keep a stable order between
  // walks.
  if (orderField >= 0) {
    return Quote(ToUtf8(fields_[static_cast<std::size_t>(orderField)].name)) + " COLLATE " +
           kCollation + ", rowid";
  }
  if (primaryKey_ >= 0) {
    const std::string pk = Quote(ToUtf8(fields_[static_cast<std::size_t>(primaryKey_)].name));
    if (fields_[static_cast<std::size_t>(primaryKey_)].type == FieldType::Text) {
      // Numeric codes in number order, then the others (reserve rows) by text.
      return "CASE WHEN " + pk + " GLOB '[0-9]*' THEN 0 ELSE 1 END, CAST(" + pk + " AS INTEGER), " +
             pk;
    }
    return pk;
  }
  // Without a primary key, the order in which rows were stored.
  return "rowid";
}

std::string TableStore::OrderSql(std::string_view indexName) const {
  // An empty name gives the primary order, and an unknown name gives an empty string.
  if (indexName.empty()) return OrderFor(-1);
  for (const auto& [name, pos] : indexes_) {
    if (EqualsNoCase(name, indexName)) return OrderFor(pos);
  }
  return {};
}

void TableStore::Next() {
  // After FindKey or PositionOn, `current_` is not `walk_`. Reposition rebuilds the walk up to
  // that rowid, and the Step below moves one record past it.
  if (current_ && current_ != walk_) {
    // The current record came from FindKey: continue the walk after it.
    Reposition(sqlite3_column_int64(current_, 0));
  }
  if (eof_ || !walk_) return;
  Step();
}

void TableStore::Reposition(std::int64_t rowid) {
  // Scans from the start of the walk, so its cost grows with the record's place. A rowid that is
  // not found ends at eof with no current record.
  StartWalk();
  while (!eof_ && sqlite3_column_int64(current_, 0) != rowid) Step();
}

std::int64_t TableStore::RecordCount() {
  sqlite3_stmt* st = nullptr;
  std::int64_t n = 0;
  // Gives 0 both for an empty table and for any error.
  if (sqlite3_prepare_v2(db_, ("SELECT count(*) FROM " + Quote(ToUtf8(name_))).c_str(), -1, &st,
                         nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW) {
    n = sqlite3_column_int64(st, 0);
  }
  sqlite3_finalize(st);
  return n;
}

bool TableStore::FindKey(std::string_view key) {
  // A lookup discards unposted edits. A failed lookup keeps a walk record current; only a record
  // from an earlier lookup is dropped, because find_ is reset and its row is then gone.
  Cancel();
  if (primaryKey_ < 0) return false;
  const auto& pk = fields_[static_cast<std::size_t>(primaryKey_)];
  // One prepared statement serves every lookup (loading a calculation looks up each food).
  if (!find_) {
    const std::string sql = "SELECT rowid, * FROM " + Quote(ToUtf8(name_)) + " WHERE " +
                            Quote(ToUtf8(pk.name)) + " = ?";
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &find_, nullptr) != SQLITE_OK) {
      NoteReadError(sqlite3_errcode(db_));
      find_ = nullptr;
      return false;
    }
  }
  if (current_ == find_) {
    current_ = nullptr;  // the lookup below replaces the found record
    eof_ = true;
  }
  sqlite3_reset(find_);
  sqlite3_clear_bindings(find_);
  if (pk.type == FieldType::Text) {
    BindUtf8(find_, 1, ToUtf8(key));
  } else {
    std::int32_t v = 0;
    // A numeric key must parse as an int32 through ParseInt. Any other text finds nothing, and no
    // read error is recorded.
    if (!ParseInt(key, v)) return false;
    sqlite3_bind_int64(find_, 1, v);
  }
  // Not finding the key is not an error. Only codes other than SQLITE_DONE are recorded.
  if (const int rc = sqlite3_step(find_); rc != SQLITE_ROW) {
    if (rc != SQLITE_DONE) NoteReadError(rc);
    sqlite3_reset(find_);
    return false;
  }
  current_ = find_;
  eof_ = false;
  return true;
}

int TableStore::ResolveField(std::string_view name) const {
  return FieldIndex(name);
}

std::string TableStore::ColumnText(int position) const {
  std::string out;
  ReadColumnText(position, out, std::string::npos);
  return out;
}

void TableStore::ReadColumnText(int position, std::string& out, std::size_t maxChars) const {
  // The order of sources: a pending value during an edit first, then nothing for a record being
  // appended, then the stored column. A field left out of a limited walk reads as empty.
  out.clear();
  if (position < 0 || position >= static_cast<int>(fields_.size())) return;
  const auto& pend = pending_[static_cast<std::size_t>(position)];
  if (editing_ && pend) {
    AssignFromUtf8(out, *pend, maxChars);
    return;
  }
  if (!current_ || appending_) return;
  const int col = StatementColumn(position);
  if (col < 0) return;
  switch (sqlite3_column_type(current_, col)) {
    case SQLITE_NULL:
      return;
    case SQLITE_INTEGER:
      // Numbers become text here, so a stored 250.0 reads "250". The resize after the switch
      // limits them by bytes: "0.333333333333333" with `maxChars` 5 gives "0.333".
      out = std::to_string(sqlite3_column_int64(current_, col));
      break;
    case SQLITE_FLOAT:
      out = FloatText(sqlite3_column_double(current_, col));
      break;
    default: {
      AssignFromUtf8(out, ColumnUtf8(current_, col), maxChars);
      return;
    }
  }
  if (out.size() > maxChars) out.resize(maxChars);
}

double TableStore::ColumnFloat(int position) const {
  // An unknown position, NULL, a new record or a field left out of a walk all give 0.0. Text
  // columns and pending values are parsed with ParseNumber.
  if (position < 0 || position >= static_cast<int>(fields_.size())) return 0.0;
  const auto& pend = pending_[static_cast<std::size_t>(position)];
  if (editing_ && pend) return ParseNumber(FromUtf8(*pend));
  if (!current_ || appending_) return 0.0;
  const int col = StatementColumn(position);
  if (col < 0) return 0.0;
  switch (sqlite3_column_type(current_, col)) {
    case SQLITE_NULL:
      return 0.0;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
      return sqlite3_column_double(current_, col);
    default: {
      return ParseNumber(FromUtf8(ColumnUtf8(current_, col)));
    }
  }
}

std::string TableStore::TextByName(std::string_view field) const {
  return ColumnText(ResolveField(field));
}
std::string TableStore::TextAt(int position) const {
  return ColumnText(position);
}
void TableStore::ReadText(int position, std::string& out, std::size_t maxChars) const {
  ReadColumnText(position, out, maxChars);
}
double TableStore::FloatByName(std::string_view field) const {
  return ColumnFloat(ResolveField(field));
}
double TableStore::FloatAt(int position) const {
  return ColumnFloat(position);
}

std::int64_t TableStore::IntegerByName(std::string_view field) const {
  const int pos = ResolveField(field);
  if (pos < 0) return 0;
  const auto& pend = pending_[static_cast<std::size_t>(pos)];
  if (editing_ && pend) return static_cast<std::int64_t>(ParseNumber(FromUtf8(*pend)));
  if (!current_ || appending_) return 0;
  const int col = StatementColumn(pos);
  // There is no type switch: SQLite converts the column itself, so a stored 2.7 reads as 2. A
  // pending value is cast after ParseNumber and is cut toward zero as well.
  return col < 0 ? 0 : sqlite3_column_int64(current_, col);
}

std::string TableStore::NotEditing() const {
  return "Ingen rad i tabellen "_w + name_ + " är öppnad för ändring."_w;
}

Status TableStore::Edit() {
  // Nothing is read from the record: fields not given to SetText keep their stored values when
  // Post writes.
  if (!current_) return Failure("Tabellen "_w + name_ + " har ingen vald rad att ändra."_w);
  editing_ = true;
  appending_ = false;
  pending_.assign(fields_.size(), std::nullopt);
  return {};
}

Status TableStore::Append() {
  // No current record is needed. While `appending_` is set, reads of unset fields give empty text
  // or 0 rather than the current record's values.
  editing_ = true;
  appending_ = true;
  pending_.assign(fields_.size(), std::nullopt);
  return {};
}

Status TableStore::SetText(std::string_view field, std::string_view text) {
  if (!editing_) return Failure(NotEditing());
  const int pos = ResolveField(field);
  if (pos < 0) {
    return Failure("Tabellen "_w + name_ + " har inget fält som heter "_w + std::string(field) +
                   ".");
  }
  // The value is normalised the way StoredFieldText does it, and kept as UTF-8. An empty text is
  // allowed for any field and becomes NULL at Post. For example "1,50" in a Float field is kept as
  // "1.5".
  const auto& f = fields_[static_cast<std::size_t>(pos)];
  std::string value(text);
  if (f.type == FieldType::Text) {
    if (f.size > 0) value = Cut(value, static_cast<std::size_t>(f.size));
  } else if (!value.empty()) {
    const auto v = StoredNumber(f, value);
    if (!v) return Failure(Sentence(NumberRefusal(f, value)));
    value = f.type == FieldType::Integer ? std::to_string(static_cast<std::int64_t>(*v))
                                         : FloatText(*v);
  }
  pending_[static_cast<std::size_t>(pos)] = ToUtf8(value);
  return {};
}

std::string TableStore::WriteFailure(int code, std::string_view key) const {
  // The key is named only for a duplicate primary key and a known key text. Busy or locked asks
  // the user to try again, and anything else gives Reason's wording.
  if (IsDuplicateKey(code) && primaryKey_ >= 0 && !key.empty()) {
    return Sentence(DuplicateKey(fields_[static_cast<std::size_t>(primaryKey_)].name, key));
  }
  if ((code & 0xFF) == SQLITE_BUSY || (code & 0xFF) == SQLITE_LOCKED) {
    return "Tabellen "_w + name_ +
           " är låst av ett annat program just nu. Försök igen om en stund."_w;
  }
  return "Tabellen "_w + name_ + " kan inte ändras: "_w + Reason(code) + ".";
}

std::optional<std::string> TableStore::WriteRefusal() const {
  // A table the user made read-only is not changed, also by a user who could write it.
  if (IsReadOnly(SaveTarget(file_))) {
    return "Tabellen "_w + name_ + " kan inte ändras: "_w + ReadOnlyMessage(file_);
  }
  return std::nullopt;
}

Status TableStore::Post() {
  // Post writes only the fields that were set. It refuses to append without a key, or to empty the
  // key of an existing record; an unset key keeps its stored value. With nothing set it acts like
  // Cancel, without checking write access.
  if (!editing_ || (!appending_ && !current_)) return Failure(NotEditing());
  std::optional<std::u8string> newKey;  // the key the record gets, when it is set
  if (primaryKey_ >= 0) {
    const auto& key = pending_[static_cast<std::size_t>(primaryKey_)];
    if (appending_ ? (!key || key->empty()) : (key && key->empty())) {
      return Failure(fields_[static_cast<std::size_t>(primaryKey_)].name + " måste fyllas i."_w);
    }
    newKey = key;
  }
  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (pending_[i]) changed.push_back(i);
  }
  if (changed.empty()) {
    Cancel();
    return {};
  }
  if (auto refused = WriteRefusal()) return Failure(*refused);

  const std::string table = Quote(ToUtf8(name_));
  std::string sql;
  // Appending Kod and Livsmedel gives INSERT INTO "t" ("Kod", "Livsmedel") VALUES (?,?), so fields
  // that were not set get the table's default. An update ends with WHERE rowid = ?, whose
  // parameter comes last.
  if (appending_) {
    sql = "INSERT INTO " + table + " (";
    for (std::size_t i = 0; i < changed.size(); ++i) {
      sql += (i ? ", " : "") + Quote(ToUtf8(fields_[changed[i]].name));
    }
    sql += ") VALUES (";
    for (std::size_t i = 0; i < changed.size(); ++i) sql += i ? ",?" : "?";
    sql += ")";
  } else {
    sql = "UPDATE " + table + " SET ";
    for (std::size_t i = 0; i < changed.size(); ++i) {
      sql += (i ? ", " : "") + Quote(ToUtf8(fields_[changed[i]].name)) + " = ?";
    }
    sql += " WHERE rowid = ?";
  }
  // Where the table stood: an edited record is current, a new one may follow any.
  const bool hadCurrent = current_ != nullptr;
  // The rowid is read before the readers are reset below, because a reset statement has no row to
  // read.
  const std::int64_t was = hadCurrent ? sqlite3_column_int64(current_, 0) : 0;
  const bool wasWalk = hadCurrent && current_ == walk_;

  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    int p = 1;
    for (std::size_t i : changed) {
      const std::u8string& v = *pending_[i];
      if (v.empty()) {
        sqlite3_bind_null(st, p++);
      } else if (fields_[i].type == FieldType::Text) {
        BindUtf8(st, p++, v);
      } else {
        double d = 0;
        const std::string_view digits = AsChars(v);
        // SetText stored numbers as dotted text from FloatText or to_string, so from_chars reads
        // back the same value.
        std::from_chars(digits.data(), digits.data() + digits.size(), d);
        if (fields_[i].type == FieldType::Integer) {
          sqlite3_bind_int64(st, p++, static_cast<sqlite3_int64>(d));
        } else {
          sqlite3_bind_double(st, p++, d);
        }
      }
    }
    if (!appending_) sqlite3_bind_int64(st, p, was);
    // Let the reading statements go before writing.
    if (walk_) sqlite3_reset(walk_);
    if (find_) sqlite3_reset(find_);
    if (byId_) sqlite3_reset(byId_);
    current_ = nullptr;
    rc = sqlite3_step(st);
  }
  // The code is taken before `sqlite3_finalize`, from the connection that ran the step.
  const int code = sqlite3_extended_errcode(db_);
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) {
    // Back on the record as it was, still in edit mode with the changes.
    const auto keep = pending_;
    const bool appending = appending_;
    if (hadCurrent) {
      if (wasWalk)
        Reposition(was);
      else
        PositionOn(was);
    } else {
      eof_ = true;
    }
    editing_ = true;
    appending_ = appending;
    pending_ = keep;
    return Failure(WriteFailure(code, newKey ? FromUtf8(*newKey) : std::string()));
  }
  // The stored record becomes current, found again where the post may have moved it.
  std::int64_t stored = was;
  // An edited record keeps its rowid unless its key is the rowid itself. Changing an INTEGER
  // PRIMARY KEY, such as Nr in the norms table, moves the record, so it is found again by its new
  // key.
  if (appending_) stored = sqlite3_last_insert_rowid(db_);
  const bool appended = appending_;
  Cancel();
  if (!appended && newKey && FindKey(FromUtf8(*newKey))) stored = sqlite3_column_int64(find_, 0);
  // A record from a walk is found again by walking, since its place in the order may have changed.
  // An appended record, or one that was not walked to, is shown by rowid.
  if (wasWalk && !appended)
    Reposition(stored);
  else
    PositionOn(stored);
  return {};
}

void TableStore::PositionOn(std::int64_t rowid) {
  // A rowid that no longer exists leaves no current record and sets eof.
  Cancel();
  if (!byId_) {
    const std::string sql = "SELECT rowid, * FROM " + Quote(ToUtf8(name_)) + " WHERE rowid = ?";
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &byId_, nullptr) != SQLITE_OK) {
      NoteReadError(sqlite3_errcode(db_));
      byId_ = nullptr;
      current_ = nullptr;
      eof_ = true;
      return;
    }
  }
  // The reset below ends `byId_`'s current row, so it can no longer be the current record.
  if (current_ == byId_) current_ = nullptr;
  sqlite3_reset(byId_);
  sqlite3_bind_int64(byId_, 1, rowid);
  if (const int rc = sqlite3_step(byId_); rc != SQLITE_ROW) {
    if (rc != SQLITE_DONE) NoteReadError(rc);
    sqlite3_reset(byId_);
    current_ = nullptr;
    eof_ = true;
    return;
  }
  current_ = byId_;
  eof_ = false;
}

TableStore::Place TableStore::CurrentPlace() const {
  // Records the order, the chosen fields and the rowid of the current record. With no record,
  // `record_` stays empty.
  Place place;
  place.orderField_ = orderField_;
  place.walkFields_ = walkFields_;
  if (current_) place.record_ = sqlite3_column_int64(current_, 0);
  return place;
}

void TableStore::ReturnTo(const Place& place) {
  // `walk_` is not rebuilt here. The next Next goes through Reposition, with the order and fields
  // restored above.
  Cancel();
  orderField_ = place.orderField_;
  walkFields_ = place.walkFields_;
  if (place.record_) {
    // Walking on from there continues the walk it was taken from.
    PositionOn(*place.record_);
  } else {
    // Without a record, the walk is reset and eof set; First must start a new one.
    if (walk_) sqlite3_reset(walk_);
    current_ = nullptr;
    eof_ = true;
  }
}

// Rows bind by position with INSERT OR REPLACE, so a row whose key already exists replaces that
// record. BEGIN IMMEDIATE takes the write lock first, so a lock conflict shows before any row is
// bound. Any failure rolls back every row, and afterwards there is no current record.
Status TableStore::PutRows(const std::vector<RowTexts>& rows) {
  Cancel();
  if (auto refused = WriteRefusal()) return Failure(*refused);
  // Let the reading statements go before writing.
  if (walk_) sqlite3_reset(walk_);
  if (find_) sqlite3_reset(find_);
  if (byId_) sqlite3_reset(byId_);
  current_ = nullptr;
  eof_ = true;
  auto exec = [&](const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  };
  if (!exec("BEGIN IMMEDIATE")) return Failure(WriteFailure(sqlite3_extended_errcode(db_), {}));
  sqlite3_stmt* st = nullptr;
  Status done;
  if (sqlite3_prepare_v2(db_, InsertSql("INSERT OR REPLACE", ToUtf8(name_), fields_.size()).c_str(),
                         -1, &st, nullptr) != SQLITE_OK) {
    done = Failure(WriteFailure(sqlite3_extended_errcode(db_), {}));
  }
  std::size_t rowNumber = 0;
  for (const auto& row : rows) {
    // `done` starts as success and stops the loop at the first failure.
    if (!done) break;
    done = BindRow(st, fields_, row, ++rowNumber).map_error([&](const std::string& why) {
      return "Tabellen "_w + name_ + " kan inte ändras: "_w + why + ".";
    });
    if (done && sqlite3_step(st) != SQLITE_DONE) {
      // The cast of -1 is only used behind the `primaryKey_ >= 0` test.
      const std::size_t key = static_cast<std::size_t>(primaryKey_);
      done = Failure(WriteFailure(sqlite3_extended_errcode(db_),
                                  primaryKey_ >= 0 && key < row.size() ? row[key] : ""));
    }
  }
  sqlite3_finalize(st);
  if (done && !exec("COMMIT")) done = Failure(WriteFailure(sqlite3_extended_errcode(db_), {}));
  // A failed COMMIT is rolled back too, so the transaction never stays open.
  if (!done) exec("ROLLBACK");
  return done;
}

void TableStore::Cancel() {
  // Every step of a walk cancels: only touch the pending values when there are any.
  if (!editing_) return;
  editing_ = false;
  appending_ = false;
  pending_.assign(fields_.size(), std::nullopt);
}

}  // namespace nv
