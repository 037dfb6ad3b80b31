#include "reaction/wale/core/WaleWindowCores.h"

#include <cmath>

#include "platform/vb/vb.h"
#include "reaction/design/HanDesign.h"

namespace {

constexpr float kWaleWindowCoresNE = vb::kNotEnteredSng;
constexpr int16_t kNEInt = vb::kNotEnteredInt;

std::string WaleWindowCoresFmt(double v, const char* p) { return vb::Format(v, p); }

}  // namespace

void frmCalc5Core::ApplyLoadModel(const typHanInf& h, typHan2Inf& h2) {
  if (h.KH_Sayou != 1) return;
  if (h.KH_l == kWaleWindowCoresNE || h.KH_ll == kWaleWindowCoresNE) {
    h2.KH_S_lr = kWaleWindowCoresNE;
  } else {
    const float d = h.KH_l - h.KH_ll;
    h2.KH_S_lr = d < 0 ? 0 : d;
  }
  h2.KH_S_LB = h.KH_l;
}

frmCalc5Core::Check frmCalc5Core::CheckWaleInput(typHanInf& h) {
  Check c;
  auto fail = [&c](const std::string& m) {
    c.error = true;
    c.message = m;
    return c;
  };
  if (h.KH_Td == 0 || h.KH_Td == kWaleWindowCoresNE) return fail("設計アンカー力が入力されていません。");
  if (h.KH_Kouzai == 0 && h.KH_Sabishiro == kWaleWindowCoresNE) return fail("腐食しろが入力されていません。");
  if (h.KH_ln == kNEInt && h.KH_Sayou == 0) return fail("スパン数は1以上を入力してください");
  if (h.KH_l == kWaleWindowCoresNE) return fail("スパン長を入力してください");
  if (h.KH_Sayou != 0) {
    if (h.KH_ll == kWaleWindowCoresNE) return fail("左間隔長が入力されていません。");
  } else {
    if (h.KH_ll == kWaleWindowCoresNE) return fail("左張出し長が入力されていません。");
    if (h.KH_lr == kWaleWindowCoresNE) return fail("右張出し長が入力されていません。");
    if (h.KH_LB == kWaleWindowCoresNE) return fail("ブラケット間隔が入力されていません。");
  }
  if (h.KH_alfa == kWaleWindowCoresNE) return fail("アンカー傾角が入力されていません。");
  if (h.KH_alfa < h.AlfaLimit1 || h.KH_alfa > h.AlfaLimit2)
    return fail("アンカー傾角が制限範囲を超えています。 \r入力範囲：  " + WaleWindowCoresFmt(h.AlfaLimit1, "0.0") + "°～ " +
                WaleWindowCoresFmt(h.AlfaLimit2, "0.0") +
                "° \r\r※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。");
  if (h.KH_nmCalcType != 0) {
    if (h.KH_n == kWaleWindowCoresNE || h.KH_m == kWaleWindowCoresNE) return fail("作用点の偏心距離が入力されていません。");
  } else if (h.KH_d3 == kWaleWindowCoresNE) {
    return fail("d3が入力されていません。");
  }
  if (h.KH_Honsuu == 1) {
    c.message =
        "この設定データは腹起こし材本数が1本で指定されていますが、\r現バージョンでは2本1組のみ対応になっておりますので、\r"
        "腹起こし材本数指定を2本に変更して計算を続行します。";
    c.convertedToPair = true;
    h.KH_Honsuu = 0;
  }
  return c;
}

// ------------------------------------------------------------ results

const char* frmKHRes1Core::kNoGravitationalUnits =
    "重力単位系では鋼製腹起こしの計算はできません。\r鋼材の許容応力度はSI単位系(N/mm2)でのみ定められています。";

bool frmKHRes1Core::Init() {
  const walecalc::Allowables a = walecalc::WaleAllowables(h_, t_, unit_);
  if (!a.set) return false;
  s_.SigmaSa = a.SigmaSa;
  s_.TauSa = a.TauSa;
  s_.KHResult.SigmaSa = a.SigmaSa;
  s_.KHResult.TauSa = a.TauSa;
  return true;
}

