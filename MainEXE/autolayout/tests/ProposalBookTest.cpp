// The comparison workbook written from the delivered template and read back
// with openpyxl: sheets of three proposals, their tags, the cost lines with
// the rows the longest estimate needs, and the cancel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "MainEXE/autolayout/ProposalBook.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/testsupport/Xlsx.h"
#include "platform/vb/vb.h"

namespace {
namespace proposal_book_test {

using namespace autolayout;

namespace {

constexpr double kNo = CDataProposalItem::kNoDbl;

std::string TemplateText() {
  return testsupport::ReadAll(testsupport::SourceDir() / "data/program/KorvelAuto/Default" / kProposalTemplate);
}

// A 2 x 2 pixel 24-bit bitmap.
void WriteBmp(const std::string& path) {
  std::string b = "BM";
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [&](uint16_t v) {
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>(v >> 8));
  };
  u32(54 + 16); u32(0); u32(54);
  u32(40); u32(2); u32(2); u16(1); u16(24); u32(0); u32(16); u32(3780); u32(3780); u32(0); u32(0);
  b += std::string(16, '\x7f');
  testsupport::WriteAll(path, b);
}

// Slot k: case index 10 + k, its anchor name "工法k".
void FillSlots(int count) {
  basProposal::ClearProposal();
  basProposal::S().ProposalTitle = "アンカー工法による比較表";
  for (int k = 1; k <= count; ++k) {
    basProposal::typProposal& p = basProposal::S().ProposalTable[static_cast<size_t>(k)];
    p.Selected = -1;
    p.Index = static_cast<int16_t>(10 + k);
    p.AncName = "工法" + std::to_string(k);
    p.HanryokuName = "PUC受圧板";
    p.HanryokuYobina = "PUC-20";
    p.Dan = 4;
    p.kakudo = 30;
    p.TateKankaku = 2.5;
    p.SuiheiKankaku = 2;
    p.sakukoukei = 135;
    p.Td = 245.25;
    p.La = 4.5;
    p.HanMoney = 2000000;
    p.HanDay = 10.5;
    p.Iji = 500000;
  }
}

// Lines of general codes 1 .. G - 1: "工種g", amount g * 1000 yen.
ProposalEstimate Lines(int16_t G) {
  ProposalEstimate e;
  e.lastGeneralCode = G;
  for (int g = 1; g < G; ++g)
    e.lines.push_back({"工種" + std::to_string(g), "規格" + std::to_string(g), g * 1000, 1.5f, 2.0f});
  return e;
}

// Every non-empty cell of the book as "sheet!A1" -> value, with the sheet
// names, the pictures per sheet (from the package: openpyxl keeps them
// only with an imaging library) and the cells with a left edge.
struct Book {
  std::string sheets;
  std::map<std::string, std::string> cell;
  std::map<std::string, int> pictures;
  std::map<std::string, std::string> edge;
};

Book ReadBack(const std::string& path) {
  Book b;
  const std::string py = testsupport::OpenpyxlPython();
  testsupport::TempDir dir;
  const std::string script = dir.Str() + "/read.py", out = dir.Str() + "/out.txt";
  std::ofstream(script) << R"PY(import sys, openpyxl, zipfile, re
b = openpyxl.load_workbook(sys.argv[1])
print("S\t" + "|".join(b.sheetnames))
z = zipfile.ZipFile(sys.argv[1])
for i, ws in enumerate(b.worksheets):
    rels = "xl/worksheets/_rels/sheet%d.xml.rels" % (i + 1)
    pics = 0
    if rels in z.namelist():
        for d in re.findall(r'Target="../drawings/(drawing[0-9]+.xml)"', z.read(rels).decode()):
            pics += z.read("xl/drawings/" + d).decode().count("<xdr:pic>")
    print("P\t%s\t%d" % (ws.title, pics))
    for row in ws.iter_rows():
        for c in row:
            if c.value is not None and c.value != "":
                v = c.value
                # A number as its decimals format shows it.
                m = re.match(r"^0(\.(0+))?$", c.number_format)
                if isinstance(v, (int, float)) and m:
                    v = "%.*f" % (len(m.group(2) or ""), v)
                print("C\t%s!%s\t%s" % (ws.title, c.coordinate, v))
            if c.border.left.style:
                print("E\t%s!%s\t%s" % (ws.title, c.coordinate, c.border.left.style))
)PY";
  EXPECT_EQ(std::system((py + " " + script + " '" + path + "' > " + out).c_str()), 0);
  std::ifstream in(out);
  for (std::string l; std::getline(in, l);) {
    std::istringstream s(l);
    std::string kind, a, v;
    std::getline(s, kind, '\t');
    std::getline(s, a, '\t');
    std::getline(s, v);
    if (kind == "S") b.sheets = a;
    else if (kind == "P") b.pictures[a] = std::stoi(v);
    else if (kind == "C") b.cell[a] = v;
    else if (kind == "E") b.edge[a] = v;
  }
  return b;
}

class ProposalBookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (testsupport::OpenpyxlPython().empty()) GTEST_SKIP() << "openpyxl not installed";
    path = dir.Str() + "/比較表.xlsx";
    pic = dir.Str() + "/kentou.bmp";
    WriteBmp(pic);
    in.templateText = TemplateText();
    in.prLabel = "必要抑止力";
    in.prValue = "150.0";
    hooks.estimate = [](int16_t) { return Lines(4); };
    hooks.draw = [this](int16_t index) {
      drawn.push_back(index);
      ProposalDrawing d;
      d.file = pic;
      d.widthPx = d.heightPx = 2;
      d.minLen = 10.04;
      d.maxLen = index == 11 ? 10.04 : 12.46;
      return d;
    };
  }
  testsupport::TempDir dir;
  std::string path, pic;
  ProposalBookInput in;
  ProposalBookHooks hooks;
  std::vector<int16_t> drawn;
};

}  // namespace

