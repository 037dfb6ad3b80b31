// Templates laid out like a page: a document built from one holds the
// texts at their stops, the placeholders in lines and cells filled, the
// tables with their rows, and rules as lines of no text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <random>

#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"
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

// A template drawn over the one before it goes in after that one's block
// holding the given text, and its placeholders are its own; without the
// text it goes at the end.
TEST(LayoutTemplate, TemplateInsertedAfterABlockOfTheOneBefore) {
  testsupport::TempDir dir;
  const auto lines = [](std::vector<std::string> texts) {
    std::vector<word::LayoutBlock> b(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) b[i].line.stops = {Stop(0, 0, {{texts[i]}})};
    return b;
  };
  word::WriteLayoutTemplate(lines({"削孔径 dA ＝ #dA#", "（1）長さ #k#"}), (dir.Path() / "base.docx").string());
  word::WriteLayoutTemplate(lines({"k の式 #k#", "二行目"}), (dir.Path() / "over.docx").string());
  for (const std::string after : {"削孔径", "どこにもない"}) {
    SCOPED_TRACE(after);
    word::KorvelWord w;
    w.OutputPath = (dir.Path() / "out.docx").string();
    w.BeginOutput();
    w.SetTemplateFolder(dir.Path().string());
    w.InsertTemplate("base.doc");
    EXPECT_EQ(w.ReplaceText("#k#", "1"), 1);
    w.InsertTemplate("over.doc", after);
    ASSERT_EQ(w.LastErrorText(), "");
    EXPECT_EQ(w.ReplaceText("#k#", "2"), 1);
    EXPECT_EQ(w.ReplaceText("#dA#", "135"), 0) << "the placeholders of the template inserted last only";
    const std::string text = w.PlainText();
    EXPECT_NE(text.find(after == "削孔径" ? "削孔径 dA ＝ #dA#\nk の式 2\n二行目\n（1）長さ 1"
                                          : "削孔径 dA ＝ #dA#\n（1）長さ 1\nk の式 2\n二行目"),
              std::string::npos)
        << text;
    w.AbortOutput(1);
  }
}