bool frmKHRes1Core::Fill(bool outShown) {
  const walecalc::Allowables a{s_.SigmaSa, s_.TauSa, true};
  walecalc::WaleListing l;
  const bool computed = hancalc::RunGuarded([&] { l = walecalc::ListWaleSections(h_, h2_, t_, a, unit_, outShown); });
  auto finite = [](const walecalc::WaleResult& x, const walecalc::WaleForces& f) {
    for (float v : {x.n, x.m, x.MUpper[0], x.SUpper[0], x.Mxmax[0], x.Sxmax[0], x.Mymax, x.Symax, x.SigmaUpper,
                    x.SigmaLower, x.TauUpper, x.TauxLower, x.TauyLower, f.Mmax[0], f.Mmax[1], f.Mmax[2], f.Smax[0],
                    f.Smax[1], f.Smax[2]})
      if (!std::isfinite(v)) return false;
    return true;
  };
  bool ok = computed;
  for (const walecalc::WaleRow& r : l.rows) ok = ok && finite(r.rec, r.forces);
  if (!ok) l = walecalc::WaleListing{};
  s_.KHResultRows = std::move(l.rows);
  s_.KHResult = l.last;
  s_.Forces = l.lastForces;
  s_.KHSelRow = 0;
  return ok;
}

int frmKHRes1Core::Tick(int row, bool ticked) {
  if (!ticked) {
    if (row == s_.KHSelRow) s_.KHSelRow = 0;
    return 0;
  }
  if (row < 1 || row > static_cast<int>(s_.KHResultRows.size())) return 0;
  const int before = s_.KHSelRow != row ? s_.KHSelRow : 0;
  s_.KHSelRow = static_cast<int16_t>(row);
  const walecalc::WaleRow& r = s_.KHResultRows[static_cast<size_t>(row - 1)];
  s_.KHResult = r.rec;
  s_.Forces = r.forces;
  return before;
}

std::string frmKHRes1Core::TypeText() const { return h_.KH_Kouzai == 0 ? "Ｈ形鋼（２本）" : "溝形鋼（２本）"; }

std::array<std::string, 3> frmKHRes1Core::FixedTexts() const {
  return {WaleWindowCoresFmt(h_.KH_Td, "###0.0 "), WaleWindowCoresFmt(s_.SigmaSa, "###0.0 "), WaleWindowCoresFmt(s_.TauSa, "###0.0 ")};
}

std::array<std::string, 6> frmKHRes1Core::DesignForceTexts() const {
  auto f = [](float v) { return WaleWindowCoresFmt(v, "####0.00"); };
  if (h_.KH_nmCalcType != 0) {
    const walecalc::WaleForces& F = s_.Forces;
    return {f(F.Mmax[0]), f(F.Smax[0]), f(F.Mmax[1]), f(F.Smax[1]), f(F.Mmax[2]), f(F.Smax[2])};
  }
  if (s_.KHSelRow == 0) return {"-  ", "-  ", "-  ", "-  ", "-  ", "-  "};
  const walecalc::WaleResult& r = s_.KHResult;
  return {f(r.Mxmax[0]), f(r.Sxmax[0]), f(r.Mxmax[1]), f(r.Sxmax[1]), f(r.Mymax), f(r.Symax)};
}

std::vector<std::string> frmKHRes1Core::RowTexts(const walecalc::WaleRow& row) const {
  const walecalc::WaleResult& r = row.rec;
  const bool channel = h_.KH_Kouzai != 0;
  const bool entered = h_.KH_nmCalcType != 0;
  const char* tau = unit_ == 1 ? "0.00" : "0.0";
  return {channel ? std::string() : vb::CStr(row.NominalH),
          channel ? std::string() : vb::CStr(row.NominalB),
          vb::CStr(r.H),
          vb::CStr(r.B),
          vb::CStr(r.t1),
          vb::CStr(r.t2),
          entered ? "-" : WaleWindowCoresFmt(r.d1, "0.0"),
          entered ? "-" : vb::CStr(r.d2),
          vb::CStr(r.n + r.m),
          vb::CStr(r.n),
          vb::CStr(r.m),
          WaleWindowCoresFmt(r.SigmaUpper, "0.0"),
          WaleWindowCoresFmt(r.TauUpper, tau),
          WaleWindowCoresFmt(r.SigmaLower, "0.0"),
          WaleWindowCoresFmt(r.TauxLower, tau),
          WaleWindowCoresFmt(r.TauyLower, tau),
          vb::CStr(r.W)};
}
