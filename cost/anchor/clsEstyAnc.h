// The anchor-work calculator: walks the construction steps of one estimate,
// derives the anchor type, labour-rate standard, lengths and drill-diameter
// class of every worked step, lets the work items of the standard add their
// priced lines through the calculator base and keeps the amount and days of
// every step and of the whole estimate. It reads only what it is given: the
// records, the settings and the loaded cost data (clsEstyBase::SetData).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cost/anchor/CostRecords.h"
#include "cost/anchor/UnitPriceMemo.h"
#include "cost/anchor/clsEstyBase.h"
#include "cost/anchor/clsSuuryou.h"

class clsEstyAnc {
 public:
  clsEstyAnc() = default;

  float sglFreeTyo = 0;  // free length of the step computed last

  // step counts worked steps (1 = the first worked step); outside 1..the
  // number of records the subscript error is raised.
  int32_t StepKingaku(int step) const;
  float StepDay(int step) const;
  int32_t TotalKingaku() const { return lngTotalKingaku; }
  float TotalDay() const { return sglTotalDay; }

  // Handed over by the calculation entry (the component-wide RSI values and
  // the relocation and scaffolding settings).
  int16_t InjectionType = 0;
  int16_t RepeatPourNum = 0;
  bool IsIsetu = false;
  double IsetuEntyou = 0;
  bool IsAshiba = false;
  double AshibaHaba = 0;

