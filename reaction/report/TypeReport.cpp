/*
 * Finds the functions that print and name the report of a reaction-body type, and lets those
 * reports borrow the slope-frame chapters on the printer. A caller looks up the entry by type
 * number and runs its body with a Chapters object. Here that object hands each call straight to
 * the one PrnNori::Report it was built on.
 */
#include "reaction/report/TypeReport.h"

#include "reaction/report/PrnNori.h"
#include "reaction/report/basCross.h"
#include "reaction/report/basGra.h"
#include "reaction/report/basHei.h"
#include "reaction/report/basRen.h"
#include "reaction/report/basSec.h"

namespace typereport {

const Entry* Find(int16_t typeHan) {
  // The entries are function statics, so the pointer handed out stays valid for the rest of the
  // run and the caller never frees it.
  static const Entry hei{basHei::PrintReport, basHei::Title};
  static const Entry cross{basCross::PrintReport, basCross::Title};
  static const Entry ren{basRen::PrintReport, basRen::Title};
  static const Entry zivov{basGra::PrintReport, basGra::Title};
  static const Entry precast{basSec::PrintReport, basSec::Title};
  // The range is tested before the switch: 6 and 23 both give the precast entry, while 5 or 24
  // goes on to the cases. A number that no case names ends in nullptr, so test the result before
  // using body or title.
  if (typeHan >= 6 && typeHan <= 23) return &precast;
  switch (typeHan) {
    case hantype::Heiban:
    case hantype::Universal: return &hei;
    case hantype::Jyuji: return &cross;
    case hantype::Renzoku: return &ren;
    case hantype::ZIVOV: return &zivov;
    default: return nullptr;
  }
}

int16_t StirrupFlag(const prndata::PrnValues& p, int16_t kind) {
  if (kind == 2) return 1;
  // PrnBuntan counts from 1 and the names from 0: 2 reads name 1. A value outside 1 to 3 falls
  // back to name 0, which keeps the index in range.
  const int b = p.PrnBuntan >= 1 && p.PrnBuntan <= 3 ? p.PrnBuntan - 1 : 0;
  const std::string& s = p.PrnStirrupName[static_cast<size_t>(b)];
  // A name made of blanks counts as no stirrups, just like an empty one.
  return s.find_first_not_of(' ') != std::string::npos ? 1 : 0;
}

int32_t PrinterChapters::Title(const std::string& title, const std::string& kind) { return r_.PrintTitle(title, kind); }
int32_t PrinterChapters::MaterialTable(int32_t offset) { return r_.PrintMaterialTable(offset); }
int32_t PrinterChapters::ForceTable(int32_t offset) { return r_.PrintForceTable(offset); }
void PrinterChapters::TekkinTable(int32_t offset) { r_.PrintTekkinTable(offset); }
void PrinterChapters::ListPages() { r_.PrintListPages(); }
void PrinterChapters::LoadSharing() { r_.PrintLoadSharing(); }
void PrinterChapters::DesignPolicy(int32_t offset) { r_.PrintDesignPolicy(offset); }
void PrinterChapters::Shape() { r_.PrintShape(); }
void PrinterChapters::AllowableStress() { r_.PrintAllowableStress(); }
void PrinterChapters::ElasticBeam() { r_.PrintElasticBeam(); }
void PrinterChapters::LoadsSupported() { r_.PrintLoadsSupported(); }
void PrinterChapters::LoadsElastic() { r_.PrintLoadsElastic(); }
void PrinterChapters::SectionForces() { r_.PrintSectionForces(); }
void PrinterChapters::MmaxHosei() { r_.PrintMmaxHosei(); }
void PrinterChapters::StressChecks() { r_.PrintStressChecks(); }
void PrinterChapters::BearingStress() { r_.PrintBearingStress(); }
void PrinterChapters::AnchorPlate() { r_.PrintAnchorPlate(); }

}  // namespace typereport
