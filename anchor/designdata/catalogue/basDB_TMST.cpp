#include "anchor/designdata/catalogue/basDB_TMST.h"

#include "anchor/designdata/catalogue/CatalogueTable.h"

namespace basDB_TMST {
namespace {

using catalogue::IntOr;
using catalogue::LongOr;
using catalogue::StrOr;

catalogue::CatalogueTable& Table() {
  static catalogue::CatalogueTable t("dbTMST.mdb", "TMST", {"MT_CODE", "MT_MECODE"});
  return t;
}

std::string D(int n) { return std::to_string(n); }

using catalogue::Col;
using catalogue::HasField;

// A row from the module's table (by name) or from a whole-table read.
template <class Src>
void LoadTmstRow(Src& rs, typTMSTREC& out) {
  typTMSTREC r;
  r.MT_CODE = IntOr(rs, Col{"MT_CODE"}, 0);
  r.MT_MECODE = IntOr(rs, Col{"MT_MECODE"}, 0);
  r.MT_DLTFLG = StrOr(rs, Col{"MT_DLTFLG"}, "0");
  r.MT_INTFLG = StrOr(rs, Col{"MT_INTFLG"}, "0");
  r.MT_MENAME = StrOr(rs, Col{"MT_MENAME"}, "");
  // Databases of earlier editions lack the column.
  r.MT_MEDISPNO = HasField(rs, Col{"MT_MEDISPNO"}) ? IntOr(rs, Col{"MT_MEDISPNO"}, 0) : r.MT_MECODE;
  r.MT_STANUM = IntOr(rs, Col{"MT_STANUM"}, 0);
  for (int n = 1; n <= 7; ++n) {
    typTMSTSTA& s = r.MT_STA[n - 1];
    s.MT_STANAME = StrOr(rs, Col{"MT_STANAME", n}, "");
    s.MT_STATITL = StrOr(rs, Col{"MT_STATITL", n}, "");
    s.MT_SAKUF = StrOr(rs, Col{"MT_SAKUF", n}, "0");
    s.MT_PLATENO = IntOr(rs, Col{"MT_PLATENO", n}, 0);
    s.MT_NUTNO = IntOr(rs, Col{"MT_NUTNO", n}, 0);
    s.MT_TENLD[0] = LongOr(rs, Col{"MT_TENLD", n}, 0);
    s.MT_SURLD[0] = LongOr(rs, Col{"MT_SURLD", n}, 0);
    s.MT_TENLD[1] = LongOr(rs, Col{"MT_TENLD", n, "SI"}, 0);
    s.MT_SURLD[1] = LongOr(rs, Col{"MT_SURLD", n, "SI"}, 0);
    s.MT_TEITYAKUGU = IntOr(rs, Col{"MT_TEITYAKUGU", n}, -1);
  }
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 4; ++j)
      r.MT_TYPNAME[i - 1][j - 1] = StrOr(rs, Col{"MT_TYPNAME", i * 10 + j}, "");
  r.MT_ASS = StrOr(rs, Col{"MT_ASS"}, "");
  r.MT_VEK = IntOr(rs, Col{"MT_VEK"}, 0);
  out = std::move(r);
}

// Leaves MT_TEITYAKUGUn, MT_MEDISPNO, MT_VEK and MT_KAKOUKOU as stored.
void StoreTmstRow(db::DaoRecordset& rs, const typTMSTREC& r) {
  rs.SetField("MT_CODE", r.MT_CODE);
  rs.SetField("MT_MECODE", r.MT_MECODE);
  rs.SetField("MT_DLTFLG", r.MT_DLTFLG);
  rs.SetField("MT_INTFLG", r.MT_INTFLG);
  rs.SetField("MT_MENAME", r.MT_MENAME);
  rs.SetField("MT_STANUM", r.MT_STANUM);
  for (int n = 1; n <= 7; ++n) {
    const typTMSTSTA& s = r.MT_STA[n - 1];
    rs.SetField("MT_STANAME" + D(n), s.MT_STANAME);
    rs.SetField("MT_STATITL" + D(n), s.MT_STATITL);
    rs.SetField("MT_SAKUF" + D(n), s.MT_SAKUF);
    rs.SetField("MT_PLATENO" + D(n), s.MT_PLATENO);
    rs.SetField("MT_NUTNO" + D(n), s.MT_NUTNO);
    rs.SetField("MT_TENLD" + D(n), s.MT_TENLD[0]);
    rs.SetField("MT_SURLD" + D(n), s.MT_SURLD[0]);
    rs.SetField("MT_TENLD" + D(n) + "SI", s.MT_TENLD[1]);
    rs.SetField("MT_SURLD" + D(n) + "SI", s.MT_SURLD[1]);
  }
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 4; ++j) rs.SetField("MT_TYPNAME" + D(i) + D(j), r.MT_TYPNAME[i - 1][j - 1]);
  rs.SetField("MT_ASS", r.MT_ASS);
}

