// The reaction-body work calculator: walks the steps of one estimate (one
// step = one group of reaction bodies of one product), chooses the
// estimation kind of each worked step's product, lets the kind's work
// routine write the step's priced lines through the calculator base and
// keeps the amount, the days and the frame quantity of every worked step and
// of the whole estimate. It reads only what it is given: the records, the
// settings and the loaded cost data (clsEstyBase::SetData).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "cost/TesselApi.h"
#include "cost/anchor/CostRecords.h"
#include "cost/anchor/clsEstyBase.h"
#include "cost/files/BugaRecords.h"

class TESSEL_API clsEstyFrame {
 public:
  clsEstyFrame() = default;

  float sglFrameSuryo = -9.0e10f;  // frame quantity of the estimate
  int32_t lngKingakuIn = -9999999;  // amount of the last user line written
  int32_t lngKingakuKobari = 0;

  // step counts worked steps (1 = the first worked step); outside 1..the
  // number of steps the subscript error is raised.
  int32_t StepKingaku(int step) const;
  float StepDay(int step) const;
  int32_t TotalKingaku() const { return lngTotalKingaku; }
  float TotalDay() const { return sglTotalDay; }
  int16_t Stdd1() const { return usrCurFrame.intStdd1; }

  // Frame is 1-based (element 0 unused) and holds at least
  // comm.intStepNumFrame records; they are cleaned in place and copied.
  void SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, std::vector<typCOND_FRAME>& Frame,
               uint8_t WithItem);
  // The step driver; always 0. A failure to load leaves the totals not set
  // and writes no line.
  uint8_t Esty();

  // Formwork area of a cross block: (tate - yoko) x 2 x takasa + tate x yoko.
  static float GetJujiWakuArea(float tate, float yoko, float takasa);

  clsEstyBase& Base() { return base_; }
  const clsEstyBase& Base() const { return base_; }

  // Why a step could not be priced from the price file (a backfill size text
  // that is no number, naming the file and the row); empty when none.
  const std::string& DataError() const { return dataError_; }

  // Not-set values for the negative (and NaN) entries of a step record.
  static void SanitizeFrame(typCOND_FRAME& f);
  // Days per unit from a daily output: 1 / x to 0.001; not set for 0 and not set.
  static float DayPerUnit(float x);
  // Text of x in whole units, halves to even (for the "H×W" grade texts).
  static std::string MmText(float metres);

  // ---- exposed for the tests of the tables and the lines
  int16_t StepNum() const { return intStepNum; }
  const typCOND_FRAME& StoredRecord(int i) const { return usrFrame.at(static_cast<size_t>(i)); }
  const std::vector<std::string>& ItemNames() const { return strItemName; }
  const std::vector<std::string>& ItemUnits() const { return strItemTani; }
  const std::vector<int16_t>& ItemTypes() const { return intItemType; }
  const std::vector<int16_t>& ItemFlags() const { return intItemFlag; }
  const std::array<int16_t, 11>& RoumuFlags() const { return intRoumuFlag; }
  const std::array<int16_t, 11>& RoumuFlags2() const { return intRoumuFlag2; }
  uint8_t MtCode() const { return bytMtCode; }
  const std::vector<int16_t>& McPriceCols() const { return intMcPriceCol; }
  float MaxSpan() const { return get_MaxSpan(); }
  int PriceLookups() const { return priceLookups_; }
  int GradeLookups() const { return gradeLookups_; }
  static uint8_t GetUserItemNo(uint8_t kind);
  static std::string GetSonmoUnit(int16_t col);
  static uint8_t IsInMiscBase(uint8_t type, uint8_t cls);
  // Kind 7's geometry, for tests with a chosen basis flag.
  float CalcWakuLength10m(std::array<float, 4>& g) const;
  float CalcWakuLengthCell(std::array<float, 4>& g) const;
  float CalcKobariLength(const std::array<float, 4>& g, std::array<float, 4>& out) const;
  static float CalcWakuFormArea(float L, float nh, float nv, float w, float h, float A);
  void SetCurrentForTest(const typCOND_FRAME& f) { usrCurFrame = f; }

 private:
  // ---- driver (clsEstyFrame.cpp)
  void SetFrames(std::vector<typCOND_FRAME>& Frame, int16_t n);
  void SetAncHonsu();
  void SetMtCode();
  void SetKindItems();
  void SetRoumuFlags(std::initializer_list<int16_t> flags);
  void SetItems(std::initializer_list<const char*> names, std::initializer_list<const char*> units,
                std::initializer_list<int16_t> types);
  void SetMachineIndexes();
  void EstyByKind();

  // ---- step record getters (clsEstyFrame.cpp)
  float get_SpanNum() const;
  float get_MaxSpan() const;
  float get_DayIn() const;

  // ---- line building (FrameLines.cpp)
  void AddWorkItemLine(const std::string& kikaku, float suryo, int32_t tanka, int32_t kingaku,
                       const std::string& bikou, float day, int16_t geo);
  // The work item bytLineNo priced at P: its line, its amount and its days.
  void PutWorkItem(const std::string& kikaku, float Q, int32_t P, const std::string& note, float day);
  void AddUserItem(uint8_t k);
  void AddProductItem(uint8_t zappi, float suryo, uint8_t k);
  void AddProductItem2();
  void AddProductItem3();
  int32_t AddLabourLines(const typBUGA_VALS& L, const std::string& u, float q);
  // The divisor is read, never changed: 0 divides by 1.
  int32_t AddLabourLinesDiv(const typBUGA_VALS& L, float d, const std::string& u, float q);
  int32_t AddMachineLines(uint8_t last, const std::vector<int16_t>& R, const std::vector<float>& Q,
                          const std::string& u, float q);
  int32_t AddPartLines(uint8_t last, const std::vector<uint8_t>& P, const std::string& u);
  void AddPourMaterialLine(const typBUGA_ITEM& rec, float f);
  void AddTotalLine(uint8_t a, const std::string& u, float q, const std::string& k, uint8_t n);
  void AddSubtotalLine(uint8_t a, const std::string& u, float q, const std::string& k, uint8_t n);
  int32_t AddItemTotal(uint8_t a, const std::string& u, float q, const std::string& k);
  int32_t AddItemTotalKouhi(uint8_t a, const std::string& u, float q, const std::string& k, uint8_t n);
  float CalcItemDays(float q, float d) const;
  static float CalcConstructDays(float q, float d);
  uint8_t GetPourPriceNo() const;
  float GetPartQty(uint8_t p) const;
  void ClearLineAmounts() { lngRoumuKingaku.fill(0); }
  void ClearClassAmounts() {
    lngSubKingaku.fill(0);
    sglSubDay.fill(0);
  }
  void ClearItemAmounts() {
    lngLineKingaku.fill(0);
    sglLineDay.fill(0);
  }
  int32_t SumLineAmounts() const { return Sum50(lngRoumuKingaku); }
  int32_t SumClassAmounts() const { return Sum50(lngSubKingaku); }
  static int32_t Sum50(const std::array<int32_t, 51>& a);
  static float SumDays50(const std::array<float, 51>& a);
  // The class total (per unit u of q, else per day) and the class price.
  int32_t CloseClassLines(const std::string& u, float q);
  // Price n of the product's price row; not set without the row (noted).
  int32_t ProductPrice(int n);
  // qty x price of a line; a negative quantity is refused (noted).
  int32_t Kingaku(float qty, int32_t price, const std::string& line = "") { return base_.Amount(qty, price, line); }
  // "product grade", with the present work item when `item`: what a gap names.
  std::string GapSubject(bool item) const;

  // ---- misc costs and totals (FrameMisc.cpp)
  void AddMiscLine(uint8_t a, const typBUGA_ZAPPI& S, uint8_t n, const std::string& m);
  void AddMiscLineOnBase(uint8_t a, const typBUGA_ZAPPI& S, int32_t base, uint8_t n, const std::string& m);
  int32_t AddMiscItem(uint8_t a, const typBUGA_ZAPPI& S, const std::string& u, float q, const std::string& k,
                      uint8_t n);
  int32_t AddMiscItemSub(uint8_t a, const typBUGA_ZAPPI& S, const std::string& u, float q, const std::string& k,
                         uint8_t n);
  int32_t AddMiscItemOnBase(uint8_t a, const typBUGA_ZAPPI& S, int32_t base, const std::string& u, float q,
                            const std::string& k, uint8_t n);
  int32_t AddMiscItemOnBaseSub(uint8_t a, const typBUGA_ZAPPI& S, int32_t base, const std::string& u, float q,
                               const std::string& k, uint8_t n);
  // The misc line (on `base`, or on the zappi lines for kNL) closed by a total or a sub-total.
  int32_t AddMiscClosed(uint8_t a, const typBUGA_ZAPPI& S, const int32_t* base, const std::string& u, float q,
                        const std::string& k, uint8_t n, bool sub);
  // rate x base / 100 unrounded; kNL (as a double) when the rate or the base is not set.
  double CalcClassMiscAmount(const typBUGA_ZAPPI& S) const;
  double CalcItemMiscAmount(const typBUGA_ZAPPI& S) const;
  // The Long of a misc amount, halves to even; kNL stays kNL.
  static int32_t MiscLong(double v);
  int32_t SumItemAmounts() const { return Sum50(lngLineKingaku); }
  float SumItemDays() const;
  void ClearStepTotals();
  int32_t SumStepAmounts() const;
  float SumStepDays() const;
  float SumFrameQuantity() const;

  // ---- backfill (FrameBackfill.cpp)
  void AddMiscAndBackfill(const typBUGA_ZAPPI& S, uint8_t m, uint8_t s, uint8_t b, uint8_t t);
  int32_t GetBackfillPrice(std::string& sizeText, std::string& thickText);
  float GetBackfillDays() const;
  int32_t BackfillSizeCm() const;

  // ---- summary lines (FrameSummary.cpp)
  void AddSummaryLines();
  void AddSummaryLinesByStep();
  bool StepHasBackfill(int step) const;

  // ---- kind 7 and the cast-in-place pieces (EstyGenbaWaku.cpp)
  void EstyGenbaWaku();
  void AddGenbaWakuItem(std::array<float, 4>& g);
  void AddChildBeamItem(std::array<float, 4>& g);
  float CalcWakuLength(std::array<float, 4>& g) const;
  int32_t CalcGenbaTanka(float L, float F, float w, float h);
  int32_t BuildGenbaTanka(float V, float F, const char* unit);
  void AddGenbaSubLine(uint8_t c, float& q, float d);
  float SumSubDays() const;
  const typBUGA_FR1& CastBlock() const;
  // ---- kind 8 (EstyFukitukeWaku.cpp)
  void EstyFukitukeWaku();
  void AddFukitukeWakuItem(std::array<float, 4>& g);
  void AddFukitukeKobariItem(std::array<float, 4>& g);
  float GetFukitukeDay(float h) const;
  static int16_t GetFukitukeSizeClass(float x);
  // ---- kinds 9, 10, 11 (EstyBlocks.cpp)
  void EstyBlock();
  void EstyJujiBlock() { EstyBlock(); }
  void EstyHeibanBlock() { EstyBlock(); }
  void EstyRenzokuBan() { EstyBlock(); }
  void AddJujiBlockItem() { AddBlockItem(true); }
  void AddHeibanBlockItem() { AddBlockItem(false); }
  void AddBlockItem(bool cross);
  void AddRenzokuBanItem();
  int32_t CalcJujiBlockTanka();
  int32_t CalcHeibanBlockTanka();
  int32_t CalcRenzokuBanTanka(float P1, float P2);
  // ---- kinds 12, 13, 14 (EstyPCFrame.cpp)
  void EstyPCFrame();
  void EstyPUC();
  void EstyFitFrame();
  void AddPCSetItem() { AddSetItem(base_.Buga().Frame12.Item, base_.Buga().Frame12.sglVal, false); }
  void AddPUCSetItem() { AddSetItem(base_.Buga().Frame13.Item, base_.Buga().Frame13.sglVal, true); }
  void AddFitSetItem() { AddSetItem(base_.Buga().Frame14.Item, base_.Buga().Frame14.sglVal, true); }
  // The setting work of a product bought as a whole: its crew and first
  // machine per plate, its catalogue part 2 (`material`) and misc cost.
  void AddSetItem(const typBUGA_ITEM& rec, const std::array<float, 3>& corr, bool material);
  int32_t CalcSetTanka(const typBUGA_ITEM& rec, const std::array<float, 3>& corr, bool material);
  float AddSetLabourSub(const typBUGA_ITEM& rec, const std::array<float, 3>& corr, int16_t m);
  void AddSetMachineSub(const typBUGA_ITEM& rec, const std::array<float, 3>& corr);
  void AddSetMaterialSub(const typBUGA_ITEM& rec);
  float CalcSetDay(const typBUGA_ITEM& rec, const std::array<float, 3>& corr) const;
  int16_t GetSetCountIndex() const;
  void AddPCPatentItem(const typBUGA_ZAPPI& fee);
  void AddPUCPatentItem(float r);
  void AddFitPourItem();
  int32_t CalcFitPourTanka();
  // ---- kind 32 (EstyUniBoard.cpp)
  void EstyUniBoard();
  void AddUniKoteiItem();
  void AddUniKatawakuItem();
  void AddUniFukitukeItem();
  void AddUniPatentItem();
  int16_t GetUniBoardType() const;
  std::string GetUniBoardTypeName() const;
  int16_t GetFukiUragomeAtu() const;
  int16_t GetFukiUragomeClass() const;
  // Leaves its last setting (type 8 and the last rate) in S.
  void AddMiscAndSprayBackfill(typBUGA_ZAPPI& S, uint8_t s, uint8_t b, uint8_t t);

  // ---- kinds 17 to 31 (their own files; until a kind is built its steps are not priced)
  void EstyFFU();
  void EstyZIVOV();
  void EstySuperMetal();
  void EstyACR();
  void EstyGET();
  void EstyKoala();
  void EstyRCBlock();
  void EstyKIT();
  void EstyDSPlate();
  void EstyAncPanel();
  void EstyASPlate();
  void EstyASRCPlate();
  void EstyESCON();
  float GetPartQtyZivov(uint8_t p) const;
  // ---- declarations of the routines of kinds 17 to 31 go below this line
  // kind 18 (EstyZIVOV.cpp)
  int32_t CalcZivovMaterialPrice(uint8_t p);
  void AddZivovMaterialItem(uint8_t item, uint8_t p);
  void AddZivovCageMaterial();
  void AddZivovMeshMaterial();
  void AddZivovLabourSub(const typBUGA_ITEM& R, float qs);
  int32_t CloseZivovItem(const typBUGA_ITEM& R, const std::string& u, float q, const std::string& k);
  int32_t CloseZivovRecord(const typBUGA_ITEM& R, const std::string& k);
  const typBUGA_ITEM& ZivovRecord(int i) const;
  void PutZivovItem(uint8_t item, const std::string& kikaku, float Q, int32_t (clsEstyFrame::*price)(), float day,
                    bool frameQty);
  float ZivovOutput(int i) const;
  float ZivovCageKg() const;
  std::string ZivovPlateText() const;
  void AddGuidePipeItem();
  void AddShitajiItem();
  void AddBearingPlateItem();
  void AddAntiCorrosionItem();
  void AddCageWorkItem();
  void AddMeshFormworkItem();
  void AddShotcreteItem();
  int32_t CalcGuidePipePrice();
  int32_t CalcShitajiPrice();
  int32_t CalcAntiCorrosionPrice();
  int32_t CalcMeshFormworkPrice();
  int32_t CalcBearingPlatePrice();
  int32_t CalcCageWorkPrice();
  int32_t CalcShotcretePrice();
  void AddGuidePipeLabour();
  void AddShitajiLabour();
  void AddAntiCorrosionLabour();
  void AddMeshFormworkLabour();
  void AddBearingPlateLabour();
  void AddBearingPlateMachine();
  void AddBearingPlateMaterial();
  void AddCageWorkLabour();
  void AddCageWorkMachine();
  void AddShotcreteLabour();
  void AddShotcreteMachine();
  void AddShotcreteMaterial();
  // kinds 17 and 19 (EstyFFUSuperMetal.cpp)
  static uint8_t GetCountClass(float count);
  static uint8_t GetCountClassACR(float count);
  uint8_t GetFFUSizeClass() const;
  float AddFFULabour(int16_t lineFlag);
  void AddFFUMachine();
  void AddFFUMaterial();
  int32_t CalcFFUSetPrice();
  void AddFFUSetItem();
  float SuperMetalDayPerUnit(float o) const;
  float SuperMetalDays(bool machine) const;
  float AddSuperMetalLabour(int16_t lineFlag);
  void AddSuperMetalMachine();
  int32_t CalcSuperMetalSetPrice();
  void AddSuperMetalSetItem();
  // the plate kinds 21, 22, 24, 25, 26, 29, 30, 31 (EstyPlateSet.cpp)
  void EstyPlateSet();
  const typBUGA_ITEM& PlateRecord() const;
  const typBUGA_ZAPPI& PlateKindMisc() const;
  float PlateCorrection() const;
  uint8_t GetPlateSizeIndex() const;
  float GetPlateDailyOutput(const typBUGA_ITEM& rec) const;
  float PlateSetDayPerUnit(float o) const;
  float AddPlateSetLabour(int16_t lineFlag);
  void AddPlateSetMachine();
  int32_t CalcPlateSetPrice();
  void AddPlateSetItem();
  // kind 27 (EstyAncPanel.cpp)
  void AddPanelSheetItem();
  int32_t CalcPanelSheetPrice();
  void AddPanelSheetLabour();
  void AddPanelSheetMaterial(const typBUGA_ITEM& R);
  void AddPanelSetItem();
  int32_t CalcPanelSetPrice();
  void AddPanelSetLabour();
  void AddPanelSetMachine();
  // kind 23 (EstyKoala.cpp)
  uint8_t GetKoalaTypeIndex() const;
  float KoalaDayPerUnit(float v) const;
  float AddLabourKoalaSet(const typBUGA_ITEM& R, const std::string& n, int16_t lineFlag);
  void AddMachineKoalaSet(const typBUGA_ITEM& R);
  int32_t CalcKoalaSetPrice(const typBUGA_ITEM& R, const std::string& n);
  void AddItemKoalaSet(const typBUGA_ITEM& R);
  void AddLabourKoalaKimen(const typBUGA_ITEM& S, const std::string& t);
  int32_t CalcKoalaKimenPrice(const typBUGA_ITEM& S, const std::string& t);
  void AddItemKoalaKimen(const typBUGA_ITEM& S);

  // ---- state
  clsEstyBase base_;
  int16_t intStepNum = 0;
  std::vector<typCOND_FRAME> usrFrame;  // 1 To intStepNum
  typCOND_FRAME usrCurFrame;
  float sglAncHonsu = 0;
  uint8_t bytMtCode = 0;
  float sglCurSuryo = 0;
  std::vector<int32_t> lngStepKingaku;  // 1 To intStepNum
  std::vector<float> sglStepSuryo, sglStepDay;
  int32_t lngTotalKingaku = 0;
  float sglTotalDay = 0;
  std::vector<std::string> strItemName, strItemTani;  // 1 To number of work items
  std::vector<int16_t> intItemType, intItemFlag;
  uint8_t bytLineNo = 0;
  std::array<int32_t, 51> lngLineKingaku{};  // 1 To 50
  std::array<float, 51> sglLineDay{};
  std::array<int32_t, 51> lngSubKingaku{};
  std::array<float, 51> sglSubDay{};
  std::array<int32_t, 51> lngRoumuKingaku{};
  std::array<int16_t, 11> intRoumuFlag{}, intRoumuFlag2{};
  std::vector<int16_t> intMcKindIdx, intMcSpecIdx, intMcPriceCol, intMcPriceIdx;  // 1 To entries
  std::string dataError_;
  int priceLookups_ = 0, gradeLookups_ = 0;
};
