// The common lines of an anchor-work breakdown (work-item, misc-cost, total,
// labour, machine and wear lines), the amount slots and their sums, and the
// summary lines written after the last step.
#include <cmath>
#include <cstring>
#include <limits>

#include "cost/anchor/CostLines.h"
#include "cost/anchor/basMath.h"
#include "cost/anchor/basSorvant.h"
#include "cost/anchor/clsEstyAnc.h"
#include "cost/files/PriceFile.h"
#include "platform/vb/vb.h"

using basMath::kNL;
using basMath::kNS;

using costline::kTotalName;
using costline::PriceAt;
using costline::YenText;

namespace {

// A sum beyond a Long ends the calculation as an overflow; cast down it
// would wrap to a negative amount.
int32_t LongOrOverflow(int64_t sum) {
  if (sum > std::numeric_limits<int32_t>::max() || sum < std::numeric_limits<int32_t>::min())
    throw vb::VbError(6, "clsEstyAnc", "オーバーフローしました。");
  return static_cast<int32_t>(sum);
}

}  // namespace

// ---------------------------------------------------------------- slots and sums

void clsEstyAnc::ClearLineAmounts() {
  lngLineKingaku.fill(0);
  sglLineDay.fill(0);
}

void clsEstyAnc::ClearStepTotals() {
  lngTotalKingaku = kNL;
  sglTotalDay = kNS;
  if (intStepNum > 0) {
    std::fill(lngStepKingaku.begin() + 1, lngStepKingaku.end(), kNL);
    std::fill(sglStepDay.begin() + 1, sglStepDay.end(), kNS);
  }
}

int32_t clsEstyAnc::Sum50(const std::array<int32_t, 51>& a) {
  int64_t sum = 0;
  for (size_t i = 1; i <= 50; ++i) {
    if (a[i] == kNL) return kNL;
    sum += a[i];
  }
  return LongOrOverflow(sum);
}

float clsEstyAnc::SumLineDays() const {
  float sum = 0;
  for (size_t i = 1; i <= 50; ++i) {
    if (sglLineDay[i] == -1) return -1;
    if (sglLineDay[i] == kNS) return kNS;
    sum += sglLineDay[i];
  }
  return sum;
}

// The per-step results are packed by worked step while the totals run over
// every step slot: an estimate with a step that was not worked (no product,
// or not to be worked) has its total not set rather than the sum of the
// others passed off as the whole.
int32_t clsEstyAnc::SumStepAmounts() const {
  int64_t sum = 0;
  for (size_t e = 1; e < lngStepKingaku.size(); ++e) {
    const int32_t v = lngStepKingaku[e];
    if (v == kNL) return kNL;
    sum += v;
  }
  return LongOrOverflow(sum);
}

float clsEstyAnc::SumStepDays() const {
  for (size_t i = 1; i <= 50; ++i)
    if (sglLineDay[i] == -1) return -1;
  float sum = 0;
  for (size_t e = 1; e < sglStepDay.size(); ++e) {
    const float v = sglStepDay[e];
    if (v == kNS) return kNS;
    sum += v;
  }
  return sum;
}

float clsEstyAnc::CalcItemDays(float q, float d) const {
  const float rate = base_.ExchangeRate();
  if (q == kNS || d == kNS || rate == kNS) return kNS;
  const float construct = basMath::RoundOff(q * d, 0.1f);
  return basMath::RoundOff(construct * rate, 0.1f);
}

// ---------------------------------------------------------------- kept unit prices

