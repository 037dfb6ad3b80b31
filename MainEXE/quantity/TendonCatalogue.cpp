/*
 * Reads the anchor catalogue for the quantity take-off, turning records of the TMST, TENDON and
 * NAME tables into lists and plain structs. The caller supplies the open connection; each loader
 * runs its own query on it and keeps nothing between calls. The codes an earlier list returns are
 * the arguments of the next: a steel leads to its methods, these to grades, and all three to
 * tendons. A grade of -1 means that no grade condition applies, and the queries share one helper
 * that leaves the condition out.
 */
#include "MainEXE/quantity/TendonCatalogue.h"

#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace suuryoucat {

namespace {

// The numeric readers turn a database NULL into 0, so a blank cell and a stored 0 look the same to
// callers.
int16_t I16(const db::Value& v) { return v.IsNull() ? 0 : v.AsInt16(); }
int32_t I32(const db::Value& v) { return v.IsNull() ? 0 : v.AsInt32(); }
float F(const db::Value& v) { return v.IsNull() ? 0.0f : v.AsFloat(); }
std::string S(const db::Value& v) { return v.AsString(); }

// "AND TD_STCODE = ?" unless the grade is -1.
std::string GradeFilter(int16_t grade, db::Params& p) {
  // Has two results that belong together: the SQL text and the parameter appended to p. The text
  // must stand in the statement where p has the grade, after the conditions already bound and
  // before those bound later.
  if (grade == -1) return {};
  p.emplace_back(grade);
  return " AND TD_STCODE = ?";
}

// The tendons of a steel and method (and grade unless -1), by
// nominal number.
void OpenTendons(db::Recordset& rs, db::Connection& tendon, const std::string& columns, int16_t steel,
                 int16_t method, int16_t grade) {
  db::Params p{steel, method};
  // Must run before Open, as it also completes p: steel 2, method 1, grade 3 bind {2, 1, 3} to
  // three question marks, while grade -1 leaves {2, 1} for two.
  const std::string where = GradeFilter(grade, p);
  rs.Open(tendon, "SELECT " + columns + " FROM TENDON WHERE TD_CODE = ? AND TD_MECODE = ?" + where + " ORDER BY TD_NUM",
          p);
}

}  // namespace

std::string AncDbPath(const std::string& fileName) {
  return sys::NativePath(sys::GetAppPath() + "\\KorvelData\\AncDB00\\" + fileName);
}

std::vector<ListItem> KouzaiList(db::Connection& tmst) {
  std::vector<ListItem> out;
  db::Recordset rs;
  // TMST holds steels and methods side by side; a record with MT_MECODE 0 stands for the steel
  // itself. No order is requested, so a position in this list carries no meaning, only the code in
  // data does.
  rs.Open(tmst,
          "SELECT MT_CODE, MT_MECODE, MT_MENAME, MT_DLTFLG FROM TMST "
          "WHERE MT_MECODE = 0 AND MT_CODE <> 9 AND MT_DLTFLG = '0'");
  for (; !rs.Eof(); rs.MoveNext()) out.push_back({S(rs.Fields("MT_MENAME")), I16(rs.Fields("MT_CODE"))});
  return out;
}

std::vector<ListItem> KouhouList(db::Connection& tmst, int16_t steel) {
  std::vector<ListItem> out;
  db::Recordset rs;
  // MT_MEDISPNO sets the order shown, while the code kept with an entry is MT_MECODE, so codes
  // need not rise down the list.
  rs.Open(tmst,
          "SELECT MT_CODE, MT_MECODE, MT_MENAME, MT_DLTFLG, MT_MEDISPNO FROM TMST "
          "WHERE MT_MECODE <> 0 AND MT_CODE = ? AND MT_DLTFLG = '0' ORDER BY MT_CODE, MT_MEDISPNO",
          {steel});
  for (; !rs.Eof(); rs.MoveNext()) out.push_back({S(rs.Fields("MT_MENAME")), I16(rs.Fields("MT_MECODE"))});
  return out;
}

KikakuList GetKikakuList(db::Connection& tmst, int16_t steel, int16_t method) {
  KikakuList out;
  db::Recordset rs;
  rs.Open(tmst,
          "SELECT MT_CODE, MT_MECODE, MT_STANUM, MT_STANAME1, MT_STANAME2, MT_STANAME3, MT_STANAME4, "
          "MT_STANAME5 FROM TMST WHERE MT_CODE = ? AND MT_MECODE = ?",
          {steel, method});
  // An unknown pair gives an enabled but empty list, which differs from the disabled list of a
  // one-grade method below.
  if (rs.Eof()) return out;
  const int n = I16(rs.Fields("MT_STANUM"));
  if (n == 1) {
    out.enabled = false;
    return out;
  }
  // The grade code is the name's number less one: MT_STANAME1 gives 0 and MT_STANAME3 gives 2.
  // These codes are later compared with TD_STCODE. The limit of 5 matches the name columns
  // selected above.
  for (int i = 1; i <= std::min(n, 5); ++i)
    out.items.push_back({S(rs.Fields("MT_STANAME" + std::to_string(i))), static_cast<int16_t>(i - 1)});
  return out;
}

