// Loading the delivered settings files, and what each missing key or file does.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "anchor/designdata/basAncIni.h"
#include "anchor/designdata/tests/StoreFixture.h"
#include "platform/profile/profile.h"
#include "platform/testsupport/Damage.h"

namespace fs = std::filesystem;
using basAncIni::g;
using basAncIni::IniMessage;

namespace {

// Files that must exist, in the order of the load.
const std::vector<std::string> kStrictFiles = {"KTB.ini",  "SK_00.ini", "SK_01.ini", "SK_02.ini", "SK_03.ini",
                                               "SK_1.ini", "SK_3.ini",  "SK_4.ini",  "SK_5.ini",  "M_1.ini",
                                               "M_2.ini",  "M_3.ini",   "SUPERMC.ini"};
// Files with built-in defaults.
const std::vector<std::string> kDefaultFiles = {"SK_05.ini", "SK_06.ini", "SK_07.ini", "SK_08.ini",
                                                "SK_09.ini", "SK_10.ini", "M_0.ini"};
// Text keys of files with defaults: an empty text is no error there.
const std::set<std::pair<std::string, std::string>> kTextSections = {
    {"SK_05.ini", "設計基準強度重力"}, {"SK_05.ini", "設計基準強度"}, {"SK_05.ini", "文献"},
    {"SK_06.ini", "参考文献"},         {"SK_07.ini", "参考文献"},     {"SK_08.ini", "参考文献"},
    {"SK_09.ini", "グラウトの設計基準強度タイトル"},                  {"SK_09.ini", "参考文献"},
    {"SK_10.ini", "参考文献"},         {"M_0.ini", "参考文献"},       {"M_0.ini", "Iniファイルについての備考"}};

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

}  // namespace

TEST_F(StoreTest, DeliveredFilesLoadCompletely) {
  ASSERT_TRUE(basAncIni::LoadAllIni());
  EXPECT_TRUE(basAncIni::TakeMessages().empty());

  // A few values from each kind of table, as the delivered files hold them.
  EXPECT_FLOAT_EQ(g.usrKTB.sngMin, 1.0f);
  EXPECT_FLOAT_EQ(g.usrKTB.sngMax, 2.0f);
  EXPECT_FLOAT_EQ(g.usrSUPERMC.sngMax, 3.0f);
  EXPECT_EQ(g.usrSK00.strKyodo[1][4], "40以上");
  EXPECT_EQ(g.usrSK00.strSyurui[0][1], "PC鋼より線");
  EXPECT_FLOAT_EQ(g.usrSK00.sngTaub[1][2][2], 0.8f);  // SI, 24 N/mm2, permanent PC
  EXPECT_FLOAT_EQ(g.usrSK00.sngTaub[1][3][0], 1.35f);  // SI, 30 N/mm2, temporary PC
  EXPECT_FLOAT_EQ(g.usrSK02.sngBaisu, 1.5f);
  EXPECT_FLOAT_EQ(g.usrSK03.sngSigmaca[1][3], 6.75f);
  EXPECT_EQ((std::array<int16_t, 5>{10, 20, 30, 40, 50}), g.usrSK1.intNchi);
  EXPECT_FLOAT_EQ(g.usrSK1.sngTau[0][0][1], 1.5f);   // hard rock lower, SI
  EXPECT_FLOAT_EQ(g.usrSK1.sngTau[1][0][1], 2.5f);   // hard rock upper, SI
  EXPECT_FLOAT_EQ(g.usrSK1.sngTau[1][13][1], 0.4f);  // sand N5 upper, SI
  EXPECT_FLOAT_EQ(g.usrSK1.sngNenchaku, 1.0f);
  EXPECT_EQ((std::array<float, 4>{1.5f, 2.5f, 1.5f, 2.0f}), g.usrSK3.sngVal);
  EXPECT_FLOAT_EQ(g.usrSK4.sngTaub[3][1], 1.0f);
  EXPECT_FLOAT_EQ(g.usrSK5.usrKijun[0].sngKeisu[0][0], 0.65f);
  EXPECT_FLOAT_EQ(g.usrSK5.usrKijun[0].sngKeisu[1][0], 0.8f);
  EXPECT_FLOAT_EQ(g.usrSK5.usrKijun[1].sngKeisu[0][2], 0.7f);
  EXPECT_EQ(g.usrSK5.usrKijun[0].strHan, "(JGS4101-2012)");
  EXPECT_EQ(g.usrM1, 1);
  EXPECT_FLOAT_EQ(g.usrM2.sngLow, 3.0f);
  EXPECT_FLOAT_EQ(g.usrM2.sngUpp, 10.0f);
  EXPECT_EQ(g.usrM2.intReCal, 1);
  EXPECT_FLOAT_EQ(g.usrM3.sngLow, 4.0f);

  // The files with defaults are delivered with exactly the defaults.
  EXPECT_EQ((std::array<float, 4>{5, 45, 5, 45}), g.usrM0.sngVal);
  EXPECT_EQ(g.usrM0.strHan, basAncIni::DefaultM0().strHan);
  EXPECT_EQ(g.usrSK09.sngSigmaca, basAncIni::DefaultSK09().sngSigmaca);
  EXPECT_EQ(g.usrSK10.sngTaub, basAncIni::DefaultSK10().sngTaub);
  EXPECT_EQ(g.usrSK06.strHiduke, basAncIni::DefaultSK06().strHiduke);
  EXPECT_EQ(g.usrSK05.strBunken, basAncIni::DefaultSK05().strBunken);
}

