#include "reaction/tables/HanryokuDb.h"

#include "platform/db/db.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/system/system.h"
#include "reaction/model/HanMessages.h"

namespace basKikaku {

namespace {

constexpr int16_t kUniversalFrameKey = 24;  // the row the universal load reads
constexpr int kFrames = 5;
constexpr int kSections = 10;

// The open protocol: exclusive, the database message on failure, and the
// check of RCPlateTBL (its absence is no message, only a false result).
// Loaders open for reading: a writing open turns the file to a write-ahead
// log and back, two synced rewrites of the file at every start-up. A file
// that cannot be read so (left in its log by a crash) is opened as a writer.
bool OpenHanryokuDB(db::Connection& conn, const std::string& dataPath, bool write = true) {
  const std::string full = dataPath + kHanryokuDbName;
  try {
    db::OpenOptions o;
    o.exclusive = true;
    o.readOnly = !write;
    o.oneThread = true;  // each caller's own connection, closed before it returns
    try {
      conn.Open(sys::NativePath(full), o);
    } catch (const vb::VbError&) {
      if (write) throw;
      o.readOnly = false;
      conn.Open(sys::NativePath(full), o);
    }
  } catch (const vb::VbError& e) {
    ShowDBError(full, e.Number(), e.Description());
    return false;
  }
  return !conn.FindTable("RCPlateTBL").empty();
}

bool CloseHanryokuDB(db::Connection& conn) {
  try {
    conn.Close();
  } catch (const vb::VbError&) {
    return false;
  }
  return true;
}

void ShowStepError(const vb::VbError& e) { ShowDBError(kHanryokuDbName, e.Number(), e.Description()); }

[[noreturn]] void Damaged(const std::string& what) {
  throw vb::VbError(vb::errInvalidCall, "basKikaku", std::string(kHanryokuDbName) + " の" + what);
}

// A recordset's fields by name, each name matched once: matching the names
// (case-insensitively) at every call was most of the cost of these small
// reads. The first use of a name goes through the recordset, with its error
// for a missing column. A name is known by its address: each call site
// passes the same literal every row (another literal of the same text is
// matched once more and known twice).
class FieldsByName {
 public:
  explicit FieldsByName(const db::Recordset& rs) : rs_(rs) {}
  const db::Value& operator()(const char* name) {  // names of static storage
    for (const auto& [n, i] : known_)
      if (n == name) return rs_.Fields(i);
    const db::Value& v = rs_.Fields(name);
    for (int i = 0, n = rs_.FieldCount(); i < n; ++i)
      if (&rs_.Fields(i) == &v) {
        known_.emplace_back(name, i);
        break;
      }
    return v;
  }