// The keys cover what the breakdowns read of the calculator: the step's
// classes and price-table rows (the step key, taken once a step), the
// machine tables, the labour and wear class flags and the work item; the
// memo itself is tied to one load of the data and one set of choices. The
// class slots are all 0 when a breakdown starts (its work item clears
// them), so a breakdown reads no earlier amount; a memo is not used when
// they are not.
std::optional<int32_t> clsEstyAnc::KeptPrice(costmemo::PriceKey& key, Breakdown b, int arg, const void* table) {
  key.v[0] = -1;
  costmemo::UnitPriceMemo* memo = base_.Memo();
  if (!memo) return std::nullopt;
  static constexpr std::array<int32_t, 51> kCleared{};
  if (lngCateKingaku != kCleared) return std::nullopt;
  if (stepId_ < 0) {
    const costmemo::StepKey step{{base_.EstyKind, bytAncType, bytFaiKind, intFaiMm, bytDigMethod, GetTdClass(),
                                  GetKakouClass(), GetDigLenClass(sglDigL), base_.SI(), base_.AncIndex,
                                  base_.AncStddIndex, base_.AncPriceIndex, base_.AncInfoCommIndex,
                                  base_.AncInfoStddIndex, base_.AncPartsNum, base_.SonmoPriceIndex,
                                  base_.RoumuPriceIndex, base_.PourPriceIndex, InjectionType, RepeatPourNum}};
    stepId_ = memo->StepId(step);
  }
  if (machinesChanged_) {
    machinesId_ = memo->MachineTablesId(intKikaiKindIdx, intKikaiStddIdx, intKikaiCol, intKikaiPriceIdx);
    machinesChanged_ = false;
  }
  const auto addr = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(table));
  key = {{stepId_, machinesId_, static_cast<int32_t>(b), arg, static_cast<int32_t>(addr & 0xffffffffu),
          static_cast<int32_t>(addr >> 32), bytCurItem}};
  // The class flags as they are, byte for byte.
  static_assert(sizeof(bytUseRoumu) + sizeof(bytUseSonmo) <= sizeof(int32_t) * 6);
  std::memcpy(&key.v[7], bytUseRoumu.data(), sizeof(bytUseRoumu));
  std::memcpy(reinterpret_cast<char*>(&key.v[7]) + sizeof(bytUseRoumu), bytUseSonmo.data(), sizeof(bytUseSonmo));
  const costmemo::PriceEntry* hit = memo->Find(key);
  if (!hit) return std::nullopt;
  lngCateKingaku = hit->cate;
  lngDetailKingaku = hit->detail;
  return hit->price;
}

int32_t clsEstyAnc::KeepPrice(const costmemo::PriceKey& key, int32_t price) {
  if (key.v[0] < 0) return price;
  if (costmemo::UnitPriceMemo* memo = base_.Memo()) memo->Store(key, {price, lngCateKingaku, lngDetailKingaku});
  return price;
}

// ---------------------------------------------------------------- breakdown lines

void clsEstyAnc::AddWorkItemLine(std::string_view kikaku, float qty, int32_t price, std::string_view note,
                                 float days, int16_t soil, std::string name, int16_t soil2) {
  if (base_.WithItem() == 0) return;  // the line is all this adds
  int16_t geo = soil;
  if (name.empty()) {
    name = bytCurItem < strItemName.size() ? strItemName[bytCurItem] : "";
    if (soil != -1) name += "(" + basSorvant::GetGeoName(soil) + ")";
    if (soil2 != -1) geo = soil2;
    // A work item without a title adds no line.
    if (bytCurItem >= strItemName.size() || strItemName[bytCurItem].empty()) return;
  }
  const std::string unit = bytCurItem < strItemTani.size() ? strItemTani[bytCurItem] : "";
  base_.AddAmt(1, 1, name, std::string(kikaku), unit, qty, price, kNL, std::string(note), days, kNS, geo, bytCurItem);
}

void clsEstyAnc::AddMiscLine(uint8_t additem, const typBUGA_ZAPPI& rule, uint8_t kouhi) {
  costline::AddMiscLine(base_, additem, rule, kouhi, -1);
}

void clsEstyAnc::AddTotalLine(uint8_t additem, const std::string& unit, float qty, const std::string& kikaku,
                              uint8_t kouhi) {
  if (base_.WithItem() == 0) return;
  // A work item's total without a per-unit price gives the anchor length.
  std::string note;
  if (!(qty > 1) && additem == 1 && sglAncL != kNS && usrCurAnc.usrComm.sglAncNum != kNS) {
    float length;
    if (base_.unit() == 1) {
      const float space = usrCurAnc.usrComm.sglHorzSpace;
      if (space != 0 && space != kNS) {
        length = sglAncL * 10 / space;
        sglTotalAncL += length;
      } else {
        length = sglAncL;
      }
    } else {
      length = usrCurAnc.usrComm.sglAncNum * sglAncL;
      sglTotalAncL += length;
    }
    note = AncLenText(length);
  }
  costline::AddTotalLine(base_, additem, unit, qty, kikaku, kouhi, note);
}

