#include "MainEXE/project/file/tests/ProjectTestSupport.h"
#include "data/samples/SampleProject.h"

namespace {

using namespace pftest;

const std::filesystem::path kSample = "data/samples/slope-anchor-sample.kw18";

TEST_F(ProjectFileFixture, TheGeneratorStillWritesTheDeliveredSampleByteForByte) {
  sampleproject::Build();
  frmMainMenuCore w;
  w.FillVersionInfo = sampleproject::FillVersionInfo;
  const std::string out = PathIn("sample.kw18");
  ASSERT_EQ(w.Save_AncFile(out), 0);
  const std::string delivered = testsupport::ReadAll(testsupport::SourceDir() / kSample);
  ASSERT_FALSE(delivered.empty());
  EXPECT_TRUE(testsupport::ReadAll(out) == delivered)
      << "regenerate with: KORVEL18_HOME=build/bin build/tools/kw_make_sample " << kSample.string();
}

TEST_F(ProjectFileFixture, TheDeliveredSampleOpensAsASlopeAnchorDesign) {
  // A copy of its own: the delivered file may be read-only for the user,
  // which the opening says.
  const std::string sample = PathIn("slope-anchor-sample.kw18");
  std::filesystem::copy_file(testsupport::SourceDir() / kSample, sample);
  msgbox::Recorder rec;
  frmMainMenuCore w;
  ASSERT_TRUE(w.Load_AncFile(sample));
  EXPECT_TRUE(rec.Boxes().empty());
  EXPECT_FALSE(w.OldFormatFile);
  EXPECT_EQ(w.Caption, "KORVEL - [slope-anchor-sample.kw18]");
  EXPECT_EQ(w.txtGenba[0], "北谷地区");
  EXPECT_EQ(w.txtGenba[1], "No.12測線");
  const ProjectState s = ProjectState::Current();
  EXPECT_EQ(s.t.TikeiZahyouCount[kGroundLine], 8);
  EXPECT_EQ(s.t.TikeiZahyou[kGroundLine][4].X, 30.0);
  EXPECT_EQ(s.t.TikeiZahyou[kGroundLine][4].Y, 20.0);
  EXPECT_EQ(s.t.TikeiZahyouCount[kSlipLine], 7);
  EXPECT_EQ(s.t.TikeiZahyouCount[kFirstStratumLine + 1], 3);
  EXPECT_EQ(s.t.TisouName[1], "②層 軟岩");
  EXPECT_EQ(s.t.TisouDoshituNo[2], 9);
  // Two slope ranges, each top above its bottom.
  EXPECT_EQ(s.lc.NoriHani[0].Point, (std::array<int16_t, 2>{7, 4}));
  EXPECT_EQ(s.lc.NoriHani[1].Point, (std::array<int16_t, 2>{3, 2}));
  EXPECT_EQ(s.lc.AutoCalcRangeA[1], 3.0);
  EXPECT_EQ(s.lc.AutoCalcHogo.HogoTanka, 18000);
  EXPECT_EQ(s.p.SIUnitFlag, 1);
  // The standard frames of the reaction-body component: five of ten sections.
  ASSERT_EQ(s.p.GenbaFrameList->Count(), 5);
  for (int16_t i = 1; i <= 5; ++i) EXPECT_EQ(s.p.GenbaFrameList->item(i)->DanmenList->Count(), 10);
  EXPECT_EQ(s.r.VersionInfo.strSystemVersion, "システム本体：Version 18.02から保存");
}

}  // namespace
