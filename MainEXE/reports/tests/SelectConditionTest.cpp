// The selection-conditions page and its Word form on the delivered forms:
// which part of each group is drawn and where, the marks, and the list of
// methods that stops at the first empty tendon row.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "MainEXE/reports/SelectCondition.h"
#include "platform/testsupport/LackingFields.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/WordFills.h"

namespace {

struct Selection {
  CDataCheck check;
  typANCINF anc{};
  Selection() {
    check.SetZairyouType({false, true, false});
    check.SetTeityakuguType({true, false, true});
    check.SetKakouType({true, true});  // never printed
    anc.intTendonNum = 3;
    anc.usrTENDON[0].intMeCode = 4;
    anc.usrTENDON[0].strAncName = "工法A";
    anc.usrTENDON[0].strStaName = "E5-3";
    anc.usrTENDON[1].intMeCode = 7;
    anc.usrTENDON[1].strAncName = "工法B";
    anc.usrTENDON[1].strStaName = "S-2";
    // Row 3 is counted but empty: the list stops before it.
  }
};

}  // namespace

TEST(SelectCondition, PartsMarksAndOffsetsOfThePage) {
  testsupport::TestProgramFolder folder;
  Selection s;
  const basPreview::SelectConditionInput in{&s.check, &s.anc, (folder.Path() / "KorvelAuto").string() + "/"};
  report::ReportEngine e;
  EXPECT_EQ(basPreview::PrintSelectCondition(e, in), 1);
  const report::PageList& pages = e.Pages();
  ASSERT_EQ(pages.pages.size(), 1u);
  const auto drawn = pages.pages[0].FormsNamed("選定条件.jfm");
  // Header at 0 (advance 4000), groups 1, 2, 3, 5 with their advances 3000,
  // 3600, 3000, 2500, then the list: 0, 4000, 7000, 10600, 13600, 16100.
  struct Want {
    const char* part;
    double top;
  } want[] = {{"ヘッダー", 0},   {"1", 4000},     {"2なし", 7000},
              {"3", 10600},     {"5なし", 13600}, {"一覧17", 16100}};
  ASSERT_EQ(drawn.size(), std::size(want));
  for (size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(drawn[i]->part, want[i].part) << i;
    EXPECT_DOUBLE_EQ(drawn[i]->top, want[i].top) << i;
  }
  auto field = [&](size_t form, const char* name) {
    const std::string* t = drawn[form]->FieldText(name);
    return t ? *t : std::string("(not set)");
  };
  EXPECT_EQ(field(1, "Check2"), "○");
  EXPECT_EQ(field(1, "Check1"), "(not set)");
  EXPECT_EQ(field(3, "Check1"), "○");
  EXPECT_EQ(field(3, "Check3"), "○");
  EXPECT_EQ(field(3, "Check2"), "(not set)");
  EXPECT_EQ(field(5, "Anc1"), "・工法A [E5-3]");
  EXPECT_EQ(field(5, "Anc2"), "・工法B [S-2]");
  EXPECT_EQ(field(5, "Anc3"), "(not set)");

  // More than 17 tendon rows: the close list.
  s.anc.intTendonNum = 18;
  for (size_t i = 2; i < 18; ++i) {
    s.anc.usrTENDON[i].intMeCode = 1;
    s.anc.usrTENDON[i].strAncName = "工法" + std::to_string(i + 1);
  }
  report::ReportEngine e2;
  basPreview::PrintSelectCondition(e2, in);
  const auto drawn2 = e2.Pages().pages.at(0).FormsNamed("選定条件.jfm");
  ASSERT_EQ(drawn2.size(), 6u);
  EXPECT_EQ(drawn2[5]->part, "一覧30");
  ASSERT_NE(drawn2[5]->FieldText("Anc18"), nullptr);
  EXPECT_EQ(*drawn2[5]->FieldText("Anc18"), "・工法18 []");
}

TEST(SelectCondition, WordSheetsFromTheTemplates) {
  testsupport::TestProgramFolder folder;
  Selection s;
  word::KorvelWord w;
  w.OutputPath = (folder.Path() / "senteijyouken.docx").string();
  w.BeginOutput();
  basWordOut::SenteiJyoukenFrame(w, s.check, s.anc, (folder.Path() / "KorvelAuto").string() + "/", false);
  EXPECT_EQ(w.LastErrorText(), "");
  const std::string text = w.PlainText();
  EXPECT_NE(text.find("アンカー選定条件"), std::string::npos);
  EXPECT_NE(text.find("○"), std::string::npos);
  // Groups 2 and 5 have no mark: their "none" sheets.
  const size_t none = text.find("条件の指定なし");
  ASSERT_NE(none, std::string::npos);
  EXPECT_NE(text.find("条件の指定なし", none + 1), std::string::npos);
  EXPECT_NE(text.find("・工法A [E5-3]"), std::string::npos);
  EXPECT_NE(text.find("・工法B [S-2]"), std::string::npos);
  EXPECT_EQ(text.find("加工"), std::string::npos);
  w.EndOutput();
  EXPECT_TRUE(std::filesystem::exists(w.OutputPath));
  testsupport::KeepCopy(w.OutputPath, "senteijyouken.docx");
}

// A template missing from the folder ends the document there: its name is
// left for the window, which says so, and nothing after it is written (a
// later template read well does not hide the missing one).
TEST(SelectCondition, AMissingTemplateEndsTheSheetsAndStaysTold) {
  testsupport::TestProgramFolder folder;
  std::filesystem::remove(folder.Path() / "KorvelAuto" / "選定条件2なし.docx");
  Selection s;
  word::KorvelWord w;
  w.OutputPath = (folder.Path() / "senteijyouken.docx").string();
  w.BeginOutput();
  basWordOut::SenteiJyoukenFrame(w, s.check, s.anc, (folder.Path() / "KorvelAuto").string() + "/", false);
  EXPECT_NE(w.LastErrorText().find("選定条件2なし.doc"), std::string::npos) << w.LastErrorText();
  const std::string text = w.PlainText();
  EXPECT_NE(text.find("アンカー選定条件"), std::string::npos) << "the sheets before it stay";
  EXPECT_EQ(text.find("・工法A [E5-3]"), std::string::npos) << "the method list after it is not written";
}

