#include <gtest/gtest.h>

#include "reaction/settings/core/ProductTexts.h"
#include "reaction/settings/core/SettingRules.h"

using namespace hansetting;

namespace {

std::shared_ptr<VbCollection> Sizes(std::initializer_list<int32_t> v) {
  auto c = std::make_shared<VbCollection>();
  for (int32_t x : v) c->Add(VbVariant::Long(x));
  while (c->Count() < 5) c->Add(VbVariant::Long(kNotEnteredLngHan));
  return c;
}
constexpr int32_t B = kNotEnteredLngHan;

}  // namespace

TEST(SettingLeaveChecks, FirstFailingCheckInTableOrder) {
  struct Case {
    const char* what;
    std::function<void(typHanInf&, typHan2Inf&, CDataUragome&)> set;
    std::string expected;  // "" passes
  };
  const std::vector<Case> cases = {
      {"nothing to check", [](auto&, auto&, auto&) {}, ""},
      {"elastic model without K", [](auto& h, auto&, auto&) { h.Kouzou = 1; h.HariDan = 2.5f; },
       "地盤反力係数が入力されていません。\r[作用荷重]より入力して下さい。"},
      {"elastic model without E", [](auto& h, auto&, auto&) { h.Kouzou = 1; h.Jiban = 3.8f; },
       "梁の弾性係数が入力されていません。\r[作用荷重]より入力して下さい。"},
      {"universal board has no K and E", [](auto& h, auto&, auto&) { h.Kouzou = 1; h.Type_Han = 24; }, ""},
      {"bearing check without qa", [](auto& h, auto&, auto&) { h.IsSiji = -1; },
       "地盤の許容支持力が入力されていません。\r[地盤支持力・Tdの補正]より入力して下さい。"},
      {"no bearing check, qa 0", [](auto& h, auto&, auto&) { h.IsSiji = 0; }, ""},
      {"backfill off: its record is not looked at",
       [](auto&, auto&, auto& u) { u.TankaType = 1; u.SetSizeList = Sizes({30, B, 20}); u.Ritu = -32768; }, ""},
      {"sizes 30, blank, 20",
       [](auto&, auto&, auto& u) { u.IsUragome = -1; u.TankaType = 1; u.SetMortarH = 5; u.SetSizeList = Sizes({30, B, 20}); },
       "裏込め工の単価設定の受圧板寸法が間違っています。\n\n※左側から順に数値を入力してください。空白はOKです。"},
      {"user prices without thickness",
       [](auto&, auto&, auto& u) { u.IsUragome = -1; u.TankaType = 1; u.SetSizeList = Sizes({30, B, 40}); },
       "概算工事費設定のモルタルの平均厚さが未入力です。"},
      {"registered prices, no thickness chosen", [](auto&, auto&, auto& u) { u.IsUragome = -1; },
       "概算工事費設定のモルタルの平均厚さが未選択です。"},
      {"registered thickness 0 is a choice", [](auto&, auto&, auto& u) { u.IsUragome = -1; u.RegMortarHIndex = 0; }, ""},
      {"no construction rate",
       [](auto&, auto&, auto& u) { u.IsUragome = -1; u.RegMortarHIndex = 0; u.Ritu = -32768; },
       "概算工事費設定の裏込め工の施工率が未入力です。"},
      {"fixed added thickness missing",
       [](auto&, auto&, auto& u) { u.IsUragome = -1; u.RegMortarHIndex = 0; u.IsAddPlate = -1; u.MortarHType = 1; },
       "自動計算時の反力体厚さに含める裏込め厚さが未入力です。"},
      {"ZIVOV cover 0 is entered", [](auto& h, auto& h2, auto&) { h.Type_Han = 5; h.G_Jiban = 300; h2.Zivov_c = 0; }, ""},
      {"ZIVOV cover not entered", [](auto& h, auto& h2, auto&) { h.Type_Han = 5; h.G_Jiban = 300; h2.Zivov_c = -1e308; },
       "ZIVOV詳細設定の芯かぶりが未入力です。"},
      {"ZIVOV ground bearing 0", [](auto& h, auto&, auto&) { h.Type_Han = 5; },
       "ZIVOV詳細設定の地盤の限界支持力が未入力です。"},
  };
  for (const Case& c : cases) {
    typHanInf h{};
    typHan2Inf h2{};
    CDataUragome u;
    c.set(h, h2, u);
    EXPECT_EQ(LeaveCheckMessage(h, h2, u), c.expected) << c.what;
  }
}

