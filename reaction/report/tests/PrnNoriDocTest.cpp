// The Word slope-frame report over the delivered templates: the chapters in
// their order and numbers, the values as the print values hold them in the
// formats of the pages, the limit-state chapter's branches, the list pages,
// and a template that cannot be read or a cancel ending the output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/WordFills.h"

#include "reaction/report/tests/TextOrder.h"
#include "reaction/report/tests/WrittenDocx.h"
#include "reaction/report/tests/FrameWordFixture.h"
#include "reaction/limitstate/tests/SeinouFixture.h"

using framefix::Frame;

namespace {

struct FrameWord : ::testing::Test {
  testsupport::TestProgramFolder prog;
  word::KorvelWord w;
  Frame f;
  framefix::Written Run() {
    return framefix::Write(f, w, prog, (prog.Path() / "report.docx").string());
  }
  // A document still being written is written out: it shows no placeholder
  // left unfilled, nor an exponent apart from its unit.
  void TearDown() override {
    if (w.OutputState() != word::StateWriting) return;
    w.EndDocument();
    ASSERT_TRUE(std::filesystem::exists(w.WrittenPath()));
    EXPECT_EQ(reporttest::DocxFaults(w.WrittenPath()), std::vector<std::string>{});
    testsupport::KeepCopy(w.WrittenPath(), "report.docx");
  }
};

using reporttest::InOrder;

TEST_F(FrameWord, CastInPlaceFrameByAllowableStress) {
  const auto r = Run();
  ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written) << (r.missing.empty() ? "" : r.missing.front());
  InOrder(r.text, {"のり枠工の設計計算報告書", "(現場打コンクリート枠工)", "地区名　：　北地区", "Td = 300.0 kN/本",
                   "スパン数 n = 2", "18.0 N/mm²", "0.330 N/mm²", "1.20 N/mm²", "180.0 N/mm²", "29.76", "783.5",
                   "D19-3本", "859.5", "176.2", "5.71", "1.211", "1.016", "D13", "150", "OK",
                   "※せん断応力度は、十分なスターラップを配置してせん断力を受けさせているため安全と判断する。",
                   "のり枠工の設計計算", "アンカー1本あたりの荷重を負担するのり枠長で均等配分する。", "（ℓ：アンカー1本あたりの荷重を負担するのり枠長）",
                   "許容応力度設計法(仕様規定型)にて、のり枠の安全性を検討する。", "2.1　のり枠の形状寸法",
                   "2.3　許容応力度", "3．地盤支持力の検討", "q = Td / A = 300.0 / 2.60 = 115 kN/m²　≦　qa = 200",
                   "OK", "4．荷重および断面力", "4.1　作用荷重", "lh = 6.30 m", "w1 = Td / (lh + lw) = 300.0 / (6.30 + 6.30) = 23.81 kN/m",
                   "(1)　縦梁", "l1b = 0.80 m", "1 / 8 × w", "5 / 8 × w", "Mmax = 29.76 kN･m",
                   "(2)　横梁", "(3)　設計に用いる断面力", "Mmax = 29.76 kN･m　Smax = 71.43 kN",
                   "5．応力度の照査", "As = 859.5 mm²", "p = As / (b × d) = 0.0125", "5.2　曲げ応力度", "176.2 N/mm²", "≦　σsa = 180.0",
                   "OK", "5.71 N/mm²", "≦　σca = 6.0", "τc = ", "1.211 N/mm²", "＞　τca = 0.330", "OUT",
                   "スターラップの検討", "As = 253.40 mm²　≧　210.37 mm²　…　OK", "6．支圧応力度の検討",
                   "支圧面積　Aa = u² − π × D² / 4 = 200² − π × 90² / 4 = 33638 mm²",
                   "全面積　A = b1 × b2 = 300 × 300 = 90000 mm²", "σba1 = (0.25 + 0.05 × A / Aa) × σck = 6.90 N/mm²",
                   "σb = Td / Aa = 300.0 × 103 / 33638 = 8.92 N/mm²", "＞　σba = 6.90 N/mm²　…　OUT",
                   "7．アンカープレートの検討", "Td/4 が作用し", "=   24.5  (mm)", "t = 28 mm", "8．鉄筋の継手",
                   "ld = 720 mm"});
  // the load-sharing sentences that do not apply are left empty; the
  // sharing ratios of the elastic model are no part of the supported one
  EXPECT_EQ(r.text.find("#荷重負担2#"), std::string::npos);
  EXPECT_EQ(r.text.find("Td × Dv"), std::string::npos);
}

// Each load and force stands beside the formula it comes from. Two spans of
// 2.5 m, ends 0.5 and 0.8 m, Td = 300 kN shared by both beams less the
// crossing b = 0.3 m: w = 300 / (6.3 + 6.3 - 0.3) = 24.39 kN/m; the inner
// support Mc = 24.39 x 2.5² / 8 = 19.05, the longer end Ma = 24.39 x 0.8² / 2
// = 7.80 kN·m; Sc = 5/8 x 24.39 x 2.5 = 38.11, Sa = 24.39 x 0.8 = 19.51 kN.
// Gravitationally, Td = 30 tf, with the three decimals the design keeps:
// w = 2.439 tf/m, Mc = 2.439 x 6.25 / 8 = 1.905, Ma = 2.439 x 0.64 / 2 =
// 0.780 tf·m, Sc = 3.811, Sa = 2.439 x 0.8 = 1.951 tf (two decimals put
// 1.95 beside 2.44 x 0.8 = 1.952 and 1.91 beside 2.44 x 6.25 / 8 = 1.906).
TEST_F(FrameWord, LoadsAndSectionForcesStandBesideTheirFormulas) {
  const struct {
    int16_t unit;
    double td;
    float w, mc, ma, sc, sa;
    std::vector<std::string> lines;
  } cases[] = {
      {2, 300, 24.39f, 19.05f, 7.8f, 38.11f, 19.51f,
       {"負担幅　b = 0.300 m", "w1 = Td / ((lh + lw) − b) = 300.0 / ((6.30 + 6.30) − 0.300) = 24.39 kN/m",
        "w2 = Td / ((lh + lw) − b) = 300.0 / ((6.30 + 6.30) − 0.300) = 24.39 kN/m", "(1)　縦梁",
        "Mc = 1 / 8 × w × l1² = 19.05 kN･m", "Ma = w × l1b² / 2 = 7.80 kN･m", "Sc = 5 / 8 × w × l1 = 38.11 kN",
        "Sa = w × l1b = 19.51 kN", "(2)　横梁", "Mc = 1 / 8 × w × l2² = 19.05 kN･m", "Ma = w × l2b² / 2 = 7.80 kN･m"}},
      {1, 30, 2.439f, 1.905f, 0.78f, 3.811f, 1.951f,
       {"w1 = Td / ((lh + lw) − b) = 30.00 / ((6.30 + 6.30) − 0.300) = 2.439 tf/m", "(1)　縦梁",
        "Mc = 1 / 8 × w × l1² = 1.905 tf･m", "Ma = w × l1b² / 2 = 0.780 tf･m", "Sc = 5 / 8 × w × l1 = 3.811 tf",
        "Sa = w × l1b = 1.951 tf", "(2)　横梁", "Mc = 1 / 8 × w × l2² = 1.905 tf･m"}},
  };
  for (const auto& c : cases) {
    f.st.Unit = c.unit;
    auto& v = f.p;
    v.PrnTd = v.PrnTdDash = c.td;
    v.PrnTypeW = 2;
    v.PrnW = {c.w, c.w, c.w};
    v.PrnMmaxC = {c.mc, c.mc, c.mc};
    v.PrnMmaxA = {c.ma, c.ma, c.ma};
    v.PrnSmaxC = {c.sc, c.sc, c.sc};
    v.PrnSmaxA = {c.sa, c.sa, c.sa};
    const auto r = Run();
    ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written) << (r.missing.empty() ? "" : r.missing.front());
    InOrder(r.text, c.lines);
  }
}

// One carrying beam: its own load setting chooses the three lines, with the
// half-width 1 of the Word pages; the continuous slab shares by its virtual
// beams where the frames share by their lengths.
TEST_F(FrameWord, OneCarryingBeamSharesTheLoadByItsOwnSetting) {
  const struct {
    int16_t hanType, buntan, lh, lw;
    const char *line1, *line2, *line3;
  } cases[] = {
      {1, 2, 1, 2, "応力計算は縦梁において行うものとする。",
       "ただし、アンカー荷重は縦梁の1方向の梁で負担するものとし、作用荷重は、全ア", "ンカー力をのり枠長で均等配分する。"},
      {1, 2, 2, 1, "応力計算は縦梁において行うものとする。",
       "ただし、アンカー荷重は縦梁の1方向の梁で負担するものとし、作用荷重は、連続",
       "梁と考え、1本のアンカー力をスパン長で均等配分する。"},
      {1, 3, 2, 1, "応力計算は横梁において行うものとする。",
       "ただし、アンカー荷重は横梁の1方向の梁で負担するものとし、作用荷重は、全ア", "ンカー力をのり枠長で均等配分する。"},
      {1, 3, 1, 2, "応力計算は横梁において行うものとする。",
       "ただし、アンカー荷重は横梁の1方向の梁で負担するものとし、作用荷重は、連続",
       "梁と考え、1本のアンカー力をスパン長で均等配分する。"},
      {5, 2, 1, 2, "応力計算は縦梁において行うものとする。",
       "ただし、アンカー荷重は縦梁の1方向の梁で負担するものとし、作用荷重は、全ア", "ンカー力を仮想梁長で均等配分する。"},
  };
  for (const auto& c : cases) {
    f.p.PrnHanType = c.hanType;
    f.p.PrnBuntan = c.buntan;
    f.p.PrnTypeLh = c.lh;
    f.p.PrnTypeLw = c.lw;
    const auto r = Run();
    ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written) << (r.missing.empty() ? "" : r.missing.front());
    SCOPED_TRACE(std::to_string(c.hanType) + "/" + std::to_string(c.buntan) + "/" + std::to_string(c.lh));
    InOrder(r.text, {c.line1, c.line2, c.line3, "許容応力度設計法"});
  }
}

TEST_F(FrameWord, SprayedFrameWithTwoSectionsAndTheSslPlate) {
  f.Sprayed();
  const auto r = Run();
  ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written);
  // no ground bearing: loads 3, the vertical beams 4, the horizontal 5; the
  // SSL plate has no bearing chapter: the plate 6, the joints 7
  InOrder(r.text, {"(吹　付　枠　工)", "モルタル", "縦梁", "D19-3本 (859.5)", "D13-2本 (253.4)", "61.37", "横梁",
                   "181.5", "OUT", "3．荷重および断面力", "4．応力度の照査(縦梁)", "As' / As = 0.29",
                   "p' = 0.0037", "x = k × d = 100.3", "4.2　曲げ応力度", "5．応力度の照査(横梁)", "5.2　曲げ応力度",
                   "σs = 181.5 N/mm²　＞　σsa = 180.0",
                   "OUT", "6．アンカープレートの検討", "(Mr)max = 2210　≧　(Mt)max = 1830　より Mmax = 2210",
                   "6 × 2210　×　1.5", "使用板厚　28 mm", "7．鉄筋の継手"});
  EXPECT_EQ(r.text.find("支圧応力度の検討"), std::string::npos);
  EXPECT_EQ(r.text.find("地盤支持力"), std::string::npos);
}

