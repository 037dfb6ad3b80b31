// Writers: what each writes, reading every table back, and failed writes
// that leave both the file and the live table as they were.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "anchor/designdata/basAncIni.h"
#include "anchor/designdata/tests/StoreFixture.h"
#include "platform/profile/profile.h"

namespace fs = std::filesystem;
using basAncIni::g;
using basAncIni::IniMessage;

namespace {
std::string Get(const std::string& file, const std::string& section, const std::string& key) {
  return profile::GetPrivateProfileString(section, key, "<none>", 256, file);
}
}  // namespace

TEST_F(StoreTest, WrittenValueTexts) {
  ASSERT_TRUE(basAncIni::LoadAllIni());

  typSK1 sk1 = g.usrSK1;
  sk1.sngTau[0][0][0] = 0.1f;  // hard rock, gravity: lower, upper
  sk1.sngTau[1][0][0] = 0.25f;
  sk1.sngNenchaku = 3.f;       // never written
  sk1.strBunken[1] = "changed";
  const std::string refBefore = Get(File("SK_1.ini"), "参考文献SI", "文献");
  ASSERT_EQ(basAncIni::WriteIni_SK1(sk1), 0);
  EXPECT_EQ(Get(File("SK_1.ini"), "岩盤", "硬岩"), "0.1,0.25");
  EXPECT_EQ(Get(File("SK_1.ini"), "粘性土", "粘着力"), "1");
  EXPECT_EQ(Get(File("SK_1.ini"), "参考文献SI", "文献"), refBefore);
  EXPECT_EQ(Get(File("SK_1.ini"), "Ｎ値", "N1"), "10");

  typSK3 sk3 = g.usrSK3;
  sk3.sngVal = {1.2f, 2.5f, 1.5f, 2.f};
  ASSERT_EQ(basAncIni::WriteIni_SK3(sk3), 0);
  EXPECT_EQ(Get(File("SK_3.ini"), "安全率", "仮設"), "1.2");
  EXPECT_EQ(Get(File("SK_3.ini"), "安全率", "永久常時"), "2.5");
  EXPECT_EQ(Get(File("SK_3.ini"), "安全率", "永久地震"), "1.5,2");

  typSK00 sk00 = g.usrSK00;
  sk00.sngTaub[1][0][3] = 0.5f;  // SI, permanent deformed bar, strength 0
  ASSERT_EQ(basAncIni::WriteIni_SK00(sk00), 0);
  EXPECT_EQ(Get(File("SK_00.ini"), "永久SI", "異形PC"), "0.5,0,1.6,1.8,2");
  EXPECT_EQ(Get(File("SK_00.ini"), "種類", "PC"), "PC鋼線,PC鋼より線,多重PC鋼より線");

  typM2l m2 = g.usrM2;
  m2.intReCal = 0;
  m2.strRef[0] = "changed";
  ASSERT_EQ(basAncIni::WriteIni_M2(m2), 0);
  EXPECT_EQ(Get(File("M_2.ini"), "その他", "再計算"), "しない");
  EXPECT_NE(Get(File("M_2.ini"), "参考文献", "文献"), "changed");

  // The writer of the spacing files touches only its own file.
  const std::string ktb = testsupport::ReadAll(Data() / "KTB.ini");
  ASSERT_EQ(basAncIni::WriteIni_KTB({0.5f, 4.f}, 1), 0);
  EXPECT_EQ(Get(File("SUPERMC.ini"), "その他", "耐荷体最小間隔"), "0.5");
  EXPECT_EQ(testsupport::ReadAll(Data() / "KTB.ini"), ktb);

  // Case 0 of the second standard is neither written nor read.
  typSK5 sk5 = g.usrSK5;
  sk5.usrKijun[1].sngKeisu[0][0] = 0.11f;
  ASSERT_EQ(basAncIni::WriteIni_SK5(sk5), 0);
  EXPECT_EQ(profile::GetPrivateProfileKeys("日本建築学会", File("SK_5.ini")),
            (std::vector<std::string>{"緊張力導入時", "定着完了時"}));
}