std::vector<ListItem> YobinaList(db::Connection& tendon, int16_t steel, int16_t method, int16_t grade) {
  std::vector<ListItem> out;
  db::Recordset rs;
  OpenTendons(rs, tendon, "TD_CODE, TD_MECODE, TD_STCODE, TD_NUM, TD_NAME", steel, method, grade);
  for (; !rs.Eof(); rs.MoveNext()) out.push_back({S(rs.Fields("TD_NAME")), I16(rs.Fields("TD_NUM"))});
  return out;
}

bool GetTendonQuantityData(db::Connection& tendon, int16_t steel, int16_t method, int16_t grade,
                           int16_t nominal, int16_t longType, TendonQuantity& out) {
  db::Params p{steel, method};
  const std::string where = GradeFilter(grade, p);
  // Bound last because its question mark follows the optional grade condition.
  p.emplace_back(nominal);
  db::Recordset rs;
  rs.Open(tendon,
          "SELECT TD_CODE, TD_MECODE, TD_STCODE, TD_NUM, TD_MAN1, TD_FIX1, TD_RNG1, TD_MAN2, TD_FIX2, "
          "TD_RNG2, TD_RSI_Mansyon, TD_SSL_Shiatutai, TD_Kusabi_SentanLen FROM TENDON "
          "WHERE TD_CODE = ? AND TD_MECODE = ?" + where + " AND TD_NUM = ? ORDER BY TD_STCODE",
          p);
  // A missing tendon is no error: the result is still true and out keeps the caller's values.
  if (rs.Eof()) return true;
  if (steel == 2 && method == 1) {
    // Without a grade the first row decides, which is the lowest TD_STCODE because of the ORDER
    // BY.
    const int st = grade == -1 ? I16(rs.Fields("TD_STCODE")) : grade;
    int set = 0;
    if (st == 0 || st == 1) set = 1;
    // Only grades 2 and 3 heed longType: grade 3 with longType 1 reads TD_MAN2, TD_FIX2 and
    // TD_RNG2, with longType 0 the columns ending in 1. Another grade number leaves set at 0 and
    // the three values untouched.
    if (st == 2 || st == 3) set = longType != 0 ? 2 : 1;
    if (set != 0) {
      const std::string k = std::to_string(set);
      out.man = F(rs.Fields("TD_MAN" + k));
      out.fix = F(rs.Fields("TD_FIX" + k));
      out.rng = F(rs.Fields("TD_RNG" + k));
    }
  }
  out.rsi = F(rs.Fields("TD_RSI_Mansyon"));
  out.ssl = F(rs.Fields("TD_SSL_Shiatutai"));
  out.wedge = F(rs.Fields("TD_Kusabi_SentanLen"));
  return true;
}

MethodGroup GetMethodGroup(int16_t steel, int16_t method, int16_t grade) {
  if (steel == 1) {
    switch (method) {
      case 7: return MethodGroup::SSL;
      case 15: case 16: return MethodGroup::SSLMP;
      case 17: return MethodGroup::RSI;
      case 6: case 8: return MethodGroup::KTB;
      case 19: return MethodGroup::Kusabi;
      default: return MethodGroup::None;
    }
  }
  // The one group that depends on the grade, so it cannot appear before a grade is chosen. For
  // steel 1 the method alone decides.
  if (steel == 2 && method == 1 && (grade == 2 || grade == 3)) return MethodGroup::SEEE;
  return MethodGroup::None;
}

bool IsPlateInputNeeded(MethodGroup g, int hanryokuIndex) {
  // With no reaction body chosen (-1) the plate is still asked for, and outside the KTB group the
  // index has no effect, even if an earlier choice remains in it.
  return !(g == MethodGroup::KTB && (hanryokuIndex == 0 || hanryokuIndex == 1));
}

std::string BousyokuLabel(int16_t type) {
  if (type == -1) return {};
  return type == 0 ? "簡易防食" : "二重防食";
}

