/*
 * Turns the bracket and pedestal input into texts, check codes and calculation calls. frmBR1Core
 * keeps no data of its own; its StoreEccentricities and PrepareCalculation fill the shared
 * BracketState with lever arms, allowables, angles and anchor loads. frmBR2Core computes on that
 * state and records the chosen rows there, and frmBR3Core takes its loads and allowables from it
 * while editing its own copy of the record. Each stage thus relies on what the one before stored.
 * Calculations run by the latter two go through RunGuarded, so an overflow ends as false or an
 * empty optional.
 */
#include "reaction/wale/core/BracketWindowCores.h"

#include <cmath>
#include <initializer_list>

#include "reaction/design/HanDesign.h"
#include "reaction/wale/core/WaleRound.h"

namespace {

// The marker for an empty box, compared exactly. It is not the same as 0: a filler thickness of 0
// counts as entered and gives the lever arm H.
constexpr float kBracketWindowCoresNE = vb::kNotEnteredSng;

std::string BracketWindowCoresFmt(double v, const char* p) { return vb::Format(v, p); }
bool Plate(const typHanInf& h) { return h.BR_KouzaiType != 0; }

}  // namespace

// ------------------------------------------------------------ conditions

std::string frmBR1Core::WaleMemberText(const typHanInf& h, const walecalc::WaleResult& r) {
  return std::string("腹起こし材:") + (h.KH_Kouzai == 0 ? "Ｈ－" : "溝－") + vb::CStr(r.H) + " * " + vb::CStr(r.B) +
         " * " + BracketWindowCoresFmt(r.t1, "##0.0") + " * " + BracketWindowCoresFmt(r.t2, "##0.0");
}

float frmBR1Core::GetDB1(const typHanInf& h, float H, int k) {
  const float w = h.BR_W[static_cast<size_t>(k)];
  if (w == kBracketWindowCoresNE) return 0;
  // With a filler of 50 and H = 300 the arm is 350 for type 0 and 200, to the middle of the
  // member, otherwise. The marker is caught first because it must not enter the sum.
  return h.BR_DB1Type == 0 ? w + H : w + H / 2;
}

float frmBR1Core::GetDB2(const typHanInf& h, float H, int k) {
  const float w = h.BR_W[static_cast<size_t>(k)];
  return w == kBracketWindowCoresNE ? 0 : w + H;
}

float frmBR1Core::Theta(const typHanInf& h, int k) {
  return hancalc::CalcAngleDeg(h.BR_AB[static_cast<size_t>(k)], h.BR_BC[static_cast<size_t>(k)]);
}

float frmBR1Core::GetRowAnchorLoad(const typHanInf& h, int k) {
  // The angle is in degrees and the share in percent: Td = 100 at 45 degrees with a share of 60
  // gives 42.43. Passing through the format makes the calculation use the same two decimals as the
  // display.
  return walecalc::FmtBackSng(h.KH_Td * std::sin(h.KH_alfa * walecalc::kPi / 180) *
                                  h.BR_Futanritu[static_cast<size_t>(k)] / 100,
                              "0.00");
}

float frmBR1Core::GetTauA(const typHanInf& h, const basKikaku::KikakuTables& t, int16_t unitFlag) {
  // The unit flag picks the pair of columns and KH_Kyoyou the one within it: flag 1 with a nonzero
  // KH_Kyoyou reads column 3.
  const size_t col = (unitFlag == 1 ? 2 : 0) + (h.KH_Kyoyou == 0 ? 0 : 1);
  return static_cast<float>(t.KozaiSS400Table[2].v[col]);
}

std::string frmBR1Core::TauAWeldText(const typHanInf& h, float tauA) {
  return BracketWindowCoresFmt(static_cast<double>(tauA) * h.BR_TdKeiSuu, "0.0");
}

std::string frmBR1Core::WaleTotalLength(const typHanInf& h) {
  if (h.KH_YoyuuNaga == kBracketWindowCoresNE) return {};
  return BracketWindowCoresFmt(2.0 * h.KH_YoyuuNaga + h.KH_l, "0.00");
}

