// The anchor calculation report of every method route of the delivered
// catalogue: a designed case per route, its report laid out through the
// report engine and read back from the page trace. The chapters follow in
// the order of the run; the numbers the method pages print are the row's
// own results, and where the page restates a formula the value is worked
// out here again from the formula. The tendon selection document leads the
// report of every method that has one, and only when it is asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "anchor/calc/AncDefaults.h"
#include "anchor/calc/engine/MorlakAccess.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/calc/engine/tests/DesignCaseSet.h"
#include "anchor/calc/engine/tests/EngineFixture.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "anchor/report/engine/ReportFacade.h"
#include "anchor/report/engine/cdlgLengthCore.h"
#include "anchor/report/engine/tests/ReportCases.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/LackingFields.h"
#include "platform/testsupport/PageCheck.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace {
namespace report_methods_test {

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

class ReportMethodsTest : public reporttest::ReportCaseTest {
 protected:
  // The whole report as the output dialog prints it, with the documents
  // chosen (and what the dialog's other choices put into the state).
  Trace Print(const ReportInput& in, bool selDoc, bool calcDoc = true,
              const std::function<void(ReportState&)>& choices = {}) {
    state_ = ReportState{};
    EXPECT_TRUE(ConfirmDocuments(in, state_, selDoc, calcDoc));
    if (choices) choices(state_);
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
  // The slope case designed and its lists copied, to be changed: the report
  // input of its first row over that copy.
  ReportInput DesignedCopy(basCal::CalcLists& lists) {
    typANCINF a = enginetest::SlopeCase();
    EXPECT_EQ(Design(a), 1);
    lists = basCal::g;
    ReportInput in = Input(1);
    in.lists = &lists;
    return in;
  }
  // The same with the case record copied as well, to be changed.
  ReportInput DesignedCopy(basCal::CalcLists& lists, typANCINF& anc) {
    ReportInput in = DesignedCopy(lists);
    anc = *in.anc;
    in.anc = &anc;
    return in;
  }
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

// The two pages of a selection document: its form on pages 1 and 2 under
// their page numbers, each with the pictures of that page, delivered files.
void ExpectSelectionPages(const Trace& t, const SelectionForm& doc) {
  for (int16_t page = 1; page <= 2; ++page) {
    const auto forms = t.pl.pages.at(static_cast<size_t>(page - 1)).FormsNamed(doc.form);
    ASSERT_EQ(forms.size(), 1u) << doc.form << " page " << page;
    EXPECT_EQ(forms[0]->pageNo, page);
    EXPECT_EQ(forms[0]->top, 0);
    const auto& want = doc.pictures[page - 1];
#if !KORVEL_PICTURES
    EXPECT_TRUE(forms[0]->images.empty()) << doc.form;
    continue;
#endif
    ASSERT_EQ(forms[0]->images.size(), want.size()) << doc.form;
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(forms[0]->images[i].first, want[i].first);
      std::string file = want[i].second;
      if (file.ends_with(".emf")) file.replace(file.size() - 4, 4, ".png");
      EXPECT_TRUE(forms[0]->images[i].second.ends_with("/" + file)) << forms[0]->images[i].second;
      EXPECT_TRUE(std::filesystem::is_regular_file(forms[0]->images[i].second)) << forms[0]->images[i].second;
    }
  }
}

}  // namespace

TEST_F(ReportMethodsTest, EveryMethodRouteReportsItsDesignedCase) {
  int routes = 0, documents = 0;
  std::map<int16_t, int> types;
  for (const auto& m : enginetest::DesignMethods()) {
    // One case per route, per steel type where the steel types differ in
    // method type (SEEE): the first steel type and force that design.
    bool routeDone = false;
    for (int16_t steel : m.steels) {
      if (m.code != 2 && routeDone) break;
      const int16_t shown = DesignRoute(m, steel);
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
      for (const auto& [p, f] : t.Forms()) EXPECT_NE(f->formName.rfind("R_", 0), 0u) << f->formName;

      // with the selection document asked for, its two pages come first
      const Trace withDoc = Print(Input(shown), true);
      const SelectionForm* doc = nullptr;
      for (const SelectionForm& sf : SelectionForms())
        if (sf.methodType == type && (sf.staNo < 0 || sf.staNo == steel)) doc = &sf;
      ASSERT_GE(withDoc.pl.pages.size(), 3u);
      if (doc) {
        ++documents;
        EXPECT_EQ(withDoc.pl.pages.size(), t.pl.pages.size() + 2);
        ExpectSelectionPages(withDoc, *doc);
        EXPECT_EQ(withDoc.PageOf("共通A.jfm"), 3);
      } else {
        EXPECT_EQ(withDoc.pl.pages.size(), t.pl.pages.size());
        EXPECT_EQ(withDoc.PageOf("共通A.jfm"), 1);
      }

      // policy and friction: the standard, the bond stress, the ground
      const auto [standard, support] = Support(type);
      EXPECT_EQ(t.Field("共通D.jfm", "適用基準"), standard);
      EXPECT_EQ(t.Field("共通D.jfm", "支持方式"), support);
      EXPECT_EQ(t.Field("共通D.jfm", "種別2"), "ランクA(常時)");
      EXPECT_EQ(t.Field("共通D.jfm", "IND"), "1．1．3");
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
          if constexpr (KORVEL_PICTURES != 0) {
            EXPECT_NE(t.First(type == 4 ? "SSLKousoku2.jfm" : "QSA1.jfm")->images.at(0).second.find("破壊形状図"),
                      std::string::npos);
          }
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
  EXPECT_EQ(documents, 14);  // all but KTBSC, OPS, VSL and SFL, which the catalogue has no route for
  for (int16_t want : {0, 1, 2, 3, 4, 5, 8, 10, 11, 12, 15, 17, 18, 20, 21, 22, 23})
    EXPECT_GT(types[want], 0) << "method type " << want;
}

// A load-body row whose La was adjusted shows first the tendon and La
// before the adjustment: its sentence rounds that page's la to that page's
// La, not to the final one. By hand, alpha 10 and theta 30 (Po below Pr:
// Po = Pr): KTB, Pr 200 kN/m: Td = 200 x 2.5 / 2 = 250.0 kN, la = 250000 x
// 2.5 / (pi 90 x 0.5) = 4420.9 mm -> 4.43 m, up to 0.5 m: 4.5 m; KTB5-4's two
// bodies carry 2.25 m each, above 2.0 m, so KTB5-6 is taken (La 3.5 m).
// SUPERMC, Pr 400 kN/m, alpha 35: Po = 400 / (cos 65 + sin 65 x 0.5) = 456.74
// -> 456.8, Td = 571.0 kN, la = 571000 x 2.5 / (pi 115 x 0.5) = 7902.4 mm ->
// 7.91 m, up to 0.5 m: 8.0 m; six bodies of 1.33 m, below 1.5 m, so La =
// 6 x 1.5 = 9.0 m.
TEST_F(ReportMethodsTest, AdjustedLoadBodiesRoundTheLaOfTheirOwnPage) {
  const struct {
    int16_t me;
    float pr;
    int16_t row, adjust;
    const char* first;   // the page of the tendon before the adjustment
    const char* second;  // the new tendon's page, where there is one
  } cases[] = {
      {6, 200, 1, 2, "　アンカー体長（La）は La = 4.43 m となるが、0.5 m 単位で切り上げ 4.5 m とする。",
       "　アンカー体長（La）は La = 3.46 m となるが、0.5 m 単位で切り上げ 3.5 m とする。"},
      {9, 400, 6, 1, "　アンカー体長（La）は La = 7.91 m となるが、0.5 m 単位で切り上げ 8.0 m とする。", nullptr},
  };
  for (const auto& k : cases) {
    typANCINF a = enginetest::SlopeCase(k.pr);
    a.sngGrade = 30;
    enginetest::SelectTendons(a, {1, k.me, {0}}, 1);
    a.usrTENDON[0].strAncName = "工法";
    Design(a);
    ASSERT_GE(basCal::g.usrCalRow.size(), static_cast<size_t>(k.row)) << k.me;
    ASSERT_EQ(Row(k.row).intSpacingAdj, k.adjust) << k.me;
    const Trace t = Print(Input(k.row), false);
    std::vector<std::string> sentences;
    for (const auto& [p, f] : t.Forms())
      if (f->formName == "文l.jfm") sentences.push_back(*f->FieldText("文"));
    ASSERT_EQ(sentences.size(), k.second ? 2u : 1u) << k.me;
    EXPECT_EQ(sentences[0], k.first);
    if (k.second) {
      EXPECT_EQ(sentences[1], k.second);
    }
    EXPECT_EQ(t.Field("KTB6.jfm", "La"), sentences[0].substr(sentences[0].find("切り上げ ") + 13, 3)) << k.me;
  }
}

namespace {

// What the method pages of a route must print: per form, every field's text,
// given as the text itself or as a number that the form writes in the
// format of that field. A field the form set and the table does not name is
// a number nobody checked, and fails.
class PageValues {
 public:
  explicit PageValues(const Trace& t) : t_(t) {}
  void Text(const std::string& form, const std::string& field, const std::string& text) { want_[form][field] = {text, 0, false}; }
  void Num(const std::string& form, const std::string& field, float v) { want_[form][field] = {{}, v, true}; }
  void Check() const {
    for (const auto& [form, fields] : want_) {
      SCOPED_TRACE(form);
      const report::PlacedForm* f = t_.First(form);
      ASSERT_NE(f, nullptr) << "not printed";
      const report::FormPage* page = f->Page();
      ASSERT_NE(page, nullptr);
      for (const auto& [field, text] : f->fields) {
        // the script l and the heading numbers are checked elsewhere
        if (field.rfind("エル", 0) == 0 || field.rfind("IND", 0) == 0 || field.rfind("節", 0) == 0) continue;
        EXPECT_TRUE(fields.count(field)) << "field " << field << " = " << text << " is not checked";
      }
      for (const auto& [field, w] : fields) {
        const std::string* got = f->FieldText(field);
        if (!got) {
          ADD_FAILURE() << "field " << field << " not set";
          continue;
        }
        std::string want = w.text;
        if (w.number) {
          const report::FormItem* it = page->Field(field);
          want = it && !it->format.empty() ? vb::Format(w.value, it->format) : vb::CStr(w.value);
        }
        EXPECT_EQ(*got, want) << "field " << field;
      }
    }
  }

 private:
  struct Want {
    std::string text;
    float value = 0;
    bool number = false;
  };
  const Trace& t_;
  std::map<std::string, std::map<std::string, Want>> want_;
};

std::string Plain(double v) { return vb::CStr(static_cast<float>(v)); }

// The adopted-La sentence of the compression types and of RSI: the required
// length, and how the adopted one follows from it (the rounding unit or the
// lower limit). unitText is " (m)" or " m".
std::string LaSentence(const std::string& head, float need, float adopted, float reported, float unit, float low, float upp,
                       const std::string& m, bool spaced) {
  std::string s = head + "La = ";
  if (need == adopted) return s + F(adopted, "##0.00") + m + " とする。";
  s += F(need, "##0.00") + m + " となるが、";
  if (need >= low) return s + F(unit, "##0.0") + m + " 単位で切り上げ " + F(reported, "##0.0") + m + " とする。";
  return s + F(low, "##0.0") + m + (spaced ? " 以上 " : " 以上") + F(upp, "##0.0") + m + (spaced ? " 以下 " : " 以下") +
         "の範囲とされているため " + F(low, "##0.0") + m + " とする。";
}

}  // namespace

// The check lines of a load-distributed tendon work out by hand: Tus・n is
// the load printed per load body (a KTB body holds a strand pair, a SUPERMC
// body one strand) times the body count n. One 12.7 mm strand takes 183 kN
// (18.7 tf), so a KTB pair 366 kN (37.4 tf) and KTB5-4, two pairs, 732 kN.
TEST_F(ReportMethodsTest, LoadBodyCheckLinesComputeFromThePrintedLoadPerBody) {
  std::vector<basCal::typTMSTREC> methods;
  std::vector<basCal::typTENDONREC> tendons;
  ASSERT_TRUE(basDB_TMST::ReadAllTmst(methods));
  ASSERT_TRUE(basDB_TENDON::ReadAllTendons(tendons));
  const auto master = [&](int16_t me) {
    const auto it = std::find_if(methods.begin(), methods.end(), [&](const auto& m) { return m.MT_CODE == 1 && m.MT_MECODE == me; });
    EXPECT_NE(it, methods.end()) << me;
    return *it;
  };
  const basCal::typTMSTREC ktb = master(6), smc = master(9);
  struct Want {
    const basCal::typTMSTREC& m;
    int32_t tusKn, tusTf10;  // steel type 0 (12.7 mm) per load body: kN, tenths of tf
  };
  for (const Want& w : {Want{ktb, 366, 374}, Want{smc, 183, 187}}) {
    EXPECT_EQ(w.m.MT_STA[0].MT_TENLD[1], w.tusKn * 1000) << w.m.MT_MENAME;
    EXPECT_EQ(w.m.MT_STA[0].MT_TENLD[0], w.tusTf10 * 100) << w.m.MT_MENAME;
  }
  int checked = 0;
  for (const auto& t : tendons) {
    if (t.Key.intTdCode != 1 || (t.Key.intTdMeCode != 6 && t.Key.intTdMeCode != 9)) continue;
    const auto& sta = (t.Key.intTdMeCode == 6 ? ktb : smc).MT_STA.at(static_cast<size_t>(t.Key.intTdStCode));
    for (size_t u : {0u, 1u}) {
      EXPECT_EQ(t.lngTdTenLd[u], t.intTdN * sta.MT_TENLD[u]) << t.strTdName << " unit " << u;
      EXPECT_EQ(t.lngTdSurLd[u], t.intTdN * sta.MT_SURLD[u]) << t.strTdName << " unit " << u;
    }
    if (vb::RTrim(t.strTdName) == "KTB5-4") { EXPECT_EQ(t.lngTdTenLd[1], 732000); }
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST_F(ReportMethodsTest, MethodPagesPrintEveryValueOfTheRow) {
  std::map<int16_t, int> checked;
  for (const auto& m : enginetest::DesignMethods()) {
    for (int16_t steel : m.steels) {
      const int16_t shown = DesignRoute(m, steel);
      if (shown == 0) continue;
      const typCALREC& r = Row(shown);
      const int16_t type = r.intCalType;
      // one route per method type, and both SEEE types with a size table
      if (type == 2 ? steel != 2 && steel != 3 : checked[type] > 0) continue;
      ++checked[type];
      SCOPED_TRACE(std::to_string(m.code) + "," + std::to_string(m.me) + " steel " + std::to_string(steel) + " type " +
                   std::to_string(type));
      const ReportInput in = Input(shown);
      const Trace t = Print(in, false);
      const auto& ten = Ten(r);
      const auto& mst = basCal::MstOf(basCal::g, r);
      const typANCINF& a = in.Anc();
      const auto& d = r.usrDetail;
      const float td = r.usrForce.sngTd, fs = a.usrCond[0].sngDSafetyFac, tau = a.usrCond[1].sngResFri;
      const float D = ten.intTdSaku[static_cast<size_t>(state_.intSakuIdx)];
      const float unit = a.usrCond[0].sngRndUnit;
      const auto& lim = in.tables->limit.pusrM2;
      PageValues v(t);
      switch (type) {
        case 4:
        case 23: {
          const std::string one = "SSLKousoku1.jfm", eleven = "SSLKousoku11.jfm";
          for (const char* f : {"設計アンカー力", "設計アンカー力2"}) v.Text(one, f, F(td, "###0.0"));
          for (const char* f : {"安全率", "安全率2"}) v.Text(one, f, F(fs, "0.0"));
          for (const char* f : {"削孔径", "削孔径3"}) v.Text(one, f, F(D, "###0"));
          for (const char* f : {"周面摩擦抵抗", "周面摩擦抵抗2"}) v.Text(one, f, F(tau, "###0.00"));
          v.Text(one, "アンカー体長mm", F(r.usrLa.lngLen, "0"));
          v.Text(one, "アンカー体長", F(r.usrLa.sngLa, "###0.00"));
          // la = Td Fs / (pi D tau)
          EXPECT_NEAR(r.usrLa.lngLen, 1000.0 * td * fs / (kPi * D * tau), 1.0);
          const std::string sym = type == 4 ? "L2+L3" : "L2";
          v.Text(eleven, "bun1", std::string("「1.5 グラウトの圧縮応力度の検討」より求まる、") + (type == 4 ? "アンカー体長" : "耐荷体") +
                                     "の長さ (" + sym + ") = " + F(r.usrLsa.sngLen, "##0.00") + " (m)");
          v.Text(eleven, "la", F(r.usrLa.sngLa, "###0.00"));
          v.Text(eleven, "L2", F(r.usrLsa.sngLen, "##0.00"));
          v.Text(eleven, "Fugou", r.usrLa.sngLa > r.usrLsa.sngLen ? "＞" : "≦");
          v.Text(eleven, "Kigou", sym);
          v.Text(eleven, "bun2", LaSentence("アンカー体長(La)は ", r.usrLa.sngLaMax, r.usrLa.sngLaDec, r.usrLa.sngLaDec, unit,
                                            lim.sngLow, lim.sngUpp, " (m)", true));
          const std::string shape = type == 4 ? "SSLKousoku2.jfm" : "QSA1.jfm";
          const int16_t n = r.usrTen.intStaNo;
          v.Text(shape, "アンカー種別", vb::RTrim(mst.MT_MENAME) + " " + (type == 4 ? vb::RTrim(mst.MT_STA.at(size_t(n)).MT_STATITL) : "") +
                                          "  周面摩擦先端圧縮型");
          v.Text(shape, "テンドン規格", ten.strTdName + " (アンカー材：アンボンドPC鋼より線)");
          v.Text(shape, "文", F(d.sngSigmaca, "0.0"));
          v.Num(shape, "L2", type == 4 ? ten.intTdSslL2 : ten.intTdSslL3);
          if (type == 4) v.Num(shape, "L3", ten.intTdSslL3);
          const std::string body = type == 4 ? "SSLKousoku3.jfm" : "QSA2.jfm";
          const float l2s = type == 4 ? ten.intTdSslL2 : ten.intTdSslL3, l2n = r.sngSslL;
          for (const char* f : {"シース直径", "シース直径2"}) v.Text(body, f, F(ten.sngTdSslDs, "##0.0"));
          for (const char* f : {"設計アンカー力", "設計アンカー力2"}) v.Text(body, f, F(td, "###0.0"));
          for (const char* f : {"削孔径", "削孔径2", "削孔径3"}) v.Text(body, f, F(D, "###0"));
          for (const char* f : {"周面摩擦抵抗", "周面摩擦抵抗2"}) v.Text(body, f, F(tau, "###0.00"));
          for (const char* f : {"圧縮応力度", "圧縮応力度2"}) v.Text(body, f, F(d.sngSigmaca, "0.0"));
          for (const char* f : {"断面積", "断面積2"}) v.Text(body, f, F(r.sngSslAc, "0"));
          if (type == 4) {
            // the extension kits make up the shortfall in steps of 500 mm
            const int kits = l2n > l2s ? static_cast<int>(std::ceil((l2n - l2s) / 500)) : 0;
            EXPECT_EQ(r.bytSslExtNum, kits);
            EXPECT_FLOAT_EQ(r.sngSslUnit, l2s + 500.0f * kits);
            v.Text(body, "L2", F(r.sngSslUnit, "###0"));
            v.Text(body, "L2n", F(l2n, "###0"));
            for (const char* f : {"L3", "L32", "L33"}) v.Text(body, f, F(ten.intTdSslL3, "###0"));
            v.Text(body, "耐荷体の長さ", F(r.sngSslTotal, "###0"));
            EXPECT_FLOAT_EQ(r.sngSslTotal, r.sngSslUnit + ten.intTdSslL3);
            v.Text(body, "文", l2n > l2s ? "この結果、標準固定金具付着長 L2sが " + Plain(l2s) + " (mm) であるから L2n ＞ L2sとなり、"
                                               "必要固定金具付着長 L2n よりも不足しているため、500 (mm) 単位で加算を行う。"
                                               "よって、エキステンションキットを" + std::to_string(kits) + " (本) 使用し、L2 は " +
                                               Plain(r.sngSslUnit) + " (mm) とする。"
                                         : "この結果、標準固定金具付着長 L2sが " + Plain(l2s) + " (mm) であるから L2n ≦ L2sとなり、"
                                               "必要固定金具付着長 L2n を満たしている。よって、L2 は " + Plain(l2s) + " (mm) とする。");
          } else {
            const bool out = l2n > l2s;
            v.Text(body, "L2nHantei", Plain(l2n) + (out ? "   (mm)    ＞  L2s  =  " : "   (mm)    ≦  L2s  =  ") + Plain(l2s) +
                                          (out ? "   (mm)   ・・・　OUT" : "   (mm)   ・・・　OK"));
            const std::string head = "この結果、標準耐荷体付着長 L2sが " + Plain(l2s) + " (mm) であるから ";
            if (out) {
              v.Text(body, "文", head + "L2n ＞ L2s となり、必要耐荷体付着長 L2n よりも不足しているため、設計条件（設計アンカー力、削孔径など）を見直す必要がある。");
            } else {
              v.Text(body, "L2OK1", "以上より、");
              v.Text(body, "L2OK2", "耐荷体の長さ　=　L2");
              v.Text(body, "L2OK3", "=  " + Plain(r.sngSslTotal) + "  (mm)");
              v.Text(body, "文", head + "L2n ≦ L2s となり、必要耐荷体付着長 L2n を満たしている。よって、耐荷体の長さ L2 は " + Plain(l2s) +
                                     " (mm) とする。");
            }
          }
          break;
        }
        case 17:
        case 18: {
          const bool clay = type == 18 && d.intDoshitu == 0;
          const std::string hk = "SSLHakaiKajyuu.jfm";
          v.Text(hk, "設計アンカー力", F(td, "0.00"));
          for (const char* f : {"一軸圧縮強度", "一軸圧縮強度_2"}) v.Text(hk, f, F(d.sngqu, "0.000"));
          for (const char* f : {"支圧面積", "支圧面積_2"}) v.Text(hk, f, F(r.sngSslF, "0.00"));
          for (const char* f : {"安全率", "安全率_2"}) v.Text(hk, f, F(d.sngHakaiAnzenritu, "0.0"));
          for (const char* f : {"Pmax_1", "Pmax_2"}) v.Text(hk, f, F(r.sngSslPuEst, "0.00"));
          v.Text(hk, "P0", F(r.sngSslPa, "0.00"));
          const bool ok = r.sngSslPa >= td;
          v.Text(hk, "符号", ok ? "≧" : "＜");
          v.Text(hk, "結果", ok ? "となるため定着可能。 ・・・　OK" : "となるため定着不可能。 ・・・　OUT");
          const std::string form = clay ? "SSLHeisoku2.jfm" : "SSLHeisoku1.jfm";
          const std::string steps = "また、標準タイプを超える場合は、0.5m単位で増すものとする。";
          if (type == 17) {
            v.Text(form, "hrコメント", "ただし、SSL-M型の標準芯抜き閉塞長は 1.0m であるが､算出した芯抜き閉塞長が標準タイプに満たない場合は hr = 1.0m とする。" + steps);
            v.Text(form, "式のコメント", "");
          } else {
            const std::string p = "ただし、SSL-P型の標準芯抜き閉塞長は 1.5m であるが､算出した芯抜き閉塞長が標準タイプに満たない場合は hr = 1.5m とする。";
            v.Text(form, "hrコメント", clay ? p + steps : p);
            v.Text(form, "式のコメント", clay ? "◆ 定着地盤が完全に粘土状の場合" : "◆ 定着地盤が風化岩で岩芯が残っている場合");
          }
          for (const char* f : {"設計アンカー力", "設計アンカー力_2"}) v.Text(form, f, F(td, "###0.00"));
          for (const char* f : {"一軸圧縮強度", "一軸圧縮強度_2"}) v.Text(form, f, F(d.sngqu, "0.000"));
          for (const char* f : {"安全率", "安全率_2"}) v.Text(form, f, F(d.sngHeisokuAnzenritu, "0.0"));
          v.Text(form, "k0", F(d.sngk0, "0.000"));
          // SSL-M's formula line takes K = ν/(1−ν), SSL-P's the k0 itself
          v.Text(form, "k0_2", F(type == 17 ? d.sngPoason / (1.0 - d.sngPoason) : d.sngk0, "0.000"));
          v.Text(form, "ポアソン比", F(d.sngPoason, "0.00"));
          for (const char* f : {"内部摩擦角", "内部摩擦角_2"}) v.Text(form, f, F(d.sngFai, "0.00"));
          if (clay) {
            for (const char* f : {"内部摩擦角_3", "内部摩擦角_4", "内部摩擦角_5"}) v.Text(form, f, F(d.sngFai, "0.00"));
            for (const char* f : {"粘着力", "粘着力_2"}) v.Text(form, f, F(d.sngC, "0.0"));
          }
          v.Text(form, "計算閉塞長", F(r.usrLa.sngLa, "0.00"));
          const float hr = r.sngSslClose, body = ten.sngTdSslShiatutai;
          ASSERT_NE(hr, 0);
          v.Text(form, "閉塞長", "よって、採用する芯抜き閉塞長 hr は、" + F(hr, "0.0") + " m とする。");
          const std::string round = F(unit, "##0.0") + " m 単位で切り上げ " + F(r.usrLa.sngLaDec, "0.0") + " m とする。";
          // La is hr and the bearing body, rounded up by the unit
          EXPECT_NEAR(r.usrLa.sngLaDec, std::ceil((hr + body) / unit - 1e-4) * unit, 1e-4);
          if (type == 17) {
            v.Text("SSL_LaM.jfm", "hr", F(hr, "0.0"));
            for (const char* f : {"LM1_1", "LM1_2"}) v.Text("SSL_LaM.jfm", f, F(body, "0.000"));
            v.Text("SSL_LaM.jfm", "CalcLa", F(hr + body, "0.000"));
            v.Text("SSL_LaM.jfm", "La", round);
          } else {
            v.Text("SSL_LaP.jfm", "hr", F(hr, "0.0"));
            for (const char* f : {"lp", "lp_2"}) v.Text("SSL_LaP.jfm", f, F(body, "0.0"));
            v.Text("SSL_LaP.jfm", "La", F(hr + body, "0.0"));
            v.Text("SSL_LaP.jfm", "La_2", round);
          }
          break;
        }
        case 20: {
          const std::string f = "RSI_La.jfm";
          const float tauR = d.RSI_TauR * tau;
          for (const char* n : {"Td_1", "Td_2", "Td_3"}) v.Num(f, n, td);
          for (const char* n : {"Fs_1", "Fs_2"}) v.Num(f, n, fs);
          for (const char* n : {"U_1", "U_2"}) v.Num(f, n, ten.sngTdSyutyou);
          for (const char* n : {"τb_1", "τb_2"}) v.Num(f, n, r.usrTen.sngStrsAdh[1]);
          for (const char* n : {"τ_1", "τ_2"}) v.Text(f, n, F(tauR, "0.00"));
          v.Text(f, "τ単位", "N/mm²");
          for (const char* n : {"τta_1", "τta_2"}) v.Num(f, n, d.RSI_TauTa);
          for (const char* n : {"dt_1", "dt_2"}) v.Num(f, n, ten.sngTdRsiDt);
          v.Num(f, "τR_1", d.RSI_TauR);
          v.Num(f, "dA", D);
          v.Text(f, "dA_2", vb::CStr(static_cast<int32_t>(D)));
          v.Text(f, "Res_lsa", std::to_string(r.usrLsa.lngLen) + "  (mm)  =  " + F(r.usrLsa.sngLen, "0.00") + " (m)");
          v.Text(f, "Res_lsaDash", std::to_string(r.lngRsiLp) + "  (mm)  =  " + F(r.sngRsiLp, "0.00") + " (m)");
          v.Text(f, "Res_la", std::to_string(r.usrLa.lngLen) + "  (mm)  =  " + F(r.usrLa.sngLa, "0.00") + " (m)");
          v.Text(f, "Res_Maxla", F(r.usrLsa.sngLen, "0.00") + " , " + F(r.sngRsiLp, "0.00") + " , " + F(r.usrLa.sngLa, "0.00"));
          v.Text(f, "Res_Max", F(r.usrLa.sngLaMax, "0.00") + " (m)");
          v.Text(f, "KekkaLa", LaSentence("アンカー体長（La）は ", r.usrLa.sngLaMax, r.usrLa.sngLaDec, r.usrLa.sngLaRnd, unit, lim.sngLow,
                                          lim.sngUpp, " m", false));
          // lsa = Td / (U tau_b), lsa' = Td / (pi dt tau_ta), la = Td Fs / (pi D tau)
          EXPECT_NEAR(r.usrLsa.lngLen, 1000.0 * td / (ten.sngTdSyutyou * r.usrTen.sngStrsAdh[1]), 1.0);
          EXPECT_NEAR(r.lngRsiLp, 1000.0 * td / (kPi * ten.sngTdRsiDt * d.RSI_TauTa), 1.0);
          EXPECT_NEAR(r.usrLa.lngLen, 1000.0 * td * fs / (kPi * D * tauR), 1.0);
          EXPECT_FLOAT_EQ(r.usrLa.sngLaMax, std::max({r.usrLsa.sngLen, r.sngRsiLp, r.usrLa.sngLa}));
          break;
        }
        case 22: {
          const std::string f = "KUSABI_La.jfm";
          v.Num(f, "τ", tau);
          v.Num(f, "a", r.sngKsbA);
          v.Num(f, "r", r.sngKsbR);
          v.Num(f, "k", r.sngKsbK);
          v.Num(f, "q", r.sngKsbKr);
          v.Num(f, "Fs_1", fs);  // la2 from the ground has no safety factor
          for (const char* n : {"Td_1", "Td_2"}) v.Num(f, n, td);
          for (const char* n : {"qu_1", "qu_2"}) v.Text(f, n, F(r.sngKsbQ, "0.0"));
          for (const char* n : {"τw_1", "τw_2"}) v.Text(f, n, F(r.sngKsbTauW, "0.00"));
          for (const char* n : {"dA_1", "dA_2", "dA_3"}) v.Num(f, n, D);
          // qu = 10 tau, k = 253.95 ln(qu) + 508.38, q = k r, tau_w = q / a / 100
          const double qu = std::round(10 * tau * 10) / 10, k = 253.95 * std::log(qu) + 508.38;
          EXPECT_NEAR(r.sngKsbQ, qu, 1e-4);
          EXPECT_NEAR(r.sngKsbK, k, 0.006);
          EXPECT_NEAR(r.sngKsbKr, r.sngKsbK * r.sngKsbR, 0.06);
          EXPECT_NEAR(r.sngKsbTauW, r.sngKsbKr / r.sngKsbA / 100, 0.006);
          // la1 = Td Fs / (pi D tau_w), la2 = 3 Td / (pi D qu), both in mm
          EXPECT_NEAR(r.sngKsbLa1mm, 1000.0 * td * fs / (kPi * D * r.sngKsbTauW), 1.0);
          EXPECT_NEAR(r.sngKsbLa2mm, 3000.0 * td / (kPi * D * r.sngKsbQ), 1.0);
          auto res = [&](float mm, float len) { return Plain(mm) + "  (mm)  =  " + F(len, "0.00") + "  (m)"; };
          v.Text(f, "Res_la1", res(r.sngKsbLa1mm, r.sngKsbLa1));
          v.Text(f, "Res_la2", res(r.sngKsbLa2mm, r.sngKsbLa2));
          v.Num(f, "la1", r.sngKsbLa1);
          v.Num(f, "la2", r.sngKsbLa2);
          v.Text(f, "Res_Max", F(r.sngKsbLa, "0.00") + "  (m)");
          v.Num(f, "la", r.sngKsbLa);
          EXPECT_FLOAT_EQ(r.sngKsbLa, std::max(r.sngKsbLa1, r.sngKsbLa2));
          // la: 1.0 m at least, else the longer length up to 0.2 m
          const double la = r.sngKsbLa <= 1.0f ? 1.0 : std::ceil(r.sngKsbLa / 0.2 - 1e-4) * 0.2;
          EXPECT_NEAR(r.sngKsbLaRnd, la, 1e-4);
          if (r.sngKsbLaRnd >= 1.0f && r.sngKsbLaRnd == r.sngKsbLa) {
            v.Text(f, "laCommentRange", "m とする。");
          } else {
            v.Text(f, "laCommentRange", "m となるが、1.0 m 以上 3.0 m 以下の範囲で");
            v.Text(f, "laCommentMarume", "0.2 m 丸めとされているため");
            v.Text(f, "laComment", r.sngKsbLaRnd > 3.0f ? "配置できない。" : F(r.sngKsbLaRnd, "0.0") + " m とする。");
          }
          const double hrRaw = 3.0 - r.sngKsbLaRnd, hr = std::max(1.0, hrRaw);
          v.Text(f, "Res_La", F(r.sngKsbLaRnd, "0.0") + "  +  " + F(hr, "0.0") + "   =  " + F(r.sngKsbLaRnd + hr, "0.0") + "  (m)");
          v.Text("KUSABI_La_hr1.jfm", "Res_hr", "3.0  -  " + F(r.sngKsbLaRnd, "0.0") + "  =  " + F(hrRaw, "0.0") + " (m) ");
          v.Text("KUSABI_La_hr1.jfm", "kome", hrRaw < 1.0 ? "※ hr ≧ 1.0 m より、hr = 1.0 m とする。" : "");
          break;
        }
        case 2: {
          const auto& fit = ten.usrTdLen[0];
          const bool two = r.usrSeeeLsa.intKind == 2;
          const std::string p = two ? "共通P-2.jfm" : "共通P-1.jfm";
          v.Text(p, "lsa", "sa'");
          v.Num(p, "Td_SI", td);
          v.Text(p, "分母", Plain(ten.sngTdSyutyou) + "×" + F(r.usrTen.sngStrsAdh[1], "0.00"));
          if (two) v.Text(p, "minus", " - 3000");
          v.Text(p, "Res", std::string(two ? " - 3000 = " : "") + std::to_string(r.usrSeeeLsa.lngLen) + " (mm) 　= 　" +
                               F(r.usrSeeeLsa.sngLen, "0.00") + " (m)");
          // lsa' = Td / (U tau_b) in mm (less 3000 for the second form)
          EXPECT_NEAR(r.usrSeeeLsa.lngLen + (two ? 3000 : 0), 1000.0 * td / (ten.sngTdSyutyou * r.usrTen.sngStrsAdh[1]), 1.0);
          const std::string seee4 = r.sngLsaMin > r.sngSeeeParts ? "SEEE4-2.jfm" : "SEEE4-1.jfm";
          v.Text(seee4, "shiki_1", F(fit.intTdMan / 1000.0, "0.000") + "  +  " + F(r.usrSeeeLsa.sngLen, "0.00") + "  +  " +
                                       F(fit.intTdRng / 1000.0, "0.000"));
          v.Text(seee4, "shiki_2", F(r.sngLsaMin, "0.00") + " (m)");
          v.Text("SEEE2.jfm", "TITLE1", steel == 2 ? "Ｆ－ＴＡ型アンカー体寸法一覧表" : "Ｆ－ＵＡ型アンカー体寸法一覧表");
          v.Text("SEEE2.jfm", "a", steel == 2 ? "マンション" : "下部マンション");
          v.Text("SEEE2.jfm", "TITLE2", "（大）");
          // every size of the table: l = a + b + c, the row's own size marked
          int marked = 0, rows = 0;
          for (const auto& [pg, f] : t.Forms()) {
            if (f->formName != "SEEE2-1.jfm") continue;
            ++rows;
            double sum = 0;
            for (const char* n : {"a", "b", "c"})
              if (const std::string* x = f->FieldText(n)) sum += vb::Val(*x);
            ASSERT_NE(f->FieldText("l"), nullptr);
            EXPECT_EQ(vb::Val(*f->FieldText("l")), sum) << *f->FieldText("規格");
            if (*f->FieldText("Mark") == "★") {
              ++marked;
              EXPECT_EQ(*f->FieldText("規格"), vb::LeftB(ten.strTdName, 9));
              EXPECT_EQ(*f->FieldText("a"), vb::CStr(fit.intTdMan));
              EXPECT_EQ(*f->FieldText("c"), vb::CStr(fit.intTdRng));
              EXPECT_EQ(sum, fit.intTdMan + fit.intTdFix + fit.intTdRng);
            } else {
              EXPECT_EQ(*f->FieldText("Mark"), "  ");
            }
            for (const auto& [n, x] : f->fields)
              EXPECT_TRUE(n == "Mark" || n == "規格" || n == "a" || n == "b" || n == "c" || n == "l") << n;
          }
          EXPECT_GT(rows, 1);
          EXPECT_EQ(marked, 1);
          break;
        }
        case 3:
        case 8: {
          typCALREC before = r;
          if (r.intSpacingAdj == 2) before.intTenIdx = r.intSavedTenIdx;
          const auto& checkedTen = Ten(before);
          const auto& sta = mst.MT_STA.at(static_cast<size_t>(r.usrTen.intStaNo));
          // permanent anchor, normal use: 0.60 Tus and 0.75 Tys
          const float tus = checkedTen.lngTdTenLd[1] / 1000.0f, tys = checkedTen.lngTdSurLd[1] / 1000.0f;
          const float t1 = 0.60f * tus, t2 = 0.75f * tys;
          auto check = [&](const char* s, float c, float x, float p) {
            return "　" + F(c, "0.00") + "・(" + s + "・n) = " + F(c, "0.00") + "×" + F(x, "##0.000") + " = " + F(p, "0.000") +
                   " (kN) ≧ " + F(td, "##0.0") + " (kN/本)・・・" + (p >= td ? "OK" : "OUT");
          };
          const std::string per = type == 3 ? "（より線1対あたり " : "（より線1本あたり ";
          const std::string sp(10, ' ');
          std::vector<std::string> lines;
          for (const auto& [pg, f] : t.Forms())
            if (f->formName == "文.jfm" && f->FieldText("文")) lines.push_back(*f->FieldText("文"));
          const std::string name = vb::RTrim(checkedTen.strTdName);
          const std::vector<std::string> want = {
              "　" + name + "の許容引張力は、引張強度（Tus）、降伏強度（Tys）に対して以下のように計算できる。",
              check("Tus", 0.60f, tus, t1),
              check("Tys", 0.75f, tys, t2),
              sp + "n  ：耐荷体配置数（ " + std::to_string(checkedTen.intTdN) + " 個）",
              sp + "Tus：引張強度　　" + per + F(sta.MT_TENLD[1] / 1000.0, "0.000") + " kN）",
              sp + "Tys：降伏強度　　" + per + F(sta.MT_SURLD[1] / 1000.0, "0.000") + " kN）",
              std::string("　以上より、") + name + "は、設計アンカー力に対して安全で" + (t1 >= td && t2 >= td ? "ある。" : "ない。")};
          auto at = std::find(lines.begin(), lines.end(), want.front());
          ASSERT_NE(at, lines.end()) << want.front();
          for (const std::string& w : want) {
            ASSERT_NE(at, lines.end());
            EXPECT_EQ(*at++, w);
          }
          // lab = La / n
          const float la0 = r.intSpacingAdj == 0 ? state_.sngReportLa : r.usrSavedLa.sngLaDec;
          v.Num("KTB6.jfm", "La", la0);
          v.Num("KTB6.jfm", "n", checkedTen.intTdN);
          const float lab0 = r.intSpacingAdj == 0 ? state_.sngReportLab : r.usrSavedLsa.sngLen;
          v.Num("KTB6.jfm", "lab", lab0);
          EXPECT_NEAR(lab0, la0 / checkedTen.intTdN, 0.006);
          break;
        }
        default:
          continue;
      }
      v.Check();
    }
  }
  for (int16_t want : {2, 3, 4, 8, 17, 18, 20, 22, 23}) EXPECT_GT(checked[want], 0) << "method type " << want;
}

// The report of a case in gravity units: the force in tf, the stresses in
// kgf/cm2, the fields without "_SI", the numbers in the gravity formats,
// and the lengths worked out again from the gravity values.
TEST_F(ReportMethodsTest, GravityUnitsPrintTheirOwnFieldsAndFormats) {
  morlak::g.pintUnit = 0;
  typANCINF a = enginetest::SlopeCase();
  a.sngGRest = {40, 0};  // tf/m
  a.sngGrade = 30;
  a.usrCond[0].sngResFri = 5.0f;  // kgf/cm2
  enginetest::SelectTendons(a, {1, 1, {0}}, 1);
  a.usrTENDON[0].strAncName = "工法1";
  const int16_t shown = Design(a);
  ASSERT_GT(shown, 0);
  const ReportInput in = Input(shown);
  ASSERT_EQ(in.unit, 0);
  const Trace t = Print(in, false);
  morlak::g.pintUnit = 1;
  const typCALREC& r = Row(shown);
  const auto& ten = Ten(r);
  const float td = r.usrForce.sngTd;
  ASSERT_GT(td, 0);
  for (const auto& [p, f] : t.Forms())
    for (const auto& [field, text] : f->fields) EXPECT_FALSE(field.ends_with("_SI")) << f->formName << " " << field;

  // the summary and the result list: Td per anchor in tf
  EXPECT_EQ(t.Field("共通C-21.jfm", "単位"), "Td (tf/本)");
  {
    ReportState ls;
    report::ReportEngine le;
    ls.intTotalPages = CountPages(in, ls, le, 0);
    ls.intReportMode = 1;
    ls.intZoom = 100;
    PrintList(in, ls, le, 0);
    ASSERT_FALSE(le.Pages().pages.empty());
    const auto heads = le.Pages().pages[0].FormsNamed("共通C-21.jfm");
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(*heads[0]->FieldText("単位"), "Td (tf/本)");
  }
  // the tendon check: tf, Td "#0.00", the loads in tf
  const float tus = ten.lngTdTenLd[0] / 1000.0f, tys = ten.lngTdSurLd[0] / 1000.0f;
  std::vector<std::string> lines;
  for (const auto& [p, f] : t.Forms())
    if (f->formName == "文.jfm" && f->FieldText("文")) lines.push_back(*f->FieldText("文"));
  auto has = [&](const std::string& s) { return std::find(lines.begin(), lines.end(), s) != lines.end(); };
  const float pu = 0.60f * tus, py = 0.75f * tys;
  EXPECT_TRUE(has("　0.60・(Tus・N) = 0.60×" + F(tus, "##0.000") + " = " + F(pu, "##0.000") + " (tf) ≧ " + F(td, "#0.00") +
                  " (tf/本)・・・" + (pu >= td ? "OK" : "OUT")));
  EXPECT_TRUE(has("　0.75・(Tys・N) = 0.75×" + F(tys, "##0.000") + " = " + F(py, "##0.000") + " (tf) ≧ " + F(td, "#0.00") +
                  " (tf/本)・・・" + (py >= td ? "OK" : "OUT")));
  const auto& sta = basCal::MstOf(basCal::g, r).MT_STA.at(0);
  EXPECT_TRUE(has(std::string(10, ' ') + "Tus：引張強度　　　（より線1本あたり " + F(sta.MT_TENLD[0] / 1000.0, "0.000") + " tf）"));

  // tendon bond: tau_b 8.0 kgf/cm2 and the perimeter in cm; lsa = Td / (U tau_b)
  EXPECT_EQ(t.Number("共通M-1.jfm", "τb"), 8.0);
  EXPECT_EQ(t.Number("共通M-1.jfm", "τ"), 5.0);
  EXPECT_EQ(t.Field("共通P-1.jfm", "分母"), F(ten.sngTdSyutyou / 10.0, "0.00") + "×8.0");
  EXPECT_NEAR(t.Number("共通P-1.jfm", "Td"), td, 0.006);
  const double lsaCm = 1000.0 * td / (ten.sngTdSyutyou / 10.0 * 8.0);
  EXPECT_NEAR(r.usrLsa.lngLen, lsaCm, 1.0);
  EXPECT_EQ(t.Field("共通P-1.jfm", "Res"), vb::CStr(r.usrLsa.lngLen) + " (cm) = " + F(r.usrLsa.sngLen, "0.00") + " (m)");
  // anchor body: D in cm as la, tau 5.0 in "0.0"; la = Td Fs / (pi D tau)
  const int16_t D = ten.intTdSaku[static_cast<size_t>(state_.intSakuIdx)];
  EXPECT_EQ(t.Field("共通Q-1.jfm", "分母"), "π×" + F(D / 10.0, "0.0") + "×5.0");
  EXPECT_NEAR(t.Number("共通Q-1.jfm", "Td"), td, 0.006);
  EXPECT_NEAR(r.usrLa.sngLa, 1000.0 * td * 2.5 / (kPi * D / 10.0 * 5.0) / 100.0, 0.011);
  // la itself in cm, as the bond length
  EXPECT_EQ(t.Field("共通Q-1.jfm", "Res"), vb::CStr(r.usrLa.lngLen) + " (cm) 　= 　" + F(r.usrLa.sngLa, "0.00") + " (m)");
  // the design force: Po and Td in tf
  bool tdSentence = false;
  for (const std::string& l : lines)
    tdSentence = tdSentence || l == "　以上より、１本当たりの設計アンカー力（Td）は、 " + F(td, "#0.00") + " tf/本 となる。";
  EXPECT_TRUE(tdSentence);
}

// The RSI page's la formula takes the drilling diameter in the length unit
// its result has: mm beside kN and N/mm2, cm beside tf and kgf/cm2 (Td x Fs
// x 1000 / (pi x dA x tau) gives la in mm, resp. cm).
TEST_F(ReportMethodsTest, RsiLaFormulaTakesTheDiameterInItsOwnUnit) {
  const struct {
    int16_t unit;
    float tau;  // friction of the ground in the unit system
  } cases[] = {{1, 0.5f}, {1, 0.35f}, {0, 5.0f}, {0, 5.1f}};
  for (const auto& k : cases) {
    const int16_t unit = k.unit;
    SCOPED_TRACE(k.tau);
    morlak::g.pintUnit = unit;
    typANCINF a = enginetest::SlopeCase(400);
    a.sngGrade = 30;
    a.usrCond[unit].sngResFri = k.tau;  // kgf/cm2, N/mm2
    if (unit == 0) a.sngGRest = {40, 0};  // tf/m
    enginetest::SelectTendons(a, {1, 17, {0}}, 1);
    a.usrTENDON[0].strAncName = "工法17";
    const int16_t shown = Design(a);
    ASSERT_GT(shown, 0);
    const typCALREC& r = Row(shown);
    ASSERT_EQ(r.intCalType, 20);
    const Trace t = Print(Input(shown), false);
    morlak::g.pintUnit = 1;
    const int16_t D = Ten(r).intTdSaku[static_cast<size_t>(state_.intSakuIdx)];
    ASSERT_EQ(D, 90);
    const double tau = r.usrDetail.RSI_TauR * k.tau;
    // SI: 500 x 2.5 x 1000 / (pi 90 x 0.75) = 5895 mm; gravity: 50 x 2.5 x 1000 / (pi 9.0 x 7.5) = 589.5 cm
    const double dA = unit == 0 ? 9.0 : 90.0;
    EXPECT_EQ(t.Field("RSI_La.jfm", "dA_2"), unit == 0 ? "9.0" : "90");
    EXPECT_EQ(t.Field("RSI_La.jfm", "dA"), "90");
    EXPECT_NEAR(r.usrLa.lngLen, r.usrForce.sngTd * 2.5 * 1000 / (kPi * dA * tau), 1.0);
    // lsa = Td x 1000 / (U x tau_ba) from the numbers the line prints: in SI
    // 500.0 x 1000 / (120.6 x 0.80) = 5182 mm; a gravitational tau_ba of
    // 8.0 kgf/cm2 is 0.78453 N/mm2 (0.78 would give 5212 mm, not the 5182 beside it)
    const auto val = [&](const char* f) { return vb::Val(t.Field("RSI_La.jfm", f)); };
    const double lsa = val("Td_1") * 1000 / (val("U_1") * val("τb_1"));
    EXPECT_NEAR(lsa, r.usrLsa.lngLen, 0.5) << t.Field("RSI_La.jfm", "τb_1");
    EXPECT_EQ(t.Field("RSI_La.jfm", "τb_2"), t.Field("RSI_La.jfm", "τb_1"));
    if (unit == 1) { EXPECT_EQ(r.usrLsa.lngLen, 5182); }
    // The required length is the largest of the three as printed beside it;
    // la keeps its hundredths as lsa and lsa' do. Gravity with tau 5.1 kgf/cm2
    // x 1.5 = 7.65: la = 50.0 x 2.5 x 1000 / (pi 9.0 x 7.65) = 577.9 cm, 5.78 m
    // (shown as 5.8 it stood beside max = 5.78); lsa 5182 cm of 490.33 kN, lsa' =
    // 490332.5 / (pi 30 x 2.00) = 2601.3 mm.
    const std::string maxla = t.Field("RSI_La.jfm", "Res_Maxla");
    double largest = 0;
    for (size_t p = 0; p != std::string::npos; p = maxla.find(',', p + 1))
      largest = std::max(largest, vb::Val(maxla.substr(p == 0 ? 0 : p + 1)));
    EXPECT_EQ(largest, vb::Val(t.Field("RSI_La.jfm", "Res_Max"))) << maxla;
    // la from the numbers its formula prints (cm rounded up, mm to the
    // nearest): with tau 0.35 x 1.5 = 0.525, 500.0 x 2.5 x 1000 / (pi 90 x
    // 0.525) = 8420.7 mm (with 0.52 shown, 8501.7)
    const double fromPrinted = val("Td_3") * val("Fs_2") * 1000 / (kPi * val("dA_2") * val("τ_2"));
    EXPECT_EQ(unit == 0 ? std::ceil(fromPrinted) : std::round(fromPrinted), r.usrLa.lngLen) << t.Field("RSI_La.jfm", "τ_2");
    if (k.tau == 0.35f) { EXPECT_EQ(r.usrLa.lngLen, 8421); }
    if (k.tau == 5.1f) {
      EXPECT_EQ(t.Field("RSI_La.jfm", "Res_la"), "578  (cm)  =  5.78 (m)");
      EXPECT_EQ(maxla, "5.19 , 2.61 , 5.78");
      EXPECT_EQ(t.Field("RSI_La.jfm", "Res_Max"), "5.78 (m)");
    }
  }
}

// The methods the catalogue names generically (the strand anchors 標準型B,
// D, E, F, G and the carbon-fibre strand anchor): both pages of their
// selection document are headed with that name, the one the settings window
// and the report show, not with another maker's product.
TEST_F(ReportMethodsTest, SelectionDocumentOfAGenericMethodBearsItsCatalogueName) {
  const std::pair<enginetest::MethodSel, const char*> generic[] = {
      {{1, 2, {0}}, "PC鋼より線アンカー（標準型B）"},  {{1, 5, {0}}, "PC鋼より線アンカー（標準型D）"},
      {{1, 8, {0}}, "PC鋼より線アンカー（標準型E）"},  {{1, 13, {0}}, "PC鋼より線アンカー（標準型F）"},
      {{1, 14, {0}}, "PC鋼より線アンカー（標準型G）"}, {{4, 1, {0}}, "炭素繊維より線アンカー"}};
  for (const auto& [m, name] : generic) {
    SCOPED_TRACE(name);
    const int16_t shown = DesignRoute(m, 0);
    ASSERT_GT(shown, 0);
    const typCALREC& r = Row(shown);
    ASSERT_EQ(vb::RTrim(basCal::MstOf(basCal::g, r).MT_MENAME), name);
    const SelectionForm* doc = nullptr;
    for (const SelectionForm& sf : SelectionForms())
      if (sf.methodType == r.intCalType) doc = &sf;
    ASSERT_NE(doc, nullptr) << r.intCalType;
    const Trace t = Print(Input(shown), true, false);
    ASSERT_EQ(t.pl.pages.size(), 2u);
    for (size_t p = 0; p < 2; ++p) {
      const auto forms = t.pl.pages[p].FormsNamed(doc->form);
      ASSERT_EQ(forms.size(), 1u);
      std::vector<std::string> texts;
      for (const report::FormItem& it : forms[0]->Page()->items) texts.push_back(it.text);
      EXPECT_EQ(std::count(texts.begin(), texts.end(), name), 1) << doc->form << " page " << p + 1;
    }
  }
}

TEST_F(ReportMethodsTest, SelectionDocumentOfEveryMethodAndOnlyWhenAskedFor) {
  typANCINF a = enginetest::SlopeCase();
  a.usrTENDON[0].strAncName = "PC鋼より線アンカー";
  a.usrTENDON[1].strAncName = "PC鋼より線アンカー";
  ASSERT_EQ(Design(a), 1);
  basCal::CalcLists lists = basCal::g;
  const typCALREC designed = lists.usrCalRow[0];
  ReportInput in = Input(1);
  in.lists = &lists;
  in.printPageNo = true;
  auto as = [&](int16_t type, int16_t steel, const std::string& name = "工法") {
    typCALREC r = designed;
    r.intCalType = type;
    r.usrTen.intStaNo = steel;
    r.usrTen.strAncName = name;
    lists.usrCalRow[0] = r;
  };

  // Every member: its two pages alone when only the document is asked for.
  for (const SelectionForm& doc : SelectionForms()) {
    SCOPED_TRACE(doc.form);
    as(doc.methodType, doc.staNo < 0 ? 0 : doc.staNo);
    const Trace t = Print(in, true, false);
    EXPECT_EQ(t.total, 2);
    ASSERT_EQ(t.pl.pages.size(), 2u);
    ExpectSelectionPages(t, doc);
    // the page number is the frame's alone: the document's pages draw none
    // at the foot where the frame draws it
    for (size_t p = 0; p < 2; ++p) {
      const auto frames = t.pl.pages[p].FormsNamed("PG.jfm");
      ASSERT_EQ(frames.size(), 1u);
      EXPECT_EQ(*frames[0]->FieldText("PG"), std::to_string(p + 1));
      for (const report::PlacedForm* f : t.pl.pages[p].FormsNamed(doc.form))
        for (const report::FormItem& it : f->Page()->items) EXPECT_LT(it.y, 28000) << it.text;
    }
    EXPECT_EQ(t.Index("共通A.jfm"), -1);
  }
  EXPECT_EQ(SelectionForms().size(), 18u);

  // Methods without a document, SEEE of steel type 1, a tendon entry without
  // a method name: the dialog says so once when the user ticked the document
  // (and puts out nothing when it was all that was asked for), not when the
  // box was only ticked as the dialog opened; the run draws no page of it,
  // the report starts on page 1.
  for (auto [type, steel, name] : std::vector<std::tuple<int16_t, int16_t, std::string>>{
           {1, 0, "工法"}, {19, 0, "工法"}, {2, 1, "工法"}, {14, 0, ""}}) {
    as(type, steel, name);
    {
      msgbox::Recorder boxes;
      ReportState st;
      EXPECT_FALSE(ConfirmDocuments(in, st, true, false)) << type;
      ASSERT_EQ(boxes.Boxes().size(), 1u);
      EXPECT_EQ(boxes.Boxes()[0].prompt, "選択されたアンカーにはテンドン選定書がありません。");
    }
    state_ = ReportState{};
    state_.intOutSelectDoc = 1;
    state_.intOutCalcDoc = 0;
    report::ReportEngine counter;
    EXPECT_EQ(CountPages(in, state_, counter, 1), 0) << type;
    msgbox::Recorder boxes;
    ASSERT_EQ(in.selectAncType, 2);  // both boxes ticked as the dialog opens
    EXPECT_EQ(Print(in, true, true).PageOf("共通A.jfm"), 1) << type;
    EXPECT_TRUE(boxes.Boxes().empty()) << type;
    ReportInput ticked = in;
    ticked.selectAncType = 0;  // the report alone ticked as it opens: the user ticked the document
    EXPECT_EQ(Print(ticked, true, true).PageOf("共通A.jfm"), 1) << type;
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].prompt,
              "選択されたアンカーにはテンドン選定書がありません。\rアンカーの設計計算報告書のみを出力します。");
  }
  {
    // a method that has one: no word of it
    as(14, 0);
    msgbox::Recorder boxes;
    Print(in, true, true);
    EXPECT_TRUE(boxes.Boxes().empty());
  }

  // The preview of page 2 draws the document's second page alone; a print
  // of pages 2 to 3 starts with it under the frame and ends in the report.
  as(14, 0);
  const Trace whole = Print(in, true, true);
  state_.intReportMode = 0;
  report::ReportEngine pv;
  int16_t page = 2;
  PrintReport(in, state_, pv, page);
  ASSERT_EQ(pv.Pages().pages.size(), 1u);
  const auto forms = pv.Pages().pages[0].FormsNamed("R_VSL.jfm");
  ASSERT_EQ(forms.size(), 1u);
  EXPECT_EQ(forms[0]->pageNo, 2);
  if constexpr (KORVEL_PICTURES != 0) { EXPECT_EQ(forms[0]->images.at(0).first, "IMAGE_P2"); }

  class Range : public report::IOutputHost {
   public:
    bool BeginPrint(report::PrintSetup& s) override {
      s.fromPage = 2;
      s.toPage = 3;
      return true;
    }
    void Print(const report::PageList& p, const report::PrintSetup&) override { printed = p; }
    void WritePdf(const report::PageList&, const std::string&) override {}
    report::PageList printed;
  } host;
  report::IOutputHost* old = report::SetOutputHost(&host);
  report::ReportEngine pe;
  pe.OutDevice = report::DevicePrinter;
  state_.intReportMode = 1;
  state_.intTotalPages = whole.total;
  int16_t none = 0;
  PrintReport(in, state_, pe, none);
  report::SetOutputHost(old);
  ASSERT_EQ(host.printed.pages.size(), 2u);
  EXPECT_EQ(host.printed.pages[0].forms.at(0).formName, "PG.jfm");
  ASSERT_NE(host.printed.pages[0].forms.at(0).FieldText("PG"), nullptr);
  EXPECT_EQ(*host.printed.pages[0].forms.at(0).FieldText("PG"), "2");
  EXPECT_EQ(host.printed.pages[0].FormsNamed("R_VSL.jfm").at(0)->pageNo, 2);
  EXPECT_EQ(host.printed.pages[1].FormsNamed("共通A.jfm").size(), 1u);
  EXPECT_EQ(host.printed.pages[1].FormsNamed("共通A.jfm")[0]->pageNo, 1);
}

namespace {

// One page procedure drawn alone, as the run draws it in print mode.
Trace OnePage(const ReportInput& in, ReportState& st, int16_t (*fn)(Ctx&, int16_t)) {
  report::ReportEngine e;
  e.Start();
  e.FormPath(in.formPath);
  e.ToPage = 1;  // no frame of a next page
  st.intReportMode = 1;
  st.intCurPage = 1;
  st.intStartPage = 1;
  st.intZoom = 100;
  Ctx c{in, st, e};
  SetReportCommon(c, 0);
  fn(c, 0);
  e.End();
  Trace t;
  t.pl = e.Pages();
  return t;
}

}  // namespace

// Rows the calculation could not finish: a Td of 0 shows its angle and
// "計算不能" alone, a row without a fitting tendon standard its angle, Td,
// "規格なし", the steel type of a case of two tendon entries and, in the
// list without free lengths, its bond stress; nothing else. The summary's
// pair with a free length makes no Td test, and the closing line follows
// only a row with a standard.
TEST_F(ReportMethodsTest, RowsWithoutAForceOrAStandardShowOnlyWhatTheyHave) {
  basCal::CalcLists lists;
  ReportInput in = DesignedCopy(lists);
  ASSERT_GE(lists.usrCalRow.size(), 3u);
  ASSERT_EQ(in.Anc().intTendonNum, 2);
  lists.usrCalRow[1].usrForce.sngTd = 0;
  lists.usrCalRow[2].intStatus = -1;
  for (const bool withLf : {false, true}) {
    lists.usrCalRow[0].sngLf = withLf ? 12.25f : 0.0f;
    ReportState st;
    st.intReportMode = 1;
    st.intZoom = 100;
    report::ReportEngine e;
    PrintList(in, st, e, 0);
    std::vector<const report::PlacedForm*> lines;
    for (const auto& f : e.Pages().pages.at(0).forms)
      if (f.formName == (withLf ? "一覧C-12.jfm" : "一覧C-22.jfm")) lines.push_back(&f);
    ASSERT_GE(lines.size(), 3u) << withLf;
    EXPECT_EQ(lines[1]->fields.size(), 2u) << withLf;
    EXPECT_EQ(lines[1]->FieldText("規格") ? *lines[1]->FieldText("規格") : "", "計算不能");
    std::vector<std::string> want = {"Td_SI", "規格", "種別"};
    if (!withLf) want.push_back("τb");
    std::vector<std::string> got;
    for (const auto& [k, v] : lines[2]->fields)
      if (k != "傾角") got.push_back(k);
    EXPECT_EQ(got, want) << withLf;
    EXPECT_EQ(*lines[2]->FieldText("規格"), "規格なし");
  }
  // the summary of each row, without and with a free length
  for (const bool withLf : {false, true})
    for (const bool noTd : {true, false}) {
      basCal::CalcLists one = lists;
      one.usrCalRow[0] = lists.usrCalRow[noTd ? 1 : 2];
      one.usrCalRow[0].sngLf = withLf ? 12.25f : 0.0f;
      ReportInput oneIn = in;
      oneIn.lists = &one;
      ReportState st;
      const Trace t = OnePage(oneIn, st, PrintSummaryChapter);
      const char* line = withLf ? "共通C-12.jfm" : "共通C-22.jfm";
      // without a free length a Td of 0 ends the line; the pair with one shows the row on
      const std::string name = vb::LeftB(basCal::TenOf(one, one.usrCalRow[0]).strTdName, 9);
      EXPECT_EQ(t.Field(line, "規格"), noTd ? (withLf ? name : "計算不能") : "規格なし") << withLf << noTd;
      EXPECT_EQ(t.Field(line, "La") != "<none>", noTd && withLf) << withLf << noTd;
      EXPECT_EQ(t.Index("共通C-3.jfm") >= 0, noTd && withLf) << withLf << noTd;
    }
}

TEST_F(ReportMethodsTest, MethodPagesChooseTheirSentencesByTheRow) {
  typANCINF a = enginetest::SlopeCase();
  ASSERT_EQ(Design(a), 1);
  basCal::CalcLists lists = basCal::g;
  morlak::CalcTables tables = *ComponentInput().tables;
  tables.limit.pusrM2.sngLow = 3.0f;
  tables.limit.pusrM2.sngUpp = 10.0f;
  ReportInput in = Input(1);
  in.lists = &lists;
  in.tables = &tables;
  typCALREC& r = lists.usrCalRow[0];
  const typCALREC designed = r;
  ReportState st;

  // SSL fracture load: the stored values decide, not the texts shown.
  r.intCalType = 17;
  r.usrForce.sngTd = 50.0f;
  r.sngSslPa = 49.996f;
  r.usrDetail.sngHakaiAnzenritu = 3;
  r.usrDetail.sngqu = 0.5f;
  Trace t = OnePage(in, st, PrintSslFractureLoad);
  EXPECT_EQ(t.Field("SSLHakaiKajyuu.jfm", "P0"), "50.00");
  EXPECT_EQ(t.Field("SSLHakaiKajyuu.jfm", "設計アンカー力"), "50.00");
  EXPECT_EQ(t.Field("SSLHakaiKajyuu.jfm", "符号"), "＜");
  EXPECT_EQ(t.Field("SSLHakaiKajyuu.jfm", "結果"), "となるため定着不可能。 ・・・　OUT");
  EXPECT_EQ(t.Field("SSLHakaiKajyuu.jfm", "安全率_2"), "3.0");
  EXPECT_EQ(t.Field("SSLHakaiKajyuu.jfm", "一軸圧縮強度"), "0.500");
  r.sngSslPa = 50.0f;
  EXPECT_EQ(OnePage(in, st, PrintSslFractureLoad).Field("SSLHakaiKajyuu.jfm", "結果"), "となるため定着可能。 ・・・　OK");
  r.sngSslPa = 40.0f;
  r.usrDetail.IntGenbaHikinuki = 1;
  r.usrDetail.IntKyokugen = 1;
  t = OnePage(in, st, PrintSslFractureLoad);
  EXPECT_EQ(t.Field("SSLHakaiKajyuuHikinuki.jfm", "結果"), "となるため定着不可能。・・・　OUT");
  EXPECT_EQ(t.Field("SSLHakaiKajyuuHikinuki.jfm", "定着土質コメント"), "(極限引抜き力を得ていない)");
  r.usrDetail.IntKyokugen = 0;
  EXPECT_EQ(OnePage(in, st, PrintSslFractureLoad).Field("SSLHakaiKajyuuHikinuki.jfm", "定着土質コメント"),
            "(極限引抜き力を得ている)");

  // Closure lengths: no standard length fits (hr 0), by method and steel type.
  r = designed;
  r.sngSslClose = 0;
  const struct {
    int16_t type, steel, soil;
    const char* form;
    const char* sentence;
  } closures[] = {
      {17, 0, 0, "SSLHeisoku1.jfm", "芯抜き閉塞長 hr は 1.5 m 以下とするため採用できない。・・・ OUT"},
      {17, 1, 0, "SSLHeisoku1.jfm", "芯抜き閉塞長 hr は 2.0 m 以下とするため採用できない。・・・ OUT"},
      {18, 0, 0, "SSLHeisoku2.jfm", "芯抜き閉塞長 hr は 2.0 m 以下とするため採用できない。・・・ OUT"},
      {18, 0, 1, "SSLHeisoku1.jfm", "芯抜き閉塞長 hr は 2.0 m 以下とするため採用できない。・・・ OUT"},
  };
  for (const auto& k : closures) {
    r.intCalType = k.type;
    r.usrTen.intStaNo = k.steel;
    r.usrDetail.intDoshitu = k.soil;
    t = OnePage(in, st, k.type == 17 ? PrintSslMClosure : PrintSslPClosure);
    EXPECT_EQ(t.Field(k.form, "閉塞長"), k.sentence) << k.type << k.steel << k.soil;
    EXPECT_EQ(t.Index("SSL_LaM.jfm") + t.Index("SSL_LaP.jfm"), -2);
    EXPECT_EQ(t.pl.pages.size(), 1u);
    const bool clay = k.type == 18 && k.soil == 0;
    EXPECT_EQ(t.Field(k.form, "粘着力") == "<none>", !clay);
    if (k.type == 18) {
      EXPECT_EQ(t.Field(k.form, "hrコメント").find("0.5m単位") != std::string::npos, clay);
    }
  }

  // SSL-M's formula line puts in K = ν/(1−ν), even when the settings hold
  // another k0: Fs 3.0, Td 100 kN, qu 1.0, φ 30°, ν 0.3 give K = 0.429 and
  // hr = √(3×3.0×100/(π×1000×1.0×0.429×tan²30°)) = √2.00335 = 1.42 m
  // (the k0 0.500 beside it would give 1.31 m).
  r = designed;
  r.intCalType = 17;
  r.sngSslClose = 1.5f;
  r.usrDetail.sngHeisokuAnzenritu = 3.0f;
  r.usrDetail.sngqu = 1.0f;
  r.usrDetail.sngFai = 30;
  r.usrDetail.sngPoason = 0.3f;
  r.usrDetail.sngk0 = 0.5f;
  r.usrLa.sngLa = basCal::CalcClosureLenM(3.0f, 100, 1.0f, 0.3f, 30);
  EXPECT_FLOAT_EQ(r.usrLa.sngLa, 1.42f);
  t = OnePage(in, st, PrintSslMClosure);
  EXPECT_EQ(t.Field("SSLHeisoku1.jfm", "k0"), "0.500");
  EXPECT_EQ(t.Field("SSLHeisoku1.jfm", "k0_2"), "0.429");
  EXPECT_EQ(t.Field("SSLHeisoku1.jfm", "ポアソン比"), "0.30");
  EXPECT_EQ(t.Field("SSLHeisoku1.jfm", "計算閉塞長"), "1.42");
  // SSL-P on rock takes the k0 of its settings, on its line as well.
  r.intCalType = 18;
  r.usrDetail.intDoshitu = 1;
  t = OnePage(in, st, PrintSslPClosure);
  EXPECT_EQ(t.Field("SSLHeisoku1.jfm", "k0_2"), "0.500");

  // The wedge anchor: the adopted la and the restraint length.
  r = designed;
  r.intCalType = 22;
  r.usrDetail.KUSABI_k_type = 0;
  r.sngKsbLa1mm = 2050;
  r.sngKsbLa1 = 2.05f;
  r.sngKsbLa2mm = 0;
  r.sngKsbLa = 2.05f;
  r.sngKsbLaRnd = 2.2f;
  r.sngKsbTip0 = 0.8f;
  r.sngKsbTip = 1.0f;
  r.sngKsbLaTotal = 3.2f;
  t = OnePage(in, st, PrintKusabiLa);
  EXPECT_EQ(t.Field("KUSABI_La.jfm", "Res_la1"), "2050  (mm)  =  2.05  (m)");
  EXPECT_EQ(t.Field("KUSABI_La.jfm", "Res_la2"), "計算不可能");
  EXPECT_EQ(t.Field("KUSABI_La.jfm", "laCommentRange"), "m となるが、1.0 m 以上 3.0 m 以下の範囲で");
  EXPECT_EQ(t.Field("KUSABI_La.jfm", "laComment"), "2.2 m とする。");
  EXPECT_EQ(t.Field("KUSABI_La.jfm", "Res_La"), "2.2  +  1.0   =  3.2  (m)");
  EXPECT_EQ(t.Field("KUSABI_La_hr1.jfm", "Res_hr"), "3.0  -  2.2  =  0.8 (m) ");
  EXPECT_EQ(t.Field("KUSABI_La_hr1.jfm", "kome"), "※ hr ≧ 1.0 m より、hr = 1.0 m とする。");
  EXPECT_GE(t.Index("KUSABI_La_k.jfm"), 0);
  r.sngKsbLa = r.sngKsbLaRnd = 1.6f;
  r.sngKsbTip0 = r.sngKsbTip = 1.4f;
  r.usrDetail.KUSABI_k_type = 1;
  r.usrDetail.KUSABI_k = 600;
  t = OnePage(in, st, PrintKusabiLa);
  EXPECT_EQ(t.Field("KUSABI_La.jfm", "laCommentRange"), "m とする。");
  EXPECT_EQ(t.Field("KUSABI_La.jfm", "laComment"), "<none>");
  EXPECT_EQ(t.Field("KUSABI_La_hr1.jfm", "kome"), "");
  EXPECT_EQ(t.Number("KUSABI_La.jfm", "k"), 600);
  EXPECT_EQ(t.Index("KUSABI_La_k.jfm"), -1);
  r.sngKsbLaRnd = 3.2f;
  EXPECT_EQ(OnePage(in, st, PrintKusabiLa).Field("KUSABI_La.jfm", "laComment"), "配置できない。");
  st.intLaSpecified = 1;
  st.sngLaSpecified = 4.0f;
  r.sngKsbLaRnd = 2.2f;
  t = OnePage(in, st, PrintKusabiLa);
  EXPECT_EQ(t.Field("KUSABI_La.jfm", "Res_La"), "2.2  +  1.8   =  4.0  (m)");
  EXPECT_EQ(t.Field("KUSABI_La_hr2.jfm", "Res_hr"), "拘束具埋設区間長(hr)は、余裕を考慮した上、1.8 m とする。");
  // typed to 0.01 m: 2.2 + 2.05 = 4.25 (one decimal read 2.2 + 2.0 = 4.3)
  st.sngLaSpecified = 4.25f;
  t = OnePage(in, st, PrintKusabiLa);
  EXPECT_EQ(t.Field("KUSABI_La.jfm", "Res_La"), "2.2  +  2.05   =  4.25  (m)");
  EXPECT_EQ(t.Field("KUSABI_La_hr2.jfm", "Res_hr"), "拘束具埋設区間長(hr)は、余裕を考慮した上、2.05 m とする。");
  st.intLaSpecified = 0;

  // RSI: the sentence on La by the required length, rounding unit 0.5 m,
  // limits 3.0 to 10.0 m.
  r = designed;
  r.intCalType = 20;
  // The adopted La is the rounded length raised to the lower limit, or the
  // La typed in the output dialog (0: none typed).
  const struct {
    float need, rounded, adopted, typed;
    const char* ends;
  } rsi[] = {
      {2.34f, 2.5f, 3.0f, 0, "La = 2.34 m となるが、3.0 m 以上10.0 m 以下の範囲とされているため 3.0 m とする。"},
      {4.12f, 4.5f, 4.5f, 0, "La = 4.12 m となるが、0.5 m 単位で切り上げ 4.5 m とする。"},
      {4.5f, 4.5f, 4.5f, 0, "La = 4.50 m とする。"},
      // no rounding needed, yet another La adopted: the sentence says which
      {2.5f, 2.5f, 3.0f, 0, "La = 2.50 m となるが、3.0 m 以上10.0 m 以下の範囲とされているため 3.0 m とする。"},
      {4.5f, 4.5f, 4.5f, 6.0f, "La = 4.50 m となるが、余裕を考慮した上 6.0 m とする。"},
      {4.12f, 4.5f, 4.5f, 6.0f, "La = 4.12 m となるが、余裕を考慮した上 6.0 m とする。"},
  };
  for (const auto& k : rsi) {
    r.usrLa.sngLaMax = k.need;
    r.usrLa.sngLaRnd = k.rounded;
    r.usrLa.sngLaDec = k.adopted;
    st.intLaSpecified = k.typed > 0 ? 1 : 0;
    st.sngLaSpecified = k.typed;
    EXPECT_EQ(OnePage(in, st, PrintRsiLa).Field("RSI_La.jfm", "KekkaLa"), std::string("アンカー体長（La）は ") + k.ends)
        << k.need << " " << k.typed;
  }
  st.intLaSpecified = 0;

  // The third formula of the building standard (la - 2 m) in the small
  // length unit of each unit system: cm under gravity units, mm under SI.
  for (const int16_t unit : {int16_t{0}, int16_t{1}}) {
    r = designed;
    r.usrLa.intKind = 3;
    r.usrLa.intErr = 0;
    r.usrLa.lngLen = unit == 0 ? 457 : 4562;
    r.usrLa.sngLa = 4.57f;
    ReportInput u = in;
    u.unit = unit;
    t = OnePage(u, st, PrintAnchorBody);
    EXPECT_EQ(t.Field("共通Q-3.jfm", "minus"), unit == 0 ? " - 200" : " - 2000");
    EXPECT_EQ(t.Field("共通Q-3.jfm", "Res"),
              unit == 0 ? " - 200 = 457 (cm) 　= 　4.57 (m)" : " - 2000 = 4562 (mm) 　= 　4.57 (m)");
  }

  // SSL-CE: the bracket bond length with or without extension kits.
  r = designed;
  r.intCalType = 4;
  const int32_t l2s = Ten(r).intTdSslL2;
  r.sngSslL = static_cast<float>(l2s + 700);
  r.bytSslExtNum = 2;
  r.sngSslUnit = static_cast<float>(l2s + 1000);
  t = OnePage(in, st, PrintSslBearingBody);
  EXPECT_NE(t.Field("SSLKousoku3.jfm", "文").find("エキステンションキットを2 (本) 使用し、L2 は " +
                                                    vb::CStr(static_cast<int32_t>(l2s + 1000)) + " (mm) とする。"),
            std::string::npos);
  // L2n that needs no kit, equal to L2s
  r.sngSslL = static_cast<float>(l2s);
  r.bytSslExtNum = 0;
  r.sngSslUnit = static_cast<float>(l2s);
  EXPECT_NE(OnePage(in, st, PrintSslBearingBody).Field("SSLKousoku3.jfm", "文").find("L2n ≦ L2sとなり"), std::string::npos);
  // L2n a fraction above L2s (L2s + 0.3, shown as L2s): the kit the
  // calculation took is named, as the adopted L2 beside it shows it
  r.bytSslExtNum = 1;
  r.sngSslUnit = static_cast<float>(l2s + 500);
  t = OnePage(in, st, PrintSslBearingBody);
  EXPECT_EQ(t.Field("SSLKousoku3.jfm", "L2"), vb::CStr(static_cast<int32_t>(l2s + 500)));
  EXPECT_NE(t.Field("SSLKousoku3.jfm", "文").find("エキステンションキットを1 (本) 使用し、L2 は " +
                                                    vb::CStr(static_cast<int32_t>(l2s + 500)) + " (mm) とする。"),
            std::string::npos);
  r.intCalType = 23;
  r.sngSslL = static_cast<float>(Ten(r).intTdSslL3 + 1);
  t = OnePage(in, st, PrintSslBearingBody);
  EXPECT_TRUE(t.Field("QSA2.jfm", "L2nHantei").ends_with("・・・　OUT"));
  EXPECT_EQ(t.Field("QSA2.jfm", "L2OK1"), "<none>");

  // SSL-CE and QSA with La typed in the output dialog: the sentence adopts
  // the typed La, as the rest of the report does, not the designed one.
  typANCINF half = in.Anc();
  half.usrCond[half.bytAssType].sngRndUnit = 0.5f;
  ReportInput halfIn = in;
  halfIn.anc = &half;
  for (const int16_t type : {int16_t{4}, int16_t{23}}) {
    r = designed;
    r.intCalType = type;
    r.usrLa.sngLaMax = 4.62f;
    r.usrLa.sngLaDec = 5.0f;
    st.intLaSpecified = 1;
    st.sngLaSpecified = 6.0f;
    EXPECT_EQ(OnePage(halfIn, st, PrintSslRestraint).Field("SSLKousoku11.jfm", "bun2"),
              "アンカー体長(La)は La = 4.62 (m) となるが、余裕を考慮した上 6.0 (m) とする。")
        << type;
    st.intLaSpecified = 0;
    EXPECT_EQ(OnePage(halfIn, st, PrintSslRestraint).Field("SSLKousoku11.jfm", "bun2"),
              "アンカー体長(La)は La = 4.62 (m) となるが、0.5 (m) 単位で切り上げ 5.0 (m) とする。")
        << type;
  }
}

// The SSL, wedge and RSI routines work in kN and N/mm2 (the RSI length from
// the ground friction in the project's units): in a gravitational case the
// method pages show Td and tau as the formula beside them took them.
TEST_F(ReportMethodsTest, GravitationalMethodPagesShowTheValuesTheirFormulasTook) {
  typANCINF a = enginetest::SlopeCase();
  ASSERT_EQ(Design(a), 1);
  basCal::CalcLists lists = basCal::g;
  typANCINF anc = *Input(1).anc;
  anc.usrCond[0].sngResFri = 5.1f;  // kgf/cm2
  ReportInput in = Input(1);
  in.lists = &lists;
  in.anc = &anc;
  typCALREC& r = lists.usrCalRow[0];
  const typCALREC designed = r;
  ReportState st;
  for (const int16_t unit : {int16_t{0}, int16_t{1}}) {
    SCOPED_TRACE(unit);
    in.unit = unit;
    const bool grav = unit == 0;
    // SSL fracture load: Td 5 tf = 49.03 kN, against P0 49.0 kN: not held.
    // The same numbers in SI: Td 5 kN.
    r = designed;
    r.intCalType = 17;
    r.usrForce.sngTd = 5.0f;
    r.sngSslPa = 49.0f;
    r.usrDetail.sngHakaiAnzenritu = 3;
    Trace t = OnePage(in, st, PrintSslFractureLoad);
    EXPECT_EQ(t.Field("SSLHakaiKajyuu.jfm", "設計アンカー力"), grav ? "49.03" : "5.00");
    EXPECT_EQ(t.Field("SSLHakaiKajyuu.jfm", "符号"), grav ? "＜" : "≧");
    EXPECT_EQ(t.Field("SSLHakaiKajyuu.jfm", "結果"), grav ? "となるため定着不可能。 ・・・　OUT" : "となるため定着可能。 ・・・　OK");
    // SSL-M closure: Td 20 tf = 196.133 kN.
    r.usrForce.sngTd = 20.0f;
    r.sngSslClose = 1.5f;
    t = OnePage(in, st, PrintSslMClosure);
    for (const char* f : {"設計アンカー力", "設計アンカー力_2"})
      EXPECT_EQ(t.Field("SSLHeisoku1.jfm", f), grav ? "196.13" : "20.00") << f;

    // Wedge: tau 5.1 kgf/cm2 = 0.50 N/mm2 (qu = 10 tau = 5.0), Td 10 tf = 98.07 kN.
    r = designed;
    r.intCalType = 22;
    r.usrForce.sngTd = 10.0f;
    anc.usrCond[1].sngResFri = 0.5f;
    t = OnePage(in, st, PrintKusabiLa);
    // (as each field's format prints it; the converted Td to 0.01 kN)
    EXPECT_EQ(t.Field("KUSABI_La.jfm", "τ"), "0.5");
    for (const char* f : {"Td_1", "Td_2"}) EXPECT_EQ(t.Field("KUSABI_La.jfm", f), grav ? "98.07" : "10.0") << f;

    // RSI: the bond lengths in kN and N/mm2 (tau_ba 16.3 kgf/cm2 = 1.60 N/mm2),
    // la in tf, kgf/cm2 and cm.
    r = designed;
    r.intCalType = 20;
    r.usrForce.sngTd = 10.0f;
    r.usrTen.sngStrsAdh = {16.3f, 1.6f};
    r.usrLa.lngLen = grav ? 457 : 4566;
    r.usrLa.sngLa = 4.6f;
    t = OnePage(in, st, PrintRsiLa);
    for (const char* f : {"Td_1", "Td_2"}) EXPECT_EQ(t.Field("RSI_La.jfm", f), grav ? "98.1" : "10.0") << f;
    EXPECT_EQ(t.Field("RSI_La.jfm", "Td_3"), "10.0");
    EXPECT_EQ(t.Field("RSI_La.jfm", "τb_1"), grav ? "1.59848" : "1.60");
    EXPECT_EQ(t.Field("RSI_La.jfm", "τ単位"), grav ? "kgf/cm²" : "N/mm²");
    EXPECT_EQ(t.Field("RSI_La.jfm", "Res_la"), grav ? "457  (cm)  =  4.60 (m)" : "4566  (mm)  =  4.60 (m)");

    // Compression types: la and L2n are worked out in kN and N/mm2.
    // Td 30 tf = 294.1995 kN, tau 5.1 kgf/cm2 = 0.500139 N/mm2, shown to
    // 0.01 kN and four places; in SI 30 kN, 0.5 N/mm2.
    for (const int16_t type : {int16_t{4}, int16_t{23}}) {
      SCOPED_TRACE(type);
      r = designed;
      r.intCalType = type;
      r.usrForce.sngTd = 30.0f;
      for (auto fn : {PrintSslRestraint, PrintSslBearingBody}) {
        t = OnePage(in, st, fn);
        const std::string form = fn == PrintSslRestraint ? "SSLKousoku1.jfm" : type == 4 ? "SSLKousoku3.jfm" : "QSA2.jfm";
        for (const char* f : {"設計アンカー力", "設計アンカー力2"})
          EXPECT_EQ(t.Field(form, f), grav ? "294.20" : "30.0") << form << " " << f;
        for (const char* f : {"周面摩擦抵抗", "周面摩擦抵抗2"})
          EXPECT_EQ(t.Field(form, f), grav ? "0.5001" : "0.50") << form << " " << f;
      }
    }
  }
}

// The anchor length L = La + Lf reads true with the La it adds: the
// designed La (7.0 m) with one decimal as before, a La typed to 0.01 m in
// the output dialog with its second (4.25 + 12.25 = 16.50, where "4.3"
// stood); per stage the same La beside each Lf, and the total of the stages
// 16.50 + 14.25 = 30.75.
TEST_F(ReportMethodsTest, AnchorLengthAddsTheLaItShows) {
  basCal::CalcLists lists;
  ReportInput in = DesignedCopy(lists);
  typCALREC& r = lists.usrCalRow[0];
  ASSERT_FLOAT_EQ(r.usrLa.sngLaDec, 7.0f);
  r.sngLf = 12.25f;
  const struct {
    float typed;
    const char* line;
  } single[] = {{0, "　　　L = La + Lf = 7.0 + 12.25 = 19.25 (m)"}, {4.25f, "　　　L = La + Lf = 4.25 + 12.25 = 16.50 (m)"}};
  for (const auto& k : single) {
    ReportState st;
    st.intLaSpecified = k.typed > 0 ? 1 : 0;
    st.sngLaSpecified = k.typed;
    const Trace t = OnePage(in, st, PrintAnchorLength);
    std::vector<std::string> lines;
    for (const auto& [p, f] : t.Forms())
      if (f->formName == "文.jfm")
        if (const std::string* v = f->FieldText("文")) lines.push_back(*v);
    EXPECT_NE(std::find(lines.begin(), lines.end(), k.line), lines.end()) << k.typed;
  }
  ReportState st;
  st.intLaSpecified = 1;
  st.sngLaSpecified = 4.25f;
  st.intLfPerStage = 1;
  st.intStageCount = 2;
  st.usrStageLen = {{1, 12.25f, 16.5f}, {2, 10.0f, 14.25f}};
  const Trace t = OnePage(in, st, PrintAnchorLength);
  std::vector<std::pair<std::string, std::string>> cells;
  for (const auto& [p, f] : t.Forms())
    if (f->formName == "地すべり11-1.jfm") cells.push_back({*f->FieldText("La"), *f->FieldText("L")});
  const std::vector<std::pair<std::string, std::string>> want = {{"4.25", "16.50"}, {"4.25", "14.25"}};
  EXPECT_EQ(cells, want);
  EXPECT_EQ(t.Field("地すべり11-2.jfm", "Total"), "30.75");
}

// A La typed to 0.01 m in the output dialog is the La the report adopts:
// every sentence that adopts it, the KTB line lab = La / n and the summary's
// line read it with its second decimal, as the free-length lines that add it
// do (12.25 read "12.3" beside L = 12.25 + Lf, 12.3 / 2 = 6.15 beside the
// lab 6.13 the dialog worked out from 12.25 / 2 = 6.125, and the wedge
// anchor's hr 9.7 beside la 2.6 and La 12.25). A La typed to 0.1 m reads as
// before.
TEST_F(ReportMethodsTest, TypedLaReadsWithItsDigitsWhereTheReportAdoptsIt) {
  basCal::CalcLists lists;
  ReportInput in = DesignedCopy(lists);
  typCALREC& r = lists.usrCalRow[0];
  const typCALREC designed = r;
  for (const auto& [typed, text] : {std::pair{12.25f, "12.25"}, std::pair{12.3f, "12.3"}}) {
    SCOPED_TRACE(text);
    const std::string la = text;
    ReportState st;
    st.intLaSpecified = 1;
    st.sngLaSpecified = typed;
    st.sngReportLab = 6.13f;
    r = designed;
    r.usrLa.sngLaMax = 8.85f;
    EXPECT_TRUE(OnePage(in, st, PrintAnchorBody).Field("文l2.jfm", "文").ends_with("余裕を考慮した上 " + la + " m とする。"));
    r.intCalType = 20;
    EXPECT_TRUE(OnePage(in, st, PrintRsiLa).Field("RSI_La.jfm", "KekkaLa").ends_with("余裕を考慮した上 " + la + " m とする。"));
    for (const int16_t type : {int16_t{4}, int16_t{23}}) {
      r.intCalType = type;
      EXPECT_TRUE(OnePage(in, st, PrintSslRestraint).Field("SSLKousoku11.jfm", "bun2").ends_with("余裕を考慮した上 " + la + " (m) とする。"))
          << type;
    }
    r.intCalType = 3;
    r.intSpacingAdj = 0;
    const Trace t = OnePage(in, st, PrintAnchorBody);
    EXPECT_EQ(t.Field("KTB6.jfm", "La"), la);
    EXPECT_EQ(t.Field("KTB6.jfm", "lab"), "6.13");
    // the summary's line: La beside L = La + Lf (12.25 + 10.00 = 22.25), and
    // the wedge anchor's hr = La - la (12.25 - 2.6 = 9.65) beside la and La
    r = designed;
    r.sngLf = 10.0f;
    const Trace withLf = OnePage(in, st, PrintSummaryChapter);
    EXPECT_EQ(withLf.Field("共通C-12.jfm", "La"), la);
    EXPECT_EQ(withLf.Field("共通C-12.jfm", "L"), typed == 12.25f ? "22.25" : "22.30");
    r = designed;
    r.intCalType = 22;
    r.sngKsbLaRnd = 2.6f;
    const Trace wedge = OnePage(in, st, PrintSummaryChapter);
    EXPECT_EQ(wedge.Field("共通C-42.jfm", "La"), la);
    EXPECT_EQ(wedge.Field("共通C-42.jfm", "hr"), typed == 12.25f ? "9.65" : "9.7");
  }
}

// The anchor body length la is worked out in mm under SI and in cm under
// gravity units: the formula puts the drilling diameter in the same unit, so
// its numbers give the la beside it. By hand: SI 500.0 x 2.5 x 1000 / (pi 90
// x 0.50) = 8841.9 -> 8842 mm; gravity 50.00 x 2.5 x 1000 / (pi 9.0 x 5.1) =
// 866.9 -> 867 cm (with 90 it gave 86.7); the building standard above 3 m,
// 5 x 750.0 x 1000 / (3 pi 115 x 0.10) - 2000 = 32599 mm and 5 x 75.00 x 1000
// / (3 pi 11.5 x 1.0) - 200 = 3260 cm.
TEST_F(ReportMethodsTest, AnchorBodyFormulaTakesTheDiameterInTheUnitOfItsLength) {
  struct Case {
    int16_t unit;
    bool building;
    const char* form;
    const char* denominator;
    double la;
  };
  const Case cases[] = {{1, false, "共通Q-1.jfm", "π×90×0.50", 8842},
                        {0, false, "共通Q-1.jfm", "π×9.0×5.1", 867},
                        {1, true, "共通Q-3.jfm", "3×π×115×0.10", 32599},
                        {0, true, "共通Q-3.jfm", "3×π×11.5×1.0", 3260}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.form) + (k.unit == 0 ? " gravity" : " SI"));
    morlak::g.pintUnit = k.unit;
    typANCINF a = enginetest::SlopeCase(k.building ? 600 : 400);
    a.sngGrade = 30;
    if (k.unit == 0) {
      a.sngGRest = {k.building ? 60.0f : 40.0f, 0};  // tf/m
      a.usrCond[0].sngResFri = 5.1f;                 // kgf/cm2
    }
    if (k.building) {
      a.bytAssType = 1;
      a.usrCond[0].sngStrsFri = 1.0f;  // kgf/cm2
      a.usrCond[1].sngStrsFri = 0.1f;  // N/mm2
      for (auto& t : a.usrTENDON) t.sngStrsAdh = {4.0f, 0.4f};
    }
    const int16_t shown = Design(a);
    ASSERT_GT(shown, 0);
    const Trace t = Print(Input(shown), false);
    morlak::g.pintUnit = 1;
    const std::string den = t.Field(k.form, "分母");
    EXPECT_EQ(den, k.denominator);
    // the product of the denominator's numbers, pi put in
    double product = 1;
    for (size_t at = 0; at <= den.size();) {
      const size_t next = std::min(den.find("×", at), den.size());
      const std::string part = den.substr(at, next - at);
      product *= part == "π" ? kPi : vb::Val(part);
      at = next + std::string("×").size();
    }
    const double td = vb::Val(t.Field(k.form, k.unit == 0 ? "Td" : "Td_SI"));
    const double fromFormula = (k.building ? 5 * td * 1000 / product - (k.unit == 0 ? 200 : 2000)
                                           : td * vb::Val(t.Field(k.form, "Fs")) * 1000 / product);
    const std::string res = t.Field(k.form, "Res");
    const size_t unitAt = res.find(k.unit == 0 ? " (cm)" : " (mm)");
    ASSERT_NE(unitAt, std::string::npos) << res;
    const size_t from = res.find_last_of(" =", unitAt - 1);
    const double printed = vb::Val(res.substr(from == std::string::npos ? 0 : from + 1, unitAt));
    EXPECT_EQ(printed, k.la) << res;
    EXPECT_NEAR(fromFormula, printed, 1.0) << res;
  }
}

// The compression types' restraint page names the section of their grout
// check, the section after its own (the failure shape, under which the check
// stands): 1.5 after the design force, 1.4 when a fixed Td leaves that
// chapter out.
TEST_F(ReportMethodsTest, CompressionTypesNameTheSectionOfTheirGroutCheck) {
  const struct {
    enginetest::MethodSel method;
    const char* shape;
    bool fixTd;
    const char* section;
  } cases[] = {{{1, 7, {0}}, "SSLKousoku2.jfm", false, "1.5"},
               {{1, 7, {0}}, "SSLKousoku2.jfm", true, "1.4"},
               {{1, 20, {0}}, "QSA1.jfm", true, "1.4"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.shape) + (k.fixTd ? " fixed Td" : ""));
    typANCINF a = enginetest::SlopeCase(150);
    a.sngGrade = 30;
    if (k.fixTd) {
      a.IsFixTd = -1;
      a.sngFixTd = 187.5f;
    }
    enginetest::SelectTendons(a, k.method, 1);
    a.usrTENDON[0].strAncName = "工法";
    const int16_t shown = Design(a);
    ASSERT_GT(shown, 0);
    const Trace t = Print(Input(shown), false);
    ASSERT_EQ(t.Index("地すべり10.jfm") >= 0, !k.fixTd);
    const std::string bun1 = t.Field("SSLKousoku11.jfm", "bun1");
    EXPECT_EQ(bun1.rfind(std::string("「") + k.section + " グラウトの圧縮応力度の検討」より求まる、", 0), 0u) << bun1;
    std::string shapeNo = t.Field(k.shape, "節");
    shapeNo.replace(shapeNo.find("．"), std::string("．").size(), ".");
    EXPECT_EQ(shapeNo, k.section);
  }
}

