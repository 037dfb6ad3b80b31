// Reading genuine Access (Jet 3/4, ACE) database files through mdbtools'
// libmdb, for the import of databases that older versions of the program
// left behind. The program's own databases are SQLite files under the same
// names; an Access file is turned into one of those.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace db::access {

// True when the file at path (native) starts like an Access database.
bool IsAccessFile(const std::string& path);

// Primary keys to give the copied tables, by table name (matched without
// regard to case): the key columns in order. Tables not named get none.
using KeyColumns = std::map<std::string, std::vector<std::string>>;

// Copies every user table of the Access file at mdbPath, with its columns
// and rows, into a new SQLite database at sqlitePath (native paths).
// Column types: text and memo TEXT; yes/no, byte, integer and long INTEGER
// (yes/no as -1/0); Null text as ""; single, double, currency, decimal and date REAL (a date
// as its day number); binary BLOB; OLE objects are left Null. The file is
// written beside sqlitePath and renamed into place, so a failure leaves
// sqlitePath as it was. Throws vb::VbError (Japanese text) when the file
// cannot be read or written.
void CopyToSqlite(const std::string& mdbPath, const std::string& sqlitePath, const KeyColumns& keys = {});

}  // namespace db::access
