// A small in-memory unit-price and labour-rate fixture for the reaction-body
// estimate, and helpers to run a step list through the calculator. Every
// price and rate the hand calculations of the tests use is set here.
#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "cost/anchor/basMath.h"
#include "cost/frame/clsEstyFrame.h"

namespace framecase {

using basMath::kNL;
using basMath::kNS;

struct Prices {
  typPRICE_DATA d;
  Prices() {
    d.Kind.resize(1);
    d.Stdd.resize(1);
    d.Parts.resize(1);
    d.Tanka.resize(1);
    d.ZaiInfo.resize(1);
  }
  void Kind(int code, const std::string& name) {
    d.Kind.push_back({static_cast<int16_t>(code), name, name});
    d.intKindCount = static_cast<int32_t>(d.Kind.size()) - 1;
  }
  void Grade(int code, int k1, int k2, const std::string& text) {
    d.Stdd.push_back({static_cast<int16_t>(code), static_cast<int16_t>(k1), static_cast<int16_t>(k2), text, text});
    d.intStddCount = static_cast<int32_t>(d.Stdd.size()) - 1;
  }
  void Part(int code, int no, const std::string& name, const std::string& unit) {
    d.Parts.push_back({static_cast<int16_t>(code), static_cast<int16_t>(no), name, name, unit});
    d.intPartsCount = static_cast<int32_t>(d.Parts.size()) - 1;
  }
  // prices[0] is price 1.
  void Price(int code, int k1, int k2, std::initializer_list<int32_t> prices) {
    typPRICE_TANKA t;
    t.intMtCode = static_cast<int16_t>(code);
    t.intStddCode1 = static_cast<int16_t>(k1);
    t.intStddCode2 = static_cast<int16_t>(k2);
    t.lngPrice.fill(kNL);
    size_t i = 1;
    for (int32_t p : prices) t.lngPrice[i++] = p;
    d.Tanka.push_back(t);
    d.intTankaCount = static_cast<int32_t>(d.Tanka.size()) - 1;
  }
  void ZaiInfo(int common, int code, int k1, int k2, std::initializer_list<float> values) {
    typPRICE_ZAIINFO z;
    z.bytCommon = static_cast<uint8_t>(common);
    z.intMtCode = static_cast<int16_t>(code);
    z.intStddCode1 = static_cast<int16_t>(k1);
    z.intStddCode2 = static_cast<int16_t>(k2);
    z.sglValue.fill(kNS);
    size_t i = 1;
    for (float v : values) z.sglValue[i++] = v;
    d.ZaiInfo.push_back(z);
    d.intZaiInfoCount = static_cast<int32_t>(d.ZaiInfo.size()) - 1;
  }
};

inline typBUGA_VALS Vals(std::initializer_list<float> v) {
  typBUGA_VALS x;
  x.sglVal = v;
  x.intCnt = static_cast<int16_t>(x.sglVal.size()) - 1;
  return x;
}

// The fixture. Wages (labour kind i at price i + 1 of row 28, 0, 0):
// 世話役 30,000, 特殊作業員 25,000, 普通作業員 20,000 (kinds 0, 2, 5).
// Cast-in-place prices (category 19, grade 1-1): 1 m3 concrete work 20,000,
// 1 m2 formwork 5,000, 1 m3 concrete 15,000. Their rates: factors 1.0,
// daily outputs 10 m3, 50 m2, 20 m3, misc 2 % of all.
// Sprayed frame (20, 1-1) 12,000 a metre, child beams of size class 2
// (20, 2, 0) 3,000 a metre; daily outputs by height 150..600: 50, 40, 25, 20, 15, 10.
// PUC plate (category 22, grade 1-1): price 1 12,000 the plate, price 2
// 500 its fittings; crane (45, 3) 40,000 a day at price 10.
struct Fixture {
  Prices p;
  typBUGA_DATA b;
  Fixture() {
    p.Part(28, 1, "世話役", "人");
    p.Part(28, 2, "とび工", "人");
    p.Part(28, 3, "特殊作業員", "人");
    p.Part(28, 4, "運転手", "人");
    p.Part(28, 5, "溶接工", "人");
    p.Part(28, 6, "普通作業員", "人");
    p.Price(28, 0, 0, {30000, 28000, 25000, 24000, 26000, 20000});
    p.Kind(19, "現場打ち反力体");
    p.Part(19, 1, "コンクリート打設", "m^3");
    p.Part(19, 2, "型枠", "m^2");
    p.Part(19, 3, "生コンクリート", "m^3");
    p.Price(19, 1, 1, {20000, 5000, 15000});
    p.Kind(20, "吹付枠");
    p.Price(20, 1, 1, {12000});
    p.Price(20, 2, 0, {3000});
    p.Kind(22, "PUC受圧板");
    p.Grade(22, 1, 1, "PUC-1");
    p.Part(22, 1, "本体", "基");
    p.Part(22, 2, "付属品", "組");
    p.Price(22, 1, 1, {12000, 500});
    p.Kind(45, "ラフテレーンクレーン");
    p.Grade(45, 3, 0, "25t吊");
    p.Price(45, 3, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 40000});