TEST_F(StoreTest, MasterCopiesMatchTheWorkingFiles) {
  for (const auto& list : {kStrictFiles, kDefaultFiles})
    for (const std::string& name : list)
      EXPECT_EQ(testsupport::ReadAll(Data() / name), testsupport::ReadAll(Data() / "Default" / name)) << name;
  EXPECT_EQ(testsupport::ReadAll(Data() / "RSI_Tta.ini"), testsupport::ReadAll(Data() / "Default" / "RSI_Tta.ini"));
}

// Every key of every delivered file, deleted one at a time.
TEST_F(StoreTest, EachMissingKeyIsNamedWithFileSectionAndKey) {
  size_t walked = 0;
  for (const auto* list : {&kStrictFiles, &kDefaultFiles}) {
    const bool strict = list == &kStrictFiles;
    for (const std::string& name : *list) {
      const fs::path path = Data() / name;
      const std::string original = testsupport::ReadAll(path);
      size_t keysOfFile = 0;
      for (const std::string& section : profile::GetPrivateProfileSectionNames(path.string())) {
        for (const std::string& key : profile::GetPrivateProfileKeys(section, path.string())) {
          SCOPED_TRACE(name + " [" + section + "] " + key);
          ++keysOfFile;
          testsupport::WriteAll(path, original);
          ASSERT_TRUE(profile::WritePrivateProfileString(section, key, std::nullopt, path.string()));
          Reset();
          bool loaded = basAncIni::LoadAllIni();
          std::vector<IniMessage> msgs = basAncIni::TakeMessages();
          if (!strict && kTextSections.count({name, section})) {
            EXPECT_TRUE(loaded);
            EXPECT_TRUE(msgs.empty());
            continue;
          }
          EXPECT_FALSE(loaded);
          ASSERT_EQ(msgs.size(), 1u);  // the load stops at the first problem
          const IniMessage& m = msgs[0];
          const std::string file = strict ? basAncIni::DataFilePath(name) : basAncIni::ExeDataFilePath(name);
          EXPECT_EQ(m.kind, IniMessage::Kind::MissingEntry);
          EXPECT_EQ(m.file, file);
          EXPECT_EQ(m.section, section);
          EXPECT_EQ(m.key, key);
          EXPECT_EQ(m.text, "設定ファイルに以下の項目が設定されていません。\r処理を終了します。\r\r"
                            "ファイル名　：" + file + "\rセクション名：" + section + "\rエントリー名：" + key);
        }
      }
      testsupport::WriteAll(path, original);
      EXPECT_GT(keysOfFile, 0u) << name;
      walked += keysOfFile;
    }
  }
  EXPECT_GT(walked, 150u);
}

TEST_F(StoreTest, MissingRequiredFileStopsTheLoadThere) {
  for (size_t i = 0; i < kStrictFiles.size(); ++i) {
    const std::string& name = kStrictFiles[i];
    SCOPED_TRACE(name);
    const fs::path path = Data() / name;
    const std::string original = testsupport::ReadAll(path);
    fs::remove(path);
    Reset();
    EXPECT_FALSE(basAncIni::LoadAllIni());
    std::vector<IniMessage> msgs = basAncIni::TakeMessages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].code, 2u);
    EXPECT_EQ(msgs[0].text, "ファイルが見つかりません。\r\rファイル名：" + basAncIni::DataFilePath(name));
    testsupport::WriteAll(path, original);
  }
}

