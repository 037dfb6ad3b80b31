// The Word form of the slope-frame report (cast-in-place concrete frame and
// sprayed frame) and the shared report pages of the Word reports: title,
// material, force and stress-check tables, the chapters of design
// conditions, loads, section forces, allowable-stress checks, the
// limit-state verification, bearing stress, anchor plate and bar joints, and
// the list pages. Every page is a template of the form folder filled from
// the print values; the procedures are functions of the context. Qt-free.
#pragma once

#include <cstdint>
#include <string>

#include "reaction/report/PrnData.h"
#include "reaction/report/PrnRtnDoc.h"

class CDataStirrupRange;

namespace PrnNoriDoc {

// What a Word report reads besides the print values, and the report state
// it writes (chapter counter, body name, plate word, stirrup-row flag).
struct DocInput {
  prndata::PrnValues* p = nullptr;  // a type report may set chapter variants
  prndata::ReportState* st = nullptr;
  int16_t typeHan = 0;       // Type_Han
  int16_t wakuCalcType = 1;  // 0 limit-state method, 1 allowable-stress method
  int16_t plateType = 0;     // typHan2Inf.PlateType
  int16_t typeKtb = 0;       // typHanInf.Type_KTB
  bool autoCalc = false;     // the result shown comes from the automatic calculation
  std::string selectTekkin;  // the selected bars of an automatic case
  bool printPageNo = false;
  bool stirrupSelect = false;  // stirrups are placed (the stirrup range's IsSelect)
  bool selectionSheet = false;  // the universal board's selection sheet is asked for
  std::string dataPath;        // the component's data folder (pictures)
};

struct Ctx {
  PrnRtnDoc::Doc& d;
  const DocInput& in;
  const prndata::PrnValues& p;
  prndata::ReportState& st;
  Ctx(PrnRtnDoc::Doc& doc, const DocInput& i) : d(doc), in(i), p(*i.p), st(*i.st) {}
  bool Report() const { return st.Kind != 2; }
  bool Gravity() const { return st.Unit == 1; }
  // The format of a value by the unit system, as the printed report has it.
  const char* Fmt(const char* gravity, const char* si) const { return Gravity() ? gravity : si; }
  // Td and Td', p: one decimal more in tf than in kN.
  const char* TdFormat() const { return Fmt("##0.00", "###0.0"); }
  const char* PointLoadFormat() const { return Fmt("##0.000", "###0.00"); }
  // Loads, moments and shears: gravitationally the three decimals the design keeps.
  const char* LineLoadFormat() const { return Fmt("##0.000", "#0.00"); }
  const char* ForceFormat() const { return Fmt("##0.000", "###0.00"); }
  bool LimitState() const { return in.typeHan <= 1 && in.wakuCalcType == 0; }
  // The chapter counter as plain digits.
  std::string Chapter() const { return std::to_string(st.Chapter); }
  // The element of a 0..2 array chosen by PrnBuntan (the loaded beams).
  int B() const { return p.PrnBuntan >= 1 && p.PrnBuntan <= 3 ? p.PrnBuntan - 1 : 0; }
};

// ---- dispatch by type
// True for the types whose Word report exists (the slope frames and the
// type reports of typereport::Find).
bool HasReport(int16_t typeHan);
// Writes the report of the type of in into the document: the slope frames
// by PrnNoriDoc::PrintReport, the other types by their type report over the
// Word twin (the frame chapters they reuse are this report's); a type
// without a report writes nothing.
void OutputWordByType(PrnRtnDoc::Doc& d, const DocInput& in);
// The title of the slope-frame report (report) or list.
std::string Title(bool report);
// The title of the report (or list) of any type that has one; empty otherwise.
std::string TitleOf(int16_t typeHan, bool report);

// ---- shared pages
void PrintTitle(Ctx& c, const std::string& title, const std::string& frameKind);
void PrintMaterialTable(Ctx& c);
void PrintForceTable(Ctx& c);
void PrintTekkinTable(Ctx& c);

// ---- the slope-frame report: entry and head
void PrintReport(Ctx& c);
void PrintListHead(Ctx& c);
void PrintReportTitle(Ctx& c);
void PrintFrameSummary(Ctx& c);

// ---- design conditions and ground bearing
void PrintLoadSharing(Ctx& c);
void PrintDesignPolicy(Ctx& c);
void PrintShape(Ctx& c);
void PrintAllowableStress(Ctx& c);
void PrintElasticBeam(Ctx& c);
void PrintGroundBearing(Ctx& c);
void SetTdName(Ctx& c);

// ---- loads and section forces
void PrintLoads(Ctx& c);
void PrintLoadsSupported(Ctx& c);
void PrintLoadsElastic(Ctx& c);
void PrintSectionForces(Ctx& c);
void PrintForcesVertical(Ctx& c);
void PrintForcesHorizontal(Ctx& c);
void PrintMmaxHosei(Ctx& c);
void PrintElasticMoments(Ctx& c, int16_t direction, int16_t subsection);
void PrintElasticShears(Ctx& c, int16_t direction);
void SetMmaxName(Ctx& c);
void SetSpanCoefficients(Ctx& c, int16_t direction);
// The Mmax and Smax coefficients of the continuous beam of n spans
// (numerator, denominator; 0/0 for a formula choice outside 1 to 3).
struct Fraction {
  int num = 0, den = 0;
};
Fraction MomentCoefficient(double spans, int16_t typeMmax);
Fraction ShearCoefficient(double spans, int16_t typeSmax);

// ---- allowable-stress checks
void PrintStressChecks(Ctx& c);
void PrintBeamChecks(Ctx& c, int16_t direction, int16_t common);
void PrintBendingCheckSingle(Ctx& c, int16_t direction);

// ---- limit-state verification
void PrintLimitStateChapter(Ctx& c);
void PrintLimitStateTables(Ctx& c);

// ---- list pages
void PrintListPages(Ctx& c);
void PrintLimitStateList(Ctx& c);
void PrintAllowableList(Ctx& c);

// ---- bearing stress, anchor plate, joints
void PrintBearingStress(Ctx& c);
void PrintAnchorPlate(Ctx& c);
void PrintPlateBending(Ctx& c, const std::string& templ);
void PrintKtbPlate(Ctx& c);
void PrintSslPlate(Ctx& c);
void PrintJoints(Ctx& c);

// "≦" and "OK" when v does not exceed limit (equality passes), else "＞"/"OUT".
struct Verdict {
  std::string sign, text;
};
Verdict Judge(double v, double limit);

}  // namespace PrnNoriDoc
