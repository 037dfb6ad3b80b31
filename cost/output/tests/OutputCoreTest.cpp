// The rules of the drilling-length window and the texts of the summary and
// breakdown tables, on small collections built here.
#include <gtest/gtest.h>

#include "cost/anchor/basMath.h"
#include "cost/output/core/frmDigLCore.h"
#include "cost/output/core/frmSoukatuCore.h"

namespace {

using basMath::kNL;
using basMath::kNS;

TEST(DigLRules, CheckOfTheEditableRows) {
  using diglrules::RowState;
  // Anchor body 4 m, no free length.
  EXPECT_EQ(diglrules::CheckDigL({{false, "10.3"}, {false, "4.0"}}, 4, false), 1);
  EXPECT_EQ(diglrules::CheckDigL({{false, "10.3"}, {false, "3.9"}}, 4, false), 2);
  EXPECT_EQ(diglrules::CheckDigL({{false, "3.9"}}, 4, true), 1);  // a free length allows it
  EXPECT_EQ(diglrules::CheckDigL({{false, ""}, {false, "3.0"}}, 4, false), 0);  // first row decides
  EXPECT_EQ(diglrules::CheckDigL({{false, "10"}, {true, "0.0"}}, 4, false), 1);  // locked rows skipped
  // An anchor length equal to the anchor body passes (the message asks for >=),
  // also where the body's Single lies a little above the typed decimal (4.3f).
  EXPECT_EQ(diglrules::CheckDigL({{false, "4.3"}}, 4.3f, false), 1);
  EXPECT_EQ(diglrules::CheckDigL({{false, "6.3"}}, 6.3f, false), 1);
  EXPECT_EQ(diglrules::CheckDigL({{false, "4.2"}}, 4.3f, false), 2);
  EXPECT_EQ(diglrules::CheckMessage(0), "削孔長を入力してください。");
  EXPECT_EQ(diglrules::CheckMessage(2), "削孔長≧アンカー体長となるように、入力してください。");
  // Thickness 0.3 and sand 4 and gravel 6: 10.3; empty and text cells count 0.
  EXPECT_EQ(diglrules::AnchorLengthText({"0.300", "", "", "4.000", "", "6", "abc"}), "10.3");
  EXPECT_EQ(diglrules::CellLength(""), kNS);
  EXPECT_EQ(diglrules::CellLength("2.5"), 2.5f);
}

TEST(DigLRules, ScaffoldAreaBoxesFollowEachOther) {
  // 12.5 m2 per step, 4 steps, 2.0 m spacing: 50.000 for all, 2.0 x 12.5 = 25.000.
  auto a = diglrules::CalcAshibaSuryou(0, "12.5", "", 4, false, 2.0f);
  EXPECT_EQ(a.all, "50.000");
  EXPECT_EQ(a.quantity, "25.000");
  a = diglrules::CalcAshibaSuryou(1, "", "50", 4, false, 2.0f);
  EXPECT_EQ(a.perStep, "12.500");
  EXPECT_EQ(a.quantity, "25.000");
  a = diglrules::CalcAshibaSuryou(0, "12.5", "", 4, true, 2.0f);  // per 10 m in list mode
  EXPECT_EQ(a.quantity, "125.000");
  a = diglrules::CalcAshibaSuryou(0, "", "", 4, false, 2.0f);
  EXPECT_EQ(a.quantity, "");
}

TEST(DigLRules, AnchorageSoilAndKeptData) {
  EXPECT_EQ(diglrules::SslDoshituAfterOk(71, 1, 1, 0), 3);
  EXPECT_EQ(diglrules::SslDoshituAfterOk(71, 1, 2, 0), 8);
  EXPECT_EQ(diglrules::SslDoshituAfterOk(71, 2, 1, 0), 2);  // not the P300 type
  EXPECT_EQ(diglrules::SslDoshituAfterOk(70, 0, 0, 0), 8);
  EXPECT_EQ(diglrules::SslDoshituAfterOk(1, 0, 0, 5), 5);

  frmDigLCore d;
  d.SetStepNum(2);
  std::array<float, 13> len{};
  len.fill(7);
  d.SetDigL(1, len, 0.3f);
  EXPECT_EQ(d.GetDigL(1)[0], 0);  // 0 and 12 are not taken
  EXPECT_EQ(d.GetDigL(1)[11], 7);
  EXPECT_EQ(d.GetDigL(1)[12], 0);
  EXPECT_EQ(d.GetFrameThick(1), 0.3f);
  EXPECT_EQ(d.GetDigL(2)[3], 0);
  EXPECT_EQ(d.GetDigL(9)[3], 0);  // beyond the steps: nothing, no fault
  typCOND_COMM_STEP s{};
  s.intSekouDan = 9;
  s.sglHorzSpace = 2;
  d.SetCommStep(s);
  EXPECT_EQ(d.CommStep().intSekouDan, 0);
  EXPECT_EQ(d.CommStep().sglHorzSpace, 2);
}

// A collection of one step: work item 1 with three breakdown lines (two of
// them labour, the second with two sub-breakdown lines), and the last two
// rows of the step (sub-total and total).
std::shared_ptr<clsAmountCol> SmallCollection() {
  auto col = std::make_shared<clsAmountCol>();
  col->RedimStartIndex(1);
  auto add = [&](int s, int g, int i, int c, const char* name, float q, int32_t price, int32_t amount,
                 int16_t items = 0, const char* unit = "m") {
    auto a = std::make_shared<clsAmount>();
    a->intStepCode = static_cast<int16_t>(s);
    a->intGeneralCode = static_cast<int16_t>(g);
    a->intItemCode = static_cast<int16_t>(i);
    a->intClassCode = static_cast<int16_t>(c);
    a->strName = name;
    a->strTani = unit;
    a->sglSuryo = q;
    a->lngTanka = price;
    a->lngKingaku = amount;
    a->intItemNum = items;
    col->Add(a);
  };
  col->AddStartIndex(1, 1, 1);
  add(1, 1, 0, 0, "削孔工", 10, 5000, 50000, 3);
  add(1, 1, 1, 0, "世話役 労務費", 0.5f, 20000, 10000, 2);
  add(1, 1, 1, 1, "世話役", 0.5f, 20000, 10000, 0, "人");
  add(1, 1, 1, 2, "計", 0.5f, kNL, 10000, 0, "人");
  add(1, 1, 2, 0, "特殊作業員 労務費", 1, 15000, 15000, 2);
  add(1, 1, 2, 1, "特殊作業員", 1, 15000, 15000, 0, "人");
  add(1, 1, 2, 2, "計", 1, kNL, 15000, 0, "日");
  add(1, 1, 3, 0, "計", 10, kNL, 50000, 0, "m");
  col->AddStartIndex(1, 2, static_cast<int>(col->Count()) + 1);
  add(1, 2, 0, 0, "小計", kNS, kNL, 50000);
  col->AddStartIndex(1, 3, static_cast<int>(col->Count()) + 1);
  add(1, 3, 0, 0, "合計", kNS, kNL, 50000);
  return col;
}

TEST(SummaryTexts, CaptionsAndCells) {
  EXPECT_EQ(frmSoukatuCore::BugaRef(1, 1), "歩掛:国土交通省積算基準 (工場組立加工品)");
  EXPECT_EQ(frmSoukatuCore::BugaRef(1, 0), "歩掛:国土交通省積算基準 (現場組立加工品)");
  EXPECT_EQ(frmSoukatuCore::WorkName(3), "NMアンカー工");
  EXPECT_EQ(frmSoukatuCore::WorkName(12), "反力体工");
  EXPECT_EQ(frmSoukatuCore::AtariCaption(1), "(施工延長10.0m");
  frmSoukatuCore::Props p;
  p.EstyKind = 3;
  p.IsAshiba = true;
  EXPECT_EQ(frmSoukatuCore::NoteText(p), "※NMグラウンドアンカー工の移設（上下）・足場工、施工日数は対応しておりません。");
  p.EstyKind = 28;
  p.IsDayConstruct = true;
  EXPECT_EQ(frmSoukatuCore::NoteText(p), "※維持管理工の施工日数は対応しておりません。");
  // An incomplete total is told on its own line, the note on what is not
  // covered kept before it.
  {
    frmSoukatuCore::Props q;
    q.Incomplete = true;
    EXPECT_EQ(frmSoukatuCore::NoteText(q), "※計上できない項目があるため、合計は未完成です。");
    q.EstyKind = 3;
    q.IsIsetu = true;
    EXPECT_EQ(frmSoukatuCore::NoteText(q),
              "※NMグラウンドアンカー工の移設（上下）・足場工、施工日数は対応しておりません。\n"
              "※計上できない項目があるため、合計は未完成です。");
  }
  EXPECT_FALSE(frmSoukatuCore::DayMode(p));
  EXPECT_FALSE(frmSoukatuCore::CopyDays(p));
  p.EstyKind = 3;
  EXPECT_FALSE(frmSoukatuCore::DayMode(p));
  EXPECT_TRUE(frmSoukatuCore::CopyDays(p));  // copied although hidden

  clsAmount a;
  a.strName = "削孔工";
  a.sglSuryo = 1234.5f;
  a.lngTanka = 1234567;
  a.lngKingaku = kNL;
  a.sglDay = -1;
  a.sglConstruct = 2.25f;
  const auto t = frmSoukatuCore::Row(a, true);
  EXPECT_EQ(t[5], "1234.500");  // a 0 after # shows every decimal
  EXPECT_EQ(t[6], "1,234,567");
  EXPECT_EQ(t[7], "");
  EXPECT_EQ(t[8], "-  　");
  EXPECT_EQ(t[9], "2.3");
  EXPECT_EQ(t[10], "");
  EXPECT_EQ(frmSoukatuCore::Row(a, false)[8], "");
  EXPECT_EQ(frmSoukatuCore::PrintTypeCaption(false, 2), "内訳表も一括印刷 (2段目のみ)");
}

TEST(SummaryTexts, BreakdownRuleAndCopy) {
  const auto col = SmallCollection();
  EXPECT_EQ(col->GeneCount(1), 3);
  EXPECT_TRUE(frmSoukatuCore::CanOpenBreakdown(*col, 1, 1));
  EXPECT_FALSE(frmSoukatuCore::CanOpenBreakdown(*col, 1, 2));  // the last two rows
  EXPECT_FALSE(frmSoukatuCore::CanOpenBreakdown(*col, 0, 1));  // the total over all steps

  frmSoukatuCore::Props p;
  p.EstyKind = 1;
  p.IsDayConstruct = true;
  p.ExchangeRate = 1.5f;
  p.SoukatuAmountCol = col;
  const std::string t = frmSoukatuCore::CopyText(p, 1, 1, "(アンカー1本 当り参考工費)");
  const std::string head =
      "アンカー工 (1段/1段)\n\t\t\t\t\t\t\t\t\t(アンカー1本 当り参考工費)\n"
      "名称\t規格\t単位\t数量\t単価 (円)\t金額 (円)\t単位日数\t施工日数\t\t摘要\t\n"
      "\t\t\t\t\t\t\t稼動日数\t暦日数\t\t\n"
      "削孔工\t\tm\t10.000\t5,000\t50,000\t\t\t\t\t\n";
  EXPECT_EQ(t.substr(0, head.size()), head);
  const std::string tail = "\n\t\t\t\t\t\t\t暦日換算率：\t1.500";
  ASSERT_GE(t.size(), tail.size());
  EXPECT_EQ(t.substr(t.size() - tail.size()), tail);
  p.SoukatuAmountCol = std::make_shared<clsAmountCol>();
  EXPECT_EQ(frmSoukatuCore::CopyText(p, 1, 1, ""), "");
}

TEST(BreakdownTexts, TabsAndLabels) {
  const auto col = SmallCollection();
  EXPECT_EQ(frmUtiwakeCore::Title(*col, 1, 1), "削孔工");
  EXPECT_EQ(frmUtiwakeCore::Title(*col, 1, 4), "");  // beyond the last work item

  const auto all = frmUtiwakeCore::Build(*col, 1, 1, 0, false);
  ASSERT_EQ(all.rows.size(), 3u);
  EXPECT_EQ(all.rows[0][1], "世話役 労務費");
  EXPECT_EQ(all.rows[0][4], "0.500");
  EXPECT_EQ(all.rows[2][3], "");  // the last line shows no unit or quantity
  EXPECT_EQ(all.rows[2][4], "");
  EXPECT_EQ(all.kingakuLabel, "金額 50,000 円");
  EXPECT_EQ(all.atariLabel, "(10 m 当り参考工費)");

  // Two labour lines on one tab: each keeps its rows, one after the other.
  const auto labour = frmUtiwakeCore::Build(*col, 1, 1, 1, false);
  ASSERT_EQ(labour.rows.size(), 4u);
  EXPECT_EQ(labour.rows[0][1], "世話役");
  EXPECT_EQ(labour.rows[1][6], "10,000");
  EXPECT_EQ(labour.rows[2][1], "特殊作業員");
  EXPECT_EQ(labour.rows[3][6], "15,000");
  EXPECT_EQ(labour.atariLabel, "(1.000 日 当り参考工費)");
  EXPECT_EQ(labour.kingakuLabel, "金額 15,000 円");

  const auto none = frmUtiwakeCore::Build(*col, 1, 1, 2, false);
  EXPECT_TRUE(none.rows.empty());
  EXPECT_EQ(none.kingakuLabel, "");
  EXPECT_EQ(none.atariLabel, "(  当り参考工費)");

  const std::string copy = frmUtiwakeCore::CopyText(labour, "削孔工", 1, false);
  EXPECT_EQ(copy,
            "削孔工 内訳表\n労務費\n\t\t\t\t\t\t(1.000 日 当り参考工費)\n名称\t規格\t単位\t数量\t単価(円)\t金額(円)\t摘要\t\n"
            "世話役\t\t人\t0.500\t20,000\t10,000\t\t\n計\t\t\t\t\t10,000\t\t\n特殊作業員\t\t人\t1.000\t15,000\t15,000\t\t\n"
            "計\t\t\t\t\t15,000\t\t\n");
  EXPECT_TRUE(frmUtiwakeCore::DayColumns(9, true));
  EXPECT_FALSE(frmUtiwakeCore::DayColumns(8, true));
}

}  // namespace