// Runs one look-up: f reads the outputs from the row found.
template <class F>
int16_t LookUp(int16_t code, int16_t meCode, F&& f) {
  int16_t result = -1;
  auto& t = Table();
  try {
    std::array<int16_t, 2> key{code, meCode};
    if (!t.SelectEqual(key))
      result = 0;
    else
      f(t.Rows());
  } catch (const vb::VbError& e) {
    t.Report(e);
    return result;
  }
  t.ClearReadStarted();
  return result;
}

// A Null in a column a look-up reads is a database error.
db::Value Required(const db::DaoRecordset& rs, const std::string& col) {
  db::Value v = rs.Fields(col);
  if (v.IsNull()) throw vb::VbError(db::errInvalidUseOfNull, "TMST", "Null の使い方が不正です。");
  return v;
}

}  // namespace

int16_t OpenTmstDB() { return Table().Open(); }
int16_t CloseTmstDB() { return Table().Close(); }
bool BeginTmstTrans() { return Table().BeginTrans(); }
bool CommitTmstTrans() { return Table().CommitTrans(); }
void RollbackTmstTrans() { Table().Rollback(); }

int16_t SearchTmst(int16_t lowCode, int16_t lowMeCode, int16_t highCode, int16_t highMeCode) {
  std::array<int16_t, 2> lo{lowCode, lowMeCode}, hi{highCode, highMeCode};
  return Table().Search(lo, hi, false);
}

int16_t ReadNextTmst(typTMSTREC& rec) {
  int16_t rc = Table().Step(true);
  if (rc == 0) LoadTmstRow(Table().Rows(), rec);
  return rc;
}

namespace {
auto RowsInto(std::vector<typTMSTREC>& rows) {
  return catalogue::RowsInto(rows, [](catalogue::BulkRow& row, typTMSTREC& r) { LoadTmstRow(row, r); });
}
}  // namespace

bool ReadAllTmst(std::vector<typTMSTREC>& rows) {
  return catalogue::ReadWholeTable("dbTMST.mdb", "TMST", {"MT_CODE", "MT_MECODE"}, RowsInto(rows));
}

bool ReadAllTmstQuietly(const std::string& path, std::vector<typTMSTREC>& rows) {
  return catalogue::ReadWholeTableQuietly(path, "TMST", {"MT_CODE", "MT_MECODE"}, RowsInto(rows));
}

int16_t WriteTmst(const typTMSTREC& rec) {
  std::array<int16_t, 2> key{rec.MT_CODE, rec.MT_MECODE};
  return Table().Write(key, [&](db::DaoRecordset& rs) { StoreTmstRow(rs, rec); });
}

void ClearTmstRec(typTMSTREC& rec) {
  rec.MT_CODE = 0;
  rec.MT_MECODE = 0;
  rec.MT_DLTFLG = "0";
  rec.MT_INTFLG = "0";
  rec.MT_MENAME.clear();
  rec.MT_STANUM = 0;
  for (auto& s : rec.MT_STA) {
    int16_t keep = s.MT_TEITYAKUGU;
    s = typTMSTSTA{};
    s.MT_TEITYAKUGU = keep;
  }
  for (auto& row : rec.MT_TYPNAME)
    for (auto& t : row) t.clear();
  rec.MT_ASS.clear();
}

int16_t GetPlateNo(int16_t code, int16_t meCode, int16_t staIndex, int16_t& plateNo,
                   std::string& meName, std::string& staName) {
  return LookUp(code, meCode, [&](const db::DaoRecordset& rs) {
    plateNo = Required(rs, "MT_PLATENO" + D(staIndex + 1)).AsInt16();
    staName = Required(rs, "MT_STANAME" + D(staIndex + 1)).AsString();
    meName = Required(rs, "MT_MENAME").AsString();
  });
}

int16_t GetNutNo(int16_t code, int16_t meCode, int16_t staIndex, int16_t& nutNo,
                 std::string& meName, std::string& staName) {
  return LookUp(code, meCode, [&](const db::DaoRecordset& rs) {
    nutNo = Required(rs, "MT_NUTNO" + D(staIndex + 1)).AsInt16();
    staName = Required(rs, "MT_STANAME" + D(staIndex + 1)).AsString();
    meName = Required(rs, "MT_MENAME").AsString();
  });
}

int16_t GetTeityakugu(int16_t code, int16_t meCode, int16_t staIndex, int16_t& kind) {
  return LookUp(code, meCode, [&](const db::DaoRecordset& rs) {
    kind = Required(rs, "MT_TEITYAKUGU" + D(staIndex + 1)).AsInt16();
  });
}

int16_t GetKakoukou(int16_t code, int16_t meCode, int16_t /*staIndex*/, int16_t& kind) {
  return LookUp(code, meCode,
                [&](const db::DaoRecordset& rs) { kind = Required(rs, "MT_KAKOUKOU").AsInt16(); });
}

}  // namespace basDB_TMST
