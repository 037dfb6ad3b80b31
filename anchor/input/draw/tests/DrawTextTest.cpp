// Byte-counted texts and the character-cell layout of the figures.
#include <gtest/gtest.h>

#include <map>

#include "anchor/input/draw/basDraw.h"
#include "anchor/input/draw/basUnicode.h"

namespace {

// "日本ｱA": 日 and 本 take two bytes each, the half-width ｱ and A one each.
const std::string kMixed = "日本ｱA";

TEST(basUnicode, CountsAndCutsByCodePageBytes) {
  EXPECT_EQ(basUnicode::AnsiLenB(kMixed), 6);
  EXPECT_EQ(basUnicode::AnsiLenB(""), 0);
  struct Cut {
    const char* what;
    std::string got, want;
  };
  const Cut cuts[] = {
      {"left on a boundary", basUnicode::AnsiLeftB(kMixed, 4), "日本"},
      // A cut through 本: its first half shows as a blank, so the piece has
      // the three bytes asked for.
      {"left through a kanji", basUnicode::AnsiLeftB(kMixed, 3), "日 "},
      {"right through a kanji", basUnicode::AnsiRightB(kMixed, 3), " ｱA"},
      {"right on a boundary", basUnicode::AnsiRightB(kMixed, 2), "ｱA"},
      {"mid from a second byte", basUnicode::AnsiMidB(kMixed, 2, 3), " 本"},
      {"mid ending in a first byte", basUnicode::AnsiMidB(kMixed, 1, 3), "日 "},
      {"mid past the end", basUnicode::AnsiMidB(kMixed, 5, 10), "ｱA"},
      {"left longer than the text", basUnicode::AnsiLeftB(kMixed, 99), kMixed},
      {"left of nothing", basUnicode::AnsiLeftB(kMixed, 0), ""},
  };
  for (const Cut& c : cuts) {
    EXPECT_EQ(c.got, c.want) << c.what;
  }
  EXPECT_EQ(basUnicode::AnsiLenB(basUnicode::AnsiLeftB(kMixed, 3)), 3);
  EXPECT_EQ(basUnicode::AnsiInStrB(kMixed, "本"), 3);
  EXPECT_EQ(basUnicode::AnsiInStrB(kMixed, "A"), 6);
  EXPECT_EQ(basUnicode::AnsiInStrB(kMixed, "x"), 0);
}

TEST(basDraw, AlignTextPadsOrCutsToExactBytes) {
  // "2倍" is 3 bytes; in 16: 13 blanks, 6 before and 7 after.
  EXPECT_EQ(basDraw::AlignText(1, "2倍", 16), std::string(6, ' ') + "2倍" + std::string(7, ' '));
  EXPECT_EQ(basDraw::AlignText(0, "ｱ", 3), "ｱ  ");
  EXPECT_EQ(basDraw::AlignText(2, "日", 4), "  日");
  EXPECT_EQ(basDraw::AlignText(1, "日本語", 3), "日 ");  // longer: exactly 3 bytes
  EXPECT_EQ(basDraw::AlignText(3, "A", 5), "");
}

// A surface of fixed metrics that records what is drawn.
struct FakeSurface : basDraw::DrawSurface {
  double TextWidth(const std::string& t) override { return 8.0 * basUnicode::AnsiLenB(t); }
  double TextHeight(const std::string&) override { return 16; }
  int32_t BackColor() const override { return 0xFFFFFF; }
  int32_t ForeColor() const override { return fore; }
  void SetForeColor(int32_t c) override { fore = c; }
  void SetBold(bool b) override { bold = b; }
  int32_t DrawStyle() const override { return style; }
  void SetDrawStyle(int32_t s) override { style = s; }
  int32_t DrawWidth() const override { return width; }
  void SetDrawWidth(int32_t w) override { width = w; }
  void Print(int32_t x, int32_t y, const std::string& t) override { prints.push_back({x, y, t, fore}); }
  void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t) override { lines.push_back({x1, y1, x2, y2}); }
  void Outline(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t) override { outlines.push_back({x1, y1, x2, y2}); }
  void Fill(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t c) override { fills.push_back({x1, y1, x2, y2, c}); }
  struct P {
    int32_t x, y;
    std::string t;
    int32_t color;
  };
  std::vector<P> prints;
  std::vector<std::array<int32_t, 4>> lines, outlines;
  std::vector<std::array<int32_t, 5>> fills;
  int32_t fore = 0x000080, style = 0, width = 1;
  bool bold = false;
};

TEST(basDraw, CellsFollowTheMeasuredFont) {
  FakeSurface s;
  basDraw::InitTextMetrics(s, 60);  // cell 8 x 16, pitch 76
  // A text at column 2.5, row 1: x = 8 x 2.5 = 20, y = 76 + 60 \ 2 = 106;
  // without a border its box starts at the cell's left edge, 16 - 6 high.
  int32_t back = -1;
  basDraw::DrawTextCell(s, 2.5f, 1.0f, "AB", back, 0, -1);
  ASSERT_EQ(s.prints.size(), 1u);
  EXPECT_EQ(s.prints[0].x, 20);
  EXPECT_EQ(s.prints[0].y, 106);
  EXPECT_EQ(s.prints[0].color, 0x000080);  // fore colour 0 keeps the current one
  EXPECT_EQ(s.fills[0], (std::array<int32_t, 5>{20, 106, 36, 116, 0xFFFFFF}));
  EXPECT_EQ(back, 0xFFFFFF);
  // With a border the box grows by 8 \ 10 = 0 sideways and 60 \ 10 = 6 up and down.
  basDraw::DrawTextCell(s, 2.5f, 1.0f, "AB", back, 0, 0);
  EXPECT_EQ(s.outlines.back(), (std::array<int32_t, 4>{20, 100, 36, 128}));
  // The same start and end cell: a vertical line through the column's middle, one row.
  basDraw::DrawCellShape(s, 0, 3, 2, 3, 2, -1, -1, -1, -1);
  EXPECT_EQ(s.lines.back(), (std::array<int32_t, 4>{28, 152, 28, 228}));
}

TEST(basDraw, TableWrapsByBytesAndResolvesColours) {
  FakeSurface s;
  basDraw::InitTextMetrics(s, 60);
  basDraw::Table t;
  basDraw::InitTable(2, 1, t);
  t.intColWidth[1] = 4;
  t.strCellText[1][1] = "粘性土AB";  // 8 bytes in lines of 4: "粘性", "土AB"
  t.strCellText[1][2] = "x";
  basDraw::DrawTable(s, 1, 0, t);
  // Column edges: 8 x 1 - 4 = 4, then (4 + 1) x 8 = 40 wider, then (1 + 1) x 8.
  ASSERT_EQ(s.prints.size(), 3u);
  EXPECT_EQ(s.prints[0].t, "粘性");
  EXPECT_EQ(s.prints[0].x, 4 + 4);
  EXPECT_EQ(s.prints[0].y, 30);
  EXPECT_EQ(s.prints[1].t, "土AB");
  EXPECT_EQ(s.prints[1].y, 76 + 30);
  EXPECT_EQ(s.prints[2].x, 44 + 4);
  EXPECT_EQ(s.outlines[0], (std::array<int32_t, 4>{4, 0, 60, 76}));
  // The per-cell colours now hold what was used; the table-wide slots stay -1.
  EXPECT_EQ(t.varCellStyle[0][1][1], 0xFFFFFF);
  EXPECT_EQ(t.varCellStyle[1][1][2], 0x000080);
  EXPECT_EQ(t.TableBack(), -1);
  EXPECT_EQ(t.LineColor(), -1);
}

}  // namespace
