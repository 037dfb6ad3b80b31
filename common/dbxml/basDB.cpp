#include "common/dbxml/basDB.h"

#include "platform/msgbox/MsgBox.h"
#include "platform/system/system.h"

namespace basDB {

namespace {

void ShowMessage(const std::string& message) { msgbox::Show(message, msgbox::vbOKOnly); }

// The one place where the system's path form becomes a native path.
std::string DatabasePath(const std::string& path) { return sys::NativePath(path); }

constexpr const char* kRestore[] = {
    "DELETE FROM UniversalDanmenTBL",
    "INSERT INTO UniversalDanmenTBL SELECT * FROM BackupUniversalDanmenTBL",
    "DELETE FROM UniversalFrameTBL",
    "INSERT INTO UniversalFrameTBL SELECT * FROM BackupUniversalFrameTBL",
};

}  // namespace

bool OpenConnection(ConnectionPtr& cnn, const std::string& path) {
  if (cnn && cnn->IsOpen()) return true;
  return ConnectJet(cnn, path);
}

bool ConnectJet(ConnectionPtr& cnn, const std::string& path) {
  try {
    cnn = std::make_unique<db::Connection>();
    cnn->Open(DatabasePath(path));
    return true;
  } catch (const vb::VbError& e) {
    ShowMessage("『データベースに接続できませんでした。』" + e.Description());
  } catch (const std::exception& e) {
    ShowMessage(std::string("『データベースに接続できませんでした。』") + e.what());
  }
  cnn.reset();
  return false;
}

void OpenRecordset(ConnectionPtr& cnn, RecordsetPtr& rs, const std::string& sql, const db::Params& params) {
  rs = std::make_unique<db::Recordset>();
  if (!cnn) throw vb::VbError(91, "basDB", "オブジェクト変数または With ブロック変数が設定されていません。");
  rs->Open(*cnn, sql, params);
}

void CloseRecordset(RecordsetPtr& rs) {
  try {
    if (rs && rs->IsOpen()) rs->Close();
  } catch (...) {
  }
  rs.reset();
}

void CloseConnection(ConnectionPtr& cnn) {
  try {
    if (cnn && cnn->IsOpen()) cnn->Close();
  } catch (...) {
  }
  cnn.reset();
}

void RestoreUniversalTables() {
  ConnectionPtr cnn;
  RecordsetPtr rs;
  if (!OpenConnection(cnn, sys::GetAppPath() + "\\HanData\\dbHanryoku.mdb")) return;
  struct Closer {
    ConnectionPtr& c;
    RecordsetPtr& r;
    ~Closer() {
      CloseRecordset(r);
      CloseConnection(c);
    }
  } closer{cnn, rs};
  // A damaged file can read back other rows than it holds: the backups
  // would be copied wrong and the restore still look done. It goes to the
  // caller with the tables as they were.
  cnn->CheckIntegrity();
  // A DELETE whose INSERT fails must not leave the table empty: all four
  // statements stand or fall together.
  db::Transaction trans(*cnn);
  for (const char* sql : kRestore) OpenRecordset(cnn, rs, sql);
  trans.Commit();
}

}  // namespace basDB
