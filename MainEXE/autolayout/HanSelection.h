// The automatic reaction-body choice of one layout case: per slope range the
// spans, overhangs and room left by the range's margins, the request to the
// reaction-body component, and its outcome in one record per range. Plain
// C++: the component comes in through a small interface, so the rules can be
// tested against a scripted component.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MainEXE/autolayout/AutoLayoutRun.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "reaction/model/DataUragome.h"
#include "reaction/model/HanAutoRecords.h"
#include "reaction/model/HanRecords.h"

class clsHanryoku;

namespace autolayout {

// ZIVOV plate and precast product of a case.
struct typHanPrdInfo {
  int16_t PrdType = 0;
  int16_t PrdIndex = 0;
  std::string PrdYobina;
  float PrdTate = 0, PrdYoko = 0, PrdTan = 0, PrdArea = 0, PrdCon = 0;
  int16_t PrdConType = 0;
  int16_t PrdSubType = 0;
  float PrdFrameW = 0, PrdTa = 0;
  std::string RC;
  float RC_B = 0, RC_t = 0;
  std::string BP;
  float BP_B = 0, BP_t = 0;
  std::string KS;
  float KS_b = 0, KS_t = 0;
  float PrdD = 0, PrdBarKei = 0;
};

// The reaction-body outcome of one slope range.
struct typHanHaniKekka {
  int16_t RowSpanCount = 0;
  int16_t HanSpanCount = 0;
  double Length1 = 0;
  double Length2 = 0;
  float BodyWidth = 0;
  float BodyHeight = 0;
  std::string Bars;
  double BarKei = 0;
  double BarAs = 0;
  float AncNukikei = 0;
  int16_t BarCnt = 0;
  std::string Stirrup;
  double StirrupKei = 0;
  double StirrupAs = 0;
  int16_t StirrupSpc = 0;
  std::array<int32_t, 4> ReportLong{};  // ReportLong1..4
  std::shared_ptr<CDataDanmenCommon> DanmenCommon;
  std::shared_ptr<CDataTekkinRange> TekkinRange;
  std::shared_ptr<CDataStirrupRange> StirrupRange;
  int16_t CalcHaitiLenType = 0;
  HanDir2Sng HaitiLenKeijyou{};
  int16_t DanmenKeijou1 = 0, DanmenKeijou2 = 0;
  std::string ProductName;
  std::array<double, 2> Spacing{};  // 0 vertical b, 1 horizontal a
  double UncoveredArea = 0;
  int16_t RangeCount = 0;
  double LeftOverhang = 0;
  double RightOverhang = 0;
  typHanPrdInfo ProductInfo;
  std::vector<int32_t> RowValues;
  float PlateLeg = 0, PlateThick = 0, PlateH = 0, NutH = 0;
  float DesignTd = 0;
  float CorrectedTd = 0;
  float KoalaUnpan = 0, KoalaKoubai = 0;
  int16_t KoalaDoshitu = 0;
  float KoalaArea = 0;
};

// The reaction-body component as the choice uses it.
class IHanComponent {
 public:
  virtual ~IHanComponent() = default;
  virtual int16_t HanType() = 0;  // Type_Han + 1 of its working record
  virtual void HanData(const typHanInf& v) = 0;
  virtual typHanAutoN ExecCalcAN(typHanInf& h, const typHan2Inf& h2, typHanAutoN& r, DataContener& c) = 0;
  virtual typHanAutoH ExecCalcAH(typHanInf& h, const typHan2Inf& h2, typHanAutoH& r, DataContener& c) = 0;
  virtual typHanAutoJ ExecCalcAJ(typHanInf& h, const typHan2Inf& h2, typHanAutoJ& r, DataContener& c) = 0;
  virtual typHanAutoR ExecCalcAR(typHanInf& h, const typHan2Inf& h2, typHanAutoR& r, DataContener& c) = 0;
  virtual typHanAutoG ExecCalcAG(typHanInf& h, typHan2Inf& h2, typHanAutoG& r) = 0;
  virtual typHanAuto2 ExecCalcA2(typHanInf& h, const typHan2Inf& h2, typHanAuto2& r) = 0;
};

// clsHanryoku as the component.
class ClsHanryokuComponent final : public IHanComponent {
 public:
  explicit ClsHanryokuComponent(clsHanryoku& h) : h_(h) {}
  int16_t HanType() override;
  void HanData(const typHanInf& v) override;
  typHanAutoN ExecCalcAN(typHanInf& h, const typHan2Inf& h2, typHanAutoN& r, DataContener& c) override;
  typHanAutoH ExecCalcAH(typHanInf& h, const typHan2Inf& h2, typHanAutoH& r, DataContener& c) override;
  typHanAutoJ ExecCalcAJ(typHanInf& h, const typHan2Inf& h2, typHanAutoJ& r, DataContener& c) override;
  typHanAutoR ExecCalcAR(typHanInf& h, const typHan2Inf& h2, typHanAutoR& r, DataContener& c) override;
  typHanAutoG ExecCalcAG(typHanInf& h, typHan2Inf& h2, typHanAutoG& r) override;
  typHanAuto2 ExecCalcA2(typHanInf& h, const typHan2Inf& h2, typHanAuto2& r) override;

