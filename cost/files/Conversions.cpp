/*
 * Converts labour-rate and unit-price files of earlier editions to the current one. A conversion
 * reads the whole file, parses it against the headers it accepts, changes the data in memory
 * through an Upgrade function, adds a history note and writes the result; only after a successful
 * write does the data replace the loaded copy in the shared State. The H22 conversions take a new
 * name chosen by the user, the later price conversions derive a .t180 name themselves.
 * ConvertChosen checks the dialog's input and starts the H22 ones. Price tables are 1-based, and a
 * row number of 0 means not found.
 */
#include "cost/files/Conversions.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "cost/files/BugaFile.h"
#include "cost/files/CostFolder.h"
#include "cost/files/PriceFile.h"
#include "cost/files/PriceNames.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace costconvert {
namespace {

constexpr const char* kBugaH22 = "Sorvant BUGAFILE H22_03";
constexpr const char* kBugaV14 = "Sorvant BUGAFILE H28_06";
constexpr const char* kPriceH22 = "Sorvant PRICEINFOFILE H22_03";
constexpr const char* kPriceH2503 = "Sorvant PRICEINFOFILE H25_03";
constexpr const char* kPriceH2512 = "Sorvant PRICEINFOFILE H25_12";
constexpr const char* kPriceH28 = "Sorvant PRICEINFOFILE H28_06";
constexpr const char* kPriceH29 = "Sorvant PRICEINFOFILE H29_09";
constexpr const char* kPriceH30 = "Sorvant PRICEINFOFILE H30_11";
// From here on the header has no space after its first word. Headers are compared as whole
// strings, so the spelling must stay exactly as it is.
constexpr const char* kPrice2307 = "SorvantPRICEINFOFILE 2023_07";
constexpr const char* kPrice2312 = "SorvantPRICEINFOFILE 2023_12";
constexpr const char* kPrice2404 = "SorvantPRICEINFOFILE 2024_04";
constexpr float kNS = -9.0e10f;

Outcome ConversionsFail(int16_t result, std::string message) {
  Outcome o;
  o.result = result;
  o.message = std::move(message);
  return o;
}

// The bytes of a file of the Sorvant folder, or the outcome of failing.
std::optional<std::string> ReadBytes(const std::string& name, Outcome& o) {
  auto path = costfile::SorvantPath(costfile::ProgramFolders().MainEXEPath, name);
  std::error_code ec;
  // With the error code overload a file system error counts as "no such file" and ends in the
  // message below instead of an exception.
  if (!path || !std::filesystem::is_regular_file(*path, ec)) {
    o = ConversionsFail(kCannotOpen, "ファイル \"" + name + "\" を開けません。");
    return std::nullopt;
  }
  std::ifstream f(*path, std::ios::binary);
  std::string bytes = costfile::ReadRest(f, costfile::kMaxFileBytes);
  // Reading to the end of a file may itself set the fail state, so only a failure without
  // end-of-file is an error; a stream that could not be opened is caught here too. An oversized
  // file is reported as damaged, the other failures as not openable.
  if ((!f && !f.eof()) || bytes.size() > costfile::kMaxFileBytes) {
    o = ConversionsFail(bytes.size() > costfile::kMaxFileBytes ? kDamaged : kCannotOpen,
                        "ファイル \"" + name + "\" を読み込めません。");
    return std::nullopt;
  }
  return bytes;
}

// To be called only after a read that did not load: any result other than 1 and -1, even an
// unknown one, becomes kDamaged.
Outcome FromRead(int16_t readResult, const std::string& error) {
  // The readers use 1 cannot open, -1 another edition, 2 damaged.
  if (readResult == 1) return ConversionsFail(kCannotOpen, error);
  if (readResult == -1) return ConversionsFail(kOtherEdition, error);
  return ConversionsFail(kDamaged, error);
}

// Saves the bytes in the program's folder. The name goes into savedAs only after the write
// succeeded. A VbError from the write turns into kCannotSave with its description; other
// exceptions pass through to the caller.
Outcome Write(const std::string& name, const std::string& bytes) {
  auto path = costfile::SorvantPath(costfile::ProgramFolders().MainEXEPath, name);
  if (!path) return ConversionsFail(kCannotSave, "ファイル名 \"" + name + "\" は使えません。");
  try {
    sys::WriteFileAtomic(*path, bytes);
  } catch (const vb::VbError& e) {
    return ConversionsFail(kCannotSave, "ファイル \"" + name + "\" を保存できません。" + e.Description());
  }
  Outcome o;
  o.result = kConverted;
  o.savedAs = name;
  return o;
}

// A name that already ends in .t180 comes out unchanged, so its conversion is saved over the file
// it was read from.
std::string T180Name(const std::string& name) { return costfile::NameBeforeLastDot(name) + ".t180"; }

// ---- rows of the price tables

int PriceRow(const typPRICE_DATA& d, int code, int k1, int k2) { return basF_PRICE::FindPriceIndex(d, code, k1, k2); }

// How many of the `n` price rows from `first` on are rows of `code`: a step
// that works on a product's rows never reaches into the next product's.
int OwnRows(const typPRICE_DATA& d, int first, int code, int n) {
  // Counting stops at the first row of another product, at the end of the table or at n. With
  // first 10, n 18 and a table of 20 rows the result is at most 11. A first of 0, the "not found"
  // of the searches, gives 0.
  int own = 0;
  while (first != 0 && own < n && first + own <= d.intTankaCount &&
         d.Tanka[static_cast<size_t>(first + own)].intMtCode == code)
    ++own;
  return own;
}

// A default of the earlier edition becomes the later one; a price the user
// changed stays.
void Update(typPRICE_DATA& d, int row, int part, int32_t from, int32_t to) {
  // Row 0, which a failed search returns, falls out here, so callers can pass a search result
  // without testing it. The part number is not checked.
  if (row < 1 || row > d.intTankaCount) return;
  int32_t& p = d.Tanka[static_cast<size_t>(row)].lngPrice[static_cast<size_t>(part)];
  if (p == from) p = to;
}

// Updates part `part` of the rows from the row of (code, k1, k2) on, or of
// the rows that follow it when `after` is 1: row n (1-based) from
// `from[n-1]` to `to[n-1]`.
void UpdateRows(typPRICE_DATA& d, int code, int k1, int k2, int part, const std::vector<int32_t>& from,
                const std::vector<int32_t>& to, int after = 0) {
  // `to` must be at least as long as `from`. The skipped row counts as one of the product's own:
  // with `after` 1 and 11 prices, 12 rows are asked for, and a product with 8 rows has rows 2 to 8
  // updated. A missing product gives 0 - 1 = -1, and the loop does not run.
  const int first = PriceRow(d, code, k1, k2);
  const int own = OwnRows(d, first, code, after + static_cast<int>(from.size())) - after;
  for (int n = 0; n < own; ++n) Update(d, first + after + n, part, from[static_cast<size_t>(n)], to[static_cast<size_t>(n)]);
}

// Makes the rows of `code` in table 2 or table 4 at least `rows` long by
// inserting rows after its first row, or at the end of the table when the
// product has no row; the new rows carry the code.
template <class Row>
void GrowProduct(std::vector<Row>& t, int32_t& count, int code, int rows) {
  // Counts the product's rows over the whole table but remembers only the first, behind which new
  // rows go. With the first row at 3, two rows present and five wanted, three rows are inserted at
  // index 4 and the old row 4 moves to 7.
  int first = 0, n = 0;
  for (int i = 1; i <= count; ++i)
    if (t[static_cast<size_t>(i)].intMtCode == code) {
      if (first == 0) first = i;
      ++n;
    }
  if (n >= rows) return;
  // Only the product code is set; the keys stay zero until the caller fills the rows in.
  Row added{};
  added.intMtCode = static_cast<int16_t>(code);
  const size_t at = first == 0 ? static_cast<size_t>(count) + 1 : static_cast<size_t>(first) + 1;
  // Makes index count + 1 a valid insert position. Index 0 is an unused slot, so a table of 5 rows
  // needs 6 elements before a row can be put at its end.
  t.resize(std::max(t.size(), static_cast<size_t>(count) + 1));
  t.insert(t.begin() + static_cast<std::ptrdiff_t>(at), static_cast<size_t>(rows - n), added);
  count += rows - n;
}

// Returns 0 when the product has no row, which cannot be mistaken for a row because the tables
// start at 1.
int FirstOf(const std::vector<typPRICE_STDD>& t, int32_t count, int code) {
  for (int i = 1; i <= count; ++i)
    if (t[static_cast<size_t>(i)].intMtCode == code) return i;
  return 0;
}

int FirstOf(const std::vector<typPRICE_TANKA>& t, int32_t count, int code) {
  for (int i = 1; i <= count; ++i)
    if (t[static_cast<size_t>(i)].intMtCode == code) return i;
  return 0;
}

// Rows of a 1-based table: inserted before index `at`, erased at `at`, appended.
template <class Row>
void InsertRows(std::vector<Row>& t, int32_t& count, int at, const std::vector<Row>& rows) {
  // Grows the vector to cover its count if it is shorter, but keeps elements beyond the count;
  // `at` may therefore be as high as count + 1.
  t.resize(std::max(t.size(), static_cast<size_t>(count) + 1));
  t.insert(t.begin() + at, rows.begin(), rows.end());
  count += static_cast<int32_t>(rows.size());
}

template <class Row>
void EraseRows(std::vector<Row>& t, int32_t& count, int at, int n) {
  // Erases all n rows or none. An `at` of 0 from a failed search does nothing, so the result of a
  // Find call can be passed in directly.
  if (at < 1 || at + n - 1 > count) return;
  t.erase(t.begin() + at, t.begin() + at + n);
  count -= n;
}

template <class Row>
void AppendRow(std::vector<Row>& t, int32_t& count, const Row& row) {
  // Cuts off whatever lies beyond the count, so that the pushed row lands exactly at index count +
  // 1.
  t.resize(static_cast<size_t>(count) + 1);
  t.push_back(row);
  ++count;
}

// Builds a price row from a list in which the first entry is part 1, so prices[0] goes to
// lngPrice[1]. Parts past the end of the list keep what InitTankaRow gave them, and entries after
// the fiftieth are ignored.
typPRICE_TANKA TankaRow(int16_t code, int16_t k1, int16_t k2, const std::vector<int32_t>& prices) {
  typPRICE_TANKA t;
  basF_PRICE::InitTankaRow(t);
  t.intMtCode = code, t.intStddCode1 = k1, t.intStddCode2 = k2;
  for (size_t i = 0; i < prices.size() && i < 50; ++i) t.lngPrice[i + 1] = prices[i];
  return t;
}

// Gives both names of a product the same text; a file without the product is left as it is.
void SetKindNames(typPRICE_DATA& d, int code, const char* name) {
  const int k = basF_PRICE::FindKindIndex(d, code);
  if (k != 0) d.Kind[static_cast<size_t>(k)].strKindName = d.Kind[static_cast<size_t>(k)].strLineName = name;
}

// A part's name is its heading without the footnote mark.
typPRICE_PARTS PartRow(int16_t code, int16_t no, const std::string& head, const char* unit) {
  // Everything from the mark on is dropped from the name but stays in the heading: "ベルコート※1" gives
  // the name "ベルコート".
  const size_t mark = head.find("※");
  return {code, no, head, mark == std::string::npos ? head : head.substr(0, mark), unit};
}

// One line of a plate list: the two keys, the name used for both name fields of table 2, and the
// price of part 1 in table 4.
struct PlateRow {
  int16_t key1, key2;
  std::string name;
  int32_t part1;
};

// Rewrites the plate rows of `code` (tables 2 and 4) as listed, adding the
// rows a file lacks; the other prices of the rewritten rows are not entered.
// A file without the product's category gets nothing.
void SetPlates(typPRICE_DATA& d, int code, const std::vector<PlateRow>& plates, int32_t part2) {
  // Without this test the two tables would receive rows of a product that has no category.
  if (basF_PRICE::FindKindIndex(d, code) == 0) return;
  const int rows = static_cast<int>(plates.size());
  GrowProduct(d.Stdd, d.intStddCount, code, rows);
  GrowProduct(d.Tanka, d.intTankaCount, code, rows);
  // Searched only after the tables have grown, since a product without rows gets its first one
  // there. The loop then writes straight on from the first row, which relies on the product's rows
  // lying next to each other.
  const int s = FirstOf(d.Stdd, d.intStddCount, code), t = FirstOf(d.Tanka, d.intTankaCount, code);
  for (int i = 0; i < rows; ++i) {
    const PlateRow& p = plates[static_cast<size_t>(i)];
    typPRICE_STDD& sr = d.Stdd[static_cast<size_t>(s + i)];
    sr = typPRICE_STDD{static_cast<int16_t>(code), p.key1, p.key2, p.name, p.name};
    typPRICE_TANKA& tr = d.Tanka[static_cast<size_t>(t + i)];
    basF_PRICE::InitTankaRow(tr);
    tr.intMtCode = static_cast<int16_t>(code);
    tr.intStddCode1 = p.key1;
    tr.intStddCode2 = p.key2;
    tr.lngPrice[1] = p.part1;
    // A part2 of 0 means the list has no such price, and the part stays as InitTankaRow left it.
    if (part2 != 0) tr.lngPrice[2] = part2;
  }
}

// ---- the conversions' frame

// Reads an older price file; data and header on success.
Outcome ReadPrice(const std::string& name, const std::vector<std::string>& headers, typPRICE_DATA& d,
                  costfile::History& h, std::string& header) {
  Outcome o;
  auto bytes = ReadBytes(name, o);
  if (!bytes) return o;
  const basF_PRICE::ReadOutcome r = basF_PRICE::ParsePriceFileOf(*bytes, name, headers, d, h);
  // Copied before the result is tested, because the upgrades choose their steps by the header that
  // was found.
  header = r.header;
  if (r.result != basF_PRICE::kLoaded) return FromRead(r.result, r.error);
  // Here kConverted means only that the file was read; the caller goes on with the upgrade.
  o.result = kConverted;
  return o;
}

// Writes the converted price data under `name` with the note and makes it
// the component's loaded copy, its names refreshed as a load does.
Outcome SavePrice(const std::string& name, typPRICE_DATA& d, costfile::History h, const std::string& comment) {
  // The order matters: the note belongs in the written bytes, and a failed write returns before
  // the loaded copy is touched.
  costfile::PushHistory(h, costfile::TodayText() + " " + comment);
  Outcome o = Write(name, basF_PRICE::PriceFileBytes(d, h));
  if (o.result != kConverted) return o;
  basF_PRICE::State& s = basF_PRICE::S();
  // Moves the data out of the caller's variable, which must not be used for prices afterwards.
  s.PriceData = std::move(d);
  s.strPriceHistory = h;
  s.strPriceHeader = basF_PRICE::kPriceHeader;
  s.strPriceLoadError.clear();
  const costfile::Folders& folders = costfile::ProgramFolders();
  // The file is converted and saved whatever the catalogues hold: a tendon
  // database or product file that cannot be read leaves the names as saved.
  try {
    // Comes after the write, so the refreshed names are in the loaded copy while the file keeps
    // the names it was saved with.
    basF_PRICE::RefreshNames(s.PriceData, folders.MainEXEPath, folders.AncDBDataPath);
  } catch (const vb::VbError&) {
  }
  return o;
}

Outcome ConvertPriceInPlace(std::string& fileName, const std::vector<std::string>& headers,
                            bool (*upgrade)(typPRICE_DATA&, const std::string&), const char* comment) {
  typPRICE_DATA d;
  costfile::History h;
  std::string header;
  Outcome o = ReadPrice(fileName, headers, d, h, header);
  if (o.result != kConverted) return o;
  // An upgrade that returns false has nothing to do for this header: nothing is written and the
  // skip carries no message.
  if (!upgrade(d, header)) return ConversionsFail(kSkipped, "");
  const std::string target = T180Name(fileName);
  o = SavePrice(target, d, h, comment);
  // The caller's name changes only after a successful save, so on failure it still names the old
  // file.
  if (o.result == kConverted) fileName = target;
  return o;
}

Outcome ReadBuga(const std::string& name, const char* header, typBUGA_DATA& d, costfile::History& h) {
  Outcome o;
  auto bytes = ReadBytes(name, o);
  if (!bytes) return o;
  const basF_BUGA::ReadOutcome r = basF_BUGA::ParseBugaFileOf(*bytes, name, header, d, h);
  if (r.result != basF_BUGA::kLoaded) return FromRead(r.result, r.error);
  o.result = kConverted;
  return o;
}

Outcome ConvertBuga(const std::string& oldName, const std::string& newName, const char* header,
                    void (*upgrade)(typBUGA_DATA&)) {
  // The record is held on the heap rather than in the stack frame.
  auto d = std::make_unique<typBUGA_DATA>();
  costfile::History h;
  Outcome o = ReadBuga(oldName, header, *d, h);
  if (o.result != kConverted) return o;
  upgrade(*d);
  costfile::PushHistory(h, costfile::TodayText() + " データ変換から保存");
  // The old file was read completely before this point, so oldName and newName may be the same. As
  // with prices, the loaded data is replaced only if the write succeeded.
  o = Write(newName, basF_BUGA::BugaFileBytes(*d, h));
  if (o.result != kConverted) return o;
  basF_BUGA::State& s = basF_BUGA::S();
  s.BugaData = std::move(*d);
  s.strBugaHistory = h;
  s.strBugaHeader = basF_BUGA::kBugaHeader;
  return o;
}

// Column 33 added to every row, column 30 set to the later edition's rates.
void AddProductColumn(std::vector<std::vector<float>>& rows, int16_t& colCnt, const std::vector<float>& col30) {
  colCnt = 33;
  for (size_t r = 0; r < rows.size(); ++r) {
    // Column 33 is the highest index, so a row has 34 elements with index 0. Columns a row lacked
    // are filled with 0.
    rows[r].resize(34, 0.0f);
    // Entry r of the list belongs to row r, counted from 0; rows past the end of the list keep
    // their old column 30.
    if (r < col30.size()) rows[r][30] = col30[r];
  }
}

void SetValsCnt(typBUGA_VALS& v, int16_t cnt) {
  v.intCnt = cnt;
  // The count is the highest index: 10 makes 11 values. Values already there are kept and new ones
  // are 0.
  v.sglVal.resize(static_cast<size_t>(cnt) + 1, 0.0f);
}

}  // namespace

