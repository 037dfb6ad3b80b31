// The printed report of the slope frames (cast-in-place concrete frame and
// sprayed frame, Type_Han 0 and 1) and the pages every reaction-body report
// begins with. The chapters read the print values and the report state and
// write through the printer twin; the other type reports call the chapters
// after setting the report state for their own pages.
#pragma once

#include <cstdint>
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
  void PrintTugite();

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
  void Label(const std::string& f) { o_.Label(f); }
  void ScriptL(const std::string& f) { o_.ScriptL(f); }
  void Chapter() { Text("節", FullWidthNumber(in_.st->Chapter)); }
  void BeamForces(int k);
  void Verdict(const std::string& cmp, const std::string& verdict, double v, double a);
  void FillCandidateRow(int r, size_t i, size_t e, int listing, bool& marked);

  NoriInput in_;
  hanreport::ReportOut& o_;
};

}  // namespace PrnNori
