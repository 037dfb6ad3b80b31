// Kind 23: the Koala pressure plate. The installation is built like the
// plates of the other catalogue kinds, but its list already holds days a
// plate (type 2 corrected by a haul and a slope factor); the shaping of the
// ground under the plates is a second work item in m^2, priced by soil.
#include "cost/anchor/basMath.h"
#include "cost/frame/KindValues.h"
#include "cost/frame/clsEstyFrame.h"
#include "platform/vb/vb.h"

using basMath::kNL;
using basMath::kNS;
using framekind::At;
using framekind::kQ;

namespace {
// A factor or size that is not set prints as empty text instead of as its marker value.
std::string Fixed(float v, const char* pattern) { return v == kNS ? std::string() : vb::Format(v, pattern); }
}  // namespace

void clsEstyFrame::EstyKoala() {
  const typBUGA_FR10& b = base_.Buga().Frame23;
  const typCOND_FRAME& f = usrCurFrame;
  // Each step takes its own machine entry and labour classes: a step of
  // another plate type or soil must not price with the previous step's.
  SetMachineIndexes();
  const int16_t type = f.intStdd1;
  if (type == 1 || type == 3)
    SetRoumuFlags({1, 1, 1, 0, 0, 0, 0, 0, 0});
  else if (type == 2)
    SetRoumuFlags({1, 0, 0, 1, 0, 0, 0, 0, 0});
  intRoumuFlag2.fill(0);
  intRoumuFlag2[0] = 1;
  // The second labour class of the shaping crew joins for soil 1 alone; classes one and three work
  // in both soils.
  intRoumuFlag2[1] = f.intKoalaDoshitu == 1 ? 1 : 0;
  intRoumuFlag2[2] = 1;

  // Types 1 and 3 share the first installation record and type 2 has the second. Types 1 and 3 are
  // told apart later by the position GetKoalaTypeIndex gives.
  if (type >= 1 && type <= 3) {
    AddItemKoalaSet(b.Item[type == 2 ? 1 : 0]);
  } else {
    // No installation record for this type: the item is not priced.
    bytLineNo = 1;
    ClearClassAmounts();
    sglCurSuryo = sglAncHonsu;
    // The line is still written with its quantity, but price, amount and days are marked not set,
    // so the gap shows in the estimate instead of counting as zero.
    AddWorkItemLine("", sglAncHonsu, kNL, kNL, "", kNS, -1);
    lngLineKingaku[1] = kNL;
    sglLineDay[1] = kNS;
  }
  // The soil number indexes Item2 directly, so this check also keeps the index in range.
  if (f.intKoalaDoshitu == 0 || f.intKoalaDoshitu == 1) {
    AddItemKoalaKimen(b.Item2[static_cast<size_t>(f.intKoalaDoshitu)]);
  } else {
    bytLineNo = 2;
    ClearClassAmounts();
    AddWorkItemLine("", f.sngKoalaKimenMenseki, kNL, kNL, "", kNS, -1);
    lngLineKingaku[2] = kNL;
    sglLineDay[2] = kNS;
  }
  AddProductItem3();
  AddUserItem(4);
  bytLineNo = 5;
  lngLineKingaku[5] = MiscLong(CalcItemMiscAmount(b.Zappi));
  AddMiscAndBackfill(b.Zappi, 5, 6, 7, 8);
}

// ---------------------------------------------------------------- installation

uint8_t clsEstyFrame::GetKoalaTypeIndex() const {
  // Types 1 and 2 both read position 1, but from different records; type 3 reads position 2 of the
  // record it shares with type 1. Another type falls to position 0.
  const int16_t t = usrCurFrame.intStdd1;
  return t == 1 || t == 2 ? 1 : t == 3 ? 2 : 0;
}

// The list value is already days a plate, so it is multiplied and not inverted. For type 2 a value
// of 0.1 with haul 1.2 and slope 1.1 becomes 0.132. If one of the two factors is not set, the days
// are not set either, as a factor of 1 would hide the gap.
float clsEstyFrame::KoalaDayPerUnit(float v) const {
  const typCOND_FRAME& f = usrCurFrame;
  float g = 1;
  if (f.intStdd1 == 2) {
    if (f.sngKoalaUnpan == kNS || f.sngKoalaKoubai == kNS) return kNS;
    g = f.sngKoalaUnpan * f.sngKoalaKoubai;
  }
  return v == kNS ? kNS : g * v;
}

float clsEstyFrame::AddLabourKoalaSet(const typBUGA_ITEM& R, const std::string& n, int16_t lineFlag) {
  const uint8_t z = IsInMiscBase(R.Zappi.bytBase, 1);
  const float v = KoalaDayPerUnit(At(R.sglBuga, GetKoalaTypeIndex()));
  const float d = v == kNS ? kNS : basMath::RoundOff(v, kQ);
  // With lineFlag 0 the method works as a plain calculation of the days. Another value also writes
  // the labour lines and fills sub-amount 1, so it must be used once per item or the lines appear
  // twice.
  if (lineFlag == 0) return d;
  const int32_t c = AddLabourLines(R.Hensei, "", kNS);
  lngSubKingaku[1] = Kingaku(d, c);
  base_.AddAmt(2, z, "労務費", "", "日", d, c, kNL, n, kNS, kNS, -1, 0);
  return d;
}