 private:
  clsHanryoku& h_;
};

// What the choice reads of the project. The records are the project's own:
// the fields the choice sets stay set after the run, as the component left
// them.
struct HanSelectionSetup {
  const LayoutConditions* lc = nullptr;
  typHanInf* han = nullptr;
  typHan2Inf* han2 = nullptr;
  std::shared_ptr<CDataSeinouKeisuu> seinou;
  std::shared_ptr<CDataGenbaFrameList> frames;  // the standard sections the choice may use
  IHanComponent* component = nullptr;
};

// The choice for the run.
class HanSelection final : public IHanSelector {
 public:
  explicit HanSelection(HanSelectionSetup s) : s_(std::move(s)) {}
  HanChoice Select(const HanRequest& req) override;

  // The per-range records of the last case and the section under each row.
  const HaniKekkaSet& HaniKekka() const { return last_ ? *last_ : *hani_; }

  // Exposed for the tests: one selection with the request's HanType.
  int16_t AutoCalcHanryoku(const HanRequest& req);

 private:
  void InitHaniKekka();
  int CountUsedRanges() const;
  template <class Cond, class Req, class Exec>
  bool FrameFamily(double Td, int16_t& code, const Cond& c, int16_t spans, Req& q, bool plate, Exec exec);
  bool AutoCalcAN(double Td, int16_t& code);
  bool AutoCalcAR(double Td, int16_t& code);
  bool AutoCalcAH(double Td, int16_t& code);
  bool AutoCalcAJ(double Td, int16_t& code);
  bool AutoCalcAG2(double Td, double drill, int16_t& code);
  bool Overhangs(const typAutoCalcLen& up, const typAutoCalcLen& down, const typAutoCalcLen& left,
                 const typAutoCalcLen& right, int16_t cut, double minH, int r, std::array<double, 4>& used,
                 int16_t& code);
  void StoreBlock(typHanHaniKekka& k, const auto& req, float D1);
  void StoreSection(typHanHaniKekka& k, const auto& req);
  void StoreOneSize(typHanHaniKekka& k, int16_t rows, double t, double u, const auto& req, float D1);
  void FillContener(DataContener& c, int16_t item, bool seinou);
  DataContener& FrameContener(int16_t item, bool seinou);
  double MinMargin() const;  // smallest top or bottom margin of the used ranges
  const RangeMargin& FirstMargins() const;

  HanSelectionSetup s_;
  // The records of the case being chosen, handed to it as they are.
  std::shared_ptr<HaniKekkaSet> hani_ = std::make_shared<HaniKekkaSet>();
  std::vector<std::array<double, 2>> ancHanSize_;  // (height, width) mm per row, placement order
  const HanRequest* req_ = nullptr;
  int16_t hanType_ = 0;
  typHanAutoN frameReq_{};  // keeps the last frame design between calls
  std::shared_ptr<const HaniKekkaSet> last_;  // the records Select handed to the last case
  // The frame table and factors handed to the component, copied once a run.
  std::shared_ptr<CDataGenbaFrame> frameCopy_;
  int16_t frameCopyItem_ = 0;
  std::shared_ptr<CDataSeinouKeisuu> seinouCopy_;
  std::unique_ptr<DataContener> frameCont_;  // the container of the frame designs
  int16_t frameContItem_ = 0;
  bool frameContSeinou_ = false;
  // The overhangs to 0.01 m: a run asks for the same few lengths case after
  // case, and a length on a tie of its decimal form costs a number text.
  struct KeptR2 {
    struct Entry {
      uint64_t bits = 0;
      bool set = false;
      double value = 0;
    };
    std::array<Entry, 64> entries{};
    double operator()(double v);
  } overhangR2_;
};

// Uncovered slope area per 10 m of width (m²).
float CalcRemainLength1(float a, float b, float pitch, int16_t n, double total);
float CalcRemainLength2(double total, double pitch, int16_t n, double offset);
float CalcRemainLength3(double total, double pitch, int16_t n, float offset1, float offset2);
float CalcRemainLength4(double total, double pitch, int16_t n, float offset);

// Backfill mortar thickness (cm) and the thickness added to the reaction
// body in front of the face (m).
double GetUragomeMortarH(const CDataUragome& u);
double GetUragomeAddH(const CDataUragome& u);

}  // namespace autolayout
