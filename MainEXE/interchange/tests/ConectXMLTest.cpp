// The hand-back file of the slope-stability program: its element tree and
// value texts, the one file that follows the designated case, and the
// record it is written from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "MainEXE/interchange/ConectXML.h"
#include "MainEXE/interchange/tests/XmlLint.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/testsupport/Pictures.h"
#include "platform/xml/xml.h"

namespace fs = std::filesystem;

namespace {

// Builds a record with both lists holding one entry, for the tests to write, copy and alter. The
// argument reaches only Td, so records built with 200, 300 and 400 differ in that one element.
// Td_v17 stays at 400 in all of them, which is why the searches below use the whole <Td> tag.
std::shared_ptr<CDataTVEKKekkaItem> Record(double td) {
  auto r = std::make_shared<CDataTVEKKekkaItem>();
  r->AncTaValid = 1;
  r->AncName = "アンカー工法";
  r->AncSyubetu = "永久";
  r->AncYobina = "E5-3";
  r->Tys = 1350;
  r->Tus = 1580.5;
  r->Syutyo = 0.25;
  r->sakukoukei = 135;
  // AddNew puts the entry in the list and hands it back to be filled in. AncNum is 3 while the
  // list holds one face, so the written AncNum and SlopeRangeCount cannot be mistaken for each
  // other.
  auto face = r->NoriList->AddNew();
  face->AncNum = 3;
  face->TopPoint->Xvalue = 12.5;
  face->TopPoint->Yvalue = 30;
  face->BottomPoint->Xvalue = 2;
  face->BottomPoint->Yvalue = -1.25;
  face->haitiType = 1;
  face->lineType = 0;
  face->AncHanare = 0.5;
  face->Tate = 2.5;
  face->JyogaiTop = 0;
  face->JyogaiBottom = 0;
  r->BookType = 0;
  r->Suihei = 2;
  r->kakudo = 30;
  r->SlopeType = 0;
  r->SlopeValue = 25.5;
  r->AnteiType = 1;
  r->PrType = 0;
  r->Pr = 500;
  r->PFs = 1.2;
  // Fo left not entered.
  r->FormulaType = 0;
  r->Hikitome = 1;
  r->Simetuke = 0;
  r->phiType = 0;
  r->Tanphi = 0.5;
  r->coefficientType = 1;
  // The two coefficients differ on purpose. The file writes coefficientTusValue (0.6) before
  // coefficientTysValue (0.9), the reverse of the order here, and equal values would let a swap
  // pass unnoticed.
  r->coefficientTysValue = 0.9;
  r->coefficientTusValue = 0.6;
  r->Td = td;
  r->Td_v17 = 400;
  r->AlphaH = 0;
  r->IsAlphaH = 0;
  r->Tau = 0.3;
  r->Taub = 1.6;
  r->Fs = 2.5;
  r->La = 6;
  auto len = r->AncTyoList->AddNew();
  len->HanAtusa = 0.35;
  len->Jiyutyo = 7.5;
  return r;
}

// Gives the entry names as a set, so two listings compare equal whatever order the directory
// iterator returns them in. Contents are not looked at, nor are subfolders entered.
std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

// Reads the written Shift_JIS bytes through the XML reader and returns the document's text in
// UTF-8, so that it can be compared with the Japanese literals of this source.
std::string Utf8Of(const std::string& bytes) {
  xml::Document d;
  d.LoadBytes(bytes);
  return d.Xml();
}

}  // namespace

