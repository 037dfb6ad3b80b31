/*
 * Replaces names in loaded price data with names read from a tendon database and from per-product
 * sheet files, leaving keys and prices alone. RefreshNames runs the database pass first, then the
 * sheet pass. Each pass hands SetNames a callback that yields one name per call, and SetNames
 * fills the product's rows until rows or names run out.
 */
#include "cost/files/PriceNames.h"

#include <string>

#include "cost/files/PriceFile.h"
#include "platform/db/db.h"
#include "platform/sheet/SheetFile.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace basF_PRICE {

namespace {

// Links a product's starting row, with key 1 fixed at 1, to the catalogue codes that select its
// names.
struct TendonEntry {
  int product, key2, tdCode, meCode, stCode;  // stCode -1: no strand filter
};

// Products may differ in stCode alone: 77 and 78 both read codes 1 and 17, with strand 0 and 1.
constexpr TendonEntry kTendons[] = {
    {1, 1, 1, 1, -1},  {2, 1, 1, 2, -1},  {7, 0, 1, 5, -1},  {4, 1, 1, 6, -1},   {5, 1, 1, 7, -1},
    {55, 1, 1, 8, -1}, {56, 1, 1, 9, -1}, {59, 1, 1, 10, -1}, {63, 0, 1, 13, -1}, {64, 1, 1, 14, -1},
    {70, 1, 1, 15, -1}, {71, 1, 1, 16, -1}, {77, 1, 1, 17, 0}, {78, 1, 1, 17, 1},  {84, 1, 1, 18, -1},
    {88, 1, 1, 19, -1}, {8, 0, 2, 1, 0},   {9, 0, 2, 1, 1},    {85, 1, 2, 1, 2},   {86, 1, 2, 1, 3},
    {17, 1, 4, 1, -1},
};

struct NijiFile {
  const char* name;
  int product;
};

constexpr NijiFile kNiji[] = {
    {"NijiPC.dat", 58},  {"NijiPUC.dat", 22}, {"NijiFIT.dat", 23},  {"NijiFFU.dat", 26},   {"NijiKTB.dat", 57},
    {"NijiACR.dat", 65}, {"NijiGET.dat", 66}, {"NijiKAL.dat", 67},  {"NijiRCC.dat", 68},   {"NijiKIT.dat", 69},
    {"NijiDSC.dat", 75}, {"NijiAPL.dat", 76}, {"NijiAS.dat", 90},   {"NijiASRC.dat", 91}, {"NijiESCON.dat", 92},
};

std::string WithSlash(std::string s) {
  if (!s.empty() && s.back() != '/' && s.back() != '\\') s += '/';
  return s;
}

// Writes names into the product's rows from its first standard row on,
// never past its own rows.
template <class Next>
void SetNames(typPRICE_DATA& d, int product, int key1, int key2, Next next) {
  int row = FindGradeIndex(d, product, key1, key2);
  // Row 0 is unused, so 0 means the standard was not found.
  if (row == 0) return;
  std::string name;
  // next comes last, so no name is drawn without a row to take it. Only the product is compared,
  // so its rows must be adjacent. With three rows and two names, the third keeps its old name.
  for (; row <= d.intStddCount && d.Stdd[row].intMtCode == product && next(name); ++row) {
    d.Stdd[row].strStddName = name;
    d.Stdd[row].strStddText = name;
  }
}

}  // namespace

std::string TendonDbPath(const std::string& mainExePath, const std::string& ancDbDataPath) {
  // Only mainExePath gets a missing separator added; ancDbDataPath must end with its own.
  return sys::NativePath(WithSlash(mainExePath) + ancDbDataPath + "dbTENDON.mdb");
}

void RefreshNames(typPRICE_DATA& d, const std::string& mainExePath, const std::string& ancDbDataPath) {
  const std::string dbPath = TendonDbPath(mainExePath, ancDbDataPath);
  {
    db::Connection conn;
    try {
      conn.Open(dbPath, db::OpenOptions{.readOnly = true});
    } catch (const vb::VbError& e) {
      throw vb::VbError(e.Number(), "basF_PRICE", "単価ファイルの製品名を読み込めません: " + dbPath + " (" +
                                                     e.Description() + ")");
    }
    for (const TendonEntry& t : kTendons) {
      // The codes are fixed values of the table above, bound as parameters.
      std::string sql = "SELECT TD_NAME FROM TENDON WHERE TD_CODE = ? AND TD_MECODE = ?";
      db::Params params{t.tdCode, t.meCode};
      if (t.stCode >= 0) {
        sql += " AND TD_STCODE = ? ORDER BY TD_NUM";
        params.push_back(t.stCode);
      } else {
        // Without a strand filter, this order decides which row gets which name.
        sql += " ORDER BY TD_STCODE, TD_NUM";
      }
      db::Recordset rs;
      rs.Open(conn, sql, params);
      SetNames(d, t.product, 1, t.key2, [&](std::string& name) {
        if (rs.Eof()) return false;
        name = rs.Fields(0).AsString();
        rs.MoveNext();
        return true;
      });
    }
  }
  for (const NijiFile& n : kNiji) {
    const std::string path = sys::NativePath(WithSlash(mainExePath) + "Handata/" + n.name);
    sheet::Sheet grid;
    try {
      grid = sheet::ReadSheetFile(path);
    } catch (const std::exception& e) {
      throw vb::VbError(vb::errFileNotFound, "basF_PRICE",
                        "単価ファイルの製品名を読み込めません: " + path + " (" + e.what() + ")");
    }
    int32_t gridRow = 0;
    SetNames(d, n.product, 1, 1, [&](std::string& name) {
      // Counting up first makes sheet row 1 the first name; with MaxRows 3 the fourth call ends
      // the run.
      if (++gridRow > grid.MaxRows()) return false;
      name = grid.GetText(2, gridRow);
      return true;
    });
  }
}

}  // namespace basF_PRICE
