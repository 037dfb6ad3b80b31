// The rules of the cost-conditions window and the construction-days dialog,
// the valid-file lists of the cost data folder and the DDE reply text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cost/facade/clsFrmOut.h"
#include "cost/settings/FileLists.h"
#include "cost/settings/JoukenCore.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace {

namespace fs = std::filesystem;
using namespace frmJoukenCore;

// Ending shared by the maintenance messages. The relocation and scaffold messages further down are
// expected without it, which is what tells the two complaints about a missing 施工延長 apart.
const std::string kSee = "\n[維持管理コストの設定]で確認してください。";

// Starting record for the cases below. With the relocation length filled in it passes as it
// stands, so a message in a case comes from what that case changes or switches on.
typCOND_CHOICE Defaults() {
  typCOND_CHOICE c;
  clsFrmSet().DataInit(c);
  c.IsetuEntyou = 20;  // the default leaves it not entered
  return c;
}

// The table pins the order of the checks as well as their texts. The three material cases leave
// the lift-off count not entered, yet expect the material message, so the material checks have to
// run before the count checks.
TEST(JoukenChecks, FirstFailingCheckDecides) {
  struct Case {
    const char* what;
    void (*change)(typCOND_CHOICE&);
    std::string message;
  } cases[] = {
      {"defaults with a relocation length pass", [](typCOND_CHOICE&) {}, ""},
      {"maintenance off ignores its fields",
       [](typCOND_CHOICE& c) {
         // Both values would be refused with maintenance switched on; the flag is left off here,
         // so they must not be looked at.
         c.LiftoffHonsu = vb::kNotEnteredInt;
         c.LiftoffHead = -1;
       },
       ""},
      {"material without a name",
       [](typCOND_CHOICE& c) {
         c.IsIjikanri = -1;
         c.IsLiftoffZairyou = -1;
         // The price is still missing too, as the next case shows, so this also proves that the
         // name is checked before the price.
         c.LiftoffZairyoumei.clear();
       },
       "リフトオフ試験工の材料名称が未入力です。" + kSee},
      {"material without a price",
       [](typCOND_CHOICE& c) {
         c.IsIjikanri = -1;
         c.IsLiftoffZairyou = -1;
       },
       "リフトオフ試験工の単価が未入力です。" + kSee},
      {"material for no head type",
       [](typCOND_CHOICE& c) {
         c.IsIjikanri = -1;
         c.IsLiftoffZairyou = -1;
         c.LiftoffZairyouTanka = 500;
         // With the price given, clearing this one flag is enough to leave no head type chosen.
         c.Liftoffkusabi = 0;
       },
       "リフトオフ試験工に緊張治具を計上するアンカー頭部のタイプを選択してください。" + kSee},
      {"lift-off count by number not entered (the default)", [](typCOND_CHOICE& c) { c.IsIjikanri = -1; },
       "リフトオフ試験工の実施本数が未入力です。" + kSee},
      {"lift-off rate not entered",
       [](typCOND_CHOICE& c) {
         c.IsIjikanri = -1;
         // Method 0 works by rate, so the missing count no longer matters and the missing rate is
         // reported instead.
         c.LiftoffCalcType = 0;
       },
       "リフトオフ試験工の実施率が未入力です。" + kSee},
      {"re-tensioning count not entered",
       [](typCOND_CHOICE& c) {
         c.IsIjikanri = -1;
         // A valid lift-off count lets the check get past the first column and reach the
         // re-tensioning fields.
         c.LiftoffHonsu = 2;
         c.FixCalcType = 1;
       },
       "再緊張定着工の実施本数が未入力です。" + kSee},
      {"re-tensioning rate not entered",
       [](typCOND_CHOICE& c) {
         c.IsIjikanri = -1;
         c.LiftoffHonsu = 2;
         // Re-tensioning works by rate unless told otherwise, so blanking the rate is enough; the
         // case above had to switch the method to 1 first.
         c.FixRitu = vb::kNotEnteredDbl;
       },
       "再緊張定着工の実施率が未入力です。" + kSee},
      {"counts by number without a construction length",
       [](typCOND_CHOICE& c) {
         c.IsIjikanri = -1;
         c.LiftoffHonsu = 2;
         c.SekouEntyou = kSekouEntyouNotEntered;
       },
       "施工延長が未入力です。" + kSee},
      {"wedge-and-nut head type not chosen",
       [](typCOND_CHOICE& c) {
         c.IsIjikanri = -1;
         c.LiftoffHonsu = 2;
         // -1 is an empty list selection, the value the settings dialog stores when nothing is
         // picked in the head row.
         c.FixHead = -1;
       },
       "くさびナットの歩掛が未選択です。" + kSee},
      {"relocation without its length", [](typCOND_CHOICE& c) { c.IsetuEntyou = vb::kNotEnteredDbl; },
       "施工延長が未入力です。"},
      {"scaffold without its width", [](typCOND_CHOICE& c) { c.AshibaHaba = vb::kNotEnteredDbl; },
       "足場の幅が未入力です。"},
      {"scaffold without its height", [](typCOND_CHOICE& c) { c.AshibaHikou = vb::kNotEnteredDbl; },
       "アンカーとの比高が未入力です。"},
      {"scaffold off ignores its boxes",
       [](typCOND_CHOICE& c) {
         c.IsAshiba = 0;
         c.AshibaHikou = vb::kNotEnteredDbl;
       },
       ""},
  };
  for (const Case& k : cases) {
    // Puts the case's description into a failure report, since all cases share one EXPECT line.
    SCOPED_TRACE(k.what);
    // A fresh record for each case keeps one change from leaking into the next.
    typCOND_CHOICE c = Defaults();
    k.change(c);
    EXPECT_EQ(CheckChoice(c), k.message);
  }
}