TEST_F(StoreTest, LoadStopsBeforeLaterFiles) {
  // "SK_02.ini" missing: what comes after it in the load is not read.
  fs::remove(Data() / "SK_02.ini");
  EXPECT_FALSE(basAncIni::LoadAllIni());
  EXPECT_FLOAT_EQ(g.usrSK00.sngTaub[1][2][2], 0.8f);  // before: read
  EXPECT_FLOAT_EQ(g.usrSK3.sngVal[1], 0.0f);          // after: untouched
  EXPECT_FLOAT_EQ(g.usrSUPERMC.sngMax, 0.0f);

  // "KTB.ini" missing: nothing at all is read.
  Reset();
  fs::remove(Data() / "KTB.ini");
  EXPECT_FALSE(basAncIni::LoadAllIni());
  EXPECT_EQ(g.usrSK00.strKyodo[1][0], "");
}

TEST_F(StoreTest, CheckedLoadRaisesTheMessage) {
  ASSERT_TRUE(profile::WritePrivateProfileString("グラウトの設計基準強度", "強度", std::nullopt, File("SK_00.ini")));
  try {
    basAncIni::LoadAllIniChecked();
    FAIL() << "no error";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), basAncIni::kIniErrorNumber);
    EXPECT_NE(e.Description().find("セクション名：グラウトの設計基準強度\rエントリー名：強度"), std::string::npos);
  }
}

TEST_F(StoreTest, MessageSinkSeesEachMessageAsItIsRaised) {
  std::vector<std::string> seen;
  basAncIni::SetMessageSink([&](const IniMessage& m) { seen.push_back(m.text); });
  fs::remove(Data() / "M_3.ini");
  EXPECT_FALSE(basAncIni::LoadAllIni());
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(Contains(seen[0], "ファイルが見つかりません。"));
}

// Files with defaults are recreated silently, with their keys in write order.
TEST_F(StoreTest, MissingFilesWithDefaultsAreRecreated) {
  for (const std::string& name : kDefaultFiles) fs::remove(Data() / name);
  ASSERT_TRUE(basAncIni::LoadAllIni());
  EXPECT_TRUE(basAncIni::TakeMessages().empty());
  for (const std::string& name : kDefaultFiles) {
    // The delivered files are what the writers produce.
    EXPECT_EQ(testsupport::ReadAll(Data() / name), testsupport::ReadAll(Data() / "Default" / name)) << name;
  }
  // The tables hold the defaults.
  EXPECT_EQ((std::array<float, 5>{0, 0, 1.6f, 0, 0}), g.usrSK09.sngTaub);
  EXPECT_EQ((std::array<float, 5>{0, 0, 5.4f, 0, 0}), g.usrSK09.sngSigmaca);
  EXPECT_EQ((std::array<std::string, 5>{"15", "18", "24", "30", "40以上"}), g.usrSK09.strKyodo);
  EXPECT_EQ(g.usrSK09.strBunken[1], "(平成27年1月 サンスイ・ナビコ(株))");
  EXPECT_FLOAT_EQ(g.usrSK06.sngTaub[1][1][0], 0.4f);  // SI, polyethylene, soil
  EXPECT_FLOAT_EQ(g.usrSK06.sngTaub[0][2][1], 12.f);  // gravity, reinforced, rock
  EXPECT_FLOAT_EQ(g.usrSK07.sngTaub[0], 1.5f);
  EXPECT_FLOAT_EQ(g.usrSK08.sngTaub, 1.0f);
  EXPECT_EQ(g.usrSK05.strKyodo[0][2], "400以上");
  EXPECT_FLOAT_EQ(g.usrSK05.sngTaub[1][3], 1.0f);

  // Written texts of the recreated files.
  EXPECT_EQ(profile::GetPrivateProfileString("許容付着応力度", "24", "", 255, File("SK_10.ini")), "1.2");
  EXPECT_EQ(profile::GetPrivateProfileString("許容付着応力度", "30", "", 255, File("SK_10.ini")), "1.35");
  EXPECT_EQ(profile::GetPrivateProfileString("設計基準強度", "τb3", "", 255, File("SK_09.ini")), "1.6");
  std::vector<std::string> m0 = profile::GetPrivateProfileSectionNames(File("M_0.ini"));
  EXPECT_EQ(m0, (std::vector<std::string>{"Iniファイルについての備考", "地すべり力", "不足水平力", "参考文献"}));
  EXPECT_EQ((std::vector<std::string>{"上限値", "下限値"}), profile::GetPrivateProfileKeys("地すべり力", File("M_0.ini")));
  EXPECT_EQ((std::vector<std::string>{"設計基準強度重力", "設計基準強度", "許容付着応力度重力", "文献", "許容付着応力度"}),
            profile::GetPrivateProfileSectionNames(File("SK_05.ini")));
}