int32_t clsEstyAnc::AddMiscItem(uint8_t additem, const typBUGA_ZAPPI& rule, const std::string& unit, float qty,
                                const std::string& kikaku, uint8_t kouhi) {
  if (base_.WithItem() == 0) return 0;
  AddMiscLine(additem, rule, kouhi);
  AddTotalLine(additem, unit, qty, kikaku, static_cast<uint8_t>(kouhi + 1));
  return base_.KoujiTanka();
}

int32_t clsEstyAnc::AddItemTotal(uint8_t additem, const std::string& unit, float qty, const std::string& kikaku) {
  if (base_.WithItem() == 0) return 0;
  AddTotalLine(additem, unit, qty, kikaku, 0);
  if (additem != 0) return base_.KoujiTanka();
  AmountPtr last = base_.GetAmtCol()->LastItem();
  return last ? last->lngKingaku : kNL;
}

int32_t clsEstyAnc::CalcClassMiscAmount(const typBUGA_ZAPPI& rule) const {
  const auto& c = lngCateKingaku;
  return costline::MiscAmount(rule.sglRate, costline::MiscBase(rule.bytBase, c[1], c[2], c[3], Sum50(c)));
}

int32_t clsEstyAnc::CalcItemMiscAmount(const typBUGA_ZAPPI& rule) const {
  return costline::MiscAmount(rule.sglRate, SumLineAmounts());
}

std::string clsEstyAnc::AncLenText(float length) {
  return basMath::ValueText("総アンカー長", length, "0.00", "m");
}

uint8_t clsEstyAnc::GetTensionClass() const {
  const float td = Td();
  const float f = base_.SI() != 0 ? 10.0f : 1.0f;
  if (!(td > 0)) return 0;
  if (td <= 40 * f) return 1;
  if (td <= 70 * f) return 2;
  if (td <= 150 * f) return 3;
  if (td <= 250 * f) return 4;
  return 5;
}

float clsEstyAnc::Td() const { return usrCurAnc.usrComm.sglTd[base_.SI() != 0 ? 1 : 0]; }

// ---------------------------------------------------------------- class lines

std::string clsEstyAnc::PartsName(int row, int code, std::string* unit) const {
  return costline::PartName(P(), row, code, unit);
}

int32_t clsEstyAnc::AddLabourLines(const typBUGA_VALS& crew, const std::string& unit, float divisor) {
  ClearDetail();
  costline::AddCrewLines(base_, crew, bytUseRoumu, lngDetailKingaku);
  const bool perUnit = divisor != kNS && !unit.empty();
  if (perUnit)
    AddTotalLine(3, unit, divisor, "", 0);
  else
    AddTotalLine(3, "日", 1, "", 0);
  const int32_t sum = SumDetail();
  if (!perUnit) return sum;
  if (sum == kNL || !(divisor > 0)) return kNL;
  return static_cast<int32_t>(basMath::RoundOff(static_cast<float>(static_cast<double>(sum) / divisor), 1));
}

uint8_t clsEstyAnc::IsInMiscBase(uint8_t t, uint8_t b) { return costline::Covers(t, b); }

int32_t clsEstyAnc::AddWearMaterialLines(uint8_t soil, const typBUGA_VALS2& rates, float length) {
  return AddWearLinesOf(29, rates, bytDigMethod ? 1 : 0, soil, length, true);
}

