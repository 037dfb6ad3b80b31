// The estimate entry of the output facade on the hand-checked case of the
// estimate tests (one method, product 1, E5-1, 5 anchors, φ135, sand 4 m and
// gravel 6 m, 300 kN: 749,833 yen a step), with windows that a test plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cost/anchor/basMath.h"
#include "cost/anchor/clsEstyCalc.h"
#include "cost/facade/HanGaisanLink.h"
#include "cost/facade/HanResFile.h"
#include "cost/facade/TesselWindows.h"
#include "cost/facade/clsFrmOut.h"
#include "cost/facade/tests/HanResSample.h"
#include "cost/facade/tests/HandCaseAnchors.h"
#include "cost/files/BugaFile.h"
#include "cost/files/CostFolder.h"
#include "cost/output/core/frmDigLCore.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

using basMath::kNS;

class ScriptedWindows final : public tesselwin::IWindows {
 public:
  std::function<int16_t(int16_t&)> digL;
  int digLShown = 0;
  int summaries = 0;
  frmSoukatuCore::Props last;
  uint8_t Jouken(typCOND_CHOICE&, std::vector<typCOND_ANCLIST>&, std::vector<typCOND_ANCLIST>&, int32_t, int32_t&,
                 int32_t, int32_t) override {
    return 0;
  }
  void DlgRSIRepeatPour() override {}
  int16_t DigL(int16_t& ancUnit) override {
    ++digLShown;
    return digL ? digL(ancUnit) : 0;
  }
  void Soukatu(const frmSoukatuCore::Props& p) override {
    ++summaries;
    last = p;
  }
  std::vector<std::string> viewed;  // "T:" or "B:" and the file
  int16_t viewResult = 0;
  int16_t TankaUragomeOnly(const std::string& file, int16_t& index) override {
    viewed.push_back("T:" + file + ":" + std::to_string(index));
    return viewResult;
  }
  int16_t BugaHUragomeOnly(const std::string& file, int16_t& index) override {
    viewed.push_back("B:" + file + ":" + std::to_string(index));
    return viewResult;
  }
};

class SoukatsuTest : public testing::Test {
 protected:
  testsupport::TestProgramFolder folder;
  ScriptedWindows windows;
  tesselwin::IWindows* saved = nullptr;
  typCOND_CHOICE choice{};
  typCOND_COMM comm{};
  std::vector<typCOND_ANC> anc;
  std::vector<typCOND_FRAME> frame;

  void SetUp() override {
    saved = tesselwin::Windows();
    tesselwin::Install(&windows);
    tesselwin::Dde().on = false;
    costfile::ProgramFolders().MainEXEPath = folder.Path().string() + "/";
    costfile::ProgramFolders().AncDBDataPath = "KorvelData/AncDB00/";
    handcase::Fill(choice, comm, anc);
    // The lengths reach the estimate through the drilling-length window.
    windows.digL = [](int16_t& unit) {
      frmDigLCore& d = frmDigLCore::Data();
      for (uint8_t s = 1; s <= d.StepNum(); ++s) {
        auto len = d.GetDigL(s);
        len.fill(kNS);
        len[3] = 4;
        len[5] = 6;
        d.PutDigL(s, len, 0.3f);
      }
      unit = 2;
      return int16_t{-1};
    };
  }
  void TearDown() override {
    tesselwin::Install(saved);
    tesselwin::Dde().on = false;
  }
};

TEST_F(SoukatsuTest, AllStepsEstimatedAndShown) {
  clsFrmOut out;
  out.SetChoice(choice);
  const typESTY_RESULT r = out.Soukatsu_Show(choice, comm, anc, frame);
  EXPECT_EQ(windows.digLShown, 1);
  EXPECT_EQ(r.lngSumAnc, 2 * 749833);
  EXPECT_EQ(comm.bytUnit, 2);  // all steps of one anchor: per section
  EXPECT_EQ(anc[2].usrDigL.sglLength[5], 6);
  ASSERT_EQ(windows.summaries, 1);
  const frmSoukatuCore::Props& p = windows.last;
  EXPECT_EQ(p.EstyKind, 1);
  EXPECT_EQ(p.bytUnit, 2);
  EXPECT_TRUE(p.IsDayConstruct);
  EXPECT_FLOAT_EQ(p.ExchangeRate, 1.5f);  // 30 / 20
  ASSERT_TRUE(p.SoukatuAmountCol);
  // Step 1's last row and the total's last row carry the step and the sum.
  const int n = p.SoukatuAmountCol->GeneCount(1);
  EXPECT_EQ(frmSoukatuCore::Line(*p.SoukatuAmountCol, 1, n)->lngKingaku, 749833);
  EXPECT_EQ(frmSoukatuCore::Line(*p.SoukatuAmountCol, 0, p.SoukatuAmountCol->GeneCount(0))->lngKingaku,
            2 * 749833);
}