// Four proposals: sheets "1" and "2"; sheet 2 carries the title and the Pr
// labels again and proposal 4 in position 1; positions 2 and 3 of sheet 2
// end up empty, no tag is left.
TEST_F(ProposalBookTest, FourProposalsOnTwoSheets) {
  FillSlots(4);
  basProposal::S().ProposalTable[2].issuiheikaku = -1;
  basProposal::S().ProposalTable[2].suiheikaku = 12.34;
  ASSERT_TRUE(WriteProposalBook(path, in, 4, hooks));
  EXPECT_EQ(drawn, (std::vector<int16_t>{11, 12, 13, 14}));
  const Book b = ReadBack(path);
  EXPECT_EQ(b.sheets, "1|2");
  for (const char* s : {"1", "2"}) {
    EXPECT_EQ(b.cell.at(std::string(s) + "!D1"), "アンカー工法による比較表") << s;
    // The label takes its whole cell; the unit stands in the cell beside it.
    for (const char* c : {"!D8", "!L8", "!T8"}) EXPECT_EQ(b.cell.at(std::string(s) + c), "必要抑止力") << s << c;
    for (const char* c : {"!F8", "!N8", "!V8"}) EXPECT_EQ(b.cell.at(std::string(s) + c), "(kN/m)") << s << c;
  }
  EXPECT_EQ(b.cell.at("1!D3"), "第1案");
  EXPECT_EQ(b.cell.at("1!L3"), "第2案");
  EXPECT_EQ(b.cell.at("1!T3"), "第3案");
  EXPECT_EQ(b.cell.at("2!D3"), "第4案");
  EXPECT_EQ(b.cell.count("2!L3"), 0u);
  EXPECT_EQ(b.cell.at("2!G6"), "工法4");
  EXPECT_EQ(b.cell.count("2!O6"), 0u);
  for (const auto& [a, v] : b.cell) EXPECT_EQ(v.find('#'), std::string::npos) << a << " " << v;
  // Proposal 1 (case 11): one length; proposal 2 the range shortest first.
  // The values are numbers shown with the decimals of their texts.
  EXPECT_EQ(b.cell.at("1!G7"), "PUC受圧板(PUC-20)");
  EXPECT_EQ(b.cell.at("1!G8"), "150.0");
  EXPECT_EQ(b.cell.at("1!G9"), "10.0");
  EXPECT_EQ(b.cell.at("1!O9"), "10.0～12.5");
  EXPECT_EQ(b.cell.at("1!G10"), "135.00");
  EXPECT_EQ(b.cell.at("1!G11"), "4");
  EXPECT_EQ(b.cell.at("1!G12"), "245.3");  // 245.25 half away from zero
  EXPECT_EQ(b.cell.at("1!G13"), "2.50");
  EXPECT_EQ(b.cell.at("1!G14"), "2.00");
  EXPECT_EQ(b.cell.at("1!G15"), "30.0");
  EXPECT_EQ(b.cell.at("1!G16"), "－");     // no horizontal angle
  EXPECT_EQ(b.cell.at("1!O16"), "12.3");
  EXPECT_EQ(b.cell.at("1!G17"), "4.50");
  // The drawing of each proposal; no product picture was given.
  EXPECT_EQ(b.pictures.at("1"), 3);
  EXPECT_EQ(b.pictures.at("2"), 1);
  // The lengths of the recalculated cases went into the slots.
  EXPECT_DOUBLE_EQ(basProposal::S().ProposalTable[2].AncL2, 12.46);
}