// ---------------------------------------------------------------- labour-rate files

void UpgradeBugaH22(typBUGA_DATA& d) {
  // The list covers rows 0 to 9, so row 1 gets 2.2 in column 30. The Fix list below covers rows 0
  // to 4.
  AddProductColumn(d.Anc1.Proc.sglBuga, d.Anc1.Proc.intColCnt, {kNS, 2.2f, 2.3f, 2.6f, kNS, kNS, 0.3f, 0.3f, 0.3f, kNS});
  AddProductColumn(d.Anc1.Fix.sglBuga, d.Anc1.Fix.intColCnt, {kNS, 1.1f, 1.4f, 2.1f, kNS});
}

void UpgradeBugaV14(typBUGA_DATA& d) {
  typBUGA_FR11& f = d.Frame31;
  // The edition's crew list has 11 values; those the file holds are kept.
  SetValsCnt(f.Item.Hensei, 10);
  const float crew[] = {1.0f, kNS, 2.0f, kNS, kNS, 1.0f, kNS, kNS, kNS};
  // Sets values 0 to 8 only; 9 and 10 are those the file held, or 0 if its list was shorter.
  for (size_t i = 0; i < 9; ++i) f.Item.Hensei.sglVal[i] = crew[i];
  // Again a highest index: 2 goes with the three rates on the next line, and the two must be
  // changed together.
  f.Item.intBugaCnt = 2;
  f.Item.sglBuga = {12.0f, 10.0f, 8.0f};
  f.Item.Per = {1, "基"};
  f.Item.Zappi = {7, 0.0f};
  f.sglVal = {-0.1f, 0.0f, 0.1f};
  f.Zappi = {7, 0.0f};
}