// Edit every value a writer writes, write through the confirmation, load
// everything afresh and find the edits.
TEST_F(StoreTest, EveryTableReadsBackAfterItsWrite) {
  ASSERT_TRUE(basAncIni::LoadAllIni());
  // Each value the Single nearest to a two-decimal number, which the seven
  // digits of the number text carry exactly.
  int n = 10;
  auto next = [&] { return static_cast<float>(++n / 100.0); };

  typKTB ktb{next(), next()}, smc{next(), next()};
  typSK00 sk00 = g.usrSK00;
  for (auto& u : sk00.sngTaub)
    for (auto& s : u)
      for (float& v : s) v = next();
  typSK01 sk01 = g.usrSK01;
  for (auto& u : sk01.sngTaub)
    for (auto& r : u)
      for (float& v : r) v = next();
  typSK02 sk02 = g.usrSK02;
  for (auto& u : sk02.sngTaub)
    for (float& v : u) v = next();
  typSK03 sk03 = g.usrSK03;
  for (int u = 0; u < 2; ++u)
    for (int s = 0; s < 5; ++s) sk03.sngTaub[u][s] = next(), sk03.sngSigmaca[u][s] = next();
  typSK06 sk06 = g.usrSK06;
  for (auto& u : sk06.sngTaub)
    for (auto& s : u)
      for (float& v : s) v = next();
  sk06.strBunken = "文献六";
  typSK07 sk07 = g.usrSK07;
  sk07.sngTaub = {next(), next()};
  sk07.strHiduke = "(日付)";
  typSK08 sk08 = g.usrSK08;
  sk08.sngTaub = next();
  typSK09 sk09 = g.usrSK09;
  for (int i = 0; i < 5; ++i) sk09.sngTaub[i] = next(), sk09.sngSigmaca[i] = next();
  sk09.strKyodo[0] = "12";
  typSK10 sk10 = g.usrSK10;
  sk10.sngTaub = {next(), next()};
  typSK1 sk1 = g.usrSK1;
  for (auto& b : sk1.sngTau)
    for (auto& r : b)
      for (float& v : r) v = next();
  typSK3 sk3 = g.usrSK3;
  for (float& v : sk3.sngVal) v = next();
  typSK4 sk4 = g.usrSK4;
  for (auto& c : sk4.sngTaub)
    for (float& v : c) v = next();
  typSK5 sk5 = g.usrSK5;
  for (auto& s : sk5.usrKijun)
    for (int c = 1; c < 3; ++c) s.sngKeisu[0][c] = next(), s.sngKeisu[1][c] = next();
  sk5.usrKijun[0].sngKeisu[0][0] = next();
  sk5.usrKijun[0].sngKeisu[1][0] = next();
  typSK3 m0 = g.usrM0;
  m0.sngVal = {1.f, 80.f, 2.f, 70.f};
  typM2l m2 = g.usrM2, m3 = g.usrM3;
  m2.sngLow = 2.5f, m2.sngUpp = 12.5f, m2.intReCal = 0;
  m3.sngLow = 3.5f, m3.sngUpp = 40.f;

  ASSERT_EQ(basAncIni::UpdateIni_KTB(ktb, 0), 0);
  ASSERT_EQ(basAncIni::UpdateIni_KTB(smc, 1), 0);
  ASSERT_EQ(basAncIni::UpdateIni_SK00(sk00), 0);
  ASSERT_EQ(basAncIni::UpdateIni_SK01(sk01), 0);
  ASSERT_EQ(basAncIni::UpdateIni_SK02(sk02), 0);
  ASSERT_EQ(basAncIni::UpdateIni_SK03(sk03), 0);
  ASSERT_EQ(basAncIni::UpdateIni_SK06(sk06), 0);
  ASSERT_EQ(basAncIni::UpdateIni_SK07(sk07), 0);
  ASSERT_EQ(basAncIni::UpdateIni_SK08(sk08), 0);
  ASSERT_EQ(basAncIni::UpdateIni_SK09(sk09), 0);
  ASSERT_EQ(basAncIni::UpdateIni_SK10(sk10), 0);
  ASSERT_EQ(basAncIni::UpdateIni_SK1(sk1), 0);
  ASSERT_EQ(basAncIni::UpdateIni_SK3(sk3), 0);
  ASSERT_EQ(basAncIni::UpdateIni_SK4(sk4), 0);
  ASSERT_EQ(basAncIni::UpdateIni_SK5(sk5), 0);
  ASSERT_EQ(basAncIni::UpdateIni_M0(m0), 0);
  ASSERT_EQ(basAncIni::UpdateIni_M1(0), 0);
  ASSERT_EQ(basAncIni::UpdateIni_M2(m2), 0);
  ASSERT_EQ(basAncIni::UpdateIni_M3(m3), 0);
  EXPECT_TRUE(basAncIni::TakeMessages().empty());
  // The live tables took the edits at once.
  EXPECT_EQ(g.usrSK1.sngTau, sk1.sngTau);
  EXPECT_EQ(g.usrM1, 0);

  Reset();
  ASSERT_TRUE(basAncIni::LoadAllIni());
  EXPECT_FLOAT_EQ(g.usrKTB.sngMin, ktb.sngMin);
  EXPECT_FLOAT_EQ(g.usrSUPERMC.sngMax, smc.sngMax);
  EXPECT_EQ(g.usrSK00.sngTaub, sk00.sngTaub);
  EXPECT_EQ(g.usrSK01.sngTaub, sk01.sngTaub);
  EXPECT_EQ(g.usrSK02.sngTaub, sk02.sngTaub);
  EXPECT_EQ(g.usrSK03.sngTaub, sk03.sngTaub);
  EXPECT_EQ(g.usrSK03.sngSigmaca, sk03.sngSigmaca);
  EXPECT_EQ(g.usrSK06.sngTaub, sk06.sngTaub);
  EXPECT_EQ(g.usrSK06.strBunken, "文献六");
  EXPECT_EQ(g.usrSK07.sngTaub, sk07.sngTaub);
  EXPECT_EQ(g.usrSK07.strHiduke, "(日付)");
  EXPECT_FLOAT_EQ(g.usrSK08.sngTaub, sk08.sngTaub);
  EXPECT_EQ(g.usrSK09.sngTaub, sk09.sngTaub);
  EXPECT_EQ(g.usrSK09.sngSigmaca, sk09.sngSigmaca);
  EXPECT_EQ(g.usrSK09.strKyodo[0], "12");
  EXPECT_EQ(g.usrSK10.sngTaub, sk10.sngTaub);
  EXPECT_EQ(g.usrSK1.sngTau, sk1.sngTau);
  EXPECT_EQ(g.usrSK3.sngVal, sk3.sngVal);
  EXPECT_EQ(g.usrSK4.sngTaub, sk4.sngTaub);
  EXPECT_EQ(g.usrSK5.usrKijun[0].sngKeisu, sk5.usrKijun[0].sngKeisu);
  EXPECT_EQ(g.usrSK5.usrKijun[1].sngKeisu[0][1], sk5.usrKijun[1].sngKeisu[0][1]);
  EXPECT_EQ(g.usrSK5.usrKijun[1].sngKeisu[1][2], sk5.usrKijun[1].sngKeisu[1][2]);
  EXPECT_EQ(g.usrM0.sngVal, m0.sngVal);
  EXPECT_EQ(g.usrM1, 0);
  EXPECT_FLOAT_EQ(g.usrM2.sngUpp, 12.5f);
  EXPECT_EQ(g.usrM2.intReCal, 0);
  EXPECT_FLOAT_EQ(g.usrM3.sngUpp, 40.f);
}

