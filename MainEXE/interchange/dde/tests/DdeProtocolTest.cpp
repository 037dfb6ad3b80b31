// The server's callback over a window the test plays: the execute commands
// and their order, the advise requests of each reply store, the pokes, and a
// cost request of one anchor whose lines are worked out by hand.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "MainEXE/cost/bas_Gaisan.h"
#include "MainEXE/interchange/dde/VEK3DRead.h"
#include "MainEXE/interchange/dde/basDDEmodule.h"
#include "MainEXE/interchange/dde/frmDDEFormCore.h"
#include "MainEXE/interchange/dde/tests/HandCaseRequest.h"
#include "MainEXE/interchange/dde/tests/ServerData.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "cost/anchor/clsEstyCalc.h"
#include "cost/facade/clsFrmOut.h"
#include "cost/output/CondChoice.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace {

using ipc::Transaction;

}  // namespace

// Named, as the fixture below holds one.
namespace ddeprotocoltest {

struct FakeWindow : basDDEmodule::IServerWindow {
  std::vector<std::string> calls;
  bool active = false;
  bool endWork = false;
  std::string sending;
  std::string SendingText() const override { return sending; }
  bool ActiveDialog() const override { return active; }
  void SetEndWorkFlag(bool on) override { endWork = on; }
  void HideWindow() override { calls.push_back("hide"); }
  void BringWindowToFront() override { calls.push_back("front"); }
  void UnloadAll() override { calls.push_back("unload"); }
  void SetCommandMenu(int16_t m) override { calls.push_back("menu " + std::to_string(m)); }
  void SetCommandEnable(bool on) override { calls.push_back(on ? "enable" : "disable"); }
  void CmdSelect_Option_Gaisan() override { calls.push_back("settings"); }
  void CmdSelect_Execute_Gaisan(std::string& t) override { ddeform::ExecuteGaisan(t); }
  void SetTendon(std::string& t) override { calls.push_back("tendon " + t); }
};

}  // namespace ddeprotocoltest

namespace {

ipc::DdeEvent Event(Transaction t, const std::string& item, const std::string& data = {}) {
  ipc::DdeEvent e;
  e.type = t;
  e.item = vb::ToCP932(item);
  e.data = vb::ToCP932(data);
  return e;
}

// The request of the hand-worked anchor, in this file's default version.
std::string CostRequest(const std::string& method = "PC鋼より線アンカー（標準型A）", const std::string& total = "12.3") {
  return ddecase::CostRequest("DataVersion 1.00", method, total);
}

}  // namespace

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace ddeprotocoltest {

class DdeProtocolTest : public testing::Test {
 protected:
  testsupport::TestProgramFolder folder;
  FakeWindow w;
  void SetUp() override {
    ASSERT_TRUE(ddecase::LoadServerData(folder.Path().string() + "/"));
    // The cost conditions the server window loads at its start, whatever
    // an earlier case of the process left.
    ddeform::LoadCostDefaults();
    bas_Gaisan::S().ddeServer = true;
    basDDEmodule::SetServerWindow(&w);
    clsAnchor().SetDDEreturnText("");
    clsFrmSet().SetDDEreturnText("");
  }
  void TearDown() override {
    basDDEmodule::SetServerWindow(nullptr);
    bas_Gaisan::S().ddeServer = false;
  }
  static uint32_t Flag(const ipc::DdeEvent& e) { return basDDEmodule::DdeCallback(e).flag; }
  // The data an advise loop on item would get now, as text (no data: "none").
  static std::string Advise(const std::string& item) {
    const auto a = basDDEmodule::DdeCallback(Event(Transaction::AdviseRequest, item));
    return a.data ? vb::FromCP932(*a.data) : "none";
  }
};

}  // namespace ddeprotocoltest

using ddeprotocoltest::DdeProtocolTest;