// The rules by which a twin words its texts otherwise than the printed form:
// plain and pattern rules in order, composed values, the file beside the
// form read back; a damaged file is reported, random bytes never crash.
TEST(LayoutTemplate, TwinRulesReplaceComposeAndReadBack) {
  word::TwinRules r;
  EXPECT_TRUE(r.AddText("\"出典：\" => \"出典:\""));
  EXPECT_TRUE(r.AddText("/^　以上より、(.*) は、/ => \"以上より、$1 は、\""));
  EXPECT_TRUE(r.AddText("\" m とする。\" => \" とする。\""));  // quoted: the blanks kept
  EXPECT_TRUE(r.AddText("/、$/ => \"\""));
  EXPECT_FALSE(r.AddText("no arrow"));
  EXPECT_FALSE(r.AddText("/(unclosed/ => x"));
  EXPECT_FALSE(r.AddText("\"\" => x"));
  EXPECT_EQ(r.texts.size(), 4u);
  EXPECT_EQ(r.Apply("出典：基準 出典：同解説"), "出典:基準 出典:同解説");
  EXPECT_EQ(r.Apply("　以上より、E5-4 は、安全である。"), "以上より、E5-4 は、安全である。");
  EXPECT_EQ(r.Apply("　以上より、E5-4は、安全である。"), "　以上より、E5-4は、安全である。");
  r.values.emplace_back("文", "la = #la# #comment#、#none#");
  const std::map<std::string, std::string> fields = {{"la", "1.60"}, {"comment", "m とする。"}};
  auto field = [&](const std::string& n) -> const std::string* {
    auto it = fields.find(n);
    return it == fields.end() ? nullptr : &it->second;
  };
  EXPECT_EQ(r.Compose(r.values[0].second, field), "la = 1.60 とする。");

  testsupport::TempDir dir;
  const std::string path = word::TwinRulesPath((dir.Path() / "文.jfm").string());
  EXPECT_EQ(path, (dir.Path() / "文.wordtext").string());
  EXPECT_TRUE(word::ReadTwinRules(path).Empty());  // none written yet
  word::WriteTwinRules(r, path);
  const word::TwinRules back = word::ReadTwinRules(path);
  ASSERT_EQ(back.texts.size(), 4u);
  EXPECT_EQ(back.Apply("　以上より、E5-4 は、出典："), r.Apply("　以上より、E5-4 は、出典："));
  EXPECT_EQ(back.Compose(back.values.at(0).second, field), "la = 1.60 とする。");
  EXPECT_EQ(back.after, "");
  word::TwinRules over;
  over.after = "削孔径";
  word::WriteTwinRules(over, path);
  EXPECT_EQ(word::ReadTwinRules(path).after, "削孔径");

  // number formats: for both unit systems, or a pair; quoted with blanks
  EXPECT_TRUE(r.AddFormat("τ ##0.0# ##0.00"));
  EXPECT_TRUE(r.AddFormat("tanφ 0.00000"));
  EXPECT_TRUE(r.AddFormat("Fs \"General Number\""));
  for (const char* bad : {"", "τ", "τ a b c", "τ \"open", "τ\t0.0"}) EXPECT_FALSE(r.AddFormat(bad)) << bad;
  word::WriteTwinRules(r, path);
  const word::TwinRules formats = word::ReadTwinRules(path);
  ASSERT_NE(formats.FormatOf("τ", 0), nullptr);
  EXPECT_EQ(*formats.FormatOf("τ", 0), "##0.0#");
  EXPECT_EQ(*formats.FormatOf("τ", 1), "##0.00");
  EXPECT_EQ(*formats.FormatOf("tanφ", 1), "0.00000");
  EXPECT_EQ(*formats.FormatOf("Fs", 0), "General Number");
  EXPECT_EQ(formats.FormatOf("la", 0), nullptr);

  for (const char* damaged : {"format\tτ\t\n", "text\tonly one\n", "value\t\tx\n", "after\t\t\n", "after\ta\tb\n", "regex\t(\tx\n", "what\ta\tb\n", "text\ta\tb\tc\n"}) {
    std::ofstream(path, std::ios::binary) << damaged;
    try {
      word::ReadTwinRules(path);
      ADD_FAILURE() << damaged;
    } catch (const vb::VbError& e) {
      EXPECT_EQ(e.Number(), word::errTemplate);
      EXPECT_NE(e.Description().find("1 行目"), std::string::npos);
    }
  }
  // a folder in the file's place: refused as a file that cannot be read
  // (the stream's own exception escaped before)
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  try {
    word::ReadTwinRules(path);
    ADD_FAILURE() << "a folder read as rules";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), word::errTemplate);
    EXPECT_EQ(e.Description(), "ひな形の置き換え " + path + " を読み込めません。");
  }
  std::filesystem::remove(path);
  // random bytes: read or refused, never more
  std::mt19937 rng(7);
  for (int i = 0; i < 300; ++i) {
    std::string bytes(rng() % 200, '\0');
    for (char& c : bytes) c = "\t\n#(/$ax"[rng() % 7];
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    try {
      (void)word::ReadTwinRules(path).Apply("text (a) $1");
    } catch (const vb::VbError& e) {
      EXPECT_EQ(e.Number(), word::errTemplate);
    }
  }
}

// Damaged copies of the delivered rules: in their delivered folder every one
// is refused naming the file (a lost or doubled line would still parse and
// word a number or a text otherwise); in a folder of the user's own each is
// read, and then writes back to the same rules, or refused naming its line.
TEST(TwinRulesFuzz, DamagedDeliveredRulesAreRefusedByNameAndOwnOnesReadBackOrNameTheLine) {
  namespace fs = std::filesystem;
  const fs::path from = testsupport::DeliveredProgramDir() / "KorvelData/form";
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(from))
    if (e.path().extension() == ".wordtext") names.push_back(e.path().filename().string());
  ASSERT_GT(names.size(), 10u);
  std::sort(names.begin(), names.end());
  testsupport::TempDir dir;
  const fs::path delivered = dir.Path() / "delivered", own = dir.Path() / "own";
  fs::create_directories(delivered);
  fs::create_directories(own);
  fs::copy_file(from / "forms.manifest", delivered / "forms.manifest");
  // the files as delivered are read
  for (const std::string& n : names) {
    testsupport::WriteAll(delivered / n, testsupport::ReadAll(from / n));
    EXPECT_NO_THROW(word::ReadTwinRules((delivered / n).string())) << n;
  }
  std::mt19937 rng(testsupport::FuzzSeed(3141));
  int read = 0;
  for (int i = 0; i < testsupport::FuzzCases(300); ++i) {
    const std::string& name = names[i % names.size()];
    const testsupport::DamagedFile d = testsupport::Damage(testsupport::ReadAll(from / name), rng);
    const std::string where = name + ": " + d.what;
    testsupport::WriteAll(delivered / name, d.bytes);
    try {
      (void)word::ReadTwinRules((delivered / name).string());
      ADD_FAILURE() << "read " << where;
    } catch (const vb::VbError& e) {
      EXPECT_EQ(e.Number(), word::errTemplate) << where;
      EXPECT_NE(e.Description().find("「" + name + "」"), std::string::npos) << where << ": " << e.Description();
    }
    const std::string path = (own / name).string();
    testsupport::WriteAll(path, d.bytes);
    try {
      const word::TwinRules r = word::ReadTwinRules(path);
      (void)r.Apply("出典：基準 (a) $1");
      ++read;
      const std::string again = (own / "again.wordtext").string();
      fs::remove(again);
      word::WriteTwinRules(r, again);
      const word::TwinRules back = word::ReadTwinRules(again);
      EXPECT_EQ(back.texts.size(), r.texts.size()) << where;
      EXPECT_EQ(back.values, r.values) << where;
      EXPECT_EQ(back.formats.size(), r.formats.size()) << where;
      EXPECT_EQ(back.after, r.after) << where;
    } catch (const vb::VbError& e) {
      EXPECT_EQ(e.Number(), word::errTemplate) << where;
      EXPECT_NE(e.Description().find(path + " の "), std::string::npos) << where << ": " << e.Description();
      EXPECT_NE(e.Description().find("行目が壊れています"), std::string::npos) << where << ": " << e.Description();
    }
  }
  EXPECT_GT(read, 0);
}

