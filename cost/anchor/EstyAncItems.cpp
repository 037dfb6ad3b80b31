// Work items and class lines that several labour-rate standards share:
// the labour and machine class lines of a breakdown, boring-machine
// relocation, scaffolding and the anchor-material item.
#include <limits>

#include "cost/anchor/EstyAncCommon.h"
#include "cost/anchor/basMath.h"
#include "cost/anchor/basSorvant.h"
#include "cost/anchor/clsEstyAnc.h"
#include "platform/vb/vb.h"

using basMath::kNL;
using basMath::kNS;
using basMath::RoundOff;
using estyanc::kQ;
using estyanc::PerUnit;

// Labour class line: mode 0 gives the days per unit quantity (days per
// `per` units), any other mode books the labour amount, -1 also writes the line.
float clsEstyAnc::AddLabourSub(float days, const typBUGA_VALS* crew, uint8_t zappi, int16_t per, int mode) {
  if (mode == 0) return PerUnit(days, per);
  if (days == kNS) base_.NoteGap(clsEstyBase::Gap::Rate, "労務費の日数");
  const int32_t price = crew ? AddLabourLines(*crew, "", kNS) : kNL;
  lngCateKingaku[1] = Kingaku(days, price, "労務費");
  if (mode == -1) base_.AddAmt(2, zappi, "労務費", "", "日", days, price, kNL, "", kNS, kNS, -1, 0);
  return 0;
}

void clsEstyAnc::AddMachineSub(float days, std::initializer_list<int16_t> entries, const char* name, uint8_t zappi) {
  const std::vector<int16_t> m(entries);
  const std::vector<float> use(m.size(), 1.0f);
  const int32_t price = AddMachineLinesPerDay(static_cast<uint8_t>(m.size() - 1), m.data(), use.data());
  lngCateKingaku[2] = Kingaku(days, price, "機械運転・損料");
  base_.AddAmt(2, zappi, name, "", "日", days, price, kNL, "", kNS, kNS, -1, 0);
}

// ---------------------------------------------------------------- relocation

// The number of relocations of the step; without rows or an interval it is
// not defined.
float clsEstyAnc::RelocationCount() const {
  const int n = usrCurAnc.usrComm.intSekouDan;
  const double L = IsetuEntyou;
  const float space = usrCurAnc.usrComm.sglHorzSpace;
  if (!(n > 0 && L > 0 && (base_.unit() == 1 || space != kNS))) return kNS;
  const double extent = base_.unit() == 1 ? 10.0 : static_cast<double>(space);
  return RoundOff(static_cast<float>((n + 1.0) / n * extent / L), kQ);
}

// Item `item` of the step, `machine` the machine entry, the text of the
// interval as grade (asKikaku) or as note.
void clsEstyAnc::AddMoveItem(const typBUGA_MOVE1& m, uint8_t item, int16_t machine, uint8_t slot, bool asKikaku) {
  bytCurItem = item;
  ClearCate();
  const float qty = RelocationCount();
  const float days = m.sglBuga == kNS || m.sglBuga == 0 ? kNS : RoundOff(1 / m.sglBuga, kQ);
  costmemo::PriceKey key;
  std::optional<int32_t> price = KeptPrice(key, Breakdown::Move, machine, &m);
  if (!price) {
    AddLabourSub(days, &m.Hensei, IsInMiscBase(m.Zappi.bytBase, 1), m.Per.intQty, -1);
    const int16_t entry[] = {machine};
    const float use[] = {1.0f};
    const int32_t perDay = AddMachineLinesPerDay(0, entry, use);
    lngCateKingaku[2] = Kingaku(days, perDay, "機械運転・損料");
    base_.AddAmt(2, IsInMiscBase(m.Zappi.bytBase, 2), "機械運転・損料", "", "日", days, perDay, kNL, "", kNS, kNS,
                 -1, 0);
    price = KeepPrice(key, CloseBreakdown1(m.Zappi, ""));
  }
  const float perUnit = PerUnit(days, m.Per.intQty);
  const std::string text = base_.WithItem() != 0 ? basMath::ValueText("実施施工延長", IsetuEntyou, "0.0", "m毎") : "";
  AddWorkItemLine(asKikaku ? text : "", qty, *price, asKikaku ? "" : text, perUnit, -1, "", -1);
  lngLineKingaku[slot] = Kingaku(qty, *price);
  sglLineDay[slot] = CalcItemDays(qty, perUnit);
}

// ---------------------------------------------------------------- scaffolding