TEST_F(SoukatsuTest, OneAnchorTargetEstimatesOneStep) {
  windows.digL = [inner = windows.digL](int16_t& unit) {
    const int16_t r = inner(unit);
    unit = 1;
    return r;
  };
  clsFrmOut out;
  const typESTY_RESULT r = out.Soukatsu_Show(choice, comm, anc, frame);
  EXPECT_EQ(comm.intStepNumAnc, 1);
  EXPECT_EQ(comm.bytUnit, 0);
  EXPECT_EQ(r.lngSumAnc, 749833);
  EXPECT_EQ(anc[2].usrDigL.sglLength[5], kNS);  // only step 1 got lengths
}

TEST_F(SoukatsuTest, NothingEstimatedWithoutStepsOrAfterCancel) {
  msgbox::Recorder rec;
  clsFrmOut out;
  comm.intStepNumAnc = 0;
  typESTY_RESULT r = out.Soukatsu_Show(choice, comm, anc, frame);
  EXPECT_EQ(r.lngSumAnc, 0);
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(rec.Boxes()[0].prompt, "施工段数が0になっています。1以上の値を入れてください。");
  EXPECT_EQ(windows.digLShown, 0);

  comm.intStepNumAnc = 2;
  windows.digL = [](int16_t&) { return int16_t{0}; };
  r = out.Soukatsu_Show(choice, comm, anc, frame);
  EXPECT_EQ(r.lngSumAnc, 0);
  EXPECT_EQ(comm.intStepNumAnc, 2);
  EXPECT_EQ(anc[1].usrDigL.sglLength[3], kNS);  // unchanged
  EXPECT_EQ(windows.summaries, 0);

  // More steps than records: refused instead of reading past the array.
  comm.intStepNumAnc = 5;
  r = out.Soukatsu_Show(choice, comm, anc, frame);
  EXPECT_EQ(r.lngSumAnc, 0);
  EXPECT_EQ(rec.Boxes().size(), 2u);

  // A negative anchor count of a damaged record, with no step records at
  // all: told the same way, neither the window nor a summary is shown.
  std::vector<typCOND_ANC> none;
  comm.intStepNumAnc = -1;
  r = out.Soukatsu_Show(choice, comm, none, frame);
  EXPECT_EQ(r.lngSumAnc, 0);
  ASSERT_EQ(rec.Boxes().size(), 3u);
  EXPECT_EQ(rec.Boxes()[2].prompt, rec.Boxes()[1].prompt);
  EXPECT_EQ(windows.digLShown, 1);  // only the cancelled showing above
  EXPECT_EQ(windows.summaries, 0);
}

TEST_F(SoukatsuTest, DdeModeSkipsTheWindowAndEstimatesStepOne) {
  tesselwin::Dde().on = true;
  for (int i = 1; i <= 2; ++i) {
    anc[static_cast<size_t>(i)].usrDigL.sglLength[3] = 4;
    anc[static_cast<size_t>(i)].usrDigL.sglLength[5] = 6;
  }
  clsFrmOut out;
  const typESTY_RESULT r = out.Soukatsu_Show(choice, comm, anc, frame);
  EXPECT_EQ(windows.digLShown, 0);
  EXPECT_EQ(comm.intStepNumAnc, 1);
  EXPECT_EQ(r.lngSumAnc, 749833);
}

TEST_F(SoukatsuTest, UnreadableCostFileIsReportedNotShown) {
  msgbox::Recorder rec;
  choice.strFileNameT = "Missing.t180";
  clsFrmOut out;
  out.Soukatsu_Show(choice, comm, anc, frame);
  EXPECT_EQ(windows.summaries, 0);
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_NE(rec.Boxes()[0].prompt.find("Missing.t180"), std::string::npos);
}