TEST(SettingLeaveChecks, PlateSizesMayHaveBlanksAndEqualNeighbours) {
  EXPECT_FALSE(CheckUragomeSizeOrder(*Sizes({30, B, 20})));
  EXPECT_TRUE(CheckUragomeSizeOrder(*Sizes({30, B, 40})));
  EXPECT_TRUE(CheckUragomeSizeOrder(*Sizes({})));
  EXPECT_TRUE(CheckUragomeSizeOrder(*Sizes({20, 20})));
  EXPECT_FALSE(CheckUragomeSizeOrder(*Sizes({B, 50, B, B, 49})));
  // The grid hands its cells over as texts.
  VbCollection texts;
  for (const char* s : {"100", "200", "", "150", ""}) texts.Add(VbVariant::String(s));
  EXPECT_FALSE(CheckUragomeSizeOrder(texts));
}

TEST(SettingLeave, StoresBearingStrengthAndResetsBeamWidthFormulaOnTypeChange) {
  CDataSeinouKeisuu s;
  s.fck = 18;
  struct Case {
    int16_t type, method, typeAtOpen;
    float shiatsu1;
    int16_t harihaba;
  };
  // Kyoyou(1) is 24, the earlier Shiatsu(1) 7 and Type_Harihaba 5; types above 4
  // (the universal board too) keep Shiatsu(1).
  for (const Case& c : {Case{0, 0, 0, 18, 5}, Case{0, 1, 0, 24, 5}, Case{3, 0, 3, 24, 5}, Case{7, 0, 7, 7, 5},
                        Case{24, 1, 2, 7, 1}, Case{2, 1, 30, 24, 2}}) {
    typHanInf h{};
    h.Type_Han = c.type;
    h.WakuCalcType = c.method;
    h.Kyoyou[1][1] = 24;
    h.Shiatsu[1][1] = 7;
    h.Type_Harihaba = 5;
    StoreOnLeave(h, s, c.typeAtOpen);
    EXPECT_EQ(h.Shiatsu[1][1], c.shiatsu1) << c.type;
    EXPECT_EQ(h.Type_Harihaba, c.harihaba) << c.type;
  }
}

TEST(SettingTypes, GroupsRememberTheLastTypeOfEach) {
  std::array<int16_t, 3> last{-32768, -32768, -32768};
  RememberGroupType(last, 18);
  EXPECT_EQ(last, (std::array<int16_t, 3>{0, 8, 18}));
  RememberGroupType(last, 4);
  EXPECT_EQ(last, (std::array<int16_t, 3>{4, 8, 18}));
  EXPECT_EQ(GetTypeGroup(24), 0);
  EXPECT_EQ(GetTypeGroup(23), 1);
  EXPECT_EQ(GetTypeGroup(21), 2);
  EXPECT_EQ(GetTypeGroup(99), 2);
}

TEST(SettingTypes, CushionFrameTypeOfTheCostViewers) {
  struct Case {
    int16_t type;
    std::function<void(typHanInf&, typHan2Inf&)> set;
    int16_t expected;
  };
  for (const Case& c : std::vector<Case>{
           {6, [](auto& h, auto&) { h.Type_PC[0] = 1; }, 1},
           {12, [](auto& h, auto&) { h.Type_KTB = 3; }, 1},
           {12, [](auto& h, auto&) { h.Type_KTB = 2; }, 2},
           {16, [](auto& h, auto&) { h.Type_KAL[0] = 1; }, 0},
           {16, [](auto& h, auto&) { h.Type_KAL[0] = 2; }, 1},
           {11, [](auto& h, auto&) { h.Type_FFU = 1; }, 2},
           {22, [](auto&, auto& h2) { h2.Type_ASRC = 1; }, 2},
           {19, [](auto&, auto&) {}, 1},
           {4, [](auto&, auto&) {}, 2},
           {24, [](auto&, auto&) {}, -1},
           {13, [](auto&, auto&) {}, -1},
       }) {
    typHanInf h{};
    typHan2Inf h2{};
    h.Type_Han = c.type;
    c.set(h, h2);
    EXPECT_EQ(GetZabutonType(h, h2), c.expected) << c.type;
  }
}