TEST(JoukenList, TextsAndHeadTypesFollowTheCurrentChoices) {
  // For kind 0 the second argument picks site or factory. Kind 2 has its own text, and an unknown
  // kind gives an empty text rather than an error.
  EXPECT_EQ(KakouText(0, 0), "現場");
  EXPECT_EQ(KakouText(0, 1), "工場");
  EXPECT_EQ(KakouText(2, 0), "工場のみ");
  EXPECT_EQ(KakouText(7, 0), "");
  // Type 2 follows the anchorage given as second argument, while type 3 is wedge-and-nut even with
  // 0. An unknown type yields no value at all.
  EXPECT_EQ(CmbTypeText(2, 1).value(), "くさびナット");
  EXPECT_EQ(CmbTypeText(2, 0).value(), "くさび");
  EXPECT_EQ(CmbTypeText(3, 0).value(), "くさびナット");
  EXPECT_FALSE(CmbTypeText(9, 0).has_value());

  // Three methods and the spare element; heads chosen: lift-off nut (1),
  // re-tensioning wedge (0).
  std::vector<typCOND_ANCLIST> l(4);
  l[0].CmbType = 2;
  l[1].CmbType = 3;
  l[2].CmbType = 1;
  l[3].CmbType = 3;  // the spare element is never derived
  l[3].LiftoffIndex = 7;
  // Anchorage 1, lift-off head 1, re-tensioning head 0. Type 2 then counts as wedge-and-nut and
  // takes the heads 1 and 0; type 1 gets 1 in both fields although the re-tensioning head is 0.
  DeriveHeadTypes(l, 1, 1, 0);
  EXPECT_EQ(l[0].LiftoffIndex, 1);
  EXPECT_EQ(l[0].FixingIndex, 0);
  EXPECT_EQ(l[1].LiftoffIndex, 1);
  EXPECT_EQ(l[2].LiftoffIndex, 1);
  EXPECT_EQ(l[2].FixingIndex, 1);
  EXPECT_EQ(l[3].LiftoffIndex, 7);
  // Switched to wedge anchorage: type 2 follows its own anchorage (0), type 3 keeps the heads.
  DeriveHeadTypes(l, 0, 1, 0);
  EXPECT_EQ(l[0].LiftoffIndex, 0);
  EXPECT_EQ(l[1].LiftoffIndex, 1);

  // A list of size 1 holds nothing but its spare element and counts as empty. The second list is
  // picked only when the first is empty and the second is not; with both empty the answer is 0.
  EXPECT_EQ(FirstList(std::vector<typCOND_ANCLIST>(1), std::vector<typCOND_ANCLIST>(3)), 1);
  EXPECT_EQ(FirstList(std::vector<typCOND_ANCLIST>(2), std::vector<typCOND_ANCLIST>(3)), 0);
  EXPECT_EQ(FirstList(std::vector<typCOND_ANCLIST>(1), std::vector<typCOND_ANCLIST>(1)), 0);
  EXPECT_EQ(MissingFileText("Old.b180"), "「Old.b180」がファイルリストにありません。");
}

