#include "anchor/input/tables/BondStressCore.h"

#include "anchor/designdata/basAncIni.h"
#include "anchor/input/AnchorInputRules.h"
#include "common/geometry/UnitFactors.h"
#include "platform/vb/vb.h"

namespace tablecore {

int16_t SheetOfGrid(BondGrid g) {
  static const int16_t sheet[kBondGrids] = {0, 1, 1, 2, 3, 4, 5, 6, 7, 8};
  return sheet[g];
}

const char* GridName(BondGrid g) {
  static const char* names[kBondGrids] = {"spr0", "spr10", "spr11", "spr2", "SprdQSA",
                                          "spr3", "spr6",  "spr7",  "spr8", "SprdEHDHP"};
  return names[g];
}

int16_t SheetOfTableKind(int16_t kind) {
  switch (kind) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: return 4;
    case 6: return 5;
    case 9: return 6;
    case 10: return 7;
    case 12: return 8;
    default: return 0;
  }
}

cdlgS30Core::cdlgS30Core(int16_t mode, int16_t unit, float rowValue) : mode_(mode), unit_(unit == 0 ? 0 : 1) {
  const auto& g = basAncIni::g;
  work_.sk00 = g.usrSK00;
  work_.sk01 = g.usrSK01;
  work_.sk4 = g.usrSK4;
  work_.sk02 = g.usrSK02;
  work_.sk03 = g.usrSK03;
  work_.sk09 = g.usrSK09;
  work_.sk10 = g.usrSK10;
  // These four are read from their files each time, as the dialog shows them.
  work_.sk06 = g.usrSK06;
  work_.sk07 = g.usrSK07;
  work_.sk08 = g.usrSK08;
  basAncIni::ReadIni_SK06(work_.sk06);
  basAncIni::ReadIni_SK07(work_.sk07);
  basAncIni::ReadIni_SK08(work_.sk08);
  basAncIni::ReadIni_SK10(work_.sk10);
  box.item = "許容付着応力度";
  // The sheets show the unit system's slots, so in gravity units the box
  // takes kgf/cm2 as the tendon list and the case check do.
  if (unit_ == 0) box.low = 0.1f, box.high = 99.9f, box.format = "0.0";
  else box.low = 0.01f, box.high = 9.99f, box.format = "0.00";
  box.intWidth = 1, box.decWidth = 2;
  box.sngValue = rowValue;
}

bool cdlgS30Core::ZeroIsBlank(BondGrid g) { return g != spr7 && g != spr8 && g != SprdEHDHP; }

bool cdlgS30Core::IsValueCell(BondGrid g, int32_t c, int32_t r) {
  switch (g) {
    case spr0: return c >= 3 && c <= 6 && r >= 2 && r <= 5;
    case spr10: return c >= 3 && c <= 6 && r == 2;
    case spr11: return c >= 2 && c <= 5 && r == 3;
    case spr2: return c >= 2 && c <= 4 && r == 2;
    case SprdQSA:
    case spr3: return c >= 2 && c <= 6 && r == 2;
    case spr6: return c >= 2 && c <= 4 && r >= 2 && r <= 3;
    case spr7: return c == 1 && (r == 1 || r == 2);
    case spr8: return c == 1 && r == 1;
    case SprdEHDHP: return (c == 2 || c == 3) && r == 2;
    default: return false;
  }
}

float* cdlgS30Core::Slot(BondGrid g, int32_t c, int32_t r) {
  if (!IsValueCell(g, c, r)) return nullptr;
  const size_t u = static_cast<size_t>(unit_);
  auto Z = [](int32_t v) { return static_cast<size_t>(v); };
  switch (g) {
    case spr0: return &work_.sk00.sngTaub[u][Z(c - 3)][Z(r - 2)];
    case spr10: return &work_.sk01.sngTaub[u][0][Z(c - 3)];
    case spr11: return &work_.sk4.sngTaub[Z(c - 2)][u];
    case spr2: return &work_.sk02.sngTaub[u][Z(c - 2)];
    // The QSA table holds SI values only.
    case SprdQSA: return unit_ == 1 ? &work_.sk09.sngTaub[Z(c - 2)] : nullptr;
    case spr3: return &work_.sk03.sngTaub[u][Z(c - 2)];
    case spr6: return &work_.sk06.sngTaub[u][Z(c - 2)][Z(r - 2)];
    case spr7: return &work_.sk07.sngTaub[Z(r - 1)];
    case spr8: return &work_.sk08.sngTaub;
    case SprdEHDHP: return &work_.sk10.sngTaub[Z(c - 2)];
    default: return nullptr;
  }
}

float cdlgS30Core::CellValue(BondGrid g, int32_t c, int32_t r) const {
  const float* p = const_cast<cdlgS30Core*>(this)->Slot(g, c, r);
  return p ? *p : 0.f;
}

void cdlgS30Core::ChangeCell(BondGrid g, int32_t c, int32_t r, const std::string& text) {
  if (float* p = Slot(g, c, r)) *p = VarToSgl(text);
}

std::string cdlgS30Core::Pick(const std::string& cellText) {
  const char* f = unit_ == 0 ? "0.0" : "0.00";
  box.sngValue = RoundAs(VarToSgl(cellText), f);
  return ancin::FormatDecimalAlign(box.sngValue, f, 1, 2);
}

std::string cdlgS30Core::Pick(BondGrid g, const std::string& cellText) {
  const bool newtonOnly = g == spr7 || g == spr8 || g == SprdEHDHP;
  if (unit_ != 0 || !newtonOnly) return Pick(cellText);
  // The design reads a gravitational row's τb as kgf/cm2 (1 kgf = 9.80665 N):
  // the N/mm2 of the sheet taken as they stand made the bond ten times long.
  const double kgfPerCm2 = VarToSgl(cellText) * 100.0 / units::kKiloNewtonPerTonneForce;
  return Pick(vb::Format(kgfPerCm2, "0.0000"));
}

bool cdlgS30Core::OkEdit() {
  int failed = 0;
  failed += basAncIni::UpdateIni_SK00(work_.sk00);
  failed += basAncIni::UpdateIni_SK01(work_.sk01);
  failed += basAncIni::UpdateIni_SK4(work_.sk4);
  failed += basAncIni::UpdateIni_SK02(work_.sk02);
  failed += basAncIni::UpdateIni_SK03(work_.sk03);
  failed += basAncIni::UpdateIni_SK06(work_.sk06);
  failed += basAncIni::UpdateIni_SK07(work_.sk07);
  failed += basAncIni::UpdateIni_SK08(work_.sk08);
  failed += basAncIni::UpdateIni_SK09(work_.sk09);
  failed += basAncIni::UpdateIni_SK10(work_.sk10);
  return failed == 0;
}

}  // namespace tablecore
