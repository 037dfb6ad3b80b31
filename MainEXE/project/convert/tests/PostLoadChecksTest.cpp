// The checks after reading a file of an earlier version: withdrawn methods
// leave the tendon lists with their detail records, withdrawn products and
// reaction bodies are reset, and each change is told once.
#include <tuple>

#include "MainEXE/project/convert/OldFileReader.h"
#include "MainEXE/project/convert/tests/OldFileTestSupport.h"
#include "MainEXE/project/file/ProjectFileHeader.h"
#include "MainEXE/project/file/tests/ProjectTestSupport.h"
#include "platform/msgbox/MsgBox.h"

using namespace pftest;

namespace {

std::string H(const char* piece) {
  for (int n = 1; n <= fileheader::kTextCount; ++n)
    if (fileheader::Text(n).find(piece) != std::string::npos) return fileheader::Text(n);
  ADD_FAILURE() << piece;
  return {};
}

struct T {
  int16_t code, me, sta;
};

// A record with the given tendons; each detail record is marked with its
// tendon's position (sngSigmaca 1, 2, ...), so a detail can be followed.
typANCINF Record(std::initializer_list<T> ts) {
  typANCINF a{};
  int i = 0;
  for (const T& t : ts) {
    a.usrTENDON[i].intCode = t.code;
    a.usrTENDON[i].intMeCode = t.me;
    a.usrTENDON[i].intStaNo = t.sta;
    a.usrTENDON[i].strStaName = "S" + std::to_string(i);
    a.usrTENDONDetail[i].sngSigmaca = static_cast<float>(i + 1);
    ++i;
  }
  a.intTendonNum = static_cast<int16_t>(i);
  return a;
}

std::vector<float> Details(const typANCINF& a) {
  std::vector<float> d;
  for (int i = 0; i < a.intTendonNum; ++i) d.push_back(a.usrTENDONDetail[i].sngSigmaca);
  return d;
}

TEST(PostLoadChecks, WithdrawnMethodsLeaveWithTheirDetailsByTheFilesAge) {
  struct Case {
    const char* header;
    std::vector<float> keptDetails;  // which entries stay, in order
    std::vector<int16_t> keptStations;
    const char* list;
  } cases[] = {
      // 12.001: SuperMC SMC4 (station 0) goes, its other stations move down
      // one; the wedge anchor stays.
      {" 12.001", {2, 4, 5, 6}, {1, 0, 0, 0},
       "　・PCねじこん\n　・SuperMCアンカー SMC4\n　・ユーザ登録　U (S6)"},
      // 13.001: the wedge anchor goes; SuperMC is left as it is.
      {" 13.001", {2, 3, 5, 6}, {2, 0, 0, 0},
       "　・PCねじこん\n　・くさび型アンカー\n　・ユーザ登録　U (S6)"},
      // 17.00: only the methods withdrawn for every age.
      {" 17.00 ", {2, 3, 4, 5, 6}, {2, 0, 0, 0, 0}, "　・PCねじこん\n　・ユーザ登録　U (S6)"},
  };
  for (const Case& c : cases) {
    typANCINF a = Record({{3, 2, 0}, {1, 9, 2}, {1, 9, 0}, {1, 19, 0}, {1, 1, 0}, {2, 1, 0}, {9, 1, 0}});
    a.usrTENDON[6].strAncName = "U";
    std::string list;
    oldfile::RemoveDeletedMethods(H(c.header), a, list);
    EXPECT_EQ(Details(a), c.keptDetails) << c.header;
    std::vector<int16_t> stations;
    for (int i = 0; i < a.intTendonNum; ++i) stations.push_back(a.usrTENDON[i].intStaNo);
    EXPECT_EQ(stations, c.keptStations) << c.header;
    EXPECT_EQ(list, c.list) << c.header;
    // The places the kept entries left are cleared, details included.
    for (int i = a.intTendonNum; i < 7; ++i) {
      EXPECT_EQ(a.usrTENDON[i].intCode, 0) << c.header << i;
      EXPECT_EQ(a.usrTENDONDetail[i].sngSigmaca, 0) << c.header << i;
    }
  }
}

TEST(PostLoadChecks, TheMethodRenumberingOfTheOldestFilesSortsWithTheDetails) {
  ResetAll();
  ProjectState s = ProjectState::Current();
  // Method 3 of the oldest files is today's 14; it then sorts behind 5.
  s.p.MainAncInf = Record({{1, 3, 0}, {1, 5, 0}, {1, 4, 0}});
  msgbox::Recorder rec;
  oldfile::CheckOldFileV14(0, H(" 1.00 "), s, {});
  const typANCINF& a = s.p.MainAncInf;
  ASSERT_EQ(a.intTendonNum, 2);
  EXPECT_EQ(a.usrTENDON[0].intMeCode, 5);
  EXPECT_EQ(a.usrTENDON[1].intMeCode, 14);
  EXPECT_EQ(Details(a), (std::vector<float>{2, 1}));
  // The fourth, a Frotec anchor, was removed and told.
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(rec.Boxes()[0].prompt,
            "のり面アンカー工で選択されてるアンカーで、以下のアンカーが削除されています。\r"
            "検討する場合は旧バージョンをお使いください。\r\r　・フロテックアンカー");
}

// From version 5 on the bearing capacities are whole numbers: files of the
// first versions with decimals there ask for them again, and the answers land
// in the reaction-body record.
TEST(PostLoadChecks, OldBearingCapacitiesWithDecimalsAreAskedAgain) {
  struct Case {
    const char* header;
    int16_t type;
    float siji, gJiban;
    bool asked;
  } cases[] = {
      {" 4.00 ", hantype::KAL, 150.6f, 0, true},
      {" 1.00 ", hantype::KAL, 150.0f, 80.5f, false},  // the ultimate value only counts for ZIVOV
      {" 3.02 ", hantype::ZIVOV, 150.0f, 80.5f, true},
      {" 2.02 ", hantype::ZIVOV, 150.0f, 80.0f, false},
      {" 7.002", hantype::KAL, 150.6f, 0, false},  // from version 5 on the value stands
  };
  for (const Case& c : cases) {
    ResetAll();
    ProjectState s = ProjectState::Current();
    s.r.HanInf.Type_Han = c.type;
    s.r.HanInf.Siji = c.siji;
    s.r.HanInf.G_Jiban = c.gJiban;
    oldfile::Environment env;
    int asked = 0;
    env.InputShiji = [&](float& siji, float& g, int16_t type) {
      ++asked;
      EXPECT_EQ(siji, c.siji);
      EXPECT_EQ(g, c.gJiban);
      EXPECT_EQ(type, c.type);
      siji = 150, g = 80;
    };
    msgbox::Recorder rec;
    oldfile::CheckOldFileV14(0, H(c.header), s, env);
    EXPECT_EQ(asked, c.asked ? 1 : 0) << c.header;
    if (c.asked) {
      EXPECT_EQ(s.r.HanInf.Siji, 150.0f) << c.header;
      EXPECT_EQ(s.r.HanInf.G_Jiban, 80.0f) << c.header;
    }
  }
}

TEST(PostLoadChecks, FilesOf1500To1700TellTheChangedProductsAndAnchors) {
  ResetAll();
  ProjectState s = ProjectState::Current();
  s.p.MainAncInf = Record({{1, 10, 0}, {1, 6, 3}, {1, 19, 0}});
  s.p.MainAncInf.usrTENDON[0].sngStrsAdh = {1.5f, 2.5f};
  s.p.DodomeAncInf = Record({{1, 10, 0}});
  s.r.HanInf.Type_Han = hantype::FFU;
  s.r.HanInf.Type_FFU = 0;
  msgbox::Recorder rec;
  oldfile::RunPostLoadChecks(0, H(" 15.002"), s, {});
  std::vector<std::string> shown;
  for (const auto& b : rec.Boxes()) shown.push_back(b.prompt);
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[0],
            "選択されているFFU受圧板(クロス)は削除されましたので、FFU受圧板(スクエア)に変更しました。\n"
            "反力体設定を確認してください。");
  EXPECT_EQ(shown[1],
            "のり面アンカー工および土留めアンカー工で選択されてるアンカーが変更されます｡ \r\r"
            "　・EHD永久アンカー　→　EHDアンカーHP に変更\r\r    許容付着応力度(τb)を再設定して下さい。");
  EXPECT_EQ(shown[2],
            "のり面アンカー工で選択されてるアンカーが変更されます｡ \r\r"
            "　・KTB・荷重分散型永久アンカー(KL6)　→　KTB・荷重分散型永久アンカー(KX6) に変更");
  EXPECT_EQ(shown[3],
            "のり面アンカー工で選択されてるアンカーで、以下のアンカーが削除されています。\r"
            "検討する場合は旧バージョンをお使いください。\r\r　・くさび型アンカー (S2)");
  EXPECT_EQ(shown[4], "FFU受圧板は削除されています。反力体の設定をし直してください。\r"
                      "検討する場合は旧バージョンをお使いください。");
  EXPECT_EQ(s.p.MainAncInf.usrTENDON[0].sngStrsAdh[0], 0);
  EXPECT_EQ(s.p.MainAncInf.usrTENDON[0].sngStrsAdh[1], 0);
  EXPECT_EQ(s.p.MainAncInf.intTendonNum, 2);
  EXPECT_EQ(s.r.HanInf.Type_FFU, 1);
  EXPECT_EQ(s.r.HanInf.Type_Han, 1);
  EXPECT_EQ(s.r.HanInf.FukitukeZai, "モルタル");

