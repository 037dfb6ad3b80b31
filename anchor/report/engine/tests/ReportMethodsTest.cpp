// The anchor calculation report of every method route of the delivered
// catalogue: a designed case per route, its report laid out through the
// report engine and read back from the page trace. The chapters follow in
// the order of the run; the numbers the method pages print are the row's
// own results, and where the page restates a formula the value is worked
// out here again from the formula. The tendon selection document leads the
// report of every method that has one, and only when it is asked for.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "anchor/calc/engine/MorlakAccess.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/calc/engine/tests/DesignCaseSet.h"
#include "anchor/calc/engine/tests/EngineFixture.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "anchor/report/engine/ReportFacade.h"
#include "anchor/report/engine/cdlgLengthCore.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

using namespace basReport;

namespace {

constexpr double kPi = 3.14159265358979;

struct Trace {
  report::PageList pl;
  int16_t total = 0;
  // forms in page order, with their page (1-based)
  std::vector<std::pair<int, const report::PlacedForm*>> Forms() const {
    std::vector<std::pair<int, const report::PlacedForm*>> out;
    for (size_t i = 0; i < pl.pages.size(); ++i)
      for (const auto& f : pl.pages[i].forms) out.emplace_back(static_cast<int>(i + 1), &f);
    return out;
  }
  const report::PlacedForm* First(const std::string& form) const {
    for (const auto& [p, f] : Forms())
      if (f->formName == form) return f;
    return nullptr;
  }
  int PageOf(const std::string& form) const {
    for (const auto& [p, f] : Forms())
      if (f->formName == form) return p;
    return 0;
  }
  int Index(const std::string& form) const {
    const auto all = Forms();
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i].second->formName == form) return static_cast<int>(i);
    return -1;
  }
  // The text of a field on the first form of that name that set it; "<none>" when unset.
  std::string Field(const std::string& form, const std::string& field) const {
    for (const auto& [p, f] : Forms())
      if (f->formName == form)
        if (const std::string* v = f->FieldText(field)) return *v;
    return "<none>";
  }
  double Number(const std::string& form, const std::string& field) const {
    const std::string t = Field(form, field);
    return t == "<none>" ? std::nan("") : vb::Val(t);
  }
};

class ReportMethodsTest : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    report::ClearFormCache();
    saved_ = catalogue::Location();
    anchor_.DataPath(pf_.Path().string() + "/KorvelData\\");
    anchor_.MainEXEPath(pf_.Path().string() + "/");
    anchor_.DatabaseFolder("AncDB00\\");
    ASSERT_TRUE(anchor_.DataInit_LoadAnchorMDB());
    // The delivered catalogue holds placeholders for the bearing body of
    // SSL-M and SSL-P (area 1 mm2, length 90): with them no row of those
    // routes can be designed, so the test catalogue gives the bodies an area
    // and a length in metres.
    std::vector<basCal::typTMSTREC> methods;
    std::vector<basCal::typTENDONREC> tendons;
    ASSERT_TRUE(basDB_TMST::ReadAllTmst(methods));
    ASSERT_TRUE(basDB_TENDON::ReadAllTendons(tendons));
    for (auto& t : tendons)
      if (t.Key.intTdCode == 1 && (t.Key.intTdMeCode == 15 || t.Key.intTdMeCode == 16)) {
        t.sngTdSslF = 20000.0f + 5000.0f * t.Key.intTdNum;
        t.sngTdSslShiatutai = t.sngTdSslShiatutai / 100;
      }
    morlak::UseCatalogue(std::make_unique<basCal::MemoryCatalogue>(std::move(methods), std::move(tendons)));
    ASSERT_NE(basCal::g.catalogue, nullptr);
  }
  void TearDown() override {
    anchor_.ExecCalcAEnd();
    catalogue::Location() = saved_;
    morlak::UseCatalogue(nullptr);
  }

  // Designs the case and returns the displayed number of the first row with
  // a tendon and an anchor body length, or 0.
  int16_t Design(typANCINF a) {
    int16_t numType = 0, selType = 1;
    anchor_.ExecCalcA(a, numType, selType);
    const auto& rows = basCal::g.usrCalRow;
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].intStatus != -1 && rows[i].usrLa.sngLaDec > 0 && rows[i].usrForce.sngTd > 0)
        return static_cast<int16_t>(i + 1);
    return 0;
  }
  ReportInput Input(int16_t row) {
    ReportInput in = ComponentInput();
    in.formPath = pf_.Path().string() + "/KorvelData/form\\";
    in.dataPath = pf_.Path().string() + "/KorvelData\\";
    in.selRow = row;
    in.sortMode = 0;
    in.selectAncType = 2;
    return in;
  }
  // The whole report as the output dialog prints it, with the documents chosen.
  Trace Print(const ReportInput& in, bool selDoc, bool calcDoc = true) {
    state_ = ReportState{};
    LengthDialogCore core;
    core.Load(in, state_, 0, 0, 1, {});
    core.selDoc = selDoc;
    core.calcDoc = calcDoc;
    EXPECT_TRUE(core.CheckOutput());
    core.StoreOutputLengths();
    report::ReportEngine e;
    Trace t;
    t.total = CountPages(in, state_, e, 1);
    state_.intTotalPages = t.total;
    state_.intReportMode = 1;
    state_.intZoom = 100;
    int16_t none = 0;
    PrintReport(in, state_, e, none);
    t.pl = e.Pages();
    return t;
  }
  const typCALREC& Row(int16_t shown) const { return basCal::g.usrCalRow[static_cast<size_t>(shown - 1)]; }
  const basCal::typTENDONREC& Ten(const typCALREC& r) const { return basCal::TenOf(basCal::g, r); }

  testsupport::TestProgramFolder pf_;
  catalogue::DbLocation saved_;
  clsAnchor anchor_;
  ReportState state_;
};

