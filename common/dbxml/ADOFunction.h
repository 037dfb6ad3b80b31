// The ADO helper operations through which the anchor component reaches its
// method-search database (and, for one reading, the method master). None of
// them shows a message: errors of the database layer reach the caller,
// except where an operation says otherwise.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/dbxml/basDB.h"
#include "platform/db/db.h"

namespace ADOFunction {

using ConnectionPtr = basDB::ConnectionPtr;
using RecordsetPtr = basDB::RecordsetPtr;

// A new connection to the database file at path (the system's form,
// backslashes allowed), opened.
void OpenConnection(ConnectionPtr& cn, const std::string& path);
// Runs sql (values bound to its "?") and stores the rows it returns in rs;
// an action statement leaves rs holding a closed set.
void ExecuteSQL(db::Connection& cn, RecordsetPtr& rs, const std::string& sql, const db::Params& params = {});
// Closes and releases; a connection that is not open is an error
// (db::errObjectClosed).
void CloseConnection(ConnectionPtr& cn);
// Nothing for an empty or closed set; otherwise closes (errors dropped) and
// releases.
void CloseRecordset(RecordsetPtr& rs);
// Moves on unless at the end; true when a row is current afterwards.
bool MoveNextRecord(db::Recordset& rs);
// True when the database holds a table of exactly this name (case matters);
// false otherwise and on any error.
bool TableExists(const db::Connection& cn, const std::string& table);
// Counts from the first row to the end; the set is left at its end.
int32_t CountRecords(db::Recordset& rs);

}  // namespace ADOFunction