TEST(ConectXML, ElementTreeAndValueTexts) {
  // The encoding and the declaration are checked on the raw bytes, since the conversion further
  // down would hide a wrong encoding. The rfind with position 0 matches only at the very start.
  const std::string bytes = ConectXML::KekkaXmlBytes(*Record(400));
  // Shift_JIS on disk: "アンカー" is 83 41 83 93 83 4A 81 5B.
  EXPECT_NE(bytes.find("\x83\x41\x83\x93\x83\x4A\x81\x5B"), std::string::npos);
  // The declaration as the system words it, no blanks between elements.
  EXPECT_EQ(bytes.rfind(R"(<?xml version="1.0" encoding = "shift_jis"?><PLIMO_APP_COMMON_DATASTRUCTURE><FILE_VERSION>)", 0),
            0u);
  const std::string text = Utf8Of(bytes);
  // Comparison starts at the root element, leaving out whatever declaration the reader puts before
  // it. Being an exact match, it fixes element order, number texts and the absence of white space
  // all at once; a new or moved element has to be entered here too.
  EXPECT_EQ(text.substr(text.find("<PLIMO")),
            R"(<PLIMO_APP_COMMON_DATASTRUCTURE>)"
            R"(<FILE_VERSION>3.00</FILE_VERSION><APPLICATION><APP_NAME>KORVEL</APP_NAME><APP_VER>18.02</APP_VER></APPLICATION>)"
            R"(<ANCINFO><AncTaValid>1</AncTaValid><AncName>アンカー工法</AncName><AncSyubetu>永久</AncSyubetu>)"
            R"(<AncYobina>E5-3</AncYobina><Tys>1350</Tys><Tus>1580.5</Tus><Syutyo>0.25</Syutyo><Sakukoukei>135</Sakukoukei></ANCINFO>)"
            R"(<SlopeRange><SlopeRangeCount>1</SlopeRangeCount><AncArea><AncNum>3</AncNum><TopPoint>12.5,30</TopPoint>)"
            R"(<BottomPoint>2,-1.25</BottomPoint><haitiType>1</haitiType><LineType>0</LineType><hanare>0.5</hanare>)"
            R"(<TateKankaku>2.5</TateKankaku><JyogaiTop>0</JyogaiTop><JyogaiBottom>0</JyogaiBottom></AncArea></SlopeRange>)"
            R"(<Conditions><BookType>0</BookType><SuiheiKankaku>2</SuiheiKankaku><Kakudo>30</Kakudo><SlopeType>0</SlopeType>)"
            R"(<SlopeValue>25.5</SlopeValue><AnteiType>1</AnteiType><PrType>0</PrType><Pr>500</Pr><PFs>1.2</PFs>)"
            R"(<Fo>-1E+308</Fo><FormulaType>0</FormulaType><Hikitome>1</Hikitome><Simetuke>0</Simetuke><phiType>0</phiType>)"
            R"(<Tanphi>0.5</Tanphi><coefficientType>1</coefficientType><coefficientTusValue>0.6</coefficientTusValue>)"
            R"(<coefficientTysValue>0.9</coefficientTysValue><Td>400</Td><Td_v17>400</Td_v17><AlphaH>0</AlphaH>)"
            R"(<IsAlphaH>0</IsAlphaH><Tau>0.3</Tau><Taub>1.6</Taub><Fs>2.5</Fs></Conditions>)"
            R"(<AncLength><La>6</La><Jiyutyo><JiyutyoCount>1</JiyutyoCount><HanryokuAtu>0.35</HanryokuAtu>)"
            R"(<Length>7.5</Length></Jiyutyo></AncLength></PLIMO_APP_COMMON_DATASTRUCTURE>)");

  // A new record: every value not entered, both lists empty.
  // (ASCII throughout: the bytes read as they are.)
  const std::string empty = ConectXML::KekkaXmlBytes(CDataTVEKKekkaItem{});
  EXPECT_NE(empty.find("<SlopeRange><SlopeRangeCount>0</SlopeRangeCount></SlopeRange>"), std::string::npos);
  EXPECT_NE(empty.find("<Jiyutyo><JiyutyoCount>0</JiyutyoCount></Jiyutyo>"), std::string::npos);
  // Values not entered are still written: an Integer as -32768, a Double as -1E+308 and a text as
  // an empty element. Lists differ, as they keep their count of 0 but write no entry elements.
  EXPECT_NE(empty.find("<AncTaValid>-32768</AncTaValid><AncName></AncName>"), std::string::npos) << empty;
  EXPECT_NE(empty.find("<Tys>-1E+308</Tys>"), std::string::npos);
  EXPECT_EQ(empty.find("AncArea"), std::string::npos);
  EXPECT_EQ(empty.find("HanryokuAtu"), std::string::npos);
}

