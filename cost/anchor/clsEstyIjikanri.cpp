#include "cost/anchor/clsEstyIjikanri.h"

#include <cmath>

#include "cost/anchor/CostLines.h"
#include "cost/anchor/basMath.h"
#include "cost/anchor/basSorvant.h"
#include "platform/vb/vb.h"

using basMath::kNL;
using basMath::kNS;

namespace {
constexpr uint8_t kKind = 28;
}  // namespace

int32_t clsEstyIjikanri::StepKingaku(int step) const {
  if (step < 1 || step >= static_cast<int>(lngStepKingaku.size()))
    throw vb::VbError(9, "clsEstyIjikanri", "インデックスが有効範囲にありません。");
  return lngStepKingaku[static_cast<size_t>(step)];
}

void clsEstyIjikanri::SetCondAnc(std::vector<typCOND_ANC>& anc, int16_t StepNum, int16_t dan) {
  if (StepNum < 1) return;
  if (anc.size() < static_cast<size_t>(StepNum) + 1)
    throw vb::VbError(9, "clsEstyIjikanri", "インデックスが有効範囲にありません。");
  intDanNum = dan;
  intStepNum = StepNum;
  usrAnc.assign(static_cast<size_t>(StepNum) + 1, typCOND_ANC{});
  for (int i = 1; i <= StepNum; ++i) {
    SanitizeAnc(anc[static_cast<size_t>(i)]);
    usrAnc[static_cast<size_t>(i)] = anc[static_cast<size_t>(i)];
  }
}

void clsEstyIjikanri::SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, std::vector<typCOND_ANC>& anc,
                              uint8_t WithItem) {
  SetCondAnc(anc, comm.intStepNumAnc, comm.bytUnit != 0 ? comm.intStepNumAnc : comm.intStepNumFrame);
  base_.SetCondChoice(choice);
  base_.SetCondComm(comm);
  base_.WithItem(WithItem);
  typCOND_IJI& c = usrIji;
  c.Td = comm.Td;
  c.LiftoffTeityakuType = comm.LiftoffTeityakuType;
  c.FixingTeityakuType = comm.FixingTeityakuType;
  c.LiftoffCalcType = choice.LiftoffCalcType;
  c.FixCalcType = choice.FixCalcType;
  c.LiftoffHonsu = choice.LiftoffHonsu;
  c.FixHonsu = choice.FixHonsu;
  c.SekouEntyou = choice.SekouEntyou;
  c.LiftoffCount = choice.LiftoffCount;
  c.FixCount = choice.FixCount;
  c.LiftoffRitu = choice.LiftoffRitu;
  c.FixRitu = choice.FixRitu;
  c.IsLiftoffZairyou = choice.IsLiftoffZairyou;
  c.LiftoffZairyoumei = choice.LiftoffZairyoumei;
  c.LiftoffZairyouTanka = choice.LiftoffZairyouTanka;
  c.Liftoffkusabi = choice.Liftoffkusabi;
  c.Liftoffnut = choice.Liftoffnut;
  c.Liftoffkusabinut = choice.Liftoffkusabinut;
  c.AnchorHead = comm.AnchorHead;
}

void clsEstyIjikanri::SanitizeAnc(typCOND_ANC& a) { costline::CleanCondAnc(a); }

uint8_t clsEstyIjikanri::MiscCovers(const typBUGA_ZAPPI& rule, uint8_t type) {
  return costline::Covers(rule.bytBase, type);
}

void clsEstyIjikanri::SetAncNum() {
  const float n = usrCurAnc.usrComm.sglAncNum;
  sglAncHonsu = n == kNS ? kNS : basMath::RoundOff(n, 0.01f);
}

// ---------------------------------------------------------------- driver