TEST_F(StoreTest, HandEditedFileWithDefaultsIsReadAsItStands) {
  ASSERT_TRUE(profile::WritePrivateProfileString("設計基準強度", "τb4", "1.2", File("SK_09.ini")));
  ASSERT_TRUE(profile::WritePrivateProfileString("地すべり力", "上限値", "60", File("M_0.ini")));
  ASSERT_TRUE(basAncIni::LoadAllIni());
  EXPECT_FLOAT_EQ(g.usrSK09.sngTaub[3], 1.2f);
  EXPECT_FLOAT_EQ(g.usrSK09.sngTaub[0], 0.0f);
  EXPECT_FLOAT_EQ(g.usrM0.sngVal[1], 60.f);
  EXPECT_FLOAT_EQ(g.usrM0.sngVal[3], 45.f);
}

TEST_F(StoreTest, NonNumericValueFailsTheLoadNamingTheKey) {
  struct Case {
    std::string file, section, key, value;
  };
  const Case cases[] = {{"SK_07.ini", "許容付着応力度", "永久", "abc"},
                        {"M_0.ini", "不足水平力", "下限値", "5度"},
                        {"SK_5.ini", "地盤工学会", "仮設", "0.65,x"},
                        {"SK_1.ini", "Ｎ値", "N1", "99999"}};  // out of the Integer range
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string original = testsupport::ReadAll(Data() / c.file);
    ASSERT_TRUE(profile::WritePrivateProfileString(c.section, c.key, c.value, File(c.file)));
    Reset();
    EXPECT_FALSE(basAncIni::LoadAllIni());
    std::vector<IniMessage> msgs = basAncIni::TakeMessages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].kind, IniMessage::Kind::NotANumber);
    EXPECT_EQ(msgs[0].section, c.section);
    EXPECT_EQ(msgs[0].key, c.key);
    EXPECT_TRUE(Contains(msgs[0].text, "セクション名：" + c.section + "\rエントリー名：" + c.key));
    testsupport::WriteAll(Data() / c.file, original);
  }
}

TEST_F(StoreTest, PairWithOneItemIsReportedInsteadOfLeftUndefined) {
  ASSERT_TRUE(profile::WritePrivateProfileString("安全率", "永久地震", "1.5", File("SK_3.ini")));
  EXPECT_FALSE(basAncIni::LoadAllIni());
  std::vector<IniMessage> msgs = basAncIni::TakeMessages();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].key, "永久地震");
}