TEST_F(FrameWord, FrameVerifiedByTheLimitStateMethod) {
  f.LimitState();
  const auto r = Run();
  ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written) << (r.missing.empty() ? "" : r.missing.front());
  InOrder(r.text, {"使用材料（限界状態設計法）", "22.0 kN/mm²", "ε'csd", "150 ×10⁻⁶", "材料係数 γs (鉄筋)",
                   "1.00", "－", "1.15", "30.48", "72.36", "D19", "3", "D13", "150", "0.01246", "≦0.02283", "0.62",
                   "115.32", "≦245.10", "0.72", "0.35", "OK", "限界状態設計法により", "3．地盤支持力の検討",
                   "4．荷重および断面力", "5．限界状態設計法による照査", "b = 300 mm　h = 300 mm　d = 230 mm",
                   "D1 = 90 mm", "SD345 D19　φ = 19 mm　3 本　As = 859.5 mm²",
                   "せん断補強筋としてスターラップを配置する。", "φw = 13 mm", "Aw = 253.4 mm²", "中心間隔 cs = 90 mm",
                   "5.2　安全係数", "5.3　設計断面力", "Md = γa × M' = 30.48 kN･m　(M' = 25.40 kN･m)",
                   "5.4　曲げ耐力の照査", "= 0.81　∴α=0.68　→　α = 0.68", "= 0.0045　∴ε'cu=0.0035",
                   "p = 0.01246 ≦ 0.75pb　より、引張鉄筋が先に降伏することになる。　… OK", "= 0.95　∴k1=0.85",
                   "Mud = Mu / γb = 54.73 kN･m　(γb = 1.10)", "1.15 × 30.48 / 54.73 = 0.62　≦　1.0　…　OK",
                   "5.5　せん断耐力の照査", "fvcd = 0.48 N/mm²", "= 37.62 kN", "253.4 × 345 × 200.0 / 150 / 1.10 × 10⁻³ = 77.70 kN",
                   "Vyd = Vcd + Vsd = 37.62 + 77.70 = 115.32 kN", "(4)　腹部コンクリートの斜め圧縮破壊",
                   "Vyd = 115.32 ≦ Vwcd　より、せん断補強筋が先に降伏することになる。　… OK",
                   "1.15 × 72.36 / 115.32 = 0.72　≦　1.0　…　OK", "5.6　使用限界状態の照査",
                   "引張鉄筋のかぶり c = 50 mm 一般の環境", "wa = 0.0050 × c = 0.0050 × 50 = 0.250 mm", "= 120.50 N/mm²", "= 0.180 mm",
                   "1.00 × 0.180 / 0.250 = 0.72　≦　1.0　…　OK", "Vd = 50.20 kN　＞　0.7 × Vcd = 0.7 × 50.10 = 35.07 kN",
                   "せん断ひび割れの検討が必要である。", "= 35.20 N/mm²", "1.00 × 35.20 / 120 = 0.35　≦　1.0　…　OK",
                   "6．支圧応力度の検討", "f'ck = 18.0", "7．アンカープレートの検討", "8．鉄筋の継手",
                   "= 1.640 N/mm²", "c = min(かぶり 50、あき / 2 = 71 / 2) = 36 mm",
                   "kc = 2.930　より　α = 0.6", "重ね継手長　ld = 600 mm"});
  // a verdict that was not made writes nothing: the bending check without its template
  f.item->ResMoment->Syousa_p_Hantei = vb::kNotEnteredInt;
  f.item->ResSendanHibi->Vcd7Hantei = 0;
  const auto r2 = Run();
  EXPECT_EQ(r2.text.find("γi × Md / Mud"), std::string::npos);
  EXPECT_EQ(r2.text.find("曲げ耐力の照査は行わない"), std::string::npos);
  EXPECT_NE(r2.text.find("せん断ひび割れの検討を省略できる。"), std::string::npos);
  EXPECT_EQ(r2.text.find("σwpd"), std::string::npos);
}

// The chapter over the beam the limit-state check works out by hand (b 300,
// d 240, four D13, two legs of D10 at 250; SeinouFixture.h and its worked
// check): each page's formula is the one its number comes from.
//   Mu = 0.3 x 0.24² x 0.00704 x 345000 x (1 − 0.4 / (0.8 x 0.85) x 0.00704 x 345 / 13.85)
//      = 41.970 x 0.89684 = 37.64 kN·m (1.7 x k1 in place of β x k1 / k2 would give 36.88);
//   Vsd = 142.7 x 345 x 208.7 / 250 / 1.1 = 37362 N = 37.36 kN, Vyd = 33.83 + 37.36 = 71.19;
//   w = 1.1 x 1.0 x 0.9 x 1 x (4 x 54 + 0.7 x (69 − 12.7)) x (82.22 / 200000 + 150e-6)
//     = 0.99 x 255.41 x 0.00056110 = 0.142 mm (without 1.1: 0.129);
//   σwpd = (48.00 − 47.65) x 10³ x 250 / (142.7 x 208.7) = 2.94 N/mm² (0.7 Vcd in place of Vcd would give 122.9);
//   lap joint: c = min(54, (69 − 12.7) / 2 = 28) = 28, kc = 28 / 12.7 + 15 x 142.7 / (250 x 12.7)
//     = 2.205 + 0.674 = 2.879 (φ printed as 13 gave 2.154 + 0.659 = 2.812), α 0.6,
//     ld = 0.6 x 345 x 12.7 / (4 x 1.479) = 444.4 -> 445 (with 13: 454.9).
// The frame's limit-state values from the check of that beam.
void WorkedBeam(Frame& f, bool stirrups = true) {
  lstest::Beam t;
  if (!stirrups) t.stirrup.IsSelect = vb::vbFalse;
  t.Run();
  ASSERT_EQ(t.res.ResSeinouList->Count(), 1);
  f.LimitState();
  f.in.stirrupSelect = stirrups;
  f.item = t.res.ResSeinouList->item(1);
  // the bars are read from the frame's own table, which outlives the check
  f.bars = t.tables;
  f.item->ResTekkinInf->BarTables(&f.bars);
  f.p.PrnResSeinouItem = f.item;
  f.p.PrnResWakuInf = t.res.WakuInfo;
  f.p.PrnSeinouKeisuu = std::make_shared<CDataSeinouKeisuu>(t.k);
  f.p.PrnMdashMoment = t.res.Mdash_Moment;
  f.p.PrnVdashSendan = t.res.Vdash_Sendan;
  f.p.PrnMdashMageHibi = t.res.Mdash_MageHibi;
  f.p.PrnVdashSendanHibi = t.res.Vdash_SendanHibi;
  f.p.PrnMdMoment = t.res.Md_Moment;
  f.p.PrnVdSendan = t.res.Vd_Sendan;
  f.p.PrnMdMageHibi = t.res.Md_MageHibi;
  f.p.PrnVdSendanHibi = t.res.Vd_SendanHibi;
  f.p.PrnResSeinouList = t.res.ResSeinouList;
}

TEST_F(FrameWord, LimitStatePagesOfAWorkedBeamShowTheirFormulas) {
  WorkedBeam(f);
  const auto r = Run();
  ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written) << (r.missing.empty() ? "" : r.missing.front());
  // M' already holds the load factor: Md = γa M' = 1.0 x 10.80. Of the
  // serviceability factors γb 5 is the one of the shear cracking; the steel
  // has none.
  InOrder(r.text, {"5.2　安全係数", "材料係数 γs (鉄筋)", "1.00", "－", "部材係数 γb (せん断ひび割れ)", "1.00",
                   "5.3　設計断面力", "Md = γa × M' = 10.80 kN･m　(M' = 10.80 kN･m)",
                   "Vd = γa × V' = 57.60 kN　(V' = 57.60 kN)", "Md = γa × M' = 9.00 kN･m　(M' = 9.00 kN･m)",
                   "5.4　曲げ耐力の照査", "f'cd = f'ck / γc = 13.85 N/mm²",
                   "pb = α × ε'cu / (ε'cu + fyd / (Es × 10³)) × f'cd / fyd = 0.01829",
                   "0.75 × pb = 0.01372", "p = 0.00704 ≦ 0.75pb", "k1 = 0.85　　k2 = 0.4",
                   "Mu = p × b × d² × fyd × (1 − k2 / (β × k1) × p × fyd / f'cd) × 10⁻⁶",
                   "(b = 300、d = 240、p = 0.00704、fyd = 345、f'cd = 13.85)　= 37.64 kN･m",
                   "Mud = Mu / γb = 32.73 kN･m　(γb = 1.15)", "1.20 × 10.80 / 32.73 = 0.40　≦　1.0　…　OK",
                   "5.5　せん断耐力の照査", "Vcd = βd × βp × fvcd × b × d / γb = 33.83 kN",
                   "Vsd = Aw × fwyd × z / s / γb = 142.7 × 345 × 208.7 / 250 / 1.10 × 10⁻³ = 37.36 kN",
                   "Vyd = Vcd + Vsd = 33.83 + 37.36 = 71.19 kN", "Vwcd = fwcd × b × d / γb = 257.54 kN",
                   "1.20 × 57.60 / 71.19 = 0.98　≦　1.0　…　OK", "5.6　使用限界状態の照査",
                   "許容ひび割れ幅 wa は、引張鉄筋のかぶり c = 54 mm を用いて、「一般の環境」として求める。",
                   "wa = 0.0050 × c = 0.0050 × 54 = 0.270 mm",
                   "σse = Md / (As × j × d) = 9.00 × 10⁶ / (506.8 × 0.900 × 240) = 82.22 N/mm²",
                   "w = 1.1 × k1 × k2 × k3 × {4c + 0.7(cs − φ)} × (σse / (Es × 10³) + ε'csd)",
                   "k1 = 1.00、k2 = 0.90、k3 = 1 (鉄筋1段)、c = 54、cs = 69、φ = 12.7、σse = 82.22",
                   "= 0.142 mm", "1.00 × 0.142 / 0.270 = 0.53　≦　1.0　…　OK",
                   "Vd = 48.00 kN　≧　0.7 × Vcd = 0.7 × 47.65 = 33.36 kN",
                   "σwpd = (Vd − Vcd) × s / (Aw × z) = (48.00 − 47.65) × 10³ × 250 / (142.7 × 208.7) = 2.94 N/mm²",
                   "1.00 × 2.94 / 120 = 0.03　≦　1.0　…　OK", "8．鉄筋の継手",
                   "主鉄筋　D13 − 4 本　φ = 12.7 mm", "c = min(かぶり 54、あき / 2 = 56 / 2) = 28 mm",
                   "kc = c / φ + 15 × At / (s × φ) = 28 / 12.7 + 15 × 142.7 / (250 × 12.7) = 2.879",
                   "kc = 2.879　より　α = 0.6", "ld = α × fyd × φ / (4 × fbod) = 0.6 × 345 × 12.7 / (4 × 1.479)",
                   "重ね継手長　ld = 445 mm"});
}

