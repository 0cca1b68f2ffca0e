#pragma once
// The program's tables (food tables, norms) on SQLite: each table is one file
// <dir>/<name>.db holding one table <name> whose columns stand in the documented order.
// TableStore gives exactly the operations the program relies on: open in a directory,
// select an index, walk, find by key, read fields, edit or append from text, post or cancel.
// Its messages are the user's words, Windows-1252, never SQLite's own.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/RecordView.h"
#include "core/text/Result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace nv {

enum class FieldType { Text, Float, Integer };

struct FieldDef {
  std::string name;  // Windows-1252
  FieldType type = FieldType::Text;
  int size = 0;  // maximum characters of a text field
};

struct TableDef {
  std::string name;                                          // table and file name
  std::vector<FieldDef> fields;                              // in their documented order
  std::string primaryKey;                                    // field name
  std::vector<std::pair<std::string, std::string>> indexes;  // index name, field name
};

// A row of values as text (Windows-1252); an empty text is stored as an empty field.
using RowTexts = std::vector<std::string>;

class TableStore : public RecordView {
 public:
  ~TableStore() override;
  TableStore(const TableStore&) = delete;
  TableStore& operator=(const TableStore&) = delete;

  // Opens <dir>/<name>.db, or says why it cannot be opened (Windows-1252).
  static Result<std::unique_ptr<TableStore>> Open(const std::filesystem::path& dir,
                                                  std::string_view name);
  // Open, then Check: the message also for a damaged table.
  static Result<std::unique_ptr<TableStore>> OpenChecked(const std::filesystem::path& dir,
                                                         std::string_view name);

  // Writes a complete table <dir>/<def.name>.db from rows. The new table is built in a
  // temporary file of its own; an existing table then takes it over in one SQLite
  // transaction through its own file, so that a connection that has it open (in this or
  // another process) sees the new rows and the file keeps its mode, links and locks. A
  // table the user made read-only, or one that is not readable as a table, is refused.
  // On failure the reason (Windows-1252), naming the file.
  static Status Create(const std::filesystem::path& dir, const TableDef& def,
                       const std::vector<RowTexts>& rows);

  static std::filesystem::path FileOf(const std::filesystem::path& dir, std::string_view name);

  const std::string& Name() const { return name_; }
  const std::vector<FieldDef>& Fields() const { return fields_; }
  // Position of a field by name, case-insensitive; -1 when absent.
  int FieldIndex(std::string_view name) const;

  // The walk follows the selected index: the primary key, or a named index (its field,
  // in Swedish alphabetical order). False when there is no such index.
  void SelectPrimaryIndex();
  bool SelectIndex(std::string_view indexName);

  // Walk: First positions on the first record; Next on the following; Eof is true when
  // the walk has passed the last record (or the table is empty).
  void First();
  // A walk that reads only the fields at these positions; the others read as empty. For
  // readers that need a few fields of every record (the food list): SQLite then decodes
  // only those columns.
  void First(const std::vector<int>& fields);
  void Next();
  bool Eof() const { return eof_; }
  std::int64_t RecordCount();

  // Exact match on the primary key; when found the record is current.
  bool FindKey(std::string_view key);

  // Reading the current record (RecordView). Nothing is current after Eof.
  std::string TextByName(std::string_view field) const override;
  std::string TextAt(int position) const override;
  double FloatByName(std::string_view field) const override;
  double FloatAt(int position) const override;
  std::int64_t IntegerByName(std::string_view field) const;
  // TextAt into out, cut to maxChars characters, converted straight from the stored text
  // into out's buffer: for readers that take a few fields of every record.
  void ReadText(int position, std::string& out, std::size_t maxChars = std::string::npos) const;
  bool HasCurrent() const { return current_ != nullptr; }

  // The first read that failed since the table was opened (a damaged or unreadable file),
  // as a message naming the table and what failed (Windows-1252); empty while every read
  // succeeded. A walk that meets such an error ends as if at the end of the table and a
  // lookup finds nothing, so a reader checks this before trusting what it read.
  const std::string& ReadError() const { return readError_; }

  // SQLite's quick check of the whole file: when it is damaged, a message naming the table
  // and its file (Windows-1252).
  Status Check();

