// Every tendon of the delivered catalogue, handed to the cost component as
// the main program hands a designed anchor, is estimated on the delivered
// labour-rate and unit-price files under every rate standard its method
// allows, on one small fixed case each. No amount may be left not set.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "MainEXE/cost/bas_Gaisan.h"
#include "cost/anchor/basMath.h"
#include "cost/anchor/tests/MaintCase.h"
#include "cost/anchor/clsEstyCalc.h"
#include "cost/facade/clsFrmOut.h"
#include "platform/db/db.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

using basMath::kNL;
using basMath::kNS;

struct Tendon {
  int16_t code, me, st, num;
  std::string name;
  int16_t man[2], fix[2], rng[2], saku1;
  float sslShiatu, rsiDt, rsiMans, kusabi;
};

std::vector<Tendon> DeliveredTendons(const std::string& mdb) {
  db::Connection conn;
  conn.Open(mdb, db::OpenOptions{.readOnly = true});
  db::Recordset rs;
  rs.Open(conn, "SELECT * FROM TENDON ORDER BY TD_CODE, TD_MECODE, TD_STCODE, TD_NUM");
  std::vector<Tendon> out;
  // An empty column reads as 0, as the design reads it.
  auto i16 = [&](const std::string& n) { return rs.Fields(n).IsNull() ? int16_t{0} : rs.Fields(n).AsInt16(); };
  auto sgl = [&](const std::string& n) {
    return rs.Fields(n).IsNull() ? 0.0f : static_cast<float>(rs.Fields(n).AsDouble());
  };
  for (; !rs.Eof(); rs.MoveNext()) {
    Tendon t{};
    t.code = i16("TD_CODE");
    t.me = i16("TD_MECODE");
    t.st = i16("TD_STCODE");
    t.num = i16("TD_NUM");
    t.name = rs.Fields("TD_NAME").AsString();
    for (int k = 0; k < 2; ++k) {
      const std::string n = std::to_string(k + 1);
      t.man[k] = i16("TD_MAN" + n);
      t.fix[k] = i16("TD_FIX" + n);
      t.rng[k] = i16("TD_RNG" + n);
    }
    t.saku1 = i16("TD_SAKU1");
    t.sslShiatu = sgl("TD_SSL_Shiatutai");
    t.rsiDt = sgl("TD_RSI_dt");
    t.rsiMans = sgl("TD_RSI_Mansyon");
    t.kusabi = sgl("TD_Kusabi_SentanLen");
    out.push_back(t);
  }
  return out;
}

// The anchor as the design hands it over: 300 kN, drilled at the tendon's
// catalogue diameter, anchorage 4 m, free length 6 m, closure 1.5 m.
typ_Anc DesignedAnchor(const Tendon& t) {
  typ_Anc a{};
  a.TDCODENUM = t.code;
  a.TDMECODENUM = t.me;
  a.TDSTCODE = t.st;
  a.Int_Stdd1 = static_cast<int16_t>(t.st + 1);
  a.Int_Stdd2 = static_cast<int16_t>(t.num + 1);
  a.Int_StepNumAnc = 1;
  a.Byt_SI = 1;
  a.Sgl_Td = {30, 300};
  a.Sgl_FixL = 4;
  a.Sgl_FreeL = 6;
  a.Byt_PullType = 1;
  a.Int_DigFAI = t.saku1 > 0 ? t.saku1 : 135;
  a.Sgl_RestL = 1000;
  a.intTdPltLeg = 250;
  a.Sgl_PlateThick = 25;
  const int k = t.code == 2 && t.st >= 2 ? 1 : 0;
  a.Sgl_MansL = t.man[k];
  a.Sgl_TeiL = t.fix[k];
  a.sgl_RingL = t.rng[k];
  a.sngHeisoku = 1.5f;
  a.sngSSLShiatu = t.sslShiatu;
  a.sglInjectionKei = t.rsiDt;
  a.sglRSITauR = 1.2f;
  a.sglRSIMansL = t.rsiMans;
  a.KUSABI_SentanLen = t.kusabi / 1000.0f;
  a.KUSABI_la = 3;
  return a;
}

struct Gap {
  std::string where, what;
};

class DeliveredCostSweep : public testing::Test {
 protected:
  testsupport::TestProgramFolder folder;
  typCOND_CHOICE choice{};

  void SetUp() override {
    clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");
    clsFrmOut::SetAncDBDataPath("KorvelData\\AncDB00\\");
    clsFrmSet().DataInit(choice);
    choice.IsIsetu = 1;
    choice.IsetuEntyou = 10;
    choice.IsAshiba = 1;
    choice.AshibaHaba = 4.5;
  }
};

const char kTotalLine[] = "      合　計";

// An amount shown as not available, or a quantity that cannot be one.
bool NotSet(const clsAmount& l) {
  if (l.lngKingaku == kNL) return true;
  if (l.strName == kTotalLine) return false;  // a total carries no quantity
  return l.sglSuryo == kNS || l.sglSuryo < 0;
}