frmBR1Core::LegRange frmBR1Core::LegLengthRange(const typHanInf& h) {
  LegRange r;
  const float pile = h.BR_KuiAtu, plate = h.BR_PLt[2];
  // Written as negated comparisons so that a NaN is turned away too. The returned range of 0 to 0
  // admits no leg length.
  if (!Plate(h) || !(pile > 0) || !(plate > 0)) return r;
  const float t1 = plate <= pile ? plate : pile;
  const float t2 = plate <= pile ? pile : plate;
  const float s = std::sqrt(2 * t2);
  // A plate of 12 on a pile of 9 gives t1 = 9 and s = √24 = 4.9, so D runs from 4.9 to below 9. A
  // plate of 6 on a pile of 40 gives s = 8.9, above t1, and the range becomes 2 to below 8.9.
  if (s >= t1) {
    r.lo = 2;
    r.hi = s;
    r.text = "(D ＜ " + BracketWindowCoresFmt(s, "0.0") + ")";
  } else {
    r.lo = s;
    r.hi = t1;
    r.text = "(" + BracketWindowCoresFmt(s, "0.0") + " ≦ D ＜ " + BracketWindowCoresFmt(t1, "0.0") + ")";
  }
  return r;
}

std::array<std::string, 2> frmBR1Core::LegLengthLines(const typHanInf& h) {
  const float pile = h.BR_KuiAtu, plate = h.BR_PLt[2];
  // Equal thicknesses name the bracket as the thinner part, the same choice LegLengthRange makes.
  // Keep the two in step, or the explanation will contradict the range.
  if (pile >= plate)
    return {"薄い方の母材厚(ブラケット)　t1 ＝ " + vb::CStr(plate) + " (mm)",
            "厚い方の母材厚(鋼管杭)　　  t2 ＝ " + vb::CStr(pile) + " (mm)"};
  return {"薄い方の母材厚(鋼管杭)　　　t1 ＝ " + vb::CStr(pile) + " (mm)",
          "厚い方の母材厚(ブラケット)　t2 ＝ " + vb::CStr(plate) + " (mm)"};
}

// Returns the first failure in the order of the tests, not in the order of the numbers. The codes
// are just keys into InputMessage, so a new one needs its text there.
int frmBR1Core::CheckBracketInput(const typHanInf& h) {
  if (h.BR_NB1 < 1) return 3;
  if (h.BR_NB2 < 1) return 7;
  if (h.BR_W[1] == kBracketWindowCoresNE || h.BR_W[2] == kBracketWindowCoresNE) return 10;
  if (h.BR_AB[1] < 1 || h.BR_AB[2] < 1) return 4;
  if (h.BR_BC[1] < 1 || h.BR_BC[2] < 1) return 5;
  if (Plate(h) && (h.BR_PLt[1] < 1 || h.BR_PLt[2] < 1)) return 6;
  if (Plate(h) && h.BR_KuiAtu < 1) return 8;
  if (h.BR_Kyokutyou == 0 || h.BR_Kyokutyou == kBracketWindowCoresNE) return 1;
  if (h.BR_TdKeiSuu < 0.1f) return 2;
  // The margin is required only when KH_Sayou is not 0; otherwise an empty box passes.
  if (h.KH_Sayou != 0 && h.KH_YoyuuNaga == kBracketWindowCoresNE) return 9;
  if (h.BR_InputYousetsu == kBracketWindowCoresNE) return 11;
  if (!vb::FromBool16(h.BR_IsSameBC) && h.BR_InputYousetsu > h.BR_BC[2]) return 12;
  return 0;
}