  // A 17.00 file of another product: none of the checks has anything to say.
  ResetAll();
  msgbox::Recorder quiet;
  oldfile::RunPostLoadChecks(0, H(" 17.00 "), s, {});
  EXPECT_TRUE(quiet.Boxes().empty());
}

TEST(PostLoadChecks, SlopeRangesOfFilesUpTo7002CloseTheirGaps) {
  ResetAll();
  LayoutConditions& lc = layoutcond::State();
  auto set = [&](int i, int16_t top, int16_t bottom, const char* memo) {
    lc.NoriHani[i].Point = {top, bottom};
    lc.NoriHani[i].Memo = memo;
  };
  set(0, 1, 2, "a");
  set(1, 0, 0, "");
  set(2, 3, 0, "half");  // only one end: dropped
  set(3, 4, 5, "b");
  set(4, 6, 7, "c");
  oldfile::CompactNorimen(lc);
  EXPECT_EQ(lc.NoriHani[0].Memo, "a");
  EXPECT_EQ(lc.NoriHani[1].Memo, "b");
  EXPECT_EQ(lc.NoriHani[1].Point, (std::array<int16_t, 2>{4, 5}));
  EXPECT_EQ(lc.NoriHani[2].Memo, "c");
  for (int i = 3; i < 10; ++i) {
    EXPECT_EQ(lc.NoriHani[i].Point, (std::array<int16_t, 2>{0, 0})) << i;
    EXPECT_EQ(lc.NoriHani[i].Memo, "") << i;
  }
}