  // Edit and post: Edit puts the current record in edit mode, Append starts a new, empty
  // record; SetText changes a field of it (a number field takes a number, with "," or "."
  // as decimal separator, an integer field a whole one, and an empty text clears it; a
  // text is cut to its field's size); Post stores it and makes it the current record, and
  // Cancel drops it. A record needs its primary key. Every refusal and failure says what
  // is wrong in the user's words (Windows-1252), naming the field or key: "Det finns redan
  // en rad med Nr 12." After a failed Post the record stays in edit mode, to be corrected
  // or cancelled.
  Status Edit();
  Status Append();
  Status SetText(std::string_view field, std::string_view text);
  Status Post();
  void Cancel();
  bool Editing() const { return editing_; }

  // Where the table stands: its selected index and walk, and its current record. Code that
  // shares the table with the rest of the program (the grids over the session's tables)
  // takes the place before its own walk or write and returns to it afterwards, so that the
  // others find the table as they left it. Returning drops an edit in progress.
  class Place {
    friend class TableStore;
    int orderField_ = -1;
    std::vector<int> walkFields_;
    std::optional<std::int64_t> record_;
  };
  Place CurrentPlace() const;
  void ReturnTo(const Place& place);

  // The position of the primary key's field; -1 for a table without one.
  int PrimaryKeyField() const { return primaryKey_; }

  // Stores whole rows (texts as for Create) in one transaction: each replaces the record
  // with the same primary key, or is added; records not named are not touched. Nothing
  // is current afterwards. On failure the reason (Windows-1252), and nothing changed.
  Status PutRows(const std::vector<RowTexts>& rows);

  sqlite3* Handle() const { return db_; }

  // The SQL ordering of an index (UTF-8, the text after ORDER BY): the primary key for an
  // empty name, else the named index; empty when there is no such index. For other
  // connections that show the table in the same order.
  std::string OrderSql(std::string_view indexName = {}) const;

 private:
  TableStore() = default;
  bool Prepare(const std::string& sql);
  void Step();
  void Reposition(std::int64_t rowid);
  void StartWalk();
  std::string OrderFor(int orderField) const;  // -1: the primary key
  int StatementColumn(int position) const;
  int ResolveField(std::string_view name) const;
  std::string ColumnText(int position) const;
  void ReadColumnText(int position, std::string& out, std::size_t maxChars) const;
  double ColumnFloat(int position) const;
  void NoteReadError(int code);
  void PositionOn(std::int64_t rowid);
  std::string NotEditing() const;
  std::optional<std::string> WriteRefusal() const;
  std::string WriteFailure(int code, std::string_view key) const;

  sqlite3* db_ = nullptr;
  std::string name_;
  std::filesystem::path file_;
  std::string readError_;
  std::vector<FieldDef> fields_;
  int primaryKey_ = -1;
  std::vector<std::pair<std::string, int>> indexes_;  // name, field position
  int orderField_ = -1;                               // -1: primary key
  std::vector<int> walkFields_;                       // the fields a limited walk reads; empty: all
  std::vector<int> walkColumn_;  // statement column of each field in a limited walk, -1 none
  sqlite3_stmt* walk_ = nullptr;
  sqlite3_stmt* find_ = nullptr;     // the lookup by primary key, prepared once
  sqlite3_stmt* byId_ = nullptr;     // a record by its place in the file, prepared once
  sqlite3_stmt* current_ = nullptr;  // walk_, find_ or byId_: the statement whose row is current
  bool eof_ = true;
  bool editing_ = false;
  bool appending_ = false;                             // the edited record is a new one
  std::vector<std::optional<std::u8string>> pending_;  // edited values, by position
};

// Registers the collation NV_SWEDISH (Swedish alphabetical order) on a connection. Every
// connection that sorts by or writes the food table's name index needs it.
void RegisterSwedishCollation(sqlite3* db);

// The shortest text that reads back to the same double ("150", "12.5").
std::string FloatText(double value);

// The text a field reads back (TextAt) after it was stored from text as Create and PutRows
// store it: a number in its shortest form, a text cut to its size. nullopt when a number
// field's text is not a number.
std::optional<std::string> StoredFieldText(const FieldDef& field, std::string_view text);

}  // namespace nv
