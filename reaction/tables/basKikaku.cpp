#include "reaction/tables/basKikaku.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/sheet/SheetFile.h"
#include "platform/system/system.h"
#include "reaction/tables/HanryokuDb.h"

namespace basKikaku {

namespace {

KikakuTables g_tables;

// The file whose sheet a loader reads, for the messages.
thread_local std::string_view g_loadingFile;

struct NijiInfo {
  int16_t typeHan;
  int rows;
};
// Size tables and their fixed row counts (the three withdrawn products have
// tables no file fills).
constexpr NijiInfo kNiji[] = {{6, 54},  {7, 54},  {8, 18},  {9, 19},  {10, 5},  {11, 81},
                              {12, 65}, {13, 15}, {14, 26}, {15, 4},  {16, 18}, {17, 30},
                              {18, 78}, {19, 23}, {20, 39}, {21, 21}, {22, 16}, {23, 30}};

// Blocks of a product's sub-types: first and last row; an empty block has
// last = first - 1.
struct Block {
  int32_t first, last;
};

int32_t RowOf(std::initializer_list<Block> blocks, int16_t which, int16_t sub) {
  if (sub < 0 || static_cast<size_t>(sub) >= blocks.size()) return 0;
  const Block& b = blocks.begin()[sub];
  if (which == 0) return b.first;
  if (which == 1) return b.last;
  return 0;
}

int32_t CountOf(std::initializer_list<Block> blocks, int16_t sub) {
  if (sub < 0 || static_cast<size_t>(sub) >= blocks.size()) return 0;
  const Block& b = blocks.begin()[sub];
  return b.last - b.first + 1;
}

size_t Utf8Length(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// VB's fixed-length text: cut after n characters or filled with blanks.
std::string FixedText(std::string_view s, size_t n) {
  std::string out;
  size_t count = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if ((c & 0xC0) != 0x80) {
      if (count == n) break;
      ++count;
    }
    out += s[i];
  }
  if (Utf8Length(out) < n) out.append(n - Utf8Length(out), ' ');
  return out;
}

double Num(const sheet::Sheet& g, int32_t row, int32_t col) {
  return GetCellDouble(g, row, col, g_loadingFile);
}

template <size_t N>
void ReadKouzai(const sheet::Sheet& g, int32_t r, typKouzaiRow<N>& row, size_t fromIndex) {
  for (size_t k = fromIndex; k < N; ++k) row.v[k] = Num(g, r, static_cast<int32_t>(k + 2));
}

// KoH.dat and KoMizo.dat: up to 99 rows, ended by a row whose first two
// numbers are 0.
template <size_t N>
int16_t LoadCounted(const sheet::Sheet& g, std::vector<typKouzaiRow<N>>& table) {
  std::vector<typKouzaiRow<N>> rows = table;
  int16_t count = kKoHMaxRows;
  for (int32_t r = 1; r <= kKoHMaxRows; ++r) {
    typKouzaiRow<N>& row = rows[static_cast<size_t>(r)];
    row.IsUse = GetCellFlag(g, r, 1);
    row.v[0] = Num(g, r, 2);
    row.v[1] = Num(g, r, 3);
    if (row.v[0] == 0 && row.v[1] == 0) {
      count = static_cast<int16_t>(r - 1);
      break;
    }
    ReadKouzai(g, r, row, 2);
  }
  table = std::move(rows);
  return count;
}

template <size_t N>
void LoadFixedKouzai(const sheet::Sheet& g, std::vector<typKouzaiRow<N>>& table, int rows) {
  std::vector<typKouzaiRow<N>> out(static_cast<size_t>(rows) + 1);
  for (int32_t r = 1; r <= rows; ++r) {
    out[static_cast<size_t>(r)].IsUse = GetCellFlag(g, r, 1);
    ReadKouzai(g, r, out[static_cast<size_t>(r)], 0);
  }
  table = std::move(out);
}

std::vector<typKozaiKyoyoRow> ReadKozai(const sheet::Sheet& g) {
  std::vector<typKozaiKyoyoRow> out(kKozaiRows + 1);
  for (int32_t r = 1; r <= kKozaiRows; ++r) {
    out[static_cast<size_t>(r)].v[2] = Num(g, r, 1);
    out[static_cast<size_t>(r)].v[3] = Num(g, r, 2);
    // The file holds N/mm2 alone. The gravitational pair (kgf/cm2) is ten
    // times it, as every delivered gravitational allowable is: left at 0, a
    // plate in tf would need no thickness at all.
    out[static_cast<size_t>(r)].v[0] = 10 * out[static_cast<size_t>(r)].v[2];
    out[static_cast<size_t>(r)].v[1] = 10 * out[static_cast<size_t>(r)].v[3];
  }
  return out;
}

}  // namespace

KikakuTables::KikakuTables()
    : KoIkeiTable(kKoIkeiRows + 1),
      KoHTable(kKoHMaxRows + 1),
      KoMizoTable(kKoMizoMaxRows + 1),
      KoTohenTable(kKoTohenRows + 1),
      KoHutoTable(kKoHutoRows + 1),
      ZivovTable(kZivovRows + 1),
      ConConTable(kConConRows + 1),
      KozaiSS400Table(kKozaiRows + 1),
      KozaiSS490Table(kKozaiRows + 1),
      JibanTable(kJibanRows + 1),
      GenbaFrameList(std::make_shared<CDataGenbaFrameList>()),
      GenbaFrameUniversalList(std::make_shared<CDataGenbaFrameList>()) {
  for (const NijiInfo& n : kNiji) Niji[static_cast<size_t>(n.typeHan)].resize(static_cast<size_t>(n.rows) + 1);
  for (typConConRow& r : ConConTable) r.GravText = FixedText("", 15);
}

KikakuTables& Tables() { return g_tables; }
void DataInit() { g_tables = KikakuTables{}; }

// ------------------------------------------------------------ cell readers

bool GetCellFlag(const sheet::Sheet& grid, int32_t row, int32_t col) {
  const sheet::Cell* c = grid.CellAt(col, row);
  if (!c) return false;
  return !c->value.empty() && c->value != "0";
}

std::string GetCellValue(const sheet::Sheet& grid, int32_t row, int32_t col) {
  const sheet::Cell* c = grid.CellAt(col, row);
  return c ? c->value : std::string();
}

std::string GetCellDisplayText(const sheet::Sheet& grid, int32_t row, int32_t col) {
  if (!grid.CellAt(col, row)) return {};
  return grid.DisplayText(col, row);
}

namespace {

// The catalogues' cells are nearly all plain numbers ("-12.5"): for text of
// digits, '.', '-' and exponent letters only, the grid's parse changes
// nothing before its final conversion, so that conversion alone gives the
// same value and the same refusals, without the copies it makes.
bool PlainNumber(std::string_view text, double* value) {
  for (const char c : text)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E')) return false;
  double v = 0;
  const char* last = text.data() + text.size();
  const auto res = std::from_chars(text.data(), last, v);
  if (res.ec != std::errc() || res.ptr != last || !std::isfinite(v)) return false;
  *value = v == 0 ? 0.0 : v;
  return true;
}

}  // namespace

double GetCellDouble(const sheet::Sheet& grid, int32_t row, int32_t col, std::string_view fileName) {
  const sheet::Cell* c = grid.CellAt(col, row);
  if (!c || c->value.empty()) return 0;
  double v = 0;
  if (PlainNumber(c->value, &v) || sheet::ParseNumber(c->value, &v)) return v;
  std::string where = fileName.empty() ? std::string() : "カタログファイル「" + std::string(fileName) + "」の";
  throw KikakuError(vb::errTypeMismatch, "basKikaku",
                    where + std::to_string(row) + "行" + std::to_string(col) + "列目の値「" + c->value +
                        "」は数値ではありません。");
}

// ------------------------------------------------------- catalogue loaders

void LoadKoIkei(const sheet::Sheet& g, KikakuTables& t) {
  std::vector<typKoIkeiRow> out(kKoIkeiRows + 1);
  for (int32_t r = 1; r <= kKoIkeiRows; ++r) {
    typKoIkeiRow& row = out[static_cast<size_t>(r)];
    row.IsUse = GetCellFlag(g, r, 1);
    row.Yobikei = GetCellValue(g, r, 2);
    row.Phai = Num(g, r, 3);
    row.UnitMass = Num(g, r, 4);
    row.As = Num(g, r, 5);
    row.Perimeter = Num(g, r, 6);
  }
  t.KoIkeiTable = std::move(out);
}

void LoadKoH(const sheet::Sheet& g, KikakuTables& t) { t.KoHCount = LoadCounted(g, t.KoHTable); }
void LoadKoMizo(const sheet::Sheet& g, KikakuTables& t) { t.KoMizoCount = LoadCounted(g, t.KoMizoTable); }
void LoadKoTohen(const sheet::Sheet& g, KikakuTables& t) { LoadFixedKouzai(g, t.KoTohenTable, kKoTohenRows); }
void LoadKoHuto(const sheet::Sheet& g, KikakuTables& t) { LoadFixedKouzai(g, t.KoHutoTable, kKoHutoRows); }

void LoadZIVOV(const sheet::Sheet& g, KikakuTables& t) {
  // The plate choice is no file's: it stays as it was.
  std::vector<typZivovRow> out = t.ZivovTable;
  for (int32_t r = 1; r <= kZivovRows; ++r) {
    typZivovRow& row = out[static_cast<size_t>(r)];
    row.Text[0] = GetCellValue(g, r, 1);
    row.Text[1] = GetCellValue(g, r, 2);
    for (int32_t c = 3; c <= 12; ++c) row.Text[static_cast<size_t>(c - 1)] = GetCellDisplayText(g, r, c);
  }
  t.ZivovTable = std::move(out);
}

void LoadConCon(const sheet::Sheet& g, KikakuTables& t) {
  std::vector<typConConRow> out(kConConRows + 1);
  for (int32_t r = 1; r <= kConConRows; ++r) {
    typConConRow& row = out[static_cast<size_t>(r)];
    for (int32_t c = 1; c <= 6; ++c) row.Grav[static_cast<size_t>(c - 1)] = Num(g, r, c);
    row.GravText = FixedText(GetCellValue(g, r, 7), 15);
    for (int32_t c = 8; c <= 13; ++c) row.SI[static_cast<size_t>(c - 8)] = Num(g, r, c);
    row.SIText = GetCellValue(g, r, 14);
  }
  out[0].GravText = FixedText("", 15);
  t.ConConTable = std::move(out);
}

void LoadKozaiSS400(const sheet::Sheet& g, KikakuTables& t) { t.KozaiSS400Table = ReadKozai(g); }
void LoadKozaiSS490(const sheet::Sheet& g, KikakuTables& t) { t.KozaiSS490Table = ReadKozai(g); }

void LoadJiban(const sheet::Sheet& g, KikakuTables& t) {
  // The grid's own number reading: a cell without a number reads 0.
  std::vector<typJibanRow> out(kJibanRows + 1);
  for (int32_t r = 1; r <= kJibanRows; ++r)
    for (int32_t c = 1; c <= 8; ++c) {
      double v = 0;
      out[static_cast<size_t>(r)].v[static_cast<size_t>(c - 1)] = g.GetFloat(c, r, &v) ? v : 0;
    }
  t.JibanTable = std::move(out);
}

std::vector<typNijiSizeRow> ReadNijiRows(int16_t typeHan, const sheet::Sheet& g) {
  const int n = NijiRowCount(typeHan);
  std::vector<typNijiSizeRow> out(static_cast<size_t>(n) + 1);
  for (int32_t r = 1; r <= n; ++r) {
    typNijiSizeRow& row = out[static_cast<size_t>(r)];
    row.IsUse = GetCellFlag(g, r, 1);
    row.Yobina = GetCellValue(g, r, 2);
    row.Tate = Num(g, r, 3);
    row.Yoko = Num(g, r, 4);
    row.Naname = Num(g, r, 5);
    row.Height = Num(g, r, 6);
    row.Area = Num(g, r, 7);
    row.Ta = Num(g, r, 8);
    row.FrameW = Num(g, r, 9);
  }
  return out;
}

void LoadNiji(int16_t typeHan, const sheet::Sheet& g, KikakuTables& t) {
  if (NijiFileName(typeHan).empty()) return;
  t.Niji[static_cast<size_t>(typeHan)] = ReadNijiRows(typeHan, g);
}

namespace {
template <int16_t Type>
void LoadNijiOf(const sheet::Sheet& g, KikakuTables& t) {
  LoadNiji(Type, g, t);
}
}  // namespace

const std::vector<CatalogueFile>& CatalogueFiles() {
  static const std::vector<CatalogueFile> files = {
      {"KoIkei.dat", LoadKoIkei, -1},          {"KoH.dat", LoadKoH, -1},
      {"KoMizo.dat", LoadKoMizo, -1},          {"KoTohen.dat", LoadKoTohen, -1},
      {"KoHuto.dat", LoadKoHuto, -1},          {"ZIVOV.dat", LoadZIVOV, -1},
      {"NijiPC.dat", LoadNijiOf<6>, 6},        {"NijiPUC.dat", LoadNijiOf<7>, 7},
      {"NijiFIT.dat", LoadNijiOf<8>, 8},       {"NijiKTB.dat", LoadNijiOf<12>, 12},
      {"NijiACR.dat", LoadNijiOf<14>, 14},     {"NijiGET.dat", LoadNijiOf<15>, 15},
      {"NijiKAL.dat", LoadNijiOf<16>, 16},     {"NijiRCC.dat", LoadNijiOf<17>, 17},
      {"NijiKIT.dat", LoadNijiOf<18>, 18},     {"NijiDSC.dat", LoadNijiOf<19>, 19},
      {"NijiAPL.dat", LoadNijiOf<20>, 20},     {"NijiAS.dat", LoadNijiOf<21>, 21},
      {"NijiASRC.dat", LoadNijiOf<22>, 22},    {"NijiESCON.dat", LoadNijiOf<23>, 23},
      {"ConCon.dat", LoadConCon, -1},          {"KozaiSS400.dat", LoadKozaiSS400, -1},
      {"KozaiSS490.dat", LoadKozaiSS490, -1},  {"Jiban.dat", LoadJiban, -1},
  };
  return files;
}

namespace {

struct Stamp {
  std::filesystem::file_time_type time{};
  std::uintmax_t size = 0;
};
Stamp StampOf(const std::string& path) {
  std::error_code ec;
  Stamp s;
  s.time = std::filesystem::last_write_time(path, ec);
  if (ec) return {};
  s.size = std::filesystem::file_size(path, ec);
  return ec ? Stamp{} : s;
}

// The sheet read ahead of this file, taken out, if the file is as it was.
// The sheet read ahead for the file while the file is as it was read, used
// where it lies (a sheet's construction and move cost more than its loader).
const sheet::Sheet* TakeAhead(SheetsAhead* ahead, const std::string& path) {
  if (!ahead) return nullptr;
  for (SheetsAhead::Read& r : ahead->reads) {
    if (r.path != path) continue;
    const Stamp now = StampOf(path);
    if (now.time != r.time || now.size != r.size) return nullptr;
    r.path.clear();
    return &r.sheet;
  }
  return nullptr;
}

}  // namespace

SheetsAhead ReadSheetsAhead(const std::string& dataPath) {
  SheetsAhead ahead;
  ahead.reads.reserve(CatalogueFiles().size());
  for (const CatalogueFile& f : CatalogueFiles()) {
    std::string path = sys::NativePath(dataPath + f.name);
    const Stamp before = StampOf(path);
    if (before.size == 0) continue;
    // The read sheet is moved into its place: a default sheet made first and
    // assigned over would build a grid of cells only to drop it.
    try {
      sheet::Sheet read = sheet::ReadSheetFile(path);
      ahead.reads.emplace_back(std::move(path), before.time, before.size, std::move(read));
    } catch (const std::exception&) {
      continue;
    }
  }
  return ahead;
}

std::string LoadCatalogueFile(const std::string& dataPath, const CatalogueFile& f, KikakuTables& t,
                              SheetsAhead* ahead) {
  const std::string path = sys::NativePath(dataPath + f.name);
  std::error_code ec;
  const bool present = std::filesystem::is_regular_file(path, ec);
  std::optional<sheet::Sheet> own;
  const sheet::Sheet* taken = present ? TakeAhead(ahead, path) : nullptr;
  if (!taken && !present) own.emplace();  // a missing file loads as an empty sheet
  if (!taken && present) {
    try {
      own.emplace(sheet::ReadSheetFile(path));
    } catch (const sheet::SheetFormatError& e) {
      return "カタログファイル「" + std::string(f.name) + "」が壊れています（" + std::to_string(e.Line()) +
             "行目）。";
    } catch (const std::exception& e) {
      return "カタログファイル「" + std::string(f.name) + "」を読めません。" + e.what();
    }
  }
  const sheet::Sheet& s = taken ? *taken : *own;
  // Each loader reads its rows into a table of its own and puts it in
  // place at its end, so a cell that fails leaves the table as it was
  // (no copy of all the tables per file).
  g_loadingFile = f.name;
  try {
    f.load(s, t);
  } catch (const KikakuError& e) {
    g_loadingFile = {};
    return e.Description();
  }
  g_loadingFile = {};
  return {};
}

std::vector<std::string> LoadAll(const std::string& dataPath, KikakuTables& t) {
  return LoadAll(dataPath, t, nullptr);
}

std::vector<std::string> LoadAll(const std::string& dataPath, KikakuTables& t, SheetsAhead* ahead) {
  std::vector<std::string> problems;
  for (const CatalogueFile& f : CatalogueFiles()) {
    std::string p = LoadCatalogueFile(dataPath, f, t, ahead);
    if (!p.empty()) problems.push_back(std::move(p));
  }
  if (std::string p = LoadPlateAndDanmenTables(dataPath, t); !p.empty()) problems.push_back(std::move(p));
  return problems;
}

std::string GetTekkinNameList(const KikakuTables& t) {
  std::string s;
  for (size_t r = 1; r < t.KoIkeiTable.size(); ++r) {
    if (r > 1) s += '\t';
    s += t.KoIkeiTable[r].Yobikei;
  }
  return s;
}

// ------------------------------------------------------------ row functions

int32_t GetNijiPUCRow(int16_t w, int16_t s) { return RowOf({{1, 24}, {25, 39}, {40, 54}}, w, s); }
int32_t GetNijiFFURow(int16_t w, int16_t s) { return RowOf({{1, 0}, {1, 74}, {75, 81}}, w, s); }
int32_t GetNijiFFUCount(int16_t s) { return CountOf({{1, 0}, {1, 74}, {75, 81}}, s); }
int32_t GetNijiKTBRow(int16_t w, int16_t s) { return RowOf({{1, 13}, {14, 25}, {26, 55}, {56, 65}}, w, s); }
int32_t GetNijiKTBCount(int16_t s) { return CountOf({{1, 13}, {14, 25}, {26, 55}, {56, 65}}, s); }
int32_t GetNijiDCRRow(int16_t w, int16_t s) { return RowOf({{1, 8}, {9, 13}, {14, 14}, {15, 15}}, w, s); }
int32_t GetNijiDCRCount(int16_t s) { return CountOf({{1, 8}, {9, 13}, {14, 14}, {15, 15}}, s); }
int32_t GetNijiACRRow(int16_t w, int16_t s) { return RowOf({{1, 13}, {14, 26}}, w, s); }
int32_t GetNijiACRCount(int16_t s) { return CountOf({{1, 13}, {14, 26}}, s); }
int32_t GetNijiGETRow(int16_t w, int16_t s) { return RowOf({{1, 4}, {5, 4}}, w, s); }
int32_t GetNijiGETCount(int16_t s) { return CountOf({{1, 4}, {5, 4}}, s); }
int32_t GetNijiKALRow(int16_t w, int16_t s) { return RowOf({{1, 6}, {7, 12}, {13, 18}}, w, s); }
int32_t GetNijiKALCount(int16_t s) { return CountOf({{1, 6}, {7, 12}, {13, 18}}, s); }
int32_t GetNijiRCCRow(int16_t w, int16_t s) { return RowOf({{1, 18}, {19, 30}}, w, s); }
int32_t GetNijiRCCCount(int16_t s) { return CountOf({{1, 18}, {19, 30}}, s); }
int32_t GetNijiKITRow(int16_t w, int16_t s) { return RowOf({{1, 36}, {37, 78}}, w, s); }
int32_t GetNijiKITCount(int16_t s) { return CountOf({{1, 36}, {37, 78}}, s); }
int32_t GetNijiDSCRow(int16_t w, int16_t s) { return RowOf({{1, 12}, {13, 23}}, w, s); }
int32_t GetNijiDSCCount(int16_t s) { return CountOf({{1, 12}, {13, 23}}, s); }
int32_t GetNijiASRCRow(int16_t w, int16_t s) { return RowOf({{1, 7}, {8, 16}}, w, s); }
int32_t GetNijiASRCCount(int16_t s) { return CountOf({{1, 7}, {8, 16}}, s); }
int32_t GetNijiESCONRow(int16_t w, int16_t s) { return RowOf({{1, 15}, {16, 30}}, w, s); }
int32_t GetNijiESCONCount(int16_t s) { return CountOf({{1, 15}, {16, 30}}, s); }

int NijiRowCount(int16_t typeHan) {
  for (const NijiInfo& n : kNiji)
    if (n.typeHan == typeHan) return n.rows;
  return 0;
}

std::string NijiFileName(int16_t typeHan) {
  if (typeHan < 6 || typeHan > 23) return {};
  return std::string(kHanTypes[static_cast<size_t>(typeHan)].sizeTable);
}

}  // namespace basKikaku