TEST_F(DdeProtocolTest, ExecuteCommandsMatchByTheirBeginningInOrder) {
  struct Case {
    const char* command;
    uint32_t flag;
    const char* call;  // "" = none
  } cases[] = {
      {"TENDON_KIKAKU", ipc::kDdeFack, "menu 1"},
      {"gaisan_kohi", ipc::kDdeFack, "menu 3"},
      {"JUNBI_GAISAN_KOHI", ipc::kDdeFack, "settings"},  // never taken for "GAISAN_KOHI"
      {"CALC_GAISAN_KOHI", ipc::kDdeFack, "disable"},
      {"FINISH_GAISAN_KOHI\0", ipc::kDdeFack, "enable"},
      {"FOREGROUND and more", ipc::kDdeFack, "front"},
      {"DDE_KOZO_PRINT", ipc::kDdeFack, ""},
      {"SET_TENDON", ipc::kDdeFack, ""},
      {"appli_end", ipc::kDdeFack, "unload"},
      {"NOTHING", ipc::kDdeNotProcessed, ""},
      {" TENDON_KIKAKU", ipc::kDdeNotProcessed, ""},
  };
  for (const Case& c : cases) {
    w.calls.clear();
    std::string cmd = c.command;
    cmd += std::string(1, '\0');  // a client's terminating zero is ignored
    EXPECT_EQ(Flag(Event(Transaction::Execute, cmd)), c.flag) << c.command;
    EXPECT_EQ(w.calls.empty() ? "" : w.calls.back(), c.call) << c.command;
  }
  EXPECT_TRUE(w.endWork);  // from APPLI_END
  // While a dialog is open the menus are left alone.
  w.active = true;
  w.calls.clear();
  EXPECT_EQ(Flag(Event(Transaction::Execute, "TENDON_KIKAKU")), ipc::kDdeFack);
  EXPECT_EQ(Flag(Event(Transaction::Execute, "GAISAN_KOHI")), ipc::kDdeFack);
  EXPECT_TRUE(w.calls.empty());
}

TEST_F(DdeProtocolTest, RepliesAreServedOnceAndOnlyThroughAdviseLoops) {
  for (Transaction t : {Transaction::Connect, Transaction::AdviseStart, Transaction::AdviseStop})
    EXPECT_EQ(Flag(Event(t, "ANY")), ipc::kDdeFack);
  // SET_TENDON: the sending text, also when empty (one zero byte), never cleared.
  auto a = basDDEmodule::DdeCallback(Event(Transaction::AdviseRequest, "SET_TENDON"));
  ASSERT_TRUE(a.data);
  EXPECT_EQ(*a.data, std::string(1, '\0'));
  w.sending = "PC鋼より線 , x , ";
  EXPECT_EQ(Advise("set_tendon"), "PC鋼より線 , x , " + std::string(1, '\0'));
  EXPECT_EQ(Advise("SET_TENDON"), "PC鋼より線 , x , " + std::string(1, '\0'));

  clsAnchor().SetDDEreturnText("  CANCELED ");
  EXPECT_EQ(basDDEmodule::DdeCallback(Event(Transaction::Request, "TENDON_KIKAKU")).data, std::nullopt);
  EXPECT_EQ(Advise("TENDON_KIKAKU"), std::string("CANCELED") + '\0');
  EXPECT_EQ(Advise("TENDON_KIKAKU"), "none");  // taken by the first loop served
  clsFrmSet().SetDDEreturnText("DIALOGRETURN,0,0,T,B");
  EXPECT_EQ(Advise("PRICE_RESULT"), std::string("DIALOGRETURN,0,0,T,B") + '\0');  // one store for both items
  EXPECT_EQ(Advise("GAISAN_KOHI"), "none");
  EXPECT_EQ(Advise("DDE_KOZO_PRINT"), "none");
  EXPECT_EQ(Flag(Event(Transaction::Poke, "UNKNOWN", "x")), ipc::kDdeNotProcessed);
  EXPECT_EQ(Flag(Event(Transaction::Poke, "set_tendon", "a,b,c,d,")), ipc::kDdeFack);
  EXPECT_EQ(w.calls.back(), "tendon a,b,c,d,");
}