// The same beam without stirrups: the chapter leaves out the stirrups'
// pages and works its shear from the concrete alone, by hand:
//   Vcd = 1.43 x 0.89 x 0.48 x 300 x 240 / 1.30 = 33834 N = 33.83 kN, Vyd =
//   Vcd + 0 = 33.83, γi Vd / Vyd = 1.20 x 57.60 / 33.83 = 2.043, rounded up
//   2.05 > 1.0: OUT; shear cracking Vcd = 1.43 x 0.89 x 0.52 x 72000 / 1.00
//   = 47.65, Vd 48.00 >= 0.7 x 47.65 = 33.36: required, and without
//   stirrups the section is to be rearranged; lap joint kc = c / φ = 28 /
//   12.7 = 2.205 (no stirrup term), α 0.7, ld = 0.7 x 345 x 12.7 / (4 x
//   1.479) = 518.4, rounded up 519.
TEST_F(FrameWord, LimitStatePagesOfABeamWithoutStirrups) {
  WorkedBeam(f, false);
  const auto r = Run();
  ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written) << (r.missing.empty() ? "" : r.missing.front());
  // the head's row of the chosen arrangement: no stirrup ratios, the shear
  // cracking to be checked
  InOrder(r.text, {"照査結果（採用した配筋）", "D13\n4\n-\n-\n0.00704\n≦0.01372\n0.40\n-  \n-  \n2.05\n0.53\n要検討\nOUT",
                   "5.1　設計条件", "主鉄筋　SD345 D13", "スターラップを配置しないため、せん断補強筋は検討しない。",
                   "配置幅 220 mm　かぶり c = 54 mm　中心間隔 cs = 69 mm　あき a = 56 mm", "5.5　せん断耐力の照査",
                   "Vcd = βd × βp × fvcd × b × d / γb = 33.83 kN", "スターラップを配置しないため、Vsd = 0 とする。",
                   "Vyd = Vcd + Vsd = 33.83 + 0.00 = 33.83 kN",
                   "スターラップを配置しないため、腹部コンクリートの斜め圧縮破壊の照査は行わない。",
                   "1.20 × 57.60 / 33.83 = 2.05　＞　1.0　…　OUT", "5.7　せん断ひび割れの照査",
                   "Vcd = βd × βp × fvcd × b × d / γb = 47.65 kN", "0.7 × Vcd = 0.7 × 47.65 = 33.36 kN",
                   "せん断ひび割れの検討が必要である。", "配筋を見直すこと。", "8．鉄筋の継手",
                   "kc = c / φ = 28 / 12.7 = 2.205", "kc = 2.205　より　α = 0.7",
                   "ld = α × fyd × φ / (4 × fbod) = 0.7 × 345 × 12.7 / (4 × 1.479)", "重ね継手長　ld = 519 mm"});
  const std::string chapter = r.text.substr(r.text.find("5．限界状態設計法による照査"));
  for (const char* absent : {"Vsd = Aw", "Vwcd", "σwpd", "15 × At"})
    EXPECT_EQ(chapter.find(absent), std::string::npos) << absent;
}

// The anchor force corrected by its two angles: Td' = Td cos ζ cos φ =
// 300 x cos 10° x cos 20° = 300 x 0.984808 x 0.939693 = 277.6 kN, the force
// the pages after it carry.
TEST_F(FrameWord, CorrectedAnchorForceStandsBesideItsFormula) {
  f.p.PrnHosei = 2;
  f.p.PrnHoseiH = 10;
  f.p.PrnHoseiV = 20;
  f.p.PrnTdDash = 277.6f;
  const auto r = Run();
  ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written) << (r.missing.empty() ? "" : r.missing.front());
  InOrder(r.text, {"アンカー傾角による補正　ζ = 10.0 °　φ = 20.0 °",
                   "Td' = Td × cos(ζ) × cos(φ) = 300.0 × cos(10.0°) × cos(20.0°) = 277.6 kN/本",
                   "q = Td' / A = 277.6 / 2.60"});
}

// The frame as a beam on elastic foundation carrying one set of values: an
// anchor force p = 100 kN on the infinite beam with β = 1.25 m⁻¹ gives
// Mmax = p / (4β) = 20.00 kN·m; at the check position x = 0.300 m the shear
// is p / 2 × e^(−0.375) × cos 0.375 = 50 × 0.687289 × 0.930508 = 31.98 kN.
TEST_F(FrameWord, ElasticFoundationPagesStandBesideTheirFormulas) {
  auto& v = f.p;
  v.PrnKouzou = 2;
  v.PrnKajuuBuntan = 2;
  v.PrnJiban = 0.5;
  v.PrnHariDan = 2.5;
  v.PrnP = {100, 100, 100};
  v.PrnBeta = {1.25f, 1.25f, 1.25f};
  v.PrnSmaxX = {0.3f, 0.3f, 0.3f};
  v.PrnSmax = {31.98f, 31.98f, 31.98f};
  v.PrnMmaxHoseiMae = {20, 20, 20};
  v.PrnMmaxHosei = 0;
  const auto r = Run();
  ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written) << (r.missing.empty() ? "" : r.missing.front());
  InOrder(r.text, {"K = 0.5 ×104 kN/m³", "E = 2.5 ×10^7 kN/m²", "梁は弾性床上の梁として", "K0 = 0.5 ×104 kN/m³ (= 5000 kN/m³)",
                   "E = 2.5 ×10^7 kN/m²", "梁に作用する集中荷重　p = 100.00 kN",
                   "Mmax = p / (4β) = 100.00 / (4 × 1.25) = 20.00 kN･m", "照査位置 x = 0.300 m、β = 1.25 m⁻¹",
                   "Smax = p / 2 × e^(−βx) × cos βx = 100.00 / 2 × e^(−1.25 × 0.300) × cos(1.25 × 0.300) = 31.98 kN"});
  // In the gravitational system K is held in kgf/cm³ itself and E in
  // 10^5 kgf/cm², as the design works them: no 10^4 and 10^7 beside them.
  // β is held per cm there; the pages name it in m⁻¹, so 0.0125 cm⁻¹ is
  // 1.25 m⁻¹ and 100.00 tf / (4 x 1.25 m⁻¹) = 20.00 tf·m.
  f.st.Unit = 1;
  v.PrnJiban = 5.0;
  v.PrnBeta = {0.0125f, 0.0125f, 0.0125f};
  const auto g = Run();
  ASSERT_EQ(g.outcome, PrnRtnDoc::Outcome::Written);
  InOrder(g.text, {"K = 5.0  kgf/cm³", "E = 2.5 ×10^5 kgf/cm²", "梁は弾性床上の梁として", "K0 = 5.0  kgf/cm³ (= 5.0 kgf/cm³)",
                   "E = 2.5 ×10^5 kgf/cm²", "β = (K × b / (4 × E × I))^(1/4) = 1.25 m⁻¹",
                   "Mmax = p / (4β) = 100.000 / (4 × 1.25) = 20.00 tf･m", "照査位置 x = 0.300 m、β = 1.25 m⁻¹"});
  EXPECT_EQ(g.text.find("×10^7"), std::string::npos);
}

// ΔM' = p h / 8000 = 100 x 200 / 8000 = 2.50 kN·m against its limit ΔM'' =
// Mmax / 10 = 2.50: equal, the design keeps ΔM' (it limits only when 10 ΔM'
// passes Mmax), so the line says ≦; with Mmax 24.00 the limit 2.40 applies.
TEST_F(FrameWord, ElasticMomentCorrectionComparesWithItsLimitAsTheDesignDoes) {
  auto& v = f.p;
  v.PrnKouzou = 2;
  v.PrnKajuuBuntan = 2;
  v.PrnP = {100, 100, 100};
  v.PrnBeta = {1.0f, 1.0f, 1.0f};
  v.PrnH = {200, 200, 200};
  v.PrnMmaxHosei = 1;
  v.PrnMmaxHoseiLimit = 1;
  v.PrnMmaxHoseichiHari = {2.5f, 2.5f, 2.5f};
  v.PrnMmaxHoseiMae = {25, 25, 25};
  v.PrnMmaxHoseichi10 = v.PrnMmaxHoseichi = {2.5f, 2.5f, 2.5f};
  v.PrnMmax = {22.5f, 22.5f, 22.5f};
  const auto r = Run();
  ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written) << (r.missing.empty() ? "" : r.missing.front());
  InOrder(r.text, {"ΔM' = 2.50 kN･m　≦　ΔM'' = 2.50 kN･m", "ΔM = 2.50 kN･m　M'max = Mmax − ΔM = 22.50 kN･m"});
  v.PrnMmaxHoseiMae = {24, 24, 24};
  v.PrnMmaxHoseichi10 = v.PrnMmaxHoseichi = {2.4f, 2.4f, 2.4f};
  v.PrnMmax = {21.6f, 21.6f, 21.6f};
  const auto limited = Run();
  ASSERT_EQ(limited.outcome, PrnRtnDoc::Outcome::Written);
  InOrder(limited.text, {"ΔM' = 2.50 kN･m　＞　ΔM'' = 2.40 kN･m", "ΔM = 2.40 kN･m　M'max = Mmax − ΔM = 21.60 kN･m"});
}

// K of the loaded width stands with what it is worked from: α = 4, E0 =
// 2800 kN/m², Av = 0.09 m², Bv = √Av = 0.30 m give 4 x 2800 / 0.3 x (0.30 /
// 0.3)^(-3/4) = 37333 kN/m³, which the design keeps as 3.7 x 10^4.
TEST_F(FrameWord, SubgradeReactionOfTheLoadedWidthStandsBesideItsFormula) {
  auto& v = f.p;
  v.PrnKouzou = 2;
  v.PrnKajuuBuntan = 2;
  v.PrnJAlfa = 4;
  v.PrnJEo = 2800;
  v.PrnJAv = 0.09;
  v.PrnJBv = 0.3;
  v.PrnJiban = 3.7;
  const auto r = Run();
  ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written) << (r.missing.empty() ? "" : r.missing.front());
  InOrder(r.text, {"地盤反力係数　K = 3.7 ×104 kN/m³ (= 37000 kN/m³)", "変形係数　E0 = 2800 kN/m²　α = 4",
                   "載荷幅　Bv = 0.3000 (m)　載荷面積　Av = ", "0.0900", " (m²)",
                   "K = α × E0 / 0.3 × (Bv / 0.3)^(-3/4) = 37000 kN/m³"});
  EXPECT_EQ(r.text.find("K0"), std::string::npos);
  // A gravitational project holds E0 in kgf/cm², Av in cm² and Bv in cm,
  // and its K in kgf/cm³: 4 x 28 / 30 x (30 / 30)^(-3/4) = 3.73, kept as 3.7.
  f.st.Unit = 1;
  v.PrnJEo = 28;
  v.PrnJAv = 900;
  v.PrnJBv = 30;
  const auto g = Run();
  ASSERT_EQ(g.outcome, PrnRtnDoc::Outcome::Written) << (g.missing.empty() ? "" : g.missing.front());
  InOrder(g.text, {"変形係数　E0 = 28 kgf/cm²　α = 4", "載荷幅　Bv = 30.00 (cm)　載荷面積　Av = 900", "(cm²)",
                   "K = α × E0 / 30 × (Bv / 30)^(-3/4) = 3.7 kgf/cm³"});
  EXPECT_EQ(g.text.find("E0 = 28 tf"), std::string::npos);
}