// Designed in gravitational units (Pr 40 tf/m, Td 50.0 tf = 490.3325 kN,
// tau 5.1 kgf/cm2 = 0.500139 N/mm2), the compression types and the wedge
// anchor work their lengths out in kN and N/mm2: each formula with the
// numbers it prints gives the length beside it. By hand: la = 490.33 x 2.5
// x 1000 / (pi 90 x 0.5001) = 8669.2; L2n = (1000 x 490.33 - 24.0 x 6235) /
// (pi 90 x 0.5001) = 2409.4, less L3 400 for SSL-CE: 2009; the wedge's la1 =
// 490.33 x 2.5 x 1000 / (pi 90 x 1.72) = 2520.6 and la2 = 3 x 490.33 x 1000 /
// (pi 90 x 5.0) = 1040.5. With Td shown as 490.3 and tau as 0.50 they gave
// 8670, 2010, 2410 and 1040.
TEST_F(ReportMethodsTest, GravitationalLengthFormulasComputeFromTheirPrintedNumbers) {
  struct Case {
    enginetest::MethodSel method;
    int16_t type;
    std::vector<std::pair<std::string, double>> lengths;  // form/field of a printed length, by hand
  };
  const Case cases[] = {
      {{1, 7, {0}}, 4, {{"SSLKousoku1.jfm/アンカー体長mm", 8669}, {"SSLKousoku3.jfm/断面積2", 6235}, {"SSLKousoku3.jfm/L2n", 2009}}},
      {{1, 20, {0}}, 23, {{"SSLKousoku1.jfm/アンカー体長mm", 8669}, {"QSA2.jfm/断面積2", 6235}, {"QSA2.jfm/L2nHantei", 2409}}},
      {{1, 19, {0}}, 22, {{"KUSABI_La.jfm/Res_la1", 2521}, {"KUSABI_La.jfm/Res_la2", 1041}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.type);
    morlak::g.pintUnit = 0;
    typANCINF a = enginetest::SlopeCase();
    a.sngGRest = {40, 0};  // tf/m
    a.sngGrade = 30;
    a.usrCond[0].sngResFri = 5.1f;  // kgf/cm2
    enginetest::SelectTendons(a, k.method, 1);
    a.usrTENDON[0].strAncName = "工法";
    const int16_t shown = Design(a);
    ASSERT_GT(shown, 0);
    ASSERT_EQ(Row(shown).intCalType, k.type);
    ASSERT_FLOAT_EQ(Row(shown).usrForce.sngTd, 50.0f);
    const Trace t = Print(Input(shown), false);
    morlak::g.pintUnit = 1;
    const auto val = [&](const char* form, const char* field) { return vb::Val(t.Field(form, field)); };
    std::map<std::string, double> fromFormula;
    if (k.type == 22) {
      const char* f = "KUSABI_La.jfm";
      EXPECT_EQ(t.Field(f, "Td_1"), "490.33");
      fromFormula["KUSABI_La.jfm/Res_la1"] =
          val(f, "Td_1") * val(f, "Fs_1") * 1000 / (kPi * val(f, "dA_2") * val(f, "τw_2"));
      fromFormula["KUSABI_La.jfm/Res_la2"] = 3 * val(f, "Td_2") * 1000 / (kPi * val(f, "dA_3") * val(f, "qu_2"));
    } else {
      const char* f1 = "SSLKousoku1.jfm";
      EXPECT_EQ(t.Field(f1, "設計アンカー力"), "490.33");
      EXPECT_EQ(t.Field(f1, "周面摩擦抵抗"), "0.5001");
      fromFormula["SSLKousoku1.jfm/アンカー体長mm"] =
          val(f1, "設計アンカー力") * val(f1, "安全率") * 1000 / (kPi * val(f1, "削孔径") * val(f1, "周面摩擦抵抗"));
      const char* f3 = k.type == 4 ? "SSLKousoku3.jfm" : "QSA2.jfm";
      // grout area pi (D^2 - ds^2) / 4 with the sheath of 12.7 mm: pi (8100 -
      // 161.29) / 4 = 6235.05 (a sheath shown as 13 gives 6228.99)
      fromFormula[std::string(f3) + "/断面積2"] =
          kPi * (val(f3, "削孔径3") * val(f3, "削孔径3") - val(f3, "シース直径2") * val(f3, "シース直径2")) / 4;
      double l2n = (1000 * val(f3, "設計アンカー力2") - val(f3, "圧縮応力度2") * val(f3, "断面積2")) /
                   (kPi * val(f3, "削孔径3") * val(f3, "周面摩擦抵抗2"));
      if (k.type == 4) l2n -= val(f3, "L3");
      fromFormula[std::string(f3) + (k.type == 4 ? "/L2n" : "/L2nHantei")] = l2n;
    }
    for (const auto& [where, hand] : k.lengths) {
      const size_t slash = where.find('/');
      const double printed = vb::Val(t.Field(where.substr(0, slash), where.substr(slash + 1)));
      EXPECT_EQ(printed, hand) << where;
      EXPECT_EQ(std::lround(fromFormula.at(where)), std::lround(printed)) << where << " from " << fromFormula.at(where);
    }
  }
}

namespace {

// The line of a drawn form that holds a field, as it reads: its texts and
// set fields left to right.
std::string LineOf(const report::PlacedForm& f, const std::string& field) {
  const report::FormPage* page = f.Page();
  if (!page || !page->Field(field)) return "<none>";
  const double y = page->Field(field)->y;
  std::vector<std::pair<double, std::string>> parts;
  for (const auto& it : page->items) {
    if (std::abs(it.y - y) > 1) continue;
    if (it.kind == report::ItemKind::Text) parts.push_back({it.x, it.text});
    else if (it.kind == report::ItemKind::Field)
      if (const std::string* v = f.ItemText(it)) parts.push_back({it.x, *v});
  }
  std::sort(parts.begin(), parts.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
  std::string s;
  for (const auto& p : parts) s += p.second;
  return s;
}

// Whether the line from a field on reads without a gap whatever the widths
// of its texts: each of its texts starts where the one before it ends, the
// one before set right up to that edge and it set on from there.
bool ReadsWithoutGaps(const report::PlacedForm& f, const std::string& field) {
  const report::FormPage* page = f.Page();
  if (!page || !page->Field(field)) return false;
  const report::FormItem* first = page->Field(field);
  std::vector<const report::FormItem*> row;
  for (const auto& it : page->items)
    if (std::abs(it.y - first->y) <= 1 && it.x >= first->x &&
        (it.kind == report::ItemKind::Text || it.kind == report::ItemKind::Field))
      row.push_back(&it);
  std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->x < b->x; });
  for (size_t i = 1; i < row.size(); ++i)
    if (row[i - 1]->align != 2 || row[i]->align != 0 || std::abs(row[i - 1]->x + row[i - 1]->w - row[i]->x) > 1)
      return false;
  return row.size() > 1;
}

}  // namespace