TEST_F(StoreTest, PartialReadsKeepEarlierValues) {
  // Three values for five strengths: strengths 3 and 4 keep what they held.
  g.usrSK00.sngTaub[0][3][0] = 7.f;
  g.usrSK00.sngTaub[0][4][0] = 8.f;
  ASSERT_TRUE(profile::WritePrivateProfileString("仮設", "PC", "1,2,3", File("SK_00.ini")));
  ASSERT_EQ(basAncIni::ReadIni_SK00(g.usrSK00), 0);
  EXPECT_EQ((std::array<float, 5>{1, 2, 3, 7, 8}),
            (std::array<float, 5>{g.usrSK00.sngTaub[0][0][0], g.usrSK00.sngTaub[0][1][0], g.usrSK00.sngTaub[0][2][0],
                                  g.usrSK00.sngTaub[0][3][0], g.usrSK00.sngTaub[0][4][0]}));

  // Blanks and empty items: an empty item is 0.
  ASSERT_TRUE(profile::WritePrivateProfileString("仮設SI", "PC", "1.5, 2.0,,3", File("SK_00.ini")));
  ASSERT_TRUE(profile::WritePrivateProfileString("砂", "N1", ",0.3", File("SK_1.ini")));
  ASSERT_EQ(basAncIni::ReadIni_SK00(g.usrSK00), 0);
  EXPECT_EQ((std::array<float, 5>{1.5f, 2.f, 0.f, 3.f, 1.5f}),
            (std::array<float, 5>{g.usrSK00.sngTaub[1][0][0], g.usrSK00.sngTaub[1][1][0], g.usrSK00.sngTaub[1][2][0],
                                  g.usrSK00.sngTaub[1][3][0], g.usrSK00.sngTaub[1][4][0]}));
  ASSERT_EQ(basAncIni::ReadIni_SK1(g.usrSK1), 0);
  EXPECT_FLOAT_EQ(g.usrSK1.sngTau[0][9][0], 0.f);
  EXPECT_FLOAT_EQ(g.usrSK1.sngTau[1][9][0], 0.3f);

  // The SI rock section missing: gravity values new, SI values as before.
  g.usrSK1.sngTau[0][0][1] = 9.f;
  ASSERT_TRUE(profile::WritePrivateProfileString("岩盤SI", std::nullopt, std::nullopt, File("SK_1.ini")));
  EXPECT_EQ(basAncIni::ReadIni_SK1(g.usrSK1), 1);
  EXPECT_FLOAT_EQ(g.usrSK1.sngTau[0][0][0], 15.f);
  EXPECT_FLOAT_EQ(g.usrSK1.sngTau[0][0][1], 9.f);
  std::vector<IniMessage> msgs = basAncIni::TakeMessages();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].section, "岩盤SI");
  EXPECT_EQ(msgs[0].key, "硬岩");

  // "SK_02.ini" without "短期": the other nine entries are read first.
  ASSERT_TRUE(profile::WritePrivateProfileString("短期", std::nullopt, std::nullopt, File("SK_02.ini")));
  typSK02 t;
  EXPECT_EQ(basAncIni::ReadIni_SK02(t), 1);
  EXPECT_FLOAT_EQ(t.sngTaub[1][2], 1.2f);
  msgs = basAncIni::TakeMessages();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].section, "短期");
  EXPECT_EQ(msgs[0].key, "倍数");
}

TEST_F(StoreTest, SpacingAndSwitchEntries) {
  ASSERT_TRUE(profile::WritePrivateProfileString("その他", "耐荷体最小間隔", "1.5,2", File("KTB.ini")));
  typKTB k;
  ASSERT_EQ(basAncIni::ReadIni_KTB(k, 0), 0);
  EXPECT_FLOAT_EQ(k.sngMin, 1.5f);

  int16_t re = 7;
  ASSERT_TRUE(profile::WritePrivateProfileString("その他", "置換", "\" しない \"", File("M_1.ini")));
  ASSERT_EQ(basAncIni::ReadIni_M1(re), 0);
  EXPECT_EQ(re, 0);
  re = 7;
  ASSERT_TRUE(profile::WritePrivateProfileString("その他", "置換", "はい", File("M_1.ini")));
  ASSERT_EQ(basAncIni::ReadIni_M1(re), 0);
  EXPECT_EQ(re, 7);  // unknown text: unchanged
  re = 5;
  ASSERT_TRUE(profile::WritePrivateProfileString("その他", "置換", "する", File("M_1.ini")));
  ASSERT_EQ(basAncIni::ReadIni_M1(re), 0);
  EXPECT_EQ(re, 1);
}

TEST_F(StoreTest, InjectionPipeBondFile) {
  const std::string path = File("RSI_Tta.ini");
  const char* sec = "インジェクションパイプとグラウトの許容付着力";

  // No file: defaults, and the file is written.
  std::filesystem::remove(path);
  basAncIni::ReadIni_RSITta();
  EXPECT_FLOAT_EQ(g.sngTauTa[1], 0.5f);
  EXPECT_FLOAT_EQ(g.sngTauTa[2], 0.75f);
  EXPECT_EQ(profile::GetPrivateProfileString(sec, "τta1", "", 255, path), "0.5");
  EXPECT_EQ(profile::GetPrivateProfileString(sec, "τta2", "", 255, path), "0.75");

  // Only τta2: index 1 keeps what it held (0 on a first load).
  Reset();
  testsupport::WriteAll(path, vb::ToCP932(std::string("[") + sec + "]\r\nτta2=0.8\r\n"));
  const std::string before = testsupport::ReadAll(path);
  basAncIni::ReadIni_RSITta();
  EXPECT_FLOAT_EQ(g.sngTauTa[1], 0.0f);
  EXPECT_FLOAT_EQ(g.sngTauTa[2], 0.8f);
  EXPECT_EQ(testsupport::ReadAll(path), before);  // not rewritten

  // Text that is not a number keeps the previous value, silently.
  g.sngTauTa[1] = 0.3f;
  ASSERT_TRUE(profile::WritePrivateProfileString(sec, "τta1", "abc", path));
  basAncIni::ReadIni_RSITta();
  EXPECT_FLOAT_EQ(g.sngTauTa[1], 0.3f);
  EXPECT_TRUE(basAncIni::TakeMessages().empty());
}