// The shear factor of the frame's material is named by that material, as the
// material factor above it is: mortar for a sprayed frame.
TEST_F(FrameWord, TheSafetyFactorTableNamesTheFramesMaterial) {
  f.LimitState();
  f.p.PrnWakuzai = "モルタル";
  const auto r = Run();
  ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written);
  InOrder(r.text, {"材料係数 γc (モルタル)", "部材係数 γb (せん断 モルタル)", "部材係数 γb (せん断 スターラップ)"});
  EXPECT_EQ(r.text.find("コンクリート)"), std::string::npos);
}

// In the gravitational system the frame's Word pages label their values
// by that system, the tables' unit headings too.
TEST_F(FrameWord, GravitationalFrameLabelsItsValuesByItsSystem) {
  f.st.Unit = 1;
  const auto r = Run();
  ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written);
  for (const char* si : {"kN", "N/mm", "N･mm"}) {
    const size_t at = r.text.find(si);
    EXPECT_EQ(at, std::string::npos) << r.text.substr(at > 60 ? at - 60 : 0, 120);
  }
  InOrder(r.text, {"Td = 300.00 tf/本", "Mmax (tf･m)", "σs (kgf/cm²)"});
}

// The bearing page gives Aa in mm² in both systems, so its formula for σb
// carries the power that makes the units meet: 300.0 kN x 10³ / 33638 mm²
// = 8.92 N/mm², but 30.0 tf x 10⁵ / 33638 mm² = 89.18 kgf/cm² (the power is
// a raised run, read here as "10" then its digit). The plate in bending is
// worked in cm there: Px = 30.0 x 10³ / 4 = 7500 kgf on D1 = 9.0 cm and
// D2 = 6.0 cm gives M = 7500 x (9.0 - 6.0) / 2 = 11250 kgf·cm, and the
// thickness line takes u and c in cm beside it, so that its numbers give t':
// √(6 x 11250 / ((20.0 - 2.0) x 1400)) = 1.637 cm, not the 0.52 of 200 and 20.
TEST_F(FrameWord, GravitationalBearingAndPlatePagesMeetTheirUnits) {
  f.st.Unit = 1;
  f.p.PrnTdDash = 30;
  f.p.PrnSb = 89.18f;
  f.p.PrnSba = 69.0f;
  // SEEE plate, u 200, D1 90, D2 60, c 20 mm under Td' 30 tf: Px = 7500 kgf,
  // held M = RHU(7500 / 2 / 10 x (9.0 - 6.0)) = 1125, a tenth of the 11250
  // kgf·cm the page prints, and with σsa 1400 kgf/cm² t' = RU(√(6 x 11250 /
  // ((20.0 - 2.0) x 1400)), 2) = RU(1.637, 2) = 1.64 cm.
  f.p.PrnPPlate = 2;
  f.p.PrnPp = 7500;
  f.p.PrnPM = 1125;
  f.p.PrnPlateSigmaSa = 1400;
  f.p.PrnPtd = 1.64;
  // the chosen 28 mm plate, held in cm
  f.p.PrnPAtsusa = 2.8;
  const auto r = Run();
  ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written);
  InOrder(r.text, {"支圧面積", "= 33638 mm²", "σb = Td / Aa = 30.00 × 105 / 33638 = 89.18 kgf/cm²",
                   "＞　σba = 69.00 kgf/cm²　…　OUT", "アンカープレートの検討", "孔径 D1 = 90 mm",
                   "D2 = 60 mm", "Px = Td / 4 = 30.00 × 10^3 / 4 = 7500 kgf",
                   "M = Px / 2 × (D1 − D2) = 11250 kgf･cm　(D1 = 9.0 cm、D2 = 6.0 cm)",
                   "t = √(6 × M / ((u − c) × σsa))　(σsa = 1400.0 kgf/cm²、u = 20.0 cm、c = 2.0 cm)", "=   1.6  (cm)",
                   "使用板厚　t = 2.8 cm"});
  EXPECT_EQ(r.text.find("× 103 /"), std::string::npos);
}

// The KTB plate of a gravitational project, u 200, c 20, D1 90, D2 60 mm,
// the 28 mm plate held as 2.8 cm, under Td' 30 tf: U = π x 60 = 188.5 mm,
// As = 188.5 x 28 = 5278 mm², τ = RU(30 x 10^5 / 5278 = 568.40, 1) = 568.4
// kgf/cm²; M = 30 x 10^3 / 4 x (90 - 60) / 2 / 10 = 11250 kgf·cm, Z = 28² x
// (200 - 20) / 6 = 23520 mm³, σ = RU(11250 x 10^3 / 23520 = 478.32, 1) =
// 478.4 kgf/cm². The page's lengths are those As and Z are worked with.
TEST_F(FrameWord, GravitationalKtbPlateLinesMultiplyOut) {
  f.st.Unit = 1;
  f.p.PrnTd = f.p.PrnTdDash = 30;
  f.p.PrnPPlate = 3;
  f.p.PrnPAtsusa = 2.8;
  f.p.PrnPSs = 188.5, f.p.PrnKTBAs = 5278, f.p.PrnKTBTau = 568.4, f.p.PrnPlateTauSa = 800;
  f.p.PrnKTBM = 11250, f.p.PrnKTBZ = 23520, f.p.PrnKTBSigma = 478.4, f.p.PrnPlateSigmaSa = 1400;
  const auto r = Run();
  ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written);
  InOrder(r.text, {"アンカープレートの検討", "板厚 t = 28 mm", "As = U × t = 188.5 × 28 = 5278 mm²",
                   "= 568.4 kgf/cm²　≦　τsa = 800.0 kgf/cm²　…　OK", "t = 28 mm",
                   "M = Td / 4 × (D1 − D2) / 2 = 11250 kgf･cm　Z = t² × (u − c) / 6 = 23520 mm³",
                   "σ = M / Z = 11250 / 23520 = 478.4 kgf/cm²　≦　σsa = 1400.0 kgf/cm²　…　OK"});
  EXPECT_EQ(r.text.find("kgf･mm"), std::string::npos);
}

// The stress checks of a gravitational beam (400 x 340 mm, D13 x 6 of
// 7.602 cm², j 0.889, Mmax 3.47 tf·m, Smax 8.67 tf, τca 3.9 and σsa 1800
// kgf/cm², D10 x 2 stirrups at 120 mm), each line's numbers giving its result
// in the units printed, as the printed page gives them: σs = 3.470 x 10^5
// kgf·cm / (7.602 cm² x 0.889 x 34.0 cm) = 1510.2 kgf/cm² (not 10^6 over 7.6
// and 340, which gives 1510.6), and with n 15, p = 7.602 / (40 x 34) =
// 0.00559, k = 0.334, m = 15 (1 - k) / k = 29.89, σc = 1510.2 / 29.89 = 50.5
// kgf/cm²; Sc = 3.9 x 40.0 x 0.889 x 34.0 / 2 = 2358 kgf, Sv =
// 8670 - 2358 = 6312 kgf, and with the spacing in cm as b and d are, asbar =
// 6312 x 12.0 / (1800 x 0.889 x 34.0) = 1.39 cm² (120 mm there gave 13.9).
// With Smax 8.672 tf as the design holds it (three decimals) and τc, τo
// rounded up to two: τc = 8.672 x 10^3 / (40.0 x 34.0) = 6.3765 -> 6.38 (the
// first kind, over b d; three decimals would claim 6.380 where the figures
// give 6.376); τo = 8.672 x 10^3 / (6 x 4 x 0.889 x 34.0) / 2 = 5.977 ->
// 5.98 (D13 perimeters of 4 cm, halved as the stirrups share the shear);
// Sv = 8672 - 2358 = 6314 kgf, asbar = 6314 x 12.0 / (1800 x 0.889 x 34.0)
// = 1.39 cm². Doubly reinforced, the page says the moment is M x 10^5 kgf·cm.
TEST_F(FrameWord, GravitationalStressChecksWorkInTheirUnits) {
  f.st.Unit = 1;
  auto& v = f.p;
  v.PrnSigmaCa = 80;
  v.PrnTauCa = 3.9;
  v.PrnSigmaSa = 1800;
  v.PrnSendan = 1;  // the concrete's share over j d
  for (int i : {0, 1, 2}) {
    v.PrnB[i] = v.PrnH[i] = 400;
    v.PrnD[i] = 340;
    v.PrnDdash[i] = 60;
    v.PrnBarName[i] = v.PrnBarName2[i] = "D13";
    v.PrnBarCount[i] = v.PrnBarCount2[i] = 6;
    v.PrnAs[i] = v.PrnAs2[i] = 7.602;
    v.PrnJ[i] = 0.889;
    v.PrnM[i] = 29.89;
    v.PrnMmax[i] = 3.47;
    v.PrnSmax[i] = 8.672;
    v.PrnSigmaS[i] = 1510.15;
    v.PrnSigmaC[i] = 50.52;
    v.PrnTauC[i] = 6.38;
    v.PrnU[i] = 4;
    v.PrnTauO[i] = 5.98;
    v.PrnStirrupName[i] = "D10";
    v.PrnStirrupPitch[i] = 120;
    v.PrnStirrupFound[i] = 2;
    v.PrnAsReq[i] = 0.7133;
    v.PrnStirrupArea[i] = 1.4266;
    v.PrnAsbarReq[i] = 1.3926;
    v.PrnSc[i] = 2358;
    v.PrnSv[i] = 6314;
  }
  const auto r = Run();
  ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written);
  InOrder(r.text, {"b = 40.0　d = 34.0　h = 40.0",
                   "σs = M / (As × j × d) = 3.470 × 10^5 / (7.602 × 0.889 × 34.0) = 1510.2 kgf/cm²",
                   "≦　σsa = 1800 kgf/cm²　…　OK",
                   "σc = σs / (m) = 1510.2 / 29.89 = 50.5 kgf/cm²　(b = 40.0、d = 34.0)",
                   "≦　σca = 80 kgf/cm²　…　OK",
                   "τc = Smax / (b × d) = 8.672 × 10^3 / (40.0 × 34.0) = 6.38 kgf/cm²",
                   "τo = Smax / (n × U × j × d) / 2 = 8.672 × 10^3 / (6 × 4 × 0.889 × 34.0) / 2 = 5.98 kgf/cm²",
                   "Sc = τca × b × j × d / 2 = 3.900 × 40.0 × 0.889 × 34.0 / 2 = 2358 kgf",
                   "Sv = Smax × 10^3 − Sc = 8.672 × 10^3 − 2358 = 6314 kgf",
                   "asbar = Sv × Sp / (σsa × j × d) = 6314 × 12.0 / (1800.0 × 0.889 × 34.0) = 1.39 cm²",
                   "As = 1.43 cm²　≧　1.39 cm²　…　OK"});
  v.PrnHaikin = 2;
  v.PrnCompBarName = {"D13", "D13", "D13"};
  v.PrnCompBarCount = {3, 3, 3};
  v.PrnAsdash = {3.8, 3.8, 3.8};
  const auto dbl = Run();
  ASSERT_EQ(dbl.outcome, PrnRtnDoc::Outcome::Written);
  InOrder(dbl.text, {"Mmax = 3.470 tf･m　b = 40.0　d = 34.0　d' = 6.0",
                     "σc = 50.5 kgf/cm²", "σs = 1510.2 kgf/cm²　≦　σsa = 1800 kgf/cm²",
                     "(M は ×10^5 kgf･cm として計算する)"});
  EXPECT_EQ(dbl.text.find("×10^6 kgf"), std::string::npos);
}