// The design force page restates nα of Bishop, cos θ (1 + tan θ tan φ / Fs),
// and of Janbu, cos² θ (1 + tan θ tan φ / Fs), with the case's numbers:
// θ 25°, tan φ 0.5, Fs 1.2 give 1.0824 and 0.9810.
TEST_F(ReportMethodsTest, DesignForcePageStatesTheFactorNAlphaOfItsMethod) {
  typANCINF a = enginetest::SlopeCase();
  ASSERT_EQ(Design(a), 1);
  typANCINF anc = *Input(1).anc;
  ReportInput in = Input(1);
  in.anc = &anc;
  ReportState st;
  const struct {
    int16_t method;
    const char* form;
    const char* line;
    double nalpha;
  } cases[] = {
      {1, "地すべり8B_D1.jfm", "nα ＝cos(25.00)×{1+tan(25.00)×0.50000／1.20}", 1.0824},
      // (the square's 2 is a raised text of its own, read here after "cos")
      {2, "地すべり8C_D1.jfm", "nα ＝cos2(25.00)×{1+tan(25.00)×0.50000／1.20}", 0.9810},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.method);
    anc.intAnteiCalctype = k.method;
    anc.sngGrade = 25;
    anc.sngAngFri = 0.5f;
    anc.sngPSafetyFac = 1.2f;
    anc.dblnalpha = k.nalpha;
    const Trace t = OnePage(in, st, PrintDesignForce);
    const report::PlacedForm* f = t.First(k.form);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(LineOf(*f, "式"), k.line);
    EXPECT_EQ(t.Field(k.form, "nalpha"), F(k.nalpha, "0.0000"));
  }
}