Outcome ConvertBugaFileH22(const std::string& oldName, const std::string& newName) {
  return ConvertBuga(oldName, newName, kBugaH22, UpgradeBugaH22);
}

Outcome ConvertBugaFileV14(const std::string& fileName) {
  // The same name is given for reading and writing, so the converted file takes the place of the
  // old one.
  return ConvertBuga(fileName, fileName, kBugaV14, UpgradeBugaV14);
}

// ---------------------------------------------------------------- unit-price files

bool UpgradePriceV13(typPRICE_DATA& d, const std::string& header) {
  // Any other header is refused before a single row is changed.
  if (header != kPriceH2503 && header != kPriceH2512) return false;
  constexpr int32_t NE = kPriceNotEntered;
  // This correction applies to the earlier of the two editions only, and only while the price is
  // still 10500.
  if (header == kPriceH2503) Update(d, PriceRow(d, 29, 4, 0), 1, 10500, 105000);
  // Four AP plates after (76, 1, 23), in tables 2 and 4.
  static const char* const ap[] = {"AP-5.6-470", "AP-5.6-550", "AP-5.6-660", "AP-5.6-800"};
  static const int32_t apPrice[] = {358000, 378000, 398000, 448000};
  // Both rows are looked up before anything is inserted, and the plates are added only if both
  // exist; otherwise one table would gain keys that the other lacks.
  const int grade76 = basF_PRICE::FindGradeIndex(d, 76, 1, 23), row76 = PriceRow(d, 76, 1, 23);
  if (grade76 != 0 && row76 != 0) {
    std::vector<typPRICE_STDD> grades;
    std::vector<typPRICE_TANKA> prices;
    for (int16_t i = 0; i < 4; ++i) {
      grades.push_back({76, 1, static_cast<int16_t>(24 + i), ap[i], ap[i]});
      // The plates get second keys 24 to 27, with their own price as part 1 and 251 as part 2.
      prices.push_back(TankaRow(76, 1, static_cast<int16_t>(24 + i), {apPrice[i], 251}));
    }
    // Inserting directly behind the found rows moves all later rows down by four, so row numbers
    // taken before this point are no longer valid; the searches for product 63 come afterwards.
    InsertRows(d.Stdd, d.intStddCount, grade76 + 1, grades);
    InsertRows(d.Tanka, d.intTankaCount, row76 + 1, prices);
  }
  // Product 63: 18 parts, seven price rows (63, n, 0), no option (63, 1, 2).
  static const std::pair<const char*, const char*> parts63[] = {
      {"ストランド", "m"}, {"シース管", "m"}, {"注入管", "m"}, {"ベルキャップ", "個"}, {"アンカーヘッド", "個"},
      {"ベルワッシャー(RN)", "個"}, {"背面止水ゴム", "個"}, {"アンカープレート", "個"}, {"スペーサー", "個"},
      {"パイロットキャップ", "個"}, {"くさび", "個"}, {"ベルコート※1", "本"}, {"止水材(ウルトラシール)", "本"},
      {"止水テープ", "本"}, {"シースキャップ", "個"}, {"熱収縮チューブ", "m"}, {"タイバンド", "個"},
      {"工場組立加工費※2", "m"}};
  const int part63 = basF_PRICE::FindPartsIndex(d, 63, 1);
  if (part63 != 0) {
    // Its own rows only: the edition's file holds 26 parts, and a product's
    // parts must follow each other for the file to load again (its price
    // rows are rewritten with 18 parts below).
    int own = 0;
    while (part63 + own <= d.intPartsCount && d.Parts[static_cast<size_t>(part63 + own)].intMtCode == 63) ++own;
    // A file with 26 parts loses the last 8, from the product's nineteenth row on. One with 12
    // gets 6 empty rows behind its own instead. Either way exactly 18 rows follow each other and
    // are then rewritten.
    if (own > 18) EraseRows(d.Parts, d.intPartsCount, part63 + 18, own - 18);
    if (own < 18) InsertRows(d.Parts, d.intPartsCount, part63 + own, std::vector<typPRICE_PARTS>(18 - own));
    for (int16_t i = 0; i < 18; ++i)
      d.Parts[static_cast<size_t>(part63 + i)] =
          PartRow(63, static_cast<int16_t>(i + 1), parts63[i].first, parts63[i].second);
  }
  static const std::vector<int32_t> prices63[7] = {
      {520, 90, 90, 2700, 2200, 2400, 1900, 1400, 300, 30, 870, NE, 2000, 1120, 120, 1780, 40, 890},
      {1040, 180, 90, 4120, 6200, 3400, 2500, 2100, 300, 900, 870, 1170, 2000, 1120, 120, 1780, 40, 890},
      {1560, 270, 90, 4120, 7400, 3400, 2600, 2800, 300, 900, 870, 1170, 2000, 1120, 120, 1780, 40, 1000},
      {2080, 360, 90, 4120, 7500, 3400, 3700, 4000, 300, 900, 870, 1170, 2000, 1120, 120, 1780, 40, 1230},
      {2600, 450, 90, 10200, 13000, 5700, 7500, 3800, 300, 900, 870, 1170, 2000, 1120, 120, 1780, 40, 1460},
      {3120, 540, 90, 10200, 13000, 5700, 8300, 5000, 300, 900, 870, 1170, 2000, 1120, 120, 1780, 40, 1680},
      {3640, 630, 90, 10200, 13000, 5700, 9300, 8600, 300, 900, 870, 1170, 2000, 1120, 120, 1780, 40, 1910}};
  // The rows of product 63 only: a file holding fewer than seven must not
  // give the next product's rows its keys.
  const int row63 = PriceRow(d, 63, 1, 0);
  // Whole rows are replaced, including prices the user had changed, and parts above 18 return to
  // their initial state. First keys run from 1 to 7 in row order.
  for (int16_t n = 0; row63 != 0 && n < 7 && row63 + n <= d.intTankaCount &&
                      d.Tanka[static_cast<size_t>(row63 + n)].intMtCode == 63;
       ++n)
    d.Tanka[static_cast<size_t>(row63 + n)] = TankaRow(63, static_cast<int16_t>(n + 1), 0, prices63[n]);
  // A file without this option row gives index 0, for which EraseRows does nothing.
  EraseRows(d.Option, d.intOptionCount, basF_PRICE::FindTable5Index(d, 63, 1, 2), 1);
  const int common63 = basF_PRICE::FindZaiInfoIndex(d, 63, 0, 0, 1);
  if (common63 != 0) {
    d.ZaiInfo[static_cast<size_t>(common63)].sglValue[2] = 1.5f;
    d.ZaiInfo[static_cast<size_t>(common63)].sglValue[3] = kZaiNotEntered;
  }
  static const float zai63[7][4] = {{kZaiNotEntered, 0.1f, 0.1f, 0.1f}, {1.0f, 0.1f, 0.2f, 0.2f},
                                    {1.0f, 0.1f, 0.3f, 0.3f},           {1.0f, 0.1f, 0.4f, 0.4f},
                                    {2.0f, 0.2f, 0.5f, 0.5f},           {2.0f, 0.2f, 0.6f, 0.6f},
                                    {2.0f, 0.2f, 0.7f, 0.7f}};
  const int zai = basF_PRICE::FindZaiInfoIndex(d, 63, 1, 0, 0);
  // The test on bytCommon stops the loop at a common row of the same product, whose values were
  // set separately above.
  for (int n = 0; zai != 0 && n < 7 && zai + n <= d.intZaiInfoCount &&
                  d.ZaiInfo[static_cast<size_t>(zai + n)].intMtCode == 63 && d.ZaiInfo[static_cast<size_t>(zai + n)].bytCommon == 0;
       ++n)
    for (int v = 0; v < 4; ++v) d.ZaiInfo[static_cast<size_t>(zai + n)].sglValue[static_cast<size_t>(v + 1)] = zai63[n][v];
  // Product 89, the QSA permanent anchor.
  if (basF_PRICE::FindKindIndex(d, 89) == 0) {
    // Done only when the product has no category yet, so a file that already holds it does not get
    // its rows twice. The category, sizes, parts, prices, option and material row are added as one
    // set.
    AppendRow(d.Kind, d.intKindCount, typPRICE_KIND{89, "QSA型永久アンカー", "QSA型永久アンカー"});
    static const char* const sizes[] = {"φ12.7-1", "φ15.2-1", "φ17.8-1", "φ21.8-1"};
    for (int16_t k = 0; k < 4; ++k)
      AppendRow(d.Stdd, d.intStddCount, typPRICE_STDD{89, 1, static_cast<int16_t>(k + 1), sizes[k], sizes[k]});
    static const std::pair<const char*, const char*> parts89[] = {
        {"アンボンドPC鋼より線", "m"}, {"圧着グリップ", "個"}, {"QSA耐荷体", "本"}, {"オイルキャップ", "個"},
        {"ヘッドアダプター", "個"}, {"アンカーグリップ[クサビ付]", "個"}, {"アンカープレート", "kg"},
        {"防錆材(オイルキャップ内＋ボトムカバー内)", "kg"}, {"止水材", "本"}, {"テンドン工場組立加工費", "m"},
        {"パッカー※1", "本"}, {"パッカー取付加工費※2", "ヶ所"}, {"結束材※2", "ヶ所"}, {"定着部注入パイプ※2", "m"},
        {"排気パイプ※2", "m"}, {"パッカー注入パイプ※2", "m"}, {"アジャストプレート※1", "組"},
        {"ズレ止め加工※1", "ヶ所"}};
    for (int16_t i = 0; i < 18; ++i)
      AppendRow(d.Parts, d.intPartsCount, PartRow(89, static_cast<int16_t>(i + 1), parts89[i].first, parts89[i].second));
    static const std::vector<int32_t> prices89[4] = {
        {367, 1452, 15500, 1800, 5650, 1452, 500, 850, 2200, 700, 5800, 3550, 400, 115, 70, 70, NE, 1500},
        {525, 1672, 16700, 1800, 5890, 1672, 500, 850, 2200, 700, 5800, 3550, 400, 115, 70, 70, NE, 1500},
        {843, 2910, 17400, 4000, 6570, 2255, 500, 850, 2200, 700, 5800, 3550, 400, 115, 70, 70, NE, 1500},
        {1268, 4570, 19500, 4000, 6730, 3432, 500, 850, 2200, 700, 5800, 3550, 400, 115, 70, 70, NE, 1500}};
    // Price rows use the same keys (1, 1) to (1, 4) as the sizes added above; both loops have to
    // stay in step.
    for (int16_t k = 0; k < 4; ++k)
      AppendRow(d.Tanka, d.intTankaCount, TankaRow(89, 1, static_cast<int16_t>(k + 1), prices89[k]));
    AppendRow(d.Option, d.intOptionCount, typPRICE_OPTION{89, 1, 1, "注入材", ""});
    typPRICE_ZAIINFO z;
    basF_PRICE::InitZaiInfoRow(z);
    // This row is the product's common one, with both keys 0, so its values are not tied to one
    // size.
    z.bytCommon = 1, z.intMtCode = 89, z.intStddCode1 = 0, z.intStddCode2 = 0;
    z.sglValue[1] = 3.0f;
    z.sglValue[2] = z.sglValue[3] = z.sglValue[4] = 1.0f;
    AppendRow(d.ZaiInfo, d.intZaiInfoCount, z);
  }
  SetKindNames(d, 70, "SSL-M型永久アンカー");
  SetKindNames(d, 71, "SSL-P型永久アンカー");
  SetKindNames(d, 72, "拡孔損耗材料(SSL永久アンカー)");
  SetKindNames(d, 4, "KTB・荷重分散型永久アンカー");
  return true;
}