uint8_t clsEstyIjikanri::Esty() {
  if (intStepNum <= 0) {
    lngTotalKingaku = 0;
    return 0;
  }
  lngStepKingaku.assign(static_cast<size_t>(intStepNum) + 1, kNL);
  lngTotalKingaku = kNL;
  // The base object's step is a byte: a 256th step would be filed as step 0.
  if (intStepNum > 255) throw vb::VbError(6, "clsEstyIjikanri", "オーバーフローしました。");
  if (base_.Esty() != 0) return 0;
  base_.SetAmountColStep(0);
  base_.ClearGaps();
  base_.SetGapSubject([this](bool item) {
    std::string s = "維持管理工";
    if (item && bytLineNo < strItemName.size() && !strItemName[bytLineNo].empty())
      s += "の「" + strItemName[bytLineNo] + "」";
    return s;
  });
  for (int i = 1; i <= intStepNum; ++i) {
    const size_t gaps = base_.GapCount();
    lngLineKingaku.fill(0);
    base_.curstep(static_cast<uint8_t>(i));
    base_.EstyKind = kKind;
    usrCurAnc = usrAnc[static_cast<size_t>(i)];
    SetAncNum();
    InitItemTables();
    AddStepItems();
    lngStepKingaku[static_cast<size_t>(i)] = Sum31(lngLineKingaku);
    if (lngStepKingaku[static_cast<size_t>(i)] == kNL) base_.NoteUnpricedStep(gaps);
  }
  AddSummaryLines();
  int64_t sum = 0;
  for (int i = 1; i <= intStepNum; ++i) {
    const int32_t v = lngStepKingaku[static_cast<size_t>(i)];
    if (v == kNL) return 0;
    sum += v;
  }
  // An estimate beyond the largest amount is reported as not set.
  lngTotalKingaku = sum > basMath::kMaxAmount ? kNL : static_cast<int32_t>(sum);
  return 0;
}

int32_t clsEstyIjikanri::Sum31(const std::array<int32_t, 32>& a) {
  int64_t sum = 0;
  for (size_t i = 1; i <= 31; ++i) {
    if (a[i] == kNL) return kNL;
    sum += a[i];
  }
  return sum > basMath::kMaxAmount ? kNL : static_cast<int32_t>(sum);
}

const typBUGA_TABLE& clsEstyIjikanri::Work(bool fix) const {
  return fix ? base_.Buga().Iji.Work2 : base_.Buga().Iji.Work1;
}

void clsEstyIjikanri::InitItemTables() {
  strItemName = {"", "リフトオフ試験工", "再緊張定着工", "諸雑費", costline::kTotalName};
  strItemTani = {"", "本", "本", "式", ""};
  intItemFlag = {0, Work(false).Per.intQty, Work(true).Per.intQty, 1, 1};
  // Classes 0, 1, 2, 9 and 10 take part.
  bytRoumuFlag = {1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1};
}

// Td comes in the unit system of the estimate: a gravitational one is in tf.
uint8_t clsEstyIjikanri::GetForceClass(double td, bool kn) { return costline::TdClass(static_cast<float>(td), kn); }

std::string clsEstyIjikanri::GetForceClassName(uint8_t k, bool kn) {
  return k <= 4 ? costline::TdClassName(k, kn) : "";
}

// ---------------------------------------------------------------- work items of a step

void clsEstyIjikanri::AddStepItems() {
  AddLiftoffItem();
  AddFixItem();
  bytLineNo = 3;
  const typBUGA_ZAPPI& step = base_.Buga().Iji.Zappi;
  lngLineKingaku[5] = costline::MiscAmount(step.sglRate, Sum31(lngLineKingaku));
  AddMiscItem(1, step, strItemTani[4], 1, bytLineNo);
}