// A horizontal anchor angle divides the force once more, and the page's
// formula has to say so with its number, or the printed sum does not add up.
// Wall, 150 kN/m at a = 2.50 m, α 25°, αH 10°: 375 / (0.90631 × 0.98481)
// = 420.15, shown 420.2. Slope, Po 97.5 × a 2.00 / m 2 at αH 10° gives 99.0;
// per anchor, 97.5 / n 1.000 at αH 10° gives 99.0. The divisor reads as one
// ("2・cos(10.0)", not "2・cos( 10.0)": the angle was set right in a box of
// its own after the fixed "・cos(").
TEST_F(ReportMethodsTest, DesignForcePageDividesByTheHorizontalAngleItStates) {
  basCal::CalcLists lists;
  typANCINF anc;
  ReportInput in = DesignedCopy(lists, anc);
  typCALREC& r = lists.usrCalRow[0];
  lists.sngCalAngle[static_cast<size_t>(r.intAngleIdx)] = 25.0f;
  ASSERT_FLOAT_EQ(basCal::AngleOf(lists, r), 25.0f);
  anc.IsSuiheiKaku = vb::vbTrue;
  anc.SuiheiKakudo = 10.0;
  anc.IsFixTd = vb::vbFalse;
  ReportState st;
  for (const int16_t unit : {int16_t{0}, int16_t{1}}) {
    SCOPED_TRACE(unit);
    in.unit = unit;
    anc.bytExtType = 1;
    anc.usrHor[0].bytHorUnit = 0;
    anc.sngHInterval = 2.5f;
    r.usrForce.sngPo = 150.0f;
    r.usrForce.sngTd = 420.2f;
    Trace t = OnePage(in, st, PrintDesignForce);
    const report::PlacedForm* wall = t.First("不足水平力4_Suihei.jfm");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(LineOf(*wall, "分母"), "cos α・cos αHcos(25.0)・cos(10.0)");
    EXPECT_TRUE(ReadsWithoutGaps(*wall, "分母"));
    EXPECT_EQ(LineOf(*wall, "式"), unit == 0 ? "Td ＝Po・a＝150.00×2.50" : "Td ＝Po・a＝150.0×2.50");

    anc.bytExtType = 0;
    anc.intPrType = 0;
    anc.sngGHInterval = 2.0f;
    anc.intGPlateNum = 2;
    r.usrForce.sngPo = 97.5f;
    r.usrForce.sngTd = 99.0f;
    t = OnePage(in, st, PrintDesignForce);
    const report::PlacedForm* slope = t.First("地すべり10_Suihei.jfm");
    ASSERT_NE(slope, nullptr);
    EXPECT_EQ(LineOf(*slope, "施工段数"), "2・cos(10.0)");
    EXPECT_TRUE(ReadsWithoutGaps(*slope, "施工段数"));
    anc.intPrType = 1;
    anc.sngAncNum = 1.0f;
    t = OnePage(in, st, PrintDesignForce);
    const report::PlacedForm* each = t.First("地すべり10_n_Suihei.jfm");
    ASSERT_NE(each, nullptr);
    EXPECT_EQ(LineOf(*each, "施工段数"), "1.000・cos(10.0)");
    EXPECT_TRUE(ReadsWithoutGaps(*each, "施工段数"));
  }
}