 private:
  const db::Recordset& rs_;
  std::vector<std::pair<const char*, int>> known_;
};

// A number every row holds: a NULL (a cell cleared in the database) would
// read as 0, a size or price of nothing. (A name may be empty.)
const db::Value& Required(FieldsByName& rs, const char* table, const char* column) {
  const db::Value& v = rs(column);
  if (v.IsNull()) Damaged(std::string(table) + " の " + column + " に値のない行があります。");
  return v;
}

// Reads the rows of a plate table into a new table; an empty source leaves
// the old one. A failure shows the database message and keeps the old one.
// The rows are numbered 1 to n: a lost row would take a size away unseen.
template <class Row, class Fill>
bool FetchPlates(db::Connection& conn, const char* source, std::vector<Row>& table, Fill fill) {
  try {
    db::Recordset rs;
    rs.Open(conn, std::string("SELECT * FROM ") + source);
    if (rs.Eof()) return false;
    std::vector<Row> rows(1);
    std::vector<bool> seen;
    FieldsByName fields(rs);
    for (; !rs.Eof(); rs.MoveNext()) {
      Row r;
      fill(fields, r);
      const size_t id = r.ID > 0 ? static_cast<size_t>(r.ID) : 0;
      if (id == 0 || id > 10000) Damaged(std::string(source) + " の ID " + std::to_string(r.ID) + " は正しくありません。");
      if (seen.size() < id) seen.resize(id, false);
      if (seen[id - 1]) Damaged(std::string(source) + " の ID " + std::to_string(r.ID) + " が二つあります。");
      seen[id - 1] = true;
      rows.push_back(std::move(r));
    }
    for (size_t i = 0; i < seen.size(); ++i)
      if (!seen[i]) Damaged(std::string(source) + " の ID " + std::to_string(i + 1) + " の行がありません。");
    table = std::move(rows);
  } catch (const vb::VbError& e) {
    ShowStepError(e);
  }
  return true;
}

bool FetchRCPlates(db::Connection& conn, KikakuTables& t) {
  return FetchPlates(conn, "RCPlateQuery", t.RCPlateTable, [](FieldsByName& rs, typRCPlateRow& r) {
    const char* t = "RCPlateTBL";
    r.ID = Required(rs, t, "ID").AsInt16();
    r.Yobina = "RC-" + rs("辺長呼び名").AsString() + rs("厚さ呼び名").AsString();
    r.IndexHenchou = Required(rs, t, "IndexRC辺長").AsInt16();
    r.Henchou = Required(rs, t, "RC辺長").AsFloat();
    r.Atusa = Required(rs, t, "RC厚さ").AsFloat();
  });
}

bool FetchBasePlates(db::Connection& conn, KikakuTables& t) {
  return FetchPlates(conn, "BasePlateTBL", t.BasePlateTable, [](FieldsByName& rs, typBasePlateRow& r) {
    const char* t = "BasePlateTBL";
    r.ID = Required(rs, t, "ID").AsInt16();
    r.Yobina = rs("呼び名").AsString();
    r.Henchou = Required(rs, t, "辺長").AsFloat();
    r.Atusa[1] = Required(rs, t, "厚さ1").AsFloat();
    r.Atusa[2] = Required(rs, t, "厚さ2").AsFloat();
    r.Atusa[3] = Required(rs, t, "厚さ3").AsFloat();
    r.Kingaku = Required(rs, t, "金額").AsInt32();
  });
}

bool FetchKabuShikiita(db::Connection& conn, KikakuTables& t) {
  return FetchPlates(conn, "KabuShikiitaTBL", t.KabuShikiitaTable,
                     [](FieldsByName& rs, typKabuShikiitaRow& r) {
                       const char* t = "KabuShikiitaTBL";
                       r.ID = Required(rs, t, "ID").AsInt16();
                       r.Yobina = rs("呼び名").AsString();
                       r.Henchou = Required(rs, t, "辺長").AsFloat();
                       r.Atusa = Required(rs, t, "厚さ").AsFloat();
                       r.NukianaHankei = Required(rs, t, "抜き穴半径").AsFloat();
                       r.Kingaku = Required(rs, t, "金額").AsInt32();
                       r.SakkouType = Required(rs, t, "削孔タイプ").AsInt16();
                       r.SakkouJouken = rs("削孔条件").AsString();
                     });
}

float CommonValue(const db::Value& v) {
  const float f = v.AsFloat();
  return f == 0 ? vb::kNotEnteredSng : f;
}

// One list of five frames from a section table and its frame table: one
// query for all the sections and one for the common values, split in memory
// and checked frame by frame in the order a per-frame read would check them
// (a frame's sections, then its common row), so a damaged file gives the
// same message. The frame query opens only when frame 1's common row is
// needed, as a per-frame read's would.
std::shared_ptr<CDataGenbaFrameList> ReadFrames(db::Connection& conn, const char* danmenTable,
                                                const char* frameTable, bool universal) {
  auto list = std::make_shared<CDataGenbaFrameList>();
  db::Recordset rs;
  rs.Open(conn, std::string("SELECT * FROM ") + danmenTable + " WHERE HanType IN (1, 2, 3, 4, 5) ORDER BY HanType, ID");
  db::Recordset fr;
  FieldsByName f(rs), g(fr);
  for (int i = 1; i <= kFrames; ++i) {
    std::shared_ptr<CDataGenbaFrame> frame = list->AddNew();
    for (int k = 0; k < kSections; ++k) frame->DanmenList->AddNew();
    int16_t k = 1;
    for (; !rs.Eof() && f("HanType").AsLong() == i; rs.MoveNext(), ++k) {
      if (k > kSections)
        throw vb::VbError(vb::errSubscript, "basKikaku",
                          std::string("標準断面の行が多すぎます（") + danmenTable + "、HanType = " +
                              std::to_string(i) + "）。");
      // Sections numbered from 1 (a product may have fewer than ten): a lost
      // or doubled row would shift the ones after it.
      if (f("ID").AsInt32() != k)
        throw vb::VbError(vb::errSubscript, "basKikaku",
                          std::string("標準断面の行の番号が正しくありません（") + danmenTable + "、HanType = " +
                              std::to_string(i) + "、" + std::to_string(k) + " 行目）。");
      const std::shared_ptr<CDataDanmen>& d = frame->DanmenList->item(k);
      d->IsSelect = vb::ToBool16(f("IsSelect").AsInt32() == 1);
      d->b = f("b").AsInt32();
      d->h = f("h").AsInt32();
      d->d = f("d").AsInt32();
      d->HaitiLen = f("HaitiLen").AsFloat();
      d->ShinKaburi = f("ShinKaburi").AsFloat();
      d->TekkinRange->IndexMin = f("TekkinIndexMin").AsInt16();
      d->TekkinRange->IndexMax = f("TekkinIndexMax").AsInt16();
      d->TekkinRange->MaxNum = f("TekkinMaxNum").AsInt16();
      d->StirrupRange->IsSelect = vb::ToBool16(f("StirrupIsSelect").AsInt32() == 1);
      d->StirrupRange->IndexTekkin = f("StirrupIndex").AsInt16();
      d->StirrupRange->num = f("StirrupNum").AsInt16();
      d->StirrupRange->MinLen = f("StirrupMinSpan").AsInt16();
      d->StirrupRange->MaxLen = f("StirrupMaxSpan").AsInt16();
    }
    const int key = universal ? int{kUniversalFrameKey} : i;
    if (!fr.IsOpen())
      fr.Open(conn, std::string("SELECT * FROM ") + frameTable +
                        (universal ? " WHERE HanType = ?" : " WHERE HanType IN (1, 2, 3, 4, 5)"),
              universal ? db::Params{key} : db::Params{});
    // The first row of the frame's key, as a read of that key alone gives.
    fr.MoveFirst();
    while (!fr.Eof() && g("HanType").AsLong() != key) fr.MoveNext();
    // Every frame has its row of common values; without it they would be
    // taken as not entered unseen.
    if (fr.Eof())
      throw vb::VbError(vb::errSubscript, "basKikaku",
                        std::string("枠の共通値の行がありません（") + frameTable + "、HanType = " +
                            std::to_string(key) + "）。");
    {
      frame->DanmenList->CheckValueType = g("CheckType").AsInt16();
      frame->DanmenCommon->StirrupMarume = CommonValue(g("StirrupMarume"));
      frame->DanmenCommon->SuiheiAki = CommonValue(g("SuiheiAki"));
      frame->DanmenCommon->MinKaburi = CommonValue(g("MinKaburi"));
    }
  }
  return list;
}

void WriteFrames(db::Connection& conn, const CDataGenbaFrameList& list, const char* danmenTable,
                 const char* frameTable, bool universal) {
  const std::string sql = std::string("UPDATE ") + danmenTable +
                          " SET IsSelect = ?, b = ?, h = ?, d = ?, HaitiLen = ?, ShinKaburi = ?,"
                          " TekkinIndexMin = ?, TekkinIndexMax = ?, TekkinMaxNum = ?,"
                          " StirrupIsSelect = ?, StirrupIndex = ?, StirrupNum = ?,"
                          " StirrupMinSpan = ?, StirrupMaxSpan = ? WHERE HanType = ? AND ID = ?";
  const std::string frameSql = std::string("UPDATE ") + frameTable +
                               " SET StirrupMarume = ?, SuiheiAki = ?, MinKaburi = ? WHERE HanType = ?";
  const int frames = std::min<int>(kFrames, list.Count());
  for (int16_t i = 1; i <= frames; ++i) {
    const CDataGenbaFrame& f = *list.item(i);
    const int sections = std::min<int>(kSections, f.DanmenList->Count());
    for (int16_t j = 1; j <= sections; ++j) {
      const CDataDanmen& d = *f.DanmenList->item(j);
      conn.Execute(sql, {vb::FromBool16(d.IsSelect) ? 1 : 0, d.b, d.h, d.d, d.HaitiLen, d.ShinKaburi,
                         d.TekkinRange->IndexMin, d.TekkinRange->IndexMax, d.TekkinRange->MaxNum,
                         vb::FromBool16(d.StirrupRange->IsSelect) ? 1 : 0, d.StirrupRange->IndexTekkin,
                         d.StirrupRange->num, d.StirrupRange->MinLen, d.StirrupRange->MaxLen, int{i},
                         int{j}});
    }
    // Every universal frame reads its common values from one row; frame 1's
    // are those the sections dialog edits.
    if (universal && i != 1) continue;
    const CDataDanmenCommon& c = *f.DanmenCommon;
    conn.Execute(frameSql, {c.StirrupMarume, c.SuiheiAki, c.MinKaburi,
                            universal ? int{kUniversalFrameKey} : int{i}});
  }
}

void FetchAllPlates(db::Connection& conn, KikakuTables& t) {
  FetchRCPlates(conn, t);
  FetchBasePlates(conn, t);
  FetchKabuShikiita(conn, t);
}

// Both section lists from an opened (or failed) connection, which it closes.
void ReadDanmenTables(db::Connection& conn, KikakuTables& t) {
  std::shared_ptr<CDataGenbaFrameList> genba, universal;
  try {
    genba = ReadFrames(conn, "GenbaDanmenTBL", "GenbaFrameTBL", false);
    universal = ReadFrames(conn, "UniversalDanmenTBL", "UniversalFrameTBL", true);
  } catch (const vb::VbError& e) {
    CloseHanryokuDB(conn);
    throw vb::VbError(e.Number(), "basKikaku",
                      "標準断面を読み込めません（" + std::string(kHanryokuDbName) + "）。\n" + e.Description());
  }
  CloseHanryokuDB(conn);
  t.GenbaFrameList = genba;
  t.GenbaFrameUniversalList = universal;
}

}  // namespace

void ShowDBError(const std::string& fileName, int32_t number, const std::string& description) {
  const std::string cr = "\r";
  mSubHanryoku::Message("ＤＢに異常が発生しました。" + cr + cr + "ファイル名：" + fileName + cr + "エラー番号：" +
                            std::to_string(number) + cr + "エラー内容：" + description,
                        msgbox::vbCritical, "ＤＢエラー");
}

bool LoadPlateTables(const std::string& dataPath, KikakuTables& t) {
  db::Connection conn;
  OpenHanryokuDB(conn, dataPath, false);
  FetchAllPlates(conn, t);
  return CloseHanryokuDB(conn);
}

bool LoadBasePlateTable(const std::string& dataPath, KikakuTables& t) {
  db::Connection conn;
  OpenHanryokuDB(conn, dataPath, false);
  FetchBasePlates(conn, t);
  return CloseHanryokuDB(conn);
}

bool SaveKabuShikiitaTable(const std::string& dataPath, const KikakuTables& t) {
  db::Connection conn;
  OpenHanryokuDB(conn, dataPath);
  bool written = false;
  try {
    db::Recordset rs;
    rs.Open(conn, "SELECT * FROM KabuShikiitaTBL");
    db::Transaction tx(conn);
    size_t c = 1;
    for (; !rs.Eof(); rs.MoveNext()) {
      if (rs.Fields("ID").AsLong() != static_cast<int64_t>(c)) continue;
      if (c >= t.KabuShikiitaTable.size()) break;
      const typKabuShikiitaRow& row = t.KabuShikiitaTable[c];
      conn.Execute("UPDATE KabuShikiitaTBL SET [呼び名] = ?, [辺長] = ? WHERE ID = ?",
                   {row.Yobina, row.Henchou, static_cast<int64_t>(c)});
      ++c;
    }
    tx.Commit();
    written = true;
  } catch (const vb::VbError& e) {
    ShowStepError(e);
  }
  return CloseHanryokuDB(conn) && written;
}

void LoadDanmenTables(const std::string& dataPath, KikakuTables& t) {
  db::Connection conn;
  OpenHanryokuDB(conn, dataPath, false);
  ReadDanmenTables(conn, t);
}

std::string LoadPlateAndDanmenTables(const std::string& dataPath, KikakuTables& t) {
  db::Connection conn;
  OpenHanryokuDB(conn, dataPath, false);
  FetchAllPlates(conn, t);
  try {
    if (conn.IsOpen()) {
      ReadDanmenTables(conn, t);
    } else {
      // Not opened: the sections try their own open and message, as a load
      // of them alone would.
      CloseHanryokuDB(conn);
      LoadDanmenTables(dataPath, t);
    }
  } catch (const vb::VbError& e) {
    return e.Description();
  }
  return {};
}

void SaveDanmenTables(const std::string& dataPath, const CDataGenbaFrameList& genba,
                      const CDataGenbaFrameList& universal, KikakuTables& t) {
  db::Connection conn;
  OpenHanryokuDB(conn, dataPath);
  try {
    db::Transaction tx(conn);
    WriteFrames(conn, genba, "GenbaDanmenTBL", "GenbaFrameTBL", false);
    WriteFrames(conn, universal, "UniversalDanmenTBL", "UniversalFrameTBL", true);
    tx.Commit();
  } catch (const vb::VbError& e) {
    CloseHanryokuDB(conn);
    throw vb::VbError(e.Number(), "basKikaku",
                      "標準断面を保存できません（" + std::string(kHanryokuDbName) + "）。\n" + e.Description());
  }
  CloseHanryokuDB(conn);
  t.GenbaFrameList = genba.GetClone();
  t.GenbaFrameUniversalList = universal.GetClone();
}

}  // namespace basKikaku