std::string frmBR1Core::InputMessage(const typHanInf& h, int code) {
  // The values entered per bracket name the one that is missing, in the
  // words of the grid's columns.
  auto at = [](bool upperMissing) { return upperMissing ? "(上部)" : "(下部)"; };
  const char* item = "";
  const char* which = "";
  switch (code) {
    case 1: item = "脚長"; break;
    case 2: item = "見込み許容せん断応力度の係数"; break;
    case 3: item = "腹起こし自重を負担するブラケット枚数(アンカー1スパン分)"; break;
    case 4:
      item = "上弦材の長さ";
      // Codes 4, 5, 6 and 10 cover both brackets. If both values are missing the upper one is
      // named, and the lower one comes up at the next check.
      which = at(h.BR_AB[1] < 1);
      break;
    case 5:
      item = Plate(h) ? "鋼板の長さ" : "縦材の長さ";
      which = at(h.BR_BC[1] < 1);
      break;
    case 6:
      item = "鋼板の厚さ";
      which = at(h.BR_PLt[1] < 1);
      break;
    case 7: item = "アンカー荷重を負担するブラケット枚数(アンカー1スパン分)"; break;
    case 8: item = "鋼管杭の厚さ"; break;
    case 9: item = "腹起こし余裕長(片側)"; break;
    case 10:
      item = "充填材の厚さ";
      which = at(h.BR_W[1] == kBracketWindowCoresNE);
      break;
    case 11: item = "溶接長"; break;
    // Returns directly because the value is present but too large, and the shared ending below
    // says that it was not entered.
    case 12: return "溶接長が入力範囲を超えています。見直してください。";
    default: return {};
  }
  return std::string(item) + which + "が入力されていません。";
}

float frmBR1Core::CentreDistance(const typHanInf& h, const walecalc::WaleResult& r) {
  return h.KH_nmCalcType == 0 ? r.L : h.KH_n + h.KH_m;
}

int frmBR1Core::CheckBracketGeometry(const typHanInf& h, const walecalc::WaleResult& r) {
  const float H = r.H, B = r.B;
  // Call this after CheckBracketInput has passed, since an empty filler would put the marker into
  // the sum. Equality is accepted: H = 300 with a filler of 50 fits a chord of 350.
  if (H + h.BR_W[1] > h.BR_AB[1]) return 1;
  if (H + h.BR_W[2] > h.BR_AB[2]) return 2;
  // The upper bracket has to fit into the centre distance less one member width: 600 between
  // centres and B = 300 allow a BC of up to 300.
  if (CentreDistance(h, r) - B < h.BR_BC[1]) return 3;
  if (Plate(h)) {
    const LegRange lr = LegLengthRange(h);
    // The lower limit belongs to the range and the upper one does not, as the range text states.
    if (!(lr.lo <= h.BR_Kyokutyou && h.BR_Kyokutyou < lr.hi)) return 4;
  } else {
    // A diagonal whose angle rounds to 0.0 or 90.0 degrees cannot be
    // computed (its forces divide by sin and cos of the angle).
    for (int k = 1; k <= 2; ++k) {
      const float th = Theta(h, k);
      if (!(th > 0) || !(th < 90)) return 5;
    }
  }
  return 0;
}

std::string frmBR1Core::GeometryMessage(const typHanInf& h, const walecalc::WaleResult& r, int code) {
  const std::string ab = Plate(h) ? "鋼板の幅" : "上弦材の長さ";
  switch (code) {
    case 1: return ab + "(上部)AB≧DB2となるように入力してください。";
    case 2: return ab + "(下部)AB≧DB2となるように入力してください。";
    case 3:
      return std::string(Plate(h) ? "鋼板の高さ" : "縦材の長さ") +
             "(上部)BCは、BC≦(L-B)となるように入力してください。\r\r  L ： H鋼の中心間隔 " +
             vb::CStr(CentreDistance(h, r)) + "(mm)    B ： H鋼幅 " + vb::CStr(r.B) + "(mm)";
    // Unlike the other codes, this text asks whether to go on, so the caller has to treat code 4
    // as a question and not as a refusal.
    case 4:
      return "以下の条件が満足していません。\r\r--------------------\rD：脚長 \r--------------------\r\r計算を続けますか？";
    case 5:
      return "斜材の角度が0.0°または90.0°になるため計算できません。\r上弦材の長さと縦材の長さを見直してください。";
    default: return {};
  }
}