// The note that Po is taken as Pr names the unit of the case page above
// it: per metre for a force per metre of slope (400.0 kN/m, 40.00 tf/m),
// the force itself for the whole block shared by n anchors (400.0 kN).
TEST_F(ReportMethodsTest, PoTakenAsPrKeepsTheUnitOfItsForce) {
  basCal::CalcLists lists;
  typANCINF anc;
  ReportInput in = DesignedCopy(lists, anc);
  typCALREC& r = lists.usrCalRow[0];
  anc.IsFixTd = vb::vbFalse;
  anc.bytExtType = 0;
  anc.sngAncNum = 4.0f;
  const struct {
    int16_t unit, prType;
    float po0, po;
    const char* unitText;
    const char* note;
  } cases[] = {
      {1, 0, 367.9f, 400.0f, "(kN/m)", "　ここで Po＜Pr となるので、安全をみて Po = Pr = 400.0 kN/m とする。"},
      {1, 1, 367.9f, 400.0f, "(kN)", "　ここで Po＜Pr となるので、安全をみて Po = Pr = 400.0 kN とする。"},
      {0, 0, 36.79f, 40.0f, "(tf/m)", "　ここで Po＜Pr となるので、安全をみて Po = Pr = 40.00 tf/m とする。"},
      {0, 1, 36.79f, 40.0f, "(tf)", "　ここで Po＜Pr となるので、安全をみて Po = Pr = 40.00 tf とする。"},
  };
  for (const auto& k : cases) {
    in.unit = k.unit;
    anc.intPrType = k.prType;
    r.usrForce.sngPo0 = k.po0;
    r.usrForce.sngPo = k.po;
    ReportState st;
    const Trace t = OnePage(in, st, PrintDesignForce);
    std::string note;
    for (const auto& [p, f] : t.Forms())
      if (f->formName == "文.jfm" && f->FieldText("文") && f->FieldText("文")->find("Po＜Pr") != std::string::npos)
        note = *f->FieldText("文");
    EXPECT_EQ(note, k.note) << k.unit << k.prType;
    std::string caseUnit;
    for (const auto& [p, f] : t.Forms())
      if (f->formName.rfind("地すべり8", 0) == 0 && f->FieldText("単位")) caseUnit = *f->FieldText("単位");
    EXPECT_EQ(caseUnit, k.unitText) << k.unit << k.prType;
  }
  // Po equal to Pr: no note
  r.usrForce.sngPo0 = r.usrForce.sngPo;
  ReportState st;
  const Trace t = OnePage(in, st, PrintDesignForce);
  for (const auto& [p, f] : t.Forms())
    if (f->formName == "文.jfm" && f->FieldText("文")) {
      EXPECT_EQ(f->FieldText("文")->find("Po＜Pr"), std::string::npos);
    }
}

