// The Word reports of the flat block, the universal board, the cross block
// and the continuous slab over the designed cases: the chapters and values
// in their order, every own placeholder filled, the documents as LibreOffice
// opens them.
#include "reaction/report/tests/TypeReportFixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/testsupport/WordFills.h"
#include "reaction/report/basSec.h"
#include "reaction/tables/basKikaku.h"
#include "reaction/report/tests/ProductCases.h"
#include "reaction/report/tests/TextOrder.h"
#include "reaction/report/tests/WrittenDocx.h"

using reporttest::InOrder;
using typetest::Body;
using typetest::CrossBlock;
using typetest::FlatBlock;
using typetest::Slab;
using typetest::kPrecast;
using typetest::PrecastCase;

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
  std::string Write(Body& b, const std::string& name, int16_t kind = 1, int16_t unit = 2) {
    word::KorvelWord w;
    w.OutputPath = (pf_.Path() / (name + ".docx")).string();
    w.BeginDocument();
    w.TemplateFolder(pf_.Path().string() + "/HanData/form/");
    std::vector<std::string> missing;
    EXPECT_TRUE(b.Word(w, kind, Data(), &missing, unit)) << name << (missing.empty() ? "" : " " + missing.front());
    const std::string text = w.PlainText();
    EXPECT_EQ(OwnLeftovers(text), std::vector<std::string>{}) << name;
    w.EndDocument();
    EXPECT_EQ(reporttest::DocxFaults(w.WrittenPath()), std::vector<std::string>{}) << name;
    testsupport::KeepCopy(w.WrittenPath(), name + ".docx");
    return text;
  }
  // ZIVOV and every precast product written with their selection sheets
  // (KTB of the series with its own table picture).
  struct Sheet {
    std::string name, title, last;  // the document, the product, the text its end must carry
  };
  std::vector<Sheet> WriteSelectionSheets() {
    std::vector<Sheet> docs;
    Body z = typetest::Zivov(true);
    if (!typetest::StageZivov(z)) return docs;
    Write(z, "zivov");
    docs.push_back({"zivov", "ZIVOV", "ベースプレートの応力度の照査"});
    for (const PrecastCase& c : kPrecast) {
      Body b = typetest::Precast(c.type, c.title, c.v, c.td);
      b.selectionSheet = true;
      b.h.Type_KTB = 2;
      const std::string name = "precast-" + std::to_string(c.type);
      Write(b, name);
      docs.push_back({name, c.title, c.conclusion});
    }
    return docs;
  }
};

// The Word reports of the four designed cases: the pages of the printed
// form in their order with the same values, ASCII chapter numbers, the
// load-sharing sentences with half-width digits, every own placeholder filled.
TEST_F(TypeWord, TheFourBodiesWriteTheirChaptersWithTheirValues) {
  Body flat = FlatBlock();
  ASSERT_TRUE(flat.Design());
  InOrder(Write(flat, "flat"), {"平板ブロックの設計計算報告書", "地区名　：　北地区", "Td ＝250.0", "D13-4本", "平板ブロック",
                                "1．設計方針", "作用荷重は仮想梁長で均等に負担する。", "検討する反力体の応力度", "押し抜きせん断応力度",
                                "2．設計条件", "2.1　形状寸法", "支圧板の辺長　u ＝200mm", "1.2.3　許容応力度", "τpa ＝0.900(N/mm²)",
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
                                  "補正後の設計力　Td’ ＝147.7", "3．地盤の許容支持力の検討", "＝0.400× (2.00＋1.00－0.400)",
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
              "1.2.3　許容応力度", "アンカー本数12本", "＝1.83m²", "q ＝Td／A ＝110≦qa ＝200   　OK", "4．仮想梁幅",
              "6．応力度の照査", "押し抜きせん断応力度"});
  // The Word list: the head and the candidate list, no page of the report.
  Body list = Slab();
  ASSERT_TRUE(list.Design());
  const std::string l = Write(list, "slab-list", 2);
  InOrder(l, {"連続板の設計計算一覧表", "D13"});
  EXPECT_EQ(l.find("仮想梁幅"), std::string::npos);
}

// A value filled into a tag its template lacks is dropped without a word:
// over the bodies, both models of the cross block, ZIVOV and every precast
// product with its selection sheet, in both systems, report and list, every
// name filled stands on its template (the unit labels are offered to
// every template), but for those that leave it out by design.
TEST_F(TypeWord, EveryValueFilledStandsOnItsTemplate) {
  word::KorvelWord w;
  const std::vector<std::string>& labels = PrnRtnDoc::UnitLabelNames();
  testsupport::WordFills fills(w, std::set<std::string>(labels.begin(), labels.end()));
  const auto write = [&](Body& b) {
    for (int16_t unit : {1, 2})
      for (int16_t kind : {1, 2}) {
        w.OutputPath = (pf_.Path() / "fills.docx").string();
        w.BeginDocument();
        w.TemplateFolder(pf_.Path().string() + "/HanData/form/");
        EXPECT_TRUE(b.Word(w, kind, Data(), nullptr, unit)) << b.h.Type_Han;
        w.AbortDocument(99);
      }
  };
  for (int16_t type : {hantype::Heiban, hantype::Universal}) {
    Body b = FlatBlock(type);
    b.selectionSheet = type == hantype::Universal;
    ASSERT_TRUE(b.Design());
    write(b);
  }
  for (int16_t kouzou : {0, 1}) {
    Body b = CrossBlock();
    b.h.Kouzou = kouzou;
    b.h.Hosei = kouzou;
    ASSERT_TRUE(b.Design());
    write(b);
  }
  Body slab = Slab();
  ASSERT_TRUE(slab.Design());
  write(slab);
  Body z = typetest::Zivov(true);
  ASSERT_TRUE(typetest::StageZivov(z));
  write(z);
  for (const PrecastCase& c : kPrecast) {
    Body b = typetest::Precast(c.type, c.title, c.v, c.td);
    b.selectionSheet = true;
    b.h.Type_KTB = 2;
    write(b);
  }
  const std::set<std::string> byDesign = {
      // the frame pages these reports share leave out what the frame report does
      "N142_33.doc 節", "N173.doc 節", "NS124_4.doc 30", "NS124_4.doc Av", "NS124_4.doc Bv",
      "N15X_2.doc Wakuzai", "N171_1_1.doc D_3",
      "H121_6.doc d'", "HH100_1T_1.doc d'", "RR100_1T_1.doc d'",  // single bars: no compression bars' cover
      // the script l is offered to every page that may write a length ℓ
      "HH100_1T_1.doc エル", "HH100_1T_1_Universal.doc エル", "J131_3.doc エル",
      "H142_2.doc 節",  // its heading carries the chapter in 作用荷重
  };
  EXPECT_EQ(fills.Lacking(), byDesign);
}

