/*
 * Turns one set of quantity conditions into the text and number lines of the four sheets, and
 * fills the records that the cost run needs beforehand. MakeCostRecords comes first; the groups of
 * the cost run then come back as L and are matched to the anchor rows by position. BuildSheets
 * goes over the rows several times and sends the take-off figures through Quantity, which turns a
 * missing value into a dash. The calculation-sheet pass stores each row's rounded grout volume in
 * q, and the aggregate and list passes read it, so it has to run before them.
 */
#include "MainEXE/quantity/sheets/SuuryouSheets.h"

#include <cmath>

#include "MainEXE/quantity/AncGrid.h"
#include "MainEXE/cost/bas_Gaisan.h"
#include "platform/vb/vb.h"

namespace suuryousheet {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kUnsetD = vb::kNotEnteredDbl;
constexpr float kUnsetS = vb::kNotEnteredSng;

using Group = clsSuuryouCollect;

// Number and text are given separately, so the caller keeps them in step; nothing here derives one
// from the other.
void Line(Group& g, std::string koumoku, std::string kikaku, std::string tani, float suryou, std::string text,
          std::string bikou) {
  auto l = g.AddNew();
  l->Koumoku = std::move(koumoku);
  l->Kikaku = std::move(kikaku);
  l->Tani = std::move(tani);
  l->Suryou = suryou;
  l->SuryouString = std::move(text);
  l->Bikou = std::move(bikou);
}

// The blank line is a real item and takes a line number, so adding or dropping one shifts the
// number of every later line.
void Separator(Group& g) { g.AddNew(); }

// A quantity in the pattern, or "－" and -1e38 when it is not entered.
void Quantity(Group& g, std::string koumoku, std::string kikaku, std::string tani, double v, const char* pattern,
              std::string bikou) {
  // The second test catches a Single's not-entered mark that was widened to a Double on its way
  // here.
  if (v == kUnsetD || static_cast<float>(v) == kUnsetS) {
    Line(g, std::move(koumoku), std::move(kikaku), std::move(tani), kUnsetS, kDash, std::move(bikou));
    return;
  }
  // The text is formatted from the narrowed value, so the printed figure and the stored Suryou
  // come from the same number.
  const float s = static_cast<float>(v);
  Line(g, std::move(koumoku), std::move(kikaku), std::move(tani), s, vb::Format(s, pattern), std::move(bikou));
}

// The separator depends on the text so far, not on the position: an empty first part leaves no
// separator behind, but a later empty part still adds one.
std::string Join(const std::vector<std::string>& parts) {
  std::string s;
  for (const std::string& p : parts) s += (s.empty() ? "" : " , ") + p;
  return s;
}

// The tolerance keeps a sum of soil lengths that lands a hair above a limit in the lower class:
// 10.0000005 still counts as 10, 10.01 does not.
bool LessOrNear(double a, double b) { return a < b || std::fabs(a - b) < 1e-6; }

// The diameter comes in millimetres and the length in metres. With 100 mm, 10 m and K 0.5: 0.1 x
// 0.1 x pi / 4 x 10 x 1.5 = 0.1178, which gives 0.12 m3.
double GroutOf(double fai, double sigmaL, float loss) {
  const double phi = fai / 1000.0;
  const float onePlusK = loss + 1.0f;
  return vb::FormatRound(phi * phi * kPi / 4 * sigmaL * onePlusK, 2);
}

// Holds references only, so the conditions and the texts must outlive it. The sheets take their
// wording from here, which keeps the same work described alike on each.
struct Common {
  const CDataSuuryouJyouken& q;
  const SheetTexts& t;
  std::string soilPrefix;  // D & " , φ" & P & " , "