// The file through libxml2: well-formed in the Shift_JIS it declares, texts
// with markup characters and one outside Shift_JIS reading back as given,
// and the children in the order the program on the other side reads them.
TEST(ConectXML, AnotherXmlReaderTakesTheFile) {
  if (!xmllint::Present()) GTEST_SKIP() << "no xmllint";
  const auto r = Record(400);
  r->AncName = "A&B<工法>\"'";
  r->AncYobina = "\xF0\xA0\x80\x8B-3";
  // With two lengths, the children of Jiyutyo are the count, then HanryokuAtu and Length for each
  // entry in turn. Position 4 is therefore the second HanryokuAtu and position 5 the second
  // Length, which the table below asks for.
  auto second = r->AncTyoList->AddNew();
  second->HanAtusa = 0.5;
  second->Jiyutyo = 9.25;
  CDataTVEKKekkaList list;
  list.Add(r);
  testsupport::TempDir dir;
  const std::string path = (dir.Path() / ConectXML::kKekkaXmlName).string();
  // An ASSERT, because the queries that follow mean nothing without the file. Case numbers count
  // from 1.
  ASSERT_TRUE(ConectXML::WriteKekkaXml(list, 1, path));
  ASSERT_EQ(xmllint::Check(path), 0);
  struct At {
    const char* xpath;
    std::string want;
  };
  // XPath positions also count from 1. Conditions has 25 children, with the Tus coefficient at 17,
  // the Tys one at 18 and Fs last. Only the first row names At; that is enough for the type of the
  // whole list to be deduced.
  for (const At& a : {At{"string(//ANCINFO/AncName)", "A&B<工法>\"'"}, {"string(//ANCINFO/AncYobina)", "\xF0\xA0\x80\x8B-3"},
                     {"string(//AncSyubetu)", "永久"}, {"count(//@*)", "0"}, {"name(/*/*[1])", "FILE_VERSION"},
                     {"name(/*/*[2])", "APPLICATION"}, {"name(/*/*[3])", "ANCINFO"}, {"name(/*/*[4])", "SlopeRange"},
                     {"name(/*/*[5])", "Conditions"}, {"name(/*/*[6])", "AncLength"}, {"name(//ANCINFO/*[5])", "Tys"},
                     {"name(//ANCINFO/*[6])", "Tus"}, {"name(//ANCINFO/*[8])", "Sakukoukei"},
                     {"name(//AncArea/*[2])", "TopPoint"}, {"name(//AncArea/*[9])", "JyogaiBottom"},
                     {"name(//Conditions/*[17])", "coefficientTusValue"},
                     {"name(//Conditions/*[18])", "coefficientTysValue"}, {"name(//Conditions/*[25])", "Fs"},
                     {"name(//Jiyutyo/*[4])", "HanryokuAtu"}, {"name(//Jiyutyo/*[5])", "Length"},
                     {"count(//Conditions/*)", "25"}, {"string(//JiyutyoCount)", "2"},
                     {"string(//Jiyutyo/Length[2])", "9.25"}, {"string(//Fo)", "-1E+308"}})
    EXPECT_EQ(xmllint::XPath(path, a.xpath), a.want) << a.xpath;
}

TEST(ConectXML, OneFileFollowsTheDesignatedCase) {
  testsupport::TempDir dir;
  const std::string path = (dir.Path() / ConectXML::kKekkaXmlName).string();
  CDataTVEKKekkaList list;
  // No records: nothing written, an earlier file stays.
  testsupport::WriteAll(path, "earlier");
  // The return value tells whether a file was written; an empty list gives false even for case 1.
  EXPECT_FALSE(ConectXML::WriteKekkaXml(list, 1, path));
  EXPECT_EQ(testsupport::ReadAll(path), "earlier");

  // Cases 1, 2 and 3 get Td 200, 300 and 400, so the Td found in the file shows which case was
  // written: case 2 gives 300, and case 3 then replaces it with 400.
  for (double td : {200.0, 300.0, 400.0}) list.Add(Record(td));
  EXPECT_TRUE(ConectXML::WriteKekkaXml(list, 2, path));
  EXPECT_NE(Utf8Of(testsupport::ReadAll(path)).find("<Td>300</Td>"), std::string::npos);
  EXPECT_TRUE(ConectXML::WriteKekkaXml(list, 3, path));
  EXPECT_NE(Utf8Of(testsupport::ReadAll(path)).find("<Td>400</Td>"), std::string::npos);
  // Only the file itself: the temporary one went with the rename.
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir.Path())) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
  // A number outside the list writes nothing and keeps the file.
  for (int bad : {0, 4, -1}) EXPECT_FALSE(ConectXML::WriteKekkaXml(list, bad, path)) << bad;
  // Still the 400 of case 3, the last write that succeeded.
  EXPECT_NE(Utf8Of(testsupport::ReadAll(path)).find("<Td>400</Td>"), std::string::npos);

}

TEST(ConectXML, ProgramFolderFileThroughTheProgramsList) {
  testsupport::TestProgramFolder folder;
  const fs::path file = folder.Path() / "tmpTVEKInput.xml";
  EXPECT_EQ(fs::path(ConectXML::KekkaXmlPath()), file);
  // This list belongs to the whole program and outlives a test, so it is emptied before use and
  // again at the end. The call that takes only a case number writes from this list to
  // KekkaXmlPath.
  ConectXML::KekkaList().InitData();
  ConectXML::WriteKekkaXml(1);
  EXPECT_FALSE(fs::exists(file));
  ConectXML::KekkaList().Add(Record(250));
  ConectXML::WriteKekkaXml(1);
  // The copy has to be taken before the delete below removes the file.
  testsupport::KeepCopy(file, "tmpTVEKInput.xml");
  EXPECT_NE(Utf8Of(testsupport::ReadAll(file)).find("<Td>250</Td>"), std::string::npos);
  ConectXML::DeleteKekkaXml();
  EXPECT_FALSE(fs::exists(file));
  ConectXML::DeleteKekkaXml();  // nothing there: nothing to do
  EXPECT_FALSE(fs::exists(file));
  ConectXML::KekkaList().InitData();
}