// A grade the unit-price file has no row for, in both steps: one message
// names the product, grade and file, and the summary is still shown, its
// total marked incomplete.
TEST_F(SoukatsuTest, MissingPriceRowIsNamedOnceAndTheTotalMarkedIncomplete) {
  msgbox::Recorder rec;
  for (size_t i = 1; i < anc.size(); ++i) anc[i].intStdd1 = 3;  // product 1 has steel types 1 and 2
  clsFrmOut out;
  out.SetChoice(choice);
  out.Soukatsu_Show(choice, comm, anc, frame);
  ASSERT_EQ(rec.Boxes().size(), 1u);
  const std::string& m = rec.Boxes()[0].prompt;
  EXPECT_EQ(m.rfind("単価ファイル「" + choice.strFileNameT + "」に次の単価がありません：", 0), 0u) << m;
  EXPECT_NE(m.find("PC鋼より線アンカー 規格(3-1)の単価"), std::string::npos) << m;
  EXPECT_EQ(m.find("規格(3-1)", m.find("規格(3-1)") + 1), std::string::npos) << m;
  ASSERT_EQ(windows.summaries, 1);
  EXPECT_TRUE(windows.last.Incomplete);
  EXPECT_EQ(frmSoukatuCore::NoteText(windows.last), "※計上できない項目があるため、合計は未完成です。");

  // The delivered grade again: no message, a complete total.
  msgbox::Recorder again;
  for (size_t i = 1; i < anc.size(); ++i) anc[i].intStdd1 = 1;
  out.Soukatsu_Show(choice, comm, anc, frame);
  EXPECT_TRUE(again.Boxes().empty());
  EXPECT_FALSE(windows.last.Incomplete);
}

// A labour-rate file that reads with a row shorter than the rest of its
// table: the estimate is shown, and the notice naming the row is told
// before it, once for the file.
TEST_F(SoukatsuTest, ALabourRateFileOfUnlikeRowsIsToldOnce) {
  const std::filesystem::path sorvant = folder.Path() / "Sorvant";
  typBUGA_DATA d;
  costfile::History h;
  ASSERT_EQ(basF_BUGA::ParseBugaFile(testsupport::ReadAll(sorvant / "Bugakari.b180"), "Bugakari.b180", d, h).result,
            basF_BUGA::kLoaded);
  d.Frame10.Buga.intCnt = 1;
  d.Frame10.Buga.sglVal.resize(2);
  testsupport::WriteAll(sorvant / "Uneven.b180", basF_BUGA::BugaFileBytes(d, h));
  choice.strFileNameB = "Uneven.b180";
  clsFrmOut out;
  out.SetChoice(choice);
  msgbox::Recorder rec;
  out.Soukatsu_Show(choice, comm, anc, frame);
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(rec.Boxes()[0].prompt.rfind("歩掛ファイル \"Uneven.b180\" の ", 0), 0u) << rec.Boxes()[0].prompt;
  EXPECT_NE(rec.Boxes()[0].prompt.find("Frame10.Buga の値の数 2"), std::string::npos);
  ASSERT_EQ(windows.summaries, 1);
  EXPECT_FALSE(windows.last.Incomplete);

  msgbox::Recorder again;
  out.Soukatsu_Show(choice, comm, anc, frame);
  EXPECT_TRUE(again.Boxes().empty());
  EXPECT_EQ(windows.summaries, 2);

  // The delivered file gives none.
  choice.strFileNameB = "Bugakari.b180";
  msgbox::Recorder delivered;
  out.Soukatsu_Show(choice, comm, anc, frame);
  EXPECT_TRUE(delivered.Boxes().empty());
}

TEST_F(SoukatsuTest, LinesWithoutWindow) {
  for (int i = 1; i <= 2; ++i) {
    anc[static_cast<size_t>(i)].usrDigL.sglLength[3] = 4;
    anc[static_cast<size_t>(i)].usrDigL.sglLength[5] = 6;
  }
  clsFrmOut out;
  const auto col = out.Soukatsu_lstAmCol(choice, comm, anc, frame);
  ASSERT_TRUE(col);
  EXPECT_EQ(windows.digLShown + windows.summaries, 0);
  EXPECT_EQ(frmSoukatuCore::Line(*col, 0, col->GeneCount(0))->lngKingaku, 2 * 749833);
}