float clsEstyIjikanri::WorkQuantity(bool fix, std::string& note) const {
  const typCOND_IJI& c = usrIji;
  const int16_t times = fix ? c.FixCount : c.LiftoffCount;
  const int16_t mode = fix ? c.FixCalcType : c.LiftoffCalcType;
  note.clear();
  if (mode != 0) {
    const int16_t honsu = fix ? c.FixHonsu : c.LiftoffHonsu;
    note = "本数" + std::to_string(honsu) + "本(延長" + std::to_string(c.SekouEntyou) + "m)、実施回数" +
           std::to_string(times) + "回";
    // The anchors over the construction length; none to count from when the
    // length, the spacing or the row count is not above 0 or not set.
    const float space = usrCurAnc.usrComm.sglHorzSpace;
    if (c.SekouEntyou <= 0 || !(space > 0) || intDanNum <= 0 || honsu < 0 || times < 0 || sglAncHonsu == kNS)
      return kNS;
    const double n = static_cast<double>(c.SekouEntyou) / space * intDanNum;
    float rate = static_cast<float>(honsu / n * 100);
    if (rate > 100) rate = 100;
    return basMath::RoundOff(rate * times * sglAncHonsu / 100, 0.001f);
  }
  const double ritu = fix ? c.FixRitu : c.LiftoffRitu;
  note = "実施率" + vb::CStr(ritu) + (fix ? "%, 実施回数" : "%、実施回数") + std::to_string(times) + "回";
  if (ritu < 0 || times < 0 || sglAncHonsu == kNS) return kNS;
  return basMath::RoundOff(static_cast<float>(ritu / 100 * times * sglAncHonsu), 0.001f);
}

void clsEstyIjikanri::AddWorkItem(bool fix) {
  bytLineNo = fix ? 2 : 1;
  lngSubKingaku.fill(0);
  const std::string kikaku = GetForceClassName(GetForceClass(usrIji.Td, Kn()), Kn());
  std::string note;
  const float q = WorkQuantity(fix, note);
  const int32_t p = fix ? CalcFixTanka() : CalcLiftoffTanka();
  base_.AddAmt(1, 1, strItemName[bytLineNo], kikaku, strItemTani[bytLineNo], q, p, kNL, note, kNS, kNS, -1, bytLineNo);
  lngLineKingaku[static_cast<size_t>(bytLineNo + 2)] = base_.Amount(q, p);
}

// ---------------------------------------------------------------- unit price of a work

int32_t clsEstyIjikanri::CalcWorkTanka(bool fix) {
  const typBUGA_TABLE& w = Work(fix);
  if (fix)
    AddFixLabour();
  else
    AddLiftoffLabour();
  if (!fix && usrIji.IsLiftoffZairyou != 0 && IsJigHead()) AddJigLine();
  const int16_t basis = intItemFlag[bytLineNo];
  AddMiscItem(2, w.Zappi, strItemTani[bytLineNo], static_cast<float>(basis), 0);
  // The misc amount of the unit price: the labour, the jig and the misc
  // entries by the kind of the setting (the misc entry is still 0 here).
  const auto& s = lngSubKingaku;
  lngSubKingaku[3] = costline::MiscAmount(w.Zappi.sglRate, costline::MiscBase(w.Zappi.bytBase, s[1], s[2], s[3], Sum31(s)));
  return basMath::CalcTanka(static_cast<float>(basis), Sum31(lngSubKingaku));
}

void clsEstyIjikanri::AddLabour(bool fix) {
  const typBUGA_TABLE& w = Work(fix);
  if (fix) bytRoumuFlag[10] = 0;  // class 10 takes no part in re-tensioning
  const uint8_t z = MiscCovers(w.Zappi, 1);
  const int t = (fix ? usrIji.FixingTeityakuType : usrIji.LiftoffTeityakuType) + 1;
  const uint8_t c = GetForceClass(usrIji.Td, Kn());
  float d = kNS;
  if (c < w.sglBuga.size() && t >= 0 && static_cast<size_t>(t) < w.sglBuga[c].size())
    d = basMath::RoundOff(w.sglBuga[c][static_cast<size_t>(t)], 0.001f);
  if (d == kNS && c != 0) base_.NoteGap(clsEstyBase::Gap::Rate, "労務費の日数(" + GetForceClassName(c, Kn()) + ")");
  static const typBUGA_VALS kNoCrew{};
  const int32_t perDay = AddLabourLines(w.Hensei.empty() ? kNoCrew : w.Hensei[0]);
  lngSubKingaku[1] = base_.Amount(d, perDay);
  base_.AddAmt(2, z, "労務費", "", "日", d, perDay, kNL, GetHeadText(t), kNS, kNS, -1, 0);
}