// The cost of one anchor, worked by hand from the delivered rates
// (Bugakari.b180) and prices (Tanka.t180); crew, assembly, grouting rate,
// tensioning and material prices as in the anchor-cost tests:
// Drilling φ90 (diameter class 1), single pipe, crew 1 + 2 + 1 = 109,800 yen a
// day, boring machine row (31, 1) column 2 = 18,500, wear prices row (29, 1):
// bit 35,700, rod 30,600, shank rod 40,800, sleeve 7,650, coupling 7,220.
//   sand: Dig.Buga(1,0) soil 3 = 0.252 d/10 m; labour 27,669.6 -> 27,670;
//     machine 4,662; wear 0.042/0.028/0.021/0.035/0.006 per 10 m:
//     1,499 + 857 + 857 + 268 + 43 = 3,524 -> 352 a m -> 3,520;
//     misc 5 % of 32,332 = 1,617; per 10 m 37,469 -> 3,747 a m; 4 m: 14,988
//   gravel: soil 5 = 0.342; labour 37,552; machine 6,327; wear
//     0.06/0.04/0.03/0.05/0.008: 2,142 + 1,224 + 1,224 + 383 + 58 = 5,031 ->
//     503 -> 5,030; misc 5 % of 43,879 = 2,194; per 10 m 51,103 -> 5,110 a m;
//     6 m: 30,660
// Assembly and insertion, 10 m drilled, under 400 kN: 13,114 an anchor.
// Grouting 68,279 yen/m3, hole π/4 x 0.09² = 0.0063617 m2:
//   sand 0.0063617 x 4 x 1.2 = 0.0305 -> 0.031 m3: 2,116.6 -> 2,117
//   gravel 0.0063617 x 6 x 1.4 = 0.0534 -> 0.053 m3: 3,618.8 -> 3,619
// Tensioning: 8,477 an anchor.
// Material of E5-1: free length 8.0 + 0.3 = 8.3 m, anchor 8.3 + 4 = 12.3 m,
//   no extra tendon: strand 12.3 x 1,800 = 22,140; head 14,500; plate 9,800;
//   wedge 3,200; cap 2,600; spacers 4 x 450 = 1,800; binders 8 x 120 = 960;
//   sheath 8.3 x 380 = 3,154; anti-corrosion 0.2 x 8.3 = 1.66 kg x 1,600 =
//   2,656; together 60,810
// Misc 1 % of 133,785 = 1,337.85 -> 1,338; total 135,123.
TEST_F(DdeProtocolTest, ACostRequestOfOneAnchorIsAnsweredWithItsLines) {
  EXPECT_EQ(Flag(Event(Transaction::Poke, "GAISAN_KOHI", CostRequest() + std::string(1, '\0'))), ipc::kDdeFack);
  const std::string want =
      "135123,"
      "削孔工(砂質土),φ90,m,4,3747,14988,ロータリーパーカッション式,"
      "削孔工(礫質土),φ90,m,6,5110,30660,ロータリーパーカッション式,"
      "アンカー加工・組立、挿入工,400kN未満,本,1,13114,13114,削孔長≦10m,"
      "注入打設工(砂質土),φ90,m^3,0.031,68279,2117,,"
      "注入打設工(礫質土),φ90,m^3,0.053,68279,3619,,"
      "緊張・定着・頭部処理工,400kN未満,本,1,8477,8477,,"
      "材料費,E5-1,本,1,60810,60810,,"
      "諸雑費,,式,1,-9999999,1338,全体の1%,"
      "      合　計,,,-9E+10,-9999999,135123,総アンカー長12.30m,"
      "[EOF],";
  const auto a = basDDEmodule::DdeCallback(Event(Transaction::AdviseRequest, "PRICE_RESULT"));
  ASSERT_TRUE(a.data);
  // The text ends with its zero character, the data with one more.
  EXPECT_EQ(vb::FromCP932(*a.data), want + std::string(2, '\0'));
  EXPECT_EQ(bas_Gaisan::S().resultAnc.lngSumAnc, 135123);
  const typCOND_CHOICE& ch = bas_Gaisan::Choice();
  EXPECT_EQ(ch.strFileNameT, "Tanka.t180");
  EXPECT_EQ(ch.TeityakuMethod, 1);
  const typCOND_ANC& e = bas_Gaisan::S().anc[1];
  EXPECT_FLOAT_EQ(e.sglFreeL, 8.3f);  // free length plus the thickness
  EXPECT_EQ(e.intDigFAI, 90);
}

