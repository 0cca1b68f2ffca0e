#pragma once
// What the data-bound grids over a table (the norms table, the food table browser) show
// and accept: their columns with titles and number formats, the text of a number cell,
// and the check of a typed cell before it goes into the table.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/TableStore.h"

namespace nv {
class Session;
class Dialogs;

struct TableGridColumn {
  FieldDef Field;            // the table's field shown in the column
  std::string Title;         // the column title
  bool TwoDecimals = false;  // shown with the format "0.##"
  // A value the program computes with: a typed cell must be empty or a number in 0..Max.
  std::optional<double> Max;
  // The field is the companion table's: a table of further values by the same key (the
  // food table's nvextra), which has a row only for the keys that have values.
  bool Companion = false;
};

// The columns for the fields named in titles (field name, title; an empty title shows the
// field name), in that order, with the "0.##" format where asked. Names the table does
// not have are left out.
struct GridColumnSpec {
  std::string Field;
  std::string Title;
  bool TwoDecimals = false;
};
std::vector<TableGridColumn> GridColumns(const TableDef& table,
                                         const std::vector<GridColumnSpec>& specs);

// A number as a grid cell shows it, with the user's decimal separator: with "0.##" at most
// two decimals (halves away from zero) without trailing zeros; without a format up to 15
// significant digits (the text a cell is edited in, too).
std::string GridNumberText(double value, bool twoDecimals, char decimalSeparator);

// A typed cell checked against its field: an empty text clears the field; a number field
// takes a number with "," or "." as decimal separator (blanks around it allowed); a text
// field is cut to its size.
struct GridValue {
  bool Null = false;
  double Number = 0.0;  // number fields
  std::string Text;     // text fields, Windows-1252
};
std::optional<GridValue> ReadGridInput(const FieldDef& field, std::string_view typed);

// ReadGridInput, and a message naming the text when it is not a number of the field.
std::optional<GridValue> ReadGridInput(Dialogs& ui, const FieldDef& field, std::string_view typed);

// Why a typed cell is refused by its column's range ("kgpris: skriv ett tal mellan 0 och
// 1 000 000.", Windows-1252), nullopt when it is accepted.
std::optional<std::string> GridRangeRefusal(const TableGridColumn& column, std::string_view typed);

// The message when the table refuses a row as the cursor leaves it (a key that is already
// taken, a locked file): the row stays changed in the grid until it is stored or dropped.
std::string RowNotStoredMessage(std::string_view reason);

// What a cell shows of its field's stored text (TableStore::TextAt): a number as
// GridNumberText, in the column's format unless the cell is being edited; a text, and a
// number field holding something else, as it stands.
std::string GridCellText(const TableGridColumn& column, std::string_view stored, bool editing,
                         char decimalSeparator);

// The text a typed and checked cell goes into the table as (TableStore::SetText).
std::string GridInputText(const FieldDef& field, const GridValue& value);

// A row of a grid as its table holds it: the record's primary key and the text of each
// column's field, in the columns' order, both as TableStore::TextAt reads them.
struct GridRow {
  std::string Key;
  std::vector<std::string> Texts;
};

// Every record of the table as rows of these columns, in the order of the index (empty: the
// primary key); the companion columns from the companion's row with the same key (empty
// without one, or without a companion). The grids share the session's tables with the rest
// of the program, so the tables stand where they stood afterwards (index, walk, current
// record). Why not (Windows-1252) when there is no such index or a walk meets a damaged
// file.
Result<std::vector<GridRow>> ReadGridRows(TableStore& table, std::string_view index,
                                          const std::vector<TableGridColumn>& columns,
                                          TableStore* companion = nullptr);

// A changed cell of a grid row: the column and the text it goes into the table as.
struct GridCellChange {
  std::size_t Column = 0;
  std::string Text;
};

// Stores a changed grid row: the record with the key (empty: a new record) gets the changed
// cells' texts (an empty text clears the field), the companion's record with the row's key
// (added when missing) those of the companion columns. The row as the tables then hold it,
// or why not in the user's words (Windows-1252) and the tables as they were. The tables
// stand where they stood afterwards.
Result<GridRow> StoreGridRow(TableStore& table, std::string_view key,
                             const std::vector<GridCellChange>& changes,
                             const std::vector<TableGridColumn>& columns,
                             TableStore* companion = nullptr);

}  // namespace nv