// Wear lines per 10 m of the flagged consumables: names from the parts of
// `code`, rates column `col` by soil class times `mult`, prices of the
// drill-diameter row; the result is the wear cost per metre. With fold9 the
// tenth consumable takes the name and price of the sixth.
int32_t clsEstyAnc::AddWearLinesOf(int code, const typBUGA_VALS2& rates, int col, uint8_t soil, float mult,
                                   bool fold9) {
  const int first = base_.PartsRow(code, 1);
  ClearDetail();
  for (int i = 0; i <= rates.intCnt && i <= 9 && i < static_cast<int>(rates.Vals.size()); ++i) {
    if (bytUseSonmo[static_cast<size_t>(i)] != 1) continue;
    const int p = fold9 && i == 9 ? 5 : i;
    std::string u;
    const std::string name = first ? PartsName(first + p, code, &u) : "";
    const typBUGA_VALS& list = rates.Vals[static_cast<size_t>(i)][static_cast<size_t>(col)];
    const float rate = soil < list.sglVal.size() ? list.sglVal[soil] : kNS;
    const float qty = mult == kNS || rate == kNS ? kNS : basMath::RoundOff(rate * mult, 0.001f);
    const int32_t price = base_.SonmoPriceIndex ? PriceAt(P(), base_.SonmoPriceIndex, p + 1) : kNL;
    const std::string shown = name.empty() ? "損耗品" + std::to_string(p + 1) : name;
    // Without a drill diameter there is no row to look for: the input lacks it.
    if (price == kNL && bytFaiKind == 0) base_.NoteGap(clsEstyBase::Gap::Unpriced, "削孔径（入力がありません）");
    else if (price == kNL) base_.NoteGap(clsEstyBase::Gap::Price, "「" + shown + "」の単価");
    if (rate == kNS && mult != kNS) base_.NoteGap(clsEstyBase::Gap::Rate, "「" + shown + "」の損耗率");
    base_.AddAmt(3, 0, name, "", u, qty, price, kNL, "", kNS, kNS, -1, 0);
    lngDetailKingaku[static_cast<size_t>(i + 1)] = Kingaku(qty, price, shown);
  }
  AddTotalLine(3, "m", 10, "", 0);
  const int32_t sum = SumDetail();
  if (sum == kNL) return kNL;
  return static_cast<int32_t>(basMath::RoundOff(static_cast<float>(sum / 10.0), 1));
}

std::string clsEstyAnc::GetSonmoUnit(int n) {
  if (n == 1) return "供用日";
  if ((n >= 2 && n <= 5) || (n >= 10 && n <= 13)) return "日";
  if ((n >= 6 && n <= 9) || (n >= 14 && n <= 17)) return "h";
  return "";
}

void clsEstyAnc::AddMachineLines(uint8_t last, const int16_t* machines, const float* quantities) {
  ClearDetail();
  for (int i = 0; i <= last; ++i) {
    const int j = machines[i];
    auto at = [&](const std::vector<int16_t>& v) { return j >= 1 && j < static_cast<int>(v.size()) ? v[j] : 0; };
    const int kind = at(intKikaiKindIdx), stdd = at(intKikaiStddIdx), col = at(intKikaiCol),
              row = at(intKikaiPriceIdx);
    const std::string name =
        kind >= 1 && kind <= P().intKindCount ? P().Kind[static_cast<size_t>(kind)].strLineName : "";
    const std::string kikaku =
        stdd >= 1 && stdd <= P().intStddCount ? P().Stdd[static_cast<size_t>(stdd)].strStddText : "";
    const int32_t price = row ? PriceAt(P(), row, col) : kNL;
    const std::string shown = name.empty() ? "機械" + std::to_string(j) : kikaku.empty() ? name : name + " " + kikaku;
    if (price == kNL) base_.NoteGap(clsEstyBase::Gap::Price, "「" + shown + "」の単価");
    if (quantities[i] == kNS) base_.NoteGap(clsEstyBase::Gap::Rate, "「" + shown + "」の数量");
    base_.AddAmt(3, 0, name, kikaku, GetSonmoUnit(col), quantities[i], price, kNL, "", kNS, kNS, -1, 0);
    if (i + 1 <= 50) lngDetailKingaku[static_cast<size_t>(i + 1)] = Kingaku(quantities[i], price, shown);
  }
}

int32_t clsEstyAnc::AddMachineLinesPerDay(uint8_t last, const int16_t* machines, const float* quantities) {
  AddMachineLines(last, machines, quantities);
  AddTotalLine(3, "日", 1, "", 0);
  return SumDetail();
}

int32_t clsEstyAnc::AddMachineLinesPerUnit(uint8_t last, const int16_t* machines, const float* quantities,
                                           const std::string& unit, int16_t count) {
  AddMachineLines(last, machines, quantities);
  AddTotalLine(3, unit, count, "", 0);
  const int32_t sum = SumDetail();
  if (sum == kNL || count <= 0) return kNL;
  return basMath::ToLongEven(basMath::RoundOff(static_cast<float>(static_cast<double>(sum) / count), 0.001f));
}

uint8_t clsEstyAnc::GetPourPriceNo() const {
  const int row = base_.AncInfoCommIndex;
  if (row < 1 || row > P().intZaiInfoCount) return 1;
  const float v = P().ZaiInfo[static_cast<size_t>(row)].sglValue[1];
  // A kind that is not set or out of range selects no material (price not set).
  if (!(v >= 0 && v < 255.5f)) return 0;
  return static_cast<uint8_t>(basMath::ToLongEven(v));
}

