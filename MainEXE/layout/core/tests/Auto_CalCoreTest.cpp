/*
 * Tests the dialog's rules without a window: the checks before a calculation, the commit into the
 * project records and the small shared helpers. The check tests start from Conditions, a set that
 * passes, and spoil one or a few values, so the message that comes back belongs to that edit. The
 * commit tests take working copies from LoadWork, change them, run Commit on the fixture's records
 * and compare what was written. Messages are mostly compared as whole strings, so a changed space
 * or line break in the checks fails here.
 */
#include "MainEXE/layout/core/Auto_CalCore.h"

#include <gtest/gtest.h>

#include <functional>

#include "cost/anchor/clsEstyCalc.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/vb/vb.h"

namespace {
namespace auto_cal_core_test {

using namespace layout;

namespace {

// Marks a real value as not entered. Zero cannot do that for angles, because an inclination of 0
// is a valid entry.
constexpr double NE = vb::kNotEnteredDbl;
const std::string kTitle = "入力条件エラー";

// Conditions that pass every check for a precast product (HanType 7).
struct Conditions {
  AutoCalWork w;
  AutoCalControls c;
  AutoCalContext x;
  // The ranges give 3 spacings (1.0, 2.0 and the end value 2.5), 3 row counts and 3 inclinations;
  // with one tendon that is 27 patterns, well below the limit of 500. Keep it low when changing
  // these values, or the pattern limit hides the other messages.
  Conditions() {
    w.RangeA = {1.0, 2.5, 1.0};
    w.RangeM = {1, 3, 1};
    w.RangeAlpha = {10, 30, 10};
    w.Pr = 100;
    w.TateKankakuType = 0;
    w.TateKankakuRitu = 1;
    // Type 1 takes the gradient from the drawing, so the empty ThetaKotei below passes; with type
    // 0 the same empty value is a failure.
    w.ThetaType = 1;
    w.ThetaKotei = NE;
    // Left empty on purpose: it is accepted while IsSuiheikaku is 0, and the horizontal angle case
    // needs to set just that flag to fail.
    w.Suiheikaku = NE;
    w.Marume = 0.5;
    w.Yoyuu = 0.5;
    // An empty list is enough for this type, which has no standard sections. Tests that switch to
    // a frame type have to fill it.
    w.FrameList = std::make_shared<CDataGenbaFrameList>();
    x.Type_Han = 6;
    x.Siji = 200;
    x.IsSiji = true;
    x.IncLow = 0;
    x.IncUpp = 45;
    x.TendonNum = 1;
  }
  // Passes no syncFrame, so the frame list is checked just as the test left it.
  std::optional<CheckFailure> Check() { return CheckJouken(w, c, x); }
};

// A frame list whose entry 1 holds one complete, selected section.
std::shared_ptr<CDataGenbaFrameList> OneGoodFrame() {
  // Builds new objects on each call, so a test can damage one section without touching a list made
  // by another call.
  auto list = std::make_shared<CDataGenbaFrameList>();
  auto f = list->AddNew();
  f->DanmenCommon->MinKaburi = 40;
  f->DanmenCommon->SuiheiAki = 50;
  f->DanmenCommon->StirrupMarume = 10;
  auto s = f->DanmenList->AddNew();
  // Selection matters as much as the sizes: a complete section that is not selected gets a message
  // of its own.
  s->IsSelect = vb::vbTrue;
  s->h = s->b = 400;
  s->d = 330;
  s->HaitiLen = 300;
  s->TekkinRange->IndexMin = 1;
  s->TekkinRange->IndexMax = 4;
  s->StirrupRange->IsSelect = vb::vbFalse;
  return list;
}

}  // namespace

// The other check tests depend on this one. If the starting set failed by itself, their messages
// would no longer point to the value they changed.
TEST(CheckJouken, BaselinePasses) {
  Conditions s;
  EXPECT_FALSE(s.Check());
}

// Each row breaks one condition of the passing set; the message is the
// system's own text, to the character.
TEST(CheckJouken, EachFailingConditionGivesItsMessage) {
  struct Case {
    const char* what;
    // Edits a fresh set of conditions; the checks then have to return exactly the text beside it.
    std::function<void(Conditions&)> breakIt;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"Pr 0", [](Conditions& s) { s.w.Pr = 0; }, "必要抑止力が未入力です。 "},
      {"spacing from", [](Conditions& s) { s.w.RangeA[0] = 0; }, "水平間隔が入力されていません。"},
      {"rows to", [](Conditions& s) { s.w.RangeM[1] = 0; }, "施工段数が入力されていません。"},
      {"alpha step", [](Conditions& s) { s.w.RangeAlpha[2] = NE; }, "アンカー傾角が入力されていません。"},
      {"spacing reversed", [](Conditions& s) { s.w.RangeA = {2.5, 1.0, 1.0}; }, "水平間隔の設定範囲が逆になってます。 "},
      {"rows reversed", [](Conditions& s) { s.w.RangeM = {3, 1, 1}; }, "施工段数の設定範囲が逆になってます。 "},
      {"alpha reversed", [](Conditions& s) { s.w.RangeAlpha = {30, 10, 10}; }, "アンカー傾角の設定範囲が逆になってます。 "},
      {"alpha step 0", [](Conditions& s) { s.w.RangeAlpha[2] = 0; }, "アンカー傾角のピッチが間違っています。"},
      {"alpha step 0, one angle", [](Conditions& s) { s.w.RangeAlpha = {20, 20, 0}; }, "アンカー傾角のピッチが間違っています。"},
      {"spacing step backwards", [](Conditions& s) { s.w.RangeA[2] = -0.5; }, "水平間隔のピッチが間違っています。"},
      {"rows step backwards", [](Conditions& s) { s.w.RangeM[2] = -1; }, "施工段数のピッチが間違っています。"},
      {"horizontal angle", [](Conditions& s) { s.w.IsSuiheikaku = vb::vbTrue; }, "アンカー水平角が入力されていません。"},
      {"gradient given, empty", [](Conditions& s) { s.w.ThetaType = 0; }, "すべり面勾配が入力されていません。"},
      {"gradient out of range, drawing average", [](Conditions& s) { s.w.ThetaKotei = 90.5; }, "すべり面勾配が範囲を超えています。"},
      {"vertical factor 0.09", [](Conditions& s) { s.w.TateKankakuRitu = 0.09; }, "縦間隔の係数が間違っています。 "},
      {"vertical factor 2.01", [](Conditions& s) { s.w.TateKankakuRitu = 2.01; }, "縦間隔の係数が間違っています。 "},
      {"fixed vertical 0.49",
       [](Conditions& s) {
         // Type 1 switches from the factor to the fixed length. 0.49 lies just below 0.5, which
         // the boundary test accepts.
         s.w.TateKankakuType = 1;
         s.w.TateKankakuKotei = 0.49;
       },
       "縦間隔固定長が間違っています。 "},
      {"fixed diameter", [](Conditions& s) { s.w.SakukouType = 1; }, "削孔径が入力されていません。"},
      {"Td limit", [](Conditions& s) { s.w.IsTdLimit = vb::vbTrue; }, "設計アンカー力の制限値が入力されていません。"},
      // The arbitrary rounding is checked whatever choice is selected.
      {"rounding 0 with 0.5 chosen",
       [](Conditions& s) {
         s.w.MarumeType = 0;
         s.w.Marume = 0;
       },
       "自由長の丸め　任意の値が範囲外です。 "},
      {"margin 10", [](Conditions& s) { s.w.Yoyuu = 10; }, "定着地盤挿入余裕長　任意の値が範囲外です。 "},
      {"protection name",
       [](Conditions& s) {
         // The price is left alone too, so the expected text also shows that the name is checked
         // before it.
         s.w.Hogo.Hogo = 1;
         s.w.Hogo.HogoName.clear();
       },
       "のり面保護工の名称が入力されていません。"},
      {"protection price",
       [](Conditions& s) {
         // The name keeps its default here, and the expected price message shows that this default
         // passes the name check.
         s.w.Hogo.Hogo = 1;
         s.w.Hogo.HogoTanka = 0;
       },
       "のり面保護工の単価が入力されていません。"},
      {"protection output with construction days",
       [](Conditions& s) {
         // A price is given so that the checks get as far as the output, which is required only
         // because construction days are counted.
         s.w.Hogo.Hogo = 1;
         s.w.Hogo.HogoTanka = 5000;
         s.x.IsDayConstruct = true;
       },
       "のり面保護工の施工量が入力されていません。"},
      {"minimum size empty",
       [](Conditions& s) {
         s.c.ChkMinSize = true;
         s.c.imNMinSizeText.clear();
       },
       "反力体形状の最小寸法がが入力されていません。"},
      {"qa missing", [](Conditions& s) { s.x.Siji = 0; }, "地盤許容支持力が未入力のため、計算を開始することはできません。"},
      {"movie folder", [](Conditions& s) { s.c.ChkAutoImage = true; }, "アンカー配置画像の保存先フォルダが指定されていません。"},
      {"SSL-P300 soil", [](Conditions& s) { s.w.SSLKind[2] = 2; }, "SSL-P型永久アンカーの拘束部土質[その他タブ]が入力されていません。"},
      {"RSI type", [](Conditions& s) { s.w.IsRSI = 1; }, "RSIグラウンドアンカーの注入孔タイプを選択してください。"},
      {"RSI count",
       [](Conditions& s) {
         // With a type chosen, the check moves on to the empty repeat count. The case above leaves
         // the choice at -1 and stops at the type.
         s.w.IsRSI = 1;
         s.c.CmbRSI = 1;
       },
       "RSIグラウンドアンカーの注入回数を入力してください。"},
      {"mounting angle", [](Conditions& s) { s.c.ChkToritukekaku = true; }, "反力体とのアンカー取付角が入力されていません。"},
      {"added thickness",
       [](Conditions& s) {
         // The first row is filled and the second blank, so one missing thickness is enough to
         // refuse the start.
         s.c.ChkOtherThickness = true;
         s.x.ThicknessCount = 2;
         s.c.ThicknessTexts = {"12", ""};
       },
       "アンカーの調整での加算厚さが入力されていません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Made anew for each case; edits carried over from an earlier row would fail first and hide
    // the one being tested.
    Conditions s;
    c.breakIt(s);
    const auto f = s.Check();
    // Must be an ASSERT: the lines below read through the optional, which is empty when the checks
    // pass.
    ASSERT_TRUE(f);
    EXPECT_EQ(f->text, c.text);
    EXPECT_EQ(f->title, kTitle);
    EXPECT_EQ(f->style, msgbox::vbInformation);
    // These messages leave the visible tab alone; the failures that do switch tabs are covered in
    // the test of shapes by type.
    EXPECT_EQ(f->tab, -1);
  }
}

TEST(CheckJouken, BoundaryValuesPass) {
  // Values on the edge of a range or behind a switch that is off. Together with the failing cases
  // they fix the limits, such as 0.1 passing and 0.09 failing for the vertical factor.
  const std::vector<std::function<void(Conditions&)>> edits = {
      [](Conditions& s) { s.w.TateKankakuRitu = 0.1; },
      [](Conditions& s) { s.w.TateKankakuRitu = 2.0; },
      [](Conditions& s) { s.w.TateKankakuType = 1, s.w.TateKankakuKotei = 0.5; },
      [](Conditions& s) { s.w.TateKankakuType = 1, s.w.TateKankakuKotei = 9.99; },
      [](Conditions& s) { s.w.ThetaType = 0, s.w.ThetaKotei = -90; },
      [](Conditions& s) { s.w.RangeAlpha = {0, 0, 1}; },  // inclination 0 is an entry
      [](Conditions& s) { s.w.Yoyuu = 0; },
      [](Conditions& s) { s.w.Hogo.Hogo = 1, s.w.Hogo.HogoTanka = 1; },  // no construction days: output not checked
      [](Conditions& s) { s.c.ChkOtherThickness = false, s.x.ThicknessCount = 1, s.c.ThicknessTexts = {""}; },
  };
  for (size_t i = 0; i < edits.size(); ++i) {
    SCOPED_TRACE(i);
    Conditions s;
    edits[i](s);
    // GoogleTest evaluates the streamed part only when the expectation fails, and then the second
    // Check has a message to read.
    EXPECT_FALSE(s.Check()) << s.Check()->text;
  }
}

TEST(CheckJouken, PatternLimitComesFirstAndCannotBeWrapped) {
  Conditions s;
  // 5 x 10 x 10 x 1 = 500 passes.
  s.w.RangeA = {1, 5, 1};
  s.w.RangeM = {1, 10, 1};
  // 10 to 19 by 1 is 10 inclinations, which brings the product to exactly 500; the limit itself is
  // still allowed.
  s.w.RangeAlpha = {10, 19, 1};
  EXPECT_FALSE(s.Check());
  // 3 x 1 x 167 (0 .. 83 by 0.5) x 1 = 501, refused before the missing Pr.
  s.w.RangeA = {1, 3, 1};
  s.w.RangeM = {1, 1, 1};
  s.w.RangeAlpha = {0, 83, 0.5};
  s.w.Pr = 0;
  auto f = s.Check();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->text, "パターン数が500件を超えてしまいました。もう少し範囲を限定してください。");
  // Unlike the input errors, the pattern limit leaves the title empty, which stands for the
  // application's title.
  EXPECT_EQ(f->title, "");
  EXPECT_EQ(f->style, msgbox::vbInformation);
  // 256 x 256 = 65536 patterns, which a 16-bit product would turn into 0.
  s.w.RangeA = {0.5, 128, 0.5};
  s.w.RangeM = {1, 256, 1};
  // Equal ends with a valid step count as one inclination, so the product stays 256 x 256.
  s.w.RangeAlpha = {30, 30, 1};
  f = s.Check();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->text, "パターン数が500件を超えてしまいました。もう少し範囲を限定してください。");
  // Inclination not entered: 0 patterns pass the limit; missing values are
  // reported index by index, spacing, rows, inclination within an index.
  s = Conditions();
  s.w.RangeAlpha = {NE, NE, NE};
  EXPECT_EQ(s.Check()->text, "アンカー傾角が入力されていません。");
  s.w.RangeA[1] = 0;  // index 1 comes after the inclination's index 0
  EXPECT_EQ(s.Check()->text, "アンカー傾角が入力されていません。");
  // Index 0 now lacks both the row count and the inclination, and the rows are reported first.
  s.w.RangeM[0] = 0;
  EXPECT_EQ(s.Check()->text, "施工段数が入力されていません。");
  s.w.RangeM[0] = 1;
  s.w.RangeAlpha = {10, 30, 10};
  // With the other two ranges repaired, the spacing end set to 0 earlier is the one gap left, so
  // it is reported at last.
  EXPECT_EQ(s.Check()->text, "水平間隔が入力されていません。");
}

