// The ZIVOV result screen without its window: the plate names, the check of
// the chosen plates and bars, and the three small grids of computed and
// allowable values with their verdict colours.
#pragma once

#include <array>
#include <string>

#include "reaction/design/HanAuto.h"
#include "reaction/results/core/frmRes1Core.h"

namespace hanresults {

// "計算" of the ZIVOV condition window: row 1 of the ZIVOV table takes the
// plates and bar count chosen in the record (texts in mm), with the lower
// sole plate of its drilling class, for the result screen to check.
void StoreZivovPlates(const typHanInf& h, basKikaku::KikakuTables& t);
// The row StoreZivovPlates makes of p, the row as it stands.
basKikaku::typZivovRow ZivovPlatesOf(const typHanInf& h, const basKikaku::KikakuTables& t, basKikaku::typZivovRow p);
// True when the check cannot work out the plates p for the record (a
// damaged project's numbers): the screen would show a failed check of
// zeros, so the record is refused with hancalc::kNumbersMessage instead.
// The record and the component's results are left as they are.
bool ZivovCheckRefused(const typHanInf& h, const typHan2Inf& h2, const basKikaku::typZivovRow& p,
                       const basKikaku::KikakuTables& t, int16_t unitFlag);

class frmGRRes3Core {
 public:
  frmGRRes3Core(typHanInf& h, const typHan2Inf& h2, hancalc::ZivovState& z, basKikaku::KikakuTables& t,
                int16_t unitFlag);

  // Names the plates (stored back into the plate record) and runs the check
  // when both plates are given; false when it did not run.
  bool Open();

  std::string TdText() const;
  std::string TensionText() const;  // the sentence on the first tensioning load
  // A unit text of the screen, written in SI: a gravitational record's
  // figures are tf, tf・m, tf/m2 and kgf/cm2.
  std::string UnitText(std::string si) const;
  std::string BarsText() const;
  std::string DepthText() const;    // effective depth, mm
  const basKikaku::typZivovRow& Plate() const;

  // Row 1 (computed) and row 2 (allowable) of the three grids, columns 1..;
  // empty until the check ran (row 2 of the stress grid holds its
  // allowable values only after it).
  std::array<std::array<ResCell, 7>, 3> Stress() const;  // [row][col], row 1 and 2
  std::array<std::array<ResCell, 4>, 3> RCPlate() const;
  std::array<std::array<ResCell, 4>, 3> BasePlate() const;
  bool Ran() const { return ran_; }

  // The report's hand-over: the check into the beam-1 report entry (bars,
  // stresses, section factors, the added D16 bars as its stirrup name and
  // count) and the ZIVOV report values, the RC plate's area as the
  // secondary area, and the record's loads, forces, shape and section as
  // the report reads them. The caller keeps a copy of the record and puts it
  // back after the output.
  void StageReport(bool plateSelect, typPrnHari& entry1, ZivovReportValues& zv, NijiReportValues& niji);

 private:
  typHanInf& h_;
  const typHan2Inf& h2_;
  hancalc::ZivovState& z_;
  basKikaku::KikakuTables& t_;
  int16_t unit_;
  bool ran_ = false;
};

}  // namespace hanresults