// The units beside Pr and Td follow the project: a gravitational project's
// values are tf, on every sheet and in every position.
TEST_F(ProposalBookTest, PrAndTdUnitsFollowTheProject) {
  const struct {
    int16_t unit;
    const char* pr;
    const char* td;
  } cases[] = {{2, "(kN/m)", "設計アンカー力 Td (kN/本)"}, {1, "(tf/m)", "設計アンカー力 Td (tf/本)"}};
  for (const auto& c : cases) {
    FillSlots(4);
    in.unit = c.unit;
    ASSERT_TRUE(WriteProposalBook(path, in, 4, hooks));
    const Book b = ReadBack(path);
    for (const char* s : {"1", "2"}) {
      for (const char* a : {"!F8", "!N8", "!V8"}) EXPECT_EQ(b.cell.at(std::string(s) + a), c.pr) << c.unit << s << a;
      for (const char* a : {"!D12", "!L12", "!T12"}) EXPECT_EQ(b.cell.at(std::string(s) + a), c.td) << c.unit << s << a;
    }
    EXPECT_EQ(b.cell.at("1!G12"), "245.3") << c.unit;
  }
}

// Lines of general codes 1..3 at rows 19..21, the reaction body two rows
// below the last (row 23), maintenance below it; days only when shown.
TEST_F(ProposalBookTest, CostLinesReactionBodyAndMaintenance) {
  FillSlots(2);
  in.dayConstruct = true;
  in.ijikanri = true;
  hooks.estimate = [](int16_t index) {
    ProposalEstimate e = Lines(4);
    if (index == 12) {
      e.lines[1].kingaku = -9999999;  // not priced: the cell stays as the template has it
      e.lines[1].construct = -1;
      e.lines[2].construct = -9.0e10f;
    }
    return e;
  };
  ASSERT_TRUE(WriteProposalBook(path, in, 2, hooks));
  const Book b = ReadBack(path);
  EXPECT_EQ(b.cell.at("1!D19"), "工種1");
  EXPECT_EQ(b.cell.at("1!F19"), "規格1");
  EXPECT_EQ(b.cell.at("1!H19"), "1000");
  EXPECT_EQ(b.cell.at("1!I19"), "2.0");  // the template's "0.0"
  EXPECT_EQ(b.cell.at("1!H21"), "3000");
  EXPECT_EQ(b.cell.count("1!D22"), 0u);
  EXPECT_EQ(b.cell.at("1!D23"), "PUC受圧板");
  EXPECT_EQ(b.cell.at("1!F23"), "PUC-20");
  EXPECT_EQ(b.cell.at("1!H23"), "2000000");
  EXPECT_EQ(b.cell.at("1!I23"), "10.5");
  EXPECT_EQ(b.cell.at("1!D24"), "維持管理工");
  EXPECT_EQ(b.cell.at("1!F24"), "一式");
  EXPECT_EQ(b.cell.at("1!H24"), "500000");
  EXPECT_EQ(b.cell.at("1!I24"), "-  ");
  // Position 2: columns L, N, P, Q.
  EXPECT_EQ(b.cell.at("1!L20"), "工種2");
  EXPECT_EQ(b.cell.count("1!P20"), 0u);
  EXPECT_EQ(b.cell.at("1!Q20"), "-  ");
  EXPECT_EQ(b.cell.count("1!Q21"), 0u);
  EXPECT_EQ(b.cell.at("1!P21"), "3000");

  // Without days and maintenance neither is written.
  in.dayConstruct = in.ijikanri = false;
  ASSERT_TRUE(WriteProposalBook(path, in, 2, hooks));
  const Book c = ReadBack(path);
  EXPECT_EQ(c.cell.count("1!I19"), 0u);
  EXPECT_EQ(c.cell.count("1!I23"), 0u);
  EXPECT_EQ(c.cell.count("1!D24"), 0u);
  EXPECT_EQ(c.cell.at("1!D23"), "PUC受圧板");
}