std::string F(double v, const char* fmt) { return vb::Format(v, fmt); }

// The chapter of each form the run starts a chapter with, in run order.
std::vector<std::string> ChapterForms(int16_t type) {
  std::vector<std::string> c = {"共通A.jfm", "共通D.jfm", "共通H.jfm", "地すべり10.jfm"};
  if (type == 17 || type == 18) c.push_back("SSLHakaiKajyuu.jfm");
  if (type != 3 && type != 8) c.push_back("共通I.jfm");
  switch (type) {
    case 4: c.insert(c.end(), {"SSLKousoku1.jfm", "SSLKousoku2.jfm", "SSLKousoku3.jfm"}); break;
    case 23: c.insert(c.end(), {"SSLKousoku1.jfm", "QSA1.jfm", "QSA2.jfm"}); break;
    case 17: c.push_back("SSLHeisoku1.jfm"); break;
    case 18: c.push_back("SSL_LaP.jfm"); break;
    case 20: c.push_back("RSI_La.jfm"); break;
    case 22: c.push_back("KUSABI_La.jfm"); break;
    case 2: c.insert(c.end(), {"共通M-1.jfm", "共通P-1.jfm", "SEEE2.jfm", "共通Q.jfm"}); break;
    case 3:
    case 8: c.insert(c.end(), {"KTB2-1.jfm", "共通Q.jfm", "KTB6.jfm"}); break;
    default: c.insert(c.end(), {"共通M-1.jfm", "共通P-1.jfm", "共通Q.jfm"}); break;
  }
  return c;
}

// The standard and way of support each method type names.
std::pair<std::string, std::string> Support(int16_t type) {
  switch (type) {
    case 2: return {"地盤工学会", "摩擦圧縮型"};
    case 3: return {"地盤工学会", "荷重分散型"};
    case 4: return {"SSLアンカー協会", "周面摩擦先端圧縮型"};
    case 8: return {"地盤工学会", "スパイラル補強圧縮型"};
    case 11: return {"地盤工学会", "圧縮型"};
    case 17:
    case 18: return {"SSLアンカー協会", "拡孔支圧型"};
    case 22: return {"地盤工学会", "荷重分散型"};
    case 23: return {"地盤工学会", "周面摩擦先端圧縮型"};
    default: return {"地盤工学会", "摩擦引張型"};
  }
}

}  // namespace

