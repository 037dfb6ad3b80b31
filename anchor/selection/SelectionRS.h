// The statements on the tables of the method-search database, one class per
// table. Each object owns the record set of its last statement (none before
// the first). Every value goes into the SQL as a bound parameter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "anchor/selection/SelectionData.h"
#include "common/dbxml/ADOFunction.h"

// What the three classes share.
class SelectionRS {
 public:
  SelectionRS() = default;
  SelectionRS(const SelectionRS&) = delete;
  SelectionRS& operator=(const SelectionRS&) = delete;
  ~SelectionRS() { ADOFunction::CloseRecordset(rs_); }

  // True at the end of the set. Fails (db::errObjectClosed) before the first
  // statement and after a statement that returns no rows.
  bool CheckDataEOF() const;
  // Moves on; true while a row is current.
  bool MoveNext();
  void CloseRS() { ADOFunction::CloseRecordset(rs_); }
  // Counts the rows; the set is left at its end.
  int32_t Count();

 protected:
  // The set, open; fails as CheckDataEOF does.
  db::Recordset& Set() const;
  // Fields of the current row: fail at the end, on Null and (integers) out
  // of the 16-bit range.
  int16_t Int16Field(const char* name) const;
  std::string TextField(const char* name) const;
  void Run(db::Connection& cn, const std::string& sql, const db::Params& params = {});

  ADOFunction::RecordsetPtr rs_;
};

class KikakuTypeRS : public SelectionRS {
 public:
  // KikakuTypeTBL back to BackupKikakuTypeTBL, all or nothing.
  void ExecuteSQL_DefaultKikakuType(db::Connection& cn);
  // A standard of a user-registered method: tendon kind 9.
  void ExecuteSQL_INSERTKikakuTypeUserEdit(db::Connection& cn, const KikakuTypeItem& item);
  // The standards of one method in KikakuID order.
  void ExecuteSQLKikakuType(db::Connection& cn, int32_t kouhouId);
  KikakuTypeItem GetKikakuTypeItem() const;
};

class KouhouListRS : public SelectionRS {
 public:
  // KouhouListTBL back to BackupKouhouListTBL, all or nothing.
  void ExecuteSQL_DefaultKouhouList(db::Connection& cn);
  // A user-registered method: listed, shown at the place of its id.
  void ExecuteSQL_INSERTKouhouListUserEdit(db::Connection& cn, const KouhouListItem& item);
  // The listed methods in DispNo order: of class 1 only when jyoukenId is 1,
  // else of every class.
  void ExecuteSQLKouhouList(db::Connection& cn, int16_t jyoukenId);
  // One method, when it is listed.
  void ExecuteSQLKouhouItem(db::Connection& cn, int16_t kouhouId);
  KouhouListItem GetKouhouListItem() const;
};

class CheckMarkRS : public SelectionRS {
 public:
  void ExecuteSQL_DELETECheckMarkNo(db::Connection& cn);
  void ExecuteSQL_INSERTCheckMarkNo(db::Connection& cn, const CheckMarkItem& item);
  // The delivered marks (read only).
  void ExecuteSQL_DefaultCheckMarkNo(db::Connection& cn);
  void ExecuteSQLCheckMarkNo(db::Connection& cn);
  // The marks of any of the listed properties with their method's DispNo,
  // in DispNo order; an empty list matches nothing.
  void ExecuteSQLCheckMarkNoList(db::Connection& cn, const std::vector<int16_t>& typeItemIds);
  CheckMarkItem GetCheckMarkNoItem() const;
};
