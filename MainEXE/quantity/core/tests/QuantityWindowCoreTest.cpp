// The quantity-conditions window without widgets: the material lists, the
// copy shown and read back, the input checks, "全削除" and "計算書作成" from an
// anchor result of the sample case.
#include <gtest/gtest.h>

#include "MainEXE/quantity/core/DlgSuuryouDoshitsuCore.h"
#include "MainEXE/quantity/core/frmSuuryouJyoukenCore.h"
#include "MainEXE/cost/bas_Gaisan.h"
#include "MainEXE/quantity/msubAnchor.h"
#include "cost/facade/clsFrmOut.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {
namespace quantity_window_core_test {

using namespace suuryou;

namespace {

constexpr double U = -1e308;

// Steel 1 with methods 1 (two grades) and 15 (core closure), steel
// 2 with method 1 (SEEE) and a method 4/1 of one grade.
class FakeCatalogue : public ICatalogue {
 public:
  std::vector<suuryoucat::ListItem> Kouzai() override { return {{"PC鋼より線", 1}, {"複合PC鋼より線束", 2}, {"炭素", 4}}; }
  std::vector<suuryoucat::ListItem> Kouhou(int16_t s) override {
    if (s == 1) return {{"標準型A", 1}, {"SSL M型", 15}, {"KTB", 6}};
    if (s == 2) return {{"SEEE", 1}};
    return {{"炭素繊維", 1}};
  }
  suuryoucat::KikakuList Kikaku(int16_t s, int16_t) override {
    if (s == 4) return {false, {}};
    return {true, {{"12.7mm", 0}, {"15.2mm", 1}}};
  }
  std::vector<suuryoucat::ListItem> Yobina(int16_t, int16_t, int16_t grade) override {
    ++yobinaCalls;
    lastGrade = grade;
    return {{"E5-1", 0}, {"E5-2", 1}, {"E5-3", 2}};
  }
  suuryoucat::TendonQuantity Quantity(int16_t, int16_t, int16_t, int16_t, int16_t) override { return {}; }
  int yobinaCalls = 0;
  int16_t lastGrade = 99;
};

frmSuuryouJyoukenCore Loaded(const CDataSuuryouJyouken& q) {
  frmSuuryouJyoukenCore c(std::make_unique<FakeCatalogue>());
  c.Begin(q);
  c.Load();
  return c;
}

}  // namespace

TEST(QuantityWindowCoreTest, NewConditionsShowDefaults) {
  CDataSuuryouJyouken q;
  auto c = Loaded(q);
  EXPECT_EQ(c.SprdAnchorInf.RowCount(), 1);
  EXPECT_EQ(c.imNLoss, "2.2");
  EXPECT_TRUE(c.ChkBousyoku && c.ChkIsetu && c.ChkAshiba);
  EXPECT_EQ(c.OptSEEE, 0);
  EXPECT_EQ(c.CmbInjectionPipe, 1);  // "Bタイプ（50cm)"
  EXPECT_EQ(c.CmbKouzai.index, -1);
  EXPECT_TRUE(c.CmbKouhouName.items.empty());
  EXPECT_EQ(c.imNTd, "");
  // Read back: one row with everything not entered.
  c.GetData();
  ASSERT_EQ(c.Copy()->AnctyouList->count(), 1);
  EXPECT_EQ(c.Copy()->AnctyouList->item(1)->AncHonsuu, -32768);
  EXPECT_EQ(c.Copy()->AnctyouList->item(1)->SakukouList(), std::vector<double>(5, U));
  EXPECT_EQ(c.Copy()->Td, -1e38f);
}

TEST(QuantityWindowCoreTest, MaterialListsCascade) {
  CDataSuuryouJyouken q;
  auto c = Loaded(q);
  c.CmbKouzai_Click(0);
  EXPECT_EQ(c.KouzaiCode, 1);
  EXPECT_EQ(c.CmbKouhouName.items.size(), 3u);
  c.CmbKouhouName_Click(0);
  // Several grades: the nominal list waits for one.
  EXPECT_TRUE(c.CmbKikaku.enabled);
  EXPECT_TRUE(c.CmbYobina.items.empty());
  c.CmbKikaku_Click(1);
  EXPECT_EQ(c.KikakuCode, 1);
  ASSERT_EQ(c.CmbYobina.items.size(), 3u);
  c.CmbYobina_Click(2);
  EXPECT_EQ(c.YobinaCode, 2);
  EXPECT_EQ(c.LblBousyoku, "簡易防食");
  // One grade: the list stays disabled, every tendon is listed.
  c.CmbKouzai_Click(2);
  c.CmbKouhouName_Click(0);
  EXPECT_FALSE(c.CmbKikaku.enabled);
  EXPECT_EQ(c.CmbYobina.items.size(), 3u);
  // The KTB method shows the reaction-body kind; a PC frame needs no plate.
  c.CmbKouzai_Click(0);
  c.CmbKouhouName_Click(2);
  EXPECT_TRUE(c.IsHanryokuTypeUsed);
  c.CmbHanryokuType = 0;
  EXPECT_FALSE(c.IsPlateInputNeeded());
  c.CmbHanryokuType = 2;
  EXPECT_TRUE(c.IsPlateInputNeeded());
}

TEST(QuantityWindowCoreTest, ShownAndReadBack) {
  CDataSuuryouJyouken q;
  q.kouzai = "PC鋼より線", q.kouhou = "標準型A", q.kikaku = "15.2mm", q.Yobina = "E5-2";  // from an import
  q.Td = 412.5f, q.yotyou = 1.25, q.La = 4.5, q.fai = 115;
  q.Sakukoutype = 1, q.KumitateType = 0, q.TeityakuMethodType = 1, q.IsDaiza = 0, q.Isetu = 2, q.Ashiba = 150;
  auto row = q.AnctyouList->AddNew();
  row->AncName = "A", row->AncHonsuu = 6, row->HanPlateAtusa = 0.5;
  row->SetSakukouList({3.0, U, U, 5.5, U});
  auto c = Loaded(q);
  // The names pick the entries and their codes; then they are emptied.
  EXPECT_EQ(c.KouzaiCode, 1);
  EXPECT_EQ(c.KikakuCode, 1);
  EXPECT_EQ(c.YobinaCode, 1);
  EXPECT_EQ(c.CmbYobina.Text(), "E5-2");
  EXPECT_EQ(c.Copy()->kouzai, "");
  EXPECT_EQ(c.imNTd, "412.5");
  EXPECT_EQ(c.imNYotyou, "1.250");
  EXPECT_EQ(c.imNSakukoukei, "115");
  EXPECT_EQ(c.SprdAnchorInf.Text(kColFull, 1), "10.25");  // 9.0 + 1.25
  EXPECT_EQ(c.SprdAnchorInf.Text(kColFree, 1), "4.5");
  c.GetData();
  const CDataSuuryouJyouken& back = *c.Copy();
  EXPECT_EQ(back.KikakuIndex, 1);
  EXPECT_EQ(back.YobinaIndex, 1);
  EXPECT_EQ(back.Td, 412.5f);
  EXPECT_EQ(back.yotyou, 1.25);
  EXPECT_EQ(back.Sakukoutype, 1);
  EXPECT_EQ(back.AnctyouList->item(1)->SakukouList(), (std::vector<double>{3.0, U, U, 5.5, U}));
  EXPECT_EQ(back.BousyokuType, 0);
  // A name the catalogue does not have leaves the list empty and the code -1.
  q.kouhou = "ない工法";
  auto d = Loaded(q);
  EXPECT_EQ(d.KouhouCode, -1);
  EXPECT_EQ(d.CmbKouhouName.index, -1);
}

TEST(QuantityWindowCoreTest, InputChecksInOrder) {
  // A complete screen, then one failure at a time.
  auto full = [] {
    CDataSuuryouJyouken q;
    q.KouzaiIndex = 1, q.KouhouIndex = 1, q.KikakuIndex = 0, q.YobinaIndex = 0;
    q.Td = 400, q.yotyou = 1, q.La = 4.5, q.fai = 115, q.PlateHaba = 200, q.PlateAtusa = 19;
    q.Sakukoutype = 0, q.KumitateType = 0, q.TeityakuMethodType = 0, q.IsDaiza = 1, q.Isetu = 1, q.Ashiba = 10;
    auto r = q.AnctyouList->AddNew();
    r->AncName = "A", r->AncHonsuu = 2, r->HanPlateAtusa = 0.5;
    r->SetSakukouList({6.0, U, U, U, U});
    return Loaded(q);
  };
  const std::string notEntered = "が入力されていません。入力して下さい。";
  struct Case {
    const char* what;
    std::function<void(frmSuuryouJyoukenCore&)> change;
    std::string message;  // empty: passes
  };
  const std::vector<Case> cases = {
      {"complete", [](auto&) {}, ""},
      {"nominal", [](auto& c) { c.CmbYobina.index = -1; }, "アンカー材料" + notEntered},
      {"design load", [](auto& c) { c.imNTd = ""; }, "設計荷重" + notEntered},
      {"plate", [](auto& c) { c.imNPlateH = ""; }, "プレート幅" + notEntered},
      {"relocation ticked", [](auto& c) { c.imNIsetu = ""; }, "ボーリングマシン移設" + notEntered},
      {"relocation cleared", [](auto& c) { c.imNIsetu = "", c.ChkIsetu = false; }, ""},
      {"scaffolding", [](auto& c) { c.imNAshiba = ""; }, "足場工" + notEntered},
      {"row name", [](auto& c) { c.SprdAnchorInf.SetText(kColName, 1, ""); },
       "アンカー長情報（アンカータイプ呼び名）" + notEntered},
      {"row count", [](auto& c) { c.SprdAnchorInf.SetText(kColCount, 1, ""); }, "アンカー長情報（アンカー本数）" + notEntered},
      {"row drilling", [](auto& c) { c.SprdAnchorInf.SetText(kColSoil1, 1, ""); }, "アンカー長情報（削孔長）" + notEntered},
      {"negative free length",
       [](auto& c) {
         c.imNLa = "9.0";
         c.CalcRowValues();
       },
       "アンカー長情報の自由長がマイナスの値になっています。"},
  };
  for (const Case& k : cases) {
    auto c = full();
    k.change(c);
    msgbox::Recorder rec;
    EXPECT_EQ(c.CheckInput(true), k.message.empty()) << k.what;
    if (k.message.empty()) {
      EXPECT_TRUE(rec.Boxes().empty()) << k.what;
    } else {
      ASSERT_EQ(rec.Boxes().size(), 1u) << k.what;
      EXPECT_EQ(rec.Boxes()[0].prompt, k.message) << k.what;
    }
  }
  // Core closure of SSL M型 grade 0: 1.0 or 1.5 only.
  auto c = full();
  c.CmbKouhouName_Click(1);
  c.CmbKikaku_Click(0);
  c.CmbYobina_Click(0);
  EXPECT_TRUE(c.IsHeisokuUsed);
  c.imNHeisokutyou = "2.0";
  msgbox::Recorder rec;
  EXPECT_FALSE(c.CheckInput(true));
  EXPECT_EQ(rec.Boxes().back().prompt, "芯抜き閉塞長の入力範囲は 1.0 、1.5 (m) のいずれかを入力して下さい。");
  c.CmbKikaku_Click(1);
  c.CmbYobina_Click(0);
  EXPECT_TRUE(c.CheckInput(true));
  EXPECT_FALSE(c.CheckInput(false));
  EXPECT_NE(rec.Boxes().back().prompt.find("単価ファイル、歩掛ファイルが設定されていません。"), std::string::npos);
}

TEST(QuantityWindowCoreTest, AllClearGivesTheDefaults) {
  CDataSuuryouJyouken q;
  q.KouzaiIndex = 1, q.KouhouIndex = 1, q.Td = 300, q.LossRitu = 1.5f, q.IsIsetu = 0, q.IchiranHeaderType = 0;
  q.PrintSoukatu = 0;
  for (int i = 0; i < 3; ++i) q.AnctyouList->AddNew()->AncName = "r";
  auto c = Loaded(q);
  EXPECT_EQ(c.SprdAnchorInf.RowCount(), 3);
  c.AllClear();
  EXPECT_EQ(c.SprdAnchorInf.RowCount(), 1);
  EXPECT_EQ(c.SprdAnchorInf.Text(kColName, 1), "");
  EXPECT_EQ(c.imNLoss, "2.2");
  EXPECT_EQ(c.imNTd, "");
  EXPECT_TRUE(c.ChkIsetu);
  EXPECT_EQ(c.CmbKouzai.index, -1);
  EXPECT_TRUE(c.CmbKouhouName.items.empty());
  EXPECT_EQ(c.SoukatuFlag, -1);
  EXPECT_EQ(c.HeaderType, 1);
}

// The sample case taken from an anchor result: the standard strand anchor
// A of the sample project, nominal E5-3 (Int_Stdd2 3), 412.5 kN, tension
// allowance 1000 mm, anchor body 4.5 m, drilling 115 mm. Three anchor
// types from the cost hand-off's drilling lengths per soil kind, with the
// project's default drilling classes (粘性土 and 砂質土 -> class 1, 崩積土,
// 礫質土, 砂礫 -> 2, 玉石 -> 3, 軟岩 -> 4, 中硬岩 and 硬岩 -> 5) and a frame
// thickness of 0.5 m:
//   type 1: 砂質土 3.0, 軟岩 5.5             -> classes 1: 3.0, 4: 5.5; ΣL 8.5, anchor 9.0
//   type 2: 粘性土 2.0, 砂礫 4.0, 軟岩 6.5    -> 1: 2.0, 2: 4.0, 4: 6.5; ΣL 12.5, anchor 13.0
//   type 3: 玉石 1.5, 中硬岩 3.0, 硬岩 4.0    -> 3: 1.5, 5: 7.0;        ΣL 8.5, anchor 9.0
// With 6, 4 and 2 anchors typed in, the hand take-off: drilling per class
// 3.0 x 6 + 2.0 x 4 = 26.0, 4.0 x 4 = 16.0, 1.5 x 2 = 3.0, 5.5 x 6 + 6.5 x 4
// = 59.0, 7.0 x 2 = 14.0 (ΣL 118.0); 8 anchors of 10 m or less and 4 of 10
// to 20 m; tendons 9.0 + 1.0 = 10.0 m and 14.0 m; grout per anchor
// 0.115^2 x pi/4 x ΣL x 3.2 = 0.0332381 x ΣL -> 0.28 (8.5 m), 0.42 (12.5
// m), in all 0.28 x 6 + 0.42 x 4 + 0.28 x 2 = 3.92 m3. Drilling in 軟岩 or
// harder (soil kind 8 on) makes the drilling double pipe.
TEST(QuantityWindowCoreTest, SampleAnchorResultToSheets) {
  testsupport::TestProgramFolder folder;
  clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");
  clsFrmOut::SetAncDBDataPath("KorvelData\\AncDB00\\");
  typCOND_CHOICE choice{};
  clsFrmSet().DataInit(choice);

  typ_Anc a;
  a.TDCODENUM = 1, a.TDMECODENUM = 1, a.TDSTCODE = 0, a.Int_Stdd1 = 1, a.Int_Stdd2 = 3;
  a.Sgl_Td = {0, 412.5f};
  a.Sgl_RestL = 1000, a.Sgl_FixL = 4.5f, a.Int_DigFAI = 115;
  std::vector<typCOND_ANC> anc(4);
  auto& l1 = anc[1].usrDigL.sglLength;
  l1[3] = 3.0f, l1[8] = 5.5f;
  auto& l2 = anc[2].usrDigL.sglLength;
  l2[2] = 2.0f, l2[6] = 4.0f, l2[8] = 6.5f;
  auto& l3 = anc[3].usrDigL.sglLength;
  l3[7] = 1.5f, l3[9] = 3.0f, l3[10] = 4.0f;
  for (int k = 1; k <= 3; ++k) anc[static_cast<size_t>(k)].sglFrameThick = 0.5f;
  msubAnchor::SuuryouSource src;
  src.condAnc = &anc;
  src.doshitsu = {0, 0, 1, 1, 2, 2, 2, 3, 4, 5, 5};
  CDataSuuryouJyouken q;
  msubAnchor::SetSuuryouFromAncResult(q, a, 3, src);
  q.IsIsetu = 0, q.IsAshiba = 0;

  frmSuuryouJyoukenCore c(MakeDbCatalogue());
  c.Begin(q);
  c.Load();
  // The window as the set-up filled it.
  EXPECT_EQ(c.CmbKouzai.Text(), "PC鋼より線");
  EXPECT_EQ(c.CmbKouhouName.Text(), "PC鋼より線アンカー（標準型A）");
  EXPECT_EQ(c.CmbKikaku.Text(), "12.7mm");
  EXPECT_EQ(c.CmbYobina.Text(), "E5-3");
  EXPECT_EQ(c.imNYotyou, "1.000");
  EXPECT_EQ(c.CmbSakukouType, 1);  // 二重管
  ASSERT_EQ(c.SprdAnchorInf.RowCount(), 3);
  EXPECT_EQ(c.SprdAnchorInf.Text(kColName, 2), "13.0m タイプ");
  EXPECT_EQ(c.SprdAnchorInf.Text(kColFull, 2), "14.0");
  EXPECT_EQ(c.SprdAnchorInf.Text(kColSoil1 + 4, 3), "7.0");
  EXPECT_EQ(c.SprdAnchorInf.Text(kColGrout, 2), "0.42");
  // The missing inputs of the case, as the user types them.
  const char* counts[] = {"6", "4", "2"};
  for (int r = 1; r <= 3; ++r) c.SprdAnchorInf.SetText(kColCount, r, counts[r - 1]);
  c.imNTd = "412.5";
  c.imNPlateH = "230", c.imNPlateThick = "19";
  c.CmbKumitate = 0, c.CmbTeityaku = 0, c.CmbKakudoDaiza = 1;
  c.ChkIsetu = false, c.ChkAshiba = false;
  c.CalcRowValues();

  msgbox::Recorder rec;
  auto sheets = c.MakeSheets(choice);
  ASSERT_TRUE(sheets) << (rec.Boxes().empty() ? "" : rec.Boxes()[0].prompt);
  EXPECT_EQ(sheets->costProblem, "");
  EXPECT_TRUE(c.IsAccepted);
  const auto& agg = *sheets->Syukei;
  const char* soil[] = {"26.0", "16.0", "3.0", "59.0", "14.0"};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(agg.Item(i)->SuryouString, soil[i - 1]) << i;
  EXPECT_EQ(agg.Item(1)->Bikou, "ΣL=118.0m");
  EXPECT_EQ(agg.Item(1)->Kikaku, "二重管 , φ115 , 粘性土・砂質土");
  EXPECT_EQ(agg.Item(7)->SuryouString, "8.0");
  EXPECT_EQ(agg.Item(8)->SuryouString, "4.0");
  EXPECT_EQ(agg.Item(9)->SuryouString, "－");
  EXPECT_EQ(agg.Item(11)->SuryouString, "3.92");
  EXPECT_EQ(agg.Item(13)->SuryouString, "12.0");
  EXPECT_EQ(sheets->Ichiran->Item(1)->Tendontyou, "10.0m");
  EXPECT_EQ(sheets->Ichiran->Item(2)->Tendontyou, "14.0m");
  EXPECT_EQ(sheets->Keisansyo->Count(), 3);
  EXPECT_EQ(sheets->Soukatu->Count(), 3);
  // The cost component's material lines follow the sheets' own lines.
  EXPECT_GT(agg.Count(), 16);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(sheets->Ichiran->Item(i)->Count(), agg.Count());
  c.AfterSheets(0);
  EXPECT_EQ(c.Copy()->InputType, 0);
  EXPECT_EQ(c.Copy()->IchiranHeaderType, 0);
}

// A quantity request straight from a fresh calculation: the cost list's
// drilling lengths and frame thickness are as the clearing left them (0), so
// the row has a thickness of 0.0 and no drilling length. With no drilling
// length there is no anchor length either, so neither full nor free length
// (not 0.0 - La = -4.0). Once 8.0 m is typed in 粘性土・砂質土: anchor
// 0.0 + 8.0 = 8.0, full 8.0 + 1.0 = 9.0, free 8.0 - 4.0 = 4.0.
TEST(QuantityWindowCoreTest, AnchorResultWithoutDrillingLengths) {
  typ_Anc a;
  a.TDCODENUM = 1, a.TDMECODENUM = 1, a.TDSTCODE = 0, a.Int_Stdd2 = 1;
  a.Sgl_Td = {0, 300.0f};
  a.Sgl_RestL = 1000, a.Sgl_FixL = 4.0f, a.Int_DigFAI = 90;
  std::vector<typCOND_ANC> anc(2);
  anc[1].usrDigL.sglLength[2] = 6.0f, anc[1].sglFrameThick = 0.5f;
  bas_Gaisan::ClearSakkouTyoList(anc, 1);
  msubAnchor::SuuryouSource src;
  src.condAnc = &anc;
  src.doshitsu = {0, 0, 1, 1, 2, 2, 2, 3, 4, 5, 5};
  CDataSuuryouJyouken q;
  msubAnchor::SetSuuryouFromAncResult(q, a, 1, src);

  auto c = Loaded(q);
  const AncGrid& g = c.SprdAnchorInf;
  ASSERT_EQ(g.RowCount(), 1);
  EXPECT_EQ(c.imNLa, "4.0");
  EXPECT_EQ(g.Text(kColName, 1), "");
  EXPECT_EQ(g.Text(kColThick, 1), "0.0");
  for (int col : {kColDrill, kColAnchor, kColFull, kColFree, kColGrout}) EXPECT_EQ(g.Text(col, 1), "") << col;

  c.SprdAnchorInf.SetText(kColSoil1, 1, "8.0");
  c.CalcRowValues();
  EXPECT_EQ(g.Text(kColAnchor, 1), "8.0");
  EXPECT_EQ(g.Text(kColFull, 1), "9.0");
  EXPECT_EQ(g.Text(kColFree, 1), "4.0");
}

// ------------------------------------------------ soil classes of the drilling
TEST(DlgSuuryouDoshitsuCoreTest, ClassesShownStoredAndRepaired) {
  // A new project's table: kinds 2, 3 -> 1; 4, 5, 6 -> 2; 7 -> 3; 8 -> 4; 9, 10 -> 5.
  const std::array<int16_t, 11> defaults = {0, 0, 1, 1, 2, 2, 2, 3, 4, 5, 5};
  std::vector<typCOND_ANC> anc(3);
  DlgSuuryouDoshitsuCore c(defaults, anc, 2);
  EXPECT_EQ(c.Selected, (std::array<int, 9>{0, 0, 1, 1, 1, 2, 3, 4, 4}));

  // Entries outside the five classes (an old or damaged file) show the
  // default of their kind; storing writes a valid class for every kind.
  std::array<int16_t, 11> damaged = {7, 9, 0, 6, 5, -1, 2, 3, 4, 1, 32767};
  DlgSuuryouDoshitsuCore d(damaged, anc, 2);
  EXPECT_EQ(d.Selected, (std::array<int, 9>{0, 0, 4, 1, 1, 2, 3, 0, 4}));
  d.Selected[0] = 3;  // 粘性土 counted as 軟岩
  d.StoreInto(damaged);
  EXPECT_EQ(damaged, (std::array<int16_t, 11>{7, 9, 4, 1, 5, 2, 2, 3, 4, 1, 5}));  // entries 0 and 1 stay

  d.ShowTable(defaults, defaults);
  EXPECT_EQ(d.Selected, c.Selected);
}

TEST(DlgSuuryouDoshitsuCoreTest, LengthsOfTheRecordsShown) {
  std::vector<typCOND_ANC> anc(4);
  anc[1].usrDigL.sglLength[6] = 4.0f;  // 砂礫 only
  anc[2].usrDigL.sglLength[2] = 1.25f, anc[2].usrDigL.sglLength[10] = 0.5f;
  anc[2].usrDigL.sglLength[1] = 3.0f;  // 削孔なし is not a column
  anc[3].usrDigL.sglLength[3] = 9.0f;  // beyond the count: not shown
  DlgSuuryouDoshitsuCore c({}, anc, 2);
  ASSERT_EQ(c.Lengths.size(), 2u);
  EXPECT_EQ(c.Lengths[0], (std::array<std::string, 9>{"", "", "", "", "4.000", "", "", "", ""}));
  EXPECT_EQ(c.Lengths[1], (std::array<std::string, 9>{"1.250", "", "", "", "", "", "", "", "0.500"}));
  // A count beyond the records is cut to them; a negative count shows none.
  EXPECT_EQ(DlgSuuryouDoshitsuCore({}, anc, 50).Lengths.size(), 3u);
  EXPECT_EQ(DlgSuuryouDoshitsuCore({}, anc, -1).Lengths.size(), 0u);
}

}  // namespace quantity_window_core_test
}  // namespace
