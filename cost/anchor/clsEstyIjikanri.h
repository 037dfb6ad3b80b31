// The cost of maintaining a ground-anchor project: lift-off tests of a share
// of the anchors and re-tensioning with re-anchoring, each priced per anchor
// from the maintenance block of the labour-rate data, a misc-cost line and a
// total line per step, and one summary line per work item after the last
// step. Estimation kind 28.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cost/TesselApi.h"
#include "cost/anchor/CostRecords.h"
#include "cost/anchor/clsEstyBase.h"

// The conditions of a maintenance estimate, from the cost choices and the
// common conditions. Booleans hold -1 for true and 0 for false.
struct typCOND_IJI {
  double Td = 0;                      // design anchor force (kN): the force class
  int16_t LiftoffTeityakuType = 0;    // anchorage type of the lift-off rates: 0 wedge, 1 nut
  int16_t FixingTeityakuType = 0;     // the same for re-tensioning
  int16_t LiftoffCalcType = 0;        // 0 by rate, else by number per construction length
  int16_t FixCalcType = 0;
  int16_t LiftoffHonsu = 0;           // tests per construction length
  int16_t FixHonsu = 0;
  int32_t SekouEntyou = 0;            // construction length (m)
  int16_t LiftoffCount = 0;           // times the test is made
  int16_t FixCount = 0;
  double LiftoffRitu = 0;             // share of the anchors (%)
  double FixRitu = 0;
  int16_t IsLiftoffZairyou = 0;       // a tensioning jig is priced on the lift-off test
  std::string LiftoffZairyoumei;
  int32_t LiftoffZairyouTanka = 0;    // yen per anchor; -9999999 not entered
  int16_t Liftoffkusabi = 0;          // the jig for wedge, nut and wedge-nut heads
  int16_t Liftoffnut = 0;
  int16_t Liftoffkusabinut = 0;
  int16_t AnchorHead = 0;             // 0 wedge, 1 nut, 2 wedge-nut
};

class TESSEL_API clsEstyIjikanri {
 public:
  clsEstyIjikanri() = default;

  int32_t StepKingaku(int step) const;  // range error outside 1 to the step count
  int32_t TotalKingaku() const { return lngTotalKingaku; }

  // The caller's records are cleaned in place and copied; nothing changes
  // for a step count below 1.
  void SetCondAnc(std::vector<typCOND_ANC>& anc, int16_t StepNum, int16_t dan);
  void SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, std::vector<typCOND_ANC>& anc, uint8_t WithItem);
  // Always 0; a failure to load leaves every amount not set and no line.
  uint8_t Esty();

  clsEstyBase& Base() { return base_; }
  const clsEstyBase& Base() const { return base_; }
  const typCOND_IJI& Cond() const { return usrIji; }
  int16_t StepNum() const { return intStepNum; }
  const typCOND_ANC& StoredRecord(int i) const { return usrAnc.at(static_cast<size_t>(i)); }

  static uint8_t GetForceClass(double td, bool kn);
  static std::string GetForceClassName(uint8_t k, bool kn);
  // The estimate's forces are in kN (else in tf).
  bool Kn() const { return base_.SI() != 0; }
  // The quantity of tests (or re-tensionings) of a step and its note; not
  // set when the count cannot be formed.
  float WorkQuantity(bool fix, std::string& note) const;
  float AncHonsu() const { return sglAncHonsu; }

 private:
  void InitItemTables();
  void AddStepItems();
  // The lift-off test and the re-tensioning are twins on one body each.
  void AddLiftoffItem() { AddWorkItem(false); }
  void AddFixItem() { AddWorkItem(true); }
  int32_t CalcLiftoffTanka() { return CalcWorkTanka(false); }
  int32_t CalcFixTanka() { return CalcWorkTanka(true); }
  void AddLiftoffLabour() { AddLabour(false); }
  void AddFixLabour() { AddLabour(true); }
  void AddWorkItem(bool fix);
  int32_t CalcWorkTanka(bool fix);
  void AddLabour(bool fix);
  void SetAncNum();
  static void SanitizeAnc(typCOND_ANC& a);
  static uint8_t MiscCovers(const typBUGA_ZAPPI& rule, uint8_t type);
  int32_t AddLabourLines(const typBUGA_VALS& crew);
  void AddJigLine();
  bool IsJigHead() const;
  std::string GetHeadText(int t) const;
  int32_t AddMiscItem(uint8_t additem, const typBUGA_ZAPPI& rule, const std::string& unit, float qty, uint8_t kouhi);
  void AddSummaryLines();
  const typBUGA_TABLE& Work(bool fix) const;

  static int32_t Sum31(const std::array<int32_t, 32>& a);

  clsEstyBase base_;
  typCOND_IJI usrIji;
  int16_t intStepNum = -1;
  int16_t intDanNum = 0;
  std::vector<typCOND_ANC> usrAnc;
  typCOND_ANC usrCurAnc;
  float sglAncHonsu = 0;
  std::array<uint8_t, 11> bytRoumuFlag{};
  std::array<std::string, 5> strItemName, strItemTani;
  std::array<int16_t, 5> intItemFlag{};
  uint8_t bytLineNo = 0;
  std::array<int32_t, 32> lngLineKingaku{}, lngSubKingaku{}, lngRoumuKingaku{};
  std::vector<int32_t> lngStepKingaku;
  int32_t lngTotalKingaku = 0;
};