bool UpgradePriceV14(typPRICE_DATA& d, const std::string& header) {
  // The earlier edition gets two corrected defaults and, if missing, product 92. The later one
  // skips to the prices at the end, and any other header is refused.
  if (header == kPriceH28) {
    Update(d, PriceRow(d, 5, 2, 4), 1, 88709, 83709);
    Update(d, PriceRow(d, 76, 1, 25), 1, 388000, 396000);
    // Product 92 (ESCON), when the file does not hold it yet.
    if (basF_PRICE::FindKindIndex(d, 92) == 0) {
      // The row lands at the index given by the raised count only if the vector holds exactly
      // count + 1 elements, slot 0 included.
      d.Kind.push_back({92, "ESCON受圧板", "ESCON受圧板"});
      ++d.intKindCount;
      for (int16_t k1 = 1; k1 <= 2; ++k1)
        for (int16_t k2 = 1; k2 <= 9; ++k2) {
          static const char* const sizes[] = {"19", "24", "29"};
          static const char* const lengths[] = {"230", "340", "450"};
          // The second key counts diameters in steps of three and lengths within them: key 5 gives
          // 4 / 3 = 1 and 4 % 3 = 1, hence "24" and "340".
          const std::string name = std::string("ESCON") + sizes[(k2 - 1) / 3] + (k1 == 1 ? "C-" : "SS-") +
                                   lengths[(k2 - 1) % 3];
          d.Stdd.push_back({92, k1, k2, name, name});
          ++d.intStddCount;
          typPRICE_TANKA t;
          basF_PRICE::InitTankaRow(t);
          t.intMtCode = 92, t.intStddCode1 = k1, t.intStddCode2 = k2;
          d.Tanka.push_back(t);
          ++d.intTankaCount;
        }
      d.Parts.push_back({92, 1, "ESCON受圧板", "ESCON受圧板", "基"});
      ++d.intPartsCount;
    }
  } else if (header != kPriceH29) {
    return false;
  }
  // Listed by first key, then second, nine prices each: entry 9, counted from 0, is 160000 and
  // belongs to (92, 2, 1).
  static const int32_t part1[] = {126000, 134000, 140000, 138000, 147000, 161000, 164000, 171000, 183000,
                                  160000, 162000, 169000, 193000, 195000, 210000, 237000, 239000, 249000};
  // Must be searched after the block above, which may just have added the product.
  const int first = PriceRow(d, 92, 1, 1);
  // Sets part 1 whatever it held before; unlike Update, this does not spare a price the user
  // changed.
  for (int n = 0; n < OwnRows(d, first, 92, 18); ++n) d.Tanka[static_cast<size_t>(first + n)].lngPrice[1] = part1[n];
  return true;
}

