// The pattern every catalogue module of the anchor component shares: open
// one table of one database for exclusive use, select rows by a key range
// (equal keys seek the primary key and leave the whole table current),
// step through them, add or replace a row by key, delete a row by key.
// Database errors are reported once with the "ＤＢエラー" box and turned into
// the module's failure code.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/db/db.h"

namespace catalogue {

// Where the component's databases lie: DataPath & DatabaseFolder & file name,
// joined without a separator (both carry their own trailing backslash).
struct DbLocation {
  std::string DataPath;        // default: program folder + "KorvelData\"
  std::string DatabaseFolder;  // default: "AncDB00\"
};
DbLocation& Location();
// Native path of a database file of the component.
std::string DbFilePath(const std::string& fileName);

// Shows the database error box: "ＤＢに異常が発生しました。" with the file name,
// the error number and the error text.
void ShowDbError(const std::string& fileName, int32_t number, const std::string& text);

class CatalogueTable {
 public:
  CatalogueTable(std::string fileName, std::string table, std::vector<std::string> keyColumns);

  // -1 opened, 0 not (a missing or locked file shows the error box with the
  // full path; a missing table shows nothing).
  int16_t Open();
  // -1 closed, 0 when closing failed; no message.
  int16_t Close();
  bool IsOpen() const { return conn_.IsOpen(); }

  // Equal keys: 1 found (cursor on it, whole table current in key order) or 0.
  // Otherwise the number of rows whose every key column lies within its own
  // bounds, in key order, cursor on the first (on the last with keepLast).
  // -1 after a database error (reported).
  int16_t Search(std::span<const int16_t> low, std::span<const int16_t> high, bool keepLast);

  // Positions the cursor on the next (or previous) row to copy: 0, or 2 when
  // there is none (the cursor stays where it was).
  int16_t Step(bool forward);

  // Stores the row of the key: a new row when the key is missing. 0 stored,
  // 1 failed (reported).
  int16_t Write(std::span<const int16_t> key, const std::function<void(db::DaoRecordset&)>& store);
  // Deletes the row of the key; the cursor moves to the row that followed it.
  // 0 done (also when there was no such row), 1 failed (reported).
  int16_t Delete(std::span<const int16_t> key);

  // Opens the rows whose key columns equal the values as the current row set
  // (the look-ups). Database errors are raised to the caller.
  bool SelectEqual(std::span<const int16_t> key);

  // The current row set; valid after a successful Open.
  db::DaoRecordset& Rows() { return rs_; }
  void ClearReadStarted() { readStarted_ = false; }

  // Reports a database error raised while the module worked on this table.
  void Report(const vb::VbError& e);
  const std::string& FileName() const { return fileName_; }

 private:
  int16_t SearchOrThrow(std::span<const int16_t> low, std::span<const int16_t> high, bool keepLast);

  std::string fileName_;
  std::string table_;
  std::vector<std::string> keys_;
  db::Connection conn_;
  db::DaoRecordset rs_;
  bool readStarted_ = false;
};

// Column readers with the catalogue's Null rules.
int16_t IntOr(const db::DaoRecordset& rs, std::string_view column, int16_t ifNull);
int32_t LongOr(const db::DaoRecordset& rs, std::string_view column, int32_t ifNull);
float SngOr(const db::DaoRecordset& rs, std::string_view column, float ifNull);
std::string StrOr(const db::DaoRecordset& rs, std::string_view column, std::string_view ifNull);

}  // namespace catalogue