TEST_F(DeliveredCostSweep, EveryTendonUnderEveryStandard) {
  const std::vector<Tendon> tendons =
      DeliveredTendons((folder.Path() / "KorvelData/AncDB00/dbTENDON.mdb").string());
  ASSERT_GT(tendons.size(), 250u);
  std::vector<Gap> gaps;
  int estimates = 0;
  std::set<int> products;
  clsEstyCalc calc;
  for (const Tendon& t : tendons) {
    const typ_Anc a = DesignedAnchor(t);
    typCOND_ANC c{};
    bas_Gaisan::ConvAncToCondAnc(a, c, 1, 0, 2);
    if (c.intNo < 0 || c.intStdd1 < 0) continue;  // a method the cost component does not price
    products.insert(c.intNo);
    c.sglFrameThick = 0.3f;
    c.sglFreeL = kNS;
    c.usrDigL.sglLength.fill(kNS);
    c.usrDigL.sglLength[3] = 4;
    c.usrDigL.sglLength[5] = 6;
    c.usrComm.bytIsWork = 1;
    c.usrComm.sglAncNum = 5;
    c.usrComm.sglHorzSpace = 2;
    c.usrComm.sglTd = {30, 300};
    c.usrComm.intSekouDan = 2;
    c.AshibaArea = 6;
    for (uint8_t method : {uint8_t{0}, uint8_t{1}}) {
      typCOND_CHOICE ch = choice;
      ch.bytMethodANC = method;
      typCOND_COMM comm{};
      comm.bytSI = 1;
      comm.intStepNumAnc = 1;
      std::vector<typCOND_ANC> anc{typCOND_ANC{}, c};
      std::vector<typCOND_FRAME> frame;
      const typESTY_RESULT r = calc.Keisan(ch, comm, anc, frame, 1);
      ++estimates;
      std::ostringstream where;
      where << t.name << " (" << t.code << "/" << t.me << "/" << t.st << "/" << t.num << ", product " << c.intNo
            << " " << c.intStdd1 << "-" << c.intStdd2 << ", standard " << int(r.bytEstyKind) << ")";
      if (!calc.LoadError().empty()) gaps.push_back({where.str(), calc.LoadError()});
      if (r.bytEstyKind == 2) {
        // The anchor association's standard has no work items: the step
        // stays empty whatever the files hold (not a missing row).
        for (const AmountPtr& l : calc.GetSorvantAmtCol()->Lines())
          if (l->intStepCode != 0) gaps.push_back({where.str(), "a line under standard 2: " + l->strName});
        continue;
      }
      for (const AmountPtr& l : calc.GetSorvantAmtCol()->Lines())
        if (NotSet(*l)) gaps.push_back({where.str(), l->strName + " [" + std::to_string(l->ItemKind()) + "]"});
      if (r.lngSumAnc == kNL || r.lngSumAnc <= 0) gaps.push_back({where.str(), "total"});
      if (method == 0 && r.bytEstyKind != 1) break;  // the method's own standard only
    }
  }
  std::map<std::string, std::set<std::string>> byPlace;
  for (const Gap& g : gaps) byPlace[g.where].insert(g.what);
  std::set<std::string> places;
  std::ostringstream msg;
  for (const auto& [p, w] : byPlace) {
    places.insert(p);
    msg << p << ":";
    for (const std::string& x : w) msg << " " << x << ";";
    msg << "\n";
  }
  EXPECT_TRUE(gaps.empty()) << estimates << " estimates, " << places.size() << " with gaps\n" << msg.str();
  // Every product the main program maps a delivered method onto.
  EXPECT_EQ(products, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 17, 55, 56, 59, 63, 64, 70, 71, 77, 78, 84, 85, 86,
                                     88, 89}));
}

// Maintenance of 40 anchors under every design-force class and both
// anchorage types: lift-off by rate, re-tensioning by number.
TEST_F(DeliveredCostSweep, MaintenanceUnderEveryForceClassAndAnchorage) {
  clsEstyCalc calc;
  std::ostringstream msg;
  for (float td : {300.0f, 1000.0f, 1800.0f, 2500.0f}) {
    for (int16_t anchorage : {int16_t{0}, int16_t{1}}) {
      typCOND_CHOICE ch = choice;
      ch.IsIjikanri = 1;
      typCOND_COMM comm{};
      std::vector<typCOND_ANC> anc(2);
      costcase::MaintCase::Set(ch, comm, anc, 1);  // the hand-worked case

      comm.Td = td;
      comm.LiftoffTeityakuType = comm.FixingTeityakuType = anchorage;
      const typESTY_RESULT r = calc.Keisan3(ch, comm, anc, 1);
      for (const AmountPtr& l : calc.GetIjikanriEstyAmtCol()->Lines())
        if (NotSet(*l)) msg << td << " kN, anchorage " << anchorage << ": " << l->strName << "\n";
      if (r.lngSumIjikanri == kNL || r.lngSumIjikanri <= 0) msg << td << " kN, anchorage " << anchorage << ": total\n";
    }
  }
  EXPECT_EQ(msg.str(), "");
}

}  // namespace
