// The part the cost calculators share: the copies of the conditions, the
// estimate kind, the rows of the current product in the price tables, the
// current step and the line collection, which it builds and prices. It reads
// the price and labour-rate data it is given and never loads anything: the
// calculation entry loads the files and hands over the data and the verdict.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cost/TesselApi.h"
#include "cost/anchor/CostRecords.h"
#include "cost/anchor/clsAmount.h"
#include "cost/files/BugaRecords.h"
#include "cost/files/PriceIndex.h"
#include "cost/files/PriceRecords.h"
#include "cost/output/CondChoice.h"

namespace costmemo {
class UnitPriceMemo;
}

// The loaded cost data a calculation reads, and whether loading failed.
struct CostData {
  const typPRICE_DATA* price = nullptr;
  const typBUGA_DATA* buga = nullptr;
  bool loadFailed = false;
  // Look-ups by key on price, when the loader built them; the rows are
  // walked without it.
  const basF_PRICE::PriceIndex* index = nullptr;
  // Unit prices of breakdowns kept across the estimates of one pass; given
  // only to an estimate that keeps no lines.
  costmemo::UnitPriceMemo* memo = nullptr;
};

class TESSEL_API clsEstyBase {
 public:
  clsEstyBase();

  uint8_t EstyKind = 0;
  int16_t AncIndex = 0, AncStddIndex = 0, AncPriceIndex = 0, PourPriceIndex = 0, RoumuPriceIndex = 0,
          SonmoPriceIndex = 0, AncInfoCommIndex = 0, AncInfoStddIndex = 0, AncPartsNum = 0;
  uint8_t EstyYear = 0;

  void SetData(const CostData& d) { data_ = d; }
  bool HasData() const { return data_.price && data_.buga; }
  const typPRICE_DATA& Price() const { return *data_.price; }
  const typBUGA_DATA& Buga() const { return *data_.buga; }
  costmemo::UnitPriceMemo* Memo() const { return withItem_ == 0 ? data_.memo : nullptr; }
  // The rows of the price tables (first match, 0 none), as basF_PRICE finds them.
  int KindRow(int code) const;
  int GradeRow(int code, int key1, int key2) const;
  int PartsRow(int code, int partNo) const;
  int PriceRow(int code, int key1, int key2) const;
  int ZaiInfoRow(int code, int key1, int key2, int common) const;
  uint8_t PartsNum(int code) const;

  uint8_t BroadKind() const { return comm_.bytBroadKind; }
  uint8_t SI() const { return comm_.bytSI; }
  uint8_t unit() const { return comm_.bytUnit; }
  int16_t StepNo() const { return comm_.intStepNo; }
  uint8_t MethodANC() const { return choice_.bytMethodANC; }
  uint8_t EstyAssembleType() const { return choice_.bytAssembleType; }
  uint8_t DigTypeANC() const { return choice_.bytDigTypeANC; }
  const std::string& FileNameT() const { return choice_.strFileNameT; }
  const std::string& FileNameB() const { return choice_.strFileNameB; }
  bool EstyIsDaiza() const { return choice_.IsDaiza != 0; }
  const typCOND_COMM& Comm() const { return comm_; }

  void curstep(uint8_t step) {
    curStep_ = step;
    newStep_ = true;
  }
  uint8_t CurStep() const { return curStep_; }
  float ExchangeRate() const { return exchangeRate_; }
  uint8_t WithItem() const { return withItem_; }
  void WithItem(uint8_t w) { withItem_ = w; }
  int32_t KoujiTanka() const;

  void SetCondChoice(const typCOND_CHOICE& c);
  // A negative step count or step number of the caller's record becomes -1.
  void SetCondComm(typCOND_COMM& comm);
  static void CleanComm(typCOND_COMM& comm);
  void SetAmountColStep(uint8_t ancORframe);