TEST(CheckJouken, InclinationLimitsWithTheirRange) {
  Conditions s;
  s.x.IncLow = 20;
  s.x.IncUpp = 45;
  // Both ends lie exactly on the limits, which are therefore inclusive.
  s.w.RangeAlpha = {20, 45, 5};
  EXPECT_FALSE(s.Check());
  s.w.RangeAlpha = {19.9, 45, 5};
  auto f = s.Check();
  ASSERT_TRUE(f);
  // The message carries the limits of the context, 20 and 45, with one decimal, and separates its
  // lines by carriage returns.
  EXPECT_EQ(f->text,
            "アンカー傾角の開始角が制限範囲を超えています。 \r入力範囲：  20.0°～ 45.0° \r\r"
            "※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。");
  EXPECT_EQ(f->style, msgbox::vbExclamation);
  EXPECT_EQ(f->title, kTitle);
  s.w.RangeAlpha = {20, 45.5, 5};
  f = s.Check();
  ASSERT_TRUE(f);
  // Compares the text up to the first carriage return, which is enough to tell the end angle's
  // message from the start angle's.
  EXPECT_EQ(f->text.substr(0, f->text.find('\r')), "アンカー傾角の終了角が制限範囲を超えています。 ");
}

TEST(CheckJouken, FrameSectionsAreCopiedFromTheControlThenChecked) {
  Conditions s;
  s.x.Type_Han = 0;  // cast-in-place frame
  // The frame type also needs a box-out diameter; without it the first check below would fail for
  // that reason.
  s.w.HanN.D1 = 100;
  // Starts empty, so the first check can pass only if the copy has run before the list is read.
  s.w.FrameList = std::make_shared<CDataGenbaFrameList>();
  auto good = OneGoodFrame();
  int synced = 0;
  // Captures good by reference, so giving it a new list later changes what the next check copies.
  auto sync = [&] {
    ++synced;
    s.w.FrameList->Copy(*good);
  };
  EXPECT_FALSE(CheckJouken(s.w, s.c, s.x, sync));
  EXPECT_EQ(synced, 1);

  // Incomplete section, then no section selected.
  good->item(1)->DanmenList->item(1)->d = kNotEnteredLngHan;
  auto f = CheckJouken(s.w, s.c, s.x, sync);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->text, "[反力体の検討規格]タブの枠断面情報に、入力されていない箇所があります。\n確認してください。 ");
  // A new list is needed because the old one still has the missing depth, which would be reported
  // in place of the selection.
  good = OneGoodFrame();
  good->item(1)->DanmenList->item(1)->IsSelect = vb::vbFalse;
  f = CheckJouken(s.w, s.c, s.x, sync);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->text, "[反力体の検討規格]タブの枠断面が選択されていません。\n検討欄にチェックを付けてください。");
  // An earlier failure does not reach the copy.
  s.w.Pr = 0;
  // Reset to tell a skipped copy from the earlier ones: the missing Pr ends the checks before
  // syncFrame is reached.
  synced = 0;
  CheckJouken(s.w, s.c, s.x, sync);
  EXPECT_EQ(synced, 0);
  // A list without the type's entry is reported, not read past its end.
  s.w.Pr = 100;
  s.w.FrameList = std::make_shared<CDataGenbaFrameList>();
  f = CheckJouken(s.w, s.c, s.x, {});
  ASSERT_TRUE(f);
  // Looks for the common part of the text, since the point is that the missing entry is reported
  // as incomplete input.
  EXPECT_NE(f->text.find("入力されていない箇所"), std::string::npos);
  // The universal board uses entry 1.
  EXPECT_EQ(msubAnchor::GetGenbaFrameIndex(24), 1);
  EXPECT_EQ(msubAnchor::GetGenbaFrameIndex(3), 4);
}