  // The load class comes from t.tdBox, while the head-treatment lines use q.Td, so the caller has
  // to supply the same load in both.
  std::string Steel(int16_t cls) const {
    std::vector<std::string> p{t.kouzai, GetKajyuuClassName(t.tdBox)};
    if (q.IsBousyoku != 0) p.push_back(t.bousyoku);
    p.push_back(t.kumitate);
    p.push_back(GetSakukouTyouClassName(cls));
    return Join(p);
  }
  std::string TdNote(float td) const { return "f=" + vb::Format(td, "0.0") + "kN"; }
  std::string LossNote() const { return "ロス率 K=" + vb::Format(q.LossRitu, "0.0"); }
};

// The relocation share of a number of anchors; not known without anchors
// or without the number of relocations.
double Relocation(float isetu, double total, double count) {
  // The unset result reaches Quantity and prints as a dash. Otherwise 3 relocations over 12
  // anchors give 0.25 for a count of 1 and 1.00 for a count of 4.
  if (total == 0 || isetu == kUnsetS) return kUnsetD;
  return isetu / total * count;
}

// Step 3 of both sheets: line i is present when some group has the part.
// weight(p) is the factor of group p's quantity (the row's count in the
// aggregate table, 1 in the list).
// The running sum is a Double, taken to a Single only by the caller; its
// "nothing yet" mark is compared as a Single.
template <class Weight>
bool ScanCostLine(const clsSuuryouList& L, int i, Weight weight, bool& notSet, double& sum) {
  // False means that no group has the part and the caller drops the line. For quantities 10, -1
  // and 5 with weights 6, 4 and 2 the second group is skipped and the sum is 60 + 10 = 70.
  notSet = false;
  sum = kNotSet;
  for (int p = 1; p <= L.Count(); ++p) {
    auto g = L.Item(p);
    // Groups may differ in length; one that ends before line i counts as not having the part.
    if (i > g->Count()) continue;
    const float s = g->Item(i)->Suryou;
    if (s == kNotApplies) continue;
    // One quantity that is not set decides the whole line. The sum may be partly built by then, so
    // callers must look at notSet before using it.
    if (s == kNotSet) {
      notSet = true;
      return true;
    }
    // Zero replaces the mark only once a group has the part, so a part whose weights are all 0
    // still yields a line of 0.000 instead of vanishing.
    if (static_cast<float>(sum) == kNotSet) sum = 0;
    sum += static_cast<double>(s) * weight(p);
  }
  return static_cast<float>(sum) != kNotSet;
}

}  // namespace

// Each limit belongs to the class above it: 400 is no longer below 400 and falls in the second
// class.
std::string GetKajyuuClassName(float td) {
  const char* c = td < 400 ? "400kN未満"
                  : td < 1300 ? "400kN以上、1300kN未満"
                  : td < 2000 ? "1300kN以上、2000kN未満"
                              : "2000kN以上";
  return std::string("設計荷重(") + c + ")";
}

// Here a limit belongs to the class below it, the other way round from the load classes. The
// result stays within 1 to 3, and BuildSheets uses it as an array index.
int16_t GetSakukouTyouClass(double length) {
  if (LessOrNear(length, 10)) return 1;
  if (LessOrNear(length, 20)) return 2;
  return 3;
}

std::string GetSakukouTyouClassName(int16_t n) {
  const char* c = n == 1 ? "10m以下" : n == 2 ? "10m超過、20m以下" : n == 3 ? "20m超過" : nullptr;
  return c ? std::string("削孔長(") + c + ")" : std::string();
}

// Counts from 0, while the soil columns of a row count from 1, so callers pass the column less
// one.
std::string GetDoshituName(int16_t i) {
  static const char* kNames[] = {"粘性土・砂質土", "レキ質土", "玉石混り土", "軟岩", "硬岩"};
  return i >= 0 && i <= 4 ? kNames[i] : std::string();
}