// The anchor plate by each formula set, SI, u 200, D1 90 mm, σsa 140 N/mm²
// under Td 300 kN. The association's: Px = 300 / 2 x 1000 = 150000 N, M = 90
// x 150000 / 4 = 3375000 N·mm, t' = RU(√(6 x 3375000 / (200 x 140)) = 26.89,
// 1) = 26.9 mm. SEEE's, with D2 60 and c 20 mm: Px = 300 / 4 x 1000 = 75000
// N, M = 75000 / 2 x (90 - 60) = 1125000 N·mm, t' = RU(√(6 x 1125000 / ((200
// - 20) x 140)) = 16.37, 1) = 16.4 mm. KTB's, t 28 mm: U = π x 60 = 188.5 mm,
// As = 188.5 x 28 = 5278 mm², τ = RU(300000 / 5278 = 56.84, 1) = 56.9, M =
// 300000 / 4 x (90 - 60) / 2 = 1125000 N·mm, Z = 28² x (200 - 20) / 6 = 23520
// mm³, σ = RU(1125000 / 23520 = 47.83, 1) = 47.9 N/mm². Each page writes the
// formulas these numbers come from.
TEST_F(FrameWord, AnchorPlateWritesTheFormulasOfItsSet) {
  const struct {
    int16_t plate;
    std::function<void(prndata::PrnValues&)> set;
    std::vector<std::string> lines;
    const char* absent;
  } cases[] = {
      {1, [](prndata::PrnValues& v) { v.PrnPp = 150000, v.PrnPM = 3375000, v.PrnPtd = 26.9; },
       {"孔径 D1 = 90 mm", "荷重　Px = Td / 2 = 300.0 × 10^3 / 2 = 150000 N",
        "曲げモーメント　M = D1 × Px / 4 = 3375000 N･mm　(D1 = 90  mm)",
        "必要板厚　t = √(6 × M / (u × σsa))　(σsa = 140.0 N/mm²、u = 200 mm)", "=   26.9  (mm)"},
       "D2"},
      {2, [](prndata::PrnValues& v) { v.PrnPp = 75000, v.PrnPM = 1125000, v.PrnPtd = 16.4; },
       {"ナット径　D2 = 60 mm　c = 20 mm", "荷重　Px = Td / 4 = 300.0 × 10^3 / 4 = 75000 N",
        "曲げモーメント　M = Px / 2 × (D1 − D2) = 1125000 N･mm　(D1 = 90  mm、D2 = 60 mm)",
        "必要板厚　t = √(6 × M / ((u − c) × σsa))　(σsa = 140.0 N/mm²、u = 200 mm、c = 20 mm)", "=   16.4  (mm)"},
       "D1 × Px"},
      {3,
       [](prndata::PrnValues& v) {
         v.PrnPSs = 188.5, v.PrnKTBAs = 5278, v.PrnKTBTau = 56.9, v.PrnPlateTauSa = 80;
         v.PrnKTBM = 1125000, v.PrnKTBZ = 23520, v.PrnKTBSigma = 47.9;
       },
       {"せん断抵抗周長　U = π × D2 = 188.5 mm", "せん断面積　As = U × t = 188.5 × 28 = 5278 mm²",
        "せん断応力度　τ = Td / As = 56.9 N/mm²　≦　τsa = 80.0 N/mm²　…　OK",
        "M = Td / 4 × (D1 − D2) / 2 = 1125000 N･mm　Z = t² × (u − c) / 6 = 23520 mm³",
        "σ = M / Z = 1125000 / 23520 = 47.9 N/mm²　≦　σsa = 140.0 N/mm²　…　OK"},
       "曲げモーメントは発生しない"},
  };
  for (const auto& c : cases) {
    Frame fr;
    fr.p.PrnPPlate = c.plate;
    c.set(fr.p);
    word::KorvelWord doc;
    const auto r = framefix::Write(fr, doc, prog, (prog.Path() / ("plate" + std::to_string(c.plate) + ".docx")).string());
    ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written) << c.plate;
    const size_t at = r.text.find("アンカープレートの検討");
    ASSERT_NE(at, std::string::npos) << c.plate;
    const std::string page = r.text.substr(at, r.text.find("鉄筋の継手", at) - at);
    InOrder(page, c.lines);
    EXPECT_EQ(page.find(c.absent), std::string::npos) << c.plate << "\n" << page;
    EXPECT_EQ(page.find('#'), std::string::npos) << c.plate << "\n" << page;
  }
}

// The bearing page's figure by the plate's shape and the reaction body: the
// virtual beam of the flat block, the universal board and the continuous
// slab, the frames without it; the document carries the figure's own bytes.
TEST_F(FrameWord, BearingFigureByThePlateAndTheBody) {
  const struct {
    int16_t type, plateType;
    const char* figure;
  } cases[] = {{0, 0, "PlateS.png"}, {0, 1, "PlateC.png"}, {4, 1, "PlateCkasou.png"},
               {2, 0, "PlateSkasou.png"}, {24, 1, "PlateCkasou.png"}};
  const std::filesystem::path form = prog.Path() / "HanData" / "form";
  // The figures are drawn at build time with the toolkit; a build without it
  // delivers none.
  if (!std::filesystem::exists(form / "PlateS.png")) GTEST_SKIP() << "the report figures are not built";
  for (const auto& c : cases) {
    Frame fr;
    fr.in.typeHan = c.type;
    fr.in.plateType = c.plateType;
    fr.in.dataPath = (prog.Path() / "HanData").string() + "\\";
    word::KorvelWord doc;
    doc.OutputPath = (prog.Path() / "bearing.docx").string();
    doc.BeginDocument();
    doc.TemplateFolder(form.string() + "\\");
    PrnRtnDoc::Doc d(doc);
    PrnNoriDoc::Ctx ctx(d, fr.in);
    PrnNoriDoc::PrintBearingStress(ctx);
    doc.EndDocument();
    const std::string media = testsupport::ReadZipEntry(doc.WrittenPath(), "word/media/image1.png");
    EXPECT_FALSE(media.empty()) << c.figure;
    EXPECT_EQ(media, testsupport::ReadAll(form / c.figure)) << c.type << " " << c.plateType << " " << c.figure;
  }
}

// Two sections, 300 mm vertical and 250 mm horizontal beams: A = b1 x b2 =
// 300 x 250 = 75000 mm² whichever beams carry the load, the box-out of D =
// 90 deducted 75000 - π x 90² / 4 = 75000 - 6361.7 = 68638 mm²; the beam
// width b beside them is the loaded beams' (both: the first section's 300,
// the vertical 300, the horizontal 250), as on the printed page.
TEST_F(FrameWord, BearingAreaOfTwoSectionsIsTheProductOfTheTwoWidths) {
  const struct {
    int16_t buntan, menseki;
    double area;
    const char *width, *whole;
  } cases[] = {
      {1, 1, 75000, "梁幅　b = 300 mm (縦梁 b1 = 300 mm、横梁 b2 = 250 mm)",
       "全面積　A = b1 × b2 = 300 × 250 = 75000 mm²　(b = 300)"},
      {2, 1, 75000, "梁幅　b = 300 mm", "全面積　A = b1 × b2 = 300 × 250 = 75000 mm²　(b = 300)"},
      {3, 1, 75000, "梁幅　b = 250 mm", "全面積　A = b1 × b2 = 300 × 250 = 75000 mm²　(b = 250)"},
      {1, 2, 68638, "梁幅　b = 300 mm (縦梁 b1 = 300 mm、横梁 b2 = 250 mm)",
       "全面積　A = b1 × b2 − π × D² / 4 = 300 × 250 − π × 90² / 4 = 68638 mm²　(b = 300)"},
  };
  for (const auto& c : cases) {
    Frame fr;
    fr.p.PrnDanmen = 2;
    fr.p.PrnBuntan = c.buntan;
    fr.p.PrnMenseki = c.menseki;
    fr.p.PrnB = {300, 300, 250};
    fr.p.PrnSA = c.area;
    word::KorvelWord doc;
    const auto r = framefix::Write(fr, doc, prog, (prog.Path() / "two.docx").string());
    ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written) << c.buntan;
    InOrder(r.text, {"支圧応力度の検討", c.width, c.whole});
    doc.EndDocument();
    EXPECT_EQ(reporttest::DocxFaults(doc.WrittenPath()), std::vector<std::string>{});
    testsupport::KeepCopy(doc.WrittenPath(), "bearing-" + std::to_string(c.buntan) + std::to_string(c.menseki) + ".docx");
  }
}

// The lap joints by the allowable-stress method take the bars of the loaded
// beams: σsa 180, τoa 1.20 N/mm² give ld = 180 x φ / 4.8, 712.5 -> 713 mm
// for D19 (both beams), 825 for D22 (vertical only), 600 for D16
// (horizontal only).
// ld = σsa φ / (4 τoa) rounded up with the bar table's diameters: 180 x 19.1
// / 4.8 = 716.3 -> 717, 180 x 22.2 / 4.8 = 832.5 -> 833, 180 x 15.9 / 4.8 =
// 596.3 -> 597; the line shows φ as the length was worked from it.
TEST_F(FrameWord, LapJointOfTheLoadedBeams) {
  const struct {
    int16_t buntan;
    const char* line;
  } cases[] = {{1, "= 180.0 × 19.1 / (4 × 1.20)"}, {2, "= 180.0 × 22.2 / (4 × 1.20)"}, {3, "= 180.0 × 15.9 / (4 × 1.20)"}};
  const char* lengths[] = {"ld = 717 mm", "ld = 833 mm", "ld = 597 mm"};
  for (const auto& c : cases) {
    Frame fr;
    fr.p.PrnBuntan = c.buntan;
    fr.p.PrnLapPhi = {19.1, 22.2, 15.9};
    fr.p.PrnLapLd = {717, 833, 597};
    word::KorvelWord doc;
    const auto r = framefix::Write(fr, doc, prog, (prog.Path() / "lap.docx").string());
    ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written) << c.buntan;
    const std::string tail = r.text.substr(r.text.rfind("鉄筋の継手"));
    InOrder(tail, {"ld = σsa × φ / (4 × τoa)", c.line, lengths[c.buntan - 1]});
  }
}

