// An old-layout file opened through the project-file reader with the old
// anchor record reader installed.
#include "MainEXE/project/convert/basConvert.h"
#include "MainEXE/project/convert/tests/OldFileTestSupport.h"
#include "MainEXE/project/file/tests/ProjectTestSupport.h"

using namespace pftest;
using testsupport::ReadAll;
using testsupport::WriteAll;

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace openoldfiletest {

class OpenOldFileTest : public ProjectFileFixture {};

}  // namespace openoldfiletest

using openoldfiletest::OpenOldFileTest;

// A 16.00 file: the blocks after the anchor records are those of a current
// file with the 16.00 cuts; the two anchor records are of the 16.00 layout.
TEST_F(OpenOldFileTest, A16FileOpensWithItsAnchorRecordsConverted) {
  FillEveryBlock(2);
  ProjectState s = ProjectState::Current();
  s.lc.AutoCalcHogo.HogoTanka = 12;
  const std::string path = PathIn("v18.kw18");
  auto end = WriteWithBlocks(path);
  const std::string b = ReadAll(path);
  const size_t hogo = end.at(29);
  const size_t tanka = hogo + 2 + 2 + vb::ToCP932(s.lc.AutoCalcHogo.HogoName).size();

  typOLD1601ANCINF mainAnc{}, dodomeAnc{};
  FillDistinct(mainAnc, 31);
  KeepAnglesPhysical(mainAnc, 31);
  mainAnc.intTendonNum = 4;
  mainAnc.strDistName = "旧地区";
  // Earth-anchor tendon 1 keeps the RSI options of the file.
  mainAnc.usrTENDON[1].intCode = 1;
  mainAnc.usrTENDON[1].intMeCode = 17;
  FillDistinct(dodomeAnc, 5031);
  KeepAnglesPhysical(dodomeAnc, 5031);
  dodomeAnc.intTendonNum = vb::kNotEnteredInt;

  std::string old = fileheader::Text(31) + b.substr(64, end.at(3) - 64);
  old += LayoutBytes(mainAnc, dir.Str()) + LayoutBytes(dodomeAnc, dir.Str());
  old += b.substr(end.at(5), tanka - end.at(5));
  old += b.substr(tanka, 2);  // the low half of the Long is the Integer
  old += b.substr(tanka + 4, end.at(30) - 84 - (tanka + 4));
  old += b.substr(end.at(30), end.at(45) - end.at(30));
  const std::string oldPath = PathIn("v16.kw16");
  WriteAll(oldPath, old);

  ResetAll();
  frmMainMenuCore w;
  Attach(w);
  w.ShowOldFileNotice = [] {};
  w.ReadOldAncInf = basConvert::ReadOldAncInf;
  msgbox::Recorder rec;
  ASSERT_TRUE(w.Load_AncFile(oldPath));
  EXPECT_TRUE(rec.Boxes().empty());

  ProjectState now = ProjectState::Current();
  EXPECT_TRUE(RecordsEqual(now.p.MainAncInf, basConvert::ConvAncInfToCurrent(mainAnc)));
  EXPECT_TRUE(RecordsEqual(now.p.DodomeAncInf, basConvert::ConvAncInfToCurrent(dodomeAnc)));
  EXPECT_EQ(now.p.MainAncInf.strDistName, "旧地区");
  EXPECT_EQ(now.p.MainAncInf.tatekankaku, mainAnc.tatekankaku);
  EXPECT_EQ(now.p.MainAncInf.usrTENDONDetail[4].sngqu, mainAnc.usrTENDONDetail[4].sngqu);
  EXPECT_EQ(now.p.MainAncInf.usrTENDONDetail[5].sngqu, 0.0f);
  EXPECT_EQ(now.p.MainAncInf.usrTENDONDetail[0].KUSABI_k, 0.0f);
  EXPECT_EQ(now.p.MainAncInf.SuiheiKakudo, vb::kNotEnteredDbl);
  EXPECT_EQ(now.p.MainAncInf.dblFo, 0.0);
  EXPECT_EQ(now.p.DodomeAncInf.intTendonNum, vb::kNotEnteredInt);
  EXPECT_TRUE(RecordsEqual(now.p.DodomeAncInf.usrTENDONDetail[0], TypDetailItemInf{}));
  // The blocks behind the anchor records were read in their places.
  EXPECT_EQ(now.p.CadTitle, "断面図2");
  EXPECT_EQ(now.lc.AutoCalcHogo.HogoTanka, 12000);

  // A file cut inside the retaining-wall record fails and keeps the project.
  ResetAll();
  FillEveryBlock(3);
  ProjectSnapshot kept = ProjectSnapshot::Take();
  const size_t cut = end.at(3) + LayoutBytes(mainAnc, dir.Str()).size() + 100;
  const std::string shortPath = PathIn("short.kw16");
  WriteAll(shortPath, old.substr(0, cut));
  frmMainMenuCore w2;
  Attach(w2);
  w2.ShowOldFileNotice = [] {};
  w2.ReadOldAncInf = basConvert::ReadOldAncInf;
  msgbox::Recorder rec2;
  EXPECT_FALSE(w2.Load_AncFile(shortPath));
  ASSERT_FALSE(rec2.Boxes().empty());
  EXPECT_EQ(rec2.Boxes().back().prompt, "ファイル読み込みに失敗しました。");
  EXPECT_TRUE(CurrentEquals(kept));
}