TEST(SubgradeCalculator, WorkedExampleAndEdges) {
  // Av = 1.0 m2, Eo = 28000 kN/m2, alpha = 1: Bv = 1.0000;
  // Kvo = 28000 / 0.3 / 10^4 = 9.333 -> 9.33;
  // K = 9.33 x (1.0 / 0.3)^(-3/4) = 9.33 x 0.40536 = 3.782 -> 3.8.
  SubgradeResult r = CalcSubgrade({1.0, 28000, 1, true, true, true});
  EXPECT_DOUBLE_EQ(r.Bv, 1.0);
  EXPECT_FLOAT_EQ(static_cast<float>(r.Kvo), 9.33f);
  EXPECT_FLOAT_EQ(static_cast<float>(r.K), 3.8f);
  EXPECT_EQ(SubgradeRangeMessage(r.K), "");
  // Av = 0.09 gives Bv = 0.3 and the factor 1: K is Kvo to one decimal (9.3).
  r = CalcSubgrade({0.09, 28000, 1, true, true, true});
  EXPECT_FLOAT_EQ(static_cast<float>(r.Bv), 0.3f);
  EXPECT_FLOAT_EQ(static_cast<float>(r.K), 9.3f);
  // Bv above 0.3 makes K smaller than Kvo: Av = 4 -> Bv 2, 9.33 x (2/0.3)^-0.75 = 2.24 -> 2.2.
  r = CalcSubgrade({4, 28000, 1, true, true, true});
  EXPECT_FLOAT_EQ(static_cast<float>(r.K), 2.2f);
  // An emptied box counts as 0 whatever number it kept.
  r = CalcSubgrade({1.0, 28000, 1, true, false, true});
  EXPECT_EQ(r.Kvo, 0);
  EXPECT_EQ(r.K, 0);
  EXPECT_EQ(SubgradeRangeMessage(0),
            "算出された地盤反力係数 K が入力範囲を越えました。\r入力制限 ： 0.1～9999.9 (kN/m3)\r\r値を見直してください。");
}

// The limits 0.1 and 9999.9 themselves are taken. With Av = 0.09 (Bv 0.3,
// factor 1) K is Kvo = alpha x Eo / 3000 to one decimal:
// 30 x 999990 / 3000 = 9999.9; 30 x 999999 / 3000 = 9999.99 -> 10000.0;
// 1 x 150 / 3000 = 0.05 -> 0.1; 1 x 120 / 3000 = 0.04 -> 0.0.
TEST(SubgradeCalculator, RangeLimitsThemselvesAreTaken) {
  const struct {
    double eo, alfa, k;
    bool taken;
  } cases[] = {
      {999990, 30, 9999.9, true},
      {999999, 30, 10000.0, false},
      {150, 1, 0.1, true},
      {120, 1, 0, false},
  };
  for (const auto& c : cases) {
    const SubgradeResult r = CalcSubgrade({0.09, c.eo, c.alfa, true, true, true});
    EXPECT_FLOAT_EQ(static_cast<float>(r.K), static_cast<float>(c.k)) << c.eo;
    EXPECT_EQ(SubgradeRangeMessage(r.K).empty(), c.taken) << c.eo;
  }
}

TEST(ConditionForms, GroundBearingLine) {
  const std::string kN = "(kN/m2)";
  typHanInf h{};
  h.IsSiji = 0;
  h.q = 150;
  EXPECT_EQ(JibanshijiLine(h, kN).text, "※ 地盤の許容支持力の検討をしない");
  EXPECT_EQ(JibanshijiLine(h, kN).verdict, "");
  h.IsSiji = -1;
  h.Siji = 150;
  EXPECT_EQ(JibanshijiLine(h, kN).text, "地盤支持力 q = 150(kN/m2) ≦ qa = 150(kN/m2)→");
  EXPECT_EQ(JibanshijiLine(h, kN).verdict, "OK");
  h.q = 151;
  EXPECT_EQ(JibanshijiLine(h, kN).verdict, "OUT");
  h.q = 0;
  EXPECT_EQ(JibanshijiLine(h, kN).text, "地盤支持力 q =  **** (kN/m2) ≦ qa = 150(kN/m2)→");
  EXPECT_EQ(JibanshijiLine(h, kN).verdict, "");
  // Gravitational values under their own unit.
  h.q = 12.5f;
  h.Siji = 30;
  EXPECT_EQ(JibanshijiLine(h, "(tf/m2)").text, "地盤支持力 q = 12.5(tf/m2) ≦ qa = 30(tf/m2)→");
  // 3 spans of 2.00 m with 0.50 m overhangs: 7.00 m; the elastic model la + lb.
  EXPECT_FLOAT_EQ(FrameLength(0, 3, 2.0f, 0.5f, 0.5f), 7.0f);
  EXPECT_FLOAT_EQ(FrameLength(1, 3, 2.0f, 1.25f, 1.25f), 2.5f);
}