// The long texts of a proposal stay readable on the page: an anchor method
// as long as the catalogue's longest wraps in its cell on a row high enough
// for its lines (a full-width character taking two of the column's
// character widths), and the cost-line names and grades, which share their
// fixed-height rows, shrink to their cells instead of being cut off.
TEST_F(ProposalBookTest, LongMethodAndLineNamesAreNotCutOff) {
  FillSlots(1);
  const std::string method = "PC鋼より線(PC鋼より線アンカー(くさび/くさびナット定着)) 15.2mm";
  basProposal::S().ProposalTable[1].AncName = method;
  hooks.estimate = [](int16_t) {
    ProposalEstimate e = Lines(2);
    e.lines[0].name = "アンカー加工・組立、挿入工";
    return e;
  };
  ASSERT_TRUE(WriteProposalBook(path, in, 1, hooks));
  testsupport::TempDir tmp;
  const std::string script = tmp.Str() + "/fit.py", out = tmp.Str() + "/fit.txt";
  std::ofstream(script) << R"PY(import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
width = sum(ws.column_dimensions[c].width for c in "GHI")
for v in (ws["G6"].value, ws["G6"].alignment.wrap_text, width, ws.row_dimensions[6].height, ws["G6"].font.sz):
    print(v)
for a in ("D19", "F19", "G7"):
    print(ws[a].alignment.shrink_to_fit)
)PY";
  ASSERT_EQ(std::system((testsupport::OpenpyxlPython() + " " + script + " '" + path + "' > " + out).c_str()), 0);
  std::ifstream got(out);
  std::string value, flag, number;
  std::getline(got, value);
  std::getline(got, flag);
  std::getline(got, number);
  const double width = vb::Val(number);
  std::getline(got, number);
  const double height = vb::Val(number);
  std::getline(got, number);
  const double points = vb::Val(number);
  EXPECT_EQ(value, method);
  EXPECT_EQ(flag, "True") << "the method's cell wraps";
  int units = 0;  // character widths: ASCII 1, the rest 2
  for (size_t i = 0; i < method.size();) {
    const auto c = static_cast<unsigned char>(method[i]);
    i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    units += c < 0x80 ? 1 : 2;
  }
  const int lines = static_cast<int>((units + width - 1) / width);
  EXPECT_GE(height, lines * points * 1.2) << units << " character widths in " << width << " need " << lines << " lines";
  for (const char* cell : {"D19", "F19", "G7"}) {
    std::getline(got, flag);
    EXPECT_EQ(flag, "True") << cell << " shrinks to fit";
  }
}

