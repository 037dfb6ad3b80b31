// The page guard: what it takes for a fault and what it lets pass.
#include "platform/testsupport/PageCheck.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using report::ParseForm;

// A table row between two rules, a vertical rule at 6000 ending the cell of
// the field 名.
constexpr const char* kRow = R"(page 1 size 18000 1000
line 1000 0 19000 0
line 1000 1000 19000 1000
line 6000 0 6000 1000
text 1000 250 1000 500 size=10 : 名称
field 名 2000 250 4000 500 size=10
field 値 6000 250 3000 500 size=10 align=right
field 注 15000 250 6000 500 size=10
)";

report::PageList OnePage(const std::string& form, std::vector<std::pair<std::string, std::string>> fields,
                         double top = 1000, double left = 0) {
  report::PlacedForm f;
  f.form = std::make_shared<const report::Form>(ParseForm(form, "row.jfm"));
  f.formName = "row.jfm";
  f.top = top;
  f.left = left;
  f.fields = std::move(fields);
  report::PageList l;
  l.pages.emplace_back().forms.push_back(std::move(f));
  return l;
}

}  // namespace

TEST(PageCheck, FindsEachFaultAndOnlyThose) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> fields;
    double top, left;
    std::string expected;
  };
  const std::vector<Case> cases = {
      // 8 full-width characters of 10 pt: 8 x 352.8 = 2822, inside the 4000 of the cell.
      {"fits", {{"名", "アンカー設計計算"}, {"値", "12.5"}}, 1000, 0, ""},
      // 16 full-width characters, 5644 wide, narrowed to the field's 4000
      // (71 %): it stays off the rule at 6000 and still reads.
      {"narrowed in its cell", {{"名", "グラウンドアンカー工の設計計算書"}}, 1000, 0, ""},
      // 17 characters, 5997 narrowed to 4000 (67 %): too thin to read, yet in its cell.
      {"narrowed too far", {{"名", "グラウンドアンカー工の設計計算書類"}}, 1000, 0,
       "page 1 narrowed: row.jfm グラウンドアンカー工の設計計算書類\n"},
      // Half-width: 24 x 176.4 = 4233 in the 3000 of 値 (71 %) and 26 (65 %).
      {"half-width narrowed", {{"値", "123456789012345678901234"}}, 1000, 0, ""},
      {"half-width too far", {{"値", "12345678901234567890123456"}}, 1000, 0,
       "page 1 narrowed: row.jfm 12345678901234567890123456\n"},
      // 18 characters, 6350 wide, narrowed to the field's 15000..21000: past
      // 21000 - 400 where the printer stops inking.
      {"past the paper", {{"注", "印刷範囲を越える長い注記ですここまで"}}, 1000, 0,
       "page 1 off page: row.jfm 印刷範囲を越える長い注記ですここまで\n"},
      // Ink 282 high centred in 250..750: from 359, above the 400 of the margin.
      {"at the top of the paper", {{"名", "上"}}, 0, 0, "page 1 off page: row.jfm 名称\npage 1 off page: row.jfm 上\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(pagecheck::Describe(pagecheck::CheckPages(OnePage(kRow, c.fields, c.top, c.left))), c.expected);
  }
}

TEST(PageCheck, OverlapAndTextsThroughARule) {
  // Two texts on one spot; a field whose cell a rule cuts through.
  constexpr const char* kBad = R"(page 1 size 18000 1000
line 5000 0 5000 1000
text 1000 250 2000 500 size=10 : 設計
field 上書 1500 250 2000 500 size=10
field 跨 4000 250 3000 500 size=10
)";
  const report::PageList l = OnePage(kBad, {{"上書", "重なる"}, {"跨", "線を跨ぐ"}});
  EXPECT_EQ(pagecheck::Describe(pagecheck::CheckPages(l)),
            "page 1 overlap: row.jfm 設計 / row.jfm 重なる\n"
            "page 1 out of cell: row.jfm 線を跨ぐ\n");
  // A known finding is matched by its text; the rest stay.
  const auto rest = pagecheck::Unexpected(pagecheck::CheckPages(l), {"row.jfm 設計 / row.jfm 重なる"});
  EXPECT_EQ(pagecheck::Describe(rest), "page 1 out of cell: row.jfm 線を跨ぐ\n");
}

TEST(PageCheck, TextsOfDrawTextAndOfTwoFormsMeetOnThePage) {
  report::PageList l = OnePage(kRow, {{"名", "あいう"}});
  // A second copy of the row 100 lower: inks of 1359..1641 and 1459..1741.
  report::PlacedForm second = l.pages[0].forms[0];
  second.top += 100;
  second.fields = {{"値", "9"}};
  l.pages[0].forms.push_back(second);
  report::PlacedText t;
  t.x1 = 8000, t.y1 = 1250, t.x2 = 9000, t.y2 = 1750, t.size = 10, t.align = 2, t.text = "77";
  l.pages[0].texts.push_back(t);
  EXPECT_EQ(pagecheck::Describe(pagecheck::CheckPages(l)),
            "page 1 overlap: row.jfm 名称 / row.jfm 名称\n"
            "page 1 overlap: row.jfm 9 / DrawText 77\n");
}