TEST(ProductPanel, PicturesTablesAndLinks) {
  EXPECT_EQ(NijiPictureFile(11, 2), "FFUスクエアRF.bmp");
  EXPECT_EQ(NijiPictureFile(11, 0), "FFUクロス.bmp");
  EXPECT_EQ(NijiPictureFile(6, -1), "");
  EXPECT_EQ(NijiPictureFile(8, 2), "");
  EXPECT_EQ(NijiPictureFile(24, 7), "ユニバーサルボード.bmp");
  EXPECT_EQ(NijiPictureFile(3, 0), "");
  auto t = TypeTable(12);
  EXPECT_EQ(t[3].header, "オクト(全面緑化型)");
  EXPECT_EQ(t[3].thickness, "160");
  t = TypeTable(21);
  EXPECT_EQ(t[0].header, "クロス");
  EXPECT_EQ(t[0].load, "-");
  EXPECT_EQ(t[2].load, "220～780");
  t = TypeTable(5);
  for (const SizeRow& r : t) EXPECT_EQ(r.header + r.load + r.thickness + r.weight, "----");
  EXPECT_EQ(TypeTable(19)[1].header, "DSタイプ");
  EXPECT_EQ(FeatureLines(9)[2], FeatureLines(10)[2]);
  EXPECT_EQ(FeatureLines(7)[3], FeatureLines(8)[3]);
  EXPECT_TRUE(IsWebAddress("https://example.jp/page#AS"));
  EXPECT_TRUE(IsWebAddress("HTTP://example.jp/"));
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "ftp://x", "https://a b", "c:\\x.exe", ""})
    EXPECT_FALSE(IsWebAddress(bad)) << bad;
}

// Each cell of the safety-factor grid edits its own factor: the joined
// ultimate cells index 1, row 5 index 2, the member factor by row; the
// serviceability γs and the captions edit nothing.
TEST(SafetyFactorGrid, CellsEditTheirFactors) {
  struct Case {
    int col, row;
    char field;
    int16_t index;
  } cases[] = {{1, 1, 'C', 1}, {1, 3, 'C', 1}, {1, 5, 'C', 2}, {2, 4, 'S', 1}, {4, 1, 'b', 1},
               {4, 4, 'b', 4}, {3, 5, 'b', 5}, {4, 5, 'b', 5}, {5, 2, 'a', 1}, {5, 5, 'a', 2},
               {6, 1, 'f', 1}, {6, 5, 'f', 2}, {7, 4, 'i', 1}, {7, 5, 'i', 2}};
  for (const Case& c : cases) {
    CDataGammaKeisuu k;
    SetSafetyFactorAt(k, c.col, c.row, 1.23f);
    EXPECT_FLOAT_EQ(SafetyFactor(k, {0, 0, c.field, c.index}), 1.23f) << c.col << "," << c.row;
    // Nothing else changed.
    CDataGammaKeisuu fresh;
    SetSafetyFactorAt(fresh, c.col, c.row, 1.23f);
    for (const FactorCell& other : SafetyFactorCells()) {
      if (other.field != c.field || other.index != c.index) {
        EXPECT_EQ(SafetyFactor(fresh, other), vb::kNotEnteredSng) << c.col << "," << c.row;
      }
    }
  }
  CDataGammaKeisuu k;
  SetSafetyFactorAt(k, 8, 1, 1.0f);
  SetSafetyFactorAt(k, 1, 6, 1.0f);
  SetSafetyFactorAt(k, 1, 0, 1.0f);
  EXPECT_FALSE(k.CheckModify(CDataGammaKeisuu{}));
}
