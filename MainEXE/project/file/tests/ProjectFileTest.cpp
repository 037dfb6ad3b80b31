#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <random>

#include "MainEXE/project/ProjectRecordsIO.h"
#include "MainEXE/project/file/tests/ProjectTestSupport.h"
#include "platform/testsupport/Damage.h"
#include "platform/vb/vb.h"
#include "platform/testsupport/Damage.h"

namespace {

using namespace pftest;
using testsupport::ReadAll;
using testsupport::WriteAll;

class ProjectFileTest : public ProjectFileFixture {
 protected:
  // Opens path into a fresh window; the message boxes it showed.
  bool Open(const std::string& path, std::vector<std::string>* prompts = nullptr) {
    msgbox::Recorder rec;
    frmMainMenuCore w;
    Attach(w);
    const bool ok = w.Load_AncFile(path);
    if (prompts)
      for (const auto& b : rec.Boxes()) prompts->push_back(b.prompt);
    return ok;
  }
  // Writes the current project to a file called name, opens it into an
  // emptied project and checks it reads back equal; the block ends.
  std::map<int, uint64_t> WriteAndReadBack(const std::string& name) {
    const std::string path = PathIn(name);
    auto end = WriteWithBlocks(path);
    ProjectSnapshot expected = ProjectSnapshot::Take();
    ResetAll();
    EXPECT_TRUE(Open(path));
    EXPECT_TRUE(CurrentEquals(expected));
    return end;
  }
  // Opens path into a fresh window, its question answered.
  bool OpenAnswering(const std::string& path, msgbox::Recorder& rec, int answer) {
    rec.Answer(answer);
    frmMainMenuCore w;
    Attach(w);
    return w.Load_AncFile(path);
  }
};

TEST_F(ProjectFileTest, NewProjectReadsBackEqualAndWritesTheSameBytes) {
  const std::string path = PathIn("new.kw18");
  WriteWithBlocks(path);
  ProjectSnapshot expected = ProjectSnapshot::Take();
  FillEveryBlock(3);  // a different project open before
  ASSERT_FALSE(CurrentEquals(expected));
  ASSERT_TRUE(Open(path));
  EXPECT_TRUE(CurrentEquals(expected));
  const std::string again = PathIn("again.kw18");
  WriteWithBlocks(again);
  EXPECT_TRUE(ReadAll(again) == ReadAll(path));
}

TEST_F(ProjectFileTest, EveryBlockWithNonDefaultValuesReadsBackEqual) {
  FillEveryBlock(1);
  const std::string path = PathIn("full.kw18");
  WriteWithBlocks(path);
  ProjectSnapshot expected = ProjectSnapshot::Take();
  ResetAll();
  ASSERT_FALSE(CurrentEquals(expected));
  ASSERT_TRUE(Open(path));
  EXPECT_TRUE(CurrentEquals(expected));
  const ProjectState s = ProjectState::Current();
  EXPECT_EQ(s.lc.RSIInjectionIndex, 0);  // kept: the slope record has an RSI tendon
  EXPECT_EQ(s.p.MainAncInf.strDistName, "試験地区1");
  const std::string again = PathIn("again.kw18");
  auto end = WriteWithBlocks(again);
  const std::string a = ReadAll(again), b = ReadAll(path);
  ASSERT_EQ(a.size(), b.size());
  size_t at = 0;
  while (at < a.size() && a[at] == b[at]) ++at;
  int block = 0;
  for (auto& [n, pos] : end)
    if (pos <= at) block = n + 1;
  EXPECT_EQ(at, a.size()) << "first difference in block " << block << " end12 " << end.at(12) << " "
                          << ::testing::PrintToString(a.substr(at, 16)) << " vs "
                          << ::testing::PrintToString(b.substr(at, 16));
}

// Every list at the largest count its 16-bit loop takes and the longest
// text a counted text holds: all of it reads back, and the blocks have the
// sizes their layouts give.
TEST_F(ProjectFileTest, ListsAtTheirLargestCountsAndTheLongestTextsReadBackWhole) {
  constexpr int kMost = 32767;
  FillEveryBlock(2);
  ProjectState s = ProjectState::Current();
  ProjectData& p = s.p;
  TerrainData& t = s.t;
  p.MainAncInf.intTendonNum = kTendonMax;
  for (int l = 0; l < kSavedLines; ++l) t.TikeiZahyouCount[l] = kSavedPoints;
  // 16383 double-byte characters and one single-byte: 32767 bytes.
  std::string longest;
  for (int i = 0; i < 16383; ++i) longest += "層";
  longest += "A";
  t.TisouName[0] = longest;
  t.TisouName[20] = "";
  s.lc.NoriHani[10].Memo = longest;
  p.SeinouKeisuu->Tekkin = longest;
  p.SeinouKeisuu->Stirrup = "SD295";
  p.DataCheck->SetMarks(CDataCheck::GZairyou, {true, false, true});
  p.DataCheck->SetMarks(CDataCheck::GKata, {false, true, true, false});
  p.DataCheck->SetMarks(CDataCheck::GTeityakugu, {true, true, false});
  p.DataCheck->SetMarks(CDataCheck::GKakou, {false, true});
  p.DataCheck->SetMarks(CDataCheck::GSyoumeisyo, {true, true});
  p.GenbaFrameList->Clear();
  for (int i = 0; i < kMost; ++i) {
    auto frame = p.GenbaFrameList->AddNew();
    frame->DanmenCommon->MinKaburi = static_cast<float>(i % 97);
  }
  {
    CDataDanmenList& sections = *p.GenbaFrameList->item(1)->DanmenList;
    sections.CheckValueType = 1;
    for (int i = 0; i < kMost; ++i) {
      auto d = sections.AddNew();
      d->h = 100 + i;
      d->TekkinRange->IndexMax = static_cast<int16_t>(i % 13);
      d->StirrupRange->MaxLen = static_cast<int16_t>(i);
    }
    p.GenbaFrameList->item(kMost)->DanmenList->AddNew()->b = 450;
  }
  for (auto list : {&CDataUragome::SetSizeList, &CDataUragome::SetPriceList, &CDataUragome::SetDayList}) {
    auto c = std::make_shared<VbCollection>();
    for (int i = 0; i < kMost; ++i)
      c->Add(list == &CDataUragome::SetDayList ? VbVariant::Single(i + 0.5f) : VbVariant::Long(i * 1000 + 7));
    (*p.Uragome).*list = c;
  }
  p.ThicknessList->Clear();
  for (int i = 0; i < kMost; ++i) {
    auto th = p.ThicknessList->AddNew();
    th->AncGroup = static_cast<int16_t>(i);
    th->Thickness = static_cast<int16_t>(-i);
  }
  t.FutuukaList->Clear();
  for (int i = 0; i < kMost; ++i) {
    auto pt = t.FutuukaList->AddNew();
    pt->Xvalue = i * 0.125;
    pt->Yvalue = -i * 0.5;
  }

  const auto end = WriteAndReadBack("largest.kw18");
  const std::string path = PathIn("largest.kw18");
  const ProjectState r = ProjectState::Current();
  EXPECT_EQ(r.t.TisouName[0], longest);
  EXPECT_EQ(r.lc.NoriHani[10].Memo, longest);
  EXPECT_EQ(r.p.SeinouKeisuu->Tekkin, longest);
  ASSERT_EQ(r.p.GenbaFrameList->Count(), kMost);
  ASSERT_EQ(r.p.GenbaFrameList->item(1)->DanmenList->Count(), kMost);
  EXPECT_EQ(r.p.GenbaFrameList->item(1)->DanmenList->item(kMost)->StirrupRange->MaxLen, kMost - 1);
  EXPECT_EQ(r.p.GenbaFrameList->item(kMost)->DanmenList->item(1)->b, 450);
  EXPECT_EQ(r.p.GenbaFrameList->item(kMost)->DanmenCommon->MinKaburi, static_cast<float>((kMost - 1) % 97));
  ASSERT_EQ(r.p.Uragome->SetDayList->Count(), kMost);
  EXPECT_EQ(r.p.Uragome->SetDayList->Item(kMost).ToSingle(), kMost - 0.5f);
  EXPECT_EQ(r.p.Uragome->SetPriceList->Item(kMost).ToLong(), (kMost - 1) * 1000 + 7);
  ASSERT_EQ(r.p.ThicknessList->count(), kMost);
  EXPECT_EQ(r.p.ThicknessList->item(kMost)->Thickness, -(kMost - 1));
  ASSERT_EQ(r.t.FutuukaList->count(), kMost);
  EXPECT_EQ(r.t.FutuukaList->item(kMost)->Yvalue, -(kMost - 1) * 0.5);

  // Sizes by the layouts: search conditions 5 x 6 + 14 x 2 = 58; names 21
  // counts, 32767 bytes and "層1" to "層19" (3 bytes, 4 from 層10 on);
  // objects 12 + 6 + 10, the frames 4 + 32767 x 18 + 32768 x 38, the
  // coefficients 106 + 32767 + 5; backfill 8 + 3 x (2 + 32767 x 4) + 8;
  // thicknesses 4 + 32767 x 8; boundary line 4 + 32767 x 16.
  auto size = [&](int b) { return end.at(b) - end.at(b - 1); };
  EXPECT_EQ(size(8), 58u);
  EXPECT_EQ(size(19), 21u * 2 + 32767 + 9 * 3 + 10 * 4);
  EXPECT_EQ(size(36), 28u + 4 + 32767u * 18 + 32768u * 38 + 106 + 32767 + 5);
  EXPECT_EQ(size(42), 16u + 3 * (2 + 32767u * 4));
  EXPECT_EQ(size(44), 4u + 32767u * 8);
  EXPECT_EQ(size(46), 4u + 32767u * 16);

  const std::string again = PathIn("again.kw18");
  WriteWithBlocks(again);
  EXPECT_TRUE(ReadAll(again) == ReadAll(path));
}

// Every list of the file with a single entry: each reads back as that one
// entry, and the counted blocks hold one element each.
TEST_F(ProjectFileTest, ListsOfASingleEntryReadBackWhole) {
  FillEveryBlock(4);
  ProjectState s = ProjectState::Current();
  ProjectData& p = s.p;
  TerrainData& t = s.t;
  p.MainAncInf.intTendonNum = 1;
  p.DodomeAncInf.intTendonNum = 1;
  for (int l = 0; l < kSavedLines; ++l) t.TikeiZahyouCount[l] = 1;
  t.FutuukaList->Clear();
  auto pt = t.FutuukaList->AddNew();
  pt->Xvalue = -0.125;
  pt->Yvalue = 99999.5;
  p.GenbaFrameList->Clear();
  auto frame = p.GenbaFrameList->AddNew();
  frame->DanmenCommon->MinKaburi = 55;
  frame->DanmenList->AddNew()->h = 600;
  p.Uragome->SetSizeList = std::make_shared<VbCollection>();
  p.Uragome->SetSizeList->Add(VbVariant::Long(-7));
  p.Uragome->SetPriceList = std::make_shared<VbCollection>();
  p.Uragome->SetPriceList->Add(VbVariant::Long(2147483647));
  p.Uragome->SetDayList = std::make_shared<VbCollection>();
  p.Uragome->SetDayList->Add(VbVariant::Single(0.25f));
  p.ThicknessList->Clear();
  p.ThicknessList->AddNew()->Thickness = 32767;

  const auto end = WriteAndReadBack("single.kw18");
  const ProjectState r = ProjectState::Current();
  EXPECT_EQ(r.p.MainAncInf.intTendonNum, 1);
  ASSERT_EQ(r.t.FutuukaList->count(), 1);
  EXPECT_EQ(r.t.FutuukaList->item(1)->Xvalue, -0.125);
  EXPECT_EQ(r.t.FutuukaList->item(1)->Yvalue, 99999.5);
  ASSERT_EQ(r.p.GenbaFrameList->Count(), 1);
  ASSERT_EQ(r.p.GenbaFrameList->item(1)->DanmenList->Count(), 1);
  EXPECT_EQ(r.p.GenbaFrameList->item(1)->DanmenList->item(1)->h, 600);
  ASSERT_EQ(r.p.Uragome->SetPriceList->Count(), 1);
  EXPECT_EQ(r.p.Uragome->SetSizeList->Item(1).ToLong(), -7);
  EXPECT_EQ(r.p.Uragome->SetPriceList->Item(1).ToLong(), 2147483647);
  EXPECT_EQ(r.p.Uragome->SetDayList->Item(1).ToSingle(), 0.25f);
  ASSERT_EQ(r.p.ThicknessList->count(), 1);
  EXPECT_EQ(r.p.ThicknessList->item(1)->Thickness, 32767);
  // Backfill 8 + 3 x (2 + 4) + 8, thicknesses 4 + 8, boundary line 4 + 16.
  auto size = [&](int b) { return end.at(b) - end.at(b - 1); };
  EXPECT_EQ(size(42), 34u);
  EXPECT_EQ(size(44), 12u);
  EXPECT_EQ(size(46), 20u);
}

TEST_F(ProjectFileTest, RsiOptionsGoBackTo1WithoutAnRsiTendon) {
  FillEveryBlock(1);
  ProjectState s = ProjectState::Current();
  s.p.MainAncInf.usrTENDON[1].intMeCode = 18;
  const std::string path = PathIn("rsi.kw18");
  WriteWithBlocks(path);
  EXPECT_EQ(s.lc.RSIInjectionIndex, 1);
  EXPECT_EQ(s.lc.RSIPourCount, 1);
  const std::string bytes = ReadAll(path);
  ResetAll();
  ASSERT_TRUE(Open(path));
  EXPECT_EQ(ProjectState::Current().lc.RSIPourCount, 1);
}

// Sizes of the blocks of a new project, from the field tables.
TEST_F(ProjectFileTest, BlocksOfANewProjectHaveTheirSizesAndBytes) {
  const std::string path = PathIn("layout.kw18");
  auto end = WriteWithBlocks(path);
  const std::string b = ReadAll(path);
  ASSERT_EQ(end.size(), 47u);
  auto size = [&](int n) { return end.at(n) - end.at(n - 1); };
  EXPECT_EQ(end.at(1), 64u);
  EXPECT_EQ(b.substr(0, 64), fileheader::Text(35));
  EXPECT_EQ(b.substr(0, 32), "KORVEL for Windows 18.002UsrData");
  EXPECT_EQ(size(3), 2u);
  EXPECT_EQ(size(6), 2u);
  EXPECT_EQ(size(7), 2u);
  EXPECT_EQ(size(10), 72u);
  EXPECT_EQ(size(12), 68u);
  EXPECT_EQ(size(13), 184096u);
  EXPECT_EQ(size(14), 8u);
  EXPECT_EQ(size(15), 48u);
  EXPECT_EQ(size(16), 1002u);
  EXPECT_EQ(size(17), 1002u);
  EXPECT_EQ(size(18), 42u);
  EXPECT_EQ(size(19), 42u);  // 21 empty texts
  EXPECT_EQ(size(20), 84u);
  EXPECT_EQ(size(21), 24u);
  EXPECT_EQ(size(22), 44u);
  EXPECT_EQ(size(23), 440u);
  EXPECT_EQ(size(24), 88u);
  EXPECT_EQ(size(25), 264u);
  EXPECT_EQ(size(26), 22u);
  EXPECT_EQ(size(27), 198u);
  EXPECT_EQ(size(28), 72u);
  EXPECT_EQ(size(29), 54u);
  // 12 + "のり枠" (6 bytes), then 134, 84, 96, 102, 54 and 84.
  EXPECT_EQ(size(30), 12u + 6 + 134 + 84 + 96 + 102 + 54 + 84);
  EXPECT_EQ(size(31), 8u);
  EXPECT_EQ(size(32), 16u);
  EXPECT_EQ(size(33), 2u);
  EXPECT_EQ(size(34), 6u);
  EXPECT_EQ(size(35), 2u);
  EXPECT_EQ(size(37), 14u);
  EXPECT_EQ(size(38), 6u);
  EXPECT_EQ(size(40), 20u);
  EXPECT_EQ(size(41), 10u);
  EXPECT_EQ(size(43), 2u);
  EXPECT_EQ(size(45), 2u + 10 + 2 + 24);
  EXPECT_EQ(size(46), 4u);
  EXPECT_EQ(size(47), 32u);
  EXPECT_EQ(b.size(), end.at(47));

  // Block 13: 23 lines of 500 points.
  auto lng = [&](size_t at) {
    int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
  };
  EXPECT_EQ(lng(end.at(12)), 23);
  EXPECT_EQ(lng(end.at(12) + 4), 500);
  double marker;
  std::memcpy(&marker, b.data() + end.at(13), 8);
  EXPECT_EQ(marker, 1234.0);
  // Block 30 starts with switch 0 and the counted text "のり枠".
  const std::string hogo = b.substr(end.at(29), 10);
  EXPECT_EQ(hogo, std::string("\x00\x00\x06\x00", 4) + vb::ToCP932("のり枠"));
  // Block 32: (0, 0), (18, 0), (5, 0), (6, 0).
  EXPECT_EQ(b.substr(end.at(31), 16),
            std::string("\x00\x00\x00\x00\x12\x00\x00\x00\x05\x00\x00\x00\x06\x00\x00\x00", 16));
  // Block 47: boundary off, then three (0, -1e308) pairs.
  std::string b47("\x00\x00", 2);
  for (int i = 0; i < 3; ++i) {
    b47 += std::string("\x00\x00", 2);
    const double ne = vb::kNotEnteredDbl;
    b47 += std::string(reinterpret_cast<const char*>(&ne), 8);
  }
  EXPECT_EQ(b.substr(end.at(46), 32), b47);
}

// Bytes of a block built value by value, as the layout lists them.
struct Bytes {
  std::string b;
  Bytes& I(int16_t v) { return Put(v); }
  Bytes& L(int32_t v) { return Put(v); }
  Bytes& S(float v) { return Put(v); }
  Bytes& D(double v) { return Put(v); }
  Bytes& T(const std::string& text) {
    const std::string c = vb::ToCP932(text);
    I(static_cast<int16_t>(c.size()));
    b += c;
    return *this;
  }
  template <class V>
  Bytes& Put(V v) {
    b.append(reinterpret_cast<const char*>(&v), sizeof v);
    return *this;
  }
};

// The bytes of every block the project file itself defines, built value by
// value from the new-project column of the layout, for the project of
// program start (FileMenuTest carries this over to 新規作成 after an open).
// Slope range 10 is not reset by the new-project routines: it holds the
// zeros of program start, with the anchor cap every range gets.
TEST_F(ProjectFileTest, NewProjectBlocksHoldTheNewProjectValues) {
  constexpr double kNe = -1e308;
  std::map<int, std::string> e;
  e[3] = Bytes().I(1).b;
  e[6] = Bytes().I(0).b;
  e[7] = Bytes().I(1).b;
  e[12] = Bytes().D(0).D(100).D(0).D(100).I(1).I(1).D(10).D(10).D(20).D(20).b;
  Bytes lines;
  lines.L(23);
  for (int l = 0; l < 23; ++l) {
    lines.L(500);
    lines.b += std::string(500 * 16, '\0');
  }
  e[13] = lines.b;
  e[14] = Bytes().D(1234.0).b;
  e[15] = std::string(24 * 2, '\0');
  e[16] = e[17] = std::string(501 * 2, '\0');
  e[18] = e[19] = std::string(21 * 2, '\0');
  Bytes colours;
  for (int i = 0; i < 21; ++i) colours.L(0xFFFFFF);
  e[20] = colours.b;
  e[21] = Bytes().D(kNe).D(kNe).D(kNe).b;
  e[22] = std::string(22 * 2, '\0');
  Bytes b23, b24, b27;
  for (int r = 0; r < 10; ++r) b23.D(0).D(0).D(0).D(0.5).D(0.5);
  b23.D(0).D(0).D(0).D(0).D(0);
  for (int r = 0; r < 10; ++r) b24.I(4).I(0).I(0).I(-32768);
  b24.I(0).I(0).I(0).I(-32768);
  for (int r = 0; r < 10; ++r) b27.I(1).D(0.5).D(-32768.0);
  b27.I(0).D(0).D(0);
  e[23] = b23.b, e[24] = b24.b, e[27] = b27.b;
  e[25] = std::string(33 * 8, '\0');
  e[26] = std::string(11 * 2, '\0');
  // Spacing a and rows m from 0 to 0 by 0; the inclination not entered.
  e[28] = Bytes().D(0).D(0).D(0).D(0).D(0).D(0).D(kNe).D(kNe).D(kNe).b;
  e[29] = Bytes().D(0).D(1).I(0).I(1).D(0.5).D(0.5).D(1).D(0).I(0).b;
  Bytes b30;
  b30.I(0).T("のり枠").L(0).S(-1e38f);
  b30.I(0).D(0).D(4).I(0).D(0).I(1).D(0.5);
  for (int k = 0; k < 4; ++k) b30.I(1).D(0).D(0.5);
  b30.I(0).D(0).I(0).D(0).S(0);
  auto flat = [](Bytes& x, int16_t first) {
    x.I(first).I(0).I(1).I(1).D(0).D(1).I(1).D(0).D(1).I(1).D(0).D(0.5).I(1).D(0).D(0.5).S(0).I(0);
  };
  flat(b30, 2);
  b30.I(1).I(1).D(0).D(1).I(1).D(0).D(1).I(1).D(0).D(0.5).I(1).D(0).D(0.5).I(0).D(0).D(0).S(0);
  b30.I(2).I(0).I(4).I(0).D(0).I(1).D(0.5);
  for (int k = 0; k < 4; ++k) b30.I(1).D(0).D(0.5);
  b30.S(0);
  b30.I(1).I(1).D(0).D(0.5).I(1).D(0).D(0.5).I(0).D(kNe).I(0).I(0).I(0);
  flat(b30, 1);
  e[30] = b30.b;
  e[31] = Bytes().D(kNe).b;
  e[32] = Bytes().I(0).I(0).I(18).I(0).I(5).I(0).I(6).I(0).b;
  e[33] = Bytes().I(0).b;
  e[34] = Bytes().I(0).I(0).I(0).b;
  e[35] = Bytes().I(0).b;
  e[37] = Bytes().I(0).I(0).I(0).I(0).I(0).I(1).I(0).b;
  e[38] = Bytes().I(ProjectState::Current().r.HanInf.IsAPLSheetEsty).I(1).I(1).b;
  // Soil class 1 unset; classes 2 to 10: 1, 1, 2, 2, 2, 3, 4, 5, 5.
  e[40] = Bytes().I(0).I(1).I(1).I(2).I(2).I(2).I(3).I(4).I(5).I(5).b;
  e[41] = Bytes().I(0).D(kNe).b;
  e[43] = Bytes().I(0).b;
  e[45] = Bytes().T("標準断面図").T("アンカー工法による比較表").b;
  e[46] = Bytes().L(0).b;
  e[47] = Bytes().I(0).I(0).D(kNe).I(0).D(kNe).I(0).D(kNe).b;

  const std::string path = PathIn("new.kw18");
  const auto end = WriteWithBlocks(path);
  const std::string b = ReadAll(path);
  for (const auto& [block, bytes] : e) {
    const size_t from = end.at(block - 1), size = end.at(block) - from;
    size_t at = 0;
    while (at < size && at < bytes.size() && b[from + at] == bytes[at]) ++at;
    EXPECT_EQ(at, std::max(size, bytes.size())) << "block " << block << " differs at byte " << at;
  }
}

TEST_F(ProjectFileTest, CoordinatesAreRoundedToThreeDecimalsOnReading) {
  ProjectState s = ProjectState::Current();
  s.t.TikeiZahyou[0][0] = {1.23456, -7.65449};
  s.t.TikeiZahyou[22][499] = {2.0005, 3.0};
  s.t.TikeiZahyou[23][0] = {9, 9};  // line 23 is not saved
  const std::string path = PathIn("round.kw18");
  WriteWithBlocks(path);
  ResetAll();
  ASSERT_TRUE(Open(path));
  EXPECT_EQ(s.t.TikeiZahyou[0][0].X, 1.235);
  EXPECT_EQ(s.t.TikeiZahyou[0][0].Y, -7.654);
  EXPECT_EQ(s.t.TikeiZahyou[22][499].X, 2.001);
  EXPECT_EQ(s.t.TikeiZahyou[23][0].X, 0.0);
}

TEST_F(ProjectFileTest, A501PointLineIsSavedAs500PointsAndTheUserIsTold) {
  ProjectState s = ProjectState::Current();
  s.t.TikeiZahyouCount[2] = 501;
  s.t.TikeiZahyouCount[5] = 500;
  const std::string path = PathIn("long.kw18");
  msgbox::Recorder rec;
  frmMainMenuCore w;
  Attach(w);
  ASSERT_EQ(w.Save_AncFile(path), 0);
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_NE(rec.Boxes()[0].prompt.find("地形線 2 は501点あります"), std::string::npos);
  EXPECT_NE(rec.Boxes()[0].prompt.find("500点まで"), std::string::npos);
  ResetAll();
  ASSERT_TRUE(Open(path));
  EXPECT_EQ(s.t.TikeiZahyouCount[2], 500);
  EXPECT_EQ(s.t.TikeiZahyouCount[5], 500);
}

// A 16.00 file: the unit price of record 1 is an Integer in thousands, record
// 7 and blocks 46 and 47 are missing. Built from a current file by cutting
// those bytes out; the old anchor records are read by a stand-in reader.
TEST_F(ProjectFileTest, A16FileReadsItsOwnLayoutAndKeepsTheNewBlocksAtDefaults) {
  FillEveryBlock(2);
  ProjectState s = ProjectState::Current();
  s.lc.AutoCalcHogo.HogoTanka = 12;
  const std::string path = PathIn("v18.kw18");
  auto end = WriteWithBlocks(path);
  std::string b = ReadAll(path);
  const size_t hogo = end.at(29);
  const size_t tanka = hogo + 2 + 2 + vb::ToCP932(s.lc.AutoCalcHogo.HogoName).size();
  std::string old = fileheader::Text(31) + b.substr(64, tanka - 64);
  old += b.substr(tanka, 2);  // the low half of the Long is the Integer
  old += b.substr(tanka + 4, end.at(30) - 84 - (tanka + 4));
  old += b.substr(end.at(30), end.at(45) - end.at(30));
  const std::string oldPath = PathIn("v16.kw16");
  WriteAll(oldPath, old);

  ResetAll();
  frmMainMenuCore w;
  Attach(w);
  int noticeShown = 0, checksRun = 0;
  w.ShowOldFileNotice = [&] { ++noticeShown; };
  w.PostLoadChecks = [&](uint8_t, const std::string& h) {
    ++checksRun;
    EXPECT_EQ(fileheader::Number(h), 31);
  };
  w.ReadOldAncInf = [](vb::BinFile& f, const std::string&, typANCINF& r) { Read(f, r); };
  msgbox::Recorder rec;
  ASSERT_TRUE(w.Load_AncFile(oldPath));
  EXPECT_TRUE(rec.Boxes().empty());
  EXPECT_EQ(noticeShown, 1);
  EXPECT_EQ(checksRun, 1);
  EXPECT_TRUE(w.OldFormatFile);
  ProjectState now = ProjectState::Current();
  EXPECT_EQ(now.lc.AutoCalcHogo.HogoTanka, 12000);
  EXPECT_TRUE(RecordsEqual(now.lc.AutoCalcHanHU, UniversalBoardDefaults()));
  EXPECT_EQ(now.t.FutuukaList->count(), 0);
  EXPECT_EQ(now.t.FutuukaFlag, 0);
  EXPECT_EQ(now.p.AncCalcSuiheiKakudo, vb::kNotEnteredDbl);
  EXPECT_EQ(now.lc.Suiheikaku, vb::kNotEnteredDbl);
  EXPECT_EQ(now.p.CadTitle, "断面図2");
  EXPECT_EQ(now.p.MainAncInf.strDistName, "試験地区2");

  // Without a reader of the old anchor records the file is refused cleanly.
  ResetAll();
  frmMainMenuCore bare;
  Attach(bare);
  msgbox::Recorder rec2;
  EXPECT_FALSE(bare.Load_AncFile(oldPath));
  ASSERT_FALSE(rec2.Boxes().empty());
  EXPECT_EQ(rec2.Boxes().back().prompt, "ファイル読み込みに失敗しました。");
}

TEST_F(ProjectFileTest, UnknownRefusedAndShortHeadersGiveTheFormatMessage) {
  const std::string good = PathIn("good.kw18");
  WriteWithBlocks(good);
  const std::string b = ReadAll(good);
  struct Case {
    const char* name;
    std::string bytes;
  };
  std::string oneOff = b;
  oneOff[63] = 'x';
  const std::vector<Case> cases = {
      {"one character", oneOff},
      {"11.002", fileheader::Text(19) + b.substr(64)},
      {"1.05", fileheader::Text(2) + b.substr(64)},
      {"short", b.substr(0, 40)},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    const std::string path = PathIn(std::string("bad-") + c.name + ".kw18");
    WriteAll(path, c.bytes);
    std::vector<std::string> prompts;
    EXPECT_FALSE(Open(path, &prompts)) << c.name;
    ASSERT_EQ(prompts.size(), 1u) << c.name;
    EXPECT_EQ(prompts[0], "KORVEL のデータではありません。ファイル形式が違います。\n\n     " + path) << c.name;
  }
}

TEST_F(ProjectFileTest, MissingAndEmptyPathsAreToldApart) {
  std::vector<std::string> prompts;
  EXPECT_FALSE(Open("", &prompts));
  EXPECT_FALSE(Open(PathIn("none.kw18"), &prompts));
  ASSERT_EQ(prompts.size(), 2u);
  EXPECT_EQ(prompts[0], "ファイルを指定してください");
  EXPECT_EQ(prompts[1], "フォルダが見つかりませんでした\nファイル名：" + PathIn("none.kw18"));
}

TEST_F(ProjectFileTest, GravitationalUnitsNoKeepsTheOpenProject) {
  const std::string path = PathIn("grav.kw18");
  WriteWithBlocks(path);
  std::string b = ReadAll(path);
  const uint64_t unitAt = WriteWithBlocks(PathIn("x.kw18")).at(2);
  b[unitAt] = 0;
  b[unitAt + 1] = 0;
  WriteAll(path, b);
  FillEveryBlock(4);
  ProjectSnapshot before = ProjectSnapshot::Take();
  msgbox::Recorder rec;
  EXPECT_FALSE(OpenAnswering(path, rec, msgbox::vbNo));
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(rec.Boxes()[0].style, msgbox::vbYesNo | msgbox::vbInformation);
  EXPECT_NE(rec.Boxes()[0].prompt.find("ファイル名 ： grav.kw18\nこれは重力単位で保存されたファイルです。"),
            std::string::npos);
  EXPECT_TRUE(CurrentEquals(before));
  EXPECT_EQ(ProjectState::Current().p.SIUnitFlag, 1);

  // Yes reads the file and hands the conversion flag on.
  ResetAll();
  msgbox::Recorder rec2;
  EXPECT_TRUE(OpenAnswering(path, rec2, msgbox::vbYes));
  EXPECT_EQ(ProjectState::Current().p.SIUnitFlag, 0);
}

// A project saved in gravitational units reads back whole, every field as
// written and the unit flag 0, once the user agrees to its conversion (the
// conversion itself follows in its own window).
TEST_F(ProjectFileTest, AGravitationalProjectReadsBackEqualWithItsFlag) {
  FillEveryBlock(1);
  ProjectState::Current().p.SIUnitFlag = 0;
  const std::string path = PathIn("grav-full.kw18");
  WriteWithBlocks(path);
  ProjectSnapshot expected = ProjectSnapshot::Take();
  ResetAll();
  ASSERT_FALSE(CurrentEquals(expected));
  msgbox::Recorder rec;
  ASSERT_TRUE(OpenAnswering(path, rec, msgbox::vbYes));
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(ProjectState::Current().p.SIUnitFlag, 0);
  EXPECT_TRUE(CurrentEquals(expected));
  // Saved again unconverted, it is the same file byte for byte.
  const std::string again = PathIn("grav-again.kw18");
  WriteWithBlocks(again);
  EXPECT_TRUE(ReadAll(again) == ReadAll(path));
}

// ------------------------------------------------------------ damaged files

class DamagedFileTest : public ProjectFileTest {
 protected:
  void SetUp() override {
    ProjectFileTest::SetUp();
    FillEveryBlock(1);
    good = PathIn("good.kw18");
    end = WriteWithBlocks(good);
    bytes = ReadAll(good);
    // Another project is open when the damaged file is opened.
    ResetAll();
    FillEveryBlock(9);
    before = std::make_unique<ProjectSnapshot>(ProjectSnapshot::Take());
  }
  // Opens the bytes; the one message it showed.
  std::string OpenFails(const std::string& name, const std::string& b) {
    const std::string path = PathIn(name);
    WriteAll(path, b);
    std::vector<std::string> prompts;
    EXPECT_FALSE(Open(path, &prompts)) << name;
    EXPECT_TRUE(CurrentEquals(*before)) << name;
    return prompts.size() == 1 ? prompts[0] : "(" + std::to_string(prompts.size()) + " boxes)";
  }
  template <class T>
  std::string Patched(uint64_t at, T v) const {
    std::string b = bytes;
    std::memcpy(b.data() + at, &v, sizeof v);
    return b;
  }
  std::string good;
  std::map<int, uint64_t> end;
  std::string bytes;
  std::unique_ptr<ProjectSnapshot> before;
};

TEST_F(DamagedFileTest, FilesCutAtBlockBoundariesOrInsideBlocksAreRefused) {
  std::vector<uint64_t> cuts = {64 + 10};
  for (int blk : {1, 2, 3, 4, 5, 8, 9, 11, 12, 13, 14, 19, 29, 30, 35, 36, 38, 39, 44, 45, 46})
    cuts.push_back(end.at(blk));
  cuts.push_back(end.at(12) + 100000);  // inside the terrain lines
  cuts.push_back(end.at(8) + 500);      // inside the reaction-body record
  cuts.push_back(end.at(47) - 1);
  for (uint64_t cut : cuts)
    EXPECT_EQ(OpenFails("cut" + std::to_string(cut) + ".kw18", bytes.substr(0, cut)),
              "ファイル読み込みに失敗しました。")
        << cut;
}

TEST_F(DamagedFileTest, CountFieldsOutOfRangeAreRefused) {
  struct Case {
    const char* name;
    std::string b;
  };
  const uint64_t lines = end.at(12), firstLine = end.at(12) + 4;
  const std::vector<Case> cases = {
      {"line count 32767", Patched<int32_t>(lines, 32767)},
      {"point count 32767", Patched<int32_t>(firstLine, 32767)},
      {"point count -1", Patched<int32_t>(firstLine, -1)},
      {"terrain count 32767", Patched<int16_t>(end.at(14), 32767)},
      {"terrain count -5", Patched<int16_t>(end.at(14), -5)},
      {"stratum name 32767", Patched<int16_t>(end.at(18), 32767)},
      {"stratum name -2", Patched<int16_t>(end.at(18), -2)},
      {"slope point -1", Patched<int16_t>(end.at(21), -1)},
      {"slope point 32767", Patched<int16_t>(end.at(21), 32767)},
      {"boundary count 32767", Patched<int32_t>(end.at(45), 32767)},
      {"boundary count -1 leaves bytes over", Patched<int32_t>(end.at(45), -1)},
      {"thickness count 32767", Patched<int32_t>(end.at(43), 32767)},
  };
  for (const auto& c : cases) {
    const std::string msg = OpenFails(std::string(c.name) + ".kw18", c.b);
    EXPECT_EQ(msg, "ファイル読み込みに失敗しました。") << c.name;
  }
}

// Blocks taken out or moved that leave the file its length: the marker
// after the terrain lines and the backfill's list counts show the blocks
// out of step, where reading on would take other blocks' bytes as values.
TEST_F(DamagedFileTest, BlocksOutOfStepAreRefusedAtTheMarkerOrTheBackfillCounts) {
  auto block = [&](int n) { return bytes.substr(end.at(n - 1), end.at(n) - end.at(n - 1)); };
  auto upTo = [&](int n) { return bytes.substr(0, end.at(n)); };
  auto from = [&](int n) { return bytes.substr(end.at(n - 1)); };
  struct Case {
    const char* name;
    std::string b;
  };
  const std::vector<Case> cases = {
      // The soil table's 20 bytes gone: a backfill count then reads -32768.
      {"block 40 taken out", upTo(39) + from(41)},
      {"blocks 14 and 16 swapped", upTo(13) + block(16) + block(15) + block(14) + from(17)},
      {"blocks 13 and 14 swapped", upTo(12) + block(14) + block(13) + from(15)},
      {"marker 0", Patched<double>(end.at(13), 0.0)},
      {"backfill size count -1", Patched<int16_t>(end.at(41) + 8, -1)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OpenFails(std::string(c.name) + ".kw18", c.b), "ファイル読み込みに失敗しました。") << c.name;
  }
}

TEST_F(DamagedFileTest, RandomBytesAfterAValidHeaderAreRefused) {
  std::mt19937 rng(testsupport::FuzzSeed(20261216));
  for (size_t len : {0u, 1u, 100u, 5000u, 200000u, 400000u}) {
    std::string b = fileheader::Text(35);
    for (size_t i = 0; i < len; ++i) b += static_cast<char>(rng() & 0xFF);
    EXPECT_EQ(OpenFails("random" + std::to_string(len) + ".kw18", b), "ファイル読み込みに失敗しました。");
  }
}

// Frames of their own values, one section each, told apart by the seed.
void FillFrames(int seed, int frames) {
  CDataGenbaFrameList& l = *ProjectState::Current().p.GenbaFrameList;
  l.Clear();
  for (int i = 0; i < frames; ++i) {
    auto fr = l.AddNew();
    fr->DanmenCommon->MinKaburi = static_cast<float>(seed * 10 + i);
    fr->DanmenList->CheckValueType = static_cast<int16_t>(seed);
    auto d = fr->DanmenList->AddNew();
    d->h = seed * 100 + i;
    d->HaitiLen = 1.5f * static_cast<float>(seed);
  }
}

// An open refused after the frames were read (cut right behind their block,
// or further on) puts back the frames that were open, by value, in objects
// no later open changes.
TEST_F(ProjectFileTest, AnOpenRefusedAfterTheFramesKeepsTheOpenFrames) {
  FillEveryBlock(1);
  FillFrames(1, 4);
  const std::string good = PathIn("frames.kw18");
  const auto end = WriteWithBlocks(good);
  const std::string bytes = ReadAll(good);
  for (int cut : {35, 36, 44}) {
    ResetAll();
    FillEveryBlock(9);
    FillFrames(7, 3);
    ProjectSnapshot before = ProjectSnapshot::Take();
    const std::string path = PathIn("cut" + std::to_string(cut) + ".kw18");
    WriteAll(path, bytes.substr(0, end.at(cut)));
    EXPECT_FALSE(Open(path)) << cut;
    EXPECT_TRUE(CurrentEquals(before)) << cut;
    const auto frames = ProjectState::Current().p.GenbaFrameList;
    ASSERT_EQ(frames->Count(), 3) << cut;
    EXPECT_EQ(frames->item(3)->DanmenList->item(1)->h, 702) << cut;
    // A good open after it reads the file's frames and leaves what it put back alone.
    const auto kept = frames->item(1);
    ASSERT_TRUE(Open(good));
    EXPECT_EQ(ProjectState::Current().p.GenbaFrameList->Count(), 4);
    EXPECT_EQ(ProjectState::Current().p.GenbaFrameList->item(4)->DanmenList->item(1)->h, 103);
    EXPECT_EQ(kept->DanmenCommon->MinKaburi, 70.0f) << cut;
    EXPECT_EQ(kept->DanmenList->item(1)->h, 700) << cut;
  }
}

// ------------------------------------------------------------ failed saves

TEST_F(ProjectFileTest, ASaveThatFailsPartWayLeavesTheOldFileByteForByte) {
  const std::string path = PathIn("keep.kw18");
  WriteWithBlocks(path);
  const std::string old = ReadAll(path);
  FillEveryBlock(1);
  ProjectState s = ProjectState::Current();
  s.p.ProjectModified = vb::vbTrue;
  msgbox::Recorder rec;
  frmMainMenuCore w;
  Attach(w);
  int recent = 0;
  w.AddRecentFile = [&](const std::string&) { ++recent; };
  // What the writer raises on a full disk names the temporary it wrote;
  // the message names the project and says the disk is full.
  w.WriteBlockHook = [&](int b, uint64_t) {
    if (b == 20) throw vb::VbError(vb::errDiskFull, "BinFile", "ファイルに書き込めません: " + path + ".~tmp5526-EkgqvM");
  };
  EXPECT_EQ(w.Save_AncFile(path), 1);
  EXPECT_TRUE(ReadAll(path) == old);
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(rec.Boxes()[0].prompt, "ディスクの空き容量が不足しています。 (" + path + ")\n別のディスクへ保存してください");
  EXPECT_EQ(rec.Boxes()[0].style, msgbox::vbExclamation);
  EXPECT_TRUE(w.ProjectModified());
  EXPECT_EQ(recent, 0);
  // Nothing is left beside the file.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path())) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

// A write refused part way by the file size limit (as a file system that
// takes no larger file refuses it): the old file stays, nothing is left
// beside it, and the message names the project, not the writer's temporary.
TEST_F(ProjectFileTest, AWriteRefusedPartWayNamesTheProjectAndKeepsTheOldFile) {
  const std::string path = PathIn("limit.kw18");
  WriteWithBlocks(path);
  const std::string old = ReadAll(path);
  FillEveryBlock(1);
  ProjectState::Current().p.ProjectModified = vb::vbTrue;
  const int rc = testsupport::RunWithin(60, [&] {
    signal(SIGXFSZ, SIG_IGN);
    const rlim_t limit = old.size() / 2;
    rlimit r{limit, limit};
    setrlimit(RLIMIT_FSIZE, &r);
    msgbox::Recorder rec;
    frmMainMenuCore w;
    Attach(w);
    if (w.Save_AncFile(path) != 1 || rec.Boxes().size() != 1) return 1;
    const std::string& m = rec.Boxes()[0].prompt;
    if (m.find(".~tmp") != std::string::npos) return 2;
    return m.find(path) != std::string::npos ? 0 : 3;
  });
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(ReadAll(path) == old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST_F(ProjectFileTest, SavingOntoAReadOnlyFileGivesTheReadOnlyMessage) {
  const std::string path = PathIn("ro.kw18");
  WriteWithBlocks(path);
  const std::string old = ReadAll(path);
  ::chmod(path.c_str(), 0444);
  FillEveryBlock(1);
  ProjectState::Current().p.ProjectModified = vb::vbTrue;
  msgbox::Recorder rec;
  frmMainMenuCore w;
  Attach(w);
  EXPECT_EQ(w.Save_AncFile(path), 1);
  ::chmod(path.c_str(), 0644);
  EXPECT_TRUE(ReadAll(path) == old);
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(rec.Boxes()[0].prompt,
            "指定したファイル(またはフォルダ)は読み取り専用です\n別のファイル(またはフォルダ)名を指定してください");
  EXPECT_TRUE(w.ProjectModified());
}

TEST_F(ProjectFileTest, SavingIntoAReadOnlyFolderLeavesTheOldFile) {
  const std::string sub = PathIn("ro");
  std::filesystem::create_directory(sub);
  const std::string path = sub + "/p.kw18";
  WriteWithBlocks(path);
  const std::string old = ReadAll(path);
  ::chmod(sub.c_str(), 0555);
  FillEveryBlock(1);
  // Folder permissions do not bind root: save as an ordinary user.
  const int rc = testsupport::RunUnprivileged([&] {
    msgbox::Recorder rec;
    frmMainMenuCore w;
    Attach(w);
    return w.Save_AncFile(path) * 10 + static_cast<int>(rec.Boxes().size());
  });
  ::chmod(sub.c_str(), 0755);
  if (rc < 0) GTEST_SKIP() << "cannot run as an ordinary user";
  EXPECT_EQ(rc, 11);  // failed (1), one message
  EXPECT_TRUE(ReadAll(path) == old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(sub), {}), 1);  // no temporary left
}

TEST_F(ProjectFileTest, SavingIntoAMissingFolderIsReported) {
  msgbox::Recorder rec;
  frmMainMenuCore w;
  Attach(w);
  EXPECT_EQ(w.Save_AncFile(PathIn("no/such/p.kw18")), 1);
  EXPECT_EQ(rec.Boxes().size(), 1u);
}

}  // namespace

namespace {

// The undo copy's backfill object: every value of the project's, and lists
// of its own, so a read into the project's lists leaves the copy as it was.
TEST(ProjectCopyTest, TheBackfillCopyHoldsTheValuesAndListsOfItsOwn) {
  ProjectData p;
  p.Uragome = std::make_shared<CDataUragome>();
  CDataUragome& u = *p.Uragome;
  u.IsUragome = vb::vbTrue, u.TankaType = 1, u.RegMortarHIndex = 3, u.SetMortarH = 25;
  u.Ritu = 80, u.IsAddPlate = vb::vbTrue, u.MortarHType = 1, u.MortarH = 40;
  u.SetSizeList->Add(VbVariant::Long(7));
  u.SetPriceList = std::make_shared<VbCollection>();
  u.SetDayList->Add(VbVariant::Single(2.5f));
  const ProjectData c = CloneProjectData(p);
  ASSERT_TRUE(c.Uragome && c.Uragome != p.Uragome);
  EXPECT_FALSE(c.Uragome->CheckModify(u));
  EXPECT_EQ(c.Uragome->SetPriceList->Count(), 0);
  for (auto list : {&CDataUragome::SetSizeList, &CDataUragome::SetPriceList, &CDataUragome::SetDayList}) {
    const auto& mine = (*c.Uragome).*list;
    ASSERT_TRUE(mine);
    EXPECT_NE(mine, u.*list);
    (u.*list)->Add(VbVariant::Long(1));
    EXPECT_EQ(mine->Count() + 1, (u.*list)->Count());
  }
  // Every scalar as the project's.
  for (int16_t CDataUragome::*field : {&CDataUragome::IsUragome, &CDataUragome::TankaType, &CDataUragome::RegMortarHIndex,
                                       &CDataUragome::SetMortarH, &CDataUragome::Ritu, &CDataUragome::IsAddPlate,
                                       &CDataUragome::MortarHType, &CDataUragome::MortarH})
    EXPECT_EQ((*c.Uragome).*field, u.*field);

  ProjectData none;
  none.Uragome.reset();
  const ProjectData d = CloneProjectData(none);
  ASSERT_TRUE(d.Uragome);
  EXPECT_FALSE(d.Uragome->CheckModify(CDataUragome()));
}

}  // namespace