TEST(CheckJouken, ShapesAndBoxOutDiameterByType) {
  struct Case {
    const char* what;
    int16_t typeHan;
    std::function<void(Conditions&)> setUp;
    std::string text;
    int tab, box;
  };
  // Fills five entries because the type picks its own: Type_Han 4 reads entry 5. Every entry is
  // complete, so a failure comes from the shape values and not from the sections.
  auto frames = [](Conditions& s) {
    s.w.FrameList = OneGoodFrame();
    s.w.FrameList->Add(OneGoodFrame()->item(1));
    s.w.FrameList->Add(OneGoodFrame()->item(1));
    s.w.FrameList->Add(OneGoodFrame()->item(1));
    s.w.FrameList->Add(OneGoodFrame()->item(1));
  };
  const std::vector<Case> cases = {
      {"frame small-beam spacing", 0, [](Conditions& s) { s.w.HanN.Kobari = 1, s.w.HanN.D1 = 100; }, "小梁工の梁間隔の値が間違っています。", -1, -1},
      {"frame small-beam size", 1,
       [](Conditions& s) { s.w.HanN.Kobari = 1, s.w.HanN.KobariKankaku = 2, s.w.HanN.KobariDanmen = 1, s.w.HanN.D1 = 100; },
       "小梁工の梁幅＝梁高の値が間違っています。", -1, -1},
      {"frame D1", 0, [](Conditions&) {}, "アンカー箱抜径が入力されていません。", kTabFrame, 0},
      {"flat block fixed length 0", 2,
       [](Conditions& s) { s.w.HanH.HaichiType = 0, s.w.HanH.TateLen.Type = 0, s.w.HanH.TateLen.Kotei = 0, s.w.HanH.D1 = 90; },
       "反力体形状　縦方向の値が間違っています。", -1, -1},
      {"flat block linked width 0", 2,
       [](Conditions& s) { s.w.HanH.HaichiType = 0, s.w.HanH.YokoLen.Ritu = 0, s.w.HanH.D1 = 90; },
       "反力体形状　横方向の値が間違っています。", -1, -1},
      {"flat block clearance box shows 0.00", 2,
       [](Conditions& s) { s.w.HanH.HaichiType = 1, s.c.imNumhei3Text1 = "0.00", s.w.HanH.D1 = 90; },
       "反力体形状　縦方向の値が間違っています。", -1, -1},
      {"universal board D1", 24, [](Conditions& s) { s.w.HanH.HaichiType = 2; }, "アンカー箱抜径が入力されていません。", kTabHeiban, 1},
      {"cross block beam length before qa", 3,
       [](Conditions& s) { s.w.HanJ.HaichiType = 2, s.w.HanJ.D1 = 90, s.x.Siji = 0; },
       "反力体形状　梁長固定の値が間違っています。", -1, -1},
      {"cross block qa", 3,
       [](Conditions& s) { s.w.HanJ.HaichiType = 2, s.w.HanJ.HariNaga = 1.5, s.w.HanJ.D1 = 90, s.x.Siji = 0; },
       "地盤許容支持力が未入力のため、計算を開始することはできません。", -1, -1},
      {"continuous plate D1", 4, [](Conditions&) {}, "アンカー箱抜径が入力されていません。", kTabRenzoku, 3},
      // ZIVOV: no minimum-size check, but qa applies to the smallest size.
      {"ZIVOV qa", 5, [](Conditions& s) { s.c.ChkMinSize = true, s.x.Siji = 0; },
       "地盤許容支持力が未入力のため、計算を開始することはできません。", -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Conditions s;
    s.x.Type_Han = c.typeHan;
    frames(s);
    // Runs after the type and frames are in place, so a case may override either of them.
    c.setUp(s);
    const auto f = s.Check();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->text, c.text);
    // Tab and box are expected together: a missing box-out diameter names both, while the other
    // failures here leave both at -1.
    EXPECT_EQ(f->tab, c.tab);
    EXPECT_EQ(f->d1Box, c.box);
  }
  // An empty clearance factor box passes that check.
  Conditions s;
  s.x.Type_Han = 2;
  frames(s);
  s.w.HanH.HaichiType = 1;
  s.w.HanH.D1 = 90;
  s.c.imNumhei3Text1 = "";
  // An empty box is accepted here, whereas the table above refuses the same box when it shows
  // 0.00.
  EXPECT_FALSE(s.Check());
}