// Files up to 7.002 take the layout records and the ground value of the
// later versions: the frame and plate records switch their fixed end length
// on at 0 m, a cross block laid out by its beam (type 2) takes the beam
// length as both fixed lengths, and a ground value above 9999.9 is dropped.
// 8.001 keeps them all.
TEST(PostLoadChecks, FilesUpTo7002TakeTheLayoutRecordsOfLaterVersions) {
  struct Case {
    const char* header;
    float jiban;
    bool converted;
    float jibanAfter;
  } cases[] = {
      {" 7.002", 9999.95f, true, 0.0f},
      {" 1.00 ", 9999.9f, true, 9999.9f},  // the limit itself stays
      {" 8.001", 12000.0f, false, 12000.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    ResetAll();
    ProjectState s = ProjectState::Current();
    LayoutConditions& lc = s.lc;
    lc.AutoCalcHanN.HaridashiCut = 0;
    lc.AutoCalcHanN.MinHaridashi = 3.5;
    lc.AutoCalcHanR.HaridashiCut = 2;  // not 0: left as it is
    lc.AutoCalcHanR.MinHaridashi = 4.5;
    lc.AutoCalcHanJ.HaichiType = 2;
    lc.AutoCalcHanJ.TateLen = {1, 1.5, 0.3};
    lc.AutoCalcHanJ.YokoLen = {1, 2.5, 0.4};
    lc.AutoCalcHanJ.HariNaga = 6.25;
    s.r.HanInf.Jiban = c.jiban;
    msgbox::Recorder rec;
    oldfile::CheckOldFileV14(0, H(c.header), s, {});
    EXPECT_EQ(lc.AutoCalcHanN.HaridashiCut, c.converted ? 1 : 0);
    EXPECT_EQ(lc.AutoCalcHanN.MinHaridashi, c.converted ? 0.0 : 3.5);
    EXPECT_EQ(lc.AutoCalcHanR.HaridashiCut, 2);
    EXPECT_EQ(lc.AutoCalcHanR.MinHaridashi, 4.5);
    const typAutoCalcHanJ& j = lc.AutoCalcHanJ;
    EXPECT_EQ(j.HaichiType, c.converted ? 0 : 2);
    EXPECT_EQ(j.TateLen.Type, c.converted ? 0 : 1);
    EXPECT_EQ(j.TateLen.Kotei, c.converted ? 6.25 : 1.5);
    EXPECT_EQ(j.TateLen.Ritu, 0.3);
    EXPECT_EQ(j.YokoLen.Type, c.converted ? 0 : 1);
    EXPECT_EQ(j.YokoLen.Kotei, c.converted ? 6.25 : 2.5);
    EXPECT_EQ(j.YokoLen.Ritu, 0.4);
    EXPECT_EQ(s.r.HanInf.Jiban, c.jibanAfter);
  }
}

// Closing the gaps of the slope ranges moves each range's points, start
// values, modes, exclusion and memo; its maximum number of anchors and its
// layout restriction stay with the position, and the positions emptied are
// reset as a new range (the maximum number kept).
TEST(PostLoadChecks, ClosingTheSlopeRangeGapsLeavesTheCountAndRestrictionInPlace) {
  ResetAll();
  LayoutConditions& lc = layoutcond::State();
  typNoriHani& r0 = lc.NoriHani[0];
  r0.Point = {1, 2};
  typNoriHani& r1 = lc.NoriHani[1];  // empty, with its own count and restriction
  r1.MaxAnc = 5;
  r1.AncEndType = 2;
  r1.AncEndLength = 1.75;
  typNoriHani& r2 = lc.NoriHani[2];
  r2.Point = {3, 4};
  r2.Pich = {0.1, 0.2, 0.3, 0.4, 0.6};
  r2.HaitiType = 1;
  r2.JyogaiFlag = 1;
  r2.LineType = 1;
  r2.Jyogai = {1.5, 2.5, 10.0};
  r2.Memo = "上段";
  r2.MaxAnc = 7;
  r2.AncEndType = 0;
  r2.AncEndRitu = 0.8;
  r2.AncEndLength = 3.5;
  oldfile::CompactNorimen(lc);
  // Points, start values, start mode, exclusion switch, line type, exclusion
  // lengths, memo | maximum number of anchors, restriction mode, coefficient,
  // fixed length.
  auto fields = [](const typNoriHani& r) {
    return std::make_tuple(r.Point, r.Pich, r.HaitiType, r.JyogaiFlag, r.LineType, r.Jyogai, r.Memo, r.MaxAnc,
                           r.AncEndType, r.AncEndRitu, r.AncEndLength);
  };
  using P = std::array<int16_t, 2>;
  using S = std::array<double, 5>;
  using X = std::array<double, 3>;
  EXPECT_EQ(fields(lc.NoriHani[1]), std::make_tuple(P{3, 4}, S{0.1, 0.2, 0.3, 0.4, 0.6}, int16_t{1}, int16_t{1},
                                                    int16_t{1}, X{1.5, 2.5, 10.0}, std::string("上段"),
                                                    int16_t{5}, int16_t{2}, 0.5, 1.75));
  // Position 2 as a new range: start values 2 to 5 and the first two
  // exclusion lengths reset, the first start value and the effective length
  // left; its maximum number of anchors stays.
  EXPECT_EQ(fields(lc.NoriHani[2]), std::make_tuple(P{0, 0}, S{0.1, 0, 0, 0.5, 0.5}, int16_t{4}, int16_t{0},
                                                    int16_t{0}, X{0, 0, 10.0}, std::string(), int16_t{7},
                                                    int16_t{1}, 0.5, -32768.0));
}

// The Koala plate's cost factors of files up to 8.041: every other reaction
// body gets the defaults; a Koala plate keeps its own, except in files up to
// 7.002 that hold no Koala type yet (its first type value 0).
TEST(PostLoadChecks, FilesUpTo8041GetTheKoalaCostFactorsUnlessTheyHoldAKoalaPlate) {
  struct Case {
    const char* header;
    int16_t type, kal;
    bool defaults;
  } cases[] = {
      {" 7.002", hantype::KAL, 0, true},
      {" 7.002", hantype::KAL, 2, false},
      {" 8.041", hantype::KAL, 0, false},
      {" 8.041", 1, 2, true},
      {" 9.00 ", 1, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.header) + " type " + std::to_string(c.type) + " kal " + std::to_string(c.kal));
    ResetAll();
    ProjectState s = ProjectState::Current();
    typHanInf& h = s.r.HanInf;
    h.Type_Han = c.type;
    h.Type_KAL = {c.kal, 3};
    h.intKoalaUnpanCheck = 2;
    h.sngKoalaUnpan = {0, 2.0f, 2.5f, 3.0f};
    h.intKoalaKoubaiCheck = 3;
    h.sngKoalaKoubai = {0, 2.0f, 2.5f, 3.0f};
    h.intKoalaDoshitu = 4;
    msgbox::Recorder rec;
    oldfile::CheckDeletedHanTypes(H(c.header), s);
    EXPECT_TRUE(rec.Boxes().empty());
    if (c.defaults) {
      EXPECT_EQ(h.Type_KAL, (std::array<int16_t, 2>{0, 0}));
      EXPECT_EQ(h.intKoalaUnpanCheck, 1);
      EXPECT_EQ(h.sngKoalaUnpan, (std::array<float, 4>{0, 1.0f, 1.2f, 1.4f}));
      EXPECT_EQ(h.intKoalaKoubaiCheck, 1);
      EXPECT_EQ(h.sngKoalaKoubai, (std::array<float, 4>{0, 1.0f, 1.2f, 1.5f}));
      EXPECT_EQ(h.intKoalaDoshitu, 0);
    } else {
      EXPECT_EQ(h.Type_KAL, (std::array<int16_t, 2>{c.kal, 3}));
      EXPECT_EQ(h.intKoalaUnpanCheck, 2);
      EXPECT_EQ(h.sngKoalaKoubai, (std::array<float, 4>{0, 2.0f, 2.5f, 3.0f}));
      EXPECT_EQ(h.intKoalaDoshitu, 4);
    }
  }
}

