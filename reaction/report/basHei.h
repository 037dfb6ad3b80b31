// The report of the flat block (Type_Han 2) and the universal board (24),
// and the block chapters the cross-block and continuous-slab reports share
// with it: allowable stresses, elastic-foundation constants, virtual beam
// width, acting loads, maximum moment and shear of the model supported at
// the anchor, punching shear. Written once for both twins (TypeReport.h).
#pragma once

#include <cstdint>
#include <string>

#include "reaction/report/TypeReport.h"

namespace basHei {

// One type report on one twin: the print values, the report state, the
// twin and the reused frame chapters, and the field routines of the block
// pages (a printer field with its numbered copies; in Word the bare
// placeholder and every numbered copy).
class Pen {
 public:
  Pen(const typereport::Input& in, hanreport::ReportOut& o, typereport::Chapters& ch) : in(in), o(o), ch(ch) {}
  const prndata::PrnValues& P() const { return *in.p; }
  prndata::ReportState& S() const { return *in.st; }
  bool Word() const { return o.IsWord(); }
  bool ListMode() const { return in.st->Kind == 2; }
  bool Gravity() const { return in.st->Unit == 1; }

  // A page on a new sheet (printer), or on the current one at the offset.
  void Open(const std::string& form, bool sameSheet = false, int32_t offset = 0) { o.Page(form, sameSheet, offset); }
  // Printer: the block drawn. Word: nothing.
  void Draw() { o.PrinterEnd(false); }
  // The page ends: printer drawn and a new sheet, Word a page break.
  void EndSheet() {
    o.PrinterEnd(true);
    o.WordPageEnd();
  }
  // A number: gravitational and SI printer formats, the Word format (empty:
  // the SI format without its trailing blanks).
  void Num(const std::string& name, double v, const std::string& grav, const std::string& si,
           const std::string& wfmt = {});
  void Num1(const std::string& name, double v, const std::string& fmt, const std::string& wfmt = {}) {
    Num(name, v, fmt, fmt, wfmt);
  }
  // A number of a worked line: a gravitational Word document keeps the
  // decimals the design holds it to, as the printer's format does.
  void NumHeld(const std::string& name, double v, const std::string& grav, const std::string& si);
  // The Word format of such a number: the printer's format of the system
  // without its trailing blanks.
  std::string HeldWordFormat(const std::string& grav, const std::string& si) const;
  // A text; wordText (when not empty) is the Word form's.
  void Text(const std::string& name, const std::string& text, const std::string& wordText = {});
  void ScriptL(const std::string& name) { o.ScriptL(name); }
  // The chapter counter in the twin's digits (full-width on the printer).
  std::string Counter() const;
  // A number in the twin's digits.
  std::string Digits(int n) const;
  // "Td" or "Td'" and the force the pages of the block use.
  std::string TdName() const { return P().PrnHosei == 1 ? "Td" : "Td'"; }
  double TdUsed() const { return P().PrnHosei == 1 ? P().PrnTd : P().PrnTdDash; }
  // A picture of the data folder by its stored name (an ".emf" is drawn
  // from the ".png" of that name).
  std::string Figure(const std::string& name) const;

  const typereport::Input& in;
  hanreport::ReportOut& o;
  typereport::Chapters& ch;
};

// ---- the type and its names
bool IsUniversal(int16_t typeHan);
// The model supported at the anchor: so the design takes the universal
// board whatever its record's model says, and so its report.
// The acting-load form of the carrying beams (print value: 1 both, 2
// vertical, 3 horizontal) and the load rule; empty for a pairing that has
// none (one beam carries the load under a rule other than 3).
std::string LoadForm(int16_t buntan, int16_t typeW);
bool Supported(const Pen& pen);
std::string GetBodyName(int16_t typeHan);
// The area class of the universal board by PrnL1 x PrnL2 (m2): 0 to 5.
int16_t GetAreaClass(double l1, double l2);
std::string GetAreaClassName(double l1, double l2);
// The "Size" text of the universal board: class and the two sizes in mm.
std::string SizeText(double l1, double l2);
// The title of the flat-block or universal-board report (report) or list.
std::string Title(int16_t typeHan, bool report);

// ---- the flat-block and universal-board report
void PrintReport(const typereport::Input& in, hanreport::ReportOut& o, typereport::Chapters& ch);
void PrintSelectionSheet(Pen& pen);
void PrintListPages(Pen& pen);
int32_t PrintSummary(Pen& pen, int32_t offset);
void PrintLoadSharing(Pen& pen);
void PrintShape(Pen& pen);
void PrintGroundBearing(Pen& pen);

// ---- the shared block chapters
// section: the section number in the printer's digits ("１．２．３"); the
// Word form writes it in ASCII.
void PrintAllowableStress(Pen& pen, const std::string& section);
void PrintElasticBeam(Pen& pen);
void PrintVirtualBeamWidth(Pen& pen);
void PrintLoads(Pen& pen);
void PrintMaxForces(Pen& pen);
void PrintMaxForcesHorizontal(Pen& pen);
void PrintPunchingShear(Pen& pen);
// The load-sharing sentence of a block (the cross block's "梁長" wording
// with cross set), in printer or Word digits; empty for another rule.
std::string LoadSharingSentence(int16_t buntan, int16_t typeW, bool cross, bool word);
// The steps after the shape and allowable stresses the flat block and the
// cross block share: bearing stress and anchor plate when they apply.
void PrintPlateChapters(Pen& pen);

}  // namespace basHei