// Rules at their bound read; the rule past it, and a file over the size
// bound (sparse: no disk is taken), are damage: refused naming the file.
TEST(TwinRulesFuzz, DamagedRulesPastTheirBoundsAreRefusedNamingTheFile) {
  namespace fs = std::filesystem;
  testsupport::TempDir dir;
  const std::string path = (dir.Path() / "多い.wordtext").string();
  std::string full;
  for (size_t i = 0; i < word::kMaxTwinRules; ++i) full += "text\ta" + std::to_string(i) + "\tb\n";
  testsupport::WriteAll(path, full);
  EXPECT_EQ(word::ReadTwinRules(path).texts.size(), word::kMaxTwinRules);
  testsupport::WriteAll(path, full + "\nvalue\tname\t#x#\n");
  try {
    (void)word::ReadTwinRules(path);
    ADD_FAILURE() << "a rule past the bound was read";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), word::errTemplate);
    EXPECT_EQ(e.Description(),
              "ひな形の置き換え " + path + " の " + std::to_string(word::kMaxTwinRules + 2) + " 行目が壊れています。");
  }
  testsupport::WriteAll(path, "text\ta\tb\n");
  fs::resize_file(path, word::kMaxTwinRulesBytes + 1);
  try {
    (void)word::ReadTwinRules(path);
    ADD_FAILURE() << "a file past the size bound was read";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), word::errTemplate);
    EXPECT_EQ(e.Description(), "ひな形の置き換え " + path + " を読み込めません。");
  }
}