  // anc is 1-based (element 0 unused); the caller's records are cleaned.
  void SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, std::vector<typCOND_ANC>& anc,
               uint8_t WithItem);
  void SetCondAnc(std::vector<typCOND_ANC>& anc, int16_t StepNum);
  // What SetCond does to the caller's records, without a calculator: the
  // checks of the step count and the cleaning.
  static void CleanCond(typCOND_COMM& comm, std::vector<typCOND_ANC>& anc);

  // The step driver; always 0.
  uint8_t Esty();
  clsEstyBase& Base() { return base_; }
  const clsEstyBase& Base() const { return base_; }

  // Weight (kg) of a square steel bearing plate of the given side and thickness (m).
  static float GetAncPlateWeight(float side, float thick);
  // One group of part quantities per record (worked or not) into list.
  void MakeListAncSuuryou(std::vector<typCOND_ANC>& anc, clsSuuryouList& list);

  // The product name of the last material line of the run, when one was added.
  const std::optional<std::string>& ReportSubTitle() const { return reportSubTitle_; }
  // What the last run could not price from the unit-price file, and the
  // quantities it refused as negative, as one message; empty when none.
  std::string DataProblems() const;

  // ---- exposed for the tests of the parts rules and the tables
  float GetPartsSuryo(uint8_t pos, std::string& kikaku, std::string& note);
  float GetPartsSuryo28(uint8_t pos, std::string& kikaku);
  float GetPartsSuryo29(uint8_t pos, std::string& kikaku);
  std::string GetPlateText() const;
  void SetCurrentForTest(const typCOND_ANC& a, uint8_t ancType, bool makeList = false);
  // The material list of an SSL or QSA product (5, 70, 71, 89), by part position.
  struct SslParts {
    std::vector<float> qty;
    std::vector<std::string> kikaku, note;
  };
  void MakePartsSuryo5(SslParts& p) const;
  void MakePartsSuryo70(SslParts& p) const;
  void MakePartsSuryo71(SslParts& p) const;
  void MakePartsSuryo89(SslParts& p) const;
  static float CalcBitKoukanDays(float length);
  static std::string GetInjPipeName(float dt);
  static uint8_t GetFreeLenClass(float length);
  static std::string GetFreeLenClassName(uint8_t k);
  float GetEnlargeLength() const;
  float GetEnlargeDia() const;
  const std::vector<std::string>& ItemNames() const { return strItemName; }
  const std::array<uint8_t, 11>& UseRoumu() const { return bytUseRoumu; }
  const std::array<uint8_t, 10>& UseSonmo() const { return bytUseSonmo; }
  uint8_t DigMethod() const { return bytDigMethod; }
  float AncLength() const { return sglAncL; }
  float CurrentFreeL() const { return usrCurAnc.sglFreeL; }
  int16_t StepNum() const { return intStepNum; }
  const typCOND_ANC& StoredRecord(int i) const { return usrAnc.at(static_cast<size_t>(i)); }
  int PriceLookups() const { return priceLookups_; }

 private:
  // ---- step preparation
  void CalcAncNum();
  void SetAncType();
  void SetEstyKind();
  void SetDigMethod();
  void SetItemTitles();
  void CalcDigL();
  void CalcAncL();
  void CalcFreeL();
  void CalcTendonL();
  void SetFaiKind();
  void SetKikaiList();
  void EstyBugakari();
  void SetTitles(std::initializer_list<const char*> names, std::initializer_list<const char*> units);
  void SetSonmoFlags(bool withPart7);

  // ---- amount slots and sums
  void ClearLineAmounts();
  void ClearStepTotals();
  void ClearCate() { lngCateKingaku.fill(0); }
  void ClearDetail() { lngDetailKingaku.fill(0); }
  static int32_t Sum50(const std::array<int32_t, 51>& a);
  int32_t SumCate() const { return Sum50(lngCateKingaku); }
  int32_t SumDetail() const { return Sum50(lngDetailKingaku); }
  int32_t SumLineAmounts() const { return Sum50(lngLineKingaku); }
  float SumLineDays() const;
  int32_t SumStepAmounts() const;
  float SumStepDays() const;
  float CalcItemDays(float quantity, float daysPerUnit) const;

  // ---- unit prices kept across the estimates of a pass (clsEstyCalc::KeepUnitPrices)
  enum class Breakdown : uint8_t { Dig1 = 1, Proc1, Fix1, Pour, Move, Ashiba };
  // The kept unit price of breakdown b (argument arg, labour-rate block
  // table) in the step's present state, with the amount slots it left
  // restored; else none, and key is what KeepPrice stores the worked price
  // under (nothing when the estimate keeps no prices).
  std::optional<int32_t> KeptPrice(costmemo::PriceKey& key, Breakdown b, int arg, const void* table);
  int32_t KeepPrice(const costmemo::PriceKey& key, int32_t price);

  // ---- lines of a breakdown
  void AddWorkItemLine(std::string_view kikaku, float qty, int32_t price, std::string_view note, float days,
                       int16_t soil, std::string name, int16_t soil2);
  void AddMiscLine(uint8_t additem, const typBUGA_ZAPPI& rule, uint8_t kouhi);
  void AddTotalLine(uint8_t additem, const std::string& unit, float qty, const std::string& kikaku, uint8_t kouhi);
  int32_t AddMiscItem(uint8_t additem, const typBUGA_ZAPPI& rule, const std::string& unit, float qty,
                      const std::string& kikaku, uint8_t kouhi);
  int32_t AddItemTotal(uint8_t additem, const std::string& unit, float qty, const std::string& kikaku);
  int32_t CalcClassMiscAmount(const typBUGA_ZAPPI& rule) const;
  int32_t CalcItemMiscAmount(const typBUGA_ZAPPI& rule) const;
  static std::string AncLenText(float length);
  uint8_t GetTensionClass() const;
  void AddSummaryLines();

  // ---- class lines
  int32_t AddLabourLines(const typBUGA_VALS& crew, const std::string& unit, float divisor);
  static uint8_t IsInMiscBase(uint8_t kind, uint8_t costClass);
  int32_t AddWearMaterialLines(uint8_t soil, const typBUGA_VALS2& rates, float length);
  int32_t AddWearLinesOf(int code, const typBUGA_VALS2& rates, int col, uint8_t soil, float mult, bool fold9);
  static std::string GetSonmoUnit(int priceNo);
  void AddMachineLines(uint8_t last, const int16_t* machines, const float* quantities);
  int32_t AddMachineLinesPerDay(uint8_t last, const int16_t* machines, const float* quantities);
  int32_t AddMachineLinesPerUnit(uint8_t last, const int16_t* machines, const float* quantities,
                                 const std::string& unit, int16_t count);
  uint8_t GetPourPriceNo() const;
  static uint8_t GetDigLenClass(float length);
  std::string PartsName(int row, int code, std::string* unit) const;

  // ---- material part lines and part quantities
  int32_t AddPartLines();
  int32_t AddPartLinesRSI();
  int32_t AddPartLinesOf(bool rsi);
  int32_t WritePartLines(int count, const std::function<float(int, std::string&, std::string&)>& rule,
                         const std::string& kikaku);
  static int SslPartCount(int16_t product);
  SslParts MakeSslParts() const;
  void SslPlate(SslParts& p, size_t i) const;
  void SslSpecParts(SslParts& p, size_t i) const;
  float SslBeyond() const;
  void SslClosure(SslParts& p, std::initializer_list<float> lengths) const;
  int32_t AddPartLinesSSL();
  void FillSuuryouCollect(clsSuuryouCollect& group);
  float GetPartsSuryo1(uint8_t pos, std::string& k);
  float GetPartsSuryo2(uint8_t pos, std::string& k, std::string& b);
  float GetPartsSuryo3(uint8_t pos);
  float GetPartsSuryo4(uint8_t pos, std::string& k, std::string& b);
  float GetPartsSuryoN(int type, uint8_t pos, std::string& k, std::string& b);  // types 6..32, products 17, 18
  std::string GetTeityakuGradeText() const;
  float Whole(float x) const;
  float CommVal(int n) const;
  float StddVal(int n) const;

  // ---- items and class lines shared by the standards
  float AddLabourSub(float days, const typBUGA_VALS* crew, uint8_t zappi, int16_t per, int mode);
  void AddMachineSub(float days, std::initializer_list<int16_t> entries, const char* name, uint8_t zappi);
  float RelocationCount() const;
  void AddMoveItem(const typBUGA_MOVE1& m, uint8_t item, int16_t machine, uint8_t slot, bool asKikaku);
  void AddAshibaItem(const typBUGA_ASHIBA& a, uint8_t item, int16_t machine, uint8_t slot, bool asKikaku,
                     bool zeroAreaLine);
  void AddMaterialItem(uint8_t item, uint8_t slot, int32_t (clsEstyAnc::*writer)());
  float SoilPourVolume(float length, float factor) const;
  uint8_t AddPourItem(uint8_t s, const typBUGA_POUR1& p, uint8_t item);

  // ---- rate standard 1
  void CalcKind1Items();
  int32_t CloseBreakdown1(const typBUGA_ZAPPI& rule, const std::string& kikaku);
  uint8_t AddSakkouAmt1(uint8_t s);
  int32_t CalcSakkouTanka1(uint8_t s);
  float SakkouDays1(uint8_t s) const;
  float AddSakkouRoumu1(uint8_t s, int mode);
  void AddSakkouKikai1(uint8_t s);
  void AddSakkouSonmo1(uint8_t s);
  void AddKakouAmt1();
  int32_t CalcKakouTanka1();
  float AddKakouRoumu1(int mode);
  float GetKakouBuga1(float length) const;
  uint8_t GetTdClass() const;
  uint8_t GetKakouClass() const;
  std::string GetTdClassName(uint8_t k) const;
  static std::string GetDigLenClassName(uint8_t k);
  uint8_t AddChuunyuuAmt1(uint8_t s);
  void AddKinchouAmt1();
  int32_t CalcKinchouTanka1();
  float AddKinchouRoumu1(int mode);
  void AddZairyouAmt1();

  // ---- rate standard 3
  void CalcKind3Items();
  uint8_t GetTdClass3() const;
  uint8_t GetTdClass2() const;
  std::string GetTdClass3Name(uint8_t k) const;
  std::string GetTdClass2Name(uint8_t k) const;
  static uint8_t GetTendonLenClass3(float length);
  static std::string GetTendonLenClassName3(uint8_t k);
  static uint8_t GetDigLenClass3(float length);
  void AddPartClass3(uint8_t group, uint8_t zappi);
  std::string StddText() const;
  int32_t AddAncZairyouLines3(uint8_t group);
  uint8_t AddSakkouAmt3(uint8_t s);
  float CalcSakkouDays3(uint8_t s) const;
  float CalcSonmoCoef3(uint8_t s) const;
  int32_t CalcSakkouTanka3(uint8_t s);
  void AddIsetuAmt3();
  void AddKoujouKakouAmt3();
  float CalcGenbaKakouDays3() const;
  void AddGenbaKakouAmt3();
  void AddSounyuuAmt3();
  uint8_t AddChuunyuuAmt3(uint8_t s);
  void AddPourMaterial(const typBUGA_PER& per, uint8_t zappi, uint8_t slot);
  void AddKintyouAmt3();
  void AddToubuAmt3();
  const typBUGA_ANC3& A3() const;

  // ---- rate standard 5
  void CalcKind5Items();
  void StoreItem5(uint8_t item, float qty, int32_t price, float daysPerUnit);
  float SakkouDays5(uint8_t g) const;
  const typBUGA_ZAPPI& DigZappi5() const;
  uint8_t AddSakkouAmt5(uint8_t g);
  uint8_t GetBitClass() const;
  const typBUGA_VALS* KakukouCrew() const;
  const typBUGA_ZAPPI& KakukouZappi() const;
  void AddBitKoukanAmt();
  void MakeKakukouAmt(int16_t g);
  void MakeKakukeiAmt();
  void AddInsertionItem();
  float GroutVolume5(std::string& note) const;
  void AddGroutItem();
  void AddTensionItem();
  const typBUGA_ANC5& A5() const;

  // ---- rate standard 6
  void CalcKind6Items();
  uint8_t AddSakkouAmt6(uint8_t s);
  uint8_t AddChuunyuuAmt6(uint8_t s);
  void AddInjPipeAmt();
  uint8_t GetTauRClass() const;
  float GetRepeatPourVolume() const;
  float CalcRepeatPourDays() const;
  int32_t AddRepeatPourSonmoLines();
  void AddRepeatPourAmt();
  void AddKakouAmt6();
  void AddKinchouAmt6();
  const typBUGA_ANC6& A6() const;

  float Td() const;
  const typPRICE_DATA& P() const { return base_.Price(); }
  const typBUGA_ANC1& A1() const { return base_.Buga().Anc1; }

  clsEstyBase base_;
  std::vector<typCOND_ANC> usrAnc;  // 1 To intStepNum
  typCOND_ANC usrCurAnc{};
  uint8_t bytAncType = 0;
  uint8_t bytFaiKind = 0;
  int16_t intFaiMm = 0;
  uint8_t bytDigMethod = 0;
  float sglDigL = 0, sglDigLAll = 0, sglDigLAll2 = 0;
  float sglAncL = 0, sglTendonL = 0;
  int16_t intStepNum = -1;
  float sglAncCount = 0;
  std::vector<int16_t> intKikaiKindIdx, intKikaiStddIdx, intKikaiCol, intKikaiPriceIdx;  // 1 To n
  std::array<uint8_t, 11> bytUseRoumu{};
  std::array<uint8_t, 10> bytUseSonmo{};
  std::vector<std::string> strItemName, strItemTani;  // 1 To n
  std::vector<int16_t> intItemPer;
  std::vector<uint8_t> bytItemGeoAll, bytItemMakeIns;
  std::vector<int16_t> intItemGeneType;
  uint8_t bytCurItem = 0;
  std::array<int32_t, 51> lngLineKingaku{};    // 1 To 50
  std::array<int32_t, 51> lngCateKingaku{};    // 1 labour, 2 machine, 3 material, 4 misc
  std::array<int32_t, 51> lngDetailKingaku{};  // detail lines of the current class
  std::vector<int32_t> lngStepKingaku;         // 1 To intStepNum, by worked step
  int32_t lngTotalKingaku = 0;
  std::array<float, 51> sglLineDay{};
  std::vector<float> sglStepDay;
  float sglTotalDay = 0;
  std::array<uint8_t, 51> bytItemSlot{};
  float sglTotalAncL = 0;
  int16_t IsMakeList = 0;
  int workedSteps_ = 0;
  uint8_t summaryKind_ = 0;  // standard of the last worked step: its work items make the summary
  std::optional<std::string> reportSubTitle_;
  // "product grade", with the present work item when `item`: what a gap names.
  std::string GapSubject(bool item) const;
  std::string ProductGradeText() const;
  // qty x price of a work item or class line; a negative quantity is refused.
  int32_t Kingaku(float qty, int32_t price, const std::string& line = "") { return base_.Amount(qty, price, line); }

  void SetReportSubtitle();
  int priceLookups_ = 0;
  bool machinesChanged_ = true;  // the machine tables were set since machinesId_ was taken
  int32_t machinesId_ = -1;
  int32_t stepId_ = -1;  // the memo's id of the step's context; -1 until a breakdown asks
  bool noTexts_ = false;  // the material lines are not kept: their grade texts are not written
  mutable bool wholeKept_ = false;  // Whole's last argument (bits) and result
  mutable uint32_t wholeIn_ = 0;
  mutable float wholeOut_ = 0;
};