// The building standard's long formulas restate their factor with the
// numbers put in: lsa = 2 Td / (U τba) - 3 m and la = 5 Td / (3 π dA τa) - 2 m.
TEST_F(ReportMethodsTest, LongFormulasOfTheBuildingStandardKeepTheirFactors) {
  basCal::CalcLists lists;
  ReportInput in = DesignedCopy(lists);
  typCALREC& r = lists.usrCalRow[0];
  r.usrForce.sngTd = 25.0f;
  r.usrLsa.intKind = 2;
  r.usrLa.intKind = 3;
  ReportState st;
  for (const int16_t unit : {int16_t{0}, int16_t{1}}) {
    SCOPED_TRACE(unit);
    in.unit = unit;
    const bool grav = unit == 0;
    Trace t = OnePage(in, st, PrintTendonBond);
    const report::PlacedForm* p2 = t.First("共通P-2.jfm");
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(LineOf(*p2, "エル"), "lsa＝2×Td／ (U・τba)－ 3.0");
    EXPECT_EQ(LineOf(*p2, "Td"), grav ? "＝2×25.00 - 300" : "＝2×25.0 - 3000");
    t = OnePage(in, st, PrintAnchorBody);
    const report::PlacedForm* q3 = t.First("共通Q-3.jfm");
    ASSERT_NE(q3, nullptr);
    EXPECT_EQ(LineOf(*q3, "エル"), "la＝5×Td／ (3×π・dA・τa)－ 2.0");
    EXPECT_EQ(LineOf(*q3, "Td"), grav ? "＝5×25.00 - 200" : "＝5×25.0 - 2000");
  }
}