TEST_F(ReportMethodsTest, EveryMethodRouteReportsItsDesignedCase) {
  int routes = 0;
  std::map<int16_t, int> types;
  for (const auto& m : enginetest::DesignMethods()) {
    // One case per route, per steel type where the steel types differ in
    // method type (SEEE): the first steel type and force that design.
    bool routeDone = false;
    for (int16_t steel : m.steels) {
      if (m.code != 2 && routeDone) break;
      int16_t shown = 0;
      for (float pr : {400.0f, 150.0f, 800.0f, 60.0f, 30.0f}) {
        enginetest::MethodSel one{m.code, m.me, {steel}};
        typANCINF a = enginetest::SlopeCase(pr);
        a.sngGrade = 30;
        enginetest::SelectTendons(a, one, 1);
        shown = Design(a);
        if (shown > 0) break;
      }
      const std::string name = std::to_string(m.code) + "," + std::to_string(m.me) + " steel " + std::to_string(steel);
      if (shown == 0 && (m.code == 2 || steel != m.steels.back())) continue;
      ASSERT_GT(shown, 0) << name << ": no designed row";
      routeDone = true;
      ++routes;
      const typCALREC& r = Row(shown);
      const auto& ten = Ten(r);
      const int16_t type = r.intCalType;
      ++types[type];
      SCOPED_TRACE(name + " type " + std::to_string(type));
      const Trace t = Print(Input(shown), false);
      ASSERT_EQ(static_cast<int16_t>(t.pl.pages.size()), t.total);

      // the chapters in the order of the run
      int last = -1;
      for (const std::string& f : ChapterForms(type)) {
        const int i = t.Index(f);
        EXPECT_GT(i, last) << f;
        last = std::max(last, i);
      }
      EXPECT_EQ(t.Index("R_KTB.jfm"), -1);

      // policy and friction: the standard, the bond stress, the ground
      const auto [standard, support] = Support(type);
      EXPECT_EQ(t.Field("共通D.jfm", "適用基準"), standard);
      EXPECT_EQ(t.Field("共通D.jfm", "支持方式"), support);
      EXPECT_EQ(t.Field("共通D.jfm", "種別2"), "ランクA(常時)");
      EXPECT_EQ(t.Field("共通D.jfm", "IND"), "2．1．3");
      if (basCal::IsTaubMethod(type)) {
        EXPECT_NEAR(t.Number("共通E.jfm", "τb_SI"), r.usrTen.sngStrsAdh[1], 1e-6);
      } else {
        EXPECT_EQ(t.Index("共通E.jfm"), -1);
      }
      const float tau = r.usrDetail.RSI_TauR * 0.5f;
      if (type == 20) {
        EXPECT_EQ(t.Field("共通F-1.jfm", "τ"), F(tau, "0.00"));
      } else {
        EXPECT_NEAR(t.Number("共通F-1.jfm", "τ"), 0.5, 1e-6);
      }
      EXPECT_NEAR(t.Number("共通G.jfm", "Fs"), 2.5, 1e-6);
      EXPECT_EQ(t.Index("共通G'.jfm") > 0, true);
      const int16_t dA = ten.intTdSaku[static_cast<size_t>(state_.intSakuIdx)];
      if (dA != 0) {
        EXPECT_EQ(t.Number("共通H.jfm", "dA"), dA);
      }
      const double D = dA;

      switch (type) {
        case 4:
        case 23: {
          EXPECT_EQ(t.Field("SSLKousoku1.jfm", "設計アンカー力"), F(r.usrForce.sngTd, "###0.0"));
          EXPECT_EQ(t.Field("SSLKousoku1.jfm", "アンカー体長"), F(r.usrLa.sngLa, "###0.00"));
          EXPECT_EQ(t.Field("SSLKousoku11.jfm", "L2"), F(r.usrLsa.sngLen, "##0.00"));
          // la = Td Fs / (pi D tau), in mm
          EXPECT_NEAR(t.Number("SSLKousoku1.jfm", "アンカー体長mm"), 1000.0 * r.usrForce.sngTd * 2.5 / (kPi * D * 0.5), 1.0);
          const std::string body = type == 4 ? "SSLKousoku3.jfm" : "QSA2.jfm";
          // grout area pi (D^2 - ds^2) / 4
          const double ac = kPi * (D * D - ten.sngTdSslDs * ten.sngTdSslDs) / 4;
          EXPECT_NEAR(t.Number(body, "断面積"), ac, 1.0);
          EXPECT_EQ(t.Field(body, "断面積"), F(r.sngSslAc, "0"));
          // L2n = (1000 Td - sigma Ac) / (pi D tau) [- L3 for SSL-CE]
          const double l2n = (1000.0 * r.usrForce.sngTd - 24.0 * r.sngSslAc) / (kPi * D * 0.5) - (type == 4 ? ten.intTdSslL3 : 0);
          EXPECT_NEAR(t.Number(body, type == 4 ? "L2n" : "L2nHantei"), l2n, 1.0);
          const std::string bun2 = t.Field("SSLKousoku11.jfm", "bun2");
          EXPECT_NE(bun2.find(F(r.usrLa.sngLaDec, "##0.0") + " (m) とする。"), std::string::npos) << bun2;
          EXPECT_NE(t.First(type == 4 ? "SSLKousoku2.jfm" : "QSA1.jfm")->images.at(0).second.find("破壊形状図"),
                    std::string::npos);
          break;
        }
        case 17:
        case 18: {
          const auto& d = r.usrDetail;
          // fracture load Pmax = (0.065825 ln(A / 10000) + 0.451012) qu 1000, P0 = Pmax / Fs
          const double pmax = (0.065825 * std::log(ten.sngTdSslF / 10000.0) + 0.451012) * d.sngqu * 1000;
          EXPECT_NEAR(t.Number("SSLHakaiKajyuu.jfm", "Pmax_1"), pmax, 0.006);
          EXPECT_NEAR(t.Number("SSLHakaiKajyuu.jfm", "P0"), pmax / d.sngHakaiAnzenritu, 0.006);
          EXPECT_EQ(t.Field("SSLHakaiKajyuu.jfm", "P0"), F(r.sngSslPa, "0.00"));
          EXPECT_EQ(t.Field("SSLHakaiKajyuu.jfm", "符号"), r.sngSslPa >= r.usrForce.sngTd ? "≧" : "＜");
          const std::string form = type == 17 ? "SSLHeisoku1.jfm" : (d.intDoshitu == 0 ? "SSLHeisoku2.jfm" : "SSLHeisoku1.jfm");
          const double tp = std::tan(d.sngFai * kPi / 180);
          const double k = type == 17 ? std::round(d.sngPoason / (1 - d.sngPoason) * 1000) / 1000 : d.sngk0;
          // closure length hr = sqrt(3 Fs Td / (pi 1000 qu K tan^2 phi)) (weathered rock, SSL-M)
          if (type == 17 || d.intDoshitu != 0) {
            EXPECT_NEAR(t.Number(form, "計算閉塞長"),
                        std::sqrt(3.0 * d.sngHeisokuAnzenritu * r.usrForce.sngTd / (kPi * 1000 * d.sngqu * k * tp * tp)), 0.006);
          }
          EXPECT_EQ(t.Field(form, "閉塞長"), "よって、採用する芯抜き閉塞長 hr は、" + F(r.sngSslClose, "0.0") + " m とする。");
          const std::string la = type == 17 ? "SSL_LaM.jfm" : "SSL_LaP.jfm";
          const double sum = r.sngSslClose + ten.sngTdSslShiatutai;
          EXPECT_NEAR(t.Number(la, type == 17 ? "CalcLa" : "La"), sum, type == 17 ? 0.0006 : 0.06);
          EXPECT_EQ(t.Field(la, type == 17 ? "La" : "La_2"), "0.5 m 単位で切り上げ " + F(r.usrLa.sngLaDec, "0.0") + " m とする。");
          EXPECT_GE(r.usrLa.sngLaDec, sum - 1e-4);
          break;
        }
        case 20: {
          // lsa' = Td / (pi dt tau_ta) in mm
          EXPECT_NEAR(vb::Val(t.Field("RSI_La.jfm", "Res_lsaDash")), 1000.0 * r.usrForce.sngTd / (kPi * ten.sngTdRsiDt * r.usrDetail.RSI_TauTa),
                      1.0);
          EXPECT_EQ(t.Field("RSI_La.jfm", "Res_lsa"),
                    vb::CStr(r.usrLsa.lngLen) + "  (mm)  =  " + F(r.usrLsa.sngLen, "0.00") + " (m)");
          EXPECT_EQ(t.Field("RSI_La.jfm", "τ_1"), F(tau, "0.00"));
          EXPECT_EQ(t.Field("RSI_La.jfm", "Res_Max"), F(r.usrLa.sngLaMax, "0.00") + " (m)");
          EXPECT_NE(t.Field("RSI_La.jfm", "KekkaLa").find(r.usrLa.sngLaMax == r.usrLa.sngLaRnd ? F(r.usrLa.sngLaRnd, "##0.00") + " m とする。"
                                                                                              : F(r.usrLa.sngLaMax, "##0.00") + " m となるが、"),
                    std::string::npos);
          EXPECT_EQ(t.Field("共通RSITauta.jfm", "τta"), F(r.usrDetail.RSI_TauTa, "0.00"));
          break;
        }
        case 22: {
          // la1 = Td Fs / (pi D tau_w), la2 = 3 Td / (pi D qu)
          EXPECT_NEAR(vb::Val(t.Field("KUSABI_La.jfm", "Res_la1")), 1000.0 * r.usrForce.sngTd * 2.5 / (kPi * D * r.sngKsbTauW), 1.0);
          EXPECT_NEAR(vb::Val(t.Field("KUSABI_La.jfm", "Res_la2")), 3000.0 * r.usrForce.sngTd / (kPi * D * r.sngKsbQ), 1.0);
          EXPECT_EQ(t.Field("KUSABI_La.jfm", "Res_La"), F(r.sngKsbLaRnd, "0.0") + "  +  " + F(r.sngKsbTip, "0.0") + "   =  " +
                                                             F(r.sngKsbLaTotal, "0.0") + "  (m)");
          EXPECT_EQ(t.Field("KUSABI_La_hr1.jfm", "Res_hr"), "3.0  -  " + F(r.sngKsbLaRnd, "0.0") + "  =  " + F(3.0 - r.sngKsbLaRnd, "0.0") + " (m) ");
          EXPECT_GE(t.Index("KUSABI_La_k.jfm"), 0);  // k computed from qu
          // k = 253.95 ln(qu) + 508.38
          EXPECT_NEAR(t.Number("KUSABI_La.jfm", "k"), 253.95 * std::log(r.sngKsbQ) + 508.38, 0.006);
          break;
        }
        case 2: {
          // La = a + lsa' + c, the longer form when it exceeds the body
          const auto& fit = ten.usrTdLen[0];
          const std::string seee4 = r.sngLsaMin > r.sngSeeeParts ? "SEEE4-2.jfm" : "SEEE4-1.jfm";
          EXPECT_EQ(t.Field(seee4, "shiki_1"), F(fit.intTdMan / 1000.0, "0.000") + "  +  " + F(r.usrSeeeLsa.sngLen, "0.00") +
                                                   "  +  " + F(fit.intTdRng / 1000.0, "0.000"));
          EXPECT_EQ(t.Field(seee4, "shiki_2"), F(r.sngLsaMin, "0.00") + " (m)");
          EXPECT_NEAR(r.sngLsaMin, (fit.intTdMan + fit.intTdRng) / 1000.0 + r.usrSeeeLsa.sngLen, 0.01);
          EXPECT_EQ(t.Field("SEEE2.jfm", "TITLE1"), steel == 2 ? "Ｆ－ＴＡ型アンカー体寸法一覧表" : "Ｆ－ＵＡ型アンカー体寸法一覧表");
          int rowsListed = 0, marked = 0;
          for (const auto& [p, f] : t.Forms()) {
            if (f->formName != "SEEE2-1.jfm") continue;
            ++rowsListed;
            if (*f->FieldText("Mark") == "★") {
              ++marked;
              EXPECT_EQ(*f->FieldText("規格"), vb::LeftB(ten.strTdName, 9));
            }
          }
          EXPECT_GT(rowsListed, 1);
          EXPECT_EQ(marked, 1);
          EXPECT_EQ(t.Field("共通P-1.jfm", "lsa"), "sa'");
          break;
        }
        case 3:
        case 8: {
          const bool adjusted = r.intSpacingAdj != 0;
          typCALREC before = r;
          if (r.intSpacingAdj == 2) before.intTenIdx = r.intSavedTenIdx;
          EXPECT_EQ(t.Number("KTB6.jfm", "n"), Ten(before).intTdN);
          if (!adjusted) {
            EXPECT_NEAR(t.Number("KTB6.jfm", "La"), r.usrLa.sngLaDec, 0.05);
          }
          bool noted = false;
          for (const auto& [p, f] : t.Forms())
            if (f->formName == "文.jfm" && f->FieldText("文") &&
                f->FieldText("文")->find("n  ：耐荷体配置数（ ") != std::string::npos)
              noted = true;
          EXPECT_TRUE(noted);
          break;
        }
        default:
          EXPECT_EQ(t.Field("共通P-1.jfm", "Res").find(vb::CStr(r.usrLsa.lngLen)), 0u);
          break;
      }
    }
  }
  EXPECT_GE(routes, 17);
  for (int16_t want : {0, 1, 2, 3, 4, 5, 8, 10, 11, 12, 15, 17, 18, 20, 21, 22, 23})
    EXPECT_GT(types[want], 0) << "method type " << want;
}