// An installed program folder the user may not write to: showing a case
// goes on without the file, and neither writing nor deleting throws.
TEST(ConectXML, ReadOnlyProgramFolderLeavesTheCaseDisplayAlone) {
  testsupport::TestProgramFolder folder;
  const fs::path file = folder.Path() / "tmpTVEKInput.xml";
  ConectXML::KekkaList().InitData();
  ConectXML::KekkaList().Add(Record(250));
  // Kept so that each round can give the folder its rights back; the second round needs them to
  // put the earlier file in place.
  const fs::perms mode = fs::status(folder.Path()).permissions();
  for (const bool earlier : {false, true}) {
    SCOPED_TRACE(earlier ? "an earlier file in the folder" : "no file yet");
    if (earlier) testsupport::WriteAll(file, "earlier");
    const std::set<std::string> before = Names(folder.Path());
    // Creating, renaming and deleting entries needs write permission on the folder itself, so
    // taking it away blocks the temporary file, the rename and the delete together.
    fs::permissions(folder.Path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // Root is not held back by permission bits, so the calls run with those rights given up. The
    // result is 0 when nothing was thrown, 1 when something was, and negative when the rights
    // could not be dropped.
    const int rc = testsupport::RunUnprivileged([] {
      try {
        ConectXML::WriteKekkaXml(1);
        ConectXML::DeleteKekkaXml();
      } catch (...) {
        return 1;
      }
      return 0;
    });
    // Restored before the result is looked at, because the skip below leaves the test at once and
    // would otherwise leave the folder read-only.
    fs::permissions(folder.Path(), mode);
    if (rc < 0) GTEST_SKIP() << "root's rights cannot be given up here";
    EXPECT_EQ(rc, 0);
    // Nothing half written beside it, and an earlier file is as it was.
    EXPECT_EQ(Names(folder.Path()), before);
    if (earlier) { EXPECT_EQ(testsupport::ReadAll(file), "earlier"); }
  }
  ConectXML::KekkaList().InitData();
}

TEST(CDataTVEKKekkaItem, CopiesAreDeepAndEveryDifferenceCounts) {
  const auto src = Record(400);
  CDataTVEKKekkaItem copy;
  // Copy must reach the points inside each face as well as the two lists; the changes to the copy
  // below would otherwise show up in the source record.
  copy.Copy(*src);
  // CheckModify returns true when the records differ, so false here means equal.
  EXPECT_FALSE(copy.CheckModify(*src));
  EXPECT_EQ(ConectXML::KekkaXmlBytes(copy), ConectXML::KekkaXmlBytes(*src));
  // The copy's lists are its own.
  copy.AncTyoList->item(1)->Jiyutyo = 8;
  copy.NoriList->item(1)->TopPoint->Xvalue = 1;
  EXPECT_DOUBLE_EQ(src->AncTyoList->item(1)->Jiyutyo, 7.5);
  EXPECT_DOUBLE_EQ(src->NoriList->item(1)->TopPoint->Xvalue, 12.5);
  EXPECT_TRUE(copy.CheckModify(*src));

  struct Change {
    const char* what;
    std::function<void(CDataTVEKKekkaItem&)> apply;
  } changes[] = {
      {"a Double by a hair", [](CDataTVEKKekkaItem& r) { r.Fs += 1e-12; }},
      {"the last Double", [](CDataTVEKKekkaItem& r) { r.Tus = 0; }},
      {"an Integer", [](CDataTVEKKekkaItem& r) { r.AncTaValid = 0; }},
      {"a text", [](CDataTVEKKekkaItem& r) { r.AncYobina = "E5-4"; }},
      {"one more face", [](CDataTVEKKekkaItem& r) { r.NoriList->AddNew(); }},
      {"one more length", [](CDataTVEKKekkaItem& r) { r.AncTyoList->AddNew(); }},
  };
  // Each change is applied to a fresh copy that is first shown to be equal, so a later true can
  // only come from that change. Adding 1e-12 to an Fs of 2.5 is well above the spacing of doubles
  // there, so the comparison must be made without a tolerance.
  for (const Change& c : changes) {
    CDataTVEKKekkaItem r(*src);
    EXPECT_FALSE(r.CheckModify(*src)) << c.what;
    c.apply(r);
    EXPECT_TRUE(r.CheckModify(*src)) << c.what;
  }

  // A shared slope-face list: a change through one record shows in the other.
  CDataTVEKKekkaItem a, b;
  // Assigning the list member shares one list between both records, unlike Copy, which gives the
  // target its own.
  b.NoriList = a.NoriList;
  a.NoriList->AddNew()->AncNum = 2;
  // Checked with ASSERT so that item(1) is not asked for on an empty list.
  ASSERT_EQ(b.NoriList->count(), 1);
  EXPECT_EQ(b.NoriList->item(1)->AncNum, 2);
}