// All fields that the rows share are filled once in a base record, which is then copied for each
// row.
CostRecords MakeCostRecords(const CDataSuuryouJyouken& q, const std::string& fileB, const std::string& fileT,
                            const suuryoucat::TendonQuantity& tendon) {
  CostRecords r;
  r.choice.bytMethodANC = 0;
  // A negative index is raised to 0 before the cast, since -1 would become 255 in an unsigned
  // byte.
  r.choice.bytDigTypeANC = static_cast<uint8_t>(q.Sakukoutype < 0 ? 0 : q.Sakukoutype);
  r.choice.bytAssembleType = static_cast<uint8_t>(q.KumitateType < 0 ? 0 : q.KumitateType);
  r.choice.strFileNameB = fileB;
  r.choice.strFileNameT = fileT;
  r.choice.TeityakuMethod = q.TeityakuMethodType;
  // The sense is reversed: 0 in the conditions becomes True in the record, any other value False.
  r.choice.IsDaiza = vb::ToBool16(q.IsDaiza == 0);
  const int n = q.AnctyouList->count();
  r.comm.bytBroadKind = 0;
  r.comm.bytSI = 1;
  r.comm.bytUnit = 0;
  r.comm.intStepNumAnc = static_cast<int16_t>(n);
  r.comm.intStepNumFrame = 0;
  r.comm.intStepNo = 1;

  typ_Anc a{};
  // These two numbers are one above the index, while the code fields below take theirs unchanged:
  // a KikakuIndex of 0 gives Int_Stdd1 1 and TDSTCODE 0.
  a.Int_Stdd1 = static_cast<int16_t>(q.KikakuIndex + 1);
  a.Int_Stdd2 = static_cast<int16_t>(q.YobinaIndex + 1);
  a.TDCODENUM = q.KouzaiIndex;
  a.TDMECODENUM = q.KouhouIndex;
  a.TDSTCODE = q.KikakuIndex;
  a.byt_BindType = static_cast<uint8_t>(q.SEEEKousoku);
  typCOND_ANC base{};
  bas_Gaisan::GetCondAncMethod(a, base);
  bas_Gaisan::GetCondAncKind(a, base);
  bas_Gaisan::GetCondAncSubCode(base);
  // Halves go to the even number, so 135.5 becomes 136 and 114.5 becomes 114. The sheets still
  // print the diameter unrounded.
  base.intDigFAI = q.fai == kUnsetD ? 0 : vb::CInt(q.fai);
  base.sglRestL = static_cast<float>(q.yotyou);
  base.sglFixL = static_cast<float>(q.La);
  // Plate sizes go from millimetres to metres. Without the test, the not-entered mark would be
  // divided and passed on as a size.
  if (q.PlateHaba != kUnsetD) base.sglPlateL = static_cast<float>(q.PlateHaba / 1000);
  if (q.PlateAtusa != kUnsetD) base.sglPlateThick = static_cast<float>(q.PlateAtusa / 1000);
  base.sglMansL = tendon.man / 1000;
  base.sglTeiL = tendon.fix / 1000;
  base.sglRingL = tendon.rng / 1000;
  if (q.SSLExtention != vb::kNotEnteredInt) base.bytExtention = static_cast<uint8_t>(q.SSLExtention);
  if (q.SSLHeisoutyou != kUnsetD) base.sglHeisoku = static_cast<float>(q.SSLHeisoutyou);
  base.sglSSLShiatu = tendon.ssl;
  base.sglRSIMansL = tendon.rsi;
  base.TeityakuMethod = q.TeityakuMethodType;
  if (q.KusabiKousokugutyou != kUnsetD) base.KUSABI_la = static_cast<float>(q.KusabiKousokugutyou);
  base.KUSABI_SentanLen = tendon.wedge / 1000;
  base.intFrameNo = q.HanryokuType == 0 ? 6 : q.HanryokuType == 1 ? 13 : 1;
  r.anc.assign(static_cast<size_t>(n) + 1, base);
  // The free length is the anchor length less q.La, subtracted as Doubles and narrowed once: 12.0
  // with a La of 5.0 leaves 7.0.
  for (int k = 1; k <= n; ++k)
    r.anc[static_cast<size_t>(k)].sglFreeL = static_cast<float>(q.AnctyouList->item(k)->AnchorTyou() - q.La);
  return r;
}

