#include "anchor/selection/SelectionRS.h"

#include "platform/vb/vb.h"

namespace {

[[noreturn]] void NoSet() {
  throw vb::VbError(db::errObjectClosed, "SelectionRS", "オブジェクトが閉じている場合は、操作は許可されません。");
}

// Delete then copy the backup rows, in one transaction.
void Restore(db::Connection& cn, const char* table) {
  db::Transaction tr(cn);
  cn.Execute(std::string("DELETE FROM ") + table);
  cn.Execute(std::string("INSERT INTO ") + table + " SELECT * FROM Backup" + table);
  tr.Commit();
}

}  // namespace

db::Recordset& SelectionRS::Set() const {
  if (!rs_ || !rs_->IsOpen()) NoSet();
  return *rs_;
}

bool SelectionRS::CheckDataEOF() const { return Set().Eof(); }
bool SelectionRS::MoveNext() { return ADOFunction::MoveNextRecord(Set()); }
int32_t SelectionRS::Count() { return ADOFunction::CountRecords(Set()); }

int16_t SelectionRS::Int16Field(const char* name) const { return Set().Fields(name).AsInt16(); }

std::string SelectionRS::TextField(const char* name) const {
  const db::Value& v = Set().Fields(name);
  if (v.IsNull()) throw vb::VbError(db::errInvalidUseOfNull, "SelectionRS", "Null の使い方が不正です。");
  return v.AsString();
}

void SelectionRS::Run(db::Connection& cn, const std::string& sql, const db::Params& params) {
  ADOFunction::CloseRecordset(rs_);
  ADOFunction::ExecuteSQL(cn, rs_, sql, params);
}

// ------------------------------------------------------------ KikakuTypeRS

void KikakuTypeRS::ExecuteSQL_DefaultKikakuType(db::Connection& cn) {
  ADOFunction::CloseRecordset(rs_);
  Restore(cn, "KikakuTypeTBL");
}

void KikakuTypeRS::ExecuteSQL_INSERTKikakuTypeUserEdit(db::Connection& cn, const KikakuTypeItem& item) {
  Run(cn, "INSERT INTO KikakuTypeTBL ( KouhouID , KikakuID , KikakuName , KouhouTypeID ) VALUES ( ? , ? , ? , 9 )",
      {item.KouhouID, item.KikakuID, item.KikakuName});
}

void KikakuTypeRS::ExecuteSQLKikakuType(db::Connection& cn, int32_t kouhouId) {
  Run(cn, "SELECT * FROM KikakuTypeTBL WHERE KouhouID = ? ORDER BY KikakuID", {kouhouId});
}

KikakuTypeItem KikakuTypeRS::GetKikakuTypeItem() const {
  KikakuTypeItem it;
  it.KouhouTypeID = Int16Field("KouhouTypeID");
  it.KouhouID = Int16Field("KouhouID");
  it.KikakuName = TextField("KikakuName");
  it.KikakuID = Int16Field("KikakuID");
  return it;
}

// ------------------------------------------------------------ KouhouListRS

void KouhouListRS::ExecuteSQL_DefaultKouhouList(db::Connection& cn) {
  ADOFunction::CloseRecordset(rs_);
  Restore(cn, "KouhouListTBL");
}

void KouhouListRS::ExecuteSQL_INSERTKouhouListUserEdit(db::Connection& cn, const KouhouListItem& item) {
  Run(cn,
      "INSERT INTO KouhouListTBL ( KouhouID , KouhouName , JyoukenID , DelFlag , DispNo ) VALUES ( ? , ? , ? , 0 , ? )",
      {item.KouhouID, item.KouhouName, item.JyoukenID, item.KouhouID});
}

void KouhouListRS::ExecuteSQLKouhouList(db::Connection& cn, int16_t jyoukenId) {
  if (jyoukenId == 1)
    Run(cn, "SELECT * FROM KouhouListTBL WHERE JyoukenID = ? AND DelFlag = 0 ORDER BY DispNo ", {1});
  else
    Run(cn, "SELECT * FROM KouhouListTBL WHERE DelFlag = 0 ORDER BY DispNo ");
}

void KouhouListRS::ExecuteSQLKouhouItem(db::Connection& cn, int16_t kouhouId) {
  Run(cn, "SELECT * FROM KouhouListTBL WHERE KouhouID = ? AND DelFlag = 0", {kouhouId});
}

KouhouListItem KouhouListRS::GetKouhouListItem() const {
  KouhouListItem it;
  it.KouhouID = Int16Field("KouhouID");
  it.KouhouName = TextField("KouhouName");
  it.JyoukenID = Int16Field("JyoukenID");
  it.DelFlag = Int16Field("DelFlag");
  return it;
}

// ------------------------------------------------------------- CheckMarkRS

void CheckMarkRS::ExecuteSQL_DELETECheckMarkNo(db::Connection& cn) { Run(cn, "DELETE FROM CheckMarkTBL"); }

void CheckMarkRS::ExecuteSQL_INSERTCheckMarkNo(db::Connection& cn, const CheckMarkItem& item) {
  Run(cn, "INSERT INTO CheckMarkTBL ( KouhouID , TypeItemID ) values ( ? , ? )", {item.KouhouID, item.CheckMarkNo});
}

void CheckMarkRS::ExecuteSQL_DefaultCheckMarkNo(db::Connection& cn) { Run(cn, "SELECT * FROM BackupCheckMarkTBL"); }

void CheckMarkRS::ExecuteSQLCheckMarkNo(db::Connection& cn) { Run(cn, "SELECT * FROM CheckMarkTBL"); }

void CheckMarkRS::ExecuteSQLCheckMarkNoList(db::Connection& cn, const std::vector<int16_t>& typeItemIds) {
  // One bound term per property; the empty list matches no row.
  db::Params params(typeItemIds.begin(), typeItemIds.end());
  if (params.empty()) params.emplace_back(-99);
  std::string where = " Where ";
  for (size_t i = 0; i < params.size(); ++i) where += i ? " OR CheckMarkTBL.TypeItemID = ?" : "CheckMarkTBL.TypeItemID = ?";
  Run(cn,
      "SELECT CheckMarkTBL.* , KouhouListTBL.DispNo FROM CheckMarkTBL INNER JOIN KouhouListTBL ON "
      "CheckMarkTBL.KouhouID = KouhouListTBL.KouhouID " +
          where + " ORDER BY KouhouListTBL.DispNo",
      params);
}

CheckMarkItem CheckMarkRS::GetCheckMarkNoItem() const {
  CheckMarkItem it;
  it.CheckMarkNo = Int16Field("TypeItemID");
  it.KouhouID = Int16Field("KouhouID");
  return it;
}
