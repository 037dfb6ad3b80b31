#include "cost/anchor/CostLines.h"

#include <algorithm>
#include <cmath>

#include "cost/anchor/basMath.h"
#include "cost/files/PriceFile.h"
#include "platform/vb/vb.h"

using basMath::kNL;
using basMath::kNS;

namespace costline {

uint8_t TdClass(float td, bool kn) {
  if (!(td > 0)) return 0;
  if (td < (kn ? 400 : 40)) return 1;
  if (td < (kn ? 1300 : 130)) return 2;
  if (td < (kn ? 2000 : 200)) return 3;
  return 4;
}

std::string TdClassName(uint8_t k, bool kn) {
  switch (k) {
    case 0: return "";
    case 1: return kn ? "400kN未満" : "40tf未満";
    case 2: return kn ? "1300kN未満" : "130tf未満";
    case 3: return kn ? "2000kN未満" : "200tf未満";
    default: return kn ? "2000kN以上" : "200tf以上";
  }
}

namespace {

// A value below 0 is not set; so is what a damaged record may hold that is
// no number at all (NaN, the infinities).
bool NumberOrNotSet(float v) { return v >= 0 && std::isfinite(v); }

}  // namespace

void CleanCondAnc(typCOND_ANC& a) {
  for (int16_t* v : {&a.intNo, &a.intStdd1, &a.intStdd2, &a.intStrandNum, &a.intDigFAI, &a.intFrameNo})
    if (*v < 0) *v = -1;
  for (float* v : {&a.sglPlateThick, &a.sglMansL, &a.sglTeiL, &a.sglRingL, &a.sglRestL, &a.sglFixL,
                   &a.sglFrameThick, &a.usrComm.sglAncNum, &a.usrComm.sglHorzSpace, &a.usrComm.sglVertSpace,
                   &a.usrComm.sglTd[0], &a.usrComm.sglTd[1]})
    if (!NumberOrNotSet(*v)) *v = kNS;
  for (float& v : a.usrDigL.sglLength)
    if (!NumberOrNotSet(v)) v = kNS;
  // 0 means "not set" for the free length alone.
  if (!(a.sglFreeL > 0) || !std::isfinite(a.sglFreeL)) a.sglFreeL = kNS;
}

int32_t MiscAmount(float rate, int32_t base) {
  if (!RateSet(rate) || base == kNL) return kNL;
  return basMath::ToLongEven(static_cast<double>(rate) * base / 100);
}

uint8_t Covers(uint8_t kind, uint8_t type) {
  if (kind == type || kind == 7) return 1;
  if (kind == 4 && (type == 1 || type == 2)) return 1;
  if (kind == 5 && (type == 1 || type == 3)) return 1;
  if (kind == 6 && (type == 2 || type == 3)) return 1;
  return 0;
}

int32_t MiscBase(uint8_t kind, int32_t a1, int32_t a2, int32_t a3, int32_t all) {
  auto pair = [](int32_t a, int32_t b) { return a == kNL || b == kNL ? kNL : a + b; };
  switch (kind) {
    case 1: return a1;
    case 2: return a2;
    case 3: return a3;
    case 4: return pair(a1, a2);
    case 5: return pair(a1, a3);
    case 6: return pair(a2, a3);
    case 7: return all;
    default: return 0;
  }
}

int32_t PriceAt(const typPRICE_DATA& d, int row, int number) {
  if (row < 1 || row > d.intTankaCount || number < 1 || number > 50) return kNL;
  return d.Tanka[static_cast<size_t>(row)].lngPrice[static_cast<size_t>(number)];
}

std::string PartName(const typPRICE_DATA& d, int row, int code, std::string* unit) {
  if (unit) unit->clear();
  // Parts of one code follow each other; a row of another code is no part of it.
  if (row < 1 || row > d.intPartsCount || d.Parts[static_cast<size_t>(row)].intMtCode != code) return "";
  const typPRICE_PARTS& p = d.Parts[static_cast<size_t>(row)];
  if (unit) *unit = p.strUnit;
  return p.strPartsName;
}

std::string YenText(int32_t v) {
  const std::string t = basMath::LngToText(v);
  return t.empty() ? t : vb::Format(static_cast<double>(v), "###,##0");
}

void AddMiscLine(clsEstyBase& base, uint8_t additem, const typBUGA_ZAPPI& rule, uint8_t kouhi, float days) {
  AddMiscLineOnBase(base, additem, rule, base.GetSubTotal(1, nullptr), kouhi, days, days, "諸雑費");
}

void AddMiscLineOnBase(clsEstyBase& base, uint8_t additem, const typBUGA_ZAPPI& rule, int32_t sub, uint8_t kouhi,
                       float days, float construct, const std::string& name, uint8_t lastKind) {
  int32_t amount = kNL;
  if (RateSet(rule.sglRate) && sub != kNL)
    amount = basMath::ToLongEven(static_cast<double>(static_cast<float>(sub) * rule.sglRate / 100.0f));
  static const char* const texts[] = {"",
                                      "労務費の",
                                      "機械運転費・損料の",
                                      "材料費の",
                                      "労務費+機械運転費・損料の",
                                      "労務費+材料費の",
                                      "機械運転費・損料+材料費の",
                                      "全体の",
                                      "固定アンカー+型枠・鉄筋組立の"};
  // Only a setting without base and without rate has no note; any other
  // shows what the file holds, an unset rate too ("材料費の-1%").
  std::string note;
  if (!(rule.sglRate == -1 && rule.bytBase == 0))
    note = std::string(rule.bytBase <= std::min<uint8_t>(lastKind, 8) ? texts[rule.bytBase] : "") +
           vb::CStr(rule.sglRate) + "%";
  base.AddAmt(additem, 0, name, "", "式", 1, kNL, amount, note, days, construct, -1, kouhi);
}

void AddTotalLine(clsEstyBase& base, uint8_t additem, const std::string& unit, float qty, const std::string& kikaku,
                  uint8_t kouhi, const std::string& note) {
  if (base.WithItem() == 0) return;
  int32_t amount;
  float construct, calendar;
  if (additem == 0) {
    amount = base.GetStepTotal();
    construct = base.GetStepConstructTotal();
    calendar = base.GetStepConstructCalenderTotal();
  } else {
    amount = base.GetSubTotal(0, nullptr);
    construct = base.GetSubConstructTotal(0, nullptr);
    calendar = base.GetSubConstructCalenderTotal(0, nullptr);
  }
  const std::string text = qty > 1 ? "1" + unit + "当り=" + YenText(basMath::CalcTanka(qty, amount)) + "円" : note;
  base.AddAmtGene(additem, 0, kTotalName, kikaku, unit, qty, kNL, amount, text, kNS, construct, calendar, -1, kouhi);
}

void AddCrewLine(clsEstyBase& base, const typBUGA_VALS& crew, int i, int32_t& amount) {
  const float qty = basMath::RoundOff(crew.sglVal[static_cast<size_t>(i)], 0.001f);
  if (qty <= 0 && qty != kNS) return;
  const int first = base.PartsRow(28, 1);
  std::string unit;
  const std::string name = first ? PartName(base.Price(), first + i, 28, &unit) : "";
  const int32_t wage = base.RoumuPriceIndex ? PriceAt(base.Price(), base.RoumuPriceIndex, i + 1) : kNL;
  const std::string shown = name.empty() ? "労務区分" + std::to_string(i) : name;
  if (wage == kNL) base.NoteGap(clsEstyBase::Gap::Price, "労務単価「" + shown + "」");
  if (qty == kNS) base.NoteGap(clsEstyBase::Gap::Rate, "「" + shown + "」の人数");
  base.AddAmt(3, 0, name, "", unit, qty, wage, kNL, "", kNS, kNS, -1, 0);
  amount = basMath::CalcKingaku(qty, wage);
}

}  // namespace costline
