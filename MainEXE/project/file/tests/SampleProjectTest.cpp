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

// The sample kept in gravitational units: opened (answering Yes to the
// unit question, which converts nothing in a file of this version), it
// keeps its unit flag and both slots of its unit pairs to the digit, and
// saved again it gives the same bytes.
TEST_F(ProjectFileFixture, AGravitationalProjectKeepsItsUnitsThroughSaveAndReopen) {
  sampleproject::BuildGravitational();
  frmMainMenuCore w;
  w.FillVersionInfo = sampleproject::FillVersionInfo;
  const std::string first = PathIn("grav.kw18");
  ASSERT_EQ(w.Save_AncFile(first), 0);
  ResetProjectToNew();

  msgbox::Recorder rec;
  rec.Answer(msgbox::vbYes);
  frmMainMenuCore r;
  r.FillVersionInfo = sampleproject::FillVersionInfo;
  ASSERT_TRUE(r.Load_AncFile(first));
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_NE(rec.Boxes()[0].prompt.find("これは重力単位で保存されたファイルです。"), std::string::npos);
  const ProjectState s = ProjectState::Current();
  EXPECT_EQ(s.p.SIUnitFlag, 0);
  const typANCINF& a = s.p.MainAncInf;
  EXPECT_EQ(a.sngGRest[0], 30.59f);
  EXPECT_EQ(a.sngGRest[1], 300.0f);
  EXPECT_EQ(a.usrCond[0].sngResFri, 5.1f);
  EXPECT_EQ(a.usrCond[1].sngResFri, 0.5f);
  EXPECT_EQ(a.usrTENDON[0].sngStrsAdh[0], 8.0f);
  EXPECT_EQ(a.usrTENDON[0].sngStrsAdh[1], 0.8f);

  const std::string second = PathIn("grav-again.kw18");
  ASSERT_EQ(r.Save_AncFile(second), 0);
  EXPECT_TRUE(testsupport::ReadAll(second) == testsupport::ReadAll(first));
}

}  // namespace