int32_t clsEstyIjikanri::AddLabourLines(const typBUGA_VALS& crew) {
  lngRoumuKingaku.fill(0);
  costline::AddCrewLines(base_, crew, bytRoumuFlag, lngRoumuKingaku);
  costline::AddTotalLine(base_, 3, "日", 1, "", 0, "");
  return Sum31(lngRoumuKingaku);
}

void clsEstyIjikanri::AddJigLine() {
  const int32_t price = usrIji.LiftoffZairyouTanka;
  lngSubKingaku[2] = base_.Amount(1, price);
  base_.AddAmt(2, 0, usrIji.LiftoffZairyoumei, "", "本", 1, price, kNL, "", kNS, kNS, -1, 0);
}

bool clsEstyIjikanri::IsJigHead() const {
  switch (usrIji.AnchorHead) {
    case 0: return usrIji.Liftoffkusabi != 0;
    case 1: return usrIji.Liftoffnut != 0;
    case 2: return usrIji.Liftoffkusabinut != 0;
    default: return false;
  }
}

std::string clsEstyIjikanri::GetHeadText(int t) const {
  std::string text = t == 1 ? "クサビ" : t == 2 ? "ナット" : "";
  if (usrIji.AnchorHead == 2) text += "(くさびナット)";
  return text;
}

int32_t clsEstyIjikanri::AddMiscItem(uint8_t additem, const typBUGA_ZAPPI& rule, const std::string& unit, float qty,
                                     uint8_t kouhi) {
  if (base_.WithItem() == 0) return 0;
  costline::AddMiscLine(base_, additem, rule, kouhi, kNS);
  costline::AddTotalLine(base_, additem, unit, qty, "", static_cast<uint8_t>(kouhi + 1), "");
  return base_.KoujiTanka();
}

// ---------------------------------------------------------------- summary

void clsEstyIjikanri::AddSummaryLines() {
  if (base_.WithItem() == 0) return;
  const clsAmountCol& col = *base_.GetAmtCol();
  const int n = basSorvant::GetGeneNum(kKind);
  for (int i = 1; i <= n && i < static_cast<int>(strItemName.size()); ++i) {
    float qty = 0;
    int64_t amount = 0;
    bool amountSet = true;
    int32_t price = kNL;
    std::string kikaku, note;
    int found = 0;
    for (int s = 1; s <= intStepNum; ++s) {
      AmountPtr a = col.SearchGeneGeoItem(s, i, -1);
      if (!a) continue;
      ++found;
      qty = a->sglSuryo == kNS || qty == kNS ? kNS : qty + a->sglSuryo;
      if (a->lngKingaku == kNL) amountSet = false;
      else amount += a->lngKingaku;
      price = a->lngTanka;
      kikaku = a->strKikaku;
      note = a->strBikou;
    }
    int32_t amt = amountSet && amount <= basMath::kMaxAmount ? static_cast<int32_t>(amount) : kNL;
    if (found == 0) qty = kNS, amt = kNL;
    const std::string& name = strItemName[static_cast<size_t>(i)];
    if (name == "諸雑費")
      base_.AddAmtGene(0, 0, name, "", "式", 1, kNL, amt, note, kNS, kNS, kNS, -1, static_cast<uint8_t>(i));
    else if (name == costline::kTotalName)
      base_.AddAmtGene(0, 0, name, kikaku, "", 1, kNL, amt, note, kNS, kNS, kNS, -1, static_cast<uint8_t>(i));
    else
      base_.AddAmtGene(0, 0, name, kikaku, "本", qty, price, amt, note, kNS, kNS, kNS, -1, static_cast<uint8_t>(i));
  }
}