SakukoukeiTable LoadSakukoukei(db::Connection& tmst, db::Connection& tendon, int16_t steel, int16_t method,
                               int16_t grade) {
  SakukoukeiTable t;
  {
    db::Recordset rs;
    rs.Open(tmst, "SELECT * FROM TMST WHERE MT_CODE = ? AND MT_MECODE = ? ORDER BY MT_MECODE", {steel, method});
    for (; !rs.Eof(); rs.MoveNext()) {
      // Grade -1 reads MT_SAKUF1 like grade 0, and grade 2 reads MT_SAKUF3.
      const std::string col = "MT_SAKUF" + std::to_string(grade == -1 ? 1 : grade + 1);
      if (rs.HasField(col)) {
        const std::string v = S(rs.Fields(col));
        if (!vb::Trim(v).empty() && vb::IsNumeric(v)) {
          // Stored numbers 0 to 4 become columns 2 to 6, so "1" gives 3. A "7" would give 9 and is
          // ignored, leaving standardCol as it was.
          const int c = static_cast<int>(vb::CDbl(v)) + 2;
          if (c >= 2 && c <= 6) t.standardCol = c;
        }
      }
      for (int i = 1; i <= 5; ++i) {
        std::string h;
        for (int j = 1; j <= 4; ++j) {
          const std::string name = "MT_TYPNAME" + std::to_string(i) + std::to_string(j);
          const std::string text = rs.HasField(name) ? S(rs.Fields(name)) : std::string();
          if (text.empty()) continue;
          h += (j == 1 ? "" : "\r") + text;
        }
        // A drilling type without any text gets the single space that the struct also starts with.
        t.headings[static_cast<size_t>(i - 1)] = h.empty() ? " " : h;
      }
    }
  }
  db::Recordset rs;
  OpenTendons(rs, tendon, "*", steel, method, grade);
  for (; !rs.Eof(); rs.MoveNext()) {
    SakukoukeiTable::Row row;
    row.name = S(rs.Fields("TD_NAME"));
    for (int i = 1; i <= 5; ++i) row.saku[static_cast<size_t>(i - 1)] = I32(rs.Fields("TD_SAKU" + std::to_string(i)));
    t.rows.push_back(std::move(row));
  }
  return t;
}

std::vector<std::pair<std::string, int32_t>> LoadYotyou(db::Connection& tendon, int16_t steel, int16_t method,
                                                        int16_t grade) {
  std::vector<std::pair<std::string, int32_t>> out;
  db::Recordset rs;
  OpenTendons(rs, tendon, "TD_CODE, TD_MECODE, TD_STCODE, TD_REMAIN, TD_NAME", steel, method, grade);
  // A list of pairs, not a map, so with grade -1 a nominal name found under several grades keeps
  // all its rows.
  for (; !rs.Eof(); rs.MoveNext()) out.emplace_back(S(rs.Fields("TD_NAME")), I32(rs.Fields("TD_REMAIN")));
  return out;
}

std::vector<std::string> LoadPlateTypes(db::Connection& name, int16_t steel, int16_t method) {
  std::vector<std::string> out;
  std::string cols;
  for (int k = 1; k <= 10; ++k) cols += (k == 1 ? "" : " , ") + std::string("NM_PLATE") + std::to_string(k);
  db::Recordset rs;
  rs.Open(name, "SELECT NM_CODE , NM_MECODE , " + cols + " FROM NAME WHERE NM_CODE = ? AND NM_MECODE = ? ORDER BY NM_MECODE",
          {steel, method});
  for (; !rs.Eof(); rs.MoveNext())
    for (int k = 1; k <= 10; ++k) {
      const std::string t = S(rs.Fields("NM_PLATE" + std::to_string(k)));
      if (!t.empty()) out.push_back(t);
    }
  return out;
}

std::vector<PlateRow> LoadPlateSizes(db::Connection& tendon, int16_t steel, int16_t method, int16_t grade,
                                     int plateTypeIndex) {
  std::vector<PlateRow> out;
  // The index becomes part of a column name, so it is limited before the SQL is built: 0 reads
  // TD_PLTLEG1 and TD_PLTTHK1, 9 those ending in 10.
  if (plateTypeIndex < 0 || plateTypeIndex > 9) return out;
  const std::string k = std::to_string(plateTypeIndex + 1);
  db::Recordset rs;
  OpenTendons(rs, tendon, "TD_CODE, TD_MECODE, TD_STCODE, TD_NUM, TD_NAME, TD_PLTLEG" + k + ", TD_PLTTHK" + k, steel,
              method, grade);
  for (; !rs.Eof(); rs.MoveNext())
    out.push_back({S(rs.Fields("TD_NAME")), I32(rs.Fields("TD_PLTLEG" + k)), I32(rs.Fields("TD_PLTTHK" + k))});
  return out;
}

}  // namespace suuryoucat