TEST(DlgDayRules, RateNeedsWorkingDays) {
  // Calendar days divided by working days, to three decimals: 30 / 20 = 1.500.
  EXPECT_EQ(DlgDayCore::RateText(20, 30), "1.500");
  EXPECT_EQ(DlgDayCore::RateText(22, 30), "1.364");  // 1.36363..
  EXPECT_EQ(DlgDayCore::RateText(0, 30), "");         // no division by zero
  // Type 1 takes the given rate and needs it filled in; type 0 computes the rate and needs working
  // days. The last argument says whether the rate box is empty, which type 0 ignores.
  EXPECT_EQ(DlgDayCore::CheckOk(1, 20, 30, true), "暦日換算率の指定値が入力されていません。");
  EXPECT_EQ(DlgDayCore::CheckOk(1, 0, 30, false), "");  // a given rate needs no days
  EXPECT_EQ(DlgDayCore::CheckOk(0, 0, 30, true), "稼動日は1以上の値を入力してください。");
  EXPECT_EQ(DlgDayCore::CheckOk(0, 20, 30, true), "");
}

TEST(CostFileLists, ValidFilesWhateverTheLetterCase) {
  testsupport::TestProgramFolder folder;
  // The path is static, so it is put back at the end; otherwise later tests would go on using this
  // test's folder.
  const std::string saved = clsFrmOut::MainEXEPath();
  clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");
  const fs::path sorvant = folder.Path() / "Sorvant";
  fs::copy_file(sorvant / "Bugakari.b180", sorvant / "Mine.b180");
  // The extension fits but the first line is not an accepted one, so the file must stay out of the
  // list.
  std::ofstream(sorvant / "Old.b180", std::ios::binary) << "\"SorvantBUGAKARIFILE 2020_04\"\r\n";
  using namespace basF_PBFILE2;
  MakeFileList(BugaFileList());
  EXPECT_EQ(BugaFileList().bytKind, 1);
  EXPECT_EQ(BugaFileList().strFile, (std::vector<std::string>{"Bugakari.b180", "Mine.b180"}));
  // The index counts from 0 and the name is matched without regard to letter case; a file not in
  // the list gives -1.
  EXPECT_EQ(FindFileIndex(BugaFileList(), "MINE.B180", 0), 1);
  EXPECT_EQ(FindFileIndex(BugaFileList(), "Old.b180", 0), -1);
  EXPECT_EQ(FindFileIndex(PriceFileList(), "tanka.T180", 1), 0);
  // Only the first line decides: a current price file named like a labour-rate file.
  fs::copy_file(sorvant / "Tanka.t180", sorvant / "Prices.b180");
  MakeFileList(PriceFileList());
  EXPECT_EQ(PriceFileList().strFile, (std::vector<std::string>{"Prices.b180", "Tanka.t180"}));
  EXPECT_EQ(PriceFileList().intCount, 2);
  EXPECT_EQ(FindFileIndex(BugaFileList(), "Prices.b180", 1), -1);
  EXPECT_EQ(BugaFileList().intCount, 2);

  clsFrmSet set;
  typCOND_CHOICE c;
  set.DataInit(c);
  c.strFileNameB = "bugakari.B180";
  // The changed record is handed over again before each question. The answer is a yes or no flag,
  // not an index: Bugakari.b180 sits at index 0 and still gives 1.
  set.SetCondChoice(c);
  EXPECT_EQ(set.BugaFileListExist(), 1);
  c.strFileNameB = "Old.b180";
  set.SetCondChoice(c);
  EXPECT_EQ(set.BugaFileListExist(), 0);
  fs::remove_all(sorvant);
  EXPECT_EQ(set.MTFileListExist(), 0);  // no folder: no list
  clsFrmOut::SetMainEXEPath(saved);
}

TEST(CostDde, ReplyTextIsTrimmed) {
  clsFrmSet set;
  set.SetDDEreturnText("  DIALOGOK  ");
  EXPECT_EQ(clsFrmSet().GetDDEreturnText(), "DIALOGOK");  // shared by every object
  // An empty text is accepted as well, and it leaves the shared reply empty for whatever runs
  // next.
  set.SetDDEreturnText("");
  EXPECT_EQ(set.GetDDEreturnText(), "");
}

}  // namespace