// L must follow the order of the rows, and line i must mean the same part in each of its groups,
// because the groups are added up line by line.
QuantitySheets BuildSheets(CDataSuuryouJyouken& q, const SheetTexts& t, const clsSuuryouList& L, bool soukatuFlag) {
  QuantitySheets out;
  out.Soukatu = std::make_shared<clsSuuryouCollect>();
  out.Keisansyo = std::make_shared<clsSuuryouList>();
  out.Syukei = std::make_shared<clsSuuryouCollect>();
  out.Ichiran = std::make_shared<clsSuuryouList>();
  const CDataAncTyouList& rows = *q.AnctyouList;
  const int n = rows.count();
  if (L.Count() < n) out.costProblem = "材料の数量を計算できなかったアンカータイプがあります。";

  Common c{q, t, t.sakukouType + " , φ" + vb::CStr(q.fai) + " , "};
  const double total = q.TotalAncHonsuu();
  const std::string material = "(" + t.yobina + ")";

  // Summary.
  Group& s = *out.Soukatu;
  s.IsPrintOut = soukatuFlag;
  s.Title = "アンカー工 総括表";
  for (int r = 1; r <= n; ++r) {
    const auto& row = *rows.item(r);
    // Only the first row carries the item name. The integer not-entered mark is changed to the
    // Double one because Quantity knows only the floating marks.
    Quantity(s, r == 1 ? "アンカー設置" : "", row.GetAncName(), "本",
             row.AncHonsuu == vb::kNotEnteredInt ? kUnsetD : row.AncHonsuu, "0.0", row.Bikou);
  }
  if (q.IsAshiba != 0) {
    Separator(s);
    Quantity(s, "足場工", "", "空m3", q.Ashiba == kUnsetS ? kUnsetD : q.Ashiba, "0.0", "");
  }

  // Calculation sheets, one anchor of each row.
  for (int r = 1; r <= n; ++r) {
    auto& row = *rows.item(r);
    const double sigmaL = row.SakukouTyou();
    auto g = out.Keisansyo->AddNew();
    g->IsPrintOut = soukatuFlag;
    g->Title = row.GetAncName();
    g->Anctyou = vb::Format(row.AnchorTyou(), "0.0") + "m";
    // All five soil lines are written even when a row has no such soil, so the lines after them
    // keep the same numbers on every sheet.
    for (int i = 1; i <= 5; ++i)
      Quantity(*g, i == 1 ? "削孔" : "", c.soilPrefix + GetDoshituName(static_cast<int16_t>(i - 1)), "m",
               row.SakukouAt(i), "0.0", i == 1 ? "ΣL=" + vb::Format(sigmaL, "0.0") + "m" : "");
    Separator(*g);
    Line(*g, "アンカー鋼材加工・組立、挿入", c.Steel(GetSakukouTyouClass(sigmaL)), "本", 1, "1.0", c.TdNote(q.Td));
    Separator(*g);
    // The rounded volume is what gets stored, so later totals multiply the printed figure and
    // agree with a check by hand from the sheet.
    row.Grout = GroutOf(q.fai, sigmaL, q.LossRitu);
    Line(*g, "グラウト注入打設", "V＝π×φ^2/4×ΣL×(1＋K)", "m3", static_cast<float>(row.Grout),
         vb::Format(row.Grout, "0.00"), c.LossNote());
    Separator(*g);
    Line(*g, "緊張・定着・頭部処理", GetKajyuuClassName(q.Td), "本", 1, "1.0", c.TdNote(q.Td));
    if (q.IsIsetu != 0) {
      Separator(*g);
      Quantity(*g, "ボーリングマシン移設", "", "回", Relocation(q.Isetu, total, 1), "0.00", "");
    }
    Separator(*g);
    Line(*g, "アンカー材一式", material, "式", kNotSet, kDash, "");
    if (r <= L.Count()) {
      auto cost = L.Item(r);
      for (int i = 1; i <= cost->Count(); ++i) {
        const auto& src = *cost->Item(i);
        // A part that this row lacks is left out here, so these sheets can differ in length,
        // unlike the lists below.
        if (src.Suryou == kNotApplies) continue;
        auto l = g->AddNew();
        l->Copy(src);
        // A line without a set quantity keeps the text copied from the cost run, such as a remark
        // that there is no price.
        if (src.Suryou != kNotSet) l->SuryouString = vb::Format(src.Suryou, "0.000");
      }
    }
  }

  // Aggregate table.
  Group& a = *out.Syukei;
  a.Title = "アンカー設置 集計表(参考)";
  a.IsPrintOut = soukatuFlag;
  for (int i = 1; i <= 5; ++i)
    Quantity(a, i == 1 ? "削孔" : "", c.soilPrefix + GetDoshituName(static_cast<int16_t>(i - 1)), "m",
             q.TotalSakukouTyouDoshitu(static_cast<int16_t>(i)), "0.0",
             i == 1 ? "ΣL=" + vb::Format(q.TotalSakukouTyou(), "0.0") + "m" : "");
  Separator(a);
  // Indexed by class 1 to 3, with element 0 unused. A class that no row falls in stays unset and
  // prints as a dash, not as 0.0.
  double byClass[4] = {kUnsetD, kUnsetD, kUnsetD, kUnsetD};
  for (int r = 1; r <= n; ++r) {
    const auto& row = *rows.item(r);
    const double sl = row.SakukouTyou();
    // A row without a drilling length belongs to no class; its mark would otherwise pass as a very
    // short length and count in class 1.
    if (sl == kUnsetD) continue;
    double& A = byClass[GetSakukouTyouClass(sl)];
    if (A == kUnsetD) A = 0;
    A += row.AncHonsuu;
  }
  for (int16_t k = 1; k <= 3; ++k)
    Quantity(a, k == 1 ? "アンカー鋼材加工・組立、挿入" : "", c.Steel(k), "本", byClass[k], "0.0",
             k == 1 ? c.TdNote(t.tdBox) : "");
  Separator(a);
  const double grout = q.TotalGrout();
  Quantity(a, "グラウト注入打設", "", "m3", grout == kUnsetD ? kUnsetD : vb::FormatRound(grout, 2), "0.00",
           c.LossNote());
  Separator(a);
  Quantity(a, "緊張・定着・頭部処理", GetKajyuuClassName(q.Td), "本", total, "0.0", c.TdNote(q.Td));
  if (q.IsIsetu != 0) {
    Separator(a);
    Quantity(a, "ボーリングマシン移設", "", "回", q.Isetu == kUnsetS ? kUnsetD : q.Isetu, "0.00", "");
  }
  Separator(a);
  Line(a, "アンカー材一式", material, "式", kNotSet, kDash, "");
  if (L.Count() > 0) {
    // The first group supplies the wording and the number of lines, so a line that only a later
    // group has does not appear.
    auto first = L.Item(1);
    for (int i = 1; i <= first->Count(); ++i) {
      bool notSet = false;
      double sum = kNotSet;
      // A cost group beyond the last row weighs nothing.
      auto count = [&](int p) { return p <= n ? static_cast<double>(rows.item(p)->AncHonsuu) : 0.0; };
      if (!ScanCostLine(L, i, count, notSet, sum)) continue;
      auto l = a.AddNew();
      l->Copy(*first->Item(i));
      if (!notSet) {
        l->Suryou = static_cast<float>(sum);
        l->SuryouString = vb::Format(l->Suryou, "0.000");
      }
    }
  }

  // Quantity list, all anchors of each row.
  const std::string tendonPattern =
      q.yotyou == kUnsetD ? std::string("0.0") : suuryou::GetDecimalFormat(vb::Format(q.yotyou, "0.000"));
  for (int r = 1; r <= n; ++r) {
    const auto& row = *rows.item(r);
    // A count that was not entered becomes 0, so the products below stay ordinary numbers.
    const double Q = row.AncHonsuu == vb::kNotEnteredInt ? 0 : row.AncHonsuu;
    const double sigmaL = row.SakukouTyou();
    auto g = out.Ichiran->AddNew();
    g->Title = row.GetAncName();
    g->Anctyou = vb::Format(row.AnchorTyou(), "0.0") + "m";
    const double tendon = row.TendonTyou(q.yotyou);
    // The decimals follow the tension allowance: with 1.25 m an anchor of 10.3 m shows 11.55m. An
    // unknown length leaves the unit alone.
    g->Tendontyou = (tendon == kUnsetD ? std::string() : vb::Format(tendon, tendonPattern)) + "m";
    g->AncNum = std::to_string(static_cast<int>(Q)) + "本";
    for (int i = 1; i <= 5; ++i) {
      const double len = row.SakukouAt(i);
      // The mark is tested before multiplying, because times Q it would no longer be recognised;
      // with no anchors it would turn into 0.
      Quantity(*g, i == 1 ? "削孔" : "", c.soilPrefix + GetDoshituName(static_cast<int16_t>(i - 1)), "m",
               len == kUnsetD ? kUnsetD : static_cast<float>(len * Q), "0.0", "");
    }
    Separator(*g);
    // Class 0 matches none of the three lines below, so all of them show a dash.
    const int16_t cls = sigmaL == kUnsetD ? 0 : GetSakukouTyouClass(sigmaL);
    for (int16_t k = 1; k <= 3; ++k)
      Quantity(*g, k == 1 ? "アンカー鋼材加工・組立、挿入" : "", c.Steel(k), "本", k == cls ? Q : kUnsetD, "0.0",
               k == 1 ? c.TdNote(t.tdBox) : "");
    Separator(*g);
    Quantity(*g, "グラウト注入打設", "", "m3",
             row.Grout == kUnsetD ? kUnsetD : vb::FormatRound(row.Grout * Q, 2), "0.00", c.LossNote());
    Separator(*g);
    Quantity(*g, "緊張・定着・頭部処理", GetKajyuuClassName(q.Td), "本", Q, "0.0", c.TdNote(q.Td));
    if (q.IsIsetu != 0) {
      Separator(*g);
      Quantity(*g, "ボーリングマシン移設", "", "回", Relocation(q.Isetu, total, Q), "0.00", "");
    }
    Separator(*g);
    Line(*g, "アンカー材一式", material, "式", kNotSet, kDash, "");
    if (r <= L.Count()) {
      auto own = L.Item(r);
      for (int i = 1; i <= own->Count(); ++i) {
        bool notSet = false;
        double sum = kNotSet;
        // With weight 1 the scan only tells whether any row has the part; the sum is not used. A
        // line needed by another row is kept here too, which gives every list the aggregate's
        // lines.
        if (!ScanCostLine(L, i, [](int) { return 1.0; }, notSet, sum)) continue;
        auto l = g->AddNew();
        l->Copy(*own->Item(i));
        if (notSet) continue;
        // Multiplying the mark would print a negative quantity, -6.000 for six anchors, so a part
        // this row lacks gets a dash.
        if (l->Suryou != kNotApplies) {
          l->Suryou = static_cast<float>(l->Suryou * Q);
          l->SuryouString = vb::Format(l->Suryou, "0.000");
        } else {
          l->SuryouString = kDash;
        }
      }
    }
  }
  return out;
}

}  // namespace suuryousheet
