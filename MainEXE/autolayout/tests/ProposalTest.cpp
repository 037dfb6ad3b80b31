// The proposals made from the results list and the comparison window's
// rules without the window.
#include <gtest/gtest.h>

#include "MainEXE/autolayout/Proposal.h"
#include "MainEXE/autolayout/frmHikakuReportCore.h"

namespace {
namespace proposal_test {

using autolayout::frmHikakuReportCore;
using autolayout::LayoutCase;

namespace {

constexpr double kNo = CDataProposalItem::kNoDbl;

// A list row of 31 columns (column 0 unused) with the given cells.
std::vector<std::string> ListRow(std::initializer_list<std::pair<int, const char*>> cells) {
  std::vector<std::string> r(32);
  for (auto [c, t] : cells) r[static_cast<size_t>(c)] = t;
  return r;
}

LayoutCase Case(const char* tendon, int32_t anc, int32_t han, int32_t iji) {
  LayoutCase c;
  c.kekka.Tendon = tendon;
  c.kekka.Syubetu = "SSL";
  c.kekka.strAncSyubetu = "永久アンカー";
  c.kekka.tatekankaku = 2.5f;
  c.kekka.sakukoukei = 135;
  c.kekka.Kettei_La = 4.5f;
  c.len.AncKingaku = anc;
  c.len.HanKingaku = han;
  c.len.IjiKingaku = iji;
  return c;
}

struct Filled {
  CDataProposalList list;
  std::vector<std::vector<std::string>> texts;
  std::vector<LayoutCase> cases;
  void Fill() {
    basProposal::ProposalSource s;
    s.texts = &texts;
    s.cases = &cases;
    s.isSuiheiKaku = -1;
    s.suiheiKakudo = 15;
    s.hanTitle = "PUC受圧板";
    basProposal::FillProposals(list, s);
  }
};

}  // namespace

TEST(Proposals, NewProposalIsNotEntered) {
  const CDataProposalItem p;
  EXPECT_EQ(p.Index, -32768);
  EXPECT_EQ(p.Dan, -32768);
  EXPECT_EQ(p.ErrNo, -32768);
  EXPECT_EQ(p.selectData, 0);
  EXPECT_EQ(p.issuiheikaku, 0);
  for (double v : {p.kakudo, p.suiheikaku, p.Td, p.AncL1, p.AncMoney, p.TotalMoney, p.TotalDay}) EXPECT_EQ(v, kNo);
  EXPECT_TRUE(p.AncMethod.empty() && p.HanryokuYobina.empty());
}

TEST(Proposals, CheckModifyComparesEveryField) {
  CDataProposalItem a;
  a.Index = 3;
  a.Yobina = "E5-3";
  CDataProposalItem b;
  b.Copy(a);
  EXPECT_FALSE(b.CheckModify(a));
  b.ErrNo = 0;
  EXPECT_TRUE(b.CheckModify(a));
  b.Copy(a);
  b.CostIncomplete = true;  // the last field
  EXPECT_TRUE(b.CheckModify(a));
  b.Copy(a);
  b.HanryokuName = "x";
  EXPECT_TRUE(b.CheckModify(a));
}

// The fields of one proposal from its list row and its case.
TEST(Proposals, FilledFromTheListRowAndTheCase) {
  Filled f;
  f.cases = {Case("E5-3", 9085000, 2000000, 500000)};
  f.texts = {ListRow({{19, "0"}, {2, "4"}, {3, "2.00"}, {4, "30.0"}, {5, "245.3"}, {15, "9,085"}, {17, "2,000"},
                      {18, "11,585"}, {26, "500"}, {28, "48.36"}, {29, "10.0"}, {30, "58.4"}, {31, "350×350"}})};
  f.Fill();
  ASSERT_EQ(f.list.count(), 1);
  const CDataProposalItem& p = *f.list.item(1);
  EXPECT_EQ(p.Index, 0);
  EXPECT_EQ(p.Dan, 4);
  EXPECT_DOUBLE_EQ(p.SuiheiKankaku, 2.0);
  EXPECT_DOUBLE_EQ(p.TateKankaku, 2.5);
  EXPECT_DOUBLE_EQ(p.kakudo, 30.0);
  EXPECT_EQ(p.issuiheikaku, -1);
  EXPECT_DOUBLE_EQ(p.suiheikaku, 15);
  EXPECT_DOUBLE_EQ(p.Td, 245.3);
  EXPECT_DOUBLE_EQ(p.sakukoukei, 135);
  EXPECT_DOUBLE_EQ(p.La, 4.5);
  EXPECT_EQ(p.AncMethod, "永久アンカー");
  EXPECT_EQ(p.AncName, "SSL");
  EXPECT_EQ(p.Yobina, "E5-3");
  EXPECT_EQ(p.HanryokuName, "PUC受圧板");
  EXPECT_EQ(p.HanryokuYobina, "350×350");
  // Thousands separators read as the list shows them, not cut at the comma.
  EXPECT_DOUBLE_EQ(p.AncMoneyRound, 9085);
  EXPECT_DOUBLE_EQ(p.HanMoneyRound, 2000);
  EXPECT_DOUBLE_EQ(p.IjiRound, 500);
  EXPECT_DOUBLE_EQ(p.TotalMoneyRound, 11585);
  // 9,085,000 + 2,000,000 + 500,000 yen.
  EXPECT_DOUBLE_EQ(p.AncMoney, 9085000);
  EXPECT_DOUBLE_EQ(p.TotalMoney, 11585000);
  // 48.36 days to one decimal: 48.4.
  EXPECT_DOUBLE_EQ(p.AncDay, 48.4);
  EXPECT_DOUBLE_EQ(p.HanDay, 10.0);
  EXPECT_DOUBLE_EQ(p.TotalDay, 58.4);
  EXPECT_EQ(p.ErrNo, 0);
  EXPECT_EQ(p.AncL1, kNo);
  EXPECT_EQ(p.selectData, 0);
}

// The money and days of the edge cases: costs not available stay out of
// the total, empty texts stay not entered.
TEST(Proposals, CostsAndDaysNotAvailable) {
  struct Row {
    const char* what;
    int32_t anc, han, iji;
    const char* td;
    const char* day;
    double ancMoney, hanMoney, iji_, total, tdWant, dayWant;
  } rows[] = {
      {"all three -1", -1, -1, -1, "120.0", "", kNo, kNo, kNo, kNo, 120.0, kNo},
      {"only the anchor work", 9085000, -1, -1, "", "12.35", 9085000, kNo, kNo, 9085000, kNo, 12.4},
      {"a sum of 0 is not a total", 0, -1, -1, "", "12.34", 0, kNo, kNo, kNo, kNo, 12.3},
      {"reaction body and upkeep", -1, 1500000, 250000, "", "0.05", kNo, 1500000, 250000, 1750000, kNo, 0.1},
  };
  for (const Row& r : rows) {
    Filled f;
    f.cases = {Case("E5-3", r.anc, r.han, r.iji)};
    f.texts = {ListRow({{19, "0"}, {5, r.td}, {28, r.day}})};
    f.Fill();
    const CDataProposalItem& p = *f.list.item(1);
    EXPECT_EQ(p.AncMoney, r.ancMoney) << r.what;
    EXPECT_EQ(p.HanMoney, r.hanMoney) << r.what;
    EXPECT_EQ(p.Iji, r.iji_) << r.what;
    EXPECT_EQ(p.TotalMoney, r.total) << r.what;
    EXPECT_DOUBLE_EQ(p.Td, r.tdWant) << r.what;
    EXPECT_DOUBLE_EQ(p.AncDay, r.dayWant) << r.what;
    for (double v : {p.AncMoneyRound, p.HanMoneyRound, p.IjiRound, p.TotalMoneyRound, p.HanDay, p.TotalDay})
      EXPECT_EQ(v, kNo) << r.what;
  }
}

// A case whose estimate could not price a row: the list's mark carries over
// to the comparison table, whose total says so in red.
TEST(Proposals, IncompleteTotalIsMarkedInTheTable) {
  Filled f;
  f.cases = {Case("E5-3", -1, 2000000, -1)};
  f.texts = {ListRow({{19, "0"}, {15, "未完成"}, {17, "2,000"}, {18, "未完成"}})};
  f.Fill();
  const CDataProposalItem& p = *f.list.item(1);
  EXPECT_TRUE(p.CostIncomplete);
  EXPECT_FALSE(p.HanIncomplete);
  EXPECT_FALSE(p.IjiIncomplete);
  EXPECT_EQ(p.TotalMoneyRound, kNo);
  const auto r = frmHikakuReportCore::Row(p);
  EXPECT_EQ(r[15].text, "未完成");
  EXPECT_TRUE(r[15].red);
  EXPECT_EQ(r[12].text, "2,000");
  CDataProposalItem complete = p;
  complete.CostIncomplete = false;
  EXPECT_EQ(frmHikakuReportCore::Row(complete)[15].text, "");
}

// The list's marks on the reaction-body and maintenance amounts reach the
// slot the comparison workbook is written from.
TEST(Proposals, IncompleteSharesReachTheSlot) {
  Filled f;
  f.cases = {Case("E5-3", 3000000, -1, -1)};
  f.texts = {ListRow({{19, "0"}, {15, "3,000"}, {17, "未完成"}, {26, "未完成"}, {18, "未完成"}})};
  f.Fill();
  const CDataProposalItem& p = *f.list.item(1);
  EXPECT_TRUE(p.HanIncomplete);
  EXPECT_TRUE(p.IjiIncomplete);
  basProposal::typProposal slot;
  basProposal::FillSlot(slot, p, 0);
  EXPECT_TRUE(slot.HanIncomplete);
  EXPECT_TRUE(slot.IjiIncomplete);
  EXPECT_EQ(slot.HanMoney, kNo);
}

// After sorting, proposal b follows list row b and reads the case its row
// names, not case b.
TEST(Proposals, SortedListKeepsEachCase) {
  Filled f;
  f.cases = {Case("E5-1", 1000, -1, -1), Case("E5-2", 2000, -1, -1), Case("E5-3", 3000, -1, -1)};
  f.texts = {ListRow({{19, "2"}, {2, "3"}}), ListRow({{19, "0"}, {2, "5"}}), ListRow({{19, "1"}, {2, "4"}})};
  f.Fill();
  ASSERT_EQ(f.list.count(), 3);
  const char* tendons[] = {"E5-3", "E5-1", "E5-2"};
  const int16_t index[] = {2, 0, 1}, dan[] = {3, 5, 4};
  const double money[] = {3000, 1000, 2000};
  for (int b = 1; b <= 3; ++b) {
    const CDataProposalItem& p = *f.list.item(b);
    EXPECT_EQ(p.Index, index[b - 1]);
    EXPECT_EQ(p.Yobina, tendons[b - 1]);
    EXPECT_EQ(p.Dan, dan[b - 1]);
    EXPECT_EQ(p.AncMoney, money[b - 1]);
  }
  // A second filling replaces the proposals; no rows leave the list empty.
  f.texts.clear();
  f.Fill();
  EXPECT_EQ(f.list.count(), 0);
}

// The grid row of a proposal: numbers as shown, the placement marks and the
// red error texts.
TEST(HikakuReportCore, RowMarksByErrorNumber) {
  CDataProposalItem p;
  p.Index = 7;
  p.Dan = 4;
  p.SuiheiKankaku = 2;
  p.kakudo = 30;
  p.AncName = "SSL";
  p.Yobina = "E5-3";
  p.HanryokuYobina = "350×350";
  p.AncMoneyRound = 9085;
  p.ErrNo = 0;
  auto r = frmHikakuReportCore::Row(p);
  EXPECT_EQ(r[1].text, "8") << "case index 7 is the eighth case";
  EXPECT_EQ(r[3].text, "4");
  EXPECT_EQ(r[4].text, "2.00");
  EXPECT_EQ(r[5].text, "30.0");
  EXPECT_EQ(r[6].text, "");  // Td not entered
  EXPECT_EQ(r[10].text, "9,085");
  EXPECT_EQ(r[12].text, "");
  for (int c = 1; c <= autolayout::kHikakuCols; ++c) EXPECT_FALSE(r[static_cast<size_t>(c)].red) << c;

  struct Mark {
    int16_t err;
    double hanRound;
    int redCol;
    const char* col12;
  } marks[] = {{7, kNo, 12, "角度OUT"}, {11, kNo, 12, "境界OUT"}, {7, 1234, 12, "1,234"}, {3, kNo, 8, ""}, {9, kNo, 9, ""}};
  for (const Mark& m : marks) {
    p.ErrNo = m.err;
    p.HanMoneyRound = m.hanRound;
    r = frmHikakuReportCore::Row(p);
    for (int c = 1; c <= autolayout::kHikakuCols; ++c)
      EXPECT_EQ(r[static_cast<size_t>(c)].red, c == m.redCol) << m.err << " col " << c;
    EXPECT_EQ(r[12].text, m.col12) << m.err;
  }
}

// The grid counts cases from 1 as the cross-section window's counter does;
// the proposal table takes back the case index the drawing and cost need.
TEST(HikakuReportCore, CaseNumbersShownFromOneAndReadBackAsIndices) {
  CDataProposalItem p;
  for (int16_t index : {0, 1, 41, 32766}) {
    p.Index = index;
    const std::string shown = frmHikakuReportCore::Row(p)[1].text;
    EXPECT_EQ(shown, std::to_string(index + 1));
    EXPECT_EQ(frmHikakuReportCore::IndexOfShown(shown), index);
  }
  p.Index = CDataProposalItem::kNoInt;
  EXPECT_EQ(frmHikakuReportCore::Row(p)[1].text, "");
}

TEST(HikakuReportCore, HeadingsAndHiddenColumns) {
  EXPECT_EQ(frmHikakuReportCore::Header(9, 1), "反力体規格\n[断面形状]\n(mm)");
  EXPECT_EQ(frmHikakuReportCore::Header(9, 25), "反力体規格\n[縦長×横長]\n(m)");
  EXPECT_EQ(frmHikakuReportCore::Header(9, 6), "反力体規格\n(RC,BP)");
  EXPECT_EQ(frmHikakuReportCore::Header(9, 8), "反力体規格\n(呼び名)");
  EXPECT_EQ(frmHikakuReportCore::Header(6, 8), "設計\nｱﾝｶｰ力\n(kN/本)");
  // A gravitational project's forces are in tf.
  EXPECT_EQ(frmHikakuReportCore::Header(6, 8, 1), "設計\nｱﾝｶｰ力\n(tf/本)");
  EXPECT_EQ(frmHikakuReportCore::Header(6, 8, 2), "設計\nｱﾝｶｰ力\n(kN/本)");
  for (int c : {11, 13, 16}) {
    EXPECT_TRUE(frmHikakuReportCore::Hidden(c, false, true)) << c;
    EXPECT_FALSE(frmHikakuReportCore::Hidden(c, true, false)) << c;
  }
  EXPECT_TRUE(frmHikakuReportCore::Hidden(14, true, false));
  EXPECT_FALSE(frmHikakuReportCore::Hidden(14, false, true));
  EXPECT_FALSE(frmHikakuReportCore::Hidden(15, false, false));
}

// Ticking rows 5, 2 and 9 fills slots 1 to 3 with the proposals of rows 2,
// 5 and 9, in grid order.
TEST(HikakuReportCore, ProposalTableInGridOrder) {
  CDataProposalList list;
  for (int i = 1; i <= 10; ++i) {
    auto p = list.AddNew();
    p->Index = static_cast<int16_t>(100 + i);
    p->AncMethod = "工法" + std::to_string(i);
    p->HanryokuName = i == 5 ? "" : "PUC受圧板";
    p->HanryokuYobina = "規格" + std::to_string(i);
    p->Iji = 1000.0 * i;
  }
  std::vector<bool> ticked(10, false);
  ticked[4] = ticked[1] = ticked[8] = true;
  std::vector<int16_t> shown;
  for (int i = 1; i <= 10; ++i) shown.push_back(static_cast<int16_t>(i - 1));
  basProposal::S().ProposalTable[4].Selected = -1;  // left from an earlier output
  EXPECT_EQ(frmHikakuReportCore::SetProposalTable(ticked, shown, list, "比較"), 3);
  const auto& t = basProposal::S().ProposalTable;
  EXPECT_EQ(basProposal::S().ProposalTitle, "比較");
  EXPECT_EQ(t[1].AncName, "工法2");
  EXPECT_EQ(t[1].Index, 1);
  EXPECT_EQ(t[2].AncName, "工法5");
  EXPECT_EQ(t[2].HanryokuYobina, "");  // no reaction-body name: no grade either
  EXPECT_EQ(t[3].AncName, "工法9");
  EXPECT_EQ(t[3].HanryokuYobina, "規格9");
  EXPECT_DOUBLE_EQ(t[3].Iji, 9000);
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(t[static_cast<size_t>(s)].Selected, -1);
  EXPECT_EQ(t[4].Selected, 0);
  EXPECT_EQ(t[4].Index, -32768);
  EXPECT_TRUE(frmHikakuReportCore::TickAllowed(12));
  EXPECT_FALSE(frmHikakuReportCore::TickAllowed(13));
}

TEST(HikakuReportCore, ProductPictureByTypeAndVariant) {
  struct Case {
    int16_t type, variant;
    const char* name;
  } cases[] = {{5, 0, "ZIVOV.bmp"},       {6, 1, "PCセミスクエア.bmp"}, {7, 2, "PUCスクエア.bmp"},
               {8, 1, "FITWEB型.bmp"},    {8, 2, ""},                  {11, 3, "FFUスクエアFRC.bmp"},
               {12, 3, "KTBオクト.bmp"},  {16, 1, "KALクロス組立.bmp"}, {19, 0, "DSCD.bmp"},
               {20, 0, "アンカーパネル.bmp"}, {22, 1, "ASRCスクエア.bmp"}, {23, 0, "ESCONクロス.bmp"},
               {24, 0, "ユニバーサルボード.bmp"}, {0, 0, ""}, {9, 0, ""}, {13, 0, ""}};
  for (const Case& c : cases) {
    typHanInf h{};
    typHan2Inf h2{};
    h.Type_Han = c.type;
    h.Type_PC[0] = h.Type_PUC[0] = h.Type_KAL[0] = c.variant;
    h.Type_FIT = h.Type_FFU = h.Type_KTB = h.Type_ACR = h.Type_GET = h.Type_RCC = h.Type_KIT = h.Type_DSC = c.variant;
    h2.Type_ASRC = h2.Type_ESCON = c.variant;
    EXPECT_EQ(frmHikakuReportCore::GetHanImageName(h, h2), c.name) << c.type << "/" << c.variant;
  }
}

}  // namespace proposal_test
}  // namespace
