// The steel-wale reports: the report entry by report kind and the report
// bodies, each one routine over the twin operations of HaraOut (printer
// forms or Word templates). Functions of their inputs: the records, the
// steel-wale results and the request come in through HaraInput.
#pragma once

#include <cstdint>
#include <string>

#include "reaction/model/HanRecords.h"
#include "reaction/tables/basKikaku.h"
#include "reaction/wale/core/WaleState.h"
#include "reaction/wale/report/HaraOut.h"

namespace basPrnHara {

struct HaraInput {
  const typHanInf* han = nullptr;
  const typHan2Inf* han2 = nullptr;
  const walecalc::WaleModuleState* wale = nullptr;
  int16_t reportKind = 0;   // HaraReportKind
  int16_t reportOrList = 1;  // 1 calculation report, 2 list
  std::string dataPath;     // the component's data folder, ends with a separator
  float ss400SigmaLong = 0;  // the base allowable stress of SS400 (SI, long term)
  const typHanInf& H() const { return *han; }
  const typHan2Inf& H2() const { return *han2; }
  const walecalc::WaleResult& R() const { return wale->KHResult; }
};

// The report entry: the bodies of the report kind (0 the wale report, 1 the
// wale and bracket reports, 2 the bracket report, 3 the wale, bracket and
// pedestal reports, 4 the pedestal report; any other kind runs nothing).
// True when something was run.
bool PrintReport(const HaraInput& in, HaraOut& o);

// The steel-wale report (or, for the list, its first page and the list page).
void PrintWaleReport(const HaraInput& in, HaraOut& o);
void PrintWaleList(const HaraInput& in, HaraOut& o);
// The rows the list form holds on its one page: as many as a steel table
// can have, so every listed section is shown.
inline constexpr int kListRows = basKikaku::kKoHMaxRows;
// The bracket report (kind 2 alone, numbered from 1; else chapters 5 and 6).
void PrintBracketReport(const HaraInput& in, HaraOut& o);
// The pedestal report (kind 4 alone, numbered from 1; else chapters 7 and 8).
void PrintPedestalReport(const HaraInput& in, HaraOut& o);
// The chapter number of "節": full-width digits for the printer.
std::string ChapterText(int n, bool word);

// The picture file of the form folder: DataPath & "\Form\" & name, a
// metafile name standing for the PNG delivered under the same base name.
std::string FigureFile(const HaraInput& in, const std::string& name);

// Values the pages share.
double Round4(double v);
// The page variant of the bending page of the upper wale ("1", "3", "4", "5"),
// the vertical offset of the page after it and the moment denominator (0 none).
struct BendingVariant {
  std::string K;
  double offset = 0;
  int denominator = 0;
};
BendingVariant UpperBendingVariant(const typHanInf& h, double ll, double lr);
// The variant suffix of the 1323, 1331 and 13313 pages ("", "_1" .. "_4").
std::string PageSuffix(const typHanInf& h, double ll, double lr);
// The verdict of a stress against its allowable value: relation mark and text.
struct Verdict {
  std::string markPrinter, markWord, text;
  bool ok = false;
};
Verdict Judge(double s, double a);

}  // namespace basPrnHara