// The injection-pipe file is read by its dialog alone, quietly: a damaged
// copy never shows a message and never rewrites the file; each value is one
// the file holds under its key or the one held before.
TEST_F(StoreTest, DamagedInjectionPipeFileIsReadQuietly) {
  const std::string path = File("RSI_Tta.ini");
  const std::string original = testsupport::ReadAll(path);
  ASSERT_FALSE(original.empty());
  std::mt19937 rng(testsupport::FuzzSeed(20261230));
  for (int round = 0; round < testsupport::FuzzCases(60); ++round) {
    const testsupport::DamagedFile d = testsupport::Damage(original, rng);
    testsupport::WriteAll(path, d.bytes);
    g.sngTauTa[1] = 0.25f;
    g.sngTauTa[2] = 0.125f;
    basAncIni::ReadIni_RSITta();
    EXPECT_TRUE(basAncIni::TakeMessages().empty()) << d.what;
    EXPECT_EQ(testsupport::ReadAll(path), d.bytes) << d.what;
    const char* sec = "インジェクションパイプとグラウトの許容付着力";
    for (int i = 1; i <= 2; ++i) {
      const float before = i == 1 ? 0.25f : 0.125f;
      const std::string text =
          profile::GetPrivateProfileString(sec, "τta" + std::to_string(i), "", 255, path);
      const float v = g.sngTauTa[static_cast<size_t>(i)];
      bool fromFile = false;
      try {
        fromFile = vb::CSng(text) == v;
      } catch (const vb::VbError&) {
      }
      EXPECT_TRUE(fromFile || v == before) << d.what << " key " << i << " text " << text << " value " << v;
    }
  }
  testsupport::WriteAll(path, original);
}

TEST_F(StoreTest, FilesAreFoundWhateverTheirLetterCase) {
  fs::rename(Data() / "SUPERMC.ini", Data() / "SuperMC.INI");
  EXPECT_TRUE(basAncIni::LoadAllIni());
  EXPECT_FLOAT_EQ(g.usrSUPERMC.sngMax, 3.0f);
}

// Damaged files never crash the load: it either succeeds quietly or stops
// with a message.
TEST_F(StoreTest, DamagedFilesGiveAMessageOrLoad) {
  std::mt19937 rng(testsupport::FuzzSeed(20261216));
  for (const auto* list : {&kStrictFiles, &kDefaultFiles}) {
    for (const std::string& name : *list) {
      const fs::path path = Data() / name;
      const std::string original = testsupport::ReadAll(path);
      for (int round = 0; round < testsupport::FuzzCases(25); ++round) {
        std::string bytes = original;
        switch (round % 4) {
          case 0:  // random bytes here and there
            for (int i = 0; i < 4; ++i) bytes[rng() % bytes.size()] = static_cast<char>(rng() % 256);
            break;
          case 1:  // cut anywhere, also inside a double-byte character
            bytes.resize(rng() % bytes.size());
            break;
          case 2:  // a long line of junk
            bytes.insert(rng() % bytes.size(), std::string(300 + rng() % 2000, static_cast<char>(rng() % 256)));
            break;
          default:  // line breaks removed
            std::erase(bytes, static_cast<char>(rng() % 2 ? '\n' : '\r'));
            break;
        }
        testsupport::WriteAll(path, bytes);
        Reset();
        bool loaded = basAncIni::LoadAllIni();
        std::vector<IniMessage> msgs = basAncIni::TakeMessages();
        EXPECT_EQ(loaded, msgs.empty()) << name << " round " << round;
      }
      testsupport::WriteAll(path, original);
    }
  }
}