// A 17.00 file: the universal-board prices are missing; everything else
// after the anchor records has the current form.
TEST_F(OpenOldFileTest, A17FileOpensWithItsAnchorRecordsConverted) {
  FillEveryBlock(4);
  const std::string path = PathIn("v18.kw18");
  auto end = WriteWithBlocks(path);
  const std::string b = ReadAll(path);

  typOLD1703ANCINF mainAnc{}, dodomeAnc{};
  FillDistinct(mainAnc, 41);
  KeepAnglesPhysical(mainAnc, 41);
  mainAnc.intTendonNum = 33;
  mainAnc.usrTENDON[1].intCode = 1;
  mainAnc.usrTENDON[1].intMeCode = 17;
  FillDistinct(dodomeAnc, 4041);
  KeepAnglesPhysical(dodomeAnc, 4041);
  dodomeAnc.intTendonNum = 0;

  std::string old = fileheader::Text(32) + b.substr(64, end.at(3) - 64);
  old += LayoutBytes(mainAnc, dir.Str()) + LayoutBytes(dodomeAnc, dir.Str());
  old += b.substr(end.at(5), end.at(30) - 84 - end.at(5));
  old += b.substr(end.at(30));
  const std::string oldPath = PathIn("v17.kw17");
  WriteAll(oldPath, old);

  ResetAll();
  frmMainMenuCore w;
  Attach(w);
  w.ShowOldFileNotice = [] {};
  w.ReadOldAncInf = basConvert::ReadOldAncInf;
  msgbox::Recorder rec;
  ASSERT_TRUE(w.Load_AncFile(oldPath));
  EXPECT_TRUE(rec.Boxes().empty());
  ProjectState now = ProjectState::Current();
  EXPECT_TRUE(RecordsEqual(now.p.MainAncInf, basConvert::ConvAncInf1703(mainAnc)));
  EXPECT_TRUE(RecordsEqual(now.p.DodomeAncInf, basConvert::ConvAncInf1703(dodomeAnc)));
  EXPECT_EQ(now.p.MainAncInf.SuiheiKakudo, mainAnc.SuiheiKakudo);
  EXPECT_EQ(now.p.MainAncInf.usrTENDONDetail[32].sngC, mainAnc.usrTENDONDetail[32].sngC);
  EXPECT_EQ(now.p.MainAncInf.usrTENDONDetail[32].KUSABI_k_type, 0);
  EXPECT_EQ(now.p.DodomeAncInf.usrTENDONDetail[0].sngFai, dodomeAnc.usrTENDONDetail[0].sngFai);
  EXPECT_EQ(now.p.DodomeAncInf.usrTENDONDetail[1].sngFai, 0.0f);
  EXPECT_EQ(now.p.CadTitle, "断面図4");
}