namespace {

// GoogleTest builds a new fixture for each test, so commits in one test do not show in the next.
struct CommitFixture : ::testing::Test {
  LayoutConditions lc;
  typANCINF anc{};
  typANCINF kept{};
  typHanInf han{};
  std::shared_ptr<CDataGenbaFrameList> frames = std::make_shared<CDataGenbaFrameList>();
  CDataThicknessList thickness;
  int16_t flag = 0;
  float prWritten = 0;
  // The target holds references to the fixture's members, so results are read from them after
  // Commit. Without withKept the kept copy is null, the case where no automatic-calculation window
  // holds one.
  CommitTarget Target(bool withKept = false) {
    return CommitTarget{lc, anc, withKept ? &kept : nullptr, han, frames, thickness, flag,
                        [this](typANCINF&, float v) { prWritten = v; }};
  }
};

}  // namespace

TEST_F(CommitFixture, MarginFollowsTheChoiceAndRecordsGoWhereTheTypeSays) {
  AutoCalContext x;
  x.Type_Han = 24;  // universal board
  x.IsUniversal = true;
  x.TendonNum = 2;
  AutoCalWork w = LoadWork(lc, anc, 12.5f, *frames, x, {});
  w.HanH.D1 = 77;
  w.YoyuuType = 1;
  // Differs from the 1.0 that choice 1 stands for, which shows whether the choice or the box was
  // committed.
  w.Yoyuu = 3.3;
  w.Marume = 0.7;
  w.RangeA = {1, 2, 0.5};
  w.IsSuiheikaku = vb::vbTrue;
  w.Suiheikaku = 12.5;
  w.SakukouType = 1;
  w.SakukouKei = 135;
  w.IsTdLimit = vb::vbTrue;
  w.sngTdLimit = 400;
  // A fixed Td from before the dialog; the test expects the commit to clear both the flag and the
  // value now that a limit is set.
  anc.IsFixTd = vb::vbTrue;
  anc.sngFixTd = 300;
  lc.IsShiatuCalc = vb::vbTrue;
  thickness.Add(std::make_shared<CDataThicknessItem>());
  thickness.Add(std::make_shared<CDataThicknessItem>());
  AutoCalControls c;
  // Text that is not a number has to end as not entered, even with its check box on.
  c.imNToritukekakuText = "abc";
  c.ChkToritukekaku = true;
  // One text for each of the two tendons. ChkOtherThickness stays off, yet both rows are expected
  // to be written, the blank one as not entered.
  c.ThicknessTexts = {"15", ""};
  c.imText2 = "/tmp/a.avi";  // fixed-path-ok: never opened
  c.ChkAutoImage = true;
  Commit(w, c, x, Target(true));

  EXPECT_EQ(flag, vb::vbTrue);
  EXPECT_EQ(lc.AutoCalcHanHU.D1, 77);
  EXPECT_EQ(lc.AutoCalcHanH.D1, 0);  // the flat block's record is untouched
  EXPECT_EQ(lc.Yoyuutyou, 1.0);      // choice "1.0(m)" whatever the box holds
  EXPECT_EQ(lc.YoyuutyouType, 1);
  EXPECT_EQ(lc.JiyuutyouMarume, 0.7);
  EXPECT_EQ(lc.AutoCalcRangeA, (std::array<double, 3>{1, 2, 0.5}));
  EXPECT_EQ(anc.IsSuiheiKaku, vb::vbTrue);
  EXPECT_EQ(anc.SuiheiKakudo, 12.5);
  EXPECT_EQ(anc.IsFixTd, 0);
  EXPECT_EQ(anc.sngFixTd, 0);
  EXPECT_EQ(anc.intASakukouType, 1);
  EXPECT_EQ(anc.intASakukou, 135);
  EXPECT_EQ(kept.intASakukou, 135);
  EXPECT_EQ(kept.sngTdLimit, 400);
  EXPECT_EQ(prWritten, 12.5f);
  EXPECT_EQ(han.bolShiatuCalcONOFF, vb::vbTrue);
  EXPECT_EQ(lc.IsToritukekakuLimit, vb::vbTrue);
  EXPECT_EQ(lc.ToritukekakuLimit, NE);  // not a number
  EXPECT_EQ(thickness.item(1)->Thickness, 15);
  EXPECT_EQ(thickness.item(2)->Thickness, vb::kNotEnteredInt);
  EXPECT_EQ(lc.IsAutoImage, vb::vbTrue);
  EXPECT_EQ(lc.AutoImageFile, "/tmp/a.avi");  // fixed-path-ok: never opened
  // A thickness list shorter than the tendons gets their entries.
  thickness.Clear();
  // The tendon array counts from 0 and the thickness list from 1, so this code must turn up in
  // item 2.
  anc.usrTENDON[1].intMeCode = 17;
  Commit(w, c, x, Target());
  ASSERT_EQ(thickness.count(), 2);
  EXPECT_EQ(thickness.item(1)->Thickness, 15);
  EXPECT_EQ(thickness.item(2)->AncMethod, 17);

  // Choice "任意" commits the box's value; 0.5(m) commits 0.5.
  w.YoyuuType = 2;
  Commit(w, c, x, Target());
  EXPECT_EQ(lc.Yoyuutyou, 3.3);
  w.YoyuuType = 0;
  Commit(w, c, x, Target());
  EXPECT_EQ(lc.Yoyuutyou, 0.5);
}