// The continuous slab's ground-bearing page in Word: one format per value in
// both unit systems and both models, qa with the three trailing blanks of
// its format ("###0   "), q without ("###0"), the area "0.00", Td "###0.0".
TEST_F(TypeWord, SlabGroundBearingWritesEachValueWithItsWordFormat) {
  struct Case {
    int16_t kouzou, unit;
    const char *pressure, *force;  // the unit labels of the system
  };
  const Case cases[] = {{0, 2, "(kN/m²)", "kN/本"}, {0, 1, "(tf/m²)", "tf/本"}, {1, 2, "(kN/m²)", "kN/本"},
                        {1, 1, "(tf/m²)", "tf/本"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("Kouzou " + std::to_string(c.kouzou) + ", unit " + std::to_string(c.unit));
    Body b = Slab();
    b.h.Kouzou = c.kouzou;
    b.h.Jiban = 5;
    b.h.HariDan = 2.5f;
    ASSERT_TRUE(b.Design());
    b.tweak = [](prndata::PrnValues& p) {
      p.PrnSiji = 150.4;
      p.PrnQ = 110.6;
      p.PrnSekimen = 1.825;
      p.PrnTd = 200.04;
    };
    const std::string name = "slab-bearing-" + std::to_string(c.kouzou) + std::to_string(c.unit);
    Write(b, name, 1, c.unit);
    std::vector<std::string> page;
    bool in = false;
    for (const std::string& para : reporttest::DocxParagraphs(pf_.Path() / (name + ".docx"))) {
      if (para.find("地盤の許容支持力の検討") != std::string::npos) in = true;
      if (in && !para.empty()) page.push_back(para);
      if (in && para.find("OK") != std::string::npos) break;
    }
    ASSERT_FALSE(page.empty());
    const std::string text = [&] {
      std::string t;
      for (const std::string& s : page) t += s + "\n";
      return t;
    }();
    for (const std::string& want : {std::string("地盤の許容支持力度　qa ＝150   ") + c.pressure, std::string("＝1.83m²"),
                                    std::string("Td＝200.0") + c.force, std::string("q ＝Td／A ＝111≦qa ＝150   　OK")})
      EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
  }
}

// In the gravitational system the Word pages label their values by that
// system too: a value in tf never stands under a kN label.
TEST_F(TypeWord, GravitationalDocumentsLabelTheirValuesByTheirSystem) {
  for (Body b : {FlatBlock(), CrossBlock(), Slab()}) {
    ASSERT_TRUE(b.Design());
    const std::string t = Write(b, "grav-" + std::to_string(b.h.Type_Han), 1, 1);
    for (const char* si : {"kN", "N/mm", "N･mm"}) {
      const size_t at = t.find(si);
      EXPECT_EQ(at, std::string::npos) << b.h.Type_Han << ": " << t.substr(at > 60 ? at - 60 : 0, 120);
    }
    EXPECT_NE(t.find("tf/本"), std::string::npos);
    EXPECT_NE(t.find("kgf/cm²"), std::string::npos);
    // The bar areas of the head tables are cm² in this system, as held.
    EXPECT_NE(t.find("必要引張鉄筋量 As (cm²)"), std::string::npos) << b.h.Type_Han;
    EXPECT_NE(t.find("必要圧縮鉄筋量 As' (cm²)"), std::string::npos) << b.h.Type_Han;
    EXPECT_NE(t.find("鉄筋量 (cm²)"), std::string::npos) << b.h.Type_Han;
    EXPECT_EQ(t.find("(mm²)"), std::string::npos) << b.h.Type_Han;
  }
  Body si = FlatBlock();
  ASSERT_TRUE(si.Design());
  const std::string t = Write(si, "si", 1, 2);
  EXPECT_NE(t.find("kN/本"), std::string::npos);
  EXPECT_EQ(t.find("tf/"), std::string::npos);
  EXPECT_NE(t.find("必要引張鉄筋量 As (mm²)"), std::string::npos);
  EXPECT_NE(t.find("鉄筋量 (mm²)"), std::string::npos);
  EXPECT_EQ(t.find("(cm²)"), std::string::npos);
}

int Shell(const std::string& cmd) { return std::system(cmd.c_str()); }

// The four documents as LibreOffice opens them: no placeholder left, the
// titles there, the pages drawn as pictures for people to look at.
TEST_F(TypeWord, TheFourBodiesOpenInLibreOfficeWithEveryPlaceholderFilled) {
  const std::string root = pf_.Path().string();
  const char* const names[] = {"flat-block", "universal-board", "cross-block", "continuous-slab"};
  Body bodies[] = {FlatBlock(), FlatBlock(hantype::Universal), CrossBlock(), Slab()};
  std::string files;
  for (size_t i = 0; i < std::size(names); ++i) {
    bodies[i].selectionSheet = true;
    ASSERT_TRUE(bodies[i].Design()) << names[i];
    Write(bodies[i], names[i]);
    const std::string docx = root + "/" + names[i] + ".docx";
    ASSERT_TRUE(std::filesystem::exists(docx)) << names[i];
    files += " '" + docx + "'";
  }
  // One start of LibreOffice converts the four.
  ASSERT_EQ(Shell("cd '" + root + "' && HOME='" + root + "' soffice -env:UserInstallation=file://" + root +
                  "/lo --headless --convert-to pdf --outdir '" + root + "/pdf'" + files + " >/dev/null 2>&1"),
            0);
  for (const char* name : names) {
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

// ZIVOV in Word: the pages of the printed form with the same values, the
// chapter numbers in ASCII, the first tensioning's percentage fields of
// the Word template, the base plate in mm with the power 6.
TEST_F(TypeWord, ZivovWritesItsPagesWithTheCheckedValues) {
  Body z = typetest::Zivov(true);
  ASSERT_TRUE(typetest::StageZivov(z));
  InOrder(Write(z, "zivov"),
          {"ZIVOV　受圧板選定書", "ZIVOVの設計計算報告書", "Td ＝300.0kN/本", "RC-1630　辺長1600mm　厚さ300mm",
           "BP4040　辺長400mm", "敷板-200　辺長200mm", "Mmax ＝33.75kN･m", "D16×10本", "σs ＝98.2", "1．設計条件",
           "1.1　設計アンカー力", "1.2　形状寸法",
           "張出し n ＝ (L － u)／2 ＝0.600m", "d ＝ h － c-0.016 =0.196m", "m ＝ i ＋ j ＝0.200m", "1.3　許容応力度",
           "σsa1 ＝140.0", "2．地盤の支持力の検討", "A ＝ L² ＝2.56m²", "q ＝Td／A ＝118≦qa ＝200", "3．RC受圧板の断面力",
           "w ＝Td／L ＝187.50", "4．応力度の照査", "p = As / (b × d) = 0.0063", "= 98.2 N/mm²", "5．一次緊張時",
           "Tt ＝ Td × 85／100 ＝ 300.0 × 0.85 ＝ 255.0", "qt ＝ Tt／Asp ＝ 1594 ≦ q20 ＝ 2000", "6．ベースプレートの検討",
           "6.1　作用荷重", "6.2　ベースプレートの断面力", "7．ベースプレートの応力度の照査", "(400×40²)",
           "＝30.0≦σsa1 ＝140.0", "＝3.99≦τsa1 ＝80.0(N/mm²)　OK"});
}

// ZIVOV in Word in gravitational units (the plates worked by hand in
// ProductReport.ZivovGravitationalPagesWorkedByHand): the base plate's
// formulas take the plate in cm, Mmax and Smax with the three decimals the
// design keeps: 6 x 0.319 x 10^5 / (40.0 x 4.0²) = 299.06, rounded up 299.1
// (0.32 there would give 300.0), 6.375 x 10^3 / (40.0 x 4.0) = 39.84, 39.9
// (not 39.90); the plate's shear check 11.250 x 10^3 / (160.0 x 19.6) =
// 3.587, 3.59, and the bond 11.250 x 10^3 / (10 x 5 x 0.883 x 19.6) =
// 13.0006, 13.01, with the two decimals the design rounds them to.
TEST_F(TypeWord, ZivovGravitationalFormulasGiveTheirFigures) {
  Body z = typetest::ZivovGravitational();
  ASSERT_TRUE(typetest::StageZivov(z, 0));
  InOrder(Write(z, "zivov-gravitational", 1, 1),
          {"Td ＝30.0tf/本", "w ＝Td／L ＝18.75(tf/m)",
           "σs = M / (As × j × d) = 3.375 × 10^5 / (19.860 × 0.883 × 19.6) = 982.0 kgf/cm²",
           "τc = Smax / (b × d) = 11.250 × 10^3 / (160.0 × 19.6) = 3.59 kgf/cm²",
           "τo = Smax / (n × U × j × d) = 11.250 × 10^3 / (10 × 5 × 0.883 × 19.6) = 13.01 kgf/cm²",
           "Tt ＝ Td × 85／100 ＝ 30.00 × 0.85 ＝ 25.5 (tf/本)", "qt ＝ Tt／Asp ＝ 159 ≦ q20 ＝ 200",
           "Mmax ＝ wt・j²／2 ＝0.319(tf･m)", "Smax ＝ wt・j ＝6.375(tf)", "＝ 6 ×0.319× 105／(40.0×4.0²)",
           "＝299.1≦σsa1 ＝1400.0(kgf/cm²)　OK", "＝6.375× 10³／(40.0×4.0)", "＝39.9≦τsa1 ＝800.0(kgf/cm²)　OK"});
  // The corrected force Td' = 30 cos 10° = 29.54 tf with its two decimals on
  // the pages that work from it: w = 29.54 / 1.600 = 18.4625 -> 18.46 (29.5
  // would give 18.44), Tt = 29.54 x 0.85 = 25.109 -> 25.1.
  Body c = typetest::ZivovGravitational();
  c.h.Hosei = 1;
  c.h.Hosei_H = 10;
  c.h.HoseiAnchor = 29.54f;
  c.h.G_TL = 25.109f;
  ASSERT_TRUE(typetest::StageZivov(c, 0));
  InOrder(Write(c, "zivov-gravitational-corrected", 1, 1),
          {"Td'＝29.54(tf/本)", "w ＝Td'／L ＝18.46(tf/m)", "Td' × 85／100 ＝ 29.54 × 0.85 ＝ 25.1 (tf/本)"});
}

// The punching shear in Word: the force in kN x 10³ over the perimeter and
// the depth in mm gives N/mm² (250 x 10³ / (1554.0 x 240) = 0.6703, rounded
// up 0.671); worked in cm in the gravitational system, u = 20 and d = 24 cm
// give up = π x 24 + 4 x 20 = 155.4 cm and 250 x 10³ / (155.4 x 24) =
// 67.031, rounded up 67.04 kgf/cm², printed with the design's two decimals
// (three would claim 67.040 beside figures giving 67.031).
TEST_F(TypeWord, PunchingShearFormulaReproducesItsStress) {
  Body b = FlatBlock();
  ASSERT_TRUE(b.Design());
  InOrder(Write(b, "punching"), {"up ＝π・d ＋ 4・u", "π× 240 ＋ 4 ×200", "＝1554.0mm",
                                 "τp ＝Td× 10³／(up・d) ＝250.0× 10³／(1554.0×240)(mm)", "＝0.671≦τpa"});
  hancalc::CalcPunchingShear(b.h, b.h2, 0);
  InOrder(Write(b, "punching-grav", 1, 1), {"π× 24 ＋ 4 ×20", "＝155.4cm",
                                            "＝250.00× 10³／(155.4×24.0)(cm)", "＝67.04＞τpa ＝0.90("});
}

// The base plate's bending stress in Word carries the power that its
// system's units need: with u and t in cm in the gravitational system,
// tf·m x 10⁵ / cm³ gives kgf/cm²; in SI, kN·m x 10⁶ / mm³ gives N/mm² (the
// power is a raised run, read here as "10" then its digit).
TEST_F(TypeWord, ZivovBasePlatePowerFollowsTheUnitSystem) {
  Body z = typetest::Zivov(true);
  ASSERT_TRUE(typetest::StageZivov(z));
  const std::string si = Write(z, "zivov-si");
  const std::string grav = Write(z, "zivov-grav", 1, 1);
  EXPECT_NE(si.find("× 106／(400×40²)"), std::string::npos) << si;
  EXPECT_NE(grav.find("× 105／(40.0×4.0²)"), std::string::npos) << grav;
}

// The summary's line of the added bars in Word: "D16 × 4 本" with them,
// the bare caption without them (no sign or unit left hanging).
TEST_F(TypeWord, ZivovAddedBarsLine) {
  const auto line = [](const std::string& text) {
    const size_t a = text.find("補強鉄筋");
    if (a == std::string::npos) return std::string("(none)");
    std::string l = text.substr(a, text.find('\n', a) - a);
    std::erase(l, ' ');
    return l;
  };
  Body z = typetest::Zivov(true);
  ASSERT_TRUE(typetest::StageZivov(z));
  EXPECT_EQ(line(Write(z, "zivov")), "補強鉄筋　");
  z.beams[0].StirrupName = "D16";
  z.beams[0].StirrupPitch = 4;
  EXPECT_EQ(line(Write(z, "zivov-bars")), "補強鉄筋　D16×4本");
}

// Every precast product in Word: its selection sheet, then the check with
// the values of the printed form (SI formats, "-" for no series, the
// half-width B labels of type 9) and the conclusion once, at the end.
TEST_F(TypeWord, EveryPrecastProductWritesItsCheck) {
  for (const PrecastCase& c : kPrecast) {
    SCOPED_TRACE(c.title);
    Body b = typetest::Precast(c.type, c.title, c.v, c.td);
    b.selectionSheet = true;
    const std::string t = Write(b, std::string("precast-") + std::to_string(c.type));
    const auto trim = [](std::string s) {
      while (!s.empty() && s.back() == ' ') s.pop_back();
      return s;
    };
    InOrder(t, std::vector<std::string>{std::string(c.title) + "　受圧板選定書", std::string(c.title) + "の設計計算報告書",
                "1．設計条件", "Td ＝" + trim(c.td_), "2．使用製品",
                "タイプ　" + (c.v.Series.empty() ? std::string("-") : c.v.Series),
                c.type == 9 ? std::string("(B2×B1×厚さ)＝") + c.dims : std::string("(縦×横×厚さ)＝") + c.dims,
                "W ＝" + trim(c.w_) + "kg", "Ta ＝" + trim(c.ta_), "3．検討結果",
                std::string(c.forceOk ? "≦" : "＞") + "Ta ＝",
                "4．地盤の支持力の検討", "q ＝Td／A ＝" + trim(c.q_) + (c.groundOk ? "≦" : "＞"), c.conclusion});
    EXPECT_EQ(t.find(c.conclusion), t.rfind(c.conclusion)) << "the conclusion once";
    // The survey line is headed as on every other report ("側線名" is the
    // field's name, not its heading).
    EXPECT_NE(t.find("測線名　："), std::string::npos);
    EXPECT_EQ(t.find("側線名"), std::string::npos);
  }
}

// The selection sheet in Word keeps the pages of the printed sheet: its
// continuation opens a page of its own, as the check after it does, instead
// of running on under the first page's picture.
TEST_F(TypeWord, SelectionSheetPagesOpenTheirOwnPages) {
  const std::vector<Sheet> docs = WriteSelectionSheets();
  ASSERT_FALSE(docs.empty());
  for (const auto& [name, title, last] : docs) {
    SCOPED_TRACE(name);
    const std::vector<std::string> heads = reporttest::DocxPageHeads(pf_.Path() / (name + ".docx"));
    ASSERT_GE(heads.size(), 3u);
    EXPECT_EQ(heads[0], title + "　受圧板選定書");
    EXPECT_EQ(heads[1], title + "　受圧板選定書（つづき）");
    // every continuation heading opens a page, and the check follows on a page of its own
    const std::vector<std::string> paragraphs = reporttest::DocxParagraphs(pf_.Path() / (name + ".docx"));
    const auto count = [](const std::vector<std::string>& v, const std::string& t) {
      return std::count(v.begin(), v.end(), t);
    };
    EXPECT_EQ(count(heads, title + "　受圧板選定書（つづき）"), count(paragraphs, title + "　受圧板選定書（つづき）"));
    const auto check = std::find_if(heads.begin(), heads.end(),
                                    [](const std::string& h) { return h.find("受圧板選定書") == std::string::npos; });
    ASSERT_NE(check, heads.end());
    EXPECT_NE(check->find("の設計計算報告書"), std::string::npos) << *check;
  }
}

// ZIVOV and the eighteen products as LibreOffice opens them: no
// placeholder left, the title and the last page's text there; the ZIVOV
// and KIT documents drawn as pictures for people to look at.
TEST_F(TypeWord, ZivovAndThePrecastProductsOpenInLibreOfficeWithEveryPlaceholderFilled) {
  const std::string root = pf_.Path().string();
  const std::vector<Sheet> docs = WriteSelectionSheets();
  ASSERT_FALSE(docs.empty());
  std::string files;
  for (const Sheet& d : docs) files += " '" + root + "/" + d.name + ".docx'";
  ASSERT_EQ(Shell("cd '" + root + "' && HOME='" + root + "' soffice -env:UserInstallation=file://" + root +
                  "/lo --headless --convert-to pdf --outdir '" + root + "/pdf'" + files + " >/dev/null 2>&1"),
            0);
  for (const auto& [name, title, last] : docs) {
    SCOPED_TRACE(name);
    const std::string pdf = root + "/pdf/" + name + ".pdf";
    ASSERT_EQ(Shell("pdftotext '" + pdf + "' '" + root + "/t.txt'"), 0);
    const std::string text = testsupport::ReadAll(root + "/t.txt");
    EXPECT_EQ(text.find('#'), std::string::npos) << text;
    EXPECT_NE(text.find("設計計算報告書"), std::string::npos);
    EXPECT_NE(text.find("受圧板選定書"), std::string::npos);
    // pdftotext sets blanks where the font changes: compare without them.
    const auto bare = [](std::string s) {
      std::erase_if(s, [](char ch) { return ch == ' ' || ch == '\n'; });
      return s;
    };
    EXPECT_NE(bare(text).find(bare(last)), std::string::npos) << text;
    // Laid out, the document has the pages it opens: no page's pictures run
    // over onto a page of their own (the DCR sheet's four pictures did).
    ASSERT_EQ(Shell("pdfinfo '" + pdf + "' > '" + root + "/info.txt'"), 0);
    const std::string info = testsupport::ReadAll(root + "/info.txt");
    const size_t at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(std::stoul(info.substr(at + 6)), reporttest::DocxPageHeads(pf_.Path() / (name + ".docx")).size());
    if (name == "zivov" || name == "precast-18" || name == "precast-6" || name == "precast-17" || name == "precast-21")
      Shell("pdftoppm -r 60 -png '" + pdf + "' '" + testsupport::PicturePath("word-" + name).string() +
            "' >/dev/null 2>&1");
  }
}

// The Word templates name the compression-bar cover and the corrected force
// "d'" and "Td'" (an ASCII apostrophe, where the printed forms have "d’" and
// "Td’"), and the double-reinforcement flat block with the corrected force
// fills them: d' = 60, Td' = 250 x cos 10 = 246.2.
TEST_F(TypeWord, CompressionCoverAndCorrectedForceTakeTheirApostropheNames) {
  for (const char* t : {"HH100_1T_2.doc", "H121_4.doc", "RR100_1T_2.doc", "R121_3.doc"}) {
    word::KorvelWord w;
    w.OutputPath = (pf_.Path() / "t.docx").string();
    w.BeginDocument();
    w.TemplateFolder(pf_.Path().string() + "/HanData/form/");
    w.InsertTemplateFile(t);
    const std::string text = w.PlainText();
    const std::string name = t;
    // The slab's shape page has its cover as "ddash".
    if (!name.starts_with("R121")) { EXPECT_NE(text.find("#d'#"), std::string::npos) << t; }
    if (name.find("121") != std::string::npos) { EXPECT_NE(text.find("#Td'#"), std::string::npos) << t; }
    EXPECT_EQ(text.find("’#"), std::string::npos) << t;
    w.AbortDocument(1);
  }
  Body flat = FlatBlock();
  flat.h.Type_Haikin = 1;
  flat.h.DanmenKeijou[4][1] = 60;
  flat.h.Hosei = 1;
  flat.h.Hosei_H = 10;
  ASSERT_TRUE(flat.Design());
  InOrder(Write(flat, "flat-double"), {"平板ブロックの設計計算報告書", "d’ ＝60", "2.1　形状寸法", "Td’ ＝246.2", "d’ ＝60"});
}


// The texts of a picture source with their place and pixel size.
struct PlacedText {
  int x, y, size;
  std::string text;
};
std::vector<PlacedText> PlacedTexts(const std::string& draw) {
  const std::string src = testsupport::ReadAll(testsupport::SourceDir() / "data/program/HanData/BMP/Report" / draw);
  std::vector<PlacedText> out;
  std::istringstream lines(src);
  std::string line;
  while (std::getline(lines, line)) {
    const size_t colon = line.find(" : ");
    if (line.rfind("text ", 0) != 0 || colon == std::string::npos) continue;
    PlacedText t{};
    std::istringstream head(line.substr(5, colon - 5));
    head >> t.x >> t.y >> t.size;
    t.text = line.substr(colon + 3);
    out.push_back(t);
  }
  return out;
}

// The texts of a selection-sheet picture source by their x.
std::vector<std::pair<int, std::string>> PictureTexts(const std::string& file) {
  const std::string base = file.substr(0, file.rfind('.'));
  const std::string ext = file.substr(file.rfind('.')) == ".emf" ? ".png.draw" : ".bmp.draw";
  std::vector<std::pair<int, std::string>> out;
  for (const PlacedText& t : PlacedTexts(base + ext)) out.emplace_back(t.x, t.text);
  return out;
}

// The selection sheets as the maker's pages: no two pictures of one page
// under the same caption, and the one table of the ASRC sheet holding
// every size of its catalogue (both series, 16 rows), each column with
// the decimals of the check page (A 1.8 -> "1.800").
TEST(SelectionSheets, PicturesShowTheirOwnCaptionAndTheWholeAsrcCatalogue) {
  for (int16_t t = 6; t <= 23; ++t) {
    const basSec::Product* p = basSec::ProductOf(t);
    ASSERT_NE(p, nullptr);
    for (const auto& page : p->pages) {
      std::set<std::string> captions;
      for (const basSec::Picture& pic : page)
        for (const auto& [x, text] : PictureTexts(pic.file))
          if (text.rfind(p->name, 0) == 0) {
            EXPECT_TRUE(captions.insert(text).second) << p->code << " " << pic.file << ": " << text;
          }
    }
  }
  const std::string tsv =
      testsupport::ReadAll(testsupport::SourceDir() / "data/program/HanData/Default/NijiASRC.dat.tsv");
  std::vector<std::string> sizes;
  for (size_t a = tsv.find("\n1\t"); a != std::string::npos; a = tsv.find("\n1\t", a + 1))
    sizes.push_back(tsv.substr(a + 3, tsv.find('\t', a + 3) - a - 3));
  ASSERT_EQ(sizes.size(), 16u);
  // A row's texts follow its size name: Ta, A, W.
  std::vector<std::string> names, ta, area, mass;
  const auto texts = PictureTexts("ASRC3.emf");
  for (size_t i = 0; i + 3 < texts.size(); ++i) {
    if (texts[i].second.rfind("ASRC-", 0) != 0) continue;
    names.push_back(texts[i].second);
    ta.push_back(texts[i + 1].second);
    area.push_back(texts[i + 2].second);
    mass.push_back(texts[i + 3].second);
  }
  EXPECT_EQ(names, sizes);
  ASSERT_EQ(area.size(), 16u);
  const struct {
    size_t row;
    const char *ta, *area, *mass;
  } rows[] = {{0, "150.0", "0.450", "0.083"}, {3, "375.0", "1.800", "0.441"}, {6, "600.0", "4.050", "1.240"},
              {15, "600.0", "8.550", "2.095"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(sizes[r.row]);
    EXPECT_EQ(ta[r.row], r.ta);
    EXPECT_EQ(area[r.row], r.area);
    EXPECT_EQ(mass[r.row], r.mass);
  }
}

// The size names of a delivered size table, in file order.
std::vector<std::string> CatalogueSizes(const std::string& code) {
  const std::string tsv =
      testsupport::ReadAll(testsupport::SourceDir() / "data/program/HanData/Default" / ("Niji" + code + ".dat.tsv"));
  std::vector<std::string> sizes;
  std::istringstream lines(tsv);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#' || line[0] == '!') continue;
    const size_t t1 = line.find('\t');
    if (t1 == std::string::npos) continue;
    const std::string name = line.substr(t1 + 1, line.find('\t', t1 + 1) - t1 - 1);
    if (!name.empty()) sizes.push_back(name);
  }
  return sizes;
}

// Every size of a delivered size table is on the selection sheet that
// names it, once, in a table as legible as the sheet prints it: the long
// catalogues (AS 21 sizes, RCC 30, APL 39, KIT 78) were cut at 16 rows, and
// KTB showed five sizes of a series. KTB shows each series on its own
// picture (rows 1-25 the cross and semi-square, 26-55 the square, 56-65
// the octagon); PC, PUC and FIT are grids, sizes across and force classes
// down, each cell the size over its Ta / W.
TEST(SelectionSheets, EveryDeliveredSizeIsInItsSheetsTables) {
  const struct {
    const char* code;
    std::vector<std::string> draws;
  } products[] = {
      {"PC", {"PC2.png.draw"}},       {"PUC", {"PUC2.png.draw"}},
      {"FIT", {"FIT2.png.draw"}},     {"ACR", {"ACR2.bmp.draw"}},
      {"GET", {"GET2.bmp.draw"}},     {"KAL", {"KAL2.png.draw"}},
      {"RCC", {"RCC2.bmp.draw"}},     {"KIT", {"KIT2.png.draw", "KIT3.png.draw"}},
      {"DSC", {"DSC3.bmp.draw"}},     {"APL", {"APL3.png.draw"}},
      {"AS", {"AS2.png.draw"}},       {"ASRC", {"ASRC3.png.draw"}},
      {"ESCON", {"ESCON2.png.draw"}}, {"FFU", {"FFU2.png.draw", "FFU3.png.draw"}},
      {"KTB", {"KTB2KS.png.draw", "KTB2KSG.png.draw", "KTB2オクト.png.draw"}},
  };
  for (const auto& p : products) {
    SCOPED_TRACE(p.code);
    const std::vector<std::string> sizes = CatalogueSizes(p.code);
    ASSERT_FALSE(sizes.empty());
    std::vector<std::string> shown;
    for (const std::string& draw : p.draws) {
      SCOPED_TRACE(draw);
      const std::vector<PlacedText> texts = PlacedTexts(draw);
      const size_t before = shown.size();
      for (const PlacedText& t : texts) {
        if (std::find(sizes.begin(), sizes.end(), t.text) != sizes.end()) shown.push_back(t.text);
        // A table picture spans the printed 160 mm and Word's 120 mm in its
        // 1200 pixels: 18 pixels are 2.9 mm printed and 1.8 mm in Word.
        EXPECT_GE(t.size, 18) << t.text;
      }
      EXPECT_GT(shown.size(), before) << "no size in the picture";
    }
    // Each once; a grid reads them class by class.
    std::vector<std::string> sorted = sizes;
    std::sort(sorted.begin(), sorted.end());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, sorted);
  }
  // The KTB series pictures, each its block of the size table.
  const std::vector<std::string> ktb = CatalogueSizes("KTB");
  ASSERT_EQ(ktb.size(), 65u);
  const auto names = [&](const std::string& draw) {
    std::vector<std::string> v;
    for (const PlacedText& t : PlacedTexts(draw))
      if (std::find(ktb.begin(), ktb.end(), t.text) != ktb.end()) v.push_back(t.text);
    return v;
  };
  EXPECT_EQ(names("KTB2KS.png.draw"), std::vector<std::string>(ktb.begin(), ktb.begin() + 25));
  EXPECT_EQ(names("KTB2KSG.png.draw"), std::vector<std::string>(ktb.begin() + 25, ktb.begin() + 55));
  EXPECT_EQ(names("KTB2オクト.png.draw"), std::vector<std::string>(ktb.begin() + 55, ktb.end()));

  // The grids: a cell stands under its size's column head, level with its
  // class, over its Ta / W (as the delivered rows give them).
  const struct {
    const char *draw, *cell, *column, *cls, *taw;
  } cells[] = {
      {"PC2.png.draw", "PC-100A1", "PC-100A", "1", "150.0 / 0.083"},
      {"PC2.png.draw", "PC-300C6", "PC-300C", "6", "600.0 / 2.095"},
      {"PUC2.png.draw", "PUC-300A8", "PUC-300A", "8", "600.0 / 1.240"},
      {"PUC2.png.draw", "PUC-100B5", "PUC-100B", "5", "600.0 / 0.184"},
      {"FIT2.png.draw", "FIT-300B5", "FIT-300B", "5", "600.0 / 1.240"},
  };
  for (const auto& c : cells) {
    SCOPED_TRACE(c.cell);
    const std::vector<PlacedText> texts = PlacedTexts(c.draw);
    const auto find = [&](const std::string& s) {
      return std::find_if(texts.begin(), texts.end(), [&](const PlacedText& t) { return t.text == s; });
    };
    const auto cell = find(c.cell), column = find(c.column), cls = find(c.cls);
    ASSERT_NE(cell, texts.end());
    ASSERT_NE(column, texts.end());
    ASSERT_NE(cls, texts.end());
    ASSERT_NE(cell + 1, texts.end());
    EXPECT_EQ(cell->x, column->x);
    EXPECT_LT(column->y, cell->y);
    EXPECT_EQ(cell->y, cls->y);
    EXPECT_EQ((cell + 1)->text, c.taw);
    EXPECT_EQ((cell + 1)->x, cell->x);
    EXPECT_GT((cell + 1)->y, cell->y);
  }
}

// A size-table picture whose rows take more than one block blocks them
// series by series: RCC held its 18 cross sizes and 12 square ones in two
// blocks of 15, so the second block began with RCC-276A and ran on into
// RCC-100B. Series by the component's row functions (RCC rows 1-18 and
// 19-30, KAL 1-6, 7-12, 13-18, KIT 1-36 and 37-78, FFU 1-74 and 75-81).
TEST(SelectionSheets, NoTableBlockRunsFromOneSeriesIntoTheNext) {
  using RowFn = int32_t (*)(int16_t, int16_t);
  const struct {
    const char* code;
    RowFn row;
    std::vector<std::string> draws;
  } products[] = {
      {"RCC", basKikaku::GetNijiRCCRow, {"RCC2.bmp.draw"}},
      {"KAL", basKikaku::GetNijiKALRow, {"KAL2.png.draw"}},
      {"KIT", basKikaku::GetNijiKITRow, {"KIT2.png.draw", "KIT3.png.draw"}},
      {"FFU", basKikaku::GetNijiFFURow, {"FFU2.png.draw", "FFU3.png.draw"}},
      {"ACR", basKikaku::GetNijiACRRow, {"ACR2.bmp.draw"}},
      {"ESCON", basKikaku::GetNijiESCONRow, {"ESCON2.png.draw"}},
  };
  for (const auto& p : products) {
    SCOPED_TRACE(p.code);
    const std::vector<std::string> sizes = CatalogueSizes(p.code);
    std::map<std::string, int> series;
    for (int16_t s = 0; s < 5; ++s) {
      const int32_t first = p.row(0, s), last = p.row(1, s);
      for (int32_t r = first; first > 0 && r <= last && r <= static_cast<int32_t>(sizes.size()); ++r)
        series[sizes[static_cast<size_t>(r - 1)]] = s;
    }
    ASSERT_EQ(series.size(), sizes.size());
    for (const std::string& draw : p.draws) {
      SCOPED_TRACE(draw);
      // The blocks: the frames drawn with the heavy pen.
      std::vector<std::pair<int, int>> blocks;
      std::istringstream lines(testsupport::ReadAll(testsupport::SourceDir() / "data/program/HanData/BMP/Report" / draw));
      bool heavy = false;
      for (std::string line; std::getline(lines, line);) {
        if (line.rfind("pen ", 0) == 0) heavy = line == "pen 2";
        int x = 0, y = 0, w = 0, h = 0;
        if (heavy && std::sscanf(line.c_str(), "rect %d %d %d %d", &x, &y, &w, &h) == 4) blocks.push_back({x, x + w});
      }
      ASSERT_FALSE(blocks.empty());
      std::vector<std::set<int>> held(blocks.size());
      for (const PlacedText& t : PlacedTexts(draw)) {
        if (!series.count(t.text)) continue;
        for (size_t b = 0; b < blocks.size(); ++b)
          if (t.x >= blocks[b].first && t.x < blocks[b].second) held[b].insert(series[t.text]);
      }
      for (size_t b = 0; b < blocks.size(); ++b) EXPECT_EQ(held[b].size(), 1u) << "block " << b + 1;
    }
  }
}

// The dimensions line of the check reads on to its unit in Word ("… ＝
// 1.40 × 1.40 × 0.15 m"): the page's tab stops set a short text far from it.
TEST_F(TypeWord, PrecastDimensionsStandNextToTheirUnit) {
  for (const PrecastCase& c : kPrecast) {
    if (c.type != 22 && c.type != 9) continue;
    SCOPED_TRACE(c.title);
    Body b = typetest::Precast(c.type, c.title, c.v, c.td);
    const std::string name = "precast-dims-" + std::to_string(c.type);
    Write(b, name);
    pugi::xml_document doc;
    const std::string xml = testsupport::ReadZipEntry(pf_.Path() / (name + ".docx"), "word/document.xml");
    ASSERT_TRUE(doc.load_string(xml.c_str()));
    bool seen = false;
    for (const pugi::xpath_node& p : doc.select_nodes("//w:p")) {
      std::string t;
      for (const pugi::xpath_node& r : p.node().select_nodes(".//w:t | .//w:tab"))
        t += std::string(r.node().name()) == "w:tab" ? "\t" : r.node().text().get();
      if (t.find(c.dims) == std::string::npos) continue;
      seen = true;
      EXPECT_NE(t.find(std::string(c.dims) + " m"), std::string::npos) << t;
      EXPECT_EQ(t.rfind("寸法　(", 0), 0u) << t;
    }
    EXPECT_TRUE(seen);
  }
}

}  // namespace

// The worked lines of the block pages in a gravitational Word document keep
// the decimals the design holds their numbers to (tf to two, loads, moments
// and shears to three, q to one), as the printed pages do. Cross block on
// supports, arms 2.0 m (1.0 / 1.0) and 1.2 m (0.6 / 0.6), widths 400 and
// 300, Td 15.04 tf carried by both directions apart (rule 4), by hand:
//   A = 0.4 x 2.00 + 0.3 x 1.20 - 0.4 x 0.3 = 1.04 m2,
//   q = RU(15.04 / 1.04 = 14.46, 1) = 14.5 <= qa = 14.5 (with one decimal
//   fewer: "15.0 / 1.04 = 15", while 15.0 / 1.04 = 14.4);
//   w1 = 15.04 / (2 x 2.00) = 3.760, w2 = 15.04 / (2 x 1.20) = 6.267 tf/m;
//   Mmax1 = 3.760 x 1.00^2 / 2 = 1.880, Smax1 = 3.760 x (1.00 - 0.200) = 3.008;
//   Mmax2 = 6.267 x 0.60^2 / 2 = 1.128, Smax2 = 6.267 x (0.60 - 0.150) = 2.820.
// The SI document keeps its one format per value.
TEST_F(TypeWord, GravitationalBlockPagesKeepTheDecimalsOfTheirWorkedLines) {
  // On supports, both directions apart, sections 400 x 350 and 300 x 300.
  const auto cross = [](float td, float qa, int16_t hosei) {
    Body b = typetest::Gravitational(CrossBlock(), td, qa);
    b.h.Hosei = hosei;
    b.h.Kouzou = 0;
    b.h.Type_w = 3;
    b.h.Type_Danmen = 1;
    b.h.DanmenKeijou[1][2] = 300;
    b.h.DanmenKeijou[2][2] = 300;
    b.h.DanmenKeijou[3][2] = 240;
    return b;
  };
  Body b = cross(15.04f, 14.5f, 0);
  typetest::Shape(b.h, 2, 0, 0, 0.6f, 0.6f);
  ASSERT_TRUE(b.Design());
  InOrder(Write(b, "cross-gravitational", 1, 1),
          {"地盤の許容支持力度　qa ＝14.5(tf/m²)", "縦梁長 L1 ＝2.00m　横梁長 L2 ＝1.20m",
           "＝0.400×2.00＋0.300×1.20－0.400×0.300", "　＝1.04m²", "Td＝15.04tf/本",
           "q ＝Td／A ＝15.04／1.04＝14.5≦qa ＝14.5　OK", "Td＝15.04tf/本　梁幅 b ＝0.400m",
           "荷重長lh ＝2.00m　等分布荷重 w1 ＝3.760(tf/m)", "荷重長lw ＝1.20m　等分布荷重 w2 ＝6.267(tf/m)",
           "張出し長l1a＝1.00m　等分布荷重 w1 ＝3.760tf/m", "Mmax ＝1.880(tf･m)", "xs ＝0.200m", "Smax ＝3.008(tf)",
           "縦梁　w1 ＝3.760　Mmax ＝1.880(tf･m)　Smax ＝3.008(tf)",
           "横梁　w2 ＝6.267　Mmax ＝1.128(tf･m)　Smax ＝2.820(tf)", "張出し長l2a＝0.60m　等分布荷重 w2 ＝6.267tf/m",
           "Mmax ＝1.128(tf･m)　（Mmax2 ＝1.128）", "xs ＝0.150m", "Smax ＝2.820(tf)　（Smax2 ＝2.820）"});

  // Corrected by 10.4 degrees, Td' = 15.6 x cos 10.4 = 15.34 stands so on
  // the shape page too: A = 0.4 x 2.00 + 0.3 x 1.00 - 0.4 x 0.3 = 0.98, q =
  // RU(15.34 / 0.98 = 15.65, 1) = 15.7 <= 16.4.
  Body c = cross(15.6f, 16.4f, 1);
  c.h.Hosei_H = 10.4f;
  ASSERT_TRUE(c.Design());
  InOrder(Write(c, "cross-gravitational-corrected", 1, 1),
          {"アンカー設計力　Td ＝15.60(tf/本)", "補正後の設計力　Td’ ＝15.34(tf/本)",
           "q ＝Td'／A ＝15.34／0.98＝15.7≦qa ＝16.4　OK", "Td'＝15.34tf/本　梁幅 b ＝0.400m"});

  Body si = CrossBlock();
  si.h.Kouzou = 0;
  si.h.Hosei = 0;
  si.h.Type_w = 3;
  si.h.SekkeiAnchor = si.h.HoseiAnchor = 150.4f;
  ASSERT_TRUE(si.Design());
  InOrder(Write(si, "cross-si", 1, 2), {"q ＝Td／A ＝150.4／", "Td＝150.4kN/本", "等分布荷重 w1 ＝37.60(kN/m)"});
}

// A precast check in a gravitational Word document keeps the decimals its
// worked lines take, as the printed page does. The close beam CB-2 (Ta 150
// kN = 150 / 9.80665 = 15.30 tf, A 1.050 m2) under Td 15.39 tf turned by
// 10.4 degrees: Td' = 15.39 x cos 10.4 = 15.14, q = RU(15.14 / 1.050 =
// 14.42, 1) = 14.5 = qa; with the SI formats the line read
// "15.1／1.050＝15", while 15.1 / 1.050 = 14.4.
TEST_F(TypeWord, GravitationalPrecastCheckKeepsTheDecimalsOfItsWorkedLines) {
  Body b = typetest::Precast(9, "クロースビーム", {"", "CB-2", 150, 1.05, 0.18, 20, 150, 70}, 15.39f);
  b.h.Hosei = 1;
  b.h.Hosei_H = 10.4f;
  b.h.HoseiAnchor = 15.14f;
  b.h.q = 14.5f;
  b.h.Siji = 14.5f;
  InOrder(Write(b, "precast-gravitational", 1, 1),
          {"Td ＝15.39(tf/本)", "Td’ ＝15.14(tf/本)", "qa ＝14.5(tf/m²)", "Ta ＝15.30tf/本　受圧面積　A ＝1.050m²",
           "Td’ ＝15.14≦Ta ＝15.30tf/本　OK", "q ＝ Td’／A ＝15.14／1.050＝14.5(tf/m²)",
           "Td'＝15.14tf/本　受圧面積　A ＝1.050m²", "q ＝Td'／A ＝14.5≦qa ＝14.5tf/m²　OK",
           "したがって、クロースビーム  CB-2 を採用する。"});
  // SI keeps its one format per value.
  Body si = typetest::Precast(9, "クロースビーム", {"", "CB-2", 150, 1.05, 0.18, 20, 150, 70}, 140.04f);
  InOrder(Write(si, "precast-si", 1, 2), {"Td ＝140.0(kN/本)", "Ta ＝150.0kN/本", "q ＝ Td／A ＝140.0／1.050＝134(kN/m²)"});
}