void clsEstyFrame::AddMachineKoalaSet(const typBUGA_ITEM& R) {
  const uint8_t z = IsInMiscBase(R.Zappi.bytBase, 2);
  const int32_t m = AddMachineLines(0, {1}, {1.0f}, "", kNS);
  // The list value is used without the haul and slope factors. That agrees with the labour days
  // because this method is called for types other than 2, whose factor is 1.
  const float v = At(R.sglBuga, GetKoalaTypeIndex());
  const float k = v == kNS ? kNS : basMath::RoundOff(v, kQ);
  lngSubKingaku[2] = Kingaku(k, m);
  base_.AddAmt(2, z, "機械運転・賃料", "", "日", k, m, kNL, "", kNS, kNS, -1, 0);
}

// Labour fills sub-amount 1, machines 2 and misc 4. The misc amount comes last since it is worked
// out on the classes before it, and the sum needs all of them in place.
int32_t clsEstyFrame::CalcKoalaSetPrice(const typBUGA_ITEM& R, const std::string& n) {
  AddLabourKoalaSet(R, n, -1);
  if (usrCurFrame.intStdd1 != 2) AddMachineKoalaSet(R);
  AddMiscItem(2, R.Zappi, R.Per.strUnit, static_cast<float>(R.Per.intQty), "", 0);
  lngSubKingaku[4] = MiscLong(CalcClassMiscAmount(R.Zappi));
  return basMath::CalcTanka(static_cast<float>(intItemFlag[1]), SumClassAmounts());
}

void clsEstyFrame::AddItemKoalaSet(const typBUGA_ITEM& R) {
  bytLineNo = 1;
  ClearClassAmounts();
  const typCOND_FRAME& f = usrCurFrame;
  const std::string n =
      f.intStdd1 == 2 ? "横持補正:" + Fixed(f.sngKoalaUnpan, "0.0") + "　　勾配補正:" + Fixed(f.sngKoalaKoubai, "0.0")
                      : std::string();
  const float q = sglAncHonsu;
  sglCurSuryo = q;
  const int32_t p = CalcKoalaSetPrice(R, n);
  // Flag 0 fetches the days again for the item line; the labour lines were already written while
  // the price was built.
  const float d = AddLabourKoalaSet(R, n, 0);
  bytLineNo = 1;
  AddWorkItemLine("", q, p, kNL, n, d, -1);
  lngLineKingaku[1] = Kingaku(q, p);
  sglLineDay[1] = CalcItemDays(q, d);
}

// ---------------------------------------------------------------- base shaping

void clsEstyFrame::AddLabourKoalaKimen(const typBUGA_ITEM& S, const std::string& t) {
  const uint8_t z = IsInMiscBase(S.Zappi.bytBase, 1);
  // Shaping labour is worked out for 100 m^2: the labour lines are divided by 100 and the labour
  // sub-line then carries the quantity 100. The two figures belong together and must be changed
  // together.
  const int32_t c = AddLabourLinesDiv(S.Hensei, 0, "m^2", 100);
  lngSubKingaku[1] = Kingaku(100, c);
  base_.AddAmt(2, z, "労務費", "", "m^2", 100, c, kNL, t, kNS, kNS, -1, 0);
}

int32_t clsEstyFrame::CalcKoalaKimenPrice(const typBUGA_ITEM& S, const std::string& t) {
  AddLabourKoalaKimen(S, t);
  AddMiscItem(2, S.Zappi, S.Per.strUnit, static_cast<float>(S.Per.intQty), "", 0);
  lngSubKingaku[4] = MiscLong(CalcClassMiscAmount(S.Zappi));
  return basMath::CalcTanka(static_cast<float>(intItemFlag[2]), SumClassAmounts());
}

void clsEstyFrame::AddItemKoalaKimen(const typBUGA_ITEM& S) {
  bytLineNo = 2;
  ClearClassAmounts();
  const typCOND_FRAME& f = usrCurFrame;
  const typBUGA_FR10& b = base_.Buga().Frame23;
  // The caller lets through soil 0 and 1 alone, so nonzero means soft rock here. The flag picks
  // both the text and the daily value, while the record S was chosen by the caller from the same
  // soil number.
  const bool soft = f.intKoalaDoshitu != 0;
  const std::string t = soft ? "軟岩Ⅰ・Ⅱ" : "礫質土、砂及び砂質土、粘性土";
  const float o = b.sglVal[soft ? 1 : 0];
  const float area = f.sngKoalaKimenMenseki;
  std::string s;
  // A single plate shows its own sides. Several plates show the total area as a tenth times ten:
  // 45.5 m^2 prints as 4.550×10. An area that is not set leaves the text empty.
  if (sglAncHonsu == 1)
    s = Fixed(f.usrMainSize.sglVert, "0.0") + "×" + Fixed(f.usrMainSize.sglHorz, "0.0");
  else if (area != kNS)
    s = vb::Format(static_cast<double>(area) / 10, "0.000") + "×10";
  const int32_t p = CalcKoalaKimenPrice(S, t);
  const float d = DayPerUnit(o);
  bytLineNo = 2;
  AddWorkItemLine(s, area, p, kNL, t, d, -1);
  lngLineKingaku[2] = Kingaku(area, p);
  sglLineDay[2] = CalcItemDays(area, d);
}