TEST_F(CommitFixture, ProprietaryAnchorsOfTheSelectedTendons) {
  AutoCalContext x;
  x.Type_Han = 0;
  const std::vector<TendonRow> tendons = {
      {true, "SSL", "M", 15, 0}, {true, "SSL", "P300", 16, 0}, {true, "RSI", "x", 17, 0},
  };
  AutoCalWork w = LoadWork(lc, anc, 1, *frames, x, tendons);
  // Element 0 is unused. The first two tendons fill elements 1 and 2 with kinds 1 and 2, and the
  // RSI tendon leaves its element 0 and sets IsRSI instead.
  EXPECT_EQ(w.SSLKind, (std::array<int16_t, 4>{0, 1, 2, 0}));
  EXPECT_EQ(w.IsRSI, 1);
  // Reading stops at a tendon whose names were not found.
  AutoCalWork cut = LoadWork(lc, anc, 1, *frames, x, {{true, "", "", 15, 0}, {false, "", "", 17, 0}});
  EXPECT_EQ(cut.IsRSI, 0);

  lc.SSLDoshituCode = {0, 0, 5, 0};
  AutoCalControls c;
  c.CmbSSLDoshitu = 1;  // 砂質土
  c.CmbRSI = 0;
  c.imNRSIRepeatPourNumValue = 3;
  DataKeeperForTesselDll keeper;
  // Commit is not given this keeper, yet the test expects to see its values there, so they are
  // shared. They are saved here and put back below to keep other tests unaffected.
  const int16_t keptType = keeper.RSIInjectionType(), keptCount = keeper.RSIRepeatPourNum();
  // Set to values other than the expected 0 and 3, so a commit that wrote nothing would fail.
  keeper.RSIInjectionType(1);
  keeper.RSIRepeatPourNum(1);
  Commit(w, c, x, Target());
  // The same choice gives different codes by kind: 8 for the first tendon and 3 for the P300,
  // replacing the old 5.
  EXPECT_EQ(lc.SSLDoshituCode, (std::array<int16_t, 4>{0, 8, 3, 0}));
  EXPECT_EQ(lc.RSIInjectionIndex, 0);
  EXPECT_EQ(lc.RSIPourCount, 3);
  // The cost component prices the injection from its keeper.
  EXPECT_EQ(keeper.RSIInjectionType(), 0);
  EXPECT_EQ(keeper.RSIRepeatPourNum(), 3);
  keeper.RSIInjectionType(keptType);
  keeper.RSIRepeatPourNum(keptCount);
  // No SSL-P300 among the tendons keeps its old code.
  AutoCalWork none = LoadWork(lc, anc, 1, *frames, x, {});
  lc.SSLDoshituCode[2] = 5;
  Commit(none, c, x, Target());
  EXPECT_EQ(lc.SSLDoshituCode[2], 5);
}