bool UpgradePriceV15(typPRICE_DATA& d) {
  // Each pair is an old default and its successor. All steps here go through Update, so a row
  // whose price differs from the old default stays as it is.
  const int32_t a = 6900, a2 = 7100, b = 11200, b2 = 11500, c = 14700, c2 = 15050, e = 18500, e2 = 18900;
  UpdateRows(d, 63, 1, 0, 19, {a, b, b, b, c, c, c}, {a2, b2, b2, b2, c2, c2, c2});
  const std::vector<int32_t> from11 = {b, b, b, c, c, c, e, e, e, e, e}, to11 = {b2, b2, b2, c2, c2, c2, e2, e2, e2, e2, e2};
  // The rows after the first of products 2 and 64: their single-strand row keeps its price.
  UpdateRows(d, 2, 1, 1, 19, from11, to11, 1);
  UpdateRows(d, 64, 1, 1, 28, from11, to11, 1);
  const int row64 = PriceRow(d, 64, 1, 1);
  // Rows 21 to 24 of product 64, at offsets 20 to 23 from its first row, beyond the eleven handled
  // above. The own-row test ends the loop early for a shorter product.
  for (int n = 20; n <= 23 && n < OwnRows(d, row64, 64, 24); ++n) Update(d, row64 + n, 28, e, e2);
  UpdateRows(d, 88, 1, 1, 17, {a, a, a, c, c, c, c}, {a2, a2, a2, c2, c2, c2, c2});
  return true;
}

