// Templates laid out like a page: a document built from one holds the
// texts at their stops, the placeholders in lines and cells filled, the
// tables with their rows, and rules as lines of no text.
#include <gtest/gtest.h>

#include "platform/testsupport/TestProgramFolder.h"
#include "platform/word/LayoutTemplate.h"
#include "platform/word/Word.h"

namespace {

word::LayoutStop Stop(double mm, int align, std::vector<word::LayoutRun> runs) { return {mm, align, std::move(runs)}; }

}  // namespace

TEST(LayoutTemplate, LinesCellsAndRulesFillLikeAnyTemplate) {
  testsupport::TempDir dir;
  std::vector<word::LayoutBlock> blocks(4);
  blocks[0].line.stops = {Stop(0, 0, {{"必要抑止力　Pr ＝"}}), Stop(60, 2, {{"#Pr#"}, {"#Pr_SI#"}}),
                          Stop(62, 0, {{"(kN/m"}, {"2", 10.5, false, true}, {")"}})};
  blocks[0].line.minHeightPt = 14;
  blocks[1].line.rule = true;
  blocks[1].line.indentMm = 40;
  blocks[1].line.rightMm = 80;
  blocks[2].isTable = true;
  auto& t = blocks[2].table;
  t.widthsMm = {20, 30, 30};
  word::LayoutCell head;
  head.lines.resize(1);
  head.lines[0].justify = 1;
  head.lines[0].stops = {Stop(0, 1, {{"傾角", 9, true}})};
  word::LayoutCell wide = head;
  wide.span = 2;
  wide.lines[0].stops = {Stop(0, 1, {{"Td (kN/本)"}})};
  word::LayoutCell value;
  value.lines.resize(2);
  value.lines[0].stops = {Stop(2, 0, {{"#L#"}}), Stop(20, 2, {{"#U#"}})};
  value.lines[1].justify = 2;
  value.lines[1].stops = {Stop(0, 2, {{"#Td#"}})};
  t.rows = {{head, wide}, {value, value, value}};
  t.rowHeightsPt = {14, 28};
  blocks[3].line.stops = {Stop(0, 0, {{"#IMAGE#"}})};
  const std::string path = (dir.Path() / "twin.docx").string();
  word::WriteLayoutTemplate(blocks, path);

  word::KorvelWord w;
  w.OutputPath = (dir.Path() / "out.docx").string();
  w.BeginOutput();
  w.SetTemplateFolder(dir.Path().string());
  w.InsertTemplate("twin.doc");
  ASSERT_EQ(w.LastErrorText(), "");
  EXPECT_EQ(w.ReplaceText("#Pr_SI#", "300.0"), 1);
  EXPECT_EQ(w.ReplaceText("#L#", "1.5", -1), 3);  // every cell of the row
  EXPECT_EQ(w.ReplaceText("#Td#", "375.0"), 1);
  EXPECT_EQ(w.TableCount(), 1);
  EXPECT_EQ(w.TableRowCount(), 2);
  const std::string text = w.PlainText();
  EXPECT_NE(text.find("必要抑止力　Pr ＝#Pr#300.0(kN/m2)\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n\n傾角\nTd (kN/本)\n"), std::string::npos) << text;  // the rule is a line of no text
  EXPECT_NE(text.find("1.5#U#\n375.0\n"), std::string::npos) << text;
  w.EndOutput();
  ASSERT_TRUE(std::filesystem::is_regular_file(w.WrittenPath()));
  // placeholders left unfilled are gone from the document: read it back as a template
  w.BeginOutput();
  w.SetTemplateFolder(dir.Path().string());
  w.InsertTemplate("out.doc");
  ASSERT_EQ(w.LastErrorText(), "");
  EXPECT_EQ(w.PlainText().find('#'), std::string::npos) << w.PlainText();
  w.AbortOutput(1);
  // nothing but the template and the document in the folder
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path())) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 2);
}