// An estimate that lacked a row of the cost data: its unpriced line, and the
// reaction-body and maintenance amounts the list marked, read "未完成" where
// a complete estimate leaves the cell blank.
TEST_F(ProposalBookTest, UnpricedAmountsAreMarkedIncomplete) {
  FillSlots(2);
  in.ijikanri = true;
  for (int k : {1, 2}) {
    basProposal::typProposal& p = basProposal::S().ProposalTable[static_cast<size_t>(k)];
    p.HanMoney = p.Iji = kNo;
    p.HanIncomplete = p.IjiIncomplete = k == 2;
  }
  hooks.estimate = [](int16_t index) {
    ProposalEstimate e = Lines(4);
    e.lines[1].kingaku = -9999999;
    e.incomplete = index == 12;
    return e;
  };
  ASSERT_TRUE(WriteProposalBook(path, in, 2, hooks));
  const Book b = ReadBack(path);
  const struct {
    const char* cell;
    const char* want;  // empty: blank
  } cases[] = {
      {"1!P20", "未完成"}, {"1!P23", "未完成"}, {"1!P24", "未完成"}, {"1!P19", "1000"},
      {"1!H20", ""},       {"1!H23", ""},       {"1!H24", ""},       {"1!H19", "1000"},
  };
  for (const auto& c : cases) {
    if (*c.want)
      EXPECT_EQ(b.cell.count(c.cell) ? b.cell.at(c.cell) : "(blank)", c.want) << c.cell;
    else
      EXPECT_EQ(b.cell.count(c.cell), 0u) << c.cell << " " << b.cell.at(c.cell);
  }
}

// Estimates ending at general codes 20, 30 and 26 with maintenance need
// R = 30 + 2 = 32 rows: row 19 is copied 32 - 25 = 7 times on every sheet,
// so the template's last line row 43 moves to 50 and the maintenance line
// of the longest estimate (29 lines at rows 19..47, reaction body at 49)
// falls on row 50, inside the edged rows.
TEST_F(ProposalBookTest, RowsInsertedForTheLongestEstimate) {
  FillSlots(4);
  in.ijikanri = true;
  hooks.estimate = [](int16_t index) {
    const int16_t G[] = {20, 30, 26, 5};
    return Lines(G[index - 11]);
  };
  ASSERT_TRUE(WriteProposalBook(path, in, 4, hooks));
  const Book b = ReadBack(path);
  EXPECT_EQ(b.cell.at("1!L47"), "工種29");
  EXPECT_EQ(b.cell.at("1!L49"), "PUC受圧板");
  EXPECT_EQ(b.cell.at("1!L50"), "維持管理工");
  for (const char* s : {"1", "2"}) {
    EXPECT_EQ(b.edge.at(std::string(s) + "!D50"), "thin") << s;
    EXPECT_EQ(b.edge.count(std::string(s) + "!D51"), 0u) << s;
    EXPECT_EQ(b.edge.at(std::string(s) + "!D18"), "thin") << s;
  }
}

// Cancel after the first proposal: false, and the book holds what was
// written so far.
TEST_F(ProposalBookTest, CancelKeepsWhatWasWritten) {
  FillSlots(3);
  int asked = 0;
  hooks.cancelled = [&] { return ++asked >= 1; };
  EXPECT_FALSE(WriteProposalBook(path, in, 3, hooks));
  EXPECT_EQ(asked, 1);
  const Book b = ReadBack(path);
  EXPECT_EQ(b.cell.at("1!D3"), "第1案");
  EXPECT_EQ(b.cell.count("1!L3"), 0u);
}

