// The printed slope-frame report read back from the report engine's page
// trace: the chapters in their order on their sheets, every printed value
// against the print value it comes from in the format of its field, the
// chapter numbers, the verdicts, the list pages of both methods; the pages
// are kept as pictures and as a PDF for people to look at.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/report/Report.h"
#include "platform/report/ReportView.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"
#include "reaction/report/PrnData.h"
#include "reaction/report/PrnNori.h"

using namespace prndata;

namespace {

// A frame designed by the allowable-stress method: two spans of 2.0 m each
// way, overhangs 0.5 m, one section 300 x 300 (d 225), D13 x 3 bars.
struct Frame {
  typHanInf h;
  typHan2Inf h2;
  std::array<hanresults::typPrnHari, 2> beams{};
  hanresults::NijiReportValues niji;
  ZivovReportValues zivov;
  PrnValues p;
  ReportState st;
  explicit Frame(int16_t type) {
    h.Type_Han = type;
    h.FukitukeZai = "モルタル";
    h.WakuCalcType = 1;
    h.Chikumei = "北地区";
    h.Sokusenmei = "No.12";
    h.Bikou = "法面";
    h.SekkeiAnchor = 300;
    h.Type_w = 0;
    for (int b = 1; b <= 2; ++b) {
      h.WakuKeijou[1][b] = 2;
      h.WakuKeijou[2][b] = 2.0f;
      h.WakuKeijou[3][b] = 0.5f;
      h.WakuKeijou[4][b] = 0.75f;
      h.DanmenKeijou[1][b] = 300;
      h.DanmenKeijou[2][b] = 300;
      h.DanmenKeijou[3][b] = 225;
      h.DanmenKeijou[4][b] = 75;
    }
    h.Shiatsu[1][1] = 18;
    h.Kyoyou[1] = {0.f, 0.f, 6.f, 0.33f, 0.f, 1.6f, 180.f};
    h.w = {0.f, 37.5f, 37.5f};
    h.Mmax = {15.f, 15.f, 12.5f};
    h.Smax = {45.f, 45.f, 40.f};
    h.mmaxc = {0.f, 15.f, 12.5f};
    h.mmaxa = {0.f, 7.5f, 6.25f};
    h.smaxc = {0.f, 45.f, 40.f};
    h.smaxa = {0.f, 37.5f, 35.f};
    h.As1 = {0.f, 420.5f, 350.25f};
    h.As2 = {0.f, 0.f, 0.f};
    for (auto& r : beams) {
      r.TekkinName = "D13";
      r.TekkinNum = 3;
      r.TekkinAs = 380.1f;
      r.TekkinMenseki = 126.7f;
      r.TekkinShuuchou = 120;
      r.SigmaS = 175.4f;
      r.SigmaC = 5.25f;
      r.TauC = 0.712f;
      r.TauO = 1.25f;
      r.StirrupName = "D10";
      r.StirrupNum = 2;
      r.StirrupMenseki = 71.33f;
      r.StirrupPitch = 150;
      r.ShearSc = 14580;
      r.ShearSs = 30420;
      r.StirrupAwReq = 120.5f;
      r.Keisuu = {1.267f, 0.00563f, 0.302f, 0.899f, 8.26f};
      r.IsOK = true;
      r.IsStirrupShear = true;
      r.List[1] = {"D13", 3, 380.1, "", 0, 0, "", 0, 0, 175.4, 0, 5.25, 0.712, 1.25, "D10", "150(300)", true, true};
      r.List[2] = {"D16", 2, 397.2, "", 0, 0, "", 0, 0, 181.5, 0, 5.6, 0.712, 1.5, "D10", "配置不可", false, false};
    }
    beams[1].SigmaS = 185.0f;  // over σsa 180: the horizontal check fails
    beams[1].IsOK = false;
  }
  void Load() {
    PrintSources s;
    s.han = &h;
    s.han2 = &h2;
    s.beams = &beams;
    s.niji = &niji;
    s.zivov = &zivov;
    LoadPrintData(s, p);
  }
  report::PageList Print(int16_t kind, const std::string& dataPath, bool stirrups = true) {
    Load();
    st.Unit = 2;
    st.Kind = kind;
    report::ReportEngine e;
    hanreport::PrinterSettings ps;
    ps.formFolder = dataPath + "form\\";
    ps.unit = 2;
    e.Start();
    hanreport::PrinterOut o(e, ps);
    PrnNori::NoriInput in;
    in.prn = &p;
    in.st = &st;
    in.han = &h;
    in.han2 = &h2;
    in.stirrupsPlaced = stirrups;
    in.dataPath = dataPath;
    PrnNori::Report(in, o).PrintReport();
    e.End();
    return e.TakePages();
  }
};

// The forms of each sheet, "name@top" in drawing order.
std::vector<std::string> Sheets(const report::PageList& pl) {
  std::vector<std::string> out;
  for (const report::Page& pg : pl.pages) {
    std::string s;
    for (const report::PlacedForm& f : pg.forms)
      s += (s.empty() ? "" : " ") + f.formName.substr(0, f.formName.size() - 4) + "@" +
           std::to_string(static_cast<int>(f.top));
    out.push_back(s);
  }
  return out;
}

// The text of a field on the n-th form of that name (0-based), or "<unset>".
std::string F(const report::PageList& pl, const std::string& form, const std::string& field, int n = 0) {
  for (const report::Page& pg : pl.pages)
    for (const report::PlacedForm* f : pg.FormsNamed(form + ".jfm"))
      if (n-- == 0) {
        const std::string* t = f->FieldText(field);
        return t ? *t : "<unset>";
      }
  return "<no form>";
}

void Keep(const report::PageList& pl, const std::string& stem) {
  for (size_t i = 0; i < pl.pages.size(); ++i)
    report::SavePagePng(pl, static_cast<int>(i),
                        QString::fromStdString(testsupport::PicturePath(stem + "-" + std::to_string(i + 1) + ".png").string()));
  report::WritePdf(pl, testsupport::PicturePath(stem + ".pdf").string());
}

class PrnNoriTest : public ::testing::Test {
 protected:
  void SetUp() override { report::ClearFormCache(); }
  std::string Data() const { return pf_.Path().string() + "/HanData\\"; }
  testsupport::TestProgramFolder pf_;
};

TEST_F(PrnNoriTest, SprayedFrameByAllowableStressPrintsItsChaptersInOrderWithItsValues) {
  Frame f(1);
  const report::PageList pl = f.Print(1, Data());
  Keep(pl, "sprayed");
  const std::vector<std::string> expected = {
      "Title@800 F100_1T_2@4800 F100_2@11800 F100_3_2@15600 F100_4_2@18800",
      "N111_1@800 N113@17500",
      "N121_2@800",
      "N123@800",
      "N141_111@800",
      "N142_13@800",
      "N142_33@800",
      "N142_5@800",
      "N152_1@800",
      "N152_3@800 N15X_1@8500",
      "N15y_1@800",
  };
  EXPECT_EQ(Sheets(pl), expected);
  // Title and summary.
  EXPECT_EQ(F(pl, "Title", "タイトル"), "のり枠工の設計計算報告書");
  EXPECT_EQ(F(pl, "Title", "枠"), "(吹　付　枠　工)");
  EXPECT_EQ(F(pl, "Title", "測線名"), "No.12");
  EXPECT_EQ(F(pl, "F100_1T_2", "Td"), "300.0   ");
  EXPECT_EQ(F(pl, "F100_1T_2", "l1n"), "2     ");
  EXPECT_EQ(F(pl, "F100_1T_2", "下"), "0.75  ");
  EXPECT_EQ(F(pl, "F100_1T_2", "d"), "225");
  EXPECT_EQ(F(pl, "F100_2", "Wakuzai"), "モルタル");
  EXPECT_EQ(F(pl, "F100_2", "σck"), "18.0   ");
  EXPECT_EQ(F(pl, "F100_2", "τca"), "0.330 ");
  EXPECT_EQ(F(pl, "F100_2", "σsa"), "180.0   ");
  EXPECT_EQ(F(pl, "F100_3_2", "Mmax"), "15.00  ");
  EXPECT_EQ(F(pl, "F100_3_2", "Asbar"), "420.5   ");
  EXPECT_EQ(F(pl, "F100_3_2", "Asdashbar"), "<unset>");
  EXPECT_EQ(F(pl, "F100_4_2", "本数"), "3");
  EXPECT_EQ(F(pl, "F100_4_2", "鉄筋量"), "380.1");
  EXPECT_EQ(F(pl, "F100_4_2", "σs"), "175.4");
  EXPECT_EQ(F(pl, "F100_4_2", "ス鉄筋径"), "D10");
  EXPECT_EQ(F(pl, "F100_4_2", "ス間隔"), "150");
  EXPECT_EQ(F(pl, "F100_4_2", "米印"), "※");
  EXPECT_EQ(F(pl, "F100_4_2", "判定"), "OK");
  // Load sharing and design policy.
  EXPECT_EQ(F(pl, "N111_1", "枠1"), "のり枠工の設計計算");
  EXPECT_EQ(F(pl, "N111_1", "荷重負担1"), "アンカー１本あたりの荷重を負担するのり枠長で均等配分する。");
  EXPECT_EQ(F(pl, "N111_1", "荷重負担2"), "");
  EXPECT_EQ(F(pl, "N113", "Text1"), "許容応力度設計法(仕様規定型)にて、のり枠の安全性を検討する。");
  EXPECT_EQ(F(pl, "N113", "Oshinuki"), "");
  // Shape and allowable stresses.
  EXPECT_EQ(F(pl, "N121_2", "枠1"), "のり枠の形状寸法");
  EXPECT_EQ(F(pl, "N121_2", "l2b"), "0.75");
  EXPECT_EQ(F(pl, "N121_2", "b"), "300   ");
  EXPECT_EQ(F(pl, "N121_2", "（tf／本）"), "(kN/本)");
  EXPECT_EQ(F(pl, "N121_2", "ζ"), "<unset>");
  EXPECT_EQ(F(pl, "N123", "Titleτoa"), "鉄筋とモルタルの許容付着応力度");
  EXPECT_EQ(F(pl, "N123", "τoa"), "1.60 ");
  // Loads and section forces carry chapter 3 (no ground bearing).
  EXPECT_EQ(F(pl, "N141_111", "節"), "３");
  EXPECT_EQ(F(pl, "N141_111", "Td名"), "Td");
  EXPECT_EQ(F(pl, "N141_111", "w1"), "37.50");
  EXPECT_EQ(F(pl, "N141_111", "（tf／m）"), "(kN/m)");
  EXPECT_EQ(F(pl, "N142_13", "節"), "３");
  EXPECT_EQ(F(pl, "N142_13", "MmaxC"), "15.00");
  EXPECT_EQ(F(pl, "N142_13", "SmaxA"), "37.50");
  EXPECT_EQ(F(pl, "N142_13", "l1a"), "0.75");  // the longer overhang first
  EXPECT_EQ(F(pl, "N142_13", "AorB"), "B");
  EXPECT_EQ(F(pl, "N142_13", "Mnume"), "1");
  EXPECT_EQ(F(pl, "N142_13", "Mdeno"), "8");
  EXPECT_EQ(F(pl, "N142_13", "Snume"), "5");
  EXPECT_EQ(F(pl, "N142_33", "Mmax2"), "12.50");
  EXPECT_EQ(F(pl, "N142_33", "カッコ"), "(2)");
  EXPECT_EQ(F(pl, "N142_5", "Mmax名"), "Mmax");
  EXPECT_EQ(F(pl, "N142_5", "Mmax"), "15.00");
  // Stress checks (one section for both beams: chapter 4, no beam title).
  EXPECT_EQ(F(pl, "N152_1", "節"), "４");
  EXPECT_EQ(F(pl, "N152_1", "枠1"), "");
  EXPECT_EQ(F(pl, "N152_1", "p"), "0.0056");
  EXPECT_EQ(F(pl, "N152_3", "σs"), "175.4");
  EXPECT_EQ(F(pl, "N152_3", "比較1"), "≦");
  EXPECT_EQ(F(pl, "N152_3", "判定1"), "OK");
  EXPECT_EQ(F(pl, "N152_3", "べき乗"), "6");
  EXPECT_EQ(F(pl, "N15X_1", "τc"), "0.712");
  EXPECT_EQ(F(pl, "N15X_1", "τca"), "0.330");
  EXPECT_EQ(F(pl, "N15X_1", "比較1"), "＞");
  EXPECT_EQ(F(pl, "N15X_1", "判定1"), "OUT");
  EXPECT_EQ(F(pl, "N15X_1", "U"), "120");
  EXPECT_EQ(F(pl, "N15y_1", "As"), "142.66");
  EXPECT_EQ(F(pl, "N15y_1", "比較1"), "≧");
  EXPECT_EQ(F(pl, "N15y_1", "Sc"), "14580");
}

TEST_F(PrnNoriTest, CastInPlaceFrameWithTwoSectionsNumbersTheHorizontalChecksOneHigher) {
  Frame f(0);
  f.h.Type_Danmen = 1;
  f.h.Type_w = 2;
  f.h.Type_lh = 1;
  f.h.IsSiji = -1;
  f.beams[1].StirrupName = "";
  const report::PageList pl = f.Print(1, Data());
  Keep(pl, "cast-in-place");
  EXPECT_EQ(F(pl, "Title", "枠"), "(現場打コンクリート枠工)");
  EXPECT_EQ(F(pl, "F100_2", "Wakuzai"), "コンクリート");
  EXPECT_EQ(Sheets(pl)[0], "Title@800 F100_1T_1@4800 F100_2@13050 F100_3_1@16850 F100_4_1@20050");
  EXPECT_EQ(F(pl, "F100_3_1", "横Mmax"), "12.50  ");
  EXPECT_EQ(F(pl, "F100_4_1", "判定横"), "OUT");
  EXPECT_EQ(F(pl, "F100_4_1", "横ス鉄筋径"), "－");
  EXPECT_EQ(F(pl, "N111_0", "荷重負担3"), "縦梁への作用荷重は、連続梁と考え、１本のアンカー力をスパン長で均等配分し、");
  EXPECT_EQ(F(pl, "N111_0", "荷重負担4"), "横梁への作用荷重は、全アンカー力をのり枠長で均等配分する。");
  EXPECT_EQ(Sheets(pl)[1], "N111_0@800 N113@12500");
  // Ground bearing on: loads are chapter 4, the checks 5 and 6.
  EXPECT_EQ(F(pl, "N141_133", "節"), "４");
  EXPECT_EQ(F(pl, "N152_1", "節", 0), "５");
  EXPECT_EQ(F(pl, "N152_1", "枠1", 0), "（縦梁）");
  EXPECT_EQ(F(pl, "N152_1", "節", 1), "６");
  EXPECT_EQ(F(pl, "N152_1", "枠1", 1), "（横梁）");
  EXPECT_EQ(F(pl, "N152_3", "判定1", 1), "OUT");
  // The horizontal beam without stirrups: no shear-reinforcement sheet.
  EXPECT_EQ(F(pl, "N15X_2", "判定2"), "OK");
  EXPECT_EQ(F(pl, "N15y_1", "節", 1), "<no form>");
  EXPECT_EQ(F(pl, "N142_5", "Mmax"), "<no form>");
}

TEST_F(PrnNoriTest, AllowableStressListShowsTheCandidatesOfTheVerticalBeam) {
  Frame f(1);
  const report::PageList pl = f.Print(2, Data());
  Keep(pl, "list");
  EXPECT_EQ(Sheets(pl), (std::vector<std::string>{"Title@800 F100_1T_2@4800 F100_2@11800 F100_3_2@15600", "I_3@800"}));
  EXPECT_EQ(F(pl, "Title", "タイトル"), "のり枠工の設計計算一覧表");
  EXPECT_EQ(F(pl, "I_3", "鉄筋径1_1"), "D13");
  EXPECT_EQ(F(pl, "I_3", "σs_1"), "175.40");
  EXPECT_EQ(F(pl, "I_3", "間隔_1"), "150");
  EXPECT_EQ(F(pl, "I_3", "印_1"), "※");
  EXPECT_EQ(F(pl, "I_3", "間隔_2"), "配置不可");
  EXPECT_EQ(F(pl, "I_3", "印_2"), "<unset>");
  EXPECT_EQ(F(pl, "I_3", "判定_2"), "OUT");
  EXPECT_EQ(F(pl, "I_3", "鉄筋径1_3"), "<unset>");
  EXPECT_EQ(F(pl, "I_3", "コメント"),
            "※せん断応力度は、十分なスターラップを配置してせん断力を受けさせているため安全と判断する。");
  EXPECT_EQ(F(pl, "I_3", "（cm）"), "(mm)");
  // Two beams with their own sections list the horizontal rows after the vertical ones.
  Frame two(1);
  two.h.Type_Danmen = 1;
  const report::PageList p2 = two.Print(2, Data());
  EXPECT_EQ(F(p2, "I_1", "梁_1"), "縦");
  EXPECT_EQ(F(p2, "I_1", "梁_3"), "横");
  EXPECT_EQ(F(p2, "I_1", "鉄筋径1_4"), "D16");
  EXPECT_EQ(F(p2, "I_1", "σs_1"), "175.4");
}

// A limit-state result item with values worked out for the row.
std::shared_ptr<CResSeinouItem> Candidate(float s, int16_t pHantei) {
  auto it = std::make_shared<CResSeinouItem>();
  it->ResTekkinInf->YobikeiIndex = 0;
  it->ResTekkinInf->n = 4;
  it->ResStirrupInf->Yobikei = "D10";
  it->ResStirrupInf->s = s;
  it->ResMoment->p = 0.00752f;
  it->ResMoment->pb75 = 0.02312f;
  it->ResMoment->Syousa_p_Hantei = pHantei;
  it->ResMoment->Syousa_Mud = 0.456f;
  it->ResSendan->Vyd = 98.7f;
  it->ResSendan->Vwcd = 250.25f;
  it->ResSendan->SyousaVwcdHantei = 1;
  it->ResSendan->SyousaVd = 0.61f;
  it->ResMageHibi->Syousaw = 0.52f;
  it->ResSendanHibi->Vcd7Hantei = 0;
  it->IsSougouHantei = true;
  return it;
}

TEST_F(PrnNoriTest, FrameByTheLimitStateMethodPrintsItsSummaryAndCandidates) {
  Frame f(0);
  f.h.WakuCalcType = 0;
  auto k = std::make_shared<CDataSeinouKeisuu>();
  k->fck = 24;
  k->Ec = 25;
  k->k1 = 1;
  k->Ecsd = 150;
  k->GammaKeisuu->SetGammaC(1, 1.3f);
  k->GammaKeisuu->SetGammab(4, 1.15f);
  f.p.PrnSeinouKeisuu = k;
  auto res = std::make_shared<CResSeinou>();
  res->Md_Moment = 22.5f;
  res->Vd_Sendan = 0;  // 0 is printed; not computed stays empty
  auto item = Candidate(150, 1);
  auto list = std::make_shared<CResSeinouList>();
  list->Add(item);
  list->Add(Candidate(0, 0));
  PrintSources src;
  src.han = &f.h;
  src.han2 = &f.h2;
  src.beams = &f.beams;
  src.niji = &f.niji;
  src.zivov = &f.zivov;
  src.seinouKeisuu = k;
  src.resSeinou = res;
  src.resSeinouItem = item;
  src.resSeinouList = list;
  // Print loads the values itself: put the objects in through its sources.
  LoadPrintData(src, f.p);
  report::ReportEngine e;
  hanreport::PrinterSettings ps;
  ps.formFolder = Data() + "form\\";
  e.Start();
  hanreport::PrinterOut o(e, ps);
  f.st.Kind = 1;
  PrnNori::NoriInput in{&f.p, &f.st, &f.h, &f.h2, true, false, "", Data()};
  PrnNori::Report(in, o).PrintReport();
  e.End();
  const report::PageList pl = e.TakePages();
  Keep(pl, "limit-state");
  const auto sheets = Sheets(pl);
  ASSERT_GE(sheets.size(), 4u);
  EXPECT_EQ(sheets[0], "Title@800 F100_1T_2@4800 F100_5_1@11800");
  EXPECT_EQ(sheets[1], "F100_5_2@800 F100_5_3Title@12000 F100_5_3Row@13900 F100_5_3Range@14530");
  EXPECT_EQ(sheets[2], "N111_1@800 N113Seinou@17500");
  // No allowable-stress page in the limit-state method.
  EXPECT_EQ(F(pl, "N123", "σca"), "<no form>");
  EXPECT_EQ(F(pl, "F100_5_1", "Title_fck"), "コンクリートの設計基準強度");
  EXPECT_EQ(F(pl, "F100_5_1", "fck"), "24     ");
  EXPECT_EQ(F(pl, "F100_5_1", "Ec"), "25.0     ");
  EXPECT_EQ(F(pl, "F100_5_1", "k1"), "1.00  ");
  EXPECT_EQ(F(pl, "F100_5_1", "Ecsd"), "150");
  EXPECT_EQ(F(pl, "F100_5_2", "Gammac1"), "1.30");
  EXPECT_EQ(F(pl, "F100_5_2", "Gammab4"), "1.15");
  EXPECT_EQ(F(pl, "F100_5_2", "Md1"), "22.50");
  EXPECT_EQ(F(pl, "F100_5_2", "Vd1"), "0.00");
  EXPECT_EQ(F(pl, "F100_5_2", "Md2"), "<unset>");
  EXPECT_EQ(F(pl, "F100_5_3Row", "TekkinHonsuu"), "4");
  EXPECT_EQ(F(pl, "F100_5_3Row", "Kankaku"), "150");
  EXPECT_EQ(F(pl, "F100_5_3Row", "Tekkinhi"), "0.00752");
  EXPECT_EQ(F(pl, "F100_5_3Row", "Moment"), "0.46");
  EXPECT_EQ(F(pl, "F100_5_3Row", "AssykuHakai"), "98.70");
  EXPECT_EQ(F(pl, "F100_5_3Row", "Sendan"), "0.61");
  EXPECT_EQ(F(pl, "F100_5_3Row", "SendanHibi"), "省略");
  EXPECT_EQ(F(pl, "F100_5_3Row", "Hantei"), "OK");
  EXPECT_EQ(F(pl, "F100_5_3Range", "TekkinHiRange"), "≦0.02312");
  EXPECT_EQ(F(pl, "F100_5_3Range", "AssykuHakaiRange"), "≦250.25");

  // The list: twelve rows below the safety factors, the range after them.
  report::ReportEngine e2;
  e2.Start();
  hanreport::PrinterOut o2(e2, ps);
  f.st.Kind = 2;
  PrnNori::Report(in, o2).PrintReport();
  e2.End();
  const report::PageList l = e2.TakePages();
  const auto ls = Sheets(l);
  ASSERT_EQ(ls.size(), 2u);
  EXPECT_EQ(ls[1].rfind("F100_5_2@800 F100_5_3Title@12000 F100_5_3Row@13900 F100_5_3Row@14530", 0), 0u);
  EXPECT_NE(ls[1].find("F100_5_3Row@20830 F100_5_3Range@21460"), std::string::npos);
  EXPECT_EQ(F(l, "F100_5_3Row", "Kankaku", 1), "配置不可");
  EXPECT_EQ(F(l, "F100_5_3Row", "Moment", 1), "<unset>");  // a zero spacing prints no check values
  EXPECT_EQ(F(l, "F100_5_3Row", "Hantei", 2), "<unset>");
}

TEST_F(PrnNoriTest, CoefficientFractionsOfTheSectionForcePages) {
  struct Case {
    float spans;
    int16_t tm, ts;
    const char *m, *s;
  };
  const Case cases[] = {{2, 0, 0, "1/8", "5/8"},  {2, 1, 1, "1/10", "3/5"}, {2, 2, 2, "1/8", "5/8"},
                        {3, 0, 2, "1/10", "3/5"}, {4, 0, 0, "1/9", "3/5"},  {1, 2, 2, "3/28", "17/28"},
                        {4, 1, 1, "1/10", "3/5"}};
  for (const Case& c : cases) {
    Frame f(1);
    f.h.WakuKeijou[1][1] = c.spans;
    f.h.Type_Mmax = c.tm;
    f.h.Type_Smax = c.ts;
    const report::PageList pl = f.Print(1, Data());
    const std::string form = f.h.WakuKeijou[1][1] == 1 ? "N142_12" : c.spans == 3 ? "N142_14" : c.spans == 4 ? "N142_16" : "N142_13";
    EXPECT_EQ(F(pl, form, "Mnume") + "/" + F(pl, form, "Mdeno"), c.m) << c.spans << " " << c.tm;
    EXPECT_EQ(F(pl, form, "Snume") + "/" + F(pl, form, "Sdeno"), c.s) << c.spans << " " << c.ts;
  }
}

}  // namespace
