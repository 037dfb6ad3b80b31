#include "MainEXE/shell/startup/HanInputCheck.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <functional>

#include "platform/msgbox/MsgBox.h"
#include "platform/vb/vb.h"

using namespace menuchecks;

namespace {

constexpr float kUnset = vb::kNotEnteredSng;

// Everything any type needs is entered.
struct Inputs {
  typHanInf han{};
  CDataSeinouKeisuu seinou;
  Inputs() {
    han.Type_Han = hantype::Genba;
    han.WakuCalcType = 0;
    for (int j = 1; j <= 6; ++j) han.Kyoyou[1][j] = 1.0f;
    han.G_Jiban = 1.0f;
    auto& g = *seinou.GammaKeisuu;
    for (int16_t i = 1; i <= 2; ++i) {
      g.SetGammaC(i, 1.3f);
      g.SetGammaS(i, 1.0f);
      g.SetGammaa(i, 1.1f);
      g.SetGammaf(i, 1.0f);
      g.SetGammai(i, 1.2f);
    }
    for (int16_t i = 1; i <= 5; ++i) g.SetGammab(i, 1.15f);
    seinou.fck = 18;
    seinou.Ec = 22;
    seinou.fyk = 345;
    seinou.Es = 200;
    seinou.fwyk = 345;
  }
};

struct CheckCase {
  const char* what;
  std::function<void(Inputs&)> change;
  int16_t code;
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what << " -> " << c.code; }

class HanInputCodes : public ::testing::TestWithParam<CheckCase> {};

TEST_P(HanInputCodes, FirstGapWins) {
  Inputs in;
  GetParam().change(in);
  EXPECT_EQ(CheckHanInput1(in.han, in.seinou), GetParam().code) << GetParam().what;
  EXPECT_EQ(CheckHanInputForAuto(in.han, in.seinou), GetParam().code) << GetParam().what;
}

void AllowableStress(Inputs& in) { in.han.WakuCalcType = 1; }

INSTANTIATE_TEST_SUITE_P(
    Table, HanInputCodes,
    ::testing::Values(
        CheckCase{"complete frame, limit state", [](Inputs&) {}, 0},
        CheckCase{"bearing capacity used but 0",
                  [](Inputs& in) { in.han.IsSiji = vb::vbTrue; in.han.Siji = 0; }, 2},
        CheckCase{"bearing capacity not used",
                  [](Inputs& in) { in.han.IsSiji = vb::vbFalse; in.han.Siji = kUnset; }, 0},
        CheckCase{"frame allowable, design strength",
                  [](Inputs& in) { AllowableStress(in); in.han.Kyoyou[1][1] = kUnset; }, 3},
        CheckCase{"compressive", [](Inputs& in) { AllowableStress(in); in.han.Kyoyou[1][2] = 0; }, 4},
        CheckCase{"shear NaN",
                  [](Inputs& in) { AllowableStress(in); in.han.Kyoyou[1][3] = std::nanf(""); }, 5},
        CheckCase{"plate punching",
                  [](Inputs& in) { in.han.Type_Han = hantype::Heiban; in.han.Kyoyou[1][4] = 0; }, 6},
        CheckCase{"continuous slab punching",
                  [](Inputs& in) { in.han.Type_Han = hantype::Renzoku; in.han.Kyoyou[1][4] = -1; }, 6},
        CheckCase{"frame does not need punching",
                  [](Inputs& in) { AllowableStress(in); in.han.Kyoyou[1][4] = 0; }, 0},
        CheckCase{"frame punching and bond missing",
                  [](Inputs& in) { AllowableStress(in); in.han.Kyoyou[1][4] = 0; in.han.Kyoyou[1][5] = 0; }, 7},
        CheckCase{"tensile", [](Inputs& in) { in.han.Type_Han = hantype::Jyuji; in.han.Kyoyou[1][6] = 0; }, 8},
        CheckCase{"ZIVOV ultimate bearing",
                  [](Inputs& in) { in.han.Type_Han = hantype::ZIVOV; in.han.G_Jiban = kUnset; }, 9},
        CheckCase{"ZIVOV then allowable values",
                  [](Inputs& in) { in.han.Type_Han = hantype::ZIVOV; in.han.Kyoyou[1][2] = 0; }, 4},
        CheckCase{"fck", [](Inputs& in) { in.seinou.fck = kUnset; }, 10},
        CheckCase{"Ec", [](Inputs& in) { in.seinou.Ec = kUnset; }, 11},
        CheckCase{"fyk", [](Inputs& in) { in.seinou.fyk = kUnset; }, 12},
        CheckCase{"Es", [](Inputs& in) { in.seinou.Es = kUnset; }, 13},
        CheckCase{"fwyk", [](Inputs& in) { in.seinou.fwyk = kUnset; }, 14},
        CheckCase{"k1", [](Inputs& in) { in.seinou.k1 = kUnset; }, 15},
        CheckCase{"k2", [](Inputs& in) { in.seinou.k2 = kUnset; }, 16},
        CheckCase{"Ecsd", [](Inputs& in) { in.seinou.Ecsd = kUnset; }, 17},
        CheckCase{"TypeWa", [](Inputs& in) { in.seinou.TypeWa = vb::kNotEnteredInt; }, 18},
        CheckCase{"TypeWa 3 without k4", [](Inputs& in) { in.seinou.TypeWa = 3; in.seinou.k4 = kUnset; }, 19},
        CheckCase{"TypeWa 2 without k4", [](Inputs& in) { in.seinou.TypeWa = 2; in.seinou.k4 = kUnset; }, 0},
        CheckCase{"Sigmaa", [](Inputs& in) { in.seinou.Sigmaa = kUnset; }, 20},
        CheckCase{"a partial factor",
                  [](Inputs& in) { in.seinou.GammaKeisuu->SetGammab(5, kUnset); in.seinou.fck = kUnset; }, 21},
        CheckCase{"serviceability steel factor is not checked",
                  [](Inputs& in) { in.seinou.GammaKeisuu->SetGammaS(2, kUnset); }, 0},
        CheckCase{"sprayed frame uses the limit state too",
                  [](Inputs& in) { in.han.Type_Han = hantype::Fukituke; in.seinou.Ecsd = kUnset; }, 17},
        CheckCase{"a plate ignores the limit state values",
                  [](Inputs& in) { in.han.Type_Han = hantype::Heiban; in.seinou.fck = kUnset; }, 0},
        CheckCase{"beam on elastic foundation without subgrade reaction",
                  [](Inputs& in) { in.han.Kouzou = 1; in.han.Jiban = kUnset; in.seinou.fck = kUnset; }, 22},
        CheckCase{"beam on elastic foundation without beam coefficient",
                  [](Inputs& in) { in.han.Kouzou = 1; in.han.Jiban = 5; in.han.HariDan = 0; }, 23},
        CheckCase{"universal board",
                  [](Inputs& in) { in.han.Type_Han = hantype::Universal; in.han.Kyoyou[1][1] = 0; }, 3}));

TEST(HanInputCheck, ProductsNeedNothing) {
  typHanInf han{};
  CDataSeinouKeisuu seinou;  // every limit-state value unset
  for (int j = 1; j <= 6; ++j) han.Kyoyou[1][j] = kUnset;
  for (int16_t t = hantype::PC; t <= hantype::ESCON; ++t) {
    han.Type_Han = t;
    EXPECT_EQ(CheckHanInput1(han, seinou), 0) << t;
  }
  han.IsSiji = vb::vbTrue;
  han.Siji = kUnset;
  han.Type_Han = hantype::PC;
  EXPECT_EQ(CheckHanInput1(han, seinou), 2);
}

TEST(HanInputCheck, ClearNegativeValues) {
  typHanInf han{};
  han.Siji = kUnset;
  han.DanmenKeijou[1][1] = -0.5f;
  han.DanmenKeijou[4][2] = -3.0f;
  han.DanmenKeijou[2][1] = 0.4f;
  han.DanmenKeijou[5][1] = -1.0f;  // beyond the first four: kept
  ClearNegativeHanValues(han);
  EXPECT_EQ(han.Siji, 0.0f);
  EXPECT_EQ(han.DanmenKeijou[1][1], 0.0f);
  EXPECT_EQ(han.DanmenKeijou[4][2], 0.0f);
  EXPECT_EQ(han.DanmenKeijou[2][1], 0.4f);
  EXPECT_EQ(han.DanmenKeijou[5][1], -1.0f);
}

// Every code's two lines, for the sprayed frame of mortar: the material
// name opens the subject of codes 10, 11, 16 and 17.
TEST(HanInputCheck, EveryMessageWordForWord) {
  struct Expected {
    int16_t code;
    const char* line1;
    const char* line2;
  };
  const Expected table[] = {
      {2, "地盤の許容支持力が入力されていません。",
       "[反力体設定]より、地盤の許容支持力の入力を行って下さい。"},
      {3, "設計基準強度が入力されていません。",
       "[反力体設定]より、設計基準強度の入力を行って下さい。"},
      {4, "許容圧縮応力度が入力されていません。",
       "[反力体設定]より、許容圧縮応力度の入力を行って下さい。"},
      {5, "許容せん断応力度が入力されていません。",
       "[反力体設定]より、許容せん断応力度の入力を行って下さい。"},
      {6, "許容押抜きせん断応力度が入力されていません。",
       "[反力体設定]より、許容押抜きせん断応力度の入力を行って下さい。"},
      {7, "許容付着応力度が入力されていません。",
       "[反力体設定]より、許容付着応力度の入力を行って下さい。"},
      {8, "許容引張応力度が入力されていません。",
       "[反力体設定]より、許容引張応力度の入力を行って下さい。"},
      {9, "地盤の限界支持力が入力されていません。",
       "[反力体設定]より、地盤の限界支持力の入力を行って下さい。"},
      {10, "モルタルの設計基準強度（圧縮強度の特性値）が入力されていません。",
       "[反力体設定]より、モルタルの設計基準強度（圧縮強度の特性値）の入力を行って下さい。"},
      {11, "モルタルのヤング係数が入力されていません。",
       "[反力体設定]より、モルタルのヤング係数の入力を行って下さい。"},
      {12, "主鉄筋の引張降伏強度の特性値が入力されていません。",
       "[反力体設定]より、主鉄筋の引張降伏強度の特性値の入力を行って下さい。"},
      {13, "主鉄筋のヤング係数が入力されていません。",
       "[反力体設定]より、主鉄筋のヤング係数の入力を行って下さい。"},
      {14, "スターラップの引張降伏強度の特性値が入力されていません。",
       "[反力体設定]より、スターラップの引張降伏強度の特性値の入力を行って下さい。"},
      {15, "鋼材の表面形状がひび割れに及ぼす影響を表す係数が入力されていません。",
       "[反力体設定]より、鋼材の表面形状がひび割れに及ぼす影響を表す係数の入力を行って下さい。"},
      {16, "モルタルの品質がひび割れ幅に及ぼす影響を表す係数が入力されていません。",
       "[反力体設定]より、モルタルの品質がひび割れ幅に及ぼす影響を表す係数の入力を行って下さい。"},
      {17, "モルタルの収縮等によるひび割れ幅の増加を考慮するための数値が入力されていません。",
       "[反力体設定]より、モルタルの収縮等によるひび割れ幅の増加を考慮するための数値の入力を行って下さい。"},
      {18, "許容ひび割れ幅の係数タイプが入力されていません。",
       "[反力体設定]より、許容ひび割れ幅の係数タイプの入力を行って下さい。"},
      {19, "許容ひび割れ幅の係数値が入力されていません。",
       "[反力体設定]より、許容ひび割れ幅の係数値の入力を行って下さい。"},
      {20, "せん断補強筋の応力度の制限値が入力されていません。",
       "[反力体設定]より、せん断補強筋の応力度の制限値の入力を行って下さい。"},
      {21, "安全係数が入力されていません。",
       "[反力体設定]より、安全係数の入力を行って下さい。"},
      {22, "地盤反力係数が入力されていません。",
       "[反力体設定]より、地盤反力係数の入力を行って下さい。"},
      {23, "梁の弾力係数が入力されていません。",
       "[反力体設定]より梁の弾力係数の入力を行って下さい。"},
  };
  typHanInf han{};
  han.Type_Han = hantype::Fukituke;
  han.FukitukeZai = "モルタル";
  for (const Expected& e : table)
    EXPECT_EQ(HanInputErrorText(e.code, han), std::string(e.line1) + "\r" + e.line2) << e.code;
  EXPECT_EQ(HanInputErrorText(0, han), "");
  EXPECT_EQ(HanInputErrorText(1, han), "");
  EXPECT_EQ(HanInputErrorText(24, han), "");
}

// Any other type names the frame "コンクリート", whatever the sprayed material.
TEST(HanInputCheck, ConcreteFrameMaterialName) {
  typHanInf han{};
  han.Type_Han = hantype::Genba;
  han.FukitukeZai = "モルタル";
  EXPECT_EQ(HanInputErrorText(10, han),
            "コンクリートの設計基準強度（圧縮強度の特性値）が入力されていません。\r"
            "[反力体設定]より、コンクリートの設計基準強度（圧縮強度の特性値）の入力を行って下さい。");
  EXPECT_EQ(HanInputErrorText(16, han),
            "コンクリートの品質がひび割れ幅に及ぼす影響を表す係数が入力されていません。\r"
            "[反力体設定]より、コンクリートの品質がひび割れ幅に及ぼす影響を表す係数の入力を行って下さい。");
}

// A sprayed frame whose material no one has chosen yet (a new project's
// record) is of the settings' first material, mortar: the subject of the
// message is never left out.
TEST(HanInputCheck, SprayedFrameWithoutItsMaterialNameIsOfMortar) {
  typHanInf han{};
  typHan2Inf han2{};
  HanInfDataInit(han, han2);
  ASSERT_EQ(han.Type_Han, hantype::Fukituke);
  EXPECT_EQ(HanInputErrorText(10, han),
            "モルタルの設計基準強度（圧縮強度の特性値）が入力されていません。\r"
            "[反力体設定]より、モルタルの設計基準強度（圧縮強度の特性値）の入力を行って下さい。");
  han.FukitukeZai = "コンクリート";
  EXPECT_EQ(HanInputErrorText(10, han).substr(0, std::string("コンクリートの").size()), "コンクリートの");
}

TEST(HanInputCheck, ShowHanInputErrorIsAWarningBox) {
  typHanInf han{};
  msgbox::Recorder rec;
  ShowHanInputError(22, han);
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(rec.Boxes()[0].title, "入力条件エラー");
  EXPECT_EQ(rec.Boxes()[0].style, msgbox::vbOKOnly | msgbox::vbExclamation);
  EXPECT_EQ(rec.Boxes()[0].prompt,
            "地盤反力係数が入力されていません。\r[反力体設定]より、地盤反力係数の入力を行って下さい。");
}

}  // namespace