frmBR1Core::Weld frmBR1Core::RecalcWeld(const typHanInf& h, const walecalc::WaleResult& r, int16_t unitFlag,
                                        walecalc::BracketState& b) {
  Weld w;
  // Incomplete input returns the default caption and an empty verdict, and leaves the bracket
  // state untouched.
  if (CheckBracketInput(h) != 0) return w;
  // The 1 here and the 2 in GetRowAnchorLoad mean the same lower bracket, counted from 0 in the
  // state and from 1 in the record.
  hancalc::CalcBracketLoad(b.load, h.KH_Sayou, 1, r.W, h.KH_l, h.BR_NB1, h.BR_NB2, GetRowAnchorLoad(h, 2),
                           h.KH_YoyuuNaga, unitFlag);
  walecalc::CheckWeld(h, b);
  w.lengthCaption = "(mm) (L'≧" + BracketWindowCoresFmt(b.load.LDash, "0.0") + ")";
  const float stress = h.BR_SyousaType != 0 ? b.load.Tau : b.load.SigmaC;
  const float allowable = b.load.TauA;
  // Equality passes here, unlike the strict verdicts on the members. Either stress, Tau or SigmaC,
  // is held against the same TauA.
  const bool ok = !(allowable < stress);
  w.verdict = "τ ＝ " + BracketWindowCoresFmt(stress, "0.00") + " " + (ok ? "≦" : "＞") + " τa ＝ " + BracketWindowCoresFmt(allowable, "0.0") +
              " ･･･ " + (ok ? "OK" : "OUT");
  return w;
}

void frmBR1Core::StoreEccentricities(const typHanInf& h, float H, walecalc::BracketState& b) {
  b.load.eD = {GetDB1(h, H, 1), GetDB1(h, H, 2)};
  b.load.eA = {GetDB2(h, H, 1), GetDB2(h, H, 2)};
}

void frmBR1Core::PrepareCalculation(const typHanInf& h, const basKikaku::KikakuTables& t,
                                    walecalc::BracketState& b) {
  // Only columns 2 and 3 are used, whatever the unit system, whereas GetTauA can also return a
  // value from column 0 or 1.
  const size_t col = h.KH_Kyoyou == 0 ? 2 : 3;
  b.SigmaSa = static_cast<float>(t.KozaiSS400Table[1].v[col]);
  b.TauSa = static_cast<float>(t.KozaiSS400Table[2].v[col]);
  b.Angle = {Theta(h, 1), Theta(h, 2)};
  b.AnchorLoad = {GetRowAnchorLoad(h, 1), GetRowAnchorLoad(h, 2)};
}

// ------------------------------------------------------------ results

const char* frmBR2Core::kThicknessQuestion =
    "両側溶接で下部ブラケットの部材厚が t ＜ D (脚長)となっていますが、このまま計算してもよろしいですか？";

namespace {

bool Finite(std::initializer_list<float> v) {
  for (float x : v)
    if (!std::isfinite(x)) return false;
  return true;
}

}  // namespace

std::optional<walecalc::DaizaHeightCaptions> frmBR3Core::Height() {
  std::optional<walecalc::DaizaHeightCaptions> c;
  if (!hancalc::RunGuarded([&] { c = walecalc::CalcDaizaHeight(work, Loads(), s_.KD); })) return std::nullopt;
  return c;
}

std::optional<walecalc::PlateView> frmBR3Core::Plate() {
  std::optional<walecalc::PlateView> v;
  if (!hancalc::RunGuarded([&] { v = walecalc::CalcShiatuPlate(work, Loads(), s_.KD, plate); })) return std::nullopt;
  return v;
}

bool frmBR2Core::CheckPlates() {
  const walecalc::BracketState& b = s_.Br;
  // b refers to the state being computed, so the second operand sees the new values. The order
  // matters: the guarded run must come first, and its failure skips the test.
  return hancalc::RunGuarded([&] { walecalc::CheckPlateBrackets(h_, s_.KHResult.W, t_, unit_, s_.Br); }) &&
         Finite({b.PlateZ[0], b.PlateZ[1], b.PlateA[0], b.PlateA[1], b.PlateM[0], b.PlateM[1], b.PlateS[0],
                 b.PlateS[1], b.PlateSigma[0], b.PlateSigma[1], b.PlateTau[0], b.PlateTau[1]});
}