// A head of fixed text wider than its column is set smaller, so that Word
// keeps it on one line; a cell with a value to come and a head that fits
// keep their size.
TEST(LayoutTemplate, TableHeadsWiderThanTheirColumnAreSetSmaller) {
  testsupport::TempDir dir;
  std::vector<word::LayoutBlock> blocks(1);
  blocks[0].isTable = true;
  auto& t = blocks[0].table;
  t.widthsMm = {10, 30, 10};
  word::LayoutCell wide, fits, value;
  wide.lines.resize(1);
  wide.lines[0].stops = {Stop(0, 0, {{"スターラップ", 10}})};  // 6 x 10 pt = 21.2 mm in 10 - 1.2 mm
  fits.lines = wide.lines;
  value.lines.resize(1);
  value.lines[0].stops = {Stop(0, 0, {{"#スターラップ径#", 10}})};
  t.rows = {{wide, fits, value}};
  const std::string path = (dir.Path() / "head.docx").string();
  word::WriteLayoutTemplate(blocks, path);
  const std::string xml = testsupport::ReadZipEntry(path, "word/document.xml");
  // 10 pt x 8.8 / 21.17 = 4.2 pt, no smaller than 5 pt: half-points 10;
  // the others keep 10 pt (20 half-points)
  size_t n10 = 0, n20 = 0;
  for (size_t at = xml.find("<w:sz w:val=\"10\"/>"); at != std::string::npos; at = xml.find("<w:sz w:val=\"10\"/>", at + 1)) ++n10;
  for (size_t at = xml.find("<w:sz w:val=\"20\"/>"); at != std::string::npos; at = xml.find("<w:sz w:val=\"20\"/>", at + 1)) ++n20;
  EXPECT_EQ(n10, 1u);
  EXPECT_EQ(n20, 2u);
  EXPECT_NE(xml.find("<w:tblCellMar><w:left w:w=\"34\" w:type=\"dxa\"/>"), std::string::npos);

  // A heading inserted right below the table keeps off its bottom rule; one
  // below a line does not move.
  std::vector<word::LayoutBlock> heading(1);
  heading[0].line.stops = {Stop(0, 0, {{"（２）見出し", 12, true}})};
  word::WriteLayoutTemplate(heading, (dir.Path() / "heading.docx").string());
  word::KorvelWord w;
  w.OutputPath = (dir.Path() / "out.docx").string();
  w.BeginOutput();
  w.SetTemplateFolder(dir.Path().string());
  w.InsertTemplate("head.doc");
  w.InsertTemplate("heading.doc");
  w.InsertTemplate("heading.doc");
  w.EndOutput();
  const std::string out = testsupport::ReadZipEntry(w.WrittenPath(), "word/document.xml");
  const size_t table = out.find("</w:tbl>");
  ASSERT_NE(table, std::string::npos);
  const size_t first = out.find("<w:p>", table), second = out.find("<w:p>", first + 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_NE(out.substr(first, second - first).find("w:before=\"120\""), std::string::npos);
  EXPECT_EQ(out.substr(second).find("w:before=\"120\""), std::string::npos);
}

// A head wider than its column stays whole: one with blanks goes on two
// lines at its size where each word fits ("傾角" above "α(°)"), a placeholder
// is fitted to its widest text, and a word wider than the column is set
// smaller on one line. The widths by hand at 9 pt: full-width and Greek 9,
// blanks and brackets 3.6, the other characters 5.4; the room of a column is
// its width less the two cell margins of 0.6 mm.
TEST(LayoutTemplate, TableHeadsStayWholeAtTheirSize) {
  testsupport::TempDir dir;
  std::vector<word::LayoutBlock> blocks(1);
  blocks[0].isTable = true;
  auto& t = blocks[0].table;
  t.widthsMm = {14, 17, 20, 10, 10};
  auto head = [](word::LayoutRun run) {
    word::LayoutCell c;
    c.lines.resize(1);
    c.lines[0].justify = 1;
    c.lines[0].stops = {Stop(0, 1, {std::move(run)})};
    return c;
  };
  word::LayoutRun unit{"#単位#", 9};
  unit.widest = "Td (kN/本)";
  t.rows = {{head({"傾角 α(°)", 9}),       // 43.2 pt in 36.3: "傾角" 18 and "α(°)" 21.6 on two lines
             head(unit),                   // 45.0 pt in 44.8: 9 x 44.8 / 45.0 = 8.96, 8.5 pt
             head(unit),                   // 45.0 pt in 53.3: fits at 9 pt
             head({"スターラップ 径", 9}),  // "スターラップ" 54 pt alone exceeds 24.9: one line, smaller
             head({"#単位#", 9})}};        // no widest text known: as it is
  const std::string path = (dir.Path() / "heads.docx").string();
  word::WriteLayoutTemplate(blocks, path);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(testsupport::ReadZipEntry(path, "word/document.xml").c_str()));
  std::vector<std::vector<std::pair<std::string, std::string>>> cells;  // per cell: (text, half-points) per paragraph
  for (const pugi::xpath_node& tc : doc.select_nodes("//w:tc")) {
    cells.emplace_back();
    for (const pugi::xpath_node& p : tc.node().select_nodes(".//w:p")) {
      std::string text, sz;
      for (const pugi::xpath_node& r : p.node().select_nodes(".//w:r")) {
        text += r.node().child("w:t").text().get();
        sz = r.node().child("w:rPr").child("w:sz").attribute("w:val").value();
      }
      cells.back().emplace_back(text, sz);
    }
  }
  using P = std::vector<std::pair<std::string, std::string>>;
  ASSERT_EQ(cells.size(), 5u);
  EXPECT_EQ(cells[0], (P{{"傾角", "18"}, {"α(°)", "18"}}));
  EXPECT_EQ(cells[1], (P{{"#単位#", "17"}}));
  EXPECT_EQ(cells[2], (P{{"#単位#", "18"}}));
  // 9 x 24.9 / 66.6 = 3.4 pt, no smaller than 5 pt
  EXPECT_EQ(cells[3], (P{{"スターラップ 径", "10"}}));
  EXPECT_EQ(cells[4], (P{{"#単位#", "18"}}));
}