  int32_t AddAmt(uint8_t additem, uint8_t zappi, const std::string& Name, const std::string& Kikaku,
                 const std::string& Tani, float suryo, int32_t tanka, int32_t kingaku, const std::string& Bikou,
                 float day, float construct, int16_t geo, uint8_t kouhi);
  int32_t AddAmtGene(uint8_t additem, uint8_t zappi, const std::string& Name, const std::string& Kikaku,
                     const std::string& Tani, float suryo, int32_t tanka, int32_t kingaku, const std::string& Bikou,
                     float day, float construct, float calenderday, int16_t geo, uint8_t kouhi);

  std::shared_ptr<clsAmountCol> GetAmtCol() const { return col_; }
  int32_t GetSubTotal(uint8_t zp, AmountPtr amount) const { return col_->SubTotal(zp, amount); }
  float GetSubConstructTotal(uint8_t zp, AmountPtr amount) const { return col_->SubConstructDayTotal(zp, amount); }
  float GetSubConstructCalenderTotal(uint8_t zp, AmountPtr amount) const {
    return col_->SubConstructCalenderTotal(zp, amount);
  }
  int32_t GetStepTotal() const { return col_->StepTotal(); }
  float GetStepConstructTotal() const { return col_->StepConstructDayTotal(); }
  float GetStepConstructCalenderTotal() const { return col_->StepConstructCalenderTotal(); }

  void PriceInfoIndexMt(int16_t mtcode);
  void PriceInfoIndexStdd(int16_t mtcode, int16_t stddcode1, int16_t stddcode2);
  void PriceInfoIndexFai(uint8_t faiKind);

  // 1 when the data could not be loaded, else 0; sets the labour and grout rows.
  uint8_t Esty();

  // ---- what an estimate could not price, told once per estimate
  // A row the unit-price file lacks, one the labour-rate file lacks, a
  // quantity refused as negative, and an amount left not set for a reason
  // no finer check named.
  enum class Gap : uint8_t { Price, Rate, Negative, Unpriced };
  // What the calculator is pricing now: "product grade", with its work item
  // when asked; the start of every gap's text.
  void SetGapSubject(std::function<std::string(bool item)> subject) { subject_ = std::move(subject); }
  std::string GapSubject(bool item = true) const { return subject_ ? subject_(item) : std::string(); }
  // Notes the gap `what` of the present subject (each text once).
  void NoteGap(Gap kind, const std::string& what, bool item = true);
  void ClearGaps() {
    gaps_.clear();
    noted_ = 0;
  }
  // Gaps noted so far, a text met again counted too.
  size_t GapCount() const { return noted_; }
  // Whether a gap names `text`, or was noted while pricing a work item so named.
  bool GapNames(const std::string& text) const;
  // The amount of qty x price; a negative quantity is refused (noted and not
  // set), so it never lowers a total.
  int32_t Amount(float qty, int32_t price, const std::string& line = "");
  // After a step whose amount is not set: its work items without an amount
  // that no gap named (by name when lines are kept; without lines when no
  // gap was noted since gapsBefore), so no blank is silent.
  void NoteUnpricedStep(size_t gapsBefore);
  // The gaps of the estimate as one message naming the files; empty when none.
  std::string DataProblems() const;

 private:
  int32_t Add(uint8_t additem, uint8_t zappi, const std::string& Name, const std::string& Kikaku,
              const std::string& Tani, float suryo, int32_t tanka, int32_t kingaku, const std::string& Bikou,
              float day, float construct, float calenderday, int16_t geo, uint8_t kouhi, bool given);

  CostData data_;
  typCOND_CHOICE choice_{};
  typCOND_COMM comm_{};
  uint8_t withItem_ = 0;
  uint8_t curStep_ = 0;
  bool newStep_ = false;
  float exchangeRate_ = 1;
  std::shared_ptr<clsAmountCol> col_;
  std::function<std::string(bool)> subject_;
  struct GapNote {
    Gap kind;
    std::string text;
    std::string where;  // the subject with its work item when it was noted
  };
  std::vector<GapNote> gaps_;
  size_t noted_ = 0;
};