TEST(AutoCalRules, OpeningCorrectionsAndPrecastMethod) {
  LayoutConditions lc;
  lc.AutoCalcHan2.HaichiType = 1;
  lc.AutoCalcHan2.IsPriorityTa = vb::vbTrue;
  lc.AutoCalcHan2.IsSemiSquare45do = vb::vbTrue;
  // Indexed by Type_Han: type 3 reads the 1, while type 5 lies past these five values and is
  // expected to get 0.
  lc.HaitiLenType = {0, 0, 0, 1, 0};
  AutoCalContext x;
  x.Type_Han = 5;  // ZIVOV, no semi-square model
  AutoCalWork w = LoadWork(lc, typANCINF{}, 1, CDataGenbaFrameList{}, x, {});
  EXPECT_EQ(w.Han2.IsPriorityTa, 0);
  EXPECT_EQ(w.Han2.IsSemiSquare45do, 0);
  EXPECT_EQ(w.HaitiLenType, 0);
  x.Type_Han = 3;
  EXPECT_EQ(LoadWork(lc, typANCINF{}, 1, CDataGenbaFrameList{}, x, {}).HaitiLenType, 1);

  // One record is used for all four calls, so the change from choice 3 to 1 also shows that the
  // priority flag is taken back.
  typAutoCalcHan2 r;
  DeriveNijiHaichi(r, 3, false);
  EXPECT_EQ(r.HaichiType, 1);
  EXPECT_EQ(r.IsPriorityTa, vb::vbTrue);
  DeriveNijiHaichi(r, 1, true);
  EXPECT_EQ(r.HaichiType, 1);
  EXPECT_EQ(r.IsPriorityTa, vb::vbFalse);
  DeriveNijiHaichi(r, 0, true);
  // The clearance box matters for choice 0: checked gives method 2, unchecked gives 0.
  EXPECT_EQ(r.HaichiType, 2);
  DeriveNijiHaichi(r, 0, false);
  EXPECT_EQ(r.HaichiType, 0);

  EXPECT_EQ(GetMinSizeCaption(true, true), "反力体寸法(斜め)");
  EXPECT_EQ(GetMinSizeCaption(true, false), "反力体寸法(縦・横)");
  typHanInf han{};
  han.Type_Han = 16;
  han.Type_KAL[0] = 2;
  EXPECT_TRUE(IsSemiSquare(han, typHan2Inf{}));
  han.Type_KAL[0] = 1;
  EXPECT_FALSE(IsSemiSquare(han, typHan2Inf{}));
  han.IsSiji = vb::vbTrue;
  han.Siji = 150;
  EXPECT_EQ(QaLabel(han), "[ qa =  150.0 (kN/m2) ]");
  // The unit argument changes the text alone; the 150.0 is not converted.
  EXPECT_EQ(QaLabel(han, 1), "[ qa =  150.0 (tf/m2) ]");
  // The value 150 stays in the record, so the dashes come from the flag and not from a zero.
  han.IsSiji = 0;
  EXPECT_EQ(QaLabel(han), "[ qa =  ----  (kN/m2) ]");
  EXPECT_EQ(QaLabel(han, 1), "[ qa =  ----  (tf/m2) ]");
  EXPECT_EQ(PatternLabel(0), "");
  EXPECT_EQ(PatternLabel(9100000), "9100000");
  // The argument is Type_Han + 1, so 25 is the universal board. Numbers outside the known types,
  // such as 0, are expected to fall to the precast tab.
  EXPECT_EQ(ShapeTabOf(25), kTabHeiban);
  EXPECT_EQ(ShapeTabOf(0), kTabNiji);
  EXPECT_EQ(ShapeTabOf(26), kTabNiji);
}

}  // namespace auto_cal_core_test
}  // namespace