bool UpgradePriceV17(typPRICE_DATA& d, const std::string& header) {
  // The steps build on each other: once one has run, `ran` makes the following ones run too.
  // Header 2023_07 goes through all three, 2023_12 through the last two and 2024_04 through the
  // last only.
  bool ran = false;
  if (header == kPrice2307) {
    // Each row is compared and changed once, so a 14700 that becomes 10600 is not taken down to
    // 6500 as well.
    UpdateRows(d, 78, 1, 1, 20, {10600, 10600, 10600, 14700, 14700, 14700}, {6500, 6500, 6500, 10600, 10600, 10600});
    UpdateRows(d, 86, 1, 1, 7, {18200, 27700, 28900, 44800, 45900, 50400, 74400, 76500},
               {20700, 32800, 35700, 52000, 54500, 61800, 83600, 102100});
    UpdateRows(d, 85, 1, 1, 8, {25300, 34300, 38600, 42200, 51500, 61100, 76400, 92200},
               {40500, 52800, 63000, 72000, 91500, 119000, 151700, 180000});
    // Clears the prices of up to 24 rows of product 2 and 18 of product 67, including those the
    // user entered.
    for (auto [code, rows] : {std::pair{2, 24}, std::pair{67, 18}}) {
      const int first = PriceRow(d, code, 1, 1);
      for (int n = 0; n < OwnRows(d, first, code, rows); ++n)
        d.Tanka[static_cast<size_t>(first + n)].lngPrice.fill(kPriceNotEntered);
    }
    ran = true;
  }
  if (ran || header == kPrice2312) {
    static const std::pair<const char*, int32_t> ap[] = {
        {"AP-1-180", 134000},   {"AP-1.8-250", 212000}, {"AP-1.8-350", 229000}, {"AP-1.8-470", 252000},
        {"AP-1.8-550", 264000}, {"AP-1.8-660", 276000}, {"AP-1.8-800", 301000}, {"AP-2-250", 255000},
        {"AP-2-350", 266000},   {"AP-2-470", 295000},   {"AP-2-550", 322000},   {"AP-2-660", 327000},
        {"AP-2-800", 389000},   {"AP-3-250", 298000},   {"AP-3-350", 318000},   {"AP-3-470", 349000},
        {"AP-3-550", 392000},   {"AP-3-660", 410000},   {"AP-3-800", 455000},   {"AP-3.8-250", 361000},
        {"AP-3.8-350", 381000}, {"AP-3.8-470", 411000}, {"AP-3.8-550", 444000}, {"AP-3.8-660", 476000},
        {"AP-3.8-800", 503000}, {"AP-4-350", 417000},   {"AP-4-470", 470000},   {"AP-4-550", 543000},
        {"AP-4-660", 556000},   {"AP-4-800", 590000},   {"AP-5-350", 458000},   {"AP-5-470", 517000},
        {"AP-5-550", 569000},   {"AP-5-660", 571000},   {"AP-5-800", 643000},   {"AP-5.6-470", 520000},
        {"AP-5.6-550", 580000}, {"AP-5.6-660", 587000}, {"AP-5.6-800", 648000}};
    std::vector<PlateRow> plates;
    int16_t k2 = 1;
    // The second key is the position in the list, from 1 to 39, so a plate inserted in the middle
    // would renumber all that follow.
    for (const auto& [name, price] : ap) plates.push_back({1, k2++, name, price});
    SetPlates(d, 76, plates, 350);
    ran = true;
  }
  if (ran || header == kPrice2404) {
    // Table c belongs to first key 1 and uses the first six lengths; table s belongs to first key
    // 2 and uses all seven. That makes 36 + 42 = 78 rows.
    static const int diameters[] = {16, 19, 22, 24, 26, 29};
    static const int32_t c[6][6] = {{166000, 183000, 202000, 224000, 253000, 277000},
                                    {193000, 211000, 236000, 263000, 293000, 313000},
                                    {232000, 264000, 298000, 360000, 392000, 404000},
                                    {257000, 288000, 328000, 388000, 427000, 441000},
                                    {286000, 332000, 368000, 464000, 490000, 506000},
                                    {311000, 360000, 394000, 482000, 518000, 565000}};
    static const int32_t s[6][7] = {{198000, 211000, 228000, 251000, 281000, 306000, 326000},
                                    {234000, 252000, 264000, 292000, 323000, 356000, 388000},
                                    {300000, 317000, 350000, 371000, 437000, 462000, 497000},
                                    {342000, 370000, 392000, 424000, 491000, 518000, 540000},
                                    {386000, 434000, 448000, 510000, 605000, 627000, 650000},
                                    {422000, 476000, 498000, 550000, 625000, 671000, 721000}};
    static const int lengths[] = {230, 350, 470, 580, 880, 1010, 1400};
    std::vector<PlateRow> plates;
    for (int16_t key1 = 1; key1 <= 2; ++key1) {
      // The second key starts at 1 again for each first key. For first key 2 the second diameter
      // starts at key 8: "19S-230" at 234000.
      int16_t k2 = 1;
      for (int i = 0; i < 6; ++i)
        for (int l = 0; l < (key1 == 1 ? 6 : 7); ++l)
          plates.push_back({key1, k2++,
                            "KIT" + std::to_string(diameters[i]) + (key1 == 1 ? "C-" : "S-") + std::to_string(lengths[l]),
                            key1 == 1 ? c[i][l] : s[i][l]});
    }
    SetPlates(d, 69, plates, 0);
    ran = true;
  }
  return ran;
}

