/*
 * Builds the cost hand-off record for frames, blocks and plates, for precast products and for
 * ZIVOV plates. Each public function starts from a zeroed record, sets the unit flag, product
 * number, anchor load and counts, and then adds the sizes its product needs, scaled down from the
 * units of the record or catalogue. The condition record, tables and screen are only read and the
 * result is returned by value, so the calls do not depend on each other. Fields a product does not
 * use keep their zero or their common default.
 */
#include "reaction/results/core/HanGaisanFill.h"

#include <algorithm>

#include "platform/vb/vb.h"
#include "reaction/results/core/frmResSecCore.h"

namespace hanresults {

namespace {

float F(double v) { return static_cast<float>(v); }

// The frame layout: spans, span lengths and the member width.
void FrameLayout(hancalc::GaisanHandOff& v, const typHanInf& h, float b) {
  const auto& w = h.WakuKeijou;
  v.sglWidth = b;
  // One more than the span count in direction 2: 3 spans give 4. The count of direction 1 is
  // handed over unchanged.
  v.sglColNum = F(static_cast<double>(w[1][2]) + 1);
  v.intSpanNum = vb::CInt(static_cast<double>(w[1][1]));
  if (h.Kouzou == 0) {
    // Without a span length the two overhangs make up the length: 0 with 1.5 and 1.5 gives 3.0.
    v.sglSpanL1 = w[2][1] > 0 ? w[2][1] : F(static_cast<double>(w[3][1]) + w[4][1]);
    v.sglSpanL2 = w[2][2] > 0 ? w[2][2] : F(static_cast<double>(w[3][2]) + w[4][2]);
  } else {
    v.sglSpanL1 = w[5][1];
    v.sglSpanL2 = w[5][2];
  }
}

}  // namespace

hancalc::GaisanHandOff FrameGaisan(const typHanInf& h, int16_t unitFlag, bool limitState, int tab) {
  hancalc::GaisanHandOff v{};
  // The second section counts only on the allowable-stress screen, for a frame of two sections
  // with tab 2 on show. The limit-state screen uses section 1 whatever the tab.
  const int t = (!limitState && h.Type_Danmen == 1 && tab == 2) ? 2 : 1;
  const float b = F(h.DanmenKeijou[1][static_cast<size_t>(t)] / 1000.0);
  const float hh = F(h.DanmenKeijou[2][static_cast<size_t>(t)] / 1000.0);
  const auto& w = h.WakuKeijou;
  v.bytSI = static_cast<uint8_t>(unitFlag);
  v.intNo = hancalc::GaisanProductNo(h.Type_Han);
  v.sglTd = h.SekkeiAnchor;
  v.intStdd1 = 1;
  v.intStdd2 = 0;
  // Defaults for products without a frame layout; FrameLayout overwrites both counts.
  v.sglColNum = 1;
  v.intSpanNum = 0;
  v.sglTopHari1 = w[3][1];
  v.sglTopHari2 = w[3][2];
  v.sglBtmHari1 = w[4][1];
  v.sglBtmHari2 = w[4][2];
  v.sglHeight = hh;
  v.sglAncNum = 1;
  // Returns before the product switch, so intStdd1 stays 1 here even for a Fukituke frame.
  if (limitState) {
    FrameLayout(v, h, b);
    return v;
  }
  // Outer sizes come from row 5. The overhangs copied above are cleared again unless the product
  // keeps them, which only Jyuji does.
  auto outer = [&](bool keepOverhangs) {
    v.sglVert = w[5][1];
    v.sglHorz = w[5][2];
    if (!keepOverhangs) v.sglTopHari1 = v.sglTopHari2 = v.sglBtmHari1 = v.sglBtmHari2 = 0;
  };
  switch (h.Type_Han) {
    case hantype::Genba:
    case hantype::Renzoku: FrameLayout(v, h, b); break;
    case hantype::Fukituke:
      // The width in whole hundreds, rounded down: 300 and 350 both give 3.
      v.intStdd1 = static_cast<int16_t>(vb::Int(h.DanmenKeijou[1][static_cast<size_t>(t)] / 100.0));
      FrameLayout(v, h, b);
      break;
    case hantype::Heiban: outer(false); break;
    case hantype::Jyuji:
      v.sglWidth = b;
      outer(true);
      break;
    case hantype::Universal: outer(false); break;
    default: break;
  }
  return v;
}

hancalc::GaisanHandOff NijiGaisan(const typHanInf& h, const typHan2Inf& h2, const basKikaku::KikakuTables& t,
                                  const frmResSecCore& screen, int16_t unitFlag, int col, int32_t row) {
  hancalc::GaisanHandOff v{};
  const int16_t type = h.Type_Han;
  v.bytSI = static_cast<uint8_t>(unitFlag);
  v.intNo = hancalc::GaisanProductNo(type);
  v.sglColNum = 1;
  v.intSpanNum = 0;
  v.sglAncNum = 1;
  v.sglTd = h.SekkeiAnchor;
  // These types hand over the common values only. The range test also has to stay ahead of the use
  // of type as an index into the size tables below.
  if (type == hantype::CloseBeam || type == hantype::KKE || type == hantype::DCR || type < 6 || type > 23) return v;
  const int16_t s = frmResSecCore::Series(type, h, h2);
  int32_t i = screen.CatalogueRow(col, row);
  v.intStdd2 = static_cast<int16_t>(row);
  switch (type) {
    // The tick columns go in steps of two and each Type_PC[0] step adds three: column 4 with
    // Type_PC[0] = 1 gives 2 + 3 = 5.
    case hantype::PC: v.intStdd1 = static_cast<int16_t>(vb::CInt(col / 2.0 + h.Type_PC[0] * 3)); break;
    case hantype::PUC:
      // Type_PUC[1] adds a further nine per step: column 2 with 2 and 1 gives 1 + 6 + 9 = 16.
      v.intStdd1 = static_cast<int16_t>(vb::CInt(col / 2.0 + h.Type_PUC[0] * 3 + h.Type_PUC[1] * 9));
      break;
    // FIT works out its own table row in place of the screen's. Type_FIT 1 in column 4 gives
    // series 4, whose rows follow the first 13, so row 2 is table row 15. The clamp keeps the
    // offset index valid when the column is neither 2 nor 4 and intStdd1 is still 0.
    case hantype::FIT: {
      if (col == 2) v.intStdd1 = static_cast<int16_t>(h.Type_FIT * 2 + 1);
      if (col == 4) v.intStdd1 = static_cast<int16_t>(h.Type_FIT * 2 + 2);
      static constexpr int32_t kOffset[] = {0, 0, 4, 8, 13};
      i = row + kOffset[std::clamp<int>(v.intStdd1, 1, 4)];
      break;
    }
    case hantype::FFU: v.intStdd1 = s; break;
    case hantype::KTB: v.intStdd1 = static_cast<int16_t>(s + 1); break;
    case hantype::KAL:
      if (s >= 0 && s <= 2) v.intStdd1 = static_cast<int16_t>(s + 1);
      break;
    case hantype::APL:
    case hantype::AS:
      v.intStdd1 = 1;
      break;
    default:  // ACR, GET, RCC, KIT, DSC, ASRC, ESCON
      if (s == 0 || s == 1) v.intStdd1 = static_cast<int16_t>(s + 1);
      break;
  }
  const auto& table = t.Niji[static_cast<size_t>(type)];
  // Row 0 or a row past the end gives a default row instead of a read outside the table.
  const basKikaku::typNijiSizeRow size =
      (i >= 1 && static_cast<size_t>(i) < table.size()) ? table[static_cast<size_t>(i)] : basKikaku::typNijiSizeRow{};
  v.sglVert = F(size.Tate / 100);
  v.sglHorz = F(size.Yoko / 100);
  v.sngPlateW = F(size.FrameW);
  // PC and PUC end here with their joint setting, so their height stays 0.
  if (type == hantype::PC || type == hantype::PUC) {
    v.intJointEsty = type == hantype::PC ? h.Type_PC[1] : h.Type_PUC[2];
    return v;
  }
  // The ACR row carries one more value after V4; its height is that value.
  v.sglHeight = F((type == hantype::ACR ? size.Extra : size.Height) / 100);
  if (type == hantype::KAL) {
    // The check value names one of three entries; anything outside 1 to 3 means none is chosen and
    // gives 0.
    auto pick = [](const std::array<float, 4>& a, int16_t k) { return k >= 1 && k <= 3 ? a[static_cast<size_t>(k)] : 0.0f; };
    v.sngKoalaUnpan = pick(h.sngKoalaUnpan, h.intKoalaUnpanCheck);
    v.sngKoalaKoubai = pick(h.sngKoalaKoubai, h.intKoalaKoubaiCheck);
    v.intKoalaDoshitu = h.intKoalaDoshitu;
    // Both sides are in hundredths of the handed-over unit, so the product is divided by 100
    // twice: 150 by 200 gives 3.0.
    v.sngKoalaKimenMenseki = F(size.Tate * size.Yoko / 10000);
  }
  if (type == hantype::APL) {
    v.sngSheetMenseki = F(size.Area);
    v.IsAPLSheetEsty = vb::FromBool16(h.IsAPLSheetEsty);
  }
  return v;
}

hancalc::GaisanHandOff ZivovGaisan(const typHanInf& h, const basKikaku::typZivovRow& plate, int16_t unitFlag) {
  hancalc::GaisanHandOff v{};
  v.bytSI = static_cast<uint8_t>(unitFlag);
  v.intNo = hancalc::GaisanProductNo(hantype::ZIVOV);
  v.sglColNum = 1;
  v.intSpanNum = 0;
  v.sglAncNum = 1;
  // The corrected load HoseiAnchor goes out here, where the other two functions hand over
  // SekkeiAnchor.
  v.sglTd = h.HoseiAnchor;
  v.intStdd1 = static_cast<int16_t>(h.G_Type_Saku + 1);
  v.intStdd2 = 0;
  // The sizes as the plate name carries them: "RC-" side digits, thickness digits.
  auto digits = [&](size_t from) {
    const std::string part = plate.RC.size() > from ? plate.RC.substr(from, 2) : std::string();
    return vb::Val(part);
  };
  v.sglHeight = F(digits(5) / 100);
  v.sglVert = F(digits(3) / 10);
  v.sglHorz = F(plate.BP_B / 1000.0);
  v.intZIVOVTekkin = plate.TekkinNum;
  v.sglBP_t = F(plate.BP_t / 1000.0);
  return v;
}

}  // namespace hanresults
