// Files of 15.002 to 18.001 opened through the File menu's open path with
// the old readers and the post-load checks installed: each converts its
// records and shows the notices of its age, and no later.
#include <iostream>

#include "MainEXE/project/convert/OldFileReader.h"
#include "MainEXE/project/convert/basConvert.h"
#include "MainEXE/project/convert/tests/OldFileTestSupport.h"
#include "MainEXE/project/file/tests/ProjectTestSupport.h"

using namespace pftest;
using testsupport::ReadAll;
using testsupport::WriteAll;

namespace {

const std::string kAsk = "検討する場合は旧バージョンをお使いください。";
const std::string kFFUCross =
    "選択されているFFU受圧板(クロス)は削除されましたので、FFU受圧板(スクエア)に変更しました。\n"
    "反力体設定を確認してください。";
const std::string kACR = "ACRフレームは削除されています。反力体の設定をし直してください。\r" + kAsk;
const std::string kFFU = "FFU受圧板は削除されています。反力体の設定をし直してください。\r" + kAsk;
std::string EHD(const std::string& place) {
  return place + "で選択されてるアンカーが変更されます｡ \r\r　・EHD永久アンカー　→　EHDアンカーHP に変更\r\r"
                 "    許容付着応力度(τb)を再設定して下さい。";
}
std::string KL6(const std::string& place) {
  return place + "で選択されてるアンカーが変更されます｡ \r\r"
                 "　・KTB・荷重分散型永久アンカー(KL6)　→　KTB・荷重分散型永久アンカー(KX6) に変更";
}
const std::string kSlopeRemoved =
    "のり面アンカー工で選択されてるアンカーで、以下のアンカーが削除されています。\r" + kAsk + "\r\r";

// Tendons 0 to 2 of an anchor record: EHD (1, 10), wedge (1, 19) named W1,
// KTB KL6 (1, 6, product 3); the bond stresses of the EHD entry set.
template <class A>
void ThreeTendons(A& a, int detailSeed) {
  a.intTendonNum = 3;
  const int codes[3][3] = {{1, 10, 0}, {1, 19, 1}, {1, 6, 3}};
  for (int i = 0; i < 3; ++i) {
    a.usrTENDON[i].intCode = static_cast<int16_t>(codes[i][0]);
    a.usrTENDON[i].intMeCode = static_cast<int16_t>(codes[i][1]);
    a.usrTENDON[i].intStaNo = static_cast<int16_t>(codes[i][2]);
    a.usrTENDON[i].strStaName = "W" + std::to_string(i);
    a.usrTENDONDetail[i].sngqu = static_cast<float>(detailSeed + i);
  }
  a.usrTENDON[0].sngStrsAdh = {1.5f, 2.5f};
}

struct Row {
  int header;                      // number in the header table
  std::vector<std::string> boxes;  // the notices, in order
  int16_t typeHan, typeFFU;        // after the checks
  int tendonsLeft;                 // slope record
  bool noticeWindow;               // 旧ファイルを読み込む場合の注意事項
};

class OpenV15ToV18Test : public ProjectFileFixture {
 protected:
  // The current project's file rewritten in the layout of header n.
  std::string OldFile(int n) {
    const std::string path = PathIn("v18.kw18");
    auto end = WriteWithBlocks(path);
    const std::string b = ReadAll(path);
    const ProjectState s = ProjectState::Current();
    std::string old = fileheader::Text(n) + b.substr(64, end.at(3) - 64);
    const size_t hanEnd = end.at(30);
    if (n >= 33) {  // 18.000, 18.001: no universal-board record
      old += b.substr(end.at(3), hanEnd - 84 - end.at(3));
      return old + b.substr(hanEnd);
    }
    if (n == 32) {  // 17.00: anchor records of its own layout
      typOLD1703ANCINF m{}, d{};
      ThreeTendons(m, 10);
      ThreeTendons(d, 20);
      old += LayoutBytes(m, dir.Str()) + LayoutBytes(d, dir.Str());
      old += b.substr(end.at(5), hanEnd - 84 - end.at(5));
      return old + b.substr(hanEnd);
    }
    // 15.002, 16.00: the 16.00 anchor layout, an Integer unit price, nothing
    // after the titles.
    typOLD1601ANCINF m{}, d{};
    ThreeTendons(m, 10);
    ThreeTendons(d, 20);
    d.intTendonNum = 1;  // only the EHD tendon in the retaining-wall record
    old += LayoutBytes(m, dir.Str()) + LayoutBytes(d, dir.Str());
    const size_t tanka = end.at(29) + 2 + 2 + vb::ToCP932(s.lc.AutoCalcHogo.HogoName).size();
    old += b.substr(end.at(5), tanka - end.at(5));
    old += b.substr(tanka, 2);
    old += b.substr(tanka + 4, hanEnd - 84 - (tanka + 4));
    return old + b.substr(hanEnd, end.at(45) - hanEnd);
  }
};

TEST_F(OpenV15ToV18Test, EachFileShowsTheNoticesOfItsAge) {
  const std::string both = "のり面アンカー工および土留めアンカー工";
  const std::vector<Row> rows = {
      // 15.002: FFU cross and ACR frame, then the product renames of 16.00 in
      // both records and the wedge anchor removed; the retaining-wall record
      // holds only an EHD tendon.
      {30, {kFFUCross, kACR, EHD(both), KL6("のり面アンカー工"), kSlopeRemoved + "　・くさび型アンカー (W1)"}, 1, 1, 2, true},
      // 16.00: an ACR frame stays (withdrawn after 15.002 only); FFU cross
      // stays too.
      {31, {EHD(both), KL6("のり面アンカー工"), kSlopeRemoved + "　・くさび型アンカー (W1)"}, 14, 0, 2, true},
      // 17.00: the FFU plate is reset; the tendons are kept.
      {32, {kFFU}, 1, 0, 3, true},
      // 18.000 and 18.001: nothing to tell.
      {33, {}, 11, 0, 3, false},
      {34, {}, 11, 0, 3, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(fileheader::Text(row.header));
    ResetAll();
    FillEveryBlock(2);
    {
      ProjectState s = ProjectState::Current();
      s.r.HanInf.Type_Han = row.header == 30 || row.header == 31 ? 14 : 11;
      s.r.HanInf.Type_FFU = 0;
      if (row.header >= 33) {
        ThreeTendons(s.p.MainAncInf, 10);
        ThreeTendons(s.p.DodomeAncInf, 20);
      }
    }
    const std::string oldPath = PathIn("old.kw");
    WriteAll(oldPath, OldFile(row.header));

    // Opened while another project is open, the anchor records are those
    // of the file opened into a new project (older readers convert into a
    // new project's records).
    typANCINF slope, wall;
    {
      ResetAll();
      FillEveryBlock(3);
      frmMainMenuCore other;
      Attach(other);
      oldfile::Attach(other, {});
      msgbox::Recorder quiet;
      ASSERT_TRUE(other.Load_AncFile(oldPath));
      slope = ProjectState::Current().p.MainAncInf;
      wall = ProjectState::Current().p.DodomeAncInf;
    }
    ResetAll();
    frmMainMenuCore w;
    Attach(w);
    int windows = 0;
    w.ShowOldFileNotice = [&] { ++windows; };
    std::string shown = "(none)", shownAtChecks = "(no checks)";
    w.ShowCaption = [&](const std::string& caption) { shown = caption; };
    oldfile::Attach(w, {});
    // The checks tell their changes under the caption of the file just read.
    w.PostLoadChecks = [&, checks = w.PostLoadChecks](uint8_t unit, const std::string& header) {
      shownAtChecks = shown;
      checks(unit, header);
    };
    msgbox::Recorder rec;
    ASSERT_TRUE(w.Load_AncFile(oldPath));
    EXPECT_EQ(shown, w.AppTitle + " - [old.kw]");
    EXPECT_EQ(shownAtChecks, row.header <= 32 ? shown : "(no checks)");
    EXPECT_TRUE(w.OldFormatFile);
    EXPECT_EQ(windows, row.noticeWindow ? 1 : 0);
    EXPECT_EQ(Notices(rec), row.boxes);
    EXPECT_TRUE(RecordsEqual(ProjectState::Current().p.MainAncInf, slope));
    EXPECT_TRUE(RecordsEqual(ProjectState::Current().p.DodomeAncInf, wall));

    const ProjectState s = ProjectState::Current();
    EXPECT_EQ(s.r.HanInf.Type_Han, row.typeHan);
    EXPECT_EQ(s.r.HanInf.Type_FFU, row.typeFFU);
    if (row.typeHan == 1 && row.header <= 32) {
      EXPECT_EQ(s.r.HanInf.FukitukeZai, "モルタル");
    }
    const typANCINF& m = s.p.MainAncInf;
    ASSERT_EQ(m.intTendonNum, row.tendonsLeft);
    // The EHD entry loses its bond stresses up to 16.00; the KL6 entry keeps
    // its product; the wedge entry leaves with its detail record.
    const bool renamed = row.header <= 31;
    EXPECT_EQ(m.usrTENDON[0].sngStrsAdh[0], renamed ? 0.0f : 1.5f);
    EXPECT_EQ(m.usrTENDON[0].sngStrsAdh[1], renamed ? 0.0f : 2.5f);
    const int kl6 = row.tendonsLeft == 2 ? 1 : 2;
    EXPECT_EQ(m.usrTENDON[kl6].intMeCode, 6);
    EXPECT_EQ(m.usrTENDON[kl6].intStaNo, 3);
    EXPECT_EQ(m.usrTENDONDetail[kl6].sngqu, 12.0f);
    if (row.tendonsLeft == 2) {
      EXPECT_EQ(m.usrTENDON[2].intCode, 0);
      EXPECT_EQ(m.usrTENDONDetail[2].sngqu, 0.0f);
    }
    if (row.header <= 31) {
      EXPECT_EQ(s.p.DodomeAncInf.intTendonNum, 1);
      EXPECT_EQ(s.p.DodomeAncInf.usrTENDON[0].sngStrsAdh[0], 0.0f);
    }
  }
}

// Bounded fuzzing of the reader of 15.002 to 18.001 under the sanitizers,
// each case in a child with a time limit: damaged copies of a file of each
// version (bytes flipped, cut or taken out, counts overwritten with values a
// reader must bound) are refused with a message, keeping the open project,
// or open to a project every value of which a design can hold.
TEST_F(OpenV15ToV18Test, DamagedFilesOf15002To18001OpenValidOrAreRefusedKeepingTheProject) {
  std::vector<std::string> seeds;
  for (int n = 30; n <= 34; ++n) {
    ResetAll();
    FillEveryBlock(2);
    ProjectState s = ProjectState::Current();
    s.r.HanInf.Type_Han = n <= 31 ? 14 : 11;
    ThreeTendons(s.p.MainAncInf, 10);
    ThreeTendons(s.p.DodomeAncInf, 20);
    seeds.push_back(OldFile(n));
  }
  ResetAll();
  FillEveryBlock(3);
  ProjectSnapshot kept = ProjectSnapshot::Take();
  constexpr int kCases = 400;
  int read = 0;
  const auto failures = FuzzOpen(seeds, kCases, 74106, kept, PathIn("damaged.kw"), [](const std::string& path, msgbox::Recorder&) {
    frmMainMenuCore w;
    Attach(w);
    oldfile::Attach(w, {});
    return w.Load_AncFile(path);
  }, &read);
  for (const std::string& f : failures) ADD_FAILURE() << f;
  EXPECT_GT(read, 0);
  std::cout << "fuzz project files of 15.002 to 18.001: " << kCases << " cases, " << read << " read, " << failures.size()
            << " failed\n";
}

}  // namespace