// The reaction-body component's requests through the link the executable
// hands it: the choices come from the project at the moment of the call.
class FromHanTest : public SoukatsuTest {
 protected:
  clsFrmOut out;
  HanGaisanLink link{out, [this] { return choice; }};
  std::string path;
  void SetUp() override {
    SoukatsuTest::SetUp();
    path = hanres::FilePath();
  }
  void Write(const std::string& text) { testsupport::WriteAll(path, text); }
};

TEST_F(FromHanTest, UnusableHandOverFileIsReportedAndNothingShown) {
  struct Case {
    const char* what;
    bool write;
    std::string text;
    const char* expect;
  } cases[] = {
      {"missing", false, "", "開けません"},
      {"cut", true, hanressample::Text({"1", "2", "1"}), "4番目の値（intStdd2）"},
      {"not a number", true, [] {
         auto v = hanressample::Values();
         v[16] = "twelve";
         return hanressample::Text(v);
       }(), "17番目の値（sglAncNum）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(path);
    if (c.write) Write(c.text);
    msgbox::Recorder rec;
    const typESTY_RESULT r = out.Soukatsu_Show_fromHan();
    EXPECT_EQ(windows.summaries, 0);
    EXPECT_EQ(r.lngSumFrame, basMath::kNL);
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_NE(rec.Boxes()[0].prompt.find(path), std::string::npos);
    EXPECT_NE(rec.Boxes()[0].prompt.find(c.expect), std::string::npos) << rec.Boxes()[0].prompt;
  }
}

TEST_F(FromHanTest, LinkEstimatesOnTheProjectsChoicesOfTheMoment) {
  Write(hanressample::Text(hanressample::Values()));
  msgbox::Recorder rec;
  // The project's price file changed after the link was made: the request
  // uses the new one (which is missing here, so the estimate names it).
  choice.strFileNameT = "Renamed.t180";
  link.Soukatsu_Show_fromHan();
  EXPECT_EQ(out.Choice().strFileNameT, "Renamed.t180");
  EXPECT_EQ(windows.summaries, 0);
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_NE(rec.Boxes()[0].prompt.find("Renamed.t180"), std::string::npos) << rec.Boxes()[0].prompt;
}

// A sprayed frame 3,000 km wide (a damaged hand-over file) has no size
// class: the request reaches the estimate, which tells that it cannot
// calculate such numbers, instead of the overflow of the plate's
// millimetres escaping to the reaction-body component.
TEST_F(FromHanTest, OversizedSprayedFrameIsToldNotThrown) {
  auto v = hanressample::Values();
  v[12] = "3E+06";  // sglWidth, m
  Write(hanressample::Text(v));
  msgbox::Recorder rec;
  EXPECT_NO_THROW(link.Soukatsu_Show_fromHan());
  EXPECT_EQ(windows.summaries, 0);
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_NE(rec.Boxes()[0].prompt.find("計算できない数値が入力されている"), std::string::npos) << rec.Boxes()[0].prompt;
}

TEST_F(FromHanTest, BackfillViewsOpenTheChosenFilesOrSaySoWhenNone) {
  choice.strFileNameT = "Tanka.t180";
  choice.strFileNameB = "Bugakari.b180";
  msgbox::Recorder rec;
  int16_t type = 1;
  link.TankaUragome_Show_fromHan(type);
  link.SekouryouUragome_Show_fromHan(type);
  EXPECT_EQ(windows.viewed, (std::vector<std::string>{"T:Tanka.t180:1", "B:Bugakari.b180:1"}));
  EXPECT_TRUE(rec.Boxes().empty());
  EXPECT_EQ(type, 1);

  windows.viewResult = -1;  // the files are not among the valid ones
  link.TankaUragome_Show_fromHan(type);
  link.SekouryouUragome_Show_fromHan(type);
  ASSERT_EQ(rec.Boxes().size(), 2u);
  EXPECT_EQ(rec.Boxes()[0].prompt, "単価ファイルが選択されていないため、表示できません。");
  EXPECT_EQ(rec.Boxes()[1].prompt, "歩掛ファイルが選択されていないため、表示できません。");
  EXPECT_EQ(rec.Boxes()[0].style, msgbox::vbOKOnly | msgbox::vbInformation);
}

}  // namespace