TEST_F(DdeProtocolTest, RequestsThatCannotBeCostedAnswerMinusOne) {
  struct Case {
    const char* what;
    std::string request;
    const char* reply;  // "none": nothing posted
  } cases[] = {
      {"unknown method", CostRequest("無い工法"), "-1"},
      {"total length 0", CostRequest("PC鋼より線アンカー（標準型A）", "0"), "-1"},
      {"total length not entered", CostRequest("PC鋼より線アンカー（標準型A）", ""), "-1"},
      {"total length negative", CostRequest("PC鋼より線アンカー（標準型A）", "-12.3"), "-1"},
      {"total length beyond the windows' range", CostRequest("PC鋼より線アンカー（標準型A）", "1e300"), "-1"},
      {"another version", "DataVersion 2.00," + CostRequest().substr(17), "none"},
      {"fields missing", "DataVersion 1.00,PC鋼より線アンカー（標準型A）,12.7mm,E5-1,", "-1"},
      {"empty", "", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bas_Gaisan::Choice().strFileNameT = "before";
    EXPECT_EQ(Flag(Event(Transaction::Poke, "GAISAN_KOHI", c.request)), ipc::kDdeFack);
    const std::string reply = Advise("PRICE_RESULT");
    EXPECT_EQ(reply, std::string(c.reply) == "none" ? "none" : std::string(c.reply) + '\0');
  }
  // The total of 0 still left the request's cost choices.
  std::string t = CostRequest("PC鋼より線アンカー（標準型A）", "0");
  clsEstyCalc c;
  EXPECT_FALSE(VEK3DRead::ReadDdeData(t, c));
  EXPECT_EQ(bas_Gaisan::Choice().strFileNameT, "Tanka.t180");
  EXPECT_EQ(bas_Gaisan::Choice().strFileNameB, "Bugakari.b180");
  // A request naming cost files that do not exist reports no cost.
  std::string missing = CostRequest();
  missing.replace(missing.find("Tanka.t180"), 10, "Nothing.t180");
  msgbox::Recorder rec;
  EXPECT_EQ(Flag(Event(Transaction::Poke, "GAISAN_KOHI", missing)), ipc::kDdeFack);
  EXPECT_EQ(Advise("PRICE_RESULT"), std::string("-1") + '\0');
}

// Bounded fuzzing of what a client sends: random transactions on the
// service's items and on random names, with random bytes or a cost request
// with bytes changed. The callback always answers: a flag of FACK or
// not processed, and advise data of text and its one zero byte.
TEST_F(DdeProtocolTest, DamagedTransactionsAreAnsweredWithoutHarm) {
  const std::string request = CostRequest();
  const char* items[] = {"TENDON_KIKAKU", "GAISAN_KOHI", "PRICE_RESULT", "SET_TENDON", "APPLI_END",
                         "FOREGROUND",    "CALC_GAISAN_KOHI", "DDE_KOZO_PRINT"};
  const Transaction kinds[] = {Transaction::Connect, Transaction::AdviseStart, Transaction::AdviseStop,
                               Transaction::AdviseRequest, Transaction::Request, Transaction::Poke,
                               Transaction::Execute, Transaction::Disconnect};
  std::mt19937 rng(250101);
  auto bytes = [&](size_t n) {
    std::string b(n, '\0');
    for (char& c : b) c = static_cast<char>(rng());
    return b;
  };
  for (int round = 0; round < 400; ++round) {
    ipc::DdeEvent e;
    e.type = kinds[rng() % std::size(kinds)];
    e.item = rng() % 3 ? std::string(items[rng() % std::size(items)]) : bytes(rng() % 24);
    if (rng() % 4 == 0) e.item += bytes(1 + rng() % 4);
    // Only the cost poke reads a request; the summary items get bytes that
    // can never be one, so that no window is asked for.
    if (e.type == Transaction::Poke && vb::FromCP932(e.item) == "GAISAN_KOHI" && rng() % 2) {
      e.data = vb::ToCP932(request);
      for (int k = 0, n = 1 + static_cast<int>(rng() % 6); k < n; ++k)
        e.data[rng() % e.data.size()] = static_cast<char>(rng() % 2 ? ',' : rng());
    } else {
      e.data = bytes(rng() % 80);
      if (e.type == Transaction::Poke && e.data.rfind("DataVersion", 0) == 0) e.data[0] = 'x';
    }
    SCOPED_TRACE(round);
    ipc::DdeAnswer a;
    ASSERT_NO_THROW(a = basDDEmodule::DdeCallback(e));
    EXPECT_TRUE(a.flag == ipc::kDdeFack || a.flag == ipc::kDdeNotProcessed);
    if (a.data) {
      ASSERT_FALSE(a.data->empty());
      EXPECT_EQ(a.data->back(), '\0');
    }
    w.active = rng() % 2;
  }
}

TEST(DdeFormCore, InformationRowsAndReplies) {
  const auto rows = ddeform::InformRows("EHDアンカーHP,12.7mm,E5-2,-9e32,90,366,312,");
  EXPECT_EQ(rows[0].name, "鋼材名：EHDアンカーHP");
  EXPECT_EQ(rows[1].value, "12.7mm");
  EXPECT_EQ(rows[2].value, "E5-2");
  EXPECT_EQ(rows[3].value, "--- (mm)");
  EXPECT_EQ(rows[4].value, "90 (mm)");
  EXPECT_EQ(rows[5].value, "366  (kN)");
  EXPECT_EQ(rows[6].value, "312  (kN)");
  EXPECT_EQ(rows[7].name, "");
  const auto cancelled = ddeform::InformRows("CANCELED");
  EXPECT_EQ(cancelled[0].name, "鋼材名： ---");
  EXPECT_EQ(cancelled[1].value, "---");
  EXPECT_EQ(cancelled[2].value, "---");
  EXPECT_EQ(cancelled[3].value, "0 (mm)");
  EXPECT_EQ(cancelled[6].value, "0  (kN)");
  EXPECT_EQ(ddeform::InformRows("a,b,c,15.0,12.7,")[3].value, "15 (mm)");

  typCOND_CHOICE c;
  c.bytDigTypeANC = 1;
  c.bytAssembleType = 2;
  c.strFileNameT = "T.t180";
  c.strFileNameB = "B.b180";
  EXPECT_EQ(ddeform::GaisanSettingsReply(true, c), "DIALOGRETURN,1,2,T.t180,B.b180");
  EXPECT_EQ(ddeform::GaisanSettingsReply(false, c), "SERVERCANCEL,-,-,-,-");
  typESTY_RESULT r;
  r.lngSumAnc = 0;
  EXPECT_EQ(ddeform::PriceResultText(r, nullptr), std::string("0,(No Information)[EOF],") + '\0');
  EXPECT_EQ(ddeform::AppTitle(18, 2), "Korvel Version 18.02");
  EXPECT_EQ(ddeform::AppTitle(18, 10), "Korvel Version 18.1");
}