// An anchor record whose methods the building standard does not cover is
// switched to the geotechnical society's standard, with one notice for both
// records; records the standard covers keep theirs and nothing is told.
TEST(PostLoadChecks, RecordsTheBuildingStandardDoesNotCoverSwitchToTheSocietysStandard) {
  const std::string notice =
      "以下のアンカー工法は、建築基準に対応していないため、\n地盤工学会基準に切り替えました。\n\n\n"
      "   ・QSA型永久アンカー\n   ・RSIグラウンドアンカー（RSI-F-U、RSI-KS）\n"
      "   ・SSL永久アンカー（CE型、M型、P型）\n   ・くさび型アンカー";
  struct Case {
    bool slopeCovered, wallCovered;
    uint8_t slopeAfter, wallAfter;
  } cases[] = {{false, true, 0, 2}, {false, false, 0, 0}, {true, true, 2, 2}};
  for (const Case& c : cases) {
    ResetAll();
    ProjectState s = ProjectState::Current();
    s.p.MainAncInf.strDistName = "slope";
    s.p.DodomeAncInf.strDistName = "wall";
    s.p.MainAncInf.bytAssType = s.p.DodomeAncInf.bytAssType = 2;
    oldfile::Environment env;
    env.CheckAncDataSelectKentiku = [&](const typANCINF& a) {
      return a.strDistName == "slope" ? c.slopeCovered : c.wallCovered;
    };
    msgbox::Recorder rec;
    oldfile::CheckOldFileV14(0, H(" 14.021"), s, env);
    EXPECT_EQ(s.p.MainAncInf.bytAssType, c.slopeAfter);
    EXPECT_EQ(s.p.DodomeAncInf.bytAssType, c.wallAfter);
    const bool told = !c.slopeCovered || !c.wallCovered;
    ASSERT_EQ(Notices(rec), told ? std::vector<std::string>{notice} : std::vector<std::string>{});
  }
}

}  // namespace
