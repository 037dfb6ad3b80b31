// The printed report of the slope frames (cast-in-place concrete frame and
// sprayed frame, Type_Han 0 and 1) and the pages every reaction-body report
// begins with. The chapters read the print values and the report state and
// write through the printer twin; the other type reports call the chapters
// after setting the report state for their own pages.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "reaction/report/PrnData.h"
#include "reaction/report/out/ReportOut.h"

namespace PrnNori {

// What a report reads besides the print values: the selectors of the
// records and the report inputs the result screens set.
struct NoriInput {
  const prndata::PrnValues* prn = nullptr;
  prndata::ReportState* st = nullptr;
  const typHanInf* han = nullptr;
  const typHan2Inf* han2 = nullptr;
  bool stirrupsPlaced = false;   // the stirrup range in use places stirrups
  bool autoCalc = false;         // a report of an automatically designed case
  std::string selectTekkin;      // the pre-selected bars of an automatic case
  std::string dataPath;          // ends with a separator
};

// The number of the chapter in full-width digits ("１２").
std::string FullWidthNumber(int n);

class Report {
 public:
  Report(NoriInput in, hanreport::ReportOut& o) : in_(std::move(in)), o_(o) {}

  // The whole frame report in the current report kind.
  void PrintReport();

  // Shared pages; the tables place their block at the offset on the current
  // sheet and return the offset below it.
  int32_t PrintTitle(const std::string& title, const std::string& kind);
  int32_t PrintMaterialTable(int32_t offset);
  int32_t PrintForceTable(int32_t offset);
  void PrintTekkinTable(int32_t offset);

  // Head and list pages.
  void PrintSummaryPages();
  int32_t PrintTitlePage();
  int32_t PrintShapeSummary(int32_t offset);
  void PrintLimitStateSummary(int32_t offset);
  void PrintLimitStateRow(const CResSeinouItem& item);
  void PrintLimitStateRange(int32_t offset, const CResSeinouItem& item);
  void PrintListPages();
  void PrintAllowableCandidateList();
  void PrintLimitStateCandidateList();

  // Chapters in their order.
  void PrintLoadSharing();
  void PrintDesignPolicy(int32_t offset);
  void PrintShape();
  void PrintAllowableStress();
  void PrintElasticBeam();
  void PrintGroundBearing();
  void PrintLoads();
  void PrintLoadsSupported();
  void PrintLoadsElastic();
  void PrintSectionForces();
  void PrintVerticalBeamForces();
  void PrintHorizontalBeamForces();
  void PrintMmaxHosei();
  void PrintElasticBeamMoments(int16_t beam, int16_t section);
  void PrintElasticBeamShear(int16_t beam);
  void PrintStressChecks();
  void PrintLimitStateChecks();
  void PrintBeamStressChecks(int16_t beam, int16_t sameSection);
  void PrintBearingStress();
  void PrintAnchorPlate();
  // The plate pages; work carries the form of the formula plate in and the
  // chapter number out.
  void PrintFormulaPlate(std::string& work);
  void PrintKTBPlate(std::string& work);
  void PrintSSLPlate(std::string& work);
  void PrintTugite();

  // The sections of the limit-state verification chapter, in their order.
  void PrintLsConditions();
  void PrintLsFactors();
  void PrintLsForces();
  void PrintLsReinforcementLimit();
  void PrintLsBending();
  void PrintLsShear();
  void PrintLsCrackValues();
  void PrintLsCrackWidth();
  void PrintLsShearCrack();

  // Formula labels and coefficients of the open form.
  void PrintMmaxName();
  void PrintTdName();
  void PrintCoefficientFractions(int16_t direction);

 private:
  const prndata::PrnValues& P() const { return *in_.prn; }
  prndata::ReportState& S() { return *in_.st; }
  const typHanInf& H() const { return *in_.han; }
  bool ListMode() const { return in_.st->Kind == 2; }
  bool Allowable() const { return H().Type_Han > 1 || H().WakuCalcType != 0; }
  int16_t Unit() const { return in_.st->Unit; }

  // Page protocol: a block on a new sheet (offset 0) or on the current one.
  void Open(const std::string& form, bool sameSheet = false, int32_t offset = 0);
  void Close() { o_.PrinterEnd(false); }
  void CloseSheet() { o_.PrinterEnd(true); }
  // Field routines (the field and its numbered copies).
  void Num(const std::string& f, double v, const std::string& fmt);
  void UNum(const std::string& f, double v, const std::string& grav, const std::string& si);
  void Text(const std::string& f, const std::string& t);
  void ScriptL(const std::string& f) { o_.ScriptL(f); }
  void Chapter() { Text("節", FullWidthNumber(in_.st->Chapter)); }
  void BeamForces(int k);
  void Verdict(const std::string& cmp, const std::string& verdict, double v, double a);
  void FillCandidateRow(int r, size_t i, size_t e, int listing, bool& marked);
  // The limit-state objects of the report (stand-ins when one is missing).
  const CResSeinouItem& LsItem() const;
  const CDataSeinouKeisuu& LsKeisuu() const;
  const CDataGammaKeisuu& LsGamma() const;
  const CResWakuInf& LsWaku() const;
  // A sprayed frame of the first sprayed material takes the mortar forms
  // and subscript fields.
  bool MortarSubscript() const;
  void Subscript(const std::string& s);
  // A limit note: three fields, set only when the limit applies.
  void Note(bool applies, const std::string& f1, const std::string& t1, const std::string& f2, const std::string& t2,
            const std::string& f3, const std::string& t3);
  void FvcdLines(float calc, float value);
  // The partial safety factors of the limit-state pages (Gammac1 ... Gammai2).
  void GammaFields(const CDataGammaKeisuu& g);
  // The text of a verdict code: 1 ok, 0 out, anything else leaves it unset.
  void Judged(const std::string& f, int16_t code, const std::string& ok, const std::string& out);
  // The verdict block of a check on the current sheet at y: form_OK filled
  // by fill for code 1, form_OUT for 0, none otherwise.
  void VerdictBlock(int16_t code, const std::string& form, int32_t y, const std::function<void()>& fill);
  // A picture of the data folder by its stored name.
  std::string Figure(const std::string& name) const;

  NoriInput in_;
  hanreport::ReportOut& o_;
};

}  // namespace PrnNori