// The limit-state lap joint: the bond strength's cap of 3.2 is noted only
// above it (3.2 itself is no note), and without stirrups kc is c / φ alone
// (the stirrup and c / φ + 15 At / (s φ) lines are not written).
TEST_F(FrameWord, LimitStateLapJointCapAndStirrups) {
  const struct {
    float fbodCalc;
    bool stirrups, note;
  } cases[] = {{3.2f, true, false}, {3.25f, true, true}, {1.64f, false, false}};
  for (const auto& c : cases) {
    Frame fr;
    fr.LimitState();
    fr.in.stirrupSelect = c.stirrups;
    fr.item->ResTugite->fbodCalc = c.fbodCalc;
    word::KorvelWord doc;
    const auto r = framefix::Write(fr, doc, prog, (prog.Path() / "lap.docx").string());
    ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written) << c.fbodCalc;
    const std::string tail = r.text.substr(r.text.rfind("鉄筋の継手"));
    EXPECT_EQ(tail.find("∴fbod = 3.2") != std::string::npos, c.note) << c.fbodCalc << "\n" << tail;
    EXPECT_EQ(tail.find("スターラップ") != std::string::npos, c.stirrups) << tail;
    EXPECT_EQ(tail.find("15 × At") != std::string::npos, c.stirrups) << tail;
    EXPECT_EQ(tail.find("kc = c / φ = ") != std::string::npos, !c.stirrups) << tail;
    EXPECT_NE(tail.find("重ね継手長　ld = "), std::string::npos) << tail;
  }
}

// A frame verified by the limit-state method writes the bearing stresses
// with f' (its concrete strength f'ck): every symbol of the page follows,
// none is left as σ.
TEST_F(FrameWord, BearingStressSymbolsFollowTheDesignMethod) {
  f.LimitState();
  const auto r = Run();
  ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written);
  const size_t at = r.text.find("支圧応力度の検討");
  ASSERT_NE(at, std::string::npos);
  const std::string page = r.text.substr(at, r.text.find("アンカープレートの検討", at) - at);
  InOrder(page, {"f'ck = 18.0 N/mm²", "f'ba1 = (0.25 + 0.05 × A / Aa) × f'ck = 6.90 N/mm²", "f'ba2 = 0.5 × f'ck = 9.00 N/mm²",
                 "f'ba = min(f'ba1, f'ba2) = 6.90 N/mm²", "支圧応力度　f'b = Td / Aa = 300.0 × 103 / 33638 = 8.92 N/mm²",
                 "＞　f'ba = 6.90 N/mm²　…　OUT"});
  EXPECT_EQ(page.find("σb"), std::string::npos) << page;
  EXPECT_EQ(page.find("σba"), std::string::npos) << page;
}

// The elastic model: the head names the section the beams share, and the
// moment and shear pages of the beam on elastic foundation are written only
// when both beams carry the load with one section, as the printed report
// does; the stress checks still follow as chapter 5.
TEST_F(FrameWord, ElasticPagesOfOneSharedSectionOnly) {
  auto& v = f.p;
  v.PrnKouzou = 2;
  v.PrnKajuuBuntan = 2;
  v.PrnP = {100, 100, 100};
  v.PrnBeta = {1.25f, 1.25f, 1.25f};
  v.PrnMmaxHosei = 0;
  const auto shared = Run();
  ASSERT_EQ(shared.outcome, PrnRtnDoc::Outcome::Written) << (shared.missing.empty() ? "" : shared.missing.front());
  InOrder(shared.text, {"有効高 d (mm)", "300", "300", "230", "使用材料", "無限長梁", "5．応力度の照査"});
  const struct {
    int16_t buntan, danmen;
  } others[] = {{2, 1}, {3, 1}, {1, 2}};
  for (const auto& o : others) {
    v.PrnBuntan = o.buntan;
    v.PrnDanmen = o.danmen;
    const auto r = Run();
    ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written) << o.buntan << " " << o.danmen;
    EXPECT_EQ(r.text.find("無限長梁"), std::string::npos) << o.buntan << " " << o.danmen;
    InOrder(r.text, {"4．荷重および断面力", "5．応力度の照査"});
  }
}

// A gravitational ground pressure keeps the decimal the design rounds it up
// to, and Td its second decimal in tf: Td 20.39 tf on A = 0.88 m² gives
// 20.39 / 0.88 = 23.17, rounded up to 23.2 tf/m², against qa = 30.0 tf/m².
TEST_F(FrameWord, GravitationalGroundPressureKeepsItsDecimal) {
  f.st.Unit = 1;
  f.p.PrnTd = 20.39;
  f.p.PrnSekimen = 0.88;
  f.p.PrnQ = 23.2f;
  f.p.PrnSiji = 30;
  const auto r = Run();
  ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written);
  InOrder(r.text, {"許容支持力度　qa = 30.0 tf/m²", "q = Td / A = 20.39 / 0.88 = 23.2 tf/m²", "qa = 30.0 tf/m²", "OK"});
}

// The shear, bond and stirrup lines of a beam write the formula their
// numbers come from, by the design's shear rules. The worked beam (SI): b 400,
// d 340, j 0.889, Smax 85.04 kN, six D13 bars (U 40 mm), τca 0.39:
//   average τc = 85040 / (400 x 340) = 0.6253 -> 0.626; maximum τc = 85040 /
//   (400 x 0.889 x 340) = 0.7034 -> 0.704;
//   τo = 85040 / (6 x 40 x 0.889 x 340) = 1.1723 -> 1.173, halved where the
//   stirrups carry the shear: 0.5862 -> 0.587;
//   Sc = 0.39 x 400 x 0.889 x 340 / 2 = 23576 (with j) or 0.39 x 400 x 340 / 2
//   = 26520; Sv = 85040 - 23576 = 61464; asbar = 61464 x 120 / (180 x 0.889 x
//   340) = 135.57 mm².
// In tf (b 40.0, d 34.0 cm, τca 3.9, σsa 1800), the spacing held in mm:
//   asbar = 6311 x 120 / 10 / (1800 x 0.889 x 34.0) = 1.392 -> 1.39 cm².
TEST_F(FrameWord, ShearAndStirrupLinesWorkTheDesignsFormulas) {
  struct Case {
    int16_t unit, ouryoku, sendan;
    bool stirrups;
    std::vector<std::string> lines;
  } cases[] = {
      {2, 1, 1, true,
       {"τc = Smax / (b × d) = 85.04 × 10^3 / (400 × 340) = 0.626 N/mm²",
        "τo = Smax / (n × U × j × d) / 2 = 85.04 × 10^3 / (6 × 40 × 0.889 × 340) / 2 = 0.587 N/mm²",
        "Sc = τca × b × j × d / 2 = 0.390 × 400 × 0.889 × 340 / 2 = 23576 N",
        "Sv = Smax × 10^3 − Sc = 85.04 × 10^3 − 23576 = 61464 N",
        "asbar = Sv × Sp / (σsa × j × d) = 61464 × 120 / (180.0 × 0.889 × 340) = 135.57 mm²"}},
      {2, 2, 2, true,
       {"τc = Smax / (b × j × d) = 85.04 × 10^3 / (400 × 0.889 × 340) = 0.704 N/mm²",
        "τo = Smax / (n × U × j × d) / 2 = 85.04 × 10^3 / (6 × 40 × 0.889 × 340) / 2 = 0.587 N/mm²",
        "Sc = τca × b × d / 2 = 0.390 × 400 × 340 / 2 = 26520 N"}},
      {2, 1, 1, false,
       {"τc = Smax / (b × d) = 85.04 × 10^3 / (400 × 340) = 0.626 N/mm²",
        "τo = Smax / (n × U × j × d) = 85.04 × 10^3 / (6 × 40 × 0.889 × 340) = 1.173 N/mm²"}},
      {1, 1, 1, true, {"asbar = Sv × Sp / (σsa × j × d) = 6311 × 12.0 / (1800.0 × 0.889 × 34.0) = 1.39 cm²"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "unit " << k.unit << " rule " << k.ouryoku << k.sendan << " stirrups "
                                    << k.stirrups);
    Frame fr;
    fr.st.Unit = k.unit;
    auto& v = fr.p;
    v.PrnSendanOuryoku = k.ouryoku;
    v.PrnSendan = k.sendan;
    const bool si = k.unit == 2;
    v.PrnB = v.PrnH = {400, 400, 400};
    v.PrnD = {340, 340, 340};
    v.PrnTauCa = si ? 0.39 : 3.9;
    v.PrnSigmaSa = si ? 180 : 1800;
    for (int i : {0, 1, 2}) {
      v.PrnSmax[i] = si ? 85.04f : 8.67f;
      v.PrnJ[i] = 0.889;
      v.PrnBarCount[i] = 6;
      v.PrnU[i] = si ? 40 : 4;
      v.PrnTauC[i] = k.ouryoku == 1 ? 0.626 : 0.704;
      v.PrnTauO[i] = k.stirrups ? 0.587 : 1.173;
      v.PrnStirrupName[i] = k.stirrups ? "D10" : "";
      v.PrnStirrupPitch[i] = 120;
      v.PrnSc[i] = si ? (k.sendan == 1 ? 23576 : 26520) : 2358;
      v.PrnSv[i] = si ? 61464 : 6311;
      v.PrnAsbarReq[i] = si ? 135.57 : 1.392;
    }
    framefix::Written r = framefix::Write(fr, w, prog, (prog.Path() / "shear.docx").string());
    ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written);
    reporttest::InOrder(r.text, k.lines);
    if (!k.stirrups) {
      EXPECT_EQ(r.text.find("スターラップの検討"), std::string::npos);
    }
  }
}

// The head tables of two sections keep the rows of their case: both beam
// directions when both are loaded, else the one loaded direction's row; no
// empty row of the other case stays behind ("単一方向" with "-本").
TEST_F(FrameWord, HeadTablesOfTwoSectionsKeepTheRowsOfTheirCase) {
  for (const int16_t buntan : {1, 2}) {
    SCOPED_TRACE(buntan);
    Frame fr;
    fr.p.PrnDanmen = 2;
    fr.p.PrnBuntan = buntan;
    framefix::Written r = framefix::Write(fr, w, prog, (prog.Path() / "head.docx").string());
    ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written);
    const size_t from = r.text.find("断面力および必要鉄筋量"), to = r.text.find("のり枠工の設計計算", from);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    const std::string tables = r.text.substr(from, to - from);
    const bool two = buntan == 1;
    EXPECT_EQ(tables.find("縦梁") != std::string::npos, two) << tables;
    EXPECT_EQ(tables.find("横梁") != std::string::npos, two) << tables;
    EXPECT_EQ(tables.find("単一方向") != std::string::npos, !two) << tables;
    EXPECT_EQ(tables.find("-本"), std::string::npos) << tables;
    // the rows kept carry their values: 29.76 kN·m and D19 x 3 in each
    reporttest::InOrder(tables, {"29.76", two ? "29.76" : "71.43", "D19-3本"});
  }
}

