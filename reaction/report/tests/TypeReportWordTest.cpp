// The Word reports of the flat block, the universal board, the cross block
// and the continuous slab over the designed cases: the chapters and values
// in their order, every own placeholder filled, the documents as LibreOffice
// opens them.
#include "reaction/report/tests/TypeReportFixture.h"

#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/report/tests/TextOrder.h"

using reporttest::InOrder;
using typetest::Body;
using typetest::CrossBlock;
using typetest::FlatBlock;
using typetest::Slab;

namespace {

// The placeholders the slope-frame templates may leave for the end of the
// output to remove (a value a case does not have): every "#name#" of their
// sources.
std::set<std::string> FrameTemplatePlaceholders() {
  std::set<std::string> out;
  for (const char* f : {"frame-report-word.forms", "frame-limitstate-word.forms"}) {
    const std::string t = testsupport::ReadAll(testsupport::SourceDir() / "data/program/HanData/form" / f);
    for (size_t a = t.find('#'); a != std::string::npos;) {
      const size_t e = t.find('#', a + 1);
      if (e == std::string::npos) break;
      const std::string tag = t.substr(a, e - a + 1);
      if (tag.find_first_of(" \n:|") == std::string::npos) {
        out.insert(tag);
        a = t.find('#', e + 1);
      } else {
        a = e;
      }
    }
  }
  return out;
}

// The placeholders left in the text that none of the frame templates has:
// the type reports' own pages must fill all of theirs.
std::vector<std::string> OwnLeftovers(const std::string& text) {
  static const std::set<std::string> frame = FrameTemplatePlaceholders();
  std::vector<std::string> out;
  for (size_t a = text.find('#'); a != std::string::npos;) {
    const size_t e = text.find('#', a + 1);
    if (e == std::string::npos) {
      out.push_back(text.substr(a));
      break;
    }
    const std::string tag = text.substr(a, e - a + 1);
    if (!frame.count(tag)) out.push_back(tag);
    a = text.find('#', e + 1);
  }
  return out;
}

struct TypeWord : ::testing::Test {
  testsupport::TestProgramFolder pf_;
  std::string Data() const { return pf_.Path().string() + "/HanData\\"; }
  std::string Write(Body& b, const std::string& name, int16_t kind = 1) {
    word::KorvelWord w;
    w.OutputPath = (pf_.Path() / (name + ".docx")).string();
    w.BeginDocument();
    w.TemplateFolder(pf_.Path().string() + "/HanData/form/");
    std::vector<std::string> missing;
    EXPECT_TRUE(b.Word(w, kind, Data(), &missing)) << name << (missing.empty() ? "" : " " + missing.front());
    const std::string text = w.PlainText();
    EXPECT_EQ(OwnLeftovers(text), std::vector<std::string>{}) << name;
    w.EndDocument();
    return text;
  }
};

// The Word reports of the four designed cases: the pages of the printed
// form in their order with the same values, ASCII chapter numbers, the
// load-sharing sentences with half-width digits, every own placeholder filled.
TEST_F(TypeWord, TheFourBodiesWriteTheirChaptersWithTheirValues) {
  Body flat = FlatBlock();
  ASSERT_TRUE(flat.Design());
  InOrder(Write(flat, "flat"), {"平板ブロックの設計計算報告書", "地区名　：　北地区", "Td ＝250.0", "D13-4本", "平板ブロック",
                                "作用荷重は仮想梁長で均等に負担する。", "検討する反力体の応力度", "押し抜きせん断応力度",
                                "２．設計条件", "支圧板の辺長　u ＝200mm", "1.2.3　許容応力度", "τpa ＝0.900(N/mm²)",
                                "q ＝Td／A ＝112≦qa ＝150　OK", "4．仮想梁幅", "仮想梁幅　b ＝0.440m", "1.4.2　作用荷重",
                                "w1 ＝97.66(kN/m)", "5．最大曲げモーメント", "xm ＝0.220m", "Mmax ＝13.72(kN･m)",
                                "6．応力度の照査", "σs = M / (As × j × d)", "126.1", "7．支圧応力度の検討", "7.44",
                                "8　押し抜きせん断応力度", "8.1　検討条件", "π× 240 ＋ 4 ×200＝1554.0mm", "8.2　検討結果",
                                "0.671≦τpa ＝0.900(N/mm²)　OK"});

  Body universal = FlatBlock(hantype::Universal);
  universal.selectionSheet = true;
  ASSERT_TRUE(universal.Design());
  InOrder(Write(universal, "universal"), {"ユニバーサルボード　受圧板選定書", "設置の例", "ユニバーサルボードの設計計算報告書",
                                          "寸法　Cタイプ(1500×1500)", "1.4.2　作用荷重", "ユニバーサルボード", "8.2　検討結果"});

  Body cross = CrossBlock();
  ASSERT_TRUE(cross.Design());
  InOrder(Write(cross, "cross"), {"十字ブロック工の設計計算報告書", "腕の長さ　上1.00m", "地盤反力係数　K ＝5.0×10", "E ＝2.5×10",
                                  "補正後の設計力　Td’ ＝147.7", "地盤の許容支持力の検討", "＝0.400× (2.00＋1.00－0.400)",
                                  "q ＝Td'／A ＝147.7／1.04＝143≦qa ＝200　OK", "5．応力度の照査"});

  // Supported at the anchors: the header and the loads on one page.
  Body supported = CrossBlock();
  supported.h.Kouzou = 0;
  supported.h.Hosei = 0;
  ASSERT_TRUE(supported.Design());
  InOrder(Write(supported, "cross-supported"), {"作用荷重は梁長で均等に負担する。", "十字ブロックの形状寸法",
                                                "1.4　最大曲げモーメント・最大せん断力の計算", "1.4.1　作用荷重",
                                                "十字ブロック", "5．最大曲げモーメント", "6．応力度の照査"});

  Body slab = Slab();
  ASSERT_TRUE(slab.Design());
  const std::string s = Write(slab, "slab");
  InOrder(s, {"連続板の設計計算報告書", "アンカー1本あたりの荷重を負担する仮想梁長で均等配分する。", "連続板の形状寸法",
              "1.2.3　許容応力度", "アンカー本数12本", "＝1.83m²", "q ＝Td／A ＝110≦qa ＝200　OK", "4．仮想梁幅",
              "6．応力度の照査", "押し抜きせん断応力度"});
  // The Word list: the head and the candidate list, no page of the report.
  Body list = Slab();
  ASSERT_TRUE(list.Design());
  const std::string l = Write(list, "slab-list", 2);
  InOrder(l, {"連続板の設計計算一覧表", "D13"});
  EXPECT_EQ(l.find("仮想梁幅"), std::string::npos);
}

int Shell(const std::string& cmd) { return std::system(cmd.c_str()); }

// The four documents as LibreOffice opens them: no placeholder left, the
// titles there, the pages drawn as pictures for people to look at.
TEST_F(TypeWord, TheFourBodiesOpenInLibreOfficeWithEveryPlaceholderFilled) {
  const std::string root = pf_.Path().string();
  for (auto [name, b] : {std::pair{"flat-block", FlatBlock()}, std::pair{"universal-board", FlatBlock(hantype::Universal)},
                         std::pair{"cross-block", CrossBlock()}, std::pair{"continuous-slab", Slab()}}) {
    b.selectionSheet = true;
    ASSERT_TRUE(b.Design());
    Write(b, name);
    const std::string docx = root + "/" + name + ".docx";
    ASSERT_TRUE(std::filesystem::exists(docx)) << name;
    ASSERT_EQ(Shell("cd '" + root + "' && HOME='" + root + "' soffice -env:UserInstallation=file://" + root +
                    "/lo --headless --convert-to pdf --outdir '" + root + "/pdf' '" + docx + "' >/dev/null 2>&1"),
              0)
        << name;
    const std::string pdf = root + "/pdf/" + name + ".pdf";
    ASSERT_EQ(Shell("pdftotext -layout '" + pdf + "' '" + root + "/t.txt'"), 0) << name;
    const std::string text = testsupport::ReadAll(root + "/t.txt");
    EXPECT_EQ(text.find('#'), std::string::npos) << name << "\n" << text;
    EXPECT_NE(text.find("設計計算報告書"), std::string::npos) << name;
    EXPECT_NE(text.find("応力度の照査"), std::string::npos) << name;
    Shell("pdftoppm -r 60 -png '" + pdf + "' '" + testsupport::PicturePath("word-" + std::string(name)).string() +
          "' >/dev/null 2>&1");
  }
}

}  // namespace
