#include "anchor/calc/engine/cdlgResultCore.h"

#include <algorithm>
#include <cstring>

#include "anchor/calc/AncDefaults.h"
#include "anchor/calc/engine/CalcRound.h"
#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/ResultRecords.h"
#include "anchor/calc/engine/basAnchorCheck.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/vb/vb.h"

using namespace basCal;
using calcnum::FmtRound;

// ------------------------------------------------------------ kept free lengths

namespace morlak {

void KeepFreeLength() {
  g.keptFreeLength.clear();
  for (const auto& r : basCal::g.usrCalRow) g.keptFreeLength.push_back(r.sngLf);
  g.keptFreeLengthExists = true;
}

void RestoreFreeLength() {
  if (!g.keptFreeLengthExists || g.keptFreeLength.empty()) return;
  auto& rows = basCal::g.usrCalRow;
  for (size_t i = 0; i < rows.size() && i < g.keptFreeLength.size(); ++i)
    rows[i].sngLf = g.keptFreeLength[i];
}

void ClearFreeLength() {
  g.keptFreeLength.clear();
  g.keptFreeLengthExists = true;
}

}  // namespace morlak

// ------------------------------------------------------------ sort list

namespace basCal {
namespace {
std::vector<std::string> gSort;
bool gSortPending = false;  // the keys are sorted when the list is next read
// What the keys of the last run are made of, taken as the run ends: the
// texts are written only when the list is read (the automatic layout's
// runs never read it).
struct KeyFields {
  int16_t code, me, sta, number;
};
std::vector<KeyFields> gKeyFields;
bool gKeysPending = false;
void WriteKey(std::string& out, const KeyFields& f, int index);
}  // namespace

std::vector<std::string>& SortList() {
  if (gKeysPending) {
    gSort.resize(gKeyFields.size());
    for (size_t i = 0; i < gKeyFields.size(); ++i) WriteKey(gSort[i], gKeyFields[i], static_cast<int>(i));
    gKeysPending = false;
  }
  if (gSortPending) {
    std::sort(gSort.begin(), gSort.end());
    gSortPending = false;
  }
  return gSort;
}

namespace {
constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";
char* PutPair(char* p, unsigned v) {
  std::memcpy(p, kPairs + 2 * v, 2);
  return p + 2;
}
// Digits of v, at least width of them (as "%0*d"; a minus sign first).
char* PutDigitsAnyWidth(char* p, int v, int width) {
  char tmp[16];
  int n = 0;
  unsigned u = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
  do {
    tmp[n++] = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
  if (v < 0) {
    *p++ = '-';
    --width;
  }
  for (int k = n; k < width; ++k) *p++ = '0';
  while (n > 0) *p++ = tmp[--n];
  return p;
}
// The same, inline for the usual key field: a value that fills its width
// exactly, two digits at a time.
inline char* PutDigits(char* p, int v, int width) {
  if (v >= 0 && width >= 2 && width <= 4 && v < (width == 2 ? 100 : width == 3 ? 1000 : 10000)) {
    const auto u = static_cast<unsigned>(v);
    if (width == 2) return PutPair(p, u);
    if (width == 3) {
      *p++ = static_cast<char>('0' + u / 100);
      return PutPair(p, u % 100);
    }
    return PutPair(PutPair(p, u / 100), u % 100);
  }
  return PutDigitsAnyWidth(p, v, width);
}
}  // namespace

namespace {
void WriteKey(std::string& out, const KeyFields& f, int index) {
  char buf[64];
  char* p = PutDigits(buf, f.code, 3);
  p = PutDigits(p, f.me, 3);
  p = PutDigits(p, f.sta, 2);
  p = PutDigits(p, f.number, 4);
  *p++ = ':';
  p = PutDigits(p, index, 4);
  out.assign(buf, p);  // in place: a key list of the same length keeps its storage
}
}  // namespace

void WriteSortKey(std::string& out, const typCALREC& row, int16_t tendonNumber, int index) {
  WriteKey(out, {row.usrTen.intCode, row.usrTen.intMeCode, row.usrTen.intStaNo, tendonNumber}, index);
}

std::string SortKeyOf(const typCALREC& row, int16_t tendonNumber, int index) {
  std::string k;
  WriteSortKey(k, row, tendonNumber, index);
  return k;
}

int16_t GetResultIndex(int16_t sortKey, int16_t displayedRow) {
  if (sortKey == 0) {
    const int i = displayedRow - 1;
    return (i >= 0 && static_cast<size_t>(i) < g.usrCalRow.size()) ? static_cast<int16_t>(i) : -1;
  }
  if (sortKey == 1) {
    const int e = displayedRow - 1;
    const auto& keys = SortList();
    if (e < 0 || static_cast<size_t>(e) >= keys.size()) return -1;
    const std::string& k = keys[static_cast<size_t>(e)];
    // The row index follows the colon: four digits, five from row 10000 on
    // (whose last four would name another row).
    const size_t colon = k.rfind(':');
    const double v = vb::Val(colon == std::string::npos ? vb::RightB(k, 4) : k.substr(colon + 1));
    if (v < 0 || v >= static_cast<double>(g.usrCalRow.size())) return -1;
    return static_cast<int16_t>(v);
  }
  return 0;
}

CalcContext CurrentContext() {
  const auto& st = morlak::g;
  return CalcContext(st.usrAnc, st.tables, st.pintUnit, st.pblnAutoCalc, g, g.catalogue);
}

std::string FormatPrValue(int16_t) { return FormatPrValue(morlak::g.usrAnc, morlak::g.pintUnit); }

}  // namespace basCal

namespace {

int Unit() { return morlak::g.pintUnit == 0 ? 0 : 1; }

void SortKeys() { gSortPending = true; }

bool IntFlagOne(const typCALREC& row) { return FlagIsOne(MstOf(g, row).MT_INTFLG); }

size_t StaIndex(int16_t s) { return (s >= 0 && s <= 6) ? static_cast<size_t>(s) : 0; }

size_t Entry(int16_t v, size_t n) { return (v >= 0 && static_cast<size_t>(v) < n) ? static_cast<size_t>(v) : 0; }

int16_t DigFai(const typCALREC& R) {
  return DrillDiameterShown(g, morlak::g.usrAnc, morlak::g.pblnAutoCalc, R);
}

void Put(ResultCell& c, std::string text, int32_t color = kBlack, bool bold = false) {
  c.text = std::move(text);
  c.color = color;
  c.bold = bold;
}

}  // namespace

std::array<std::string, 11> cdlgResultCore::HeaderTexts(int16_t unit) {
  const std::string u = unit == 0 ? "tf" : "kN";
  return {"",
          "指定",
          "ｱﾝｶｰ傾角\rα(°)",
          "設計ｱﾝｶｰ力\rTd(" + u + "/本)",
          "ｱﾝｶｰ種別",
          "ﾃﾝﾄﾞﾝ規格\r※1",
          "ﾃﾝﾄﾞﾝ拘束長\rlsa(m)",
          "ｱﾝｶｰ体長\rla(m)",
          "ｱﾝｶｰ体長\rLa(m)",
          "自由長\rLf(m)※2",
          "ｱﾝｶｰ長\rL(m)"};
}

// ------------------------------------------------------------ the run

bool cdlgResultCore::IsCandidateUsable(const typCALREC& row) const {
  return basCal::IsCandidateUsable(CurrentContext(), row);
}

int16_t cdlgResultCore::SelectCandidate(int16_t direction, int16_t, typCALREC& row) {
  CalcContext c = CurrentContext();
  return basCal::SelectCandidate(c, direction, row);
}

namespace {

// The design of the current case, in c (CurrentContext), into the lists of
// the last run; the case keeps the run's Bishop or Janbu factor.
DesignOutcome Design(CalcContext& c, DesignMode mode) {
  const DesignOutcome out = DesignCase(c, mode);
  if (c.nalphaSet) morlak::g.usrAnc.dblnalpha = c.nalpha;
  return out;
}

// A run that stopped has no result records: an earlier run's must not
// stand for its rows.
void DropRecords() {
  morlak::g.usrKekka.clear();
  morlak::g.usrKekkaTextsFrom.clear();
}

// A run-time error (a length or a list beyond its range) stopped the design:
// a run with a window says so, as it then shows no result at all. The hidden
// run of the automatic layout has its error number instead.
void ReportRunError(int32_t number) {
  if (morlak::g.pblnAutoCalc) return;
  std::string m = "計算中にエラーが発生したため、計算を中止しました。";
  m.append("\rエラー番号：").append(std::to_string(number));
  m.append("\rエラー内容：").append(number == vb::errOverflow ? "オーバーフローしました。" : "実行時エラーです。");
  m.append("\r入力条件を確認してください。");
  msgbox::Show(m, msgbox::vbExclamation);
}

// A run that could not be made keeps no records and no table (the optimum
// run of a shown dialog); one an overflow stopped is told. Out of line, so
// the designs that run whole pay nothing for it. The result of the run: -1.
[[gnu::noinline]] int16_t StoppedRun(int16_t result, std::vector<basCal::ResultRow>& rows) {
  DropRecords();
  rows.clear();
  if (result == basCal::kStoppedByOverflow) {
    morlak::g.ResErrorNumber = 2;  // "計算不能" in the automatic layout
    ReportRunError(vb::errOverflow);
  }
  return -1;
}

// The key of every row in calculation order (rows without a fitting
// tendon under 9999).
void MakeSortKeys() {
  gSortPending = false;
  gKeyFields.resize(g.usrCalRow.size());
  for (size_t i = 0; i < g.usrCalRow.size(); ++i) {
    const auto& r = g.usrCalRow[i];
    gKeyFields[i] = {r.usrTen.intCode, r.usrTen.intMeCode, r.usrTen.intStaNo,
                     r.intStatus < 0 ? int16_t{9999} : r.intTdNum};
  }
  gKeysPending = true;
}

}  // namespace

int16_t cdlgResultCore::subCalc(bool startsKept) {
  auto& st = morlak::g;
  st.ResErrorNumber = 0;
  st.CalcIncomplete = false;
  // The quantity records are two blank ones unless the table is filled
  // (which writes one blank and one per row over them, in place).
  struct BlankJoy {
    bool filled = false;
    ~BlankJoy() {
      if (!filled) morlak::g.usrJoy.assign(2, typ_Anc{});
    }
  } joy;
  if (!st.pblnAutoCalc && g.beforeDialogRun) g.beforeDialogRun();
  CalcContext c = CurrentContext();
  c.startsKept = startsKept;
  const DesignOutcome out = Design(c, DesignMode::Dialog);
  st.ResErrorNumber = out.errorNumber;
  MakeSortKeys();
  if (out.result < 0) return StoppedRun(out.result, rows);
  SortKeys();
  st.CalcIncomplete = out.incomplete;
  if (!g.usrCalRow.empty()) {
    morlak::RestoreFreeLength();
    if (writeCells) rows.assign(g.usrCalRow.size() + 1, ResultRow{});
    // The records read of the context only what names the component's
    // state (the case, tables, unit, mode, lists), none of which changed
    // since the design: the one it ran in is the one they would make.
    FillResultTable(&c);
    joy.filled = true;
  }
  Notify(out.incomplete);
  return static_cast<int16_t>(g.usrCalRow.size());
}

int16_t cdlgResultCore::subCalcVEK3D() {
  morlak::g.usrJoy.assign(1, typ_Anc{});
  CalcContext c = CurrentContext();
  const DesignOutcome out = Design(c, DesignMode::Report3D);
  if (out.result < 0) {
    DropRecords();
    return -1;
  }
  if (!g.usrCalRow.empty()) {
    rows.assign(g.usrCalRow.size() + 1, ResultRow{});
    FillResultTable();
  }
  morlak::g.CalcIncomplete = out.incomplete;
  return static_cast<int16_t>(g.usrCalRow.size());
}

void cdlgResultCore::Notify(bool incomplete) {
  if (!incomplete || morlak::g.pblnAutoCalc) return;
  msgbox::Show(std::string("テンドンデータの読み込みに失敗したため、計算されていない組み合わせがあります。") +
                   "\r" + "計算結果は不完全です。",
               msgbox::vbExclamation, "環境エラー");
}

// ------------------------------------------------------------ re-selection

int16_t cdlgResultCore::ReselectAll(int16_t direction) {
  ICalcCatalogue& cat = Catalogue();
  CalcContext ctx = CurrentContext();
  if (!cat.OpenTendon()) return 1;
  SortList().clear();
  bool stopped = false;
  int32_t runError = 0;
  for (size_t i = 0; i < g.usrCalRow.size(); ++i) {
    auto& ri = g.usrCalRow[i];
    const int idx = static_cast<int>(i);
    const bool searched = [&] {
      if (stopped || ri.intStatus < 0) return false;
      if (direction == 0 && ri.intStatus != 0) return false;
      typCALREC w = ri;
      const int16_t c = w.usrTen.intCode, m = w.usrTen.intMeCode, s = w.usrTen.intStaNo;
      const typTENDONKEY low{c, m, s, w.intTdNum};
      const typTENDONKEY high = direction == 1 ? low : typTENDONKEY{c, m, s, 9999};
      int16_t n = cat.SearchTendon(low, high, 0);
      if (n < 0) {
        stopped = true;
        return false;
      }
      bool anew = false;
      if (direction == 0 && n == 1) {
        if (!IntFlagOne(w)) {
          ri.intStatus = 1;
          return true;
        }
        n = cat.SearchTendon({c, m, static_cast<int16_t>(s + 1), 0}, {c, m, 9999, 9999}, 0);
        if (n < 0) {
          stopped = true;
          return false;
        }
        anew = true;
      }
      if (n == 0) {
        ri.intStatus = 1;
        return true;
      }
      if (!anew && ReadTendonCandidate(ctx, direction, w) != 0) {
        stopped = true;
        return false;
      }
      int16_t o = 1;
      try {
        o = basCal::SelectCandidate(ctx, direction, w);
      } catch (const vb::VbError& e) {
        // A candidate whose lengths overflow (a run-time error of the
        // routines) ends the loop as a failed read does, and is told.
        stopped = true;
        runError = e.Number();
        return false;
      }
      if (o == 0) {
        const int16_t change = ri.intChange;
        ri = w;
        ri.intStatus = 0;
        ri.intChange = static_cast<int16_t>(change + (direction == 0 ? 1 : -1));
      } else if (o == 2) {
        ri.intStatus = 1;
      }
      return true;
    }();
    // A row moved down (or tried) is no longer the largest.
    if (searched && direction == 1) ri.intStatus = 0;
    // Every row keeps a key, also after a failure part-way, so the key order
    // never shows a row through a stale index.
    SortList().push_back(SortKeyOf(ri, ri.intStatus < 0 ? 9999 : ri.intTdNum, idx));
  }
  SortKeys();
  FillResultTable();
  cat.CloseTendon();
  if (runError != 0) ReportRunError(runError);
  return 0;
}

// ------------------------------------------------------------ the table

void cdlgResultCore::StoreChecks() {
  const int16_t key = morlak::g.PosSortKey;
  for (size_t r = 1; r < rows.size(); ++r) {
    const int16_t i = GetResultIndex(key, static_cast<int16_t>(r));
    if (i < 0) continue;
    g.usrCalRow[static_cast<size_t>(i)].intCheck = rows[r].cell[1].text == "1" ? 1 : 0;
  }
}

std::string cdlgResultCore::RowKind(int16_t displayedRow) const {
  const int16_t i = GetResultIndex(morlak::g.PosSortKey, displayedRow);
  if (i < 0 || static_cast<size_t>(i) >= g.usrCalRow.size()) return {};
  return KindText(g, g.usrCalRow[static_cast<size_t>(i)]);
}

void cdlgResultCore::FillResultTable(const CalcContext* design) {
  const size_t n = g.usrCalRow.size();
  // The hidden run of the automatic layout shows no cells and keeps none.
  if (writeCells && rows.size() != n + 1) rows.assign(n + 1, ResultRow{});
  if (writeCells)
    for (auto& r : rows) r = ResultRow{};
  if (n == 0) return;
  const auto& st = morlak::g;
  const auto& lim = st.tables.limit;
  const float upp = lim.pusrM2.sngUpp;
  const int16_t key = st.PosSortKey;
  if (writeCells) {
    for (size_t r = 1; r <= n; ++r) {
      const int16_t i = GetResultIndex(key, static_cast<int16_t>(r));
      if (i < 0) continue;
      auto& R = g.usrCalRow[static_cast<size_t>(i)];
      auto& c = rows[r].cell;
      Put(c[1], std::to_string(R.intCheck));
      Put(c[2], vb::Format(g.sngCalAngle[Entry(R.intAngleIdx, g.sngCalAngle.size())], "#0.0"));
      if (R.usrForce.sngTd == 0) {
        Put(c[5], "計算不能", kRed);
        rows[r].lockLf = true;
        continue;
      }
      Put(c[3], vb::Format(R.usrForce.sngTd, Unit() == 0 ? "##0.00" : "###0.0"));
      Put(c[4], MstOf(g, R).MT_STA[StaIndex(R.usrTen.intStaNo)].MT_STATITL);
      if (R.intStatus < 0) {
        Put(c[5], "該当規格なし", kRed);
        rows[r].lockLf = true;
        continue;
      }
      const int16_t t = R.intCalType;
      Put(c[5], TenOf(g, R).strTdName, R.intChange != 0 ? kBlue : kBlack, R.intStatus == 1);
      if (IsLsaMethod(t)) {
        if (R.usrLsa.intErr != 0) {
          Put(c[6], "計算不能", kRed);
        } else {
          bool bad = t == 23 ? R.sngSslL > R.usrLsa.lngLen
                             : (t == 2 ? R.sngLsaMin > R.sngSeeeParts : R.usrLsa.sngLen > upp);
          Put(c[6], vb::Format(R.usrLsa.sngLen, "#0.00"), bad ? kRed : kBlack);
        }
      } else {
        R.usrLsa.intErr != 0 ? Put(c[6], "計算不能", kRed) : Put(c[6], "－");
      }
      if (IsLaMethod(t)) {
        if (R.usrLa.intErr != 0) {
          t == 4 ? Put(c[7], vb::Format(R.usrLa.sngLa, "#0.00"), kRed) : Put(c[7], "計算不能", kRed);
        } else if (t == 22) {
          Put(c[7], vb::Format(R.usrLa.sngLaRnd, "#0.0"), R.sngKsbLaRnd > 3 ? kRed : kBlack);
        } else {
          Put(c[7], vb::Format(R.usrLa.sngLa, "#0.00"), R.usrLa.sngLa > upp ? kRed : kBlack);
        }
      } else {
        Put(c[7], "－");
      }
      if (R.usrLa.intErr != 0) {
        Put(c[8], "〃  ", kRed);
      } else {
        const bool bad = t == 22 ? R.sngKsbLaRnd > 3 : R.usrLa.sngLaDec > upp;
        Put(c[8], vb::Format(R.usrLa.sngLaDec, "#0.0"), bad ? kRed : kBlack);
      }
      if (st.sngVekFreeLen > 0) R.sngLf = st.sngVekFreeLen;
      if (R.sngLf > 0) {
        Put(c[9], vb::Format(R.sngLf, "#0.00"));
        Put(c[10], vb::Format(R.usrLa.sngLaDec + R.sngLf, "#0.00"));
      }
    }
  } else if (st.sngVekFreeLen > 0) {
    for (auto& R : g.usrCalRow)
      if (R.usrForce.sngTd != 0 && R.intStatus >= 0) R.sngLf = st.sngVekFreeLen;
  }
  FillRecords(design);
}

void cdlgResultCore::FillRecords(const CalcContext* design) {
  auto& st = morlak::g;
  static std::vector<int16_t> order;  // kept: a design after another reuses its storage
  order.resize(g.usrCalRow.size());
  if (st.PosSortKey == 0) {
    // In calculation order (the hidden run's): displayed row r shows row
    // r - 1, as GetResultIndex gives it (the list holds at most kListMax).
    for (size_t r = 0; r < order.size(); ++r) order[r] = static_cast<int16_t>(r);
  } else {
    for (size_t r = 1; r <= order.size(); ++r)
      order[r - 1] = GetResultIndex(st.PosSortKey, static_cast<int16_t>(r));
  }
  if (design) MakeResultRecords(*design, order, st.usrKekka, st.usrJoy, &st.usrKekkaTextsFrom);
  else MakeResultRecords(CurrentContext(), order, st.usrKekka, st.usrJoy, &st.usrKekkaTextsFrom);
}

int16_t cdlgResultCore::FreeLengthEntered(int16_t displayedRow, const std::string& text) {
  if (displayedRow < 1 || static_cast<size_t>(displayedRow) >= rows.size()) return 1;
  const int16_t i = GetResultIndex(morlak::g.PosSortKey, displayedRow);
  if (i < 0) return 1;
  auto& R = g.usrCalRow[static_cast<size_t>(i)];
  auto& c = rows[static_cast<size_t>(displayedRow)].cell;
  const auto& m3 = morlak::g.tables.limit.pusrM3;
  const bool blank = vb::RTrim(vb::LTrim(text)).empty();
  double v = blank || !vb::IsNumeric(text) ? 0 : vb::CDbl(text);
  // A typed 0 clears the free length like an emptied cell; only another
  // entry is held against the range.
  if (!blank && (v != 0 || !vb::IsNumeric(text))) {
    if (basAnchor::CheckInputValue("アンカー自由長", text, m3.sngLow, m3.sngUpp, 1, "0.0") != 0) {
      c[9].text = R.sngLf > 0 ? vb::Format(R.sngLf, "#0.00") : "";
      return 1;
    }
  }
  R.sngLf = static_cast<float>(v);
  if (v != 0) {
    c[9].text = vb::Format(R.sngLf, "#0.00");
    // Column 8 of a ditto row holds no number: its La is the one the fill
    // adds, so a typed length shows what the next fill shows.
    const double la = R.usrLa.intErr == 0 ? vb::Val(c[8].text) : R.usrLa.sngLaDec;
    c[10].text = vb::Format(la + v, "0.00");
  } else {
    c[9].text.clear();
    c[10].text.clear();
  }
  return 0;
}

void cdlgResultCore::SortDialogOk(int16_t option) {
  auto& key = morlak::g.PosSortKey;
  if ((option == 0 && key != 0) || (option == 1 && key != 1)) {
    key = option;
    FillResultTable();
  }
  morlak::g.HasChangedAnchorSelection = false;
}

void cdlgResultCore::FillChosenQuantity() {
  auto& st = morlak::g;
  const int16_t i = GetResultIndex(st.PosSortKey, st.PosCheckNo);
  if (i < 0) return;
  const auto& R = g.usrCalRow[static_cast<size_t>(i)];
  const auto& T = TenOf(g, R);
  // The plate entry of the row's own steel type, as in the per-row records.
  const auto& sta = MstOf(g, R).MT_STA[StaIndex(R.usrTen.intStaNo)];
  auto& q = st.usrSuuryou;
  q.Int_StepNumAnc = 1;
  q.TDCODENUM = T.Key.intTdCode;
  q.TDMECODENUM = T.Key.intTdMeCode;
  q.TDSTCODE = T.Key.intTdStCode;
  q.Int_Stdd2 = static_cast<int16_t>(T.Key.intTdNum + 1);
  q.Sgl_Td[1] = TdInKiloNewton(R.usrForce.sngTd, Unit());
  q.Sgl_RestL = T.intTdRemain;
  q.Sgl_FixL = R.usrLa.sngLaDec;
  q.byt_Extention = R.bytSslExtNum;
  q.byt_BindType = st.usrAnc.bytBindType;
  q.sngHeisoku = R.sngSslClose;
  q.KUSABI_la = R.sngKsbLaRnd;
  q.Int_DigFAI = DigFai(R);
  const auto& p = T.usrTdPlate[Entry(sta.MT_PLATENO, 10)];
  q.intTdPltLeg = p.intTdPltLeg;
  q.Sgl_PlateThick = p.intTdPltThk;
}