void UpgradePriceH22(typPRICE_DATA& d, const typPRICE_DATA& add) {
  // Copies rows 1 to m, leaving out the unused slot 0 of the source, and raises the count by the
  // same number. The target vector must end at its last counted row for the two to agree.
  auto append = [](auto& dst, int32_t& n, const auto& src, int32_t m) {
    for (int i = 1; i <= m; ++i) dst.push_back(src[static_cast<size_t>(i)]);
    n += m;
  };
  append(d.Kind, d.intKindCount, add.Kind, add.intKindCount);
  append(d.Stdd, d.intStddCount, add.Stdd, add.intStddCount);
  append(d.Parts, d.intPartsCount, add.Parts, add.intPartsCount);
  append(d.Tanka, d.intTankaCount, add.Tanka, add.intTankaCount);
  append(d.Option, d.intOptionCount, add.Option, add.intOptionCount);
  append(d.ZaiInfo, d.intZaiInfoCount, add.ZaiInfo, add.intZaiInfoCount);
  static const std::pair<int, const char*> names[] = {{29, "削孔損耗材料"},
                                                      {72, "削孔損耗材料(SSL永久アンカー)"},
                                                      {79, "繰り返し注入損耗材料(RSIｸﾞﾗｳﾝﾄﾞｱﾝｶｰ)"},
                                                      {30, "コンクリート・モルタル等"},
                                                      {18, "アラミドFRPグラウンドアンカー"},
                                                      {67, "コアラ受圧板(鋼製)"},
                                                      {31, "機械損料・賃料"}};
  // Follows the appending, so the renaming also reaches categories that came with the addition
  // file.
  for (const auto& [code, name] : names) SetKindNames(d, code, name);
  // The new products take the prices of the products they replace, row by row.
  for (auto [to, from, rows] : {std::tuple{85, 11, 28}, std::tuple{86, 12, 20}}) {
    const int t = PriceRow(d, to, 1, 1), f = PriceRow(d, from, 1, 1);
    // The smaller of the two own-row counts keeps the copy inside both products. If either is
    // missing, the count is 0 and nothing is copied.
    const int n2 = std::min(OwnRows(d, t, to, rows), OwnRows(d, f, from, rows));
    for (int n = 0; n < n2; ++n)
      d.Tanka[static_cast<size_t>(t + n)].lngPrice = d.Tanka[static_cast<size_t>(f + n)].lngPrice;
  }
}