// RSI: la = Td Fs / (π dA τ) with the numbers put in, the drilling diameter
// among them: 10 kN, Fs 2.5, 90 mm and τ = 1.5 × 0.5 = 0.75 N/mm2.
TEST_F(ReportMethodsTest, RsiFrictionFormulaPutsInTheDrillingDiameter) {
  basCal::CalcLists lists;
  ReportInput in = DesignedCopy(lists);
  typANCINF anc = *in.anc;
  anc.usrCond[1].sngResFri = 0.5f;
  anc.usrCond[0].sngDSafetyFac = 2.5f;
  in.anc = &anc;
  typCALREC& r = lists.usrCalRow[0];
  r.intCalType = 20;
  r.usrForce.sngTd = 10.0f;
  r.usrDetail.RSI_TauR = 1.5f;
  ASSERT_EQ(basCal::TenOf(lists, r).intTdSaku.at(static_cast<size_t>(
                vb::CInt(vb::Val(basCal::MstOf(lists, r).MT_STA.at(static_cast<size_t>(r.usrTen.intStaNo)).MT_SAKUF)))),
            90);
  ReportState st;
  const Trace t = OnePage(in, st, PrintRsiLa);
  const report::PlacedForm* f = t.First("RSI_La.jfm");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(LineOf(*f, "τ_2"), "la＝Td・Fs ／ (π・dA・τ)＝10.0×2.5×1000／(π×90×0.75)");
}

