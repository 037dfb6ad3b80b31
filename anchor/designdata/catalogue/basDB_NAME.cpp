#include "anchor/designdata/catalogue/basDB_NAME.h"

#include "anchor/designdata/catalogue/CatalogueTable.h"

namespace basDB_NAME {
namespace {

catalogue::CatalogueTable& Table() {
  static catalogue::CatalogueTable t("dbNAME.mdb", "NAME", {"NM_CODE", "NM_MECODE"});
  return t;
}

std::array<int16_t, 2> KeyOf(const typNAMEKEY& k) { return {k.intNmCode, k.intNmMeCode}; }

// The bounds of the last range search: a row read after it lies within
// them, or the file is damaged (its key index names rows of other keys).
struct Bounds {
  std::array<int16_t, 2> low{INT16_MIN, INT16_MIN}, high{INT16_MAX, INT16_MAX};
};
Bounds& LastSearch() {
  static Bounds b;
  return b;
}

void LoadNameRow(const db::DaoRecordset& rs, typNAMEREC& out) {
  typNAMEREC r;
  r.Key.intNmCode = catalogue::IntOr(rs, "NM_CODE", 0);
  r.Key.intNmMeCode = catalogue::IntOr(rs, "NM_MECODE", 0);
  for (int k = 1; k <= 10; ++k) {
    r.strNmPlate[k - 1] = catalogue::StrOr(rs, "NM_PLATE" + std::to_string(k), "");
    r.strNmNat[k - 1] = catalogue::StrOr(rs, "NM_NAT" + std::to_string(k), "");
  }
  out = std::move(r);
}

void StoreNameRow(db::DaoRecordset& rs, const typNAMEREC& r) {
  rs.SetField("NM_CODE", r.Key.intNmCode);
  rs.SetField("NM_MECODE", r.Key.intNmMeCode);
  for (int k = 1; k <= 10; ++k) {
    rs.SetField("NM_PLATE" + std::to_string(k), r.strNmPlate[k - 1]);
    rs.SetField("NM_NAT" + std::to_string(k), r.strNmNat[k - 1]);
  }
}

int16_t LookUp(int16_t code, int16_t meCode, int16_t no, const char* stem, std::string& name) {
  int16_t result = -1;
  auto& t = Table();
  try {
    std::array<int16_t, 2> key{code, meCode};
    if (!t.SelectEqual(key)) {
      result = 0;
    } else {
      // A number outside 0..9 names a column the table lacks, and a Null name
      // cannot become a text: both fail like a database error.
      db::Value v = t.Rows().Fields(stem + std::to_string(no + 1));
      if (v.IsNull())
        throw vb::VbError(db::errInvalidUseOfNull, "NAME", "Null の使い方が不正です。");
      name = v.AsString();
    }
  } catch (const vb::VbError& e) {
    t.Report(e);
  }
  t.ClearReadStarted();
  return result;
}

}  // namespace

int16_t OpenNameDB() { return Table().Open(); }
int16_t CloseNameDB() { return Table().Close(); }
bool BeginNameTrans() { return Table().BeginTrans(); }
bool CommitNameTrans() { return Table().CommitTrans(); }
void RollbackNameTrans() { Table().Rollback(); }

int16_t SearchName(const typNAMEKEY& low, const typNAMEKEY& high) {
  auto lo = KeyOf(low), hi = KeyOf(high);
  // A search of one key seeks it in the whole table, whose later rows the
  // reads go on to: only a range bounds them.
  LastSearch() = lo == hi ? Bounds{} : Bounds{lo, hi};
  return Table().Search(lo, hi, false);
}

int16_t ReadNextName(typNAMEREC& rec) {
  int16_t rc = Table().Step(true);
  if (rc != 0) return rc;
  typNAMEREC r;
  LoadNameRow(Table().Rows(), r);
  const Bounds& b = LastSearch();
  const auto key = KeyOf(r.Key);
  for (size_t i = 0; i < key.size(); ++i)
    if (key[i] < b.low[i] || key[i] > b.high[i])
      throw vb::VbError(db::kSqliteErrorBase + 11 /* SQLITE_CORRUPT */, "NAME",
                        "データベース エラー: データベース ファイルが壊れています。 (検索した範囲の外の行)");
  rec = std::move(r);
  return rc;
}

int16_t WriteName(const typNAMEREC& rec) {
  auto key = KeyOf(rec.Key);
  return Table().Write(key, [&](db::DaoRecordset& rs) { StoreNameRow(rs, rec); });
}

int16_t DeleteName(const typNAMEKEY& key) {
  auto k = KeyOf(key);
  return Table().Delete(k);
}

void ClearNameRec(typNAMEREC& rec) { rec = typNAMEREC{}; }

int16_t GetPlateName(int16_t code, int16_t meCode, int16_t no, std::string& name) {
  return LookUp(code, meCode, no, "NM_PLATE", name);
}
int16_t GetNutName(int16_t code, int16_t meCode, int16_t no, std::string& name) {
  return LookUp(code, meCode, no, "NM_NAT", name);
}

}  // namespace basDB_NAME