void clsEstyAnc::AddAshibaItem(const typBUGA_ASHIBA& a, uint8_t item, int16_t machine, uint8_t slot, bool asKikaku,
                               bool zeroAreaLine) {
  bytCurItem = item;
  ClearCate();
  const double area = usrCurAnc.AshibaArea;
  // The ministry's standard leaves a step without scaffold area out; the
  // methods' own standards still list the item, with nothing to build.
  if (!(area > 0) && !(zeroAreaLine && area == 0)) return;
  const float space = usrCurAnc.usrComm.sglHorzSpace;
  const double v = base_.unit() == 1 ? area * 10 : (space == kNS ? -1 : static_cast<double>(space) * area);
  // A volume a Single cannot hold, or one without a spacing, is not set.
  const float qty = v < 0 || v > std::numeric_limits<float>::max() ? kNS : RoundOff(static_cast<float>(v), kQ);
  // The scaffolding crew: labour classes 0, 2 and 4 (until the next step's tables).
  bytUseRoumu[4] = 1;
  bytUseRoumu[1] = 0;
  costmemo::PriceKey key;
  std::optional<int32_t> price = KeptPrice(key, Breakdown::Ashiba, machine, &a);
  if (!price) {
    const int32_t labour = AddLabourLines(a.Buga, "空m^3", RoundOff(a.Per.intQty, kQ));
    lngCateKingaku[1] = Kingaku(1.0f, labour, "労務費");
    base_.AddAmt(2, IsInMiscBase(a.Zappi.bytBase, 1), "労務費", "", "空m^3", 1.0f, labour, kNL, "", kNS, kNS, -1,
                 0);
    const int16_t entry[] = {machine};
    const float use[] = {a.sglBuga2};
    const int32_t mach = AddMachineLinesPerUnit(0, entry, use, "空m^3", a.Per.intQty);
    lngCateKingaku[2] = Kingaku(1.0f, mach, "機械運転・損料");
    base_.AddAmt(2, IsInMiscBase(a.Zappi.bytBase, 2), "機械運転・損料", "", "空m^3", 1.0f, mach, kNL, "", kNS, kNS,
                 -1, 0);
    price = KeepPrice(key, CloseBreakdown1(a.Zappi, ""));
  }
  const float days = a.sglDayQty == kNS || !(a.sglDayQty > 0) ? kNS : RoundOff(1 / a.sglDayQty, kQ);
  const std::string text = base_.WithItem() != 0 ? basMath::ValueText("足場幅", AshibaHaba, "0.0", "m") : "";
  AddWorkItemLine(asKikaku ? text : "", qty, *price, asKikaku ? "" : text, days, -1, "", -1);
  lngLineKingaku[slot] = Kingaku(qty, *price);
  sglLineDay[slot] = CalcItemDays(qty, days);
}

// ---------------------------------------------------------------- anchor material

// The material item: the product's parts priced by `writer`, per anchor;
// its name is the product name the reports print.
void clsEstyAnc::AddMaterialItem(uint8_t item, uint8_t slot, int32_t (clsEstyAnc::*writer)()) {
  bytCurItem = item;
  ClearCate();
  const int kind = base_.AncIndex;
  const bool lines = base_.WithItem() != 0;  // the name and grade go into the line and the reports only
  if (lines)
    reportSubTitle_ = kind >= 1 && kind <= P().intKindCount ? P().Kind[static_cast<size_t>(kind)].strLineName : "";
  const std::string kikaku = lines ? StddText() : std::string();
  const float qty = sglAncCount;
  const int32_t price = (this->*writer)();
  AddWorkItemLine(kikaku, qty, price, "", -1.0f, -1, "", -1);
  lngLineKingaku[slot] = Kingaku(qty, price);
}

// ---------------------------------------------------------------- grouting by soil class

// Grout of the anchors' drilled length in one soil class (m3), with the
// soil's volume factor; without a drill diameter (-1) there is no volume.
float clsEstyAnc::SoilPourVolume(float length, float factor) const {
  const float dia = basMath::MmToM(intFaiMm, 1);
  if (dia < 0) return kNS;
  return RoundOff(basMath::CylinderVolume(dia, basMath::MultiplyPositive(length, sglAncCount), factor), kQ);
}

// The grouting item `item` of soil class s (slot s + 16) of the standards
// whose rate gives cubic metres a day: labour and grout, misc and total.
uint8_t clsEstyAnc::AddPourItem(uint8_t s, const typBUGA_POUR1& p, uint8_t item) {
  bytCurItem = item;
  const float len = usrCurAnc.usrDigL.sglLength[s];
  if (!(len > 0)) return 0;
  ClearCate();
  const float qty = SoilPourVolume(len, estyanc::At(p.Extra.sglVal, s));
  const float days = p.sglBuga == kNS || p.sglBuga == 0 ? kNS : RoundOff(1 / p.sglBuga, kQ);
  // The grout's unit price does not depend on the soil class, only its quantity.
  costmemo::PriceKey key;
  std::optional<int32_t> price = KeptPrice(key, Breakdown::Pour, item, &p);
  if (!price) {
    AddLabourSub(days, &p.Hensei, IsInMiscBase(p.Zappi.bytBase, 1), p.Per.intQty, -1);
    AddPourMaterial(p.Per, IsInMiscBase(p.Zappi.bytBase, 3), 3);
    price = KeepPrice(key, CloseBreakdown1(p.Zappi, ""));
  }
  const float perUnit = PerUnit(days, p.Per.intQty);
  AddWorkItemLine(basSorvant::GetDigFaiName(bytFaiKind), qty, *price, "", perUnit, s, "", -1);
  lngLineKingaku[s + 16] = Kingaku(qty, *price);
  sglLineDay[s + 16] = CalcItemDays(qty, perUnit);
  return 1;
}
