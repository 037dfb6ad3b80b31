// The safety-factor settings file and the safety-factor dialog's logic.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <iostream>
#include <random>
#include <tuple>

#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"
#include "reaction/limitstate/DlgAnzenKeisuuCore.h"
#include "reaction/limitstate/basIniFile.h"

namespace {

namespace fs = std::filesystem;
using basIniFile::SeinouAnzenSets;
using testsupport::ReadAll;
using testsupport::TempDir;
using testsupport::WriteAll;

std::string Cp(const std::string& utf8) { return vb::ToCP932(utf8); }

struct Folder {
  TempDir dir;
  std::string main = dir.Str() + "/";
  Folder() { fs::create_directories(dir.Path() / "HanData"); }
  std::string Path() const { return basIniFile::SeinouAnzenPath(main); }
};

TEST(SeinouAnzenIni, MissingFileIsCreatedWithTheGuidelineSet) {
  Folder f;
  SeinouAnzenSets sets;
  const basIniFile::ReadResult r = basIniFile::ReadIni_SeinouAnzen(f.Path(), sets);
  EXPECT_TRUE(r.created);
  EXPECT_TRUE(r.problems.empty());
  EXPECT_FLOAT_EQ(sets[1].GammaC[1], 1.3f);
  EXPECT_FLOAT_EQ(sets[1].Gammab[1], 1.15f);
  EXPECT_FLOAT_EQ(sets[1].Gammaf[1], 1.2f);
  EXPECT_EQ(*sets[1].Comment, "のり枠工の設計・施工指針 (改訂版第3版)　平成25年10月 P付4");
  for (int n = 2; n <= 4; ++n) {
    EXPECT_EQ(sets[static_cast<size_t>(n)], basIniFile::NotEnteredSet()) << n;
  }
  // The file as created, byte for byte (CP932, CRLF): sources 2 to 4 have no comment key.
  std::string want;
  const char* keys[] = {"γc終局", "γc使用", "γs終局", "γs使用", "γb1終局", "γb2終局", "γb3終局", "γb4終局",
                        "γb使用", "γa終局", "γa使用", "γf終局", "γf使用", "γi終局", "γi使用"};
  const char* set1[] = {"1.3", "1", "1", "1", "1.15", "1.3", "1.1", "1.3", "1", "1", "1", "1.2", "1", "1.2", "1"};
  for (int n = 1; n <= 4; ++n) {
    want += "[出典" + std::to_string(n) + "]\r\n";
    for (size_t i = 0; i < 15; ++i) want += std::string(keys[i]) + "=" + (n == 1 ? set1[i] : "-1E+38") + "\r\n";
    if (n == 1) want += "コメント=のり枠工の設計・施工指針 (改訂版第3版)　平成25年10月 P付4\r\n";
  }
  EXPECT_EQ(ReadAll(f.Path()), Cp(want));

  // Read again: the same sets, the file unchanged, nothing created.
  SeinouAnzenSets again;
  EXPECT_FALSE(basIniFile::ReadIni_SeinouAnzen(f.Path(), again).created);
  EXPECT_EQ(again[1], sets[1]);
  EXPECT_EQ(*again[2].Comment, "");  // a missing comment key reads as empty
}

// The delivered default is the file the program writes when it finds none.
TEST(SeinouAnzenIni, DeliveredDefaultIsTheCreatedFile) {
  testsupport::TestProgramFolder prog;
  const std::string delivered = ReadAll(prog.Path() / "HanData/Default/SeinouAnzen.ini");
  ASSERT_FALSE(delivered.empty());
  Folder f;
  SeinouAnzenSets sets;
  basIniFile::ReadIni_SeinouAnzen(f.Path(), sets);
  EXPECT_EQ(ReadAll(f.Path()), delivered);
}

TEST(SeinouAnzenIni, RoundTripKeepsOtherKeys) {
  Folder f;
  WriteAll(f.Path(), Cp("[出典1]\r\nγc終局=1.30\r\n[他]\r\nx=1\r\n"));
  SeinouAnzenSets sets;
  basIniFile::ReadIni_SeinouAnzen(f.Path(), sets);
  EXPECT_FLOAT_EQ(sets[1].GammaC[1], 1.3f);
  EXPECT_EQ(sets[1].GammaC[2], vb::kNotEnteredSng);  // no built-in values for an existing file
  EXPECT_EQ(sets[3], [] {
    auto s = basIniFile::NotEnteredSet();
    s.Comment = "";
    return s;
  }());
  EXPECT_EQ(ReadAll(f.Path()), Cp("[出典1]\r\nγc終局=1.30\r\n[他]\r\nx=1\r\n"));  // not rewritten

  sets[2].Gammab[3] = 1.126f;
  sets[2].Comment = "ユーザー値";
  sets[4].Gammai[2] = 0;
  ASSERT_EQ(basIniFile::WriteIni_SeinouAnzen(f.Path(), sets), 0u);
  const std::string text = vb::FromCP932(ReadAll(f.Path()));
  EXPECT_NE(text.find("γc終局=1.3\r\n"), std::string::npos);  // 1.30 is written as 1.3
  EXPECT_NE(text.find("[他]\r\nx=1\r\n"), std::string::npos);
  SeinouAnzenSets back;
  basIniFile::ReadIni_SeinouAnzen(f.Path(), back);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(back[static_cast<size_t>(n)], sets[static_cast<size_t>(n)]) << n;
}

TEST(SeinouAnzenIni, DamagedValuesAreReportedWithFileSectionAndKey) {
  Folder f;
  WriteAll(f.Path(), Cp("[出典2]\r\nγb2終局=abc\r\nγf使用=\r\nγa終局=-1E+38\r\nγi終局=1e99\r\nγc使用= 12.5 \r\n"));
  SeinouAnzenSets sets;
  const basIniFile::ReadResult r = basIniFile::ReadIni_SeinouAnzen(f.Path(), sets);
  // The writer writes every factor key of all four sections: what the file
  // lacks is damage as well, read as not entered and told.
  using P = basIniFile::IniProblem;
  std::vector<std::tuple<std::string, std::string, P::Kind>> got;
  for (const P& p : r.problems) got.emplace_back(p.section, p.key, p.kind);
  const std::vector<std::tuple<std::string, std::string, P::Kind>> want = {
      {"出典1", "", P::MissingSection},     {"出典2", "γb2終局", P::NotANumber},
      {"出典2", "γf使用", P::EmptyValue},   {"出典2", "γi終局", P::NotANumber},  // out of the Single range
      {"出典2", "γc終局", P::MissingKey},   {"出典2", "γs終局", P::MissingKey},
      {"出典2", "γs使用", P::MissingKey},   {"出典2", "γb1終局", P::MissingKey},
      {"出典2", "γb3終局", P::MissingKey},  {"出典2", "γb4終局", P::MissingKey},
      {"出典2", "γb使用", P::MissingKey},   {"出典2", "γa使用", P::MissingKey},
      {"出典2", "γf終局", P::MissingKey},   {"出典2", "γi使用", P::MissingKey},
      {"出典3", "", P::MissingSection},     {"出典4", "", P::MissingSection},
  };
  EXPECT_EQ(got, want);
  EXPECT_EQ(sets[2].Gammab[2], vb::kNotEnteredSng);
  EXPECT_EQ(sets[2].Gammaf[2], vb::kNotEnteredSng);
  EXPECT_EQ(sets[2].Gammaa[1], vb::kNotEnteredSng);
  EXPECT_FLOAT_EQ(sets[2].GammaC[2], 12.5f);  // not judged by the file layer
  const std::string m = basIniFile::DamagedValueMessage(r.problems[1]);
  EXPECT_NE(m.find(f.Path()), std::string::npos);
  EXPECT_NE(m.find("セクション名：出典2"), std::string::npos);
  EXPECT_NE(m.find("エントリー名：γb2終局"), std::string::npos);
  EXPECT_EQ(basIniFile::DamagedValueMessage(r.problems[4]),
            "安全係数の設定値がありません。未入力として扱います。\n\nファイル名　：" + f.Path() +
                "\nセクション名：出典2\nエントリー名：γc終局");
  // An empty file: one message for all of it.
  WriteAll(f.Path(), "");
  const basIniFile::ReadResult empty = basIniFile::ReadIni_SeinouAnzen(f.Path(), sets);
  ASSERT_EQ(empty.problems.size(), 1u);
  EXPECT_EQ(basIniFile::DamagedValueMessage(empty.problems[0]),
            "安全係数の設定ファイルが空か、壊れています。すべての値を未入力として扱います。\n\nファイル名　：" +
                f.Path());
  EXPECT_EQ(sets[1].GammaC[1], vb::kNotEnteredSng);

  // A long comment is cut to 254 bytes of CP932 (127 kanji).
  WriteAll(f.Path(), Cp("[出典1]\r\nコメント=" + [] {
                        std::string s;
                        for (int i = 0; i < 200; ++i) s += "漢";
                        return s;
                      }() + "\r\n"));
  basIniFile::ReadIni_SeinouAnzen(f.Path(), sets);
  EXPECT_EQ(vb::LenB(*sets[1].Comment), 254u);
}

TEST(SeinouAnzenIni, ArbitraryBytesNeverCrashTheReader) {
  Folder f;
  std::mt19937 rng(testsupport::FuzzSeed(22));
  const std::string seed = Cp("[出典1]\r\nγc終局=1.3\r\nコメント=x\r\n[出典3]\r\nγb使用=1\r\n");
  for (int round = 0; round < testsupport::FuzzCases(300); ++round) {
    std::string bytes = seed;
    const int edits = 1 + static_cast<int>(rng() % 12);
    for (int e = 0; e < edits; ++e) {
      const size_t at = rng() % (bytes.size() + 1);
      switch (rng() % 3) {
        case 0: bytes.insert(at, 1, static_cast<char>(rng() % 256)); break;
        case 1: if (at < bytes.size()) bytes.erase(at, 1); break;
        default: if (at < bytes.size()) bytes[at] = static_cast<char>(rng() % 256); break;
      }
    }
    WriteAll(f.Path(), bytes);
    SeinouAnzenSets sets;
    EXPECT_NO_THROW(basIniFile::ReadIni_SeinouAnzen(f.Path(), sets));
  }
}

TEST(SeinouAnzenIni, FailedWriteLeavesTheFileAsItWas) {
  TempDir dir;  // no HanData folder
  const std::string path = basIniFile::SeinouAnzenPath(dir.Str() + "/");
  SeinouAnzenSets sets;
  const basIniFile::ReadResult r = basIniFile::ReadIni_SeinouAnzen(path, sets);
  EXPECT_FALSE(r.created);
  EXPECT_NE(r.createError, 0u);
  EXPECT_FLOAT_EQ(sets[1].GammaC[1], 1.3f);  // the values are there for the dialog
  EXPECT_NE(basIniFile::WriteErrorMessage(r.createError, path).find("保存できませんでした"), std::string::npos);
}

// ---------------------------------------------------------- the dialog

std::array<std::string, 15> Texts(const DlgAnzenKeisuuCore& d, int n) { return d.CellTexts(n); }

TEST(DlgAnzenKeisuuCoreTest, EditModeSavesAllFourSets) {
  Folder f;
  DlgAnzenKeisuuCore d(DlgAnzenKeisuuCore::kEditMode, f.Path(), nullptr);
  EXPECT_TRUE(d.Load().empty());
  // Set 1 on show with two decimals; set 2 empty.
  auto t1 = Texts(d, 1);
  EXPECT_EQ(t1[0], "1.30");  // γc ultimate in column 1, row 1
  EXPECT_EQ(t1[11], "1.00");  // γb serviceability in column 3, row 5
  EXPECT_EQ(d.CommentText(1), "のり枠工の設計・施工指針 (改訂版第3版)　平成25年10月 P付4");
  for (const auto& s : Texts(d, 2)) EXPECT_TRUE(s.empty());

  // Edit ユーザ定義1, switch to ユーザ定義2, edit there, OK.
  auto t2 = Texts(d, 2);
  t2[0] = "1.25";
  d.Store(2, t2, "現場A");
  d.SetCurrent(2);
  auto t3 = Texts(d, 3);
  t3[4] = "1.126";  // shown as 1.13, stored as 1.13
  ASSERT_FALSE(d.Confirm(t3, "現場B").has_value());
  EXPECT_EQ(d.Result(), -1);
  SeinouAnzenSets back;
  basIniFile::ReadIni_SeinouAnzen(f.Path(), back);
  EXPECT_FLOAT_EQ(back[2].GammaC[1], 1.25f);
  EXPECT_EQ(*back[2].Comment, "現場A");
  EXPECT_FLOAT_EQ(back[3].Gammab[3], 1.13f);
  EXPECT_EQ(*back[3].Comment, "現場B");
  EXPECT_FLOAT_EQ(back[1].GammaC[1], 1.3f);
  EXPECT_EQ(back[4].GammaC[1], vb::kNotEnteredSng);
}

// A source without a comment key reads as an empty comment, and an empty
// comment is written as the key: only the opening that creates the file
// leaves sources 2 to 4 without one.
TEST(DlgAnzenKeisuuCoreTest, CommentKeysOfTheFirstAndASecondOpening) {
  Folder f;
  auto confirmUnchanged = [&] {
    DlgAnzenKeisuuCore d(DlgAnzenKeisuuCore::kEditMode, f.Path(), nullptr);
    EXPECT_TRUE(d.Load().empty());
    ASSERT_FALSE(d.Confirm(Texts(d, 1), d.CommentText(1)).has_value());
  };
  confirmUnchanged();
  const std::string first = vb::FromCP932(ReadAll(f.Path()));
  EXPECT_EQ(first.find("コメント=\r\n"), std::string::npos);
  confirmUnchanged();
  const std::string second = vb::FromCP932(ReadAll(f.Path()));
  for (int n = 2; n <= 4; ++n) {
    const std::string section = "[出典" + std::to_string(n) + "]\r\n";
    const size_t at = second.find(section);
    ASSERT_NE(at, std::string::npos);
    const size_t end = second.find("[", at + section.size());
    const std::string body = second.substr(at, end == std::string::npos ? std::string::npos : end - at);
    // Appended after the fifteen factors of its own section.
    EXPECT_TRUE(body.ends_with("γi使用=-1E+38\r\nコメント=\r\n")) << n;
  }
  // Nothing else changed: set 1 as it was.
  EXPECT_EQ(first.substr(0, first.find("[出典2]")), second.substr(0, second.find("[出典2]")));
}

TEST(DlgAnzenKeisuuCoreTest, FailedSaveIsReportedAndNothingIsLost) {
  Folder f;
  DlgAnzenKeisuuCore d(DlgAnzenKeisuuCore::kEditMode, f.Path(), nullptr);
  d.Load();
  const std::string before = ReadAll(f.Path());
  ::chmod(f.Path().c_str(), 0444);
  ::chmod((f.dir.Path() / "HanData").c_str(), 0555);
  const int rc = testsupport::RunUnprivileged([&] {
    auto t = Texts(d, 1);
    t[0] = "1.50";
    const std::optional<std::string> msg = d.Confirm(t, "x");
    // The user is told; the dialog stays open with the result 0.
    if (!msg || msg->find(f.Path()) == std::string::npos) return 1;
    if (d.Result() != 0) return 2;
    // The working copy keeps the edit for another try.
    if (d.Work()[1].GammaC[1] != 1.5f) return 3;
    return 0;
  });
  ::chmod((f.dir.Path() / "HanData").c_str(), 0755);
  ::chmod(f.Path().c_str(), 0644);
  if (rc < 0) GTEST_SKIP() << "cannot drop privileges";
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(ReadAll(f.Path()), before);
}

TEST(DlgAnzenKeisuuCoreTest, ApplyModeCopiesTheSetOnShow) {
  Folder f;
  CDataGammaKeisuu target;
  {
    DlgAnzenKeisuuCore d(DlgAnzenKeisuuCore::kApplyMode, f.Path(), &target);
    d.Load();
    ASSERT_FALSE(d.Confirm(Texts(d, 1), "").has_value());
    EXPECT_EQ(d.Result(), -1);
  }
  EXPECT_FLOAT_EQ(target.GammaC(1), 1.3f);
  EXPECT_FLOAT_EQ(target.Gammab(4), 1.3f);
  EXPECT_FLOAT_EQ(target.Gammai(1), 1.2f);
  const std::string file = ReadAll(f.Path());
  // ユーザ定義3 is empty: every factor becomes not entered; the file is only read.
  DlgAnzenKeisuuCore d(DlgAnzenKeisuuCore::kApplyMode, f.Path(), &target);
  d.Load();
  d.SetCurrent(3);
  auto t = Texts(d, 4);
  t[0] = "2.00";  // the grid is not read in apply mode
  d.Confirm(t, "");
  for (int16_t i = 1; i <= 2; ++i) {
    EXPECT_EQ(target.GammaC(i), vb::kNotEnteredSng);
    EXPECT_EQ(target.Gammai(i), vb::kNotEnteredSng);
  }
  EXPECT_EQ(target.Gammab(5), vb::kNotEnteredSng);
  EXPECT_EQ(ReadAll(f.Path()), file);
}

TEST(DlgAnzenKeisuuCoreTest, DeleteKeyAndZero) {
  using P = std::optional<std::pair<int, int>>;
  const struct {
    int col, row;
    P want;
  } cases[] = {
      {1, 3, P({1, 1})}, {6, 4, P({6, 1})}, {7, 5, P({7, 5})}, {4, 3, P({4, 3})},
      {4, 5, P({3, 5})}, {3, 5, P({3, 5})}, {3, 3, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(DlgAnzenKeisuuCore::DeleteTarget(c.col, c.row), c.want) << c.col << c.row;
  EXPECT_TRUE(DlgAnzenKeisuuCore::IsZero("0"));
  EXPECT_TRUE(DlgAnzenKeisuuCore::IsZero("0.00"));
  EXPECT_FALSE(DlgAnzenKeisuuCore::IsZero(""));
  EXPECT_FALSE(DlgAnzenKeisuuCore::IsZero("0.01"));
}

}  // namespace

namespace {

// Two lines of the same key in two sections, or two section names,
// exchanged: every section still holds each key once, which no check of the
// format can tell from the file as written.
bool SameKeySwapped(const std::string& text, const testsupport::DamagedFile& d) {
  int a = 0, b = 0;
  const std::vector<std::string> lines = testsupport::LinesOf(text);
  if (!testsupport::SwappedLines(d, a, b) || a < 1 || b < 1 || a > static_cast<int>(lines.size()) ||
      b > static_cast<int>(lines.size()))
    return false;
  auto key = [&](int n) {
    const std::string& l = lines[static_cast<size_t>(n - 1)];
    return l.starts_with("[") ? std::string("[") : l.substr(0, l.find('='));
  };
  return key(a) == key(b);
}

// The file cut inside its last line: what is left of the value reads as a
// value, as a file saved without its last line end would.
bool LastValueCut(const std::string& text, const testsupport::DamagedFile& d) {
  const size_t last = text.rfind('\n', text.size() - 2) + 1;
  return d.kind == testsupport::DamageKind::CutEnd && d.bytes.size() > last && text.starts_with(d.bytes);
}

}  // namespace

// Line damage to the delivered file: every read that differs from the
// undamaged one comes with its problems told.
TEST(SeinouAnzenIni, LineDamageIsToldOrReadsTheSame) {
  Folder f;
  const std::string good = testsupport::ReadAll(testsupport::DeliveredProgramDir() / "HanData/SeinouAnzen.ini");
  ASSERT_FALSE(good.empty());
  WriteAll(f.Path(), good);
  SeinouAnzenSets base;
  ASSERT_TRUE(basIniFile::ReadIni_SeinouAnzen(f.Path(), base).problems.empty());
  std::mt19937 rng(testsupport::FuzzSeed(16110));
  testsupport::FuzzCounts counts;
  int comments = 0, keySwaps = 0;
  for (int round = 0; round < testsupport::FuzzCases(300); ++round) {
    const testsupport::DamagedFile d = testsupport::Damage(good, rng);
    WriteAll(f.Path(), d.bytes);
    SeinouAnzenSets sets;
    const basIniFile::ReadResult r = basIniFile::ReadIni_SeinouAnzen(f.Path(), sets);
    const bool same = sets == base;
    // A section may hold no comment (sources 2 to 4 of a new file): a lost
    // comment line reads as an empty comment.
    bool commentOnly = true;
    for (int n = 1; n <= 4; ++n) {
      basIniFile::typSeinouAnzen a = sets[n], b = base[n];
      a.Comment = b.Comment = std::nullopt;
      commentOnly = commentOnly && a == b;
    }
    if (!same && commentOnly && r.problems.empty()) {
      ++comments;
      continue;
    }
    if (!same && r.problems.empty() && (SameKeySwapped(good, d) || LastValueCut(good, d))) {
      ++keySwaps;
      continue;
    }
    counts.Add(d, r.problems.empty() ? testsupport::Outcome::Accepted : testsupport::Outcome::Notice, same);
    EXPECT_FALSE(r.problems.empty() && !same && d.Structural()) << d.what;
  }
  std::cout << counts.Line("safety factors (SeinouAnzen.ini)") << "; comment lines lost, read as no comment "
            << comments << "; one key or two section names swapped between sections, or the last value cut, unseen " << keySwaps << "\n";
}
