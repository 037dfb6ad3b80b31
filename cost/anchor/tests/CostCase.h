// The delivered cost data and a small anchor step, shared by the tests of
// the anchor-work estimate.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cost/anchor/basMath.h"
#include "cost/anchor/clsEstyAnc.h"
#include "cost/files/BugaFile.h"
#include "cost/files/PriceFile.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace costcase {

using basMath::kNL;
using basMath::kNS;

struct Delivered {
  typPRICE_DATA price;
  typBUGA_DATA buga;
  Delivered() {
    static testsupport::TestProgramFolder folder;
    costfile::History h;
    auto p = basF_PRICE::ReadPriceFile((folder.Path() / "Sorvant/Default/Tanka.t180").string(), "Tanka.t180",
                                       price, h);
    EXPECT_EQ(p.result, basF_PRICE::kLoaded) << p.error;
    auto b = basF_BUGA::ReadBugaFile((folder.Path() / "Sorvant/Default/Bugakari.b180").string(), "Bugakari.b180",
                                     buga, h);
    EXPECT_EQ(b.result, basF_BUGA::kLoaded) << b.error;
  }
};
inline const Delivered& Data() {
  static Delivered d;
  return d;
}

// The small case: product 1 (PC strand anchor, standard E5-1), five
// anchors of one row spacing 2 m, design force 300 kN, drill diameter 135 mm,
// drilled 4 m in sand (soil class 3) and 6 m in gravel (soil class 5), frame
// 0.3 m, anchorage length 4 m, free length from the geometry, 1 m extra
// tendon; single-pipe drilling, site assembly, 30 calendar days to 20 work
// days (rate 1.5). Record 2 is the same step, not worked.
struct Case {
  typCOND_CHOICE choice{};
  typCOND_COMM comm{};
  std::vector<typCOND_ANC> anc;
  explicit Case(int steps = 2) : anc(static_cast<size_t>(steps) + 1) {
    choice.bytDigTypeANC = 0;
    choice.bytAssembleType = 0;
    choice.ExchangeRateType = 0;
    choice.WorkDay = 20;
    choice.CalendarDay = 30;
    comm.bytSI = 1;
    comm.intStepNumAnc = static_cast<int16_t>(steps);
    for (int i = 1; i <= steps; ++i) {
      typCOND_ANC& a = anc[static_cast<size_t>(i)];
      a.intNo = 1;
      a.intStdd1 = 1;
      a.intStdd2 = 1;
      a.intStrandNum = 4;
      a.intDigFAI = 135;
      a.sglFrameThick = 0.3f;
      a.sglFixL = 4;
      a.sglRestL = 1;
      a.usrDigL.sglLength.fill(kNS);
      a.usrDigL.sglLength[3] = 4;
      a.usrDigL.sglLength[5] = 6;
      a.usrComm.bytIsWork = 1;
      a.usrComm.sglAncNum = 5;
      a.usrComm.sglHorzSpace = 2;
      a.usrComm.sglTd = {30, 300};
      a.usrComm.intSekouDan = 2;
    }
  }
};

struct Outcome {
  clsEstyAnc e;
  std::vector<AmountPtr> lines;
};

inline void Estimate(Outcome& r, Case& c, const typBUGA_DATA* buga = nullptr, bool loadFailed = false) {
  r.e.SetCond(c.choice, c.comm, c.anc, 1);
  r.e.Base().SetData({&Data().price, buga ? buga : &Data().buga, loadFailed});
  r.e.Esty();
  r.lines = r.e.Base().GetAmtCol()->Lines();
}

inline std::vector<AmountPtr> Level1(const Outcome& r, int step) {
  std::vector<AmountPtr> out;
  for (const AmountPtr& l : r.lines)
    if (l->intStepCode == step && l->ItemKind() == 1) out.push_back(l);
  return out;
}

// One expected work-item line; days are checked where given (-1: none).
constexpr float kDaysNotChecked = -99;
struct ItemWant {
  const char* name;
  const char* kikaku;
  float qty;
  int32_t price, amount;
  float construct = kDaysNotChecked, calendar = kDaysNotChecked;
};

// The first lines of a step, in order.
inline void ExpectLeadingItems(const std::vector<AmountPtr>& items, const std::vector<ItemWant>& want) {
  ASSERT_GE(items.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    const ItemWant& w = want[i];
    const clsAmount& l = *items[i];
    SCOPED_TRACE(w.name);
    EXPECT_EQ(l.strName, w.name);
    EXPECT_EQ(l.strKikaku, w.kikaku);
    EXPECT_FLOAT_EQ(l.sglSuryo, w.qty);
    EXPECT_EQ(l.lngTanka, w.price);
    EXPECT_EQ(l.lngKingaku, w.amount);
    if (w.construct != kDaysNotChecked) { EXPECT_FLOAT_EQ(l.sglConstruct, w.construct); }
    if (w.calendar != kDaysNotChecked) { EXPECT_FLOAT_EQ(l.sglCalendar, w.calendar); }
  }
}

// The step's work-item lines in order, then its total line.
inline void ExpectItems(const std::vector<AmountPtr>& items, const std::vector<ItemWant>& want) {
  ASSERT_EQ(items.size(), want.size() + 1);
  ExpectLeadingItems(items, want);
}

inline AmountPtr Find(const Outcome& r, int step, const std::string& name) {
  for (const AmountPtr& l : r.lines)
    if (l->intStepCode == step && l->ItemKind() == 1 && l->strName == name) return l;
  return nullptr;
}

}  // namespace costcase
