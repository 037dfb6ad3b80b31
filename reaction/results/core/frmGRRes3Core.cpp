#include "reaction/results/core/frmGRRes3Core.h"

#include "platform/vb/vb.h"

namespace hanresults {

namespace {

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
  p.RC = (p.RC_B != 0 && p.RC_t != 0) ? hancalc::GetRCPlateName(vb::CStr(p.RC_B), vb::CStr(p.RC_t)) : std::string();
  p.BP = (p.BP_B != 0 && p.BP_t != 0) ? hancalc::GetBasePlateName(vb::CStr(p.BP_B), vb::CStr(p.BP_t)) : std::string();
  ran_ = false;
  if (p.RC.empty() || p.BP.empty()) return false;
  // The screen's check reads the verdict flags (the manual path).
  z_.HanAutoG.AnchorPow = 0;
  hancalc::CalcZivov(p.RC_B, p.RC_t, p.BP_B, p.BP_t, p.KS_b, p.TekkinNum, h_, h2_, z_, unit_, t_);
  ran_ = true;
  return true;
}

std::string frmGRRes3Core::TdText() const { return vb::Format(h_.SekkeiAnchor, "0.0"); }

std::string frmGRRes3Core::TensionText() const {
  return "設計アンカー力の " + vb::CStr(int32_t{h_.G_TL_X}) + " ％ より、一次緊張定着荷重 Tt は、 " +
         vb::Format(h_.G_TL, "0.0") + " (kN/本) となる。";
}

std::string frmGRRes3Core::BarsText() const {
  return "( 主鉄筋 : D16 × " + vb::CStr(int32_t{Plate().TekkinNum}) + " 本 )";
}

std::string frmGRRes3Core::DepthText() const {
  return vb::CStr(static_cast<float>(static_cast<double>(z_.ZivovResult[1].RC_d) * 1000));
}

std::array<std::array<ResCell, 7>, 3> frmGRRes3Core::Stress() const {
  std::array<std::array<ResCell, 7>, 3> g{};
  if (!ran_) return g;
  const hancalc::typZivovResult& r = z_.ZivovResult[1];
  const auto& ng = z_.ZivovNG;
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

void StoreZivovPlates(const typHanInf& h, basKikaku::KikakuTables& t) {
  auto number = [](const std::string& text) {
    return text.empty() || !vb::IsNumeric(text) ? 0.0f : static_cast<float>(vb::CDbl(text));
  };
  if (t.ZivovTable.size() < 2) t.ZivovTable.resize(2);
  basKikaku::typZivovRow& p = t.ZivovTable[1];
  p.RC = hancalc::GetRCPlateName(h.G_RC_B, h.G_RC_t);
  p.RC_B = number(h.G_RC_B);
  p.RC_t = number(h.G_RC_t);
  p.BP = hancalc::GetBasePlateName(h.G_BP_B, h.G_BP_t);
  p.BP_B = number(h.G_BP_B);
  p.BP_t = number(h.G_BP_t);
  const size_t ks = static_cast<size_t>(h.G_Type_Saku) + 1;
  if (h.G_Type_Saku >= 0 && ks < t.KabuShikiitaTable.size()) {
    p.KS = t.KabuShikiitaTable[ks].Yobina;
    p.KS_b = t.KabuShikiitaTable[ks].Henchou;
  }
  p.TekkinNum = static_cast<int16_t>(number(h.G_TekkinNum));
}

}  // namespace hanresults
