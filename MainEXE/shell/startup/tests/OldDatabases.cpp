#include "MainEXE/shell/startup/tests/OldDatabases.h"

#include <algorithm>

#include "MainEXE/shell/startup/AncDataRefer.h"
#include "platform/db/access/tests/JetFixture.h"
#include "platform/db/db.h"

namespace fs = std::filesystem;

namespace olddb {

using jetfixture::Cell;

std::vector<std::vector<db::Value>> Rows(db::Connection& c, const std::string& sql) {
  db::Recordset rs;
  rs.Open(c, sql);
  std::vector<std::vector<db::Value>> out;
  for (; !rs.Eof(); rs.MoveNext()) {
    std::vector<db::Value> row;
    for (int i = 0; i < rs.FieldCount(); ++i) row.push_back(rs.Fields(i));
    out.push_back(row);
  }
  return out;
}

void WriteOldDatabase(const fs::path& from, const fs::path& to, const std::string& extraRows) {
  db::Connection c;
  c.Open(from.string());
  std::vector<jetfixture::Table> tables;
  for (const std::string& t : c.TableNames()) {
    if (t == "FileVersionTBL") continue;
    jetfixture::Table jt{t, {}, {}};
    std::vector<std::string> cols;
    for (const auto& r : Rows(c, "SELECT name, type FROM pragma_table_info('" + t + "')")) {
      const std::string n = r[0].AsString(), type = r[1].AsString();
      if (n == "MT_MEDISPNO" || n == "DispNo") continue;
      cols.push_back(n);
      jt.columns.push_back({n, type == "TEXT"   ? jetfixture::Type::Text
                               : type == "REAL" ? jetfixture::Type::Double
                                                : jetfixture::Type::Long});
    }
    std::string where = " WHERE 1";
    if (t == "TMST") where = " WHERE NOT (MT_CODE = 1 AND MT_MECODE >= 18)";
    if (t == "TENDON") where = " WHERE NOT (TD_CODE = 1 AND TD_MECODE >= 18)";
    if (t == "NAME") where = " WHERE NOT (NM_CODE = 1 AND NM_MECODE >= 18)";
    if (t.find("Kouhou") != std::string::npos || t.find("Kikaku") != std::string::npos ||
        t.find("CheckMark") != std::string::npos)
      where = " WHERE KouhouID < 28";
    std::string list;
    for (const auto& n : cols) list += (list.empty() ? "" : ", ") + db::QuoteIdentifier(n);
    for (const auto& r : Rows(c, "SELECT " + list + " FROM " + db::QuoteIdentifier(t) + where + extraRows)) {
      std::vector<Cell> row;
      for (const auto& v : r) {
        switch (v.kind()) {
          case db::Value::Kind::Integer: row.push_back(v.AsLong()); break;
          case db::Value::Kind::Double: row.push_back(v.AsDouble()); break;
          case db::Value::Kind::Text: row.push_back(v.AsString()); break;
          default: row.push_back(std::monostate{});
        }
      }
      // The method master's count of makers before the KP anchor.
      if (t == "TMST" && r[0] == db::Value(1) && r[1] == db::Value(0))
        row[std::find(cols.begin(), cols.end(), "MT_STANUM") - cols.begin()] = int64_t{17};
      jt.rows.push_back(row);
    }
    tables.push_back(jt);
  }
  jetfixture::WriteJet4(to.string(), tables);
}

void WriteOldSet(const fs::path& programFolder) {
  for (const char* n : ancdataref::kDatabases)
    WriteOldDatabase(programFolder / "KorvelData" / "Default" / n, programFolder / "KorvelData" / n);
}

}  // namespace olddb