    for (typBUGA_FR1* f : {&b.Frame07, &b.Frame09, &b.Frame10, &b.Frame11}) {
      f->Hensei = Vals({1.0f});
      f->Buga = Vals({1.0f, 1.0f, 1.0f});
      f->Zappi = {7, 2.0f};
      f->sglVal = {10, 50, 20};
    }
    b.Frame08.Zappi = {7, 2.0f};
    b.Frame08.sglVal = {50, 40, 25, 20, 15, 10};
    typBUGA_ITEM& s = b.Frame13.Item;
    s.Hensei = Vals({1, 0, 1, 0, 0, 1});
    s.sglBuga = {10, 20};
    s.intBugaCnt = 1;
    s.Zappi = {1, 5.0f};
    s.Per = {1, "基"};
    b.Frame13.sglVal = {0, 0, 0};
    b.Frame13.Zappi2 = {0, 3.0f};
    b.Frame13.Zappi3 = {7, 1.0f};
  }
};

// A step of `no` worked for n bodies, grade 1-1, without user line or backfill.
inline typCOND_FRAME Step(int no, float n) {
  typCOND_FRAME f;
  f.intNo = static_cast<int16_t>(no);
  f.intStdd1 = 1;
  f.intStdd2 = 1;
  f.usrComm.bytIsWork = 1;
  f.usrComm.sglAncNum = n;
  for (size_t i = 1; i <= 5; ++i) f.UragomeSize[i] = f.UragomeTanka[i] = INT32_MIN;
  return f;
}

struct FrameRun {
  clsEstyFrame e;
  std::vector<AmountPtr> lines;
};

// Runs the steps (1-based in the vector: element 0 unused) with 30 calendar
// days to 20 work days (rate 1.5) and the basis of one frame cell.
inline void Estimate(FrameRun& r, const typPRICE_DATA& price, const typBUGA_DATA& buga,
                     std::vector<typCOND_FRAME> steps, uint8_t unit = 0, bool loadFailed = false,
                     uint8_t withItem = 1) {
  typCOND_CHOICE choice{};
  choice.ExchangeRateType = 0;
  choice.WorkDay = 20;
  choice.CalendarDay = 30;
  choice.strFileNameT = "Tanka.t180";
  typCOND_COMM comm{};
  comm.bytBroadKind = 1;
  comm.bytUnit = unit;
  comm.intStepNumFrame = static_cast<int16_t>(steps.size() - 1);
  r.e.SetCond(choice, comm, steps, withItem);
  r.e.Base().SetData({&price, &buga, loadFailed});
  r.e.Esty();
  r.lines = r.e.Base().GetAmtCol()->Lines();
}
inline void Estimate(FrameRun& r, const Fixture& fx, std::vector<typCOND_FRAME> steps, uint8_t unit = 0,
                     bool loadFailed = false, uint8_t withItem = 1) {
  Estimate(r, fx.p.d, fx.b, std::move(steps), unit, loadFailed, withItem);
}

inline std::vector<AmountPtr> StepLines(const FrameRun& r, int step, int level = -1) {
  std::vector<AmountPtr> out;
  for (const AmountPtr& l : r.lines)
    if (l->intStepCode == step && (level < 0 || l->ItemKind() == level)) out.push_back(l);
  return out;
}

inline AmountPtr Item(const FrameRun& r, int step, int no) {
  for (const AmountPtr& l : r.lines)
    if (l->intStepCode == step && l->ItemKind() == 1 && l->intKouhiCode == no) return l;
  return nullptr;
}

}  // namespace framecase