TEST_F(ReportMethodsTest, PolicyAndFrictionPagesFollowTheCase) {
  basCal::CalcLists lists;
  ReportInput in = DesignedCopy(lists);
  typANCINF& anc = morlak::g.usrAnc;
  typCALREC& r = lists.usrCalRow[0];
  ReportState st;

  // The landslide case of the design: Fellenius without PFs, the clamping
  // effect with tan(phi) 0.5, the geotechnical standard's bond table.
  Trace t = OnePage(in, st, PrintDesignPolicy);
  EXPECT_GE(t.Index("地すべり3_01.jfm"), 0);
  EXPECT_EQ(t.Field("地すべり3_01.jfm", "Pr_SI"), "300.0");
  EXPECT_EQ(t.Field("地すべり3_01.jfm", "単位1"), "(kN/m)");
  EXPECT_EQ(t.Field("地すべり3_01.jfm", "PFs"), "<none>");
  EXPECT_EQ(t.Field("地すべり4_Suihei.jfm", "φ"), "(φ=26.565°)");  // atan 0.5
  EXPECT_EQ(t.Field("地すべり4_Suihei.jfm", "αHなし"), "－");
  EXPECT_NEAR(t.Number("地すべり4_Suihei.jfm", "β"), 10 + 25, 1e-9);
  EXPECT_EQ(t.Field("地すべり4_Suihei.jfm", "抑止機能"), "締め付け＋引き止め効果");
  const auto& sk00 = basAncIni::g.usrSK00;
  EXPECT_EQ(t.Field("共通E-1SI.jfm", "TITLE0"), sk00.strKyodo[1][0]);
  EXPECT_NEAR(t.Number("共通E-1SI.jfm", "VAL22"), sk00.sngTaub[1][2][2], 0.005);
  EXPECT_NEAR(t.Number("共通E-1SI.jfm", "VAL22"), 0.8, 0.005);
  EXPECT_EQ(t.Field("共通E-1SI.jfm", "VAL02"), "<none>");  // 0 in the table: left empty
  EXPECT_EQ(t.Field("共通E-1SI.jfm", "参考1"), "出典：" + sk00.strBunken);
  EXPECT_EQ(t.pl.pages.size(), 1u);

  // Clamping with tan(phi) 1: 45 degrees.
  anc.sngAngFri = 1;
  EXPECT_EQ(OnePage(in, st, PrintDesignPolicy).Field("地すべり4_Suihei.jfm", "φ"), "(φ=45.000°)");

  // Janbu with fo: the third conditions form with fo to four decimals.
  anc.intAnteiCalctype = 2;
  anc.bytCalType = 0;
  anc.dblFo = 1.2;
  ASSERT_TRUE(ancrules::isEnabledFo(anc));
  t = OnePage(in, st, PrintDesignPolicy);
  EXPECT_EQ(t.Field("地すべり3_03.jfm", "fo"), "1.2000");
  EXPECT_NE(t.Field("地すべり3_03.jfm", "PFs"), "<none>");

  // Deficient horizontal force per anchor: the unit per anchor, no spacing.
  anc.bytExtType = 1;
  anc.usrHor[0].bytHorUnit = 1;
  anc.usrHor[1].sngHori = 250;
  t = OnePage(in, st, PrintDesignPolicy);
  EXPECT_EQ(t.Field("不足水平力2.jfm", "単位"), "(kN/本)");
  EXPECT_NEAR(t.Number("不足水平力2.jfm", "Po_SI"), 250, 1e-9);
  EXPECT_GE(t.Index("不足水平力3-2_Suihei.jfm"), 0);
  EXPECT_EQ(t.Index("不足水平力3-1_Suihei.jfm"), -1);

  // SSL-CE under the building standard: its own standard, no rank, no
  // table, and the page is left open for the friction page.
  anc.bytExtType = 0;
  anc.bytAssType = 1;
  r.intCalType = 4;
  t = OnePage(in, st, PrintDesignPolicy);
  EXPECT_EQ(t.Field("共通D.jfm", "適用基準"), "SSLアンカー協会");
  EXPECT_EQ(t.Field("共通D.jfm", "種別2"), "<none>");
  EXPECT_EQ(t.Index("SSL1SI.jfm"), -1);
  EXPECT_EQ(t.pl.pages.size(), 1u);
  {
    report::ReportEngine e;
    e.Start();
    e.FormPath(in.formPath);
    st.intCurPage = st.intStartPage = 1;
    Ctx c{in, st, e};
    SetReportCommon(c, 0);
    EXPECT_EQ(PrintDesignPolicy(c, 0), 0);
    EXPECT_EQ(st.intCurPage, 1);  // not ended
    EXPECT_EQ(PrintFrictionTables(c, 0), 1);
    EXPECT_EQ(st.intCurPage, 2);
    ASSERT_FALSE(e.Pages().pages.empty());
    EXPECT_EQ(e.Pages().pages[0].FormsNamed("共通F-2.jfm").size(), 1u);  // on the policy's page
    e.End();
  }

  // Friction: Fs 2.6 has no safety factor table; RSI shows tau times the rate.
  anc.bytAssType = 0;
  r.intCalType = 1;
  anc.usrCond[0].sngDSafetyFac = 2.6f;
  t = OnePage(in, st, PrintFrictionTables);
  EXPECT_EQ(t.Index("共通G'.jfm"), -1);
  anc.usrCond[0].sngDSafetyFac = 2.5f;
  EXPECT_GE(OnePage(in, st, PrintFrictionTables).Index("共通G'.jfm"), 0);
  // τ and the table beside it with two decimals, as the Word page writes
  // them: 0.5 reads 0.50, a gravel range 0.1 to 0.2 reads 0.10 to 0.20.
  anc.usrCond[1].sngResFri = 0.5f;
  t = OnePage(in, st, PrintFrictionTables);
  EXPECT_EQ(t.Field("共通F-1.jfm", "τ"), "0.50");
  for (const char* f : {"VAL00L", "VAL10L", "VAL24U"}) {
    const std::string v = t.Field("共通F-1表SI.jfm", f);
    ASSERT_NE(v.find('.'), std::string::npos) << f << " " << v;
    EXPECT_EQ(v.size() - v.find('.'), 3u) << f << " " << v;
  }
  r.intCalType = 20;
  anc.usrCond[1].sngResFri = 0.12f;
  r.usrDetail.RSI_TauR = 1.5f;
  t = OnePage(in, st, PrintFrictionTables);
  EXPECT_EQ(t.Field("共通F-1.jfm", "τ"), "0.18");
  EXPECT_EQ(t.Field("共通F-1.jfm", "τR"), "[増加率：1.5]");
  EXPECT_GE(t.Index("共通RSITauta.jfm"), 0);
  // no fitting tendon: no drilling diameter
  r.intCalType = 1;
  r.intStatus = -1;
  EXPECT_EQ(OnePage(in, st, PrintFrictionTables).Field("共通H.jfm", "dA"), "<none>");
  // a case with its own drilling diameter
  r.intStatus = 0;
  anc.intGSakukouType = 1;
  anc.intGSakukou = 146;
  EXPECT_EQ(OnePage(in, st, PrintFrictionTables).Field("共通H.jfm", "dA"), "146");
}


// Every page of the report of every method route, in SI and gravitational
// units, with a stage table of a full page and the selection document: no
// text drawn over another, through the rules of its cell or off the paper.
TEST_F(ReportMethodsTest, EveryRoutePrintsPagesWithoutTextsOverOneAnother) {
  // Where the form places them so on purpose.
  const std::vector<std::string> deliberate = {};
  std::map<std::string, std::string> seen;  // finding -> route
  int routes[2] = {0, 0};
  for (int16_t unit : {1, 0}) {
    morlak::g.pintUnit = unit;
    for (const auto& m : enginetest::DesignMethods()) {
      for (int16_t steel : m.steels) {
        const int16_t shown = DesignRoute(m, steel);
        if (shown == 0) continue;
        ++routes[unit];
        const std::string name = std::to_string(m.code) + "," + std::to_string(m.me) + " steel " +
                                 std::to_string(steel) + " unit " + std::to_string(unit);
        const Trace t = Print(Input(shown), true, true, [](ReportState& st) {
          // Lf per stage over a full page of the stage table and one line more.
          st.intLfPerStage = 1;
          st.intStageCount = 41;
          for (int16_t i = 0; i < 41; ++i) st.usrStageLen.push_back({static_cast<int16_t>(i + 1), 1234.56f, 1240.56f});
        });
        size_t stageLines = 0;
        for (const report::Page& pg : t.pl.pages) stageLines += pg.FormsNamed("地すべり11-1.jfm").size();
        EXPECT_EQ(stageLines, 41u) << name;
        for (const auto& f : pagecheck::Unexpected(pagecheck::CheckPages(t.pl), deliberate))
          seen.emplace(pagecheck::Describe({f}), name);
      }
    }
  }
  morlak::g.pintUnit = 1;
  EXPECT_EQ(routes[0] > 0 && routes[1] > 0, true) << routes[0] << " " << routes[1];
  std::string all;
  for (const auto& [f, route] : seen) all += route + ": " + f;
  EXPECT_EQ(all, "");
}

// A value set into a field its form lacks is dropped without a word, so the
// page prints it empty: over every method route in both unit systems, with
// and without the selection document, a typed La and free lengths per stage
// or per row, the result list and the case settings that choose the design
// force and policy forms, every value the report sets stands on its form,
// but for those a form leaves out by design.
TEST_F(ReportMethodsTest, EveryValueSetStandsOnItsForm) {
  // A route designed in gravity units: the force in tf/m, the friction in
  // kgf/cm2.
  const auto GravityRoute = [&](const enginetest::MethodSel& m) -> int16_t {
    for (float pr : {40.0f, 15.0f, 80.0f, 6.0f, 3.0f}) {
      typANCINF a = enginetest::SlopeCase();
      a.sngGRest = {pr, 0};
      a.sngGrade = 30;
      a.usrCond[0].sngResFri = 5.0f;
      enginetest::SelectTendons(a, m, 1);
      a.usrTENDON[0].strAncName = "工法" + std::to_string(m.me);
      if (const int16_t shown = Design(a); shown > 0) return shown;
    }
    return 0;
  };
  testsupport::LackingFieldsEngine e;
  // The output dialog's choices: a typed La and two stages of free length.
  const auto run = [&](const ReportInput& in, bool selDoc, bool staged) {
    ReportState st;
    EXPECT_TRUE(ConfirmDocuments(in, st, selDoc, true));
    if (staged) {
      st.intLaSpecified = 1;
      st.sngLaSpecified = 12.25f;
      st.intLfPerStage = 1;
      st.intStageCount = 2;
      st.usrStageLen = {{1, 12.25f, 24.5f}, {2, 10.0f, 22.25f}};
    }
    st.intTotalPages = CountPages(in, st, e, 1);
    st.intReportMode = 1;
    st.intZoom = 100;
    int16_t none = 0;
    PrintReport(in, st, e, none);
  };
  const auto list = [&](const ReportInput& in) {
    ReportState ls;
    ls.intTotalPages = CountPages(in, ls, e, 0);
    ls.intReportMode = 1;
    ls.intZoom = 100;
    PrintList(in, ls, e, 0);
  };
  int routes = 0;
  for (int16_t unit : {1, 0}) {
    morlak::g.pintUnit = unit;
    for (const auto& m : enginetest::DesignMethods())
      for (int16_t steel : m.steels) {
        const int16_t shown = unit == 1 ? DesignRoute(m, steel) : GravityRoute({m.code, m.me, {steel}});
        if (shown == 0) continue;
        ++routes;
        basCal::CalcLists lists = basCal::g;
        ReportInput in = Input(shown);
        in.lists = &lists;
        run(in, true, false);
        run(in, false, true);
        list(in);
        typCALREC& r = lists.usrCalRow[static_cast<size_t>(shown - 1)];
        r.sngLf = 12.25f;  // a free length of the row
        run(in, false, false);
        list(in);
        if (r.intCalType == 2) {  // SEEE: a bond length within the parts
          r.sngSeeeParts = r.sngLsaMin + 1;
          run(in, false, false);
        }
      }
    // The case settings that choose forms, over a case of two tendon
    // entries, its rows with and without free lengths.
    int16_t shown = 0;
    if (unit == 1) {
      typANCINF a = enginetest::SlopeCase();
      enginetest::SelectTendons(a, enginetest::DesignMethods()[0], 1);
      shown = Design(a);
    } else {
      shown = GravityRoute(enginetest::DesignMethods()[0]);
    }
    ASSERT_GT(shown, 0) << unit;
    typANCINF anc = morlak::g.usrAnc;
    basCal::CalcLists lists = basCal::g;
    ReportInput in = Input(shown);
    in.anc = &anc;
    in.lists = &lists;
    for (int k = 0; k < 144; ++k) {
      anc = morlak::g.usrAnc;
      for (typCALREC& r : lists.usrCalRow) r.sngLf = k % 5 == 2 ? 12.25f : 0.0f;
      // every pairing of the settings that choose the design force forms,
      // the others by turns
      anc.bytExtType = static_cast<uint8_t>(k % 2);
      anc.intPrCalcType = static_cast<int16_t>((k / 2) % 2);
      anc.bytCalType = static_cast<uint8_t>((k / 4) % 2);
      const int eff = (k / 8) % 3;  // pull, clamp, both
      anc.bytEffPul = static_cast<uint8_t>(eff != 1 ? 1 : 0);
      anc.bytEffClamp = static_cast<uint8_t>(eff != 0 ? 1 : 0);
      anc.intPrType = static_cast<int16_t>((k / 24) % 2);
      anc.intAnteiCalctype = static_cast<int16_t>((k / 48) % 3);
      anc.IsSuiheiKaku = static_cast<int16_t>(k % 5 == 1 ? -1 : 0);
      anc.SuiheiKakudo = 20;
      anc.IsFixTd = static_cast<int16_t>(k % 7 == 3 ? -1 : 0);
      anc.bytBindType = static_cast<uint8_t>(k % 3 == 1 ? 1 : 0);
      anc.bytAssType = static_cast<uint8_t>(k % 11 < 5 ? 1 : 0);
      anc.usrHor[0].bytHorUnit = static_cast<uint8_t>(k % 13 < 6 ? 1 : 0);
      run(in, false, false);
      list(in);
    }
  }
  morlak::g.pintUnit = 1;
  EXPECT_GT(routes, 60);
  // the run reached the method chapters, the stage table and the list
  for (const char* f : {"KTB2-1.jfm", "KUSABI_La.jfm", "RSI_La.jfm", "SEEE2.jfm", "SSL_LaM.jfm", "SSL_LaP.jfm", "QSA2.jfm",
                        "地すべり11-1.jfm", "一覧C-11.jfm", "一覧C-21.jfm", "一覧C-31.jfm", "地すべり8B_C1.jfm", "不足水平力4_Suihei.jfm", "共通B-2.jfm", "SEEE4-1.jfm",
                        "地すべり2-1_tate_Suihei_fo.jfm", "不足水平力3-2_Suihei.jfm"})
    EXPECT_TRUE(e.forms.contains(f)) << f;
  const std::set<std::string> byDesign = {};
  EXPECT_EQ(e.lacking, byDesign);
}

// The compression and closure pages in a page-count run draw nothing and
// count a page each; the restraint and failure-shape pages take one level-1
// step of the section number, the bearing-body page none. The restraint and
// bearing-body pages read their values before they decide, so a unit system
// out of range is reported in a count too; the failure-shape page reads
// nothing then.
TEST_F(ReportMethodsTest, CompressionPagesInACountedRun) {
  basCal::CalcLists lists;
  ReportInput in = DesignedCopy(lists);
  typCALREC& r = lists.usrCalRow[0];
  const struct {
    int16_t type;
    int16_t (*fn)(Ctx&, int16_t);
    int16_t step;
    bool readsFirst;
  } pages[] = {
      {4, PrintSslRestraint, 1, true},    {4, PrintSslFailureShape, 1, false}, {4, PrintSslBearingBody, 0, true},
      {23, PrintSslRestraint, 1, true},   {23, PrintSslFailureShape, 1, false}, {23, PrintSslBearingBody, 0, true},
      {18, PrintSslPClosure, 1, false},
  };
  for (const int16_t unit : {int16_t{1}, int16_t{2}}) {
    for (const auto& k : pages) {
      r.intCalType = k.type;
      ReportInput u = in;
      u.unit = unit;
      ReportState st;
      st.intReportMode = 2;
      st.intCurPage = 3;
      st.intStartPage = 1;
      st.intZoom = 100;
      st.intSectionNo = {1, 4, 2};
      report::ReportEngine e;
      msgbox::Recorder boxes;
      Ctx c{u, st, e};
      EXPECT_EQ(k.fn(c, 0), 0);
      const bool failed = unit == 2 && k.readsFirst;
      EXPECT_EQ(st.blnAborted, failed) << k.type << " " << k.step << " unit " << unit;
      EXPECT_EQ(boxes.Boxes().size(), failed ? 1u : 0u);
      if (failed) {
        EXPECT_EQ(boxes.Boxes()[0].title, "環境エラー");
        continue;
      }
      EXPECT_EQ(st.intCurPage, 4);
      EXPECT_EQ(st.intSectionNo, (std::array<int16_t, 3>{1, static_cast<int16_t>(4 + k.step), static_cast<int16_t>(k.step ? 0 : 2)}))
          << k.type << " " << k.step;
      EXPECT_TRUE(e.Pages().pages.empty() || e.Pages().pages.front().forms.empty());
    }
  }
}

// The restraint page's comparison of la with the grout length and its
// sentence on La, at the boundaries: la equal to the grout length is "≦";
// a required La equal to the adopted one is adopted as it is; below the lower
// limit 3.0 m (limits 3.0 to 10.0, unit 0.5) the range sentence adopts 3.0.
TEST_F(ReportMethodsTest, RestraintPageAtItsBoundaries) {
  basCal::CalcLists lists;
  typANCINF anc;
  ReportInput in = DesignedCopy(lists, anc);
  anc.usrCond[anc.bytAssType].sngRndUnit = 0.5f;
  morlak::CalcTables tables = *in.tables;
  tables.limit.pusrM2.sngLow = 3.0f;
  tables.limit.pusrM2.sngUpp = 10.0f;
  in.tables = &tables;
  typCALREC& r = lists.usrCalRow[0];
  const struct {
    int16_t type;
    float la, grout, need, adopted, reportLa;
    const char* fugou;
    const char* bun2;
  } cases[] = {
      {4, 2.75f, 2.75f, 2.75f, 3.0f, 3.0f, "≦",
       "アンカー体長(La)は La = 2.75 (m) となるが、3.0 (m) 以上 10.0 (m) 以下 の範囲とされているため 3.0 (m) とする。"},
      {23, 2.76f, 2.75f, 4.5f, 4.5f, 4.5f, "＞", "アンカー体長(La)は La = 4.50 (m) とする。"},
      {4, 2.74f, 2.75f, 3.0f, 3.5f, 3.5f, "≦",
       "アンカー体長(La)は La = 3.00 (m) となるが、0.5 (m) 単位で切り上げ 3.5 (m) とする。"},
  };
  for (const auto& k : cases) {
    r.intCalType = k.type;
    r.usrLa.sngLa = k.la;
    r.usrLsa.sngLen = k.grout;
    r.usrLa.sngLaMax = k.need;
    r.usrLa.sngLaDec = k.adopted;
    ReportState st;
    st.sngReportLa = k.reportLa;
    const Trace t = OnePage(in, st, PrintSslRestraint);
    EXPECT_EQ(t.Field("SSLKousoku11.jfm", "Fugou"), k.fugou) << k.la;
    EXPECT_EQ(t.Field("SSLKousoku11.jfm", "bun2"), k.bun2) << k.la;
    EXPECT_EQ(t.Field("SSLKousoku11.jfm", "Kigou"), k.type == 4 ? "L2+L3" : "L2");
  }
}

}  // namespace report_methods_test
}  // namespace