// Twelve proposals make four sheets; a product picture goes beside each
// drawing.
TEST_F(ProposalBookTest, TwelveProposalsWithProductPictures) {
  FillSlots(12);
  in.hanImage = pic;
  ASSERT_TRUE(WriteProposalBook(path, in, 12, hooks));
  const Book b = ReadBack(path);
  EXPECT_EQ(b.sheets, "1|2|3|4");
  EXPECT_EQ(b.cell.at("4!T3"), "第12案");
  for (const char* s : {"1", "2", "3", "4"}) EXPECT_EQ(b.pictures.at(s), 6) << s;
}

TEST(ProposalBook, TemplateLackingATagNamesIt) {
  testsupport::TempDir dir;
  FillSlots(1);
  ProposalBookInput in;
  in.templateText = "sheet 1\ncell A1 : #Title#\ncell A2 : #PrString1#\n";
  try {
    WriteProposalBook(dir.Str() + "/x.xlsx", in, 1, {});
    FAIL() << "no error";
  } catch (const vb::VbError& e) {
    EXPECT_NE(e.Description().find("#PrString2#"), std::string::npos) << e.Description();
  }
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "x.xlsx"));
}

TEST(ProposalBook, AncLenText) {
  EXPECT_EQ(AncLenText(12.5, 12.5), "12.5");
  EXPECT_EQ(AncLenText(12.46, 10.04), "10.0～12.5");
  EXPECT_EQ(AncLenText(kNo, 10), "");
}

// A damaged template (bytes changed, lines cut) gives a book or a reported
// error, never a crash.
TEST(ProposalBook, DamagedTemplateIsSafe) {
  testsupport::TempDir dir;
  const std::string good = TemplateText();
  ASSERT_FALSE(good.empty());
  uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1103515245u + 12345u; };
  for (int i = 0; i < 30; ++i) {
    std::string t = good;
    for (int n = 0; n < 20; ++n) t[next() % t.size()] = static_cast<char>(next() & 0xFF);
    if (i % 3 == 0) t.resize(next() % t.size());
    FillSlots(4);
    ProposalBookInput in;
    in.templateText = t;
    in.ijikanri = i % 2 == 0;
    ProposalBookHooks h;
    h.estimate = [](int16_t index) { return Lines(static_cast<int16_t>(index % 40)); };
    try {
      WriteProposalBook(dir.Str() + "/f.xlsx", in, 4, h);
    } catch (const vb::VbError&) {
    }
  }
}

// What a reader meets in the book over the counts of proposals (one sheet,
// a sheet and a part, the twelve the table holds), the cost settings and
// both unit systems, with 30 lines a proposal (rows copied below row 19)
// and the longest texts: every value a number, no text cut, each sheet
// printed on one page across.
TEST_F(ProposalBookTest, WhatAReaderMeetsInEveryBook) {
  hooks.estimate = [](int16_t) {
    ProposalEstimate e = Lines(31);
    for (auto& l : e.lines) {
      l.name = "アンカー加工・組立、挿入工";
      l.kikaku = "1300kN未満";
      l.kingaku = 12345678;
    }
    return e;
  };
  for (int count : {1, 4, 12})
    for (int16_t unit : {1, 2})
      for (bool days : {false, true})
        for (bool iji : {false, true}) {
          SCOPED_TRACE(testing::Message() << count << " proposals, unit " << unit << ", days " << days << ", iji " << iji);
          FillSlots(count);
          basProposal::S().ProposalTable[1].AncName = "PC鋼より線(PC鋼より線アンカー(くさび/くさびナット定着)) 15.2mm";
          in.unit = unit;
          in.dayConstruct = days;
          in.ijikanri = iji;
          ASSERT_TRUE(WriteProposalBook(path, in, count, hooks));
          for (const std::string& f : testsupport::xlsx::BookFaults(path)) ADD_FAILURE() << f;
          EXPECT_EQ(testsupport::xlsx::Read(path).sheets.size(), static_cast<size_t>((count + 2) / 3));
        }
}

}  // namespace proposal_book_test
}  // namespace
