// Opening and saving catalogue files for the editors: a missing or damaged
// file is said and gives no sheet; a save is all or nothing across files and
// tables.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/sheet/SheetFile.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/tables/editors/CatalogueEditing.h"
#include "reaction/tables/editors/StressTableCore.h"

namespace {
namespace catalogue_editing_test {

namespace fs = std::filesystem;
using namespace haneditors;
using testsupport::ReadAll;

namespace {

struct Folder {
  testsupport::TestProgramFolder prog;
  std::string dp = (prog.Path() / "HanData").string() + "/";
  basKikaku::KikakuTables t;
  Folder() { basKikaku::LoadAll(dp, t); }
};

}  // namespace

TEST(CatalogueEditing, OpenSaysWhatIsWrongAndGivesNoSheet) {
  Folder f;
  fs::remove(f.dp + "KoMizo.dat");
  testsupport::WriteAll(f.dp + "NijiPC.dat", "KorvelSheet\t1\nsheet\tcols=9\tro");
  // The sheet reads, but a number cell holds text.
  sheet::Sheet bad = sheet::ReadSheetFile(f.dp + "KoH.dat");
  bad.SetCol(4);
  bad.SetRow(2);
  bad.SetCellType(sheet::CellTypeEdit);
  bad.SetText(4, 2, "abc");
  sheet::WriteSheetFile(f.dp + "KoH.dat", bad);
  struct {
    const char* file;
    const char* says;
  } cases[] = {{"KoMizo.dat", "「KoMizo.dat」が見つかりません"},
               {"NijiPC.dat", "「NijiPC.dat」が壊れているため開けません"},
               {"KoH.dat", "2行4列目の値「abc」は数値ではありません"}};
  for (const auto& c : cases) {
    const OpenedSheet o = OpenCatalogue(f.dp, c.file, LoaderOf(c.file));
    EXPECT_FALSE(o.ok) << c.file;
    EXPECT_NE(o.message.find(c.says), std::string::npos) << o.message;
    EXPECT_NE(o.message.find(c.file), std::string::npos) << o.message;
    // Nothing of any file is offered in its place.
    EXPECT_EQ(o.sheet.GetText(2, 1), "") << c.file;
  }
  EXPECT_TRUE(OpenCatalogue(f.dp, "KoTohen.dat", LoaderOf("KoTohen.dat")).ok);
}

TEST(CatalogueEditing, SaveWritesTheFileAndTheTableTogether) {
  Folder f;
  OpenedSheet o = OpenCatalogue(f.dp, "KoIkei.dat", LoaderOf("KoIkei.dat"));
  ASSERT_TRUE(o.ok) << o.message;
  o.sheet.SetFloat(3, 3, 16.0);  // D16's diameter
  EXPECT_EQ(SaveCatalogues(f.dp, {{"KoIkei.dat", &o.sheet, LoaderOf("KoIkei.dat")}}, f.t), "");
  EXPECT_DOUBLE_EQ(f.t.KoIkeiTable[3].Phai, 16.0);
  basKikaku::KikakuTables again;
  basKikaku::LoadAll(f.dp, again);
  EXPECT_DOUBLE_EQ(again.KoIkeiTable[3].Phai, 16.0);
}

TEST(CatalogueEditing, ARefusedSheetWritesNothing) {
  Folder f;
  OpenedSheet o = OpenCatalogue(f.dp, kSteel400File, LoaderOf(kSteel400File));
  ASSERT_TRUE(o.ok);
  sheet::Sheet ss490 = OpenCatalogue(f.dp, kSteel490File).sheet;
  o.sheet.SetFloat(1, 1, 150);
  ss490.SetCol(2);
  ss490.SetRow(2);
  ss490.SetCellType(sheet::CellTypeEdit);
  ss490.SetText(2, 2, "x");
  const std::string before400 = ReadAll(f.dp + kSteel400File);
  const auto table = f.t.KozaiSS400Table;
  const std::string e = SaveCatalogues(
      f.dp, {{kSteel400File, &o.sheet, LoaderOf(kSteel400File)}, {kSteel490File, &ss490, LoaderOf(kSteel490File)}}, f.t);
  EXPECT_NE(e.find("KozaiSS490.dat"), std::string::npos) << e;
  EXPECT_EQ(ReadAll(f.dp + kSteel400File), before400);
  EXPECT_EQ(f.t.KozaiSS400Table, table);
}

TEST(CatalogueEditing, AReadOnlyFileKeepsEveryFileAndTable) {
  Folder f;
  sheet::Sheet ss400 = OpenCatalogue(f.dp, kSteel400File).sheet;
  sheet::Sheet ss490 = OpenCatalogue(f.dp, kSteel490File).sheet;
  ss400.SetFloat(1, 1, 150);
  ss490.SetFloat(1, 1, 190);
  const std::string before400 = ReadAll(f.dp + kSteel400File), before490 = ReadAll(f.dp + kSteel490File);
  // The first file may be replaced, the second is read-only: the first one
  // must not be replaced either.
  ::chmod(f.dp.c_str(), 0777);
  ::chmod((f.dp + kSteel400File).c_str(), 0666);
  ::chmod((f.dp + kSteel490File).c_str(), 0444);
  const int rc = testsupport::RunUnprivileged([&] {
    basKikaku::KikakuTables t = f.t;
    const std::string e = SaveCatalogues(
        f.dp, {{kSteel400File, &ss400, LoaderOf(kSteel400File)}, {kSteel490File, &ss490, LoaderOf(kSteel490File)}}, t);
    if (e.find("「KozaiSS490.dat」を保存できませんでした") == std::string::npos) return 1;
    if (e.find("書き込みが許可されていません") == std::string::npos) return 2;
    if (!(t.KozaiSS400Table == f.t.KozaiSS400Table)) return 3;
    return 0;
  });
  ::chmod(f.dp.c_str(), 0755);
  ::chmod((f.dp + kSteel400File).c_str(), 0644);
  ::chmod((f.dp + kSteel490File).c_str(), 0644);
  if (rc < 0) GTEST_SKIP() << "cannot drop privileges";
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(ReadAll(f.dp + kSteel400File), before400);
  // No temporary file is left beside them.
  for (const auto& e : fs::directory_iterator(f.dp))
    EXPECT_EQ(e.path().filename().string().find(".~tmp"), std::string::npos) << e.path();
  EXPECT_EQ(ReadAll(f.dp + kSteel490File), before490);
}

TEST(CatalogueEditing, LoadersOfEveryEditedFile) {
  for (const char* name : {"KoIkei.dat", "KoH.dat", "ConCon.dat", "Jiban.dat", "NijiFFU.dat", "NijiASRC.dat"})
    EXPECT_TRUE(LoaderOf(name)) << name;
  EXPECT_FALSE(LoaderOf("Hakonuki.dat"));
  // The FFU size table is filled only by its editor's save.
  Folder f;
  OpenedSheet o = OpenCatalogue(f.dp, "NijiFFU.dat", LoaderOf("NijiFFU.dat"));
  ASSERT_TRUE(o.ok);
  EXPECT_TRUE(f.t.Niji[11][1].Yobina.empty());
  ASSERT_EQ(SaveCatalogues(f.dp, {{"NijiFFU.dat", &o.sheet, LoaderOf("NijiFFU.dat")}}, f.t), "");
  EXPECT_EQ(f.t.Niji[11][1].Yobina, o.sheet.GetText(2, 1));
  EXPECT_FALSE(f.t.Niji[11][1].Yobina.empty());
}

}  // namespace catalogue_editing_test
}  // namespace