uint8_t clsEstyAnc::GetDigLenClass(float l) {
  if (!(l > 0)) return 0;
  if (l <= 10) return 1;
  if (l <= 20) return 2;
  return 3;
}

// ---------------------------------------------------------------- summary lines

void clsEstyAnc::AddSummaryLines() {
  if (base_.WithItem() == 0) return;
  // The work items of the last worked step, not of the last record: a last
  // record that is not worked resets EstyKind and would drop the summary.
  const int n = basSorvant::GetGeneNum(summaryKind_);
  const clsAmountCol& col = *base_.GetAmtCol();
  auto at = [](const auto& v, int k) { return k < static_cast<int>(v.size()) ? v[static_cast<size_t>(k)] : 0; };
  for (int k = 1; k <= n && k < static_cast<int>(strItemName.size()); ++k) {
    const bool byGeo = at(bytItemGeoAll, k) == 1;
    const bool byKind = at(bytItemMakeIns, k) == 1;
    const int type = at(intItemGeneType, k);
    int from = -1, to = -1;
    if (byGeo) from = 0, to = 12;
    else if (byKind && type != 7) from = 0, to = 5;
    for (int g = from; g <= to; ++g) {
      float qty = 0, construct = 0, calendar = 0, day = 0;
      int64_t amount = 0;
      bool amountSet = true;
      int32_t price = 0;
      std::string kikaku, note;
      int found = 0;
      for (int s = 1; s <= intStepNum; ++s) {
        AmountPtr a = byKind ? col.SearchGeneMakeInsItem(s, k, g) : col.SearchGeneGeoItem(s, k, g);
        if (!a) continue;
        ++found;
        qty = a->sglSuryo != kNS && qty != kNS ? qty + a->sglSuryo : kNS;
        if (a->lngKingaku == kNL || !amountSet) amountSet = false;
        else amount += a->lngKingaku;
        kikaku = a->strKikaku;
        price = a->lngTanka;
        note = a->strBikou;
        day = a->sglDay;
        // A line without days makes the item's days not apply, whatever follows.
        if (a->sglConstruct == -1 || construct == -1) {
          construct = calendar = -1;
        } else if (a->sglConstruct != kNS && construct != kNS) {
          construct += a->sglConstruct;
          calendar += a->sglCalendar;
        } else {
          construct = calendar = kNS;
        }
      }
      // Over the steps too (the total may still be not set from a step not
      // worked, so it does not catch this first).
      int32_t amt = amountSet ? LongOrOverflow(amount) : kNL;
      if (found == 0) {
        qty = kNS;
        amt = kNL;
        day = construct = calendar = kNS;
      }
      std::string avg;
      if (qty > 0 && qty != kNS && amt != kNL && amt != 0)
        avg = "平均単価(\\" + vb::Format(static_cast<double>(amt) / qty, "###,##0") + ")";  // a half away from zero
      const bool some = qty != kNS || amt != kNL;
      const std::string title = strItemName[static_cast<size_t>(k)];
      const std::string geoTitle = title + "(" + basSorvant::GetGeoName(g) + ")";
      const std::string& unit = strItemTani[static_cast<size_t>(k)];
      auto line = [&](const std::string& name, float q, int32_t p, const std::string& b, float d) {
        base_.AddAmtGene(0, 0, name, kikaku, unit, q, p, amt, b, d, construct, calendar, static_cast<int16_t>(g),
                         static_cast<uint8_t>(k));
      };
      switch (type) {
        case 1:
          kikaku.clear();
          line(title, 1, kNL, note, day);
          break;
        case 2: line(title, 1, kNL, AncLenText(sglTotalAncL), kNS); break;
        case 3: line(title, qty, kNL, avg.empty() ? note : avg, day); break;
        case 10: line(title, qty, kNL, "", kNS); break;
        case 6:
          if (some) line(title, qty, price, note, day);
          break;
        case 4:
        case 8:
          if (!byGeo) line(title, qty, price, note, day);
          else if (some) line(geoTitle, qty, price, note, day);
          break;
        case 5:
          if (byGeo && some) line(geoTitle, qty, kNL, avg, day);
          break;
        case 7:
          if (some) line(title, qty, kNL, avg, day);
          break;
        default: line(title, qty, price, note, day);
      }
    }
  }
}
