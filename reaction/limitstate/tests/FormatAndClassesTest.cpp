// Number formats and the result classes of the limit-state check.
#include <gtest/gtest.h>

#include <map>

#include "reaction/limitstate/CResSeinou.h"
#include "reaction/limitstate/ProjectFormat.h"
#include "reaction/limitstate/SeinouRound.h"
#include "reaction/limitstate/tests/SeinouFixture.h"

namespace {

using basCalcSeinou::detail::R;
using basCalcSeinou::detail::Up;

TEST(ProjectFormat, TextsAndDecimals) {
  // The formats as the screen and the report print them.
  const std::pair<std::string, std::string> expected[] = {
      {ProjectFormat::WakuDanmen(), "##0"}, {ProjectFormat::Gamma(), "0.00"},     {ProjectFormat::Kajyuu(), "0.00"},
      {ProjectFormat::DanMenseki(), "###0.0"}, {ProjectFormat::Ecu(), "0.0000"},   {ProjectFormat::p(), "0.00000"},
      {ProjectFormat::beta(), "0.0"},       {ProjectFormat::k2Calc(), "0.0"},     {ProjectFormat::Mud(), "###0.00"},
      {ProjectFormat::Z(), "##0.0"},        {ProjectFormat::wa(), "0.000"},       {ProjectFormat::nDash(), "#0.00"},
      {ProjectFormat::Sigmase(), "##0.00"}, {ProjectFormat::Ecsd(), "##0"},       {ProjectFormat::kc(), "0.000"},
      {ProjectFormat::fbod(), "0.000"},     {ProjectFormat::Ec(), "#0.0"},        {ProjectFormat::Sigmawpd(), "##0.00"},
  };
  for (const auto& [got, want] : expected) EXPECT_EQ(got, want);

  const std::pair<const char*, int> dec[] = {{"###0.00", 2}, {"0.00000", 5}, {"##0", 0}, {"", 0},
                                             {"0.", 0},      {".00", 2},     {"0.0.00", 4},
                                             // characters, not bytes: a unit in Japanese after the point
                                             {"0.00ｍ", 3},   {"０.0", 1}};
  for (const auto& [fmt, n] : dec) EXPECT_EQ(ProjectFormat::GetDecimalPoint(fmt), n) << fmt;
}

TEST(ProjectFormat, RoundingThroughTheFormat) {
  EXPECT_FLOAT_EQ(R(506.75, lsfmt::DanMenseki), 506.8f);
  EXPECT_FLOAT_EQ(R(0.00283, lsfmt::Ecu), 0.0028f);
  EXPECT_FLOAT_EQ(R(345.6, lsfmt::fyd), 346.0f);
  EXPECT_EQ(R(vb::kNotEnteredSng, lsfmt::WakuDanmen), vb::kNotEnteredSng);
  // Ratios are rounded up; exactly 1.00 stays.
  EXPECT_FLOAT_EQ(Up(0.9012, 2), 0.91f);
  EXPECT_FLOAT_EQ(Up(1.0, 2), 1.0f);
  EXPECT_FLOAT_EQ(Up(1.001, 2), 1.01f);
  EXPECT_FLOAT_EQ(Up(0.999, 2), 1.0f);
}

TEST(CheckValueClasses, DefaultsCopyAndCompare) {
  CResMoment a;
  EXPECT_EQ(a.Mud, vb::kNotEnteredSng);
  EXPECT_EQ(a.Syousa_Mud_Hantei, vb::kNotEnteredInt);
  EXPECT_TRUE(a.Syousa_Mud_Fugou.empty());
  EXPECT_FALSE(a.CheckModify(CResMoment{}));

  // Every property takes part in Copy and CheckModify.
  int count = 0;
  a.VisitFields([&](const char*, auto&) { ++count; });
  EXPECT_EQ(count, 22);
  CResMoment b;
  b.Copy(a);
  EXPECT_FALSE(b.CheckModify(a));
  b.Syousa_Mud_Fugou = "＞";
  a.Syousa_Mud_Fugou = ">";
  EXPECT_TRUE(b.CheckModify(a));  // full width is not half width
  b.Copy(a);
  b.fcdCalc = std::nextafter(vb::kNotEnteredSng, 0.0f);  // the last bit
  EXPECT_TRUE(b.CheckModify(a));
  b.InitData();
  EXPECT_FALSE(b.CheckModify(CResMoment{}));

  CResSendanHibi s, t;
  int n = 0;
  s.VisitFields([&](const char* name, auto&) { n += std::string(name) == "Vcd7Hantei"; });
  EXPECT_EQ(n, 1);
  t.Vcd7Hantei = 1;
  EXPECT_TRUE(s.CheckModify(t));
}

TEST(CResTekkinInf, DerivedFromTheBarTable) {
  const basKikaku::KikakuTables tables = lstest::BarTables();
  CResTekkinInf bar;
  bar.BarTables(&tables);
  EXPECT_EQ(bar.TekkinAs(), 0.0f);  // n not entered
  bar.YobikeiIndex = 2;             // D13, 1.267 cm2
  bar.n = 4;
  EXPECT_EQ(bar.Yobikei(), "D13");
  EXPECT_FLOAT_EQ(bar.Phai(), 12.7f);
  EXPECT_FLOAT_EQ(bar.TekkinAs(), 506.8f);  // 4 x 126.7
  bar.YobikeiIndex = 3;                     // D16: 4 x 198.6 = 794.4
  EXPECT_EQ(bar.Yobikei(), "D16");
  EXPECT_FLOAT_EQ(bar.TekkinAs(), 794.4f);
  bar.n = 0;
  EXPECT_EQ(bar.TekkinAs(), 0.0f);

  // The stored values are this side of the comparison; a copy compares equal.
  CResTekkinInf copy;
  copy.Copy(bar);
  EXPECT_FALSE(copy.CheckModify(bar));
  bar.YobikeiIndex = 2;
  EXPECT_TRUE(copy.CheckModify(bar));
  bar.YobikeiIndex = 13;
  EXPECT_THROW(bar.Phai(), vb::VbError);
}

TEST(CResSeinouList, ItemsAreReferencesAndCopiesAreDeep) {
  const basKikaku::KikakuTables tables = lstest::BarTables();
  CResSeinouList list, five;
  for (int i = 0; i < 3; ++i) {
    auto it = list.AddNew();
    it->ResTekkinInf->BarTables(&tables);
    it->ResTekkinInf->YobikeiIndex = static_cast<int16_t>(i + 1);
    EXPECT_EQ(it, list.item(list.Count()));
  }
  for (int i = 0; i < 5; ++i) {
    five.AddNew()->ResTekkinInf->YobikeiIndex = 1;
  }
  five.Copy(list);
  ASSERT_EQ(five.Count(), 3);
  EXPECT_FALSE(five.CheckModify(list));
  EXPECT_NE(five.item(2), list.item(2));
  five.item(2)->ResMoment->Mud = 1;
  EXPECT_EQ(list.item(2)->ResMoment->Mud, vb::kNotEnteredSng);
  EXPECT_TRUE(five.CheckModify(list));

  // item(2) set replaces the second item; the former one is left as it was.
  auto former = list.item(2);
  auto x = std::make_shared<CResSeinouItem>();
  x->ResTekkinInf->YobikeiIndex = 4;
  list.item(2, x);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.item(2), x);
  EXPECT_EQ(former->ResTekkinInf->YobikeiIndex, 2);
  EXPECT_THROW(list.item(4), vb::VbError);
  EXPECT_THROW(list.item(0), vb::VbError);

  CResSeinouList empty;
  EXPECT_TRUE(empty.CheckModify(list));
  five.Copy(empty);
  EXPECT_EQ(five.Count(), 0);
  EXPECT_FALSE(five.CheckModify(empty));
  five.Clear();
  EXPECT_EQ(five.Count(), 0);
}

TEST(CResSeinou, InitDataReplacesTheTree) {
  CResSeinou r;
  r.ResSeinouList->AddNew();
  r.Md_Moment = 10.8f;
  auto former = r.ResSeinouList;
  r.InitData();
  EXPECT_EQ(r.ResSeinouList->Count(), 0);
  EXPECT_EQ(r.Md_Moment, vb::kNotEnteredSng);
  EXPECT_EQ(former->Count(), 1);

  CResSeinou a, b;
  EXPECT_FALSE(a.CheckModify(b));
  b.Vd_SendanHibi = 48;
  EXPECT_TRUE(a.CheckModify(b));
  a.Copy(b);
  EXPECT_FALSE(a.CheckModify(b));
  b.WakuInfo->WakuZai = "モルタル";
  EXPECT_TRUE(a.CheckModify(b));
}

}  // namespace
