// The reports of the reaction-body types beside the slope frames (flat
// block and universal board, cross block, continuous slab, ZIVOV, the
// precast products). A type report is
// written once against hanreport::ReportOut and runs the same pages in the
// printer and the Word twin; the slope-frame chapters it reuses come through
// Chapters, which the printer twin serves from PrnNori::Report and the Word
// twin from the Word form of the frame report. Both dispatches (PrnRtn's
// printer run and the Word run) find the report of a type with Find, and the
// result screens ask it whether a report exists: a new type report is one
// more entry there.
#pragma once

#include <cstdint>
#include <string>

#include "reaction/report/PrnData.h"
#include "reaction/report/out/ReportOut.h"

namespace PrnNori {
class Report;
}

namespace typereport {

// What a type report reads besides the print values: the record selectors
// and the report inputs the result screens set. The print values are the
// loaded ones the reused chapters read too: a report may set the chapter
// variants they print (the ZIVOV report does).
struct Input {
  prndata::PrnValues* p = nullptr;
  prndata::ReportState* st = nullptr;
  int16_t typeHan = 0;       // Type_Han
  int16_t plateType = 0;     // typHan2Inf.PlateType: 0 square bearing plate
  int16_t typeKtb = 0;       // typHanInf.Type_KTB: the KTB series
  bool autoCalc = false;     // a report of an automatically designed case
  std::string selectTekkin;  // the pre-selected bars of an automatic case
  bool printPageNo = false;
  bool selectionSheet = false;  // the universal board's selection sheet is asked for
  std::string dataPath;      // ends with a separator
};

// The shared pages and the slope-frame chapters a type report reuses, in
// the form of the twin it writes. The offsets are the printer's (the Word
// twin takes none and returns 0).
class Chapters {
 public:
  virtual ~Chapters() = default;
  virtual int32_t Title(const std::string& title, const std::string& kind) = 0;
  virtual int32_t MaterialTable(int32_t offset) = 0;
  virtual int32_t ForceTable(int32_t offset) = 0;
  virtual void TekkinTable(int32_t offset) = 0;
  virtual void ListPages() = 0;
  virtual void LoadSharing() = 0;
  virtual void DesignPolicy(int32_t offset) = 0;
  virtual void Shape() = 0;
  virtual void AllowableStress() = 0;
  virtual void ElasticBeam() = 0;
  virtual void LoadsSupported() = 0;
  virtual void LoadsElastic() = 0;
  virtual void SectionForces() = 0;
  virtual void MmaxHosei() = 0;
  virtual void StressChecks() = 0;
  virtual void BearingStress() = 0;
  virtual void AnchorPlate() = 0;
};

// The printer twin's chapters: the printed slope-frame report's.
class PrinterChapters : public Chapters {
 public:
  explicit PrinterChapters(PrnNori::Report& r) : r_(r) {}
  int32_t Title(const std::string& title, const std::string& kind) override;
  int32_t MaterialTable(int32_t offset) override;
  int32_t ForceTable(int32_t offset) override;
  void TekkinTable(int32_t offset) override;
  void ListPages() override;
  void LoadSharing() override;
  void DesignPolicy(int32_t offset) override;
  void Shape() override;
  void AllowableStress() override;
  void ElasticBeam() override;
  void LoadsSupported() override;
  void LoadsElastic() override;
  void SectionForces() override;
  void MmaxHosei() override;
  void StressChecks() override;
  void BearingStress() override;
  void AnchorPlate() override;

 private:
  PrnNori::Report& r_;
};

using Body = void (*)(const Input&, hanreport::ReportOut&, Chapters&);

struct Entry {
  Body body = nullptr;
  // The report's title (report) or the list's: the Word document's name.
  std::string (*title)(int16_t typeHan, bool report) = nullptr;
};

// The report of a type other than the slope frames; nullptr for a type
// without one.
const Entry* Find(int16_t typeHan);

// The stirrup-row flag every type report sets on entry: the list shows the
// stirrup row, a report when the loaded beam has stirrups.
int16_t StirrupFlag(const prndata::PrnValues& p, int16_t kind);

}  // namespace typereport
