// The facade's editor members pick the window by their arguments and open
// nothing for an index they do not know.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reaction/facade/EditorHost.h"
#include "reaction/facade/VandraState.h"
#include "reaction/facade/clsHanryoku.h"

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace editorentriestest {

struct Recording : vandra::EditorHost {
  std::vector<std::string> calls;
  typHanInf* han = nullptr;
  typHan2Inf* han2 = nullptr;
  float chosen = 0;  // a diameter the user picks, 0 for none

  void ShowKozai(int w) override { calls.push_back("kozai" + std::to_string(w)); }
  void ShowKyoyo(int i) override { calls.push_back("kyoyo" + std::to_string(i)); }
  void ShowNiji(int16_t t, bool e, typHanInf& h, typHan2Inf& h2) override {
    calls.push_back("niji" + std::to_string(t) + (e ? "e" : "v"));
    han = &h;
    han2 = &h2;
  }
  void ShowAnzenKeisuu(const std::string& w) override { calls.push_back("anzen " + w); }
  bool ShowHakonuki(float& d1, bool c) override {
    calls.push_back(c ? "hako-edit" : "hako-choose");
    if (c || chosen == 0) return false;
    d1 = chosen;
    return true;
  }
  bool ShowDanmen(int16_t t, bool e, bool s, bool k, int32_t, int32_t, int32_t, int32_t) override {
    calls.push_back("danmen" + std::to_string(t) + (e ? "E" : "-") + (s ? "S" : "-") + (k ? "K" : "-"));
    return e;
  }
};

struct EditorEntries : ::testing::Test {
  Recording host;
  clsHanryoku han;
  void SetUp() override { vandra::SetEditorHost(&host); }
  void TearDown() override { vandra::SetEditorHost(nullptr); }
};

}  // namespace editorentriestest

using editorentriestest::EditorEntries;

TEST_F(EditorEntries, EachIndexOpensItsWindowOrNothing) {
  han.mnuSetTekkin();
  for (int16_t i : {0, 1, 2, 3, 4, 5}) han.mnuSetKouzai(i);
  for (int16_t i : {-1, 0, 1, 2, 3}) han.mnuSetKyoyo(i);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"kozai1", "kozai2", "kozai3", "kozai4", "kozai5", "kyoyo0", "kyoyo1",
                                                  "kyoyo2"}));
}

TEST_F(EditorEntries, SizeTablesByTypeCode) {
  for (int16_t t : {4, 9, 10, 13, 24, 25, -1}) han.mnuSetNiji(t, true);
  EXPECT_TRUE(host.calls.empty());
  han.mnuSetNiji(22, false);
  han.mnuSetZivov();
  han.mnuSetNiji(5, true);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"niji22v", "niji5e", "niji5e"}));
  // The editor works on the component's working records.
  EXPECT_EQ(host.han, &vandra::g.HanInf);
  EXPECT_EQ(host.han2, &vandra::g.Han2Inf);
}

TEST_F(EditorEntries, BoxOutDiameterAndSections) {
  float d1 = 65;
  EXPECT_FALSE(han.mnuSetAncHakonuki(d1, true));
  EXPECT_FALSE(han.mnuSetAncHakonuki(d1, false));
  EXPECT_FLOAT_EQ(d1, 65);  // nothing chosen: kept
  host.chosen = 89;
  EXPECT_TRUE(han.mnuSetAncHakonuki(d1, false));
  EXPECT_FLOAT_EQ(d1, 89);
  EXPECT_TRUE(han.mnuHDanmenShow(24, true, false, true, 0, 0, 9000, 12000));
  EXPECT_FALSE(han.mnuHDanmenShow(3, false, true, true, 0, 0, 9000, 12000));
  EXPECT_EQ(host.calls.back(), "danmen3-SK");
  // Without a host nothing opens.
  vandra::SetEditorHost(nullptr);
  EXPECT_FALSE(han.mnuHDanmenShow(0, true, false, true, 0, 0, 0, 0));
}

// The safety factors are edited for the frame material of the current body:
// the sprayed frame's own material, concrete for every other kind.
TEST_F(EditorEntries, SafetyFactorsForTheCurrentFrameMaterial) {
  typHanInf h{};
  h.Type_Han = hantype::Fukituke;
  h.FukitukeZai = "モルタル";
  han.HanData(h);
  han.mnuSetAnzenKeisuu();
  h.Type_Han = hantype::KAL;
  han.HanData(h);
  han.mnuSetAnzenKeisuu();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"anzen モルタル", "anzen コンクリート"}));
}