// A write that cannot be done is reported, and neither the file nor the live
// table changes, for files of both kinds.
TEST_F(StoreTest, FailedWriteLeavesFileAndTableAsTheyWere) {
  ASSERT_TRUE(basAncIni::LoadAllIni());

  struct Case {
    std::string file;
    std::function<int16_t()> update;
    std::function<bool()> liveUnchanged;
  };
  const typSK3 sk3 = g.usrSK3;
  const typSK03 sk03 = g.usrSK03;
  const typSK09 sk09 = g.usrSK09;
  const typSK06 sk06 = g.usrSK06;
  const typSK3 m0 = g.usrM0;
  const int16_t m1 = g.usrM1;
  const typKTB ktb = g.usrKTB;
  const std::vector<Case> cases = {
      {"SK_3.ini", [] { typSK3 t = g.usrSK3; t.sngVal[0] = 9; return basAncIni::UpdateIni_SK3(t); },
       [&] { return g.usrSK3.sngVal == sk3.sngVal; }},
      {"SK_03.ini", [] { typSK03 t = g.usrSK03; t.sngSigmaca[1][2] = 9; return basAncIni::UpdateIni_SK03(t); },
       [&] { return g.usrSK03.sngSigmaca == sk03.sngSigmaca; }},
      {"SK_09.ini", [] { typSK09 t = g.usrSK09; t.sngSigmaca[2] = 9; return basAncIni::UpdateIni_SK09(t); },
       [&] { return g.usrSK09.sngSigmaca == sk09.sngSigmaca; }},
      {"SK_06.ini", [] { typSK06 t = g.usrSK06; t.sngTaub[1][0][0] = 9; return basAncIni::UpdateIni_SK06(t); },
       [&] { return g.usrSK06.sngTaub == sk06.sngTaub; }},
      {"M_0.ini", [] { typSK3 t = g.usrM0; t.sngVal[1] = 60; return basAncIni::UpdateIni_M0(t); },
       [&] { return g.usrM0.sngVal == m0.sngVal; }},
      {"M_1.ini", [] { return basAncIni::UpdateIni_M1(0); }, [&] { return g.usrM1 == m1; }},
      {"KTB.ini", [] { return basAncIni::UpdateIni_KTB({0.5f, 0.7f}, 0); },
       [&] { return g.usrKTB.sngMin == ktb.sngMin && g.usrKTB.sngMax == ktb.sngMax; }},
  };

  // The folder's place is taken by a file: the path cannot be reached.
  const std::string app = sys::GetAppPath();
  testsupport::WriteAll(folder_.Path() / "Blocked", "x");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    basAncIni::g.DataPath = app + "Blocked\\";
    basAncIni::g.MainEXEPath = app + "Blocked\\";
    EXPECT_EQ(c.update(), 1);
    EXPECT_TRUE(c.liveUnchanged());
    std::vector<IniMessage> m = basAncIni::TakeMessages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].kind, IniMessage::Kind::FileError);
    EXPECT_EQ(m[0].text.rfind("パスが見つかりません。\r\rファイル名：", 0), 0u) << m[0].text;
  }

  // A folder where the file should be: refused, nothing else changes.
  basAncIni::g.DataPath = app + "KorvelData\\";
  basAncIni::g.MainEXEPath = app;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path path = Data() / c.file;
    const std::string original = testsupport::ReadAll(path);
    fs::remove(path);
    fs::create_directory(path);
    EXPECT_EQ(c.update(), 1);
    EXPECT_TRUE(c.liveUnchanged());
    std::vector<IniMessage> m = basAncIni::TakeMessages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].code, 5u);
    EXPECT_EQ(m[0].text.rfind("アクセスが拒否されました。", 0), 0u) << m[0].text;
    fs::remove(path);
    testsupport::WriteAll(path, original);
  }
}

