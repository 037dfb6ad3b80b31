// The eighteen values the frame-drawing hand-off sets, from the chosen
// arrangement of the allowable-stress screen and from a limit-state
// candidate, worked out by hand.
#include <gtest/gtest.h>

#include "reaction/results/core/FrameDrawing.h"

namespace {

basKikaku::KikakuTables Bars() {
  basKikaku::KikakuTables t;
  t.KoIkeiTable.resize(4);
  const std::pair<const char*, double> bars[] = {{"D10", 9.53}, {"D13", 12.7}, {"D16", 15.9}};
  for (size_t i = 0; i < 3; ++i) {
    t.KoIkeiTable[i + 1].IsUse = true;
    t.KoIkeiTable[i + 1].Yobikei = bars[i].first;
    t.KoIkeiTable[i + 1].Phai = bars[i].second;
  }
  return t;
}

CDataDanmenCommon Common() {
  CDataDanmenCommon c;
  c.SuiheiAki = 25;
  return c;
}

TEST(FrameDrawing, AllowableArrangementOfTheSecondDirectionWithStirrupsWithoutSpacing) {
  const basKikaku::KikakuTables t = Bars();
  typHanInf h{};
  h.Type_Han = 0;
  h.Kouzou = 0;
  h.Buntan = 2;  // direction 2 is the calculated one
  h.WakuKeijou[1][1] = 2;
  h.WakuKeijou[2][1] = 2.0f;
  h.WakuKeijou[5][1] = 5.0f;
  h.WakuKeijou[1][2] = 2;
  h.WakuKeijou[2][2] = 1.8f;
  h.WakuKeijou[5][2] = 4.6f;
  h.DanmenKeijou[1][1] = 400;
  h.DanmenKeijou[1][2] = 400;
  h.DanmenKeijou[2][2] = 350;
  h.DanmenKeijou[3][2] = 290;
  h.Shiatsu[1][1] = 24;
  h.Shiatsu[1][3] = 90;
  h.Type_CalcHaitiLen = 1;
  h.HaitiLenKeijyou[2][1] = 60;
  h.Kyoyou[1][6] = 160;
  h.Kyoyou[1][5] = 1.4f;
  hanresults::typPrnHari chosen;
  chosen.TekkinName = "D13";
  chosen.TekkinNum = 5;
  chosen.StirrupName = "D10";
  chosen.StirrupPitch = 0;
  CDataStirrupRange stirrups;
  stirrups.IndexTekkin = 1;

  selvo::SelvoData d;
  hanresults::FillFrameDrawing(d, h, Common(), hanresults::AllowableReinforcement(h, chosen, stirrups, t));
  // Spans l (supports); section of direction 2; p = 400 - 2 x 60 + 12.7 =
  // 292.7; cover (400 - 2 x 9.53 - 292.7) / 2 = 44.12 -> 44; development
  // 12.7 x 160 / (4 x 1.4) = 362.857 -> 363.
  const std::vector<std::pair<const char*, const char*>> texts = {
      {"SpanY", "1.8"},        {"SpanX", "2"},       {"Width", "400"},
      {"Height", "350"},       {"Depth", "290"},     {"HoleDiameter", "90"},
      {"Material", "コンクリート"}, {"ConcreteStrength", "f'ck=24N/mm2"}, {"MainBar", "D13"},
      {"MainBarCount", "5"},   {"MainBarPitch", "37.7"}, {"Stirrup", "D10"},
      {"StirrupSpacing", ""},  {"SideCover", "44"},  {"DevelopmentLength", "363"}};
  for (const auto& [name, text] : texts) EXPECT_EQ(d.Text(name), text) << name;
  EXPECT_EQ(d.Integer("MainBarDiameter"), 13);
  EXPECT_EQ(d.Boolean("HasStirrup"), true);
  EXPECT_EQ(d.Integer("StirrupDiameter"), 10);
}

TEST(FrameDrawing, LimitStateCandidateOfASprayedBeamFrameWithoutStirrupsOrLap) {
  const basKikaku::KikakuTables t = Bars();
  typHanInf h{};
  h.Type_Han = 1;
  h.FukitukeZai = "モルタル";
  h.Kouzou = 1;  // beam on elastic ground: beam lengths
  h.WakuKeijou[1][1] = 3;
  h.WakuKeijou[2][1] = 2.0f;
  h.WakuKeijou[5][1] = 7.5f;
  h.WakuKeijou[1][2] = 0;  // no spans in direction 2
  h.WakuKeijou[5][2] = 3.0f;
  h.DanmenKeijou[1][1] = 300;
  h.DanmenKeijou[2][1] = 300;
  h.DanmenKeijou[3][1] = 240;
  h.Shiatsu[1][1] = 18;
  h.Shiatsu[1][3] = 90;
  CResSeinouItem item;
  item.ResTekkinInf->BarTables(&t);
  item.ResTekkinInf->YobikeiIndex = 3;  // D16, 15.9 mm
  item.ResTekkinInf->n = 4;
  item.ResTekkinInf->HaitiLen = 200;
  CDataStirrupRange stirrups;
  stirrups.IsSelect = 0;

  selvo::SelvoData d;
  hanresults::FillFrameDrawing(d, h, Common(), hanresults::LimitStateReinforcement(item, stirrups));
  // Pitch 25 + 15.9 = 40.9; cover without stirrups (300 - 200) / 2 = 50;
  // no lap length: no development length.
  const std::vector<std::pair<const char*, const char*>> texts = {
      {"SpanY", ""},           {"SpanX", "7.5"},     {"Width", "300"},
      {"Material", "吹付モルタル"}, {"ConcreteStrength", "f'ck=18N/mm2"}, {"MainBar", "D16"},
      {"MainBarCount", "4"},   {"MainBarPitch", "40.9"}, {"Stirrup", ""},
      {"StirrupSpacing", ""},  {"SideCover", "50"},  {"DevelopmentLength", ""}};
  for (const auto& [name, text] : texts) EXPECT_EQ(d.Text(name), text) << name;
  EXPECT_EQ(d.Integer("MainBarDiameter"), 16);
  EXPECT_EQ(d.Boolean("HasStirrup"), false);
  EXPECT_EQ(d.Integer("StirrupDiameter"), 0);
}

// A limit-state candidate with stirrups: four D13 bars over L 220 with two
// legs of D10 at 250 and a lap length of 445 in a cast-in-place beam 300
// wide. The stirrup values come from the candidate, not from the stirrup
// range (whose row here is another bar): diameter CInt(9.53) = 10, side cover
// ⌊(300 − 2 x 9.53 − 220) / 2 = 30.47⌋ = 30; pitch 25 + 12.7 = 37.7.
TEST(FrameDrawing, LimitStateCandidateWithStirrupsAndLap) {
  const basKikaku::KikakuTables t = Bars();
  typHanInf h{};
  h.Type_Han = 0;
  h.Kouzou = 0;
  h.WakuKeijou[1][1] = 2;
  h.WakuKeijou[2][1] = 2.5f;
  h.WakuKeijou[1][2] = 1;
  h.WakuKeijou[2][2] = 2.0f;
  h.DanmenKeijou[1][1] = 300;
  h.DanmenKeijou[2][1] = 300;
  h.DanmenKeijou[3][1] = 240;
  h.Shiatsu[1][1] = 24;
  h.Shiatsu[1][3] = 100;
  CResSeinouItem item;
  item.ResTekkinInf->BarTables(&t);
  item.ResTekkinInf->YobikeiIndex = 2;  // D13, 12.7 mm
  item.ResTekkinInf->n = 4;
  item.ResTekkinInf->HaitiLen = 220;
  item.ResStirrupInf->Yobikei = "D10";
  item.ResStirrupInf->Phaiw = 9.53f;
  item.ResStirrupInf->nw = 2;
  item.ResStirrupInf->s = 250;
  item.ResTugite->ld = 445;
  CDataStirrupRange stirrups;
  stirrups.IsSelect = vb::vbTrue;
  stirrups.IndexTekkin = 3;

  selvo::SelvoData d;
  hanresults::FillFrameDrawing(d, h, Common(), hanresults::LimitStateReinforcement(item, stirrups));
  const std::vector<std::pair<const char*, const char*>> texts = {
      {"SpanY", "2"},          {"SpanX", "2.5"},     {"Width", "300"},
      {"Material", "コンクリート"}, {"ConcreteStrength", "f'ck=24N/mm2"}, {"MainBar", "D13"},
      {"MainBarCount", "4"},   {"MainBarPitch", "37.7"}, {"Stirrup", "D10"},
      {"StirrupSpacing", "250"}, {"SideCover", "30"}, {"DevelopmentLength", "445"}};
  for (const auto& [name, text] : texts) EXPECT_EQ(d.Text(name), text) << name;
  EXPECT_EQ(d.Integer("MainBarDiameter"), 13);
  EXPECT_EQ(d.Boolean("HasStirrup"), true);
  EXPECT_EQ(d.Integer("StirrupDiameter"), 10);
}

TEST(FrameDrawing, DoublyReinforcedOrTwoSectionFramesAreRefused) {
  const struct {
    int16_t haikin, danmen;
    bool refused;
  } cases[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}, {1, 1, true}};
  for (const auto& c : cases) {
    typHanInf h{};
    h.Type_Haikin = c.haikin;
    h.Type_Danmen = c.danmen;
    EXPECT_EQ(hanresults::SelvoRefused(h), c.refused) << c.haikin << " " << c.danmen;
  }
}

}  // namespace
