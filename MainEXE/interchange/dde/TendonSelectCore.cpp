/*
 * Fills the dialog's lists by opening both databases, running one query and closing them again
 * within each call. The codes picked in one list narrow the next, from steel kind through method
 * and standard to the nominal entries. Rows arrive through ForRows, which swallows database
 * errors, so callers get a shorter or empty list instead of an exception. The request and answer
 * functions work on text alone.
 */
#include "MainEXE/interchange/dde/TendonSelectCore.h"

#include "MainEXE/interchange/dde/VEK3DRead.h"
#include "platform/vb/vb.h"

namespace tendonselect {

namespace {

// The blanks belong to the separator; CutCsvField trims them off again when it cuts such a text.
constexpr const char* kSep = " , ";

// Rows of a statement, or none when it fails (the lists then stay empty).
template <class Fn>
void ForRows(basDB::ConnectionPtr& cnn, const std::string& sql, const db::Params& params, Fn fn) {
  basDB::RecordsetPtr rs;
  try {
    basDB::OpenRecordset(cnn, rs, sql, params);
    while (rs && !rs->Eof()) {
      fn(*rs);
      rs->MoveNext();
    }
  } catch (const vb::VbError&) {
  }
  // Reached after a caught VbError too, so the recordset is closed either way; rows handled before
  // the error keep their effect.
  basDB::CloseRecordset(rs);
}

// The standard-dependent column of TMST or TENDON for a 1-based number
// within its range; the name is built only from that number.
std::string Numbered(const char* stem, int32_t n, int32_t max) {
  if (n < 1 || n > max) return {};
  return std::string(stem) + std::to_string(n);
}

}  // namespace

std::string Databases::Path(const char* file) const { return folder_ + "KorvelData\\AncDB00\\" + file; }

bool Databases::Open() {
  return basDB::OpenConnection(tmst_, Path("dbTMST.mdb")) && basDB::OpenConnection(tendon_, Path("dbTENDON.mdb"));
}

// Runs after a failed Open as well, when perhaps only tmst_ is open, and once more from the
// destructor.
void Databases::Close() {
  basDB::CloseConnection(tmst_);
  basDB::CloseConnection(tendon_);
}

std::vector<Entry> Databases::Kouzai() {
  std::vector<Entry> out;
  if (Open())
    ForRows(tmst_, "SELECT MT_MENAME, MT_CODE FROM TMST WHERE MT_MECODE = 0 AND MT_CODE <> 9 AND MT_DLTFLG = ?",
            {"0"}, [&](const db::Recordset& r) {
              out.push_back({r.Fields("MT_MENAME").AsString(), r.Fields("MT_CODE").AsInt32()});
            });
  Close();
  return out;
}

std::vector<Entry> Databases::Kouhou(int32_t c) {
  std::vector<Entry> out;
  if (Open())
    ForRows(tmst_,
            "SELECT MT_MENAME, MT_MECODE FROM TMST WHERE MT_MECODE <> 0 AND MT_CODE = ? AND MT_DLTFLG = ? "
            "ORDER BY MT_CODE, MT_MEDISPNO",
            {c, "0"}, [&](const db::Recordset& r) {
              out.push_back({r.Fields("MT_MENAME").AsString(), r.Fields("MT_MECODE").AsInt32()});
            });
  Close();
  return out;
}

Standards Databases::Kikaku(int32_t c, int32_t m) {
  Standards s;
  if (Open())
    ForRows(tmst_, "SELECT * FROM TMST WHERE MT_CODE = ? AND MT_MECODE = ?", {c, m}, [&](const db::Recordset& r) {
      const int32_t n = r.Fields("MT_STANUM").AsInt32();
      // A single standard leaves nothing to choose, so names stays empty.
      if (n == 1) {
        s.enabled = false;
        return;
      }
      // The item data is zero-based while the columns count from 1: MT_STANAME1 gets data 0. The
      // table's columns end at 7, whatever MT_STANUM says.
      for (int32_t i = 1; i <= n && i <= 7; ++i)
        s.names.push_back({r.Fields(Numbered("MT_STANAME", i, 7)).AsString(), i - 1});
    });
  Close();
  return s;
}

std::vector<Nominal> Databases::Yobina(int32_t c, int32_t m, int32_t t) {
  std::vector<Nominal> out;
  if (!Open()) {
    Close();
    return out;
  }
  int32_t v = 0;
  if (c != -1 && m != -1)
    ForRows(tmst_, "SELECT * FROM TMST WHERE MT_CODE = ? AND MT_MECODE = ?", {c, m}, [&](const db::Recordset& r) {
      // t is the zero-based item data from Kikaku, so t = 2 reads MT_SAKUF3; -1, no standard,
      // falls back to column 1.
      const std::string col = Numbered("MT_SAKUF", t == -1 ? 1 : t + 1, 7);
      if (!col.empty()) v = static_cast<int32_t>(vb::Val(r.Fields(col).AsString()));
    });
  // The value found selects the diameter column: 2 gives TD_SAKU3, and no row leaves 0 and thus
  // TD_SAKU1. Above 4 the name is empty, and the diameter stays blank with saku 0.
  const std::string saku = Numbered("TD_SAKU", v + 1, 5);
  std::string sql = "SELECT * FROM TENDON WHERE TD_CODE = ? AND TD_MECODE = ?";
  db::Params params{c, m};
  if (t != -1) {
    sql += " AND TD_STCODE = ?";
    params.push_back(t);
  }
  sql += " ORDER BY TD_NUM";
  ForRows(tendon_, sql, params, [&](const db::Recordset& r) {
    Nominal n;
    n.name = r.Fields("TD_NAME").AsString();
    n.remain = r.Fields("TD_REMAIN").IsNull() ? 0 : r.Fields("TD_REMAIN").AsInt32();
    const std::string diameter = saku.empty() ? std::string() : r.Fields(saku).AsString();
    n.saku = static_cast<int32_t>(vb::Val(diameter));
    n.detail = r.Fields("TD_REMAIN").AsString() + kSep + r.Fields("TD_SYUTYOU").AsString() + kSep +
               r.Fields("TD_TENLDSI").AsString() + kSep + r.Fields("TD_SURLDSI").AsString() + kSep + diameter + kSep;
    out.push_back(std::move(n));
  });
  Close();
  return out;
}

// Works on its own copy of the text. The last part needs its comma too: "A,B,C,D" leaves yobina
// empty.
Request ReadRequest(std::string text) {
  Request r;
  r.kouzai = VEK3DRead::CutCsvField(text);
  r.kouhou = VEK3DRead::CutCsvField(text);
  r.kikaku = VEK3DRead::CutCsvField(text);
  r.yobina = VEK3DRead::CutCsvField(text);
  return r;
}

std::string Answer(const Request& c, const std::string& detail) {
  return c.kouzai + kSep + c.kouhou + kSep + c.kikaku + kSep + c.yobina + kSep + detail;
}

}  // namespace tendonselect