TEST_F(StoreTest, ReadOnlyFileIsRefusedAndKept) {
  ASSERT_TRUE(basAncIni::LoadAllIni());
  const fs::path path = Data() / "SK_03.ini";
  const std::string original = testsupport::ReadAll(path);
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The super-user can write read-only files: write as an ordinary user.
  const int rc = testsupport::RunUnprivileged([&] {
    typSK03 t = g.usrSK03;
    t.sngTaub[1][2] = 3.f;
    int bits = basAncIni::UpdateIni_SK03(t) == 1 ? 1 : 0;
    if (g.usrSK03.sngTaub[1][2] == 1.6f) bits |= 2;
    std::vector<IniMessage> m = basAncIni::TakeMessages();
    if (m.size() == 1) bits |= 4;  // one message for the whole file
    if (!m.empty() &&
        m[0].text == "アクセスが拒否されました。\r\rファイル名：" + basAncIni::DataFilePath("SK_03.ini"))
      bits |= 8;
    return bits;
  });
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
  if (rc < 0) GTEST_SKIP() << "cannot run as an ordinary user";
  EXPECT_EQ(rc, 15);  // refused, table kept, one message, naming the file
  EXPECT_EQ(testsupport::ReadAll(path), original);
}

TEST_F(StoreTest, RecreationInAnUnwritableFolderKeepsDefaultsInMemory) {
  // The program folder given for the files with defaults cannot hold files:
  // the load goes on with the defaults and says nothing.
  testsupport::WriteAll(folder_.Path() / "Blocked", "x");
  basAncIni::g.MainEXEPath = sys::GetAppPath() + "Blocked/";
  ASSERT_TRUE(basAncIni::LoadAllIni());
  EXPECT_TRUE(basAncIni::TakeMessages().empty());
  EXPECT_EQ(g.usrSK10.sngTaub, basAncIni::DefaultSK10().sngTaub);
  EXPECT_EQ(g.usrM0.sngVal, basAncIni::DefaultM0().sngVal);
}