// No stirrup arrangement fits: the Word page says "配置不可" as the screen
// does and passes nothing.
TEST_F(FrameWord, ShearReinforcementWithoutAFittingArrangementSaysSo) {
  f.p.PrnStirrupFound = {0, 0, 0};
  f.p.PrnStirrupArea = {0, 0, 0};
  f.p.PrnAsbarReq = {0, 0, 0};
  const auto r = Run();
  ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written);
  const size_t at = r.text.find("配置　D13");
  ASSERT_NE(at, std::string::npos) << r.text;
  const std::string line = r.text.substr(at, r.text.find('\n', at) - at);
  EXPECT_NE(line.find("配置不可"), std::string::npos) << line;
  EXPECT_EQ(line.find("OK"), std::string::npos) << line;
}

// A candidate whose bars cannot be placed keeps the check's not-entered
// values: the document shows none of them as a number.
TEST_F(FrameWord, NotEnteredValuesOfACandidateWithoutBarsWriteNothing) {
  f.LimitState();
  const float none = vb::kNotEnteredSng;
  auto& it = *f.item;
  it.ResTekkinInf->n = 0;
  it.ResTekkinInf->cs = it.ResTekkinInf->a = none;
  it.ResMoment->fyd = it.ResMoment->p = it.ResMoment->Syousa_Mud = none;
  it.ResTugite->fbod = it.ResTugite->fbodCalc = it.ResTugite->Alpha = none;
  it.ResSendan->SyousaVd = it.ResMageHibi->Syousaw = none;
  const auto r = Run();
  ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written);
  EXPECT_NE(r.text.find("限界状態設計法による照査"), std::string::npos);
  EXPECT_EQ(r.text.find("99999"), std::string::npos);
}

// The Mmax and Smax coefficients of the continuous beam by the number of
// spans and the formula chosen (1 to 3 as the print values hold them).
TEST(FrameWordCoefficients, ByTheSpansAndTheFormula) {
  struct Row {
    double n;
    int16_t type;
    PrnNoriDoc::Fraction m, s;
  };
  const Row rows[] = {
      {2, 1, {1, 8}, {5, 8}},  {2, 2, {1, 10}, {3, 5}}, {2, 3, {1, 8}, {5, 8}},   {3, 1, {1, 10}, {3, 5}},
      {3, 3, {1, 10}, {3, 5}}, {4, 1, {1, 9}, {3, 5}},  {1, 2, {1, 10}, {3, 5}},  {5, 3, {3, 28}, {17, 28}},
      {2, 0, {0, 0}, {0, 0}},  {2, 4, {0, 0}, {0, 0}},
  };
  for (const Row& r : rows) {
    const auto m = PrnNoriDoc::MomentCoefficient(r.n, r.type);
    const auto s = PrnNoriDoc::ShearCoefficient(r.n, r.type);
    EXPECT_EQ(m.num, r.m.num) << r.n << " " << r.type;
    EXPECT_EQ(m.den, r.m.den) << r.n << " " << r.type;
    EXPECT_EQ(s.num, r.s.num) << r.n << " " << r.type;
    EXPECT_EQ(s.den, r.s.den) << r.n << " " << r.type;
  }
}

TEST_F(FrameWord, ListOfTheAllowableStressResultsWithTwoSections) {
  f.st.Kind = 2;
  f.p.PrnDanmen = 2;
  // nine candidates of the vertical beams, five of the horizontal ones
  for (int i = 1; i <= 9; ++i) {
    f.p.PrnListBarName1[i][1] = "D" + std::to_string(10 + i);
    f.p.PrnListSigmaS[i][1] = 100 + i;
    f.p.PrnListStirrupName[i][1] = "D10";
    f.p.PrnListStirrupPitch[i][1] = i == 3 ? 0 : 200;
    f.p.PrnListShearNote[i][1] = 1;
    f.p.PrnListOK[i][1] = i != 2;
  }
  for (int i = 1; i <= 5; ++i) {
    f.p.PrnListBarName1[i][2] = "H" + std::to_string(i);
    f.p.PrnListSigmaS[i][2] = 150 + i;
  }
  const auto r = Run();
  ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written);
  EXPECT_NE(r.text.find("のり枠工の設計計算一覧表"), std::string::npos);
  // no stress-check table and no chapters in the list
  EXPECT_EQ(r.text.find("応力度の照査結果"), std::string::npos);
  EXPECT_EQ(r.text.find("荷重および断面力"), std::string::npos);
  InOrder(r.text, {"縦\nD11", "101.0", "※", "200", "縦\nD12", "OUT", "縦\nD13", "配置不可", "縦\nD19", "109.0",
                   "横\nH1", "151.0", "－", "－", "横\nH5", "155.0", "※せん断応力度は"});
  EXPECT_EQ(r.text.find("#鉄筋径1_14#"), std::string::npos);  // row 9 + 5 is the last filled
  EXPECT_NE(r.text.find("#鉄筋径1_15#"), std::string::npos);
  // The stirrup spacing is held in mm in both systems.
  EXPECT_NE(r.text.find("(応力度の単位 N/mm²、鉄筋量 mm²、間隔 mm)"), std::string::npos);
  f.st.Unit = 1;
  const auto g = Run();
  ASSERT_EQ(g.outcome, PrnRtnDoc::Outcome::Written);
  EXPECT_NE(g.text.find("(応力度の単位 kgf/cm²、鉄筋量 cm²、間隔 mm)"), std::string::npos) << g.text;
}

TEST_F(FrameWord, ListOfTheLimitStateCandidates) {
  f.LimitState();
  f.st.Kind = 2;
  auto second = std::make_shared<CResSeinouItem>();
  second->Copy(*f.item);
  second->ResStirrupInf->s = 0;
  second->IsSougouHantei = false;
  // the limits are the first candidate's, in the formats of the checks:
  // 0.0228346 to five decimals is 0.02283, 245.1 to two 245.10
  f.item->ResMoment->pb75 = 0.0228346f;
  second->ResMoment->pb75 = 0.0312345f;
  second->ResSendan->Vwcd = 199.876f;
  f.p.PrnResSeinouList->Add(second);
  const auto r = Run();
  ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written);
  InOrder(r.text, {"使用材料（限界状態設計法）", "設計断面力", "限界状態設計法による照査一覧", "0.75pb：0.02283≦",
                   "Vwcd：245.10≦", "D19", "D13", "150", "0.01246", "0.62", "115.32", "0.72", "0.35", "OK", "D19",
                   "配置不可", "OUT"});
  // no chosen-arrangement page in the list, and the second candidate's results stay empty
  EXPECT_EQ(r.text.find("照査結果（採用した配筋）"), std::string::npos);
  EXPECT_NE(r.text.find("#Tekkinhi_2#"), std::string::npos);
}

// A template that cannot be read abandons the document with the library's
// own text of what failed, not a guess at missing files.
TEST_F(FrameWord, ATemplateThatCannotBeReadAbandonsTheDocument) {
  std::filesystem::remove(prog.Path() / "HanData/form/N123.docx");
  w.OutputPath = (prog.Path() / "report.docx").string();
  w.BeginDocument();
  w.TemplateFolder(prog.Path().string() + "/HanData/form/");
  PrnRtnDoc::Doc d(w);
  const auto out = PrnRtnDoc::Write(d, [&] { PrnNoriDoc::OutputWordByType(d, f.in); });
  EXPECT_EQ(out, PrnRtnDoc::Outcome::Failed);
  ASSERT_EQ(d.Missing().size(), 1u);
  EXPECT_EQ(d.Missing()[0], "N123.doc");
  EXPECT_NE(d.ErrorText().find("N123.doc"), std::string::npos) << d.ErrorText();
  EXPECT_EQ(w.OutputState(), word::StateIdle);
  w.EndDocument();
  EXPECT_FALSE(std::filesystem::exists(prog.Path() / "report.docx"));
}

// How a failed report ends: a failure the library gave no text for is put
// down to missing files (abandoned with 1); with its text the document is
// abandoned with 99 and the text kept for the message; a stop by the user
// is a cancel.
TEST_F(FrameWord, AFailedReportEndsByTheLibrarysState) {
  const struct {
    const char* what;
    std::function<void(word::KorvelWord&)> fail;
    PrnRtnDoc::Outcome out;
    bool text;
  } cases[] = {
      {"an error of the report alone", [](word::KorvelWord&) { throw vb::VbError(5, "test", "x"); },
       PrnRtnDoc::Outcome::FilesMissing, false},
      {"an error the library described", [](word::KorvelWord& k) { k.InsertTemplateFile("no-such.doc"); throw vb::VbError(5, "test", "x"); },
       PrnRtnDoc::Outcome::Failed, true},
      {"stopped by the user", [](word::KorvelWord& k) { k.AbortOutput(2); throw vb::VbError(5, "test", "x"); },
       PrnRtnDoc::Outcome::Cancelled, false},
  };
  for (const auto& c : cases) {
    word::KorvelWord k;
    k.OutputPath = (prog.Path() / "failed.docx").string();
    k.BeginDocument();
    k.TemplateFolder(prog.Path().string() + "/HanData/form/");
    PrnRtnDoc::Doc d(k);
    EXPECT_EQ(PrnRtnDoc::Write(d, [&] { c.fail(k); }), c.out) << c.what;
    EXPECT_EQ(d.ErrorText().empty(), !c.text) << c.what;
    EXPECT_NE(k.OutputState(), word::StateWriting) << c.what;
    k.EndDocument();
    EXPECT_FALSE(std::filesystem::exists(prog.Path() / "failed.docx")) << c.what;
  }
}

// The placeholder routines: the bare placeholder, every numbered copy, or
// both, with the value in its format (trailing blanks kept).
TEST_F(FrameWord, PlaceholderRoutinesReplaceTheirCopies) {
  const struct {
    const char* what;
    void (*replace)(word::KorvelWord&, const std::string&, double, const std::string&);
    const char* expected;
  } cases[] = {
      {"one", PrnRtnDoc::ReplaceNum, "[12.50  ][#X_1#][#X_2#]"},
      {"all", PrnRtnDoc::ReplaceNumAll, "[#X#][12.50  ][12.50  ]"},
      {"both", PrnRtnDoc::ReplaceNumBoth, "[12.50  ][12.50  ][12.50  ]"},
  };
  const std::string tpl = (prog.Path() / "tags.docx").string();
  for (const auto& c : cases) {
    word::KorvelWord k;
    k.OutputPath = (prog.Path() / "tags-out.docx").string();
    word::TemplateBlock b;
    b.paragraph.text = "[#X#][#X_1#][#X_2#]";
    word::WriteTemplate({b}, tpl);
    k.BeginDocument();
    k.TemplateFolder(prog.Path().string() + "/");
    k.InsertTemplateFile("tags.doc");
    c.replace(k, "X", 12.5, "#0.00  ");
    EXPECT_NE(k.PlainText().find(c.expected), std::string::npos) << c.what << ": " << k.PlainText();
    k.AbortDocument(1);
    k.EndDocument();
  }
}

