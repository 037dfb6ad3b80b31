// Writes small Access 2000 (Jet 4) database files for the tests of the
// import of older databases. No tool on the machine writes Access files, so
// the tests build theirs from scratch, with only the parts a reader needs:
//
//   page 0  database header: "Standard Jet DB", version byte 1 (Jet 4) at
//           0x14, and the 128 bytes from 0x18 scrambled with RC4 under the
//           fixed key 0x6b39dac7 (readers unscramble them; a zero database
//           key inside means the pages are not encrypted);
//   page 1  empty;
//   page 2  table definition of MSysObjects (Id, Name, Type, Flags, LvProp);
//   page 3  usage maps: one row per table, map type 0 (start page, then one
//           bit per page holding the table's rows), plus an empty map that
//           stands for every table's free-space map;
//   then    for each table its definition page(s) and data pages, and last
//           the data pages of MSysObjects (one row per table: Id = the
//           table's definition page, Type 1, Flags 0).
//
// A definition page: 0x02 0x01, the next definition page at 4 (a long
// column list goes on at offset 8 of the next page), row count at 16,
// variable/all column counts at 43/45, index counts at 47/51 (none here),
// usage and free map at 55/59 (page << 8 | row), the column entries (25
// bytes each) from 63 and then the names (byte length, UTF-16LE).
// A data page: 0x01 0x01, free space at 2, owner definition page at 4, row
// count at 12, row offsets from 14; rows fill the page from its end. A row:
// column count, the fixed columns, the variable ones, the end of the
// variable data, their offsets from the last to the first, their count and
// the bitmap of the columns that are not Null.
// Text is stored as plain UTF-16LE (Jet 4's uncompressed form).
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace jetfixture {

enum class Type : uint8_t { Byte = 0x02, Integer = 0x03, Long = 0x04, Double = 0x07, Text = 0x0a };

struct Column {
  std::string name;
  Type type = Type::Long;
};

// Null, a whole number, a double or UTF-8 text.
using Cell = std::variant<std::monostate, int64_t, double, std::string>;

struct Table {
  std::string name;
  std::vector<Column> columns;
  std::vector<std::vector<Cell>> rows;
};

// The whole file; throws std::runtime_error when a row or a column list is
// too large for this simple layout.
std::string Jet4File(const std::vector<Table>& tables);
void WriteJet4(const std::string& path, const std::vector<Table>& tables);

}  // namespace jetfixture