// Every chosen standard is listed, up to the 33 tendon rows the anchor data
// holds: the roomy list to 17, the close one beyond, and the close list ends
// above the foot of the page.
TEST(SelectCondition, TheMethodListHoldsEveryTendonRow) {
  testsupport::TestProgramFolder folder;
  struct Case {
    int rows;
    const char* part;
  } cases[] = {{1, "一覧17"}, {17, "一覧17"}, {18, "一覧30"}, {29, "一覧30"}, {30, "一覧30"}, {33, "一覧30"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    Selection s;
    s.anc.intTendonNum = static_cast<int16_t>(c.rows);
    for (int i = 0; i < c.rows; ++i) {
      s.anc.usrTENDON[static_cast<size_t>(i)].intMeCode = 1;
      s.anc.usrTENDON[static_cast<size_t>(i)].strAncName = "工法" + std::to_string(i + 1);
      s.anc.usrTENDON[static_cast<size_t>(i)].strStaName = "S" + std::to_string(i + 1);
    }
    const basPreview::SelectConditionInput in{&s.check, &s.anc, (folder.Path() / "KorvelAuto").string() + "/"};
    report::ReportEngine e;
    basPreview::PrintSelectCondition(e, in);
    const report::PageList& pages = e.Pages();
    ASSERT_EQ(pages.pages.size(), 1u);
    const auto drawn = pages.pages[0].FormsNamed("選定条件.jfm");
    ASSERT_EQ(drawn.size(), 6u);
    const report::PlacedForm& list = *drawn[5];
    EXPECT_EQ(list.part, c.part);
    for (int i = 1; i <= c.rows; ++i) {
      const std::string* t = list.FieldText("Anc" + std::to_string(i));
      ASSERT_NE(t, nullptr) << i;
      EXPECT_EQ(*t, "・工法" + std::to_string(i) + " [S" + std::to_string(i) + "]");
    }
    ASSERT_NE(list.Page(), nullptr);
    EXPECT_LE(list.top + list.Page()->height, 28700.0);  // 1 cm above the foot of A4
  }
}

// A mark or method put into a tag its sheet lacks is dropped without a word:
// with every mark of every group set and with one at a time, and the method
// list at one row and at every row the anchor data holds, each goes onto
// its sheet.
TEST(SelectCondition, EveryMarkAndMethodFilledStandsOnItsSheet) {
  testsupport::TestProgramFolder folder;
  word::KorvelWord w;
  testsupport::WordFills fills(w);
  for (int mark = 0; mark <= 4; ++mark)
    for (int rows : {1, static_cast<int>(kTendonMax)}) {
      Selection s;
      for (int g = 0; g < CDataCheck::kGroups; ++g) {
        const auto group = static_cast<CDataCheck::Group>(g);
        std::vector<bool> marks(static_cast<size_t>(CDataCheck::kMarkCount[static_cast<size_t>(g)]));
        for (size_t i = 0; i < marks.size(); ++i) marks[i] = mark == 0 || static_cast<int>(i) + 1 == mark;
        s.check.SetMarks(group, marks);
      }
      s.anc.intTendonNum = static_cast<int16_t>(rows);
      for (int i = 0; i < rows; ++i) {
        s.anc.usrTENDON[static_cast<size_t>(i)].intMeCode = 1;
        s.anc.usrTENDON[static_cast<size_t>(i)].strAncName = "工法" + std::to_string(i + 1);
      }
      w.OutputPath = (folder.Path() / "senteijyouken.docx").string();
      w.BeginOutput();
      basWordOut::SenteiJyoukenFrame(w, s.check, s.anc, (folder.Path() / "KorvelAuto").string() + "/", false);
      EXPECT_EQ(w.LastErrorText(), "");
      w.AbortOutput(99);
    }
  EXPECT_EQ(fills.Lacking(), std::set<std::string>{});
}

// A value set into a field its part lacks is dropped without a word: every
// mark of every group alone and all together, and lists of 1, 17, 18 and
// 33 methods, set every value on the part drawn.
TEST(SelectCondition, EveryValueSetStandsOnItsPart) {
  testsupport::TestProgramFolder folder;
  testsupport::LackingFieldsEngine e;
  for (int n : {1, 17, 18, 33})
    for (int mark = -1; mark < 4; ++mark) {
      Selection s;
      for (int g = 0; g < CDataCheck::kGroups; ++g) {
        std::vector<bool> marks(static_cast<size_t>(CDataCheck::kMarkCount[static_cast<size_t>(g)]), mark < 0);
        if (mark >= 0 && static_cast<size_t>(mark) < marks.size()) marks[static_cast<size_t>(mark)] = true;
        s.check.SetMarks(static_cast<CDataCheck::Group>(g), marks);
      }
      s.anc.intTendonNum = static_cast<int16_t>(n);
      for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
        s.anc.usrTENDON[i].intMeCode = 1;
        s.anc.usrTENDON[i].strAncName = "工法" + std::to_string(i + 1);
      }
      const basPreview::SelectConditionInput in{&s.check, &s.anc, (folder.Path() / "KorvelAuto").string() + "/"};
      EXPECT_EQ(basPreview::PrintSelectCondition(e, in), 1);
    }
  EXPECT_EQ(e.lacking, std::set<std::string>{});
}
