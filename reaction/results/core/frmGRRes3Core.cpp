/*
 * Puts the chosen ZIVOV plates into row 1 of their table, runs the check on them and presents the
 * outcome as coloured cells, texts and report values. The screen object holds references to the
 * record, the check's state and the tables, so these must outlive it and its changes are seen by
 * everyone sharing them. Open comes first: it names the plates, runs the check and sets the flag
 * without which the grids stay empty. StageReport then copies the same results out and overwrites
 * parts of the record.
 */
#include "reaction/results/core/frmGRRes3Core.h"

#include <string_view>
#include <utility>

#include "platform/vb/vb.h"

namespace hanresults {

namespace {

// Row 1 is the only one used, and the table is grown when it is missing. The const accessor
// Plate() goes through here too, so it can also grow the shared table. The reference holds only
// until the table is next resized.
basKikaku::typZivovRow& PlateRow(basKikaku::KikakuTables& t) {
  if (t.ZivovTable.size() < 2) t.ZivovTable.resize(2);
  return t.ZivovTable[1];
}

ResCell V(double v, const char* fmt, int32_t color = kBlack) {
  ResCell c;
  c.number = true;
  c.value = v;
  c.text = vb::Format(v, fmt);
  c.color = color;
  return c;
}

// The text is made from the Single, before widening, so 0.1 shows as "0.1" and not with the extra
// digits of its Double.
ResCell Plain(float v, int32_t color) {
  ResCell c;
  c.number = true;
  c.value = v;
  c.text = vb::CStr(v);
  c.color = color;
  return c;
}

int32_t Flag(bool ng) { return ng ? kRed : kBlue; }

}  // namespace

frmGRRes3Core::frmGRRes3Core(typHanInf& h, const typHan2Inf& h2, hancalc::ZivovState& z, basKikaku::KikakuTables& t,
                             int16_t unitFlag)
    : h_(h), h2_(h2), z_(z), t_(t), unit_(unitFlag) {}

const basKikaku::typZivovRow& frmGRRes3Core::Plate() const { return PlateRow(t_); }

bool frmGRRes3Core::Open() {
  basKikaku::typZivovRow& p = PlateRow(t_);
  // A zero in either dimension leaves the name empty, and an empty name is what stops the check
  // below.
  p.RC = (p.RC_B != 0 && p.RC_t != 0) ? hancalc::GetRCPlateName(vb::CStr(p.RC_B), vb::CStr(p.RC_t)) : std::string();
  p.BP = (p.BP_B != 0 && p.BP_t != 0) ? hancalc::GetBasePlateName(vb::CStr(p.BP_B), vb::CStr(p.BP_t)) : std::string();
  // Cleared before the early return, so that reopening with a plate missing does not show the
  // figures of the previous check.
  ran_ = false;
  if (p.RC.empty() || p.BP.empty()) return false;
  // The screen's check reads the verdict flags (the manual path).
  z_.HanAutoG.AnchorPow = 0;
  // Runs on the shared record and state, unlike ZivovCheckRefused; the results left in z_ are what
  // the grids and the report read.
  hancalc::CalcZivov(p.RC_B, p.RC_t, p.BP_B, p.BP_t, p.KS_b, p.TekkinNum, h_, h2_, z_, unit_, t_);
  ran_ = true;
  return true;
}

std::string frmGRRes3Core::TdText() const { return vb::Format(h_.SekkeiAnchor, "0.0"); }

std::string frmGRRes3Core::TensionText() const {
  return "設計アンカー力の " + vb::CStr(int32_t{h_.G_TL_X}) + " ％ より、一次緊張定着荷重 Tt は、 " +
         vb::Format(h_.G_TL, "0.0") + UnitText(" (kN/本) となる。");
}

std::string frmGRRes3Core::UnitText(std::string si) const {
  if (unit_ == 1) return si;
  // Only the first pair that matches is applied, and only at its first place: "N/mm2" becomes
  // "kgf/cm2" and "(kN/本)" becomes "(tf/本)". A text with none of them comes back unchanged.
  static constexpr std::pair<std::string_view, std::string_view> kUnits[] = {
      {"ｋN", "tf"}, {"kN", "tf"}, {"N/mm", "kgf/cm"}};
  for (const auto& [from, to] : kUnits)
    if (const size_t p = si.find(from); p != std::string::npos) return si.replace(p, from.size(), to);
  return si;
}

std::string frmGRRes3Core::BarsText() const {
  return "( 主鉄筋 : D16 × " + vb::CStr(int32_t{Plate().TekkinNum}) + " 本 )";
}

std::string frmGRRes3Core::DepthText() const {
  // Metres to millimetres, multiplied as a Double and narrowed again so that 0.155 prints as "155"
  // without the stray digits of the Single.
  return vb::CStr(static_cast<float>(static_cast<double>(z_.ZivovResult[1].RC_d) * 1000));
}

std::array<std::array<ResCell, 7>, 3> frmGRRes3Core::Stress() const {
  std::array<std::array<ResCell, 7>, 3> g{};
  if (!ran_) return g;
  const hancalc::typZivovResult& r = z_.ZivovResult[1];
  const auto& ng = z_.ZivovNG;
  // Column 0 and row 0 stay empty. Verdict flags 0 and 5 are left out here because they colour the
  // RC plate and base plate grids.
  g[1] = {ResCell{},
          V(r.SigmaS, "0.0", Flag(ng[1])),
          V(r.SigmaC, "0.0", Flag(ng[2])),
          V(r.Tau, "0.000", Flag(ng[3])),
          V(r.TauO, "0.000", Flag(ng[4])),
          V(r.SigmaS1, "0.0", Flag(ng[6])),
          V(r.TauS1, "0.00", Flag(ng[7]))};
  g[2] = {ResCell{},
          V(h_.Kyoyou[1][6], "####0"),
          V(h_.Kyoyou[1][2], "####0.0"),
          V(h_.Kyoyou[1][3], "####0.000"),
          V(h_.Kyoyou[1][5], "####0.00"),
          V(h_.G_Ouryokudo[1][1], "####0.0"),
          V(h_.G_Ouryokudo[2][1], "####0.0")};
  return g;
}

std::array<std::array<ResCell, 4>, 3> frmGRRes3Core::RCPlate() const {
  std::array<std::array<ResCell, 4>, 3> g{};
  if (!ran_) return g;
  const hancalc::typZivovResult& r = z_.ZivovResult[1];
  g[1] = {ResCell{}, Plain(r.q, Flag(z_.ZivovNG[0])), V(r.MmaxRC, "0.00"), V(r.SmaxRC, "0.00")};
  // Only the pressure has an allowable value; the moment and shear columns of row 2 stay empty.
  g[2][1] = V(h_.Siji, "####0");
  return g;
}

std::array<std::array<ResCell, 4>, 3> frmGRRes3Core::BasePlate() const {
  std::array<std::array<ResCell, 4>, 3> g{};
  if (!ran_) return g;
  const hancalc::typZivovResult& r = z_.ZivovResult[1];
  g[1] = {ResCell{}, Plain(r.qt, Flag(z_.ZivovNG[5])), V(r.Mmaxsp, "0.00"), V(r.Smaxsp, "0.00")};
  g[2][1] = V(h_.G_Jiban, "####0");
  return g;
}

// Takes the row by value and returns the changed copy, so fields not assigned here keep what the
// row held before.
basKikaku::typZivovRow ZivovPlatesOf(const typHanInf& h, const basKikaku::KikakuTables& t, basKikaku::typZivovRow p) {
  // Empty or non-numeric text becomes 0 without reaching CDbl, which fails on such text. Open then
  // treats that plate as not given.
  auto number = [](const std::string& text) {
    return text.empty() || !vb::IsNumeric(text) ? 0.0f : static_cast<float>(vb::CDbl(text));
  };
  p.RC = hancalc::GetRCPlateName(h.G_RC_B, h.G_RC_t);
  p.RC_B = number(h.G_RC_B);
  p.RC_t = number(h.G_RC_t);
  p.BP = hancalc::GetBasePlateName(h.G_BP_B, h.G_BP_t);
  p.BP_B = number(h.G_BP_B);
  p.BP_t = number(h.G_BP_t);
  // The class counts from 0 and the table from 1, so class 0 reads row 1. The separate test for a
  // negative class is needed because -1 would wrap round to row 0 and pass the size test. Outside
  // the table the row keeps its former sole plate.
  const size_t ks = static_cast<size_t>(h.G_Type_Saku) + 1;
  if (h.G_Type_Saku >= 0 && ks < t.KabuShikiitaTable.size()) {
    p.KS = t.KabuShikiitaTable[ks].Yobina;
    p.KS_b = t.KabuShikiitaTable[ks].Henchou;
  }
  p.TekkinNum = static_cast<int16_t>(number(h.G_TekkinNum));
  return p;
}

bool ZivovCheckRefused(const typHanInf& h, const typHan2Inf& h2, const basKikaku::typZivovRow& p,
                       const basKikaku::KikakuTables& t, int16_t unitFlag) {
  // The check gets a copy of the record and a state of its own, so a trial leaves no trace in the
  // values on show.
  typHanInf trial = h;
  hancalc::ZivovState z;
  hancalc::CalcZivov(p.RC_B, p.RC_t, p.BP_B, p.BP_t, p.KS_b, p.TekkinNum, trial, h2, z, unitFlag, t);
  return z.Refused;
}

void StoreZivovPlates(const typHanInf& h, basKikaku::KikakuTables& t) {
  if (t.ZivovTable.size() < 2) t.ZivovTable.resize(2);
  t.ZivovTable[1] = ZivovPlatesOf(h, t, t.ZivovTable[1]);
}

// Needs a successful Open first, since it reads the results in z_ directly.
void frmGRRes3Core::StageReport(bool plateSelect, typPrnHari& e, ZivovReportValues& zv, NijiReportValues& niji) {
  const hancalc::typZivovResult& r = z_.ZivovResult[1];
  const basKikaku::typZivovRow& plate = Plate();
  // Row 3 exists only when the table holds more than three entries, as rows count from 1;
  // otherwise the bar name and sizes are those of a default row.
  const basKikaku::typKoIkeiRow d16 = t_.KoIkeiTable.size() > 3 ? t_.KoIkeiTable[3] : basKikaku::typKoIkeiRow{};
  // Lengths grow tenfold and areas a hundredfold unless the unit flag is 0: an area of 1.986
  // becomes 198.6, a perimeter of 5 becomes 50.
  const float f = unit_ == 0 ? 1.0f : 10.0f;
  e.PlateSelect = plateSelect;
  e.TekkinName = d16.Yobikei;
  e.TekkinNum = r.n;
  e.TekkinAs = r.As;
  e.TekkinMenseki = static_cast<float>(f * f * d16.As);
  e.TekkinShuuchou = static_cast<float>(f * d16.Perimeter);
  e.SigmaS = r.SigmaS;
  e.SigmaC = r.SigmaC;
  e.TauC = r.Tau;
  e.TauO = r.TauO;
  // A spacing of 0 means no added bars, which the report entry shows as an empty stirrup name.
  e.StirrupName = r.AuxSpc != 0 ? "D16" : "";
  e.TekkinNum2 = r.AuxNum;
  e.TekkinMenseki2 = e.TekkinMenseki;
  e.StirrupPitch = static_cast<int16_t>(vb::CInt(r.AuxSpc));
  e.ShearSc = r.Aux1;
  e.ShearSs = r.Aux2;
  e.StirrupAwReq = r.Aux3;
  // Index 0 is unused; the four factors sit at 1 to 4.
  e.Keisuu = {0, r.p, r.k, r.j, r.kp};
  // The values in the order the report reads them.
  const float values[18] = {0,        r.qt,      h_.G_Jiban, r.AsReq,   r.Mmaxsp,  r.Smaxsp,
                            r.SigmaS1, r.TauS1,  r.RC_over,  r.BP_u,    r.KS_b2 + r.BP_over,
                            r.BP_t,   r.KS_b2,   r.KS_b,     r.BP_over, r.RC_L,    r.Asp,
                            r.wt};
  // The leading 0 in the array lets the index equal the report's own number. Entry 10 is the one
  // computed on the spot, as the sum of entries 12 and 14.
  for (size_t i = 1; i <= 17; ++i) zv.Value[i] = static_cast<double>(values[i]);
  zv.RCPlateName = plate.RC;
  zv.BasePlateName = plate.BP;
  zv.SillPlateName = plate.KS;
  niji.A = static_cast<double>(r.RC_L) * r.RC_L;
  h_.q = r.q;
  h_.w[0] = r.w;
  h_.Mmax[0] = r.MmaxRC;
  h_.Smax[0] = r.SmaxRC;
  h_.As1[1] = r.AsReq;
  // The square plate is described as a frame with the anchor in the middle: a side of 1.5 gives
  // overhangs of 0.75 each way, an outer size of 1.5 and a section width of 1500.
  h_.WakuKeijou[3][1] = r.RC_L / 2;
  h_.WakuKeijou[4][1] = r.RC_L / 2;
  h_.WakuKeijou[5][1] = r.RC_L;
  h_.DanmenKeijou[1][1] = r.RC_L * 1000;
  h_.DanmenKeijou[2][1] = r.RC_h * 1000;
  h_.DanmenKeijou[3][1] = r.RC_d * 1000;
}

}  // namespace hanresults
