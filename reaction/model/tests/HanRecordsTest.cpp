#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <type_traits>

#include "reaction/model/HanAutoRecords.h"
#include "reaction/model/HanRecords.h"

namespace {

// Width in the file of each fixed-width field kind; texts and Variants are
// counted apart.
struct Layout {
  int fixedBytes = 0, texts = 0, variants = 0, elements = 0;
  std::set<std::string> names;
  template <class T>
  void operator()(const HanFieldName& n, const T&) {
    ++elements;
    names.insert(n.parent ? std::string(n.parent) : std::string(n.name));
    if constexpr (std::is_same_v<T, std::string>) ++texts;
    else if constexpr (std::is_same_v<T, VbVariant>) ++variants;
    else fixedBytes += sizeof(T);
  }
};

TEST(HanRecords, FieldListsMatchTheDeclaredLayout) {
  Layout a;
  typHanInf r{};
  VisitFields(a, r);
  EXPECT_EQ(a.names.size(), 205u);
  EXPECT_EQ(a.fixedBytes, 974);
  EXPECT_EQ(a.texts, 10);
  EXPECT_EQ(a.variants, 16);

  Layout b;
  typHan2Inf r2{};
  VisitFields(b, r2);
  EXPECT_EQ(b.names.size(), 11u);
  EXPECT_EQ(b.fixedBytes, 72);
  EXPECT_EQ(b.texts + b.variants, 0);
}

TEST(HanRecords, ArraysRunTheFirstIndexFastest) {
  std::vector<std::string> order;
  typHanInf r{};
  VisitFields([&](const HanFieldName& n, const auto&) { order.push_back(n.Text()); }, r);
  auto at = [&](const std::string& s) { return std::find(order.begin(), order.end(), s) - order.begin(); };
  EXPECT_EQ(at("WakuKeijou(1, 2)"), at("WakuKeijou(5, 1)") + 1);
  EXPECT_EQ(at("G_Ouryokudo(2, 1)"), at("G_Ouryokudo(1, 1)") + 1);
  EXPECT_EQ(at("Type_PC(0)") , at("Han_Title") + 1);
  EXPECT_EQ(order.front(), "Chikumei");
  EXPECT_EQ(order.back(), "bolShiatuCalcONOFF");
  EXPECT_EQ(order[order.size() - 2], "IsAPLSheetEsty");
}

// The defaults of a new project, written out from the field tables: every
// field not named here is 0, empty or Empty.
TEST(HanRecords, NewProjectDefaults) {
  const float NE = -1e38f;
  const std::map<std::string, double> expected = {
      {"Type_Han", 1}, {"Type_FFU", 1}, {"Type_w", 1}, {"Type_Harihaba", 2}, {"IsSiji", -1},
      {"Type_SendanOuryoku", 1}, {"Type_Mmax", 2}, {"Type_Smax", 2}, {"TekkinHi", 1.0},
      {"G_TL_X", 30},
      {"KH_Td", NE}, {"KH_ln", -32768}, {"KH_l", NE}, {"KH_ll", NE}, {"KH_lr", NE},
      {"KH_alfa", NE}, {"KH_LB", NE}, {"KH_n", NE}, {"KH_m", NE}, {"KH_YoyuuNaga", NE},
      {"KH_d3", NE},
      {"BR_typYousetsu", 1}, {"BR_TdKeiSuu", NE}, {"BR_NB1", 2}, {"BR_AB(1)", NE},
      {"BR_AB(2)", NE}, {"BR_BC(1)", NE}, {"BR_BC(2)", NE}, {"BR_Futanritu(2)", 100},
      {"BR_W(1)", NE}, {"BR_W(2)", NE}, {"BR_NB2", 2}, {"BR_KuiAtu", NE}, {"BR_IsSameBC", -1},
      {"BR_InputYousetsu", NE},
      {"KD_t1", NE}, {"KD_a", NE}, {"KD_b", NE}, {"KD_h1", NE}, {"KD_h2", NE}, {"KD_h3", NE},
      {"KD_Dr", NE}, {"KD_G", NE}, {"KD_D", NE}, {"KD_u", NE}, {"KD_t2", NE},
      {"KDcalc_G1", NE}, {"KDcalc_G2", NE}, {"KDcalc_E1", NE}, {"KDcalc_E2", NE},
      {"KDcalc_D", NE}, {"KD_uDash", NE},
      {"intKoalaUnpanCheck", 1}, {"sngKoalaUnpan(1)", 1.0f}, {"sngKoalaUnpan(2)", 1.2f},
      {"sngKoalaUnpan(3)", 1.4f}, {"intKoalaKoubaiCheck", 1}, {"sngKoalaKoubai(1)", 1.0f},
      {"sngKoalaKoubai(2)", 1.2f}, {"sngKoalaKoubai(3)", 1.5f},
  };
  typHanInf r;
  typHan2Inf r2;
  r.Chikumei = "x";
  r.SekkeiAnchor = 5;
  r2.Type_ASRC = 3;
  HanInfDataInit(r, r2);

  std::set<std::string> seen;
  VisitFields(
      [&](const HanFieldName& n, const auto& v) {
        using T = std::decay_t<decltype(v)>;
        std::string key = n.Text();
        if constexpr (std::is_same_v<T, std::string>) {
          EXPECT_EQ(v, key == "Han_Title" ? "吹付枠" : "") << key;
        } else if constexpr (std::is_same_v<T, VbVariant>) {
          EXPECT_TRUE(v.IsEmpty()) << key;
        } else {
          auto it = expected.find(key);
          double want = it == expected.end() ? 0.0 : it->second;
          if (it != expected.end()) seen.insert(key);
          EXPECT_EQ(static_cast<double>(v), static_cast<double>(static_cast<T>(want))) << key;
        }
      },
      r);
  EXPECT_EQ(seen.size(), expected.size());

  EXPECT_EQ(r2.KH_S_lr, NE);
  EXPECT_EQ(r2.KH_S_LB, NE);
  EXPECT_EQ(r2.Zivov_dType, 0);
  EXPECT_EQ(r2.Zivov_c, 88.0);
  EXPECT_EQ(r2.PlateType, 0);
  EXPECT_EQ(r2.Type_ASRC, 0);
  EXPECT_EQ(r2.Type_ESCON, 0);
  typSelectAncIndex none{-1, -1, -1, -1, -1, -1};
  EXPECT_EQ(r2.SelectAncIndex, none);
  EXPECT_EQ(r2.AutoCalcAncIndex, none);
  EXPECT_EQ(r2.DodomeSelectAncIndex, none);
  EXPECT_EQ(r2.DodomeDefaultAncIndex, none);
}

TEST(HanRecords, KoalaDefaultsReturnACopyOfTheWholeRecord) {
  typHanInf r{};
  r.Bikou = "備考";
  r.Type_KAL = {7, 8};
  typHanInf copy = DataInitKoaraFrame(r);
  EXPECT_EQ(copy, r);
  EXPECT_EQ(r.Type_KAL[0], 0);
  EXPECT_EQ(r.Type_KAL[1], 0);
  EXPECT_EQ(copy.Bikou, "備考");
  EXPECT_FLOAT_EQ(copy.sngKoalaKoubai[3], 1.5f);
}

TEST(HanRecords, TypeCodesAndNames) {
  EXPECT_EQ(HanTypeName(0), "現場打コンクリート枠");
  EXPECT_EQ(HanTypeName(hantype::Fukituke), "吹付枠");
  EXPECT_EQ(HanTypeName(19), "D&S円形受圧板");
  EXPECT_EQ(HanTypeName(hantype::Universal), "ユニバーサルボード");
  EXPECT_EQ(HanTypeName(25), "");
  EXPECT_EQ(HanTypeName(-1), "");
  EXPECT_EQ(kHanTypes[12].sizeTable, "NijiKTB.dat");
  for (int16_t c : {hantype::CloseBeam, hantype::KKE, hantype::DCR})
    EXPECT_TRUE(kHanTypes[c].sizeTable.empty());
  EXPECT_EQ(kHanTypes[24].group, HanTypeGroup::Maker);
  EXPECT_EQ(kHanTypes[22].group, HanTypeGroup::Concrete);
}

TEST(HanRecords, RecordsAreValuesAndCHanInfKeepsCopies) {
  CHanInf h;
  EXPECT_EQ(h.TypeValue(), typHanInf{});
  EXPECT_EQ(h.TypeValue2(), typHan2Inf{});
  typHanInf r{};
  r.G_Select[1][3] = VbVariant::String("枠");
  r.Han_Title = "吹付枠";
  h.SetTypeValue(r);
  r.Han_Title.clear();
  r.G_Select[1][3] = VbVariant();
  EXPECT_EQ(h.TypeValue().Han_Title, "吹付枠");
  EXPECT_EQ(h.TypeValue().G_Select[1][3], VbVariant::String("枠"));
  typHan2Inf r2{};
  r2.DodomeSelectAncIndex.IndexNut = 4;
  h.SetTypeValue2(r2);
  EXPECT_EQ(h.TypeValue2().DodomeSelectAncIndex.IndexNut, 4);
}

TEST(HanAutoRecords, RequestsStartEmptyWithoutObjects) {
  typHanAutoN n;
  EXPECT_EQ(n.HanOK, 0);
  EXPECT_EQ(n.DanmenCommon, nullptr);
  EXPECT_EQ(n.l.size(), 3u);
  typHanAuto2 a;
  EXPECT_EQ(a.minSize, 0.0);
  EXPECT_TRUE(a.HanYobina.empty());
  typHanAutoG g;
  EXPECT_EQ(g.Koteichi[2], 0);
}

}  // namespace
