/*
 * Finds where each category's rows lie in the price tables and lends out single rows of an
 * editable copy. LoadWorkData reads a file into the shared store and copies three tables out of
 * it; SetKindList must follow, because the row accessors depend on the look-ups it builds from
 * that store. SaveWorkData puts grades and prices back into the store before writing, so the store
 * must still hold the file that was loaded. Row 0 of the tables is a placeholder, which lets a
 * start of 0 mean that a category has no rows.
 */
#include "cost/settings/tanka/frmTankaCore.h"

#include <algorithm>
#include <initializer_list>

#include "cost/files/PriceFile.h"

namespace frmTankaCore {

namespace {

bool In(int code, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}
bool InRange(int code, int lo, int hi) { return code >= lo && code <= hi; }

// A note shared by two categories names both codes; otherwise the second place is 0, which matches
// no category because codes begin at 1. The line counts from 1.
struct FootLine {
  std::array<int16_t, 2> codes;
  int line;
  const char* text;
};

// The texts keep the blanks that line up a second note on the same line.
const FootLine kFootLines[] = {
    {{1, 0}, 3, "※1 工場組立加工の場合に計上"},
    {{1, 0}, 4, "※2 角度調整台座を使用する場合に計上"},
    {{2, 0}, 3, "※1 くさび定着の場合に計上　　　　　　　　　　※3 工場組立加工の場合に計上"},
    {{2, 0}, 4, "※2 くさびナット定着の場合に計上　　　　　　　※4 角度調整台座を使用する場合に計上"},
    {{4, 55}, 2, "※1 くさび定着の場合に計上　　　　　　　　　　※  反力体に応じて計上"},
    {{4, 55}, 3, "※2 くさびナット定着の場合に計上"},
    {{4, 55}, 4, "※3 工場組立加工の場合に計上"},
    {{7, 0}, 2, "※1 くさび定着の場合に計上                    ※4 工場組立加工の場合に計上"},
    {{7, 0}, 3, "※2 くさびナット定着の場合に計上              ※5 角度調整台座を使用する場合に計上"},
    {{7, 0}, 4, "※3 SFL-1,SFL-2,SFL-4,SFL-5の時は計上しない   ※6 角度調整台座を使用する場合に計上しない"},
    {{59, 0}, 3, "※1 工場組立加工の場合に計上　　　　　　　　　※3 角度調整台座を使用する場合に計上しない"},
    {{59, 0}, 4, "※2 角度調整台座を使用する場合に計上"},
    {{84, 0}, 3, "※1 くさびナット定着の場合に計上　　　　　　　※3 角度調整台座を使用する場合に計上"},
    {{84, 0}, 4, "※2 工場組立加工の場合に計上"},
    {{63, 0}, 2, "※1 OPS-2～7の時に計上"},
    {{63, 0}, 3, "※2 工場組立加工の場合に計上"},
    {{63, 0}, 4, "※3 角度調整台座を使用する場合に計上"},
    {{5, 0}, 2, "※1 35CE(ストランド本数1本)の場合に計上　　   ※4 必要に応じて計上"},
    {{5, 0}, 3, "※2 65CE(ストランド本数4～7本)の場合に計上    ※5 CEパッカーを計上した場合に計上"},
    {{5, 0}, 4, "※3 設計計算により本数を算出                  ※6 角度調整台座を使用する場合に計上"},
    {{89, 0}, 2, "※1 必要に応じて計上"},
    {{89, 0}, 3, "※2 パッカーを計上した場合に計上"},
    {{89, 0}, 4, "※3 角度調整台座を使用する場合に計上"},
    {{70, 0}, 2, "※1 設計計算によりいずれかを計上　　　    　　※4 必要に応じて計上"},
    {{70, 0}, 3, "※2 35M(ストランド本数1本)の場合に計上　　　  ※5 角度調整台座を使用する場合に計上"},
    {{70, 0}, 4, "※3 70M(ストランド本数4～7本)の場合に計上"},
    {{71, 0}, 2, "※1 設計計算によりいずれかを計上"},
    {{71, 0}, 3, "※2 必要に応じて計上"},
    {{71, 0}, 4, "※3 角度調整台座を使用する場合に計上"},
    {{77, 0}, 2, "※1～3 A、Bのいずれかを選択して計上"},
    {{77, 0}, 3, "※4 角度調整台座を使用する場合に計上"},
    {{77, 0}, 4, "※5 角度調整台座を使用する場合に計上しない"},
    {{78, 0}, 3, "※1～3 A、Bのいずれかを選択して計上"},
    {{78, 0}, 4, "※4 角度調整台座を使用する場合に計上"},
    {{56, 0}, 1, "※1 くさび定着の場合に計上"},
    {{56, 0}, 2, "※2 くさびナット定着の場合に計上"},
    {{56, 0}, 3, "※3 角度調整台座を使用する場合に計上"},
    {{56, 0}, 4, "※4 角度調整台座を使用する場合に計上しない"},
    {{64, 0}, 1, "※1 くさび定着の場合に計上　　　　　　　　　　　　　※5 工場組立加工の場合に計上"},
    {{64, 0}, 2, "※2 くさびナット定着の場合に計上　　　　　　　　　　※6 角度調整台座を使用する場合に計上"},
    {{64, 0}, 3, "※3 E5-8,E6-8以上の場合は2本使用(数量を2倍する)"},
    {{64, 0}, 4, "※4 E5-8,E6-8以上の場合は計上しない"},
    {{8, 9}, 3, "※1 角度調整台座を使用する場合に計上"},
    {{8, 9}, 4, "※2 角度調整台座を使用する場合に計上しない"},
    {{85, 86}, 2, "※1 いずれかを選択して計上"},
    {{85, 86}, 3, "※2 角度調整台座を使用する場合に計上"},
    {{85, 86}, 4, "※3 角度調整台座を使用する場合に計上しない"},
    {{17, 0}, 4, "※1 角度調整台座を使用する場合に計上"},
    {{29, 0}, 3, "※1 単管削孔の場合計上"},
    {{29, 0}, 4, "※2 二重管削孔の場合計上"},
};

// The kind of key a code's first row is searched by: (c, 1, 1) two levels
// of grade, (c, 1, 0) one level, (c, 0, 0) none.
enum class Key { TwoLevel, OneLevel, None, NotSearched };

// The keys must match how the first row of each category is numbered in the price table, or its
// start is not found. A code in none of the lists has one level: 20 is searched as (20, 1, 0),
// while 1 is searched as (1, 1, 1).
Key PriceKey(int c) {
  if (In(c, {11, 12})) return Key::NotSearched;
  if (In(c, {28, 30, 79})) return Key::None;
  if (InRange(c, 1, 5) || In(c, {17, 18, 26}) || InRange(c, 21, 24) || InRange(c, 55, 60) || InRange(c, 64, 71) ||
      InRange(c, 75, 78) || InRange(c, 84, 92))
    return Key::TwoLevel;
  return Key::OneLevel;
}

// Differs from PriceKey for three codes only. 11 and 12 have grade rows to find but no price
// search, and 19 is searched as (19, 0, 0) although its prices start at (19, 1, 0), so a grade row
// keyed (19, 1, 0) is not picked up.
Key GradeKey(int c) {
  if (In(c, {11, 12})) return Key::TwoLevel;
  if (In(c, {19, 28, 30, 79})) return Key::None;
  return PriceKey(c);
}

// Passes the code and the two key numbers to the given search. A code that is not searched yields
// 0, the same value that stands for no start.
template <class F>
int32_t Find(Key k, int c, F find) {
  switch (k) {
    case Key::TwoLevel: return find(c, 1, 1);
    case Key::OneLevel: return find(c, 1, 0);
    case Key::None: return find(c, 0, 0);
    case Key::NotSearched: break;
  }
  return 0;
}

// Index of the last row, not the number of rows: a table of size 17 gives 16. An empty table gives
// 0 instead of -1.
int32_t LastIndex(size_t size) { return size == 0 ? 0 : static_cast<int32_t>(size) - 1; }

}  // namespace

// The order is the grid's row order, so moving an entry moves its price cell. Entry 3 reads price
// 2 of the row two below the first row of code 32: with that start at 11, it is row 13.
const std::array<MachineRow, kMachineRowCount> kMachineRows = {{
    {"ボーリングマシン損料", "ﾛｰﾀﾘｰﾊﾟｰｶｯｼｮﾝｽｷｯﾄﾞﾀｲﾌﾟ55kW", "日", 31, 0, 2},  // 1
    {"グラウトポンプ損料", "8.0kW(37～100l/min)", "日", 32, 0, 2},  // 2
    {"グラウトポンプ損料", "15.0kW(300l/min)", "日", 32, 2, 2},  // 3
    {"水中サンドポンプ損料", "5.5kW(φ80mm,15m)", "日", 34, 0, 2},  // 4
    {"ゼネレータ運転", "5KVA", "日", 35, 0, 3},  // 5
    {"ゼネレータ運転", "10KVA", "日", 35, 1, 3},  // 6
    {"ゼネレータ運転", "20KVA", "日", 35, 2, 3},  // 7
    {"ゼネレータ運転", "60KVA", "日", 35, 3, 3},  // 8
    {"ゼネレータ運転", "100KVA", "日", 35, 4, 3},  // 9
    {"水槽損料", "5m^3", "日", 36, 0, 2},  // 10
    {"水槽損料", "10m^3", "日", 36, 1, 2},  // 11
    {"ジャッキ損料", "400kN(40tf)", "日", 37, 0, 2},  // 12
    {"ジャッキ損料", "700kN(70tf)", "日", 37, 1, 2},  // 13
    {"ジャッキ損料", "1500kN(150tf)", "日", 37, 2, 2},  // 14
    {"ジャッキ損料", "2500kN(250tf)", "日", 37, 3, 2},  // 15
    {"ジャッキ損料", "10000kN(1000tf)", "日", 37, 4, 2},  // 16
    {"グラウトミキサー損料", "11.0kW", "日", 41, 0, 2},  // 17
    {"タービンポンプ損料", "3.7kW (φ 50mm×4段)", "日", 42, 0, 2},  // 18
    {"テンショニングセット損料", "", "日", 44, 0, 2},  // 19
    {"ホイールクレーン運転", "4.8t吊", "日", 45, 0, 3},  // 20
    {"ホイールクレーン賃料", "油圧式4.9t吊", "日", 45, 1, 10},  // 21
    {"ホイールクレーン賃料", "油圧式25t吊", "日", 45, 2, 10},  // 22
    {"コンクリートポンプ車運転", "ブーム式90～110m^3/h", "h", 46, 0, 9},  // 23
    {"モルタル・コンクリート吹付機運転", "湿式0.8～1.2m^3/ｈ", "日", 48, 0, 3},  // 24
    {"空気圧縮機運転", "10.5～11.0m^3/min", "日", 49, 0, 3},  // 25
    {"トラクタショベル運転", "ホイール型 0.35m^3", "日", 50, 0, 3},  // 26
    {"揚水ポンプ損料", "φ50mm", "日", 51, 0, 2},  // 27
    {"計量機損料", "300kg", "日", 53, 0, 2},  // 28
    {"センターホールジャッキ損料", "345kN", "日", 73, 0, 2},  // 29
    {"手動ポンプ損料", "複動ジャッキ", "日", 74, 0, 2},  // 30
    {"インジェクションポンプ", "油圧式 0～20l/min 10MPa,11kw", "日", 80, 0, 2},  // 31
    {"電磁流量計", "記録式 0～120l/min 6MPa,0.4kw", "日", 81, 0, 2},  // 32
    {"発動発電機", "ﾃﾞｨｰｾﾞﾙｴﾝｼﾞﾝ駆動 45KVA,75PS", "日", 82, 0, 2},  // 33
    {"水中ポンプ", "φ50mm×20m,2.2kw", "日", 83, 0, 2},  // 34
}};

// The lists live as long as the program, so the returned reference stays valid. List 0 is empty
// and serves every mode outside 1 to 4, which keeps the index in bounds.
const std::vector<int16_t>& KindCodesFor(int16_t dispType) {
  static const std::vector<int16_t> modes[] = {
      {},
      {1, 2, 64, 4, 55, 7, 56, 8, 9, 85, 86, 59, 63, 84, 77, 78, 5, 70, 71, 89, 17},
      {19, 20, 58, 22, 23, 57, 66, 67, 68, 69, 75, 76, 90, 91, 92, 27, 93, 87},
      {28, 30, 29, 72, 79, 31},
      {87},
  };
  return dispType >= 1 && dispType <= 4 ? modes[dispType] : modes[0];
}

Layout LayoutOf(int code) {
  if (In(code, {20, 24, 25, 26, 57, 58, 65, 66, 67, 68, 69, 75, 90, 91, 92})) return Layout::A;
  if (In(code, {22, 23, 76})) return Layout::B;
  switch (code) {
    case kZivov: return Layout::Zivov;
    case kZabuton: return Layout::Zabuton;
    case kUniversal: return Layout::Universal;
    case kMachine: return Layout::Machine;
    default: return Layout::General;
  }
}

Footnotes FootnotesOf(int code) {
  Footnotes f;
  for (const FootLine& l : kFootLines)
    if (l.codes[0] == code || l.codes[1] == code) f.lines[static_cast<size_t>(l.line - 1)] = l.text;
  if (In(code, {2, 7, 63})) f.visibleRows = 19;
  if (In(code, {4, 55, 64})) f.visibleRows = 18;
  f.ktbButton = In(code, {4, 55});
  return f;
}

// Codes 11 and 12 keep a price start of 0, so PriceRow returns null for them whatever the table
// holds.
void FindPriceStarts(const typPRICE_DATA& d, Lookups& l) {
  for (int c = 1; c <= kCodes; ++c)
    l.PriceStart[static_cast<size_t>(c)] =
        Find(PriceKey(c), c, [&d](int code, int k1, int k2) { return basF_PRICE::FindPriceIndex(d, code, k1, k2); });
}

void FindGradeStarts(const typPRICE_DATA& d, Lookups& l) {
  for (int c = 1; c <= kCodes; ++c)
    l.GradeStart[static_cast<size_t>(c)] =
        Find(GradeKey(c), c, [&d](int code, int k1, int k2) { return basF_PRICE::FindGradeIndex(d, code, k1, k2); });
}

// Parts have no grade levels; the start is the row of part number 1 for every code.
void FindPartStarts(const typPRICE_DATA& d, Lookups& l) {
  for (int c = 1; c <= kCodes; ++c) l.PartStart[static_cast<size_t>(c)] = basF_PRICE::FindPartsIndex(d, c, 1);
}

namespace {
// Codes without a start are skipped. Asking for 94, as the count of code 93 does, finds nothing
// and gives one past the last row, so the last category is counted to the end of its table.
int32_t NextStart(const std::array<int32_t, kCodes + 1>& starts, int code, int32_t lastRow) {
  for (int c = std::max(code, 1); c <= kCodes; ++c)
    if (starts[static_cast<size_t>(c)] > 0) return starts[static_cast<size_t>(c)];
  return lastRow + 1;
}
}  // namespace

int32_t NextGradeStart(const Lookups& l, int code, int32_t lastRow) { return NextStart(l.GradeStart, code, lastRow); }
int32_t NextPartStart(const Lookups& l, int code, int32_t lastRow) { return NextStart(l.PartStart, code, lastRow); }

// Needs the starts of all codes first, since a count is the distance to the next start. It can
// include rows of a code that has no start itself: with code 11 at row 3, code 19 at row 4 without
// a start and code 20 at row 5, code 11 counts 2. GradeRow therefore checks the code of the row
// again.
void CountKindRows(Lookups& l, int32_t lastGradeRow, int32_t lastPartRow) {
  for (int c = 1; c <= kCodes; ++c) {
    const auto i = static_cast<size_t>(c);
    // A table out of code order would give a negative count: none then.
    l.GradeCount[i] = l.GradeStart[i] == 0 ? 0 : std::max(0, NextGradeStart(l, c + 1, lastGradeRow) - l.GradeStart[i]);
    l.PartCount[i] = l.PartStart[i] == 0 ? 0 : std::max(0, NextPartStart(l, c + 1, lastPartRow) - l.PartStart[i]);
  }
}

// The counting comes last because it reads the starts. The last rows are taken from the table
// sizes, not from the counters stored beside the tables.
Lookups BuildLookups(const typPRICE_DATA& d) {
  Lookups l;
  FindPriceStarts(d, l);
  FindGradeStarts(d, l);
  FindPartStarts(d, l);
  CountKindRows(l, LastIndex(d.Stdd.size()), LastIndex(d.Parts.size()));
  return l;
}

// ---------------------------------------------------------------- editor

uint8_t Editor::LoadWorkData() {
  // A message from an earlier failed load must not outlive this attempt.
  loadError_.clear();
  int16_t r = basF_PRICE::kCannotOpen;
  try {
    r = basF_PRICE::LoadPriceFile(CurrentFileName);
  } catch (const std::exception& e) {
    // The product names are refreshed from the anchor databases as the file
    // loads; without them nothing of the file is taken.
    loadError_ = e.what();
    // -1 is kept for a file with another header; this failure is told by the return value and
    // LoadError.
    FileState = 1;
    HasWorkData = false;
    return 1;
  }
  if (r == basF_PRICE::kOtherEdition) {
    // Nothing of another file is shown or kept in place of this one.
    FileState = -1;
    // The result is 0 here too, so a caller has to look at FileState or HasWorkData before using
    // the rows.
    HasWorkData = false;
    PriceRows.clear();
    GradeRows.clear();
    PartRows.clear();
    return 0;
  }
  FileState = 1;
  if (r != basF_PRICE::kLoaded) {
    // Not opened, or a body that cannot be read: nothing of it is taken,
    // and what the grids still show is not of this name, so it is not saved.
    if (r == basF_PRICE::kDamaged) loadError_ = basF_PRICE::S().strPriceLoadError;
    HasWorkData = false;
    return 1;
  }
  // From here the rows are those of the new file, but L still describes the former one until
  // SetKindList runs.
  const typPRICE_DATA& d = basF_PRICE::S().PriceData;
  basF_PRICE::CopyPriceList(PriceRows, d.Tanka);
  basF_PRICE::CopySpecList(GradeRows, d.Stdd);
  basF_PRICE::CopyPartsList(PartRows, d.Parts);
  HasWorkData = true;
  return 0;
}

// Does not test HasWorkData; the caller must, or rows of another file could be written under
// CurrentFileName. Parts are not copied back, as the editor only hands them out read-only.
uint8_t Editor::SaveWorkData() {
  typPRICE_DATA& d = basF_PRICE::S().PriceData;
  basF_PRICE::CopySpecList(d.Stdd, GradeRows);
  basF_PRICE::CopyPriceList(d.Tanka, PriceRows);
  // The counters are set again from the tables just copied, so they agree with the rows being
  // saved.
  d.intStddCount = LastIndex(d.Stdd.size());
  d.intTankaCount = LastIndex(d.Tanka.size());
  return basF_PRICE::SavePriceFile(CurrentFileName, kSaveComment);
}

// Run after each load and each change of DispType. The look-ups come from the store but are
// applied to the working copy, which works because both hold the same rows in the same order.
void Editor::SetKindList() {
  KindCodes = KindCodesFor(DispType);
  const typPRICE_DATA& d = basF_PRICE::S().PriceData;
  KindNames.clear();
  for (int16_t c : KindCodes) {
    // Table 1 holds the categories in code order: row c is code c.
    const auto i = static_cast<size_t>(c);
    // A code beyond table 1 gets an empty name, so that names and codes stay at equal positions.
    KindNames.push_back(i < d.Kind.size() ? d.Kind[i].strKindName : std::string());
  }
  L = BuildLookups(d);
  // A position in the former list means nothing in the new one, so no category counts as shown.
  ShownKind = -1;
}

// Gives 0 for a position outside the list, including the -1 of nothing shown; the row accessors
// answer null for that code.
int16_t Editor::CodeAt(int16_t pos) const {
  return pos >= 0 && static_cast<size_t>(pos) < KindCodes.size() ? KindCodes[static_cast<size_t>(pos)] : 0;
}

// Highest grade offset, counted from 0: two grade rows give 1. The result 0 stands for one grade
// row or for none, so a category such as 19 still has offset 0 for its single price row.
int Editor::LastGrade(int code) const {
  if (code < 1 || code > kCodes) return 0;
  const int32_t n = L.GradeCount[static_cast<size_t>(code)];
  return n > 0 ? n - 1 : 0;
}

// Casting const away is allowed because this overload runs on a non-const editor, whose rows are
// therefore writable.
typPRICE_TANKA* Editor::PriceRow(int code, int s) {
  return const_cast<typPRICE_TANKA*>(static_cast<const Editor*>(this)->PriceRow(code, s));
}
// s counts from 0 and must not be negative. With code 87 starting at row 14 and having four price
// rows, s = 3 gives row 17, while s = 4 meets a row of code 93 and gives null. The pointer holds
// only until PriceRows is filled again or resized.
const typPRICE_TANKA* Editor::PriceRow(int code, int s) const {
  if (code < 1 || code > kCodes) return nullptr;
  const int32_t start = L.PriceStart[static_cast<size_t>(code)];
  const int32_t i = start + s;
  // A start of 0 has to be refused, or s would count from the placeholder row into the first
  // category.
  if (start <= 0 || i >= static_cast<int32_t>(PriceRows.size())) return nullptr;
  // A category with fewer rows than asked for: the row beyond is another
  // category's, which is neither shown nor written here.
  if (PriceRows[static_cast<size_t>(i)].intMtCode != code) return nullptr;
  return &PriceRows[static_cast<size_t>(i)];
}
typPRICE_STDD* Editor::GradeRow(int code, int s) {
  return const_cast<typPRICE_STDD*>(static_cast<const Editor*>(this)->GradeRow(code, s));
}
// Follows the rules of the price accessor, but on the grade table, whose starts differ. Offset s
// in both tables is meant to be the same grade.
const typPRICE_STDD* Editor::GradeRow(int code, int s) const {
  if (code < 1 || code > kCodes) return nullptr;
  const int32_t start = L.GradeStart[static_cast<size_t>(code)];
  const int32_t i = start + s;
  if (start <= 0 || i >= static_cast<int32_t>(GradeRows.size())) return nullptr;
  // Needed even for s within LastGrade, because a count can run over rows of a code without a
  // start.
  if (GradeRows[static_cast<size_t>(i)].intMtCode != code) return nullptr;
  return &GradeRows[static_cast<size_t>(i)];
}
// p counts from 1, hence the - 1: with code 27 starting at row 7, part 2 is row 8. The code of the
// row is not compared, so callers keep p within PartCount.
const typPRICE_PARTS* Editor::PartRow(int code, int p) const {
  if (code < 1 || code > kCodes || p < 1) return nullptr;
  const int32_t start = L.PartStart[static_cast<size_t>(code)];
  const int32_t i = start + p - 1;
  if (start <= 0 || i >= static_cast<int32_t>(PartRows.size())) return nullptr;
  return &PartRows[static_cast<size_t>(i)];
}

}  // namespace frmTankaCore