Outcome ConvertPriceFileH22(const std::string& oldName, const std::string& newName) {
  typPRICE_DATA d;
  costfile::History h;
  std::string header;
  Outcome o = ReadPrice(oldName, {kPriceH22}, d, h, header);
  if (o.result != kConverted) return o;
  // The addition file: the six tables without header or history.
  const std::string addName = "AddTankaV1102.tnk";
  // Its message is not used: whatever stops the addition file from being read is reported as
  // kNoAddition, and the old file has not been changed by then.
  Outcome ao;
  auto bytes = ReadBytes(addName, ao);
  if (!bytes) return ConversionsFail(kNoAddition, "追加単価ファイル \"" + addName + "\" を読み込めません。");
  typPRICE_DATA add;
  try {
    costfile::TextReader r(*bytes);
    basF_PRICE::ReadPriceTables(r, add);
  } catch (const costfile::FormatError& e) {
    // The message names the addition file and the line in it, not the price file being converted.
    return ConversionsFail(kNoAddition, costfile::DamagedFileMessage(addName, e.Line(), e.what()));
  }
  UpgradePriceH22(d, add);
  return SavePrice(newName, d, h, "データ変換による変更");
}

Outcome ConvertPriceFileV13(std::string& fileName) {
  // A name whose current twin exists (whatever its letter case) is left alone.
  if (costfile::FindSorvantFile(T180Name(fileName))) return ConversionsFail(kSkipped, "");
  // The check above comes before the old file is even read, so an existing .t180 file is never
  // overwritten by this conversion.
  return ConvertPriceInPlace(fileName, {kPriceH2503, kPriceH2512}, UpgradePriceV13, "初期読込み時変更");
}

Outcome ConvertPriceFileV14(std::string& fileName) {
  return ConvertPriceInPlace(fileName, {kPriceH28, kPriceH29}, UpgradePriceV14, "初期読込み時変更(V14.03)");
}

Outcome ConvertPriceFileV15(std::string& fileName) {
  // Only one header is accepted, so the lambda drops it and the upgrade always runs.
  return ConvertPriceInPlace(
      fileName, {kPriceH30}, [](typPRICE_DATA& d, const std::string&) { return UpgradePriceV15(d); },
      "初期読込み時変更(V15.01)");
}

Outcome ConvertPriceFileV17(std::string& fileName) {
  return ConvertPriceInPlace(fileName, {kPrice2307, kPrice2312, kPrice2404}, UpgradePriceV17,
                             "初期読込み時変更(V17.03)");
}

// ---------------------------------------------------------------- the dialog's message

std::string ConversionMessage(const Outcome& o, const std::string& oldName) {
  // Success and a foreign edition have fixed texts. For the rest the outcome's own message is
  // shown, or a general one naming the file when it is empty, as it is for a skip.
  switch (o.result) {
    case kConverted: return "変換完了しました。";
    case kOtherEdition: return "ファイル \"" + oldName + "\" は変換できる版のファイルではありません。変換しませんでした。";
    default: return (o.message.empty() ? "ファイル \"" + oldName + "\" を変換できません。" : o.message) +
                    "\n変換しませんでした。";
  }
}

// ---------------------------------------------------------------- the dialog without its window

ConvertLists ListsFor(int kind) {
  // Kind 0 means labour-rate files and any other number price files; ConvertChosen makes the same
  // choice, so the two tests must agree.
  ConvertLists l;
  const bool buga = kind == 0;
  l.kindText = buga ? "歩掛ファイル" : "単価ファイル";
  l.title = buga ? "◆ 歩掛ファイル一覧 ◆" : "◆ 単価ファイル一覧 ◆";
  // The old extension is kept without its dot and the new one with it, because the new one is
  // appended to a name as it stands. The comparisons below cut the file name to match, and they
  // distinguish letter case.
  l.oldExt = buga ? "b22" : "t22";
  l.newExt = buga ? ".b180" : ".t180";
  const std::vector<std::string> names = costfile::SorvantFileNames();
  // Only the text after the last "." counts.
  for (const std::string& n : names) {
    const size_t dot = n.rfind('.');
    if (dot == std::string::npos) continue;
    if (n.substr(dot + 1) == l.oldExt) l.left.push_back(n);
    if (n.substr(dot) == l.newExt) l.right.push_back(n);
  }
  return l;
}

std::string TargetFromOld(const std::string& oldName) { return costfile::NameBeforeLastDot(oldName); }

// Tests the input step by step and returns at the first problem with a message for the user; `ran`
// is then still false and no file was touched. The order is selection, name given, name allowed,
// name free.
ConvertStep ConvertChosen(int kind, const std::string& oldName, const std::string& target) {
  ConvertStep step;
  const ConvertLists l = ListsFor(kind);
  if (oldName.empty()) {
    step.message = l.kindText + "を選択してください。";
    return step;
  }
  if (target.empty()) {
    step.message = "保存するファイル名を入力してください。";
    return step;
  }
  const std::string newName = target + l.newExt;
  // The target is a plain name of the folder: no folder parts may move it elsewhere.
  if (!costfile::IsPlainFileName(newName)) {
    step.message = "ファイル名に使えない文字が含まれています。別の名前で保存してください。";
    return step;
  }
  // Names differing only in letter case are one file to the lists.
  if (costfile::FindSorvantFile(newName)) {
    // Set apart from the message so that the caller can tell a name already in use from the other
    // refusals.
    step.targetTaken = true;
    step.message = "同じファイル名が存在します。別の名前で保存してください。";
    return step;
  }
  const Outcome o = kind == 0 ? ConvertBugaFileH22(oldName, newName) : ConvertPriceFileH22(oldName, newName);
  // Says that a conversion was attempted, even if it failed; whether it succeeded is in
  // `converted`.
  step.ran = true;
  step.converted = o.result == kConverted;
  step.message = ConversionMessage(o, oldName);
  return step;
}

}  // namespace costconvert