TEST_F(FrameWord, CancelBetweenTemplatesWritesNothing) {
  w.OutputPath = (prog.Path() / "report.docx").string();
  w.BeginDocument();
  w.TemplateFolder(prog.Path().string() + "/HanData/form/");
  PrnRtnDoc::Doc d(w);
  int inserted = 0;
  d.BetweenTemplates = [&] {
    if (++inserted == 5) w.AbortDocument(2);  // the wait window's cancel
  };
  const auto out = PrnRtnDoc::Write(d, [&] { PrnNoriDoc::OutputWordByType(d, f.in); });
  EXPECT_EQ(out, PrnRtnDoc::Outcome::Cancelled);
  EXPECT_TRUE(d.Missing().empty());
  w.EndDocument();
  EXPECT_FALSE(std::filesystem::exists(prog.Path() / "report.docx"));
}

// A value filled into a tag its template lacks is dropped without a word
// (the fill replaces nothing), so the page silently misses it: over the
// settings that choose templates, every name filled stands on its template
// (itself or its copies), but for the templates that leave a value out by
// design. The unit labels are offered to every template.
TEST(FrameWordFills, EveryValueFilledStandsOnItsTemplate) {
  testsupport::TestProgramFolder prog;
  word::KorvelWord w;
  const std::vector<std::string>& labels = PrnRtnDoc::UnitLabelNames();
  testsupport::WordFills fills(w, std::set<std::string>(labels.begin(), labels.end()));
  for (int16_t unit : {1, 2})
    for (int16_t kind : {1, 2})
      for (int calc : {0, 1})
        for (int sprayed : {0, 1})
          for (int16_t kouzou : {1, 2})
            for (int16_t danmen : {1, 2})
              for (int16_t haikin : {1, 2})
                for (int16_t buntan : {1, 2, 3})
                  for (int16_t plate : {1, 2, 3, 4}) {
                    // The conditions window keeps these to one section and
                    // single bars.
                    if ((kouzou == 2 || calc == 0) && danmen == 2) continue;
                    if (calc == 0 && haikin == 2) continue;
                    Frame f;
                    if (sprayed) f.Sprayed();
                    if (calc == 0) f.LimitState();
                    f.st.Unit = unit;
                    f.st.Kind = kind;
                    auto& v = f.p;
                    v.PrnKouzou = kouzou;
                    v.PrnDanmen = danmen;
                    v.PrnHaikin = haikin;
                    v.PrnBuntan = buntan;
                    v.PrnPPlate = plate;
                    v.PrnPIsCalc = plate % 2 == 0;
                    v.PrnIsSiji = plate % 2 == 1;
                    v.PrnHosei = static_cast<int16_t>(1 + plate % 2);
                    v.PrnTypeW = plate;
                    v.PrnKajuuBuntan = static_cast<int16_t>(1 + plate % 3);
                    v.PrnMenseki = static_cast<int16_t>(1 + plate % 2);
                    v.PrnTypeLh = static_cast<int16_t>(1 + plate % 2);
                    v.PrnTypeLw = static_cast<int16_t>(1 + plate / 3);
                    v.PrnSendanOuryoku = static_cast<int16_t>(1 + plate % 2);
                    v.PrnMmaxHosei = static_cast<int16_t>(plate % 2);
                    v.PrnJAv = plate % 2 ? 0.09 : 0;  // a loaded area or none
                    v.PrnJBv = plate % 2 ? 0.3 : 0;
                    if (plate >= 3)  // no stirrups wanted: the shear pages without them
                      for (std::string& n : v.PrnStirrupName) n.clear();
                    f.in.plateType = static_cast<int16_t>((plate + haikin) % 2);
                    f.in.stirrupSelect = plate != 3;
                    framefix::Write(f, w, prog, (prog.Path() / "report.docx").string());
                    w.AbortDocument(99);
                  }
  const std::set<std::string> byDesign = {
      "N131_3.doc b1", "N131_3.doc b2", "N131_4.doc b",  // one section uses b, two b1 and b2
      "N141_215.doc b", "N141_317.doc b",                // one beam: its load is not spread over b
      "N142_33.doc 節", "N173.doc 節",                   // continuation blocks without a heading
      "N191_SSLAncPlate3.doc 節_2",                      // its one heading takes the chapter
      "NS124_4.doc 30", "NS124_4.doc Av", "NS124_4.doc Bv",  // no loaded area
      // the Word lines of these checks name no material
      "N15S04.doc Wakuzai", "N15S09.doc Wakuzai", "N15S10.doc Wakuzai",
      "N15X_2.doc Wakuzai", "N15X_4.doc Wakuzai",  // without stirrups no note on the material's share
      // the box-out's diameter again only where it is deducted
      "N171_1_1.doc D_3", "N171_1_2.doc D_3",
  };
  EXPECT_EQ(fills.Lacking(), byDesign);
}

}  // namespace

namespace {

int Shell(const std::string& cmd) { return std::system(cmd.c_str()); }

// The three frames' documents as LibreOffice opens them: converted to PDF in
// a private profile, the text read back, the pages drawn as pictures.
struct FrameWordInLibreOffice : FrameWord {
  // The document written so far, saved as name.docx.
  void Save(const std::string& name) {
    w.OutputPath = prog.Path().string() + "/" + name + ".docx";
    w.EndDocument();
    EXPECT_EQ(reporttest::DocxFaults(w.OutputPath), std::vector<std::string>{}) << name;
  }
  // The saved documents converted in one start of LibreOffice: each one's
  // text, empty when it did not open.
  std::vector<std::string> Convert(const std::vector<std::string>& names) {
    const std::string root = prog.Path().string();
    std::string files;
    for (const std::string& name : names) files += " '" + root + "/" + name + ".docx'";
    std::vector<std::string> texts(names.size());
    if (Shell("cd '" + root + "' && HOME='" + root + "' soffice -env:UserInstallation=file://" + root +
              "/lo --headless --convert-to pdf --outdir '" + root + "/pdf'" + files + " >/dev/null 2>&1") != 0)
      return texts;
    for (size_t i = 0; i < names.size(); ++i) {
      const std::string pdf = root + "/pdf/" + names[i] + ".pdf";
      const std::string pics = testsupport::PicturePath(names[i]).string();
      Shell("pdftoppm -r 60 -png '" + pdf + "' '" + pics + "' >/dev/null 2>&1");
      if (testsupport::KeepingPictures())
        Shell("cp '" + pdf + "' '" + testsupport::PicturePath(names[i] + ".pdf").string() + "'");
      if (Shell("pdftotext -layout '" + pdf + "' '" + root + "/t.txt'") == 0) texts[i] = testsupport::ReadAll(root + "/t.txt");
    }
    return texts;
  }
  void SetUp() override {
    if (Shell("command -v soffice >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "LibreOffice or pdftotext is missing";
  }
};

TEST_F(FrameWordInLibreOffice, TheThreeFramesOpenWithEveryPlaceholderFilled) {
  struct Case {
    const char* name;
    void (*prepare)(Frame&);
    std::vector<const char*> texts;
    // Numbers of the tables that must stay whole on one line of their cell.
    std::vector<const char*> whole = {};
  };
  const Case cases[] = {
      {"cast-in-place", [](Frame&) {},
       {"のり枠工の設計計算報告書", "(現場打コンクリート枠工)", "3．地盤支持力の検討", "4．荷重および断面力",
        "5．応力度の照査", "6．支圧応力度の検討", "7．アンカープレートの検討", "8．鉄筋の継手", "176.2", "29.76",
        "1 / 8", "5 / 8"}},
      {"sprayed", [](Frame& f) { f.Sprayed(); },
       {"(吹　付　枠　工)", "モルタル", "4．応力度の照査(縦梁)", "5．応力度の照査(横梁)", "181.5",
        "6．アンカープレートの検討", "7．鉄筋の継手"}},
      {"limit-state", [](Frame& f) { f.LimitState(); },
       {"限界状態設計法による照査", "∴α=0.68", "54.73", "115.32", "0.180", "が必要である。", "ld = 600"},
       {"0.01246", "≦0.02283", "≦245.10", "115.32"}},
      {"limit-state-worked", [](Frame& f) { WorkedBeam(f); },
       {"= 37.64 kN･m", "= 37.36 kN", "= 0.142 mm", "= 2.94 N/mm²"}},
      {"gravitational",
       [](Frame& f) {
         f.st.Unit = 1;
         f.p.PrnTdDash = 30;
         f.p.PrnSb = 89.18f;
         f.p.PrnSba = 69.0f;
         // the SEEE plate as a gravitational project holds it
         f.p.PrnPp = 7500;
         f.p.PrnPM = 1125;
         f.p.PrnPlateSigmaSa = 1400;
         f.p.PrnPtd = 1.64;
         f.p.PrnPAtsusa = 2.8;
       },
       {"6．支圧応力度の検討", "= 33638 mm²", "89.18 kgf/cm²", "M = Px / 2 × (D1 − D2) = 11250 kgf･cm", "t = 2.8 cm"}},
  };
  std::vector<std::string> names;
  for (const Case& c : cases) {
    Frame frame;
    c.prepare(frame);
    const auto r = framefix::Write(frame, w, prog, (prog.Path() / "report.docx").string());
    ASSERT_EQ(r.outcome, PrnRtnDoc::Outcome::Written) << c.name;
    Save(c.name);
    names.push_back(c.name);
  }
  const std::vector<std::string> texts = Convert(names);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const std::string& text = texts[i];
    ASSERT_FALSE(text.empty()) << c.name;
    EXPECT_EQ(text.find('#'), std::string::npos) << c.name << "\n" << text;
    // pdftotext breaks lines and spreads table cells: compare without blanks
    const auto flat = [](std::string t) {
      std::string o;
      for (size_t i = 0; i < t.size(); ++i) {
        if (t.compare(i, 3, "　") == 0) {
          i += 2;
          continue;
        }
        if (t[i] != ' ' && t[i] != '\n' && t[i] != '\f') o.push_back(t[i]);
      }
      return o;
    };
    const std::string all = flat(text);
    for (const char* s : c.texts) EXPECT_NE(all.find(flat(s)), std::string::npos) << c.name << ": " << s;
    for (const char* s : c.whole) EXPECT_NE(text.find(s), std::string::npos) << c.name << ": " << s << " not whole\n" << text;
  }
}

}  // namespace