bool frmBR2Core::Fill(int tab, bool outShown) {
  bool ok = hancalc::RunGuarded(
      [&] { rows_ = walecalc::ListBracketSections(tab, outShown, h_, s_.KHResult.W, t_, unit_, s_.Br); });
  for (const walecalc::BracketRow& r : rows_)
    ok = ok && Finite({r.SigmaChord[0], r.SigmaChord[1], r.SigmaDiag[0], r.SigmaDiag[1], r.SigmaCa[0], r.SigmaCa[1]});
  // One row that is not finite discards the whole list, so no partial result is offered.
  if (!ok) rows_.clear();
  // Choices are row numbers in the old list and would point at other sections in the new one.
  s_.BrSelected = {0, 0};
  s_.BrSelRow = {0, 0};
  return ok;
}

int frmBR2Core::Tick(int k, int row, bool ticked) {
  const size_t i = static_cast<size_t>(k);
  if (!ticked) {
    s_.BrSelected[i] = 0;
    return 0;
  }
  if (row < 1 || row > static_cast<int>(rows_.size())) return 0;
  // Read before the choice is overwritten. If row 2 was chosen and row 5 is ticked, 2 is returned;
  // ticking the same row again returns 0.
  const int before = s_.BrSelected[i] == 1 && s_.BrSelRow[i] != row ? s_.BrSelRow[i] : 0;
  s_.BrSelected[i] = 1;
  s_.BrSelRow[i] = static_cast<int16_t>(row);
  // The search left the state at the last section it checked, so the chosen one is computed again
  // for the later steps. The weld belongs to the lower bracket and is redone only for k = 1.
  walecalc::CalcBracket(k, rows_[static_cast<size_t>(row - 1)].sec, h_, s_.KHResult.W, t_, unit_, s_.Br);
  if (k == 1) walecalc::CheckWeld(h_, s_.Br);
  return before;
}

std::string frmBR2Core::AllowableCaption() const {
  return h_.KH_Kyoyou == 0 ? "許容曲げ応力度（長期）　σsa (N/mm2)   " : "許容曲げ応力度（短期）　σsa (N/mm2)   ";
}

// ------------------------------------------------------------ pedestal

frmBR3Core::frmBR3Core(walecalc::WaleModuleState& s, const typHanInf& global, const typHan2Inf& global2,
                       int16_t unitFlag)
    : work(global), backup(global), work2(global2), s_(s), unit_(unitFlag) {}

walecalc::DaizaLoads frmBR3Core::Loads() const {
  // Built afresh on each call, so a changed allowable or wale result reaches the next pedestal
  // calculation.
  return {walecalc::Fixed4(s_.KHResult.TdComp[0]), s_.Br.SigmaSa, s_.Br.TauSa, unit_};
}

bool frmBR3Core::ActionPointChanged() {
  const float a = work.KD_a;
  if (!(a > 0)) return true;
  // With L = 600, a = 250 gives b = 350, and a = 600 gives 0. For a = 700 the function returns
  // false and b keeps its earlier value.
  if (L() >= a) {
    work.KD_b = L() - a;
    return true;
  }
  return false;
}

frmBR3Core::Gate frmBR3Core::ReportGate() const {
  Gate g;
  // A missing input ends the check at once, so the unmet conditions are collected from complete
  // input only. They are judged on s_.KD, the object Height and Plate pass to their calculations,
  // so those should have run on the present input.
  if (const int code = walecalc::CheckDaizaInput(work, plate)) {
    g.error = walecalc::DaizaInputMessage(code);
    return g;
  }
  const std::string lines = walecalc::CollectUnmetConditions(work, s_.KD);
  if (!lines.empty()) g.question = walecalc::UnmetConditionsQuestion(lines);
  return g;
}

std::pair<float, float> frmBR3Core::CalculatorNM() const {
  // A nonzero type uses the entered n and m, otherwise the computed ones, the same split as in
  // frmBR1Core::CentreDistance.
  if (work.KH_nmCalcType != 0) return {work.KH_n, work.KH_m};
  return {s_.KHResult.n, s_.KHResult.m};
}
