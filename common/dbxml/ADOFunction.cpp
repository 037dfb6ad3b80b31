#include "common/dbxml/ADOFunction.h"

#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace ADOFunction {

void OpenConnection(ConnectionPtr& cn, const std::string& path) {
  auto c = std::make_unique<db::Connection>();
  c->Open(sys::NativePath(path));
  cn = std::move(c);
}

void ExecuteSQL(db::Connection& cn, RecordsetPtr& rs, const std::string& sql, const db::Params& params) {
  auto r = std::make_unique<db::Recordset>();
  r->Open(cn, sql, params);
  rs = std::move(r);
}

void CloseConnection(ConnectionPtr& cn) {
  if (!cn || !cn->IsOpen()) throw vb::VbError(db::errObjectClosed, "ADOFunction", "接続が開かれていません。");
  cn->Close();
  cn.reset();
}

void CloseRecordset(RecordsetPtr& rs) {
  if (!rs || !rs->IsOpen()) return;
  try {
    rs->Close();
  } catch (...) {
  }
  rs.reset();
}

bool MoveNextRecord(db::Recordset& rs) {
  if (!rs.Eof()) rs.MoveNext();
  return !rs.Eof();
}

bool TableExists(const db::Connection& cn, const std::string& table) {
  try {
    if (!cn.IsOpen()) return false;
    for (const std::string& name : cn.TableNames())
      if (name == table) return true;
  } catch (...) {
  }
  return false;
}

int32_t CountRecords(db::Recordset& rs) {
  rs.MoveFirst();
  int32_t n = 0;
  while (!rs.Eof()) {
    ++n;
    rs.MoveNext();
  }
  return n;
}

}  // namespace ADOFunction
