// Connections and recordsets for the program's readers of the catalogue
// databases, and the restore of the reaction-body universal-frame tables.
#pragma once

#include <memory>
#include <string>

#include "platform/db/db.h"

namespace basDB {

using ConnectionPtr = std::unique_ptr<db::Connection>;
using RecordsetPtr = std::unique_ptr<db::Recordset>;

// True when cnn is open; an open connection is kept, otherwise ConnectJet.
// path is in the system's form (backslashes allowed).
bool OpenConnection(ConnectionPtr& cnn, const std::string& path);
// Replaces cnn by a new connection to the database at path. On failure the
// message "『データベースに接続できませんでした。』" + the error's text is shown
// (msgbox::Show: a real box once the window layer installs its handler),
// cnn is released and the result is false.
bool ConnectJet(ConnectionPtr& cnn, const std::string& path);
// Replaces rs by a new forward-only recordset of sql on cnn (values bound
// to its "?"). An action statement runs and leaves rs closed. Errors go to
// the caller.
void OpenRecordset(ConnectionPtr& cnn, RecordsetPtr& rs, const std::string& sql, const db::Params& params = {});
// Close when open, then release; errors while closing are dropped.
void CloseRecordset(RecordsetPtr& rs);
void CloseConnection(ConnectionPtr& cnn);

// Copies the backup tables of the universal sections and frames over the
// live ones in the program folder's HanData\dbHanryoku.mdb, all in one
// transaction: a failure, or a database that fails its integrity check,
// leaves both tables as they were and goes to the caller.
void RestoreUniversalTables();

}  // namespace basDB
