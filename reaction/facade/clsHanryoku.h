// The public class of the reaction-body component. Every instance sees the
// one component state; an instance holds only the cost object
// the executable gives it. The windows are reached through the window host
// the window layer installs, the standard-table editors through its
// editor host (EditorHost.h).
#pragma once

#include "reaction/VandraApi.h"

#include <cstdint>
#include <memory>
#include <string>

#include "reaction/facade/IHanGaisan.h"
#include "reaction/model/DataUragome.h"
#include "reaction/model/HanAutoRecords.h"
#include "reaction/model/HanRecords.h"

namespace selvo {
class SelvoData;
}

class VANDRA_API clsHanryoku {
 public:
  // The cost component's output object; DataInit hands it to the cost
  // hand-off of the component. Not owned.
  hancalc::IHanGaisan* clsGaisan() const { return clsGaisan_; }
  void clsGaisan(hancalc::IHanGaisan* v) { clsGaisan_ = v; }

  void DataPath(const std::string& v);
  std::string DataPath() const;
  void MainEXEPath(const std::string& v);
  std::string MainEXEPath() const;
  void HanData(const typHanInf& v);
  typHanInf HanData() const;
  int16_t HanType() const;     // Type_Han + 1 of the working record
  int16_t ReturnFlag() const;  // 1 another form follows, + 2 the automatic calculation
  void SIunit(bool v);
  bool SIunit() const;
  // Td' of a record: Td corrected by its two angles when Hosei is 1, else
  // Td itself (in the component's units). Whoever sets SekkeiAnchor sets
  // HoseiAnchor to this, so no check runs on an older Td'.
  float HoseiAnchorOf(const typHanInf& h) const;

  // Copies of the standard section lists (five frames of ten sections).
  std::shared_ptr<CDataGenbaFrameList> GetGenbaFrameListClone() const;
  std::shared_ptr<CDataGenbaFrameList> GetGenbaFrameUniversalListClone() const;
  // Reads both section lists again (raises vb::VbError when they cannot be
  // read; the lists then stay as they were).
  void GetdanmenList();
  // Reads every standard table again. Tables that cannot be read keep what
  // they held; the problems are raised together as one vb::VbError after
  // everything else has loaded.
  void DataInitNijiData();
  // Starts reading the standard tables' files for the next DataInitNijiData
  // on a thread of its own (with the data folder set); that call waits for
  // them and reads again any file changed since. The reading touches no
  // table and shows nothing.
  void ReadTablesAhead();
  // Fills both records with the defaults of a new project (the working
  // records are not touched), names the reaction-body types, loads the
  // standard tables and takes the cost object. Raises as DataInitNijiData.
  void DataInit(typHanInf& tmpHanInf, typHan2Inf& tmpHan2Inf);
  void DataInitHan2Inf(typHan2Inf& tmpHan2Inf);
  typHanInf DataInitKoaraFrame(typHanInf& tmpHanInf);

  // The settings window on copies of the records and on the container's
  // coefficients and backfill objects (edited in place only on OK and the
  // forward buttons); the records come back edited exactly then. True when
  // the window was left with OK, 反力体計算へ or 自動計算へ.
  bool ShowfrmSetting(typHanInf& tempHanData, typHan2Inf& tempHanData2, DataContener& ClsContener,
                      int32_t ownerLeft, int32_t ownerTop, int32_t ownerHeight, int32_t ownerWidth);

  // The calculation-condition window of the record's type; returns the
  // working record as the window last stored it.
  typHanInf ExecCalc(const typHanInf& tempHanData, typHan2Inf& tempHanData2, DataContener& ClsContener,
                     std::shared_ptr<selvo::SelvoData> SelvoData = nullptr);
  // Recomputes one case of the automatic layout and shows its result; the
  // caller's records are not written.
  void ExecCalcFromAuto(const typHanInf& tempHanData, const typHan2Inf& tempHan2Data,
                        const std::string& tempSelectTekkin, DataContener& ClsContener,
                        std::shared_ptr<selvo::SelvoData> SelvoData = nullptr);
  // The steel-wale window; IsOK true when the user stored its inputs.
  typHanInf ExecCalcKH(const typHanInf& tempHanData, typHan2Inf& tempHan2Data, bool& IsOK);

  std::string PGetNameWakuzai(int16_t HanType, const std::string& strWakuzai) const;
  bool cIsHeibanUniversal(int16_t Type_Han) const;
  bool cIsUniversal(int16_t Type_Han) const;
  bool cIsNiji(int16_t Type_Han) const;
  bool cIsDokurituBan(int16_t Type_Han) const;

  // Automatic selection for the automatic layout.
  typHanAutoN ExecCalcAN(typHanInf& tempHanData, const typHan2Inf& tempHan2Data, typHanAutoN& req,
                         DataContener& theContener);
  typHanAutoH ExecCalcAH(typHanInf& tempHanData, const typHan2Inf& tempHan2Data, typHanAutoH& req,
                         DataContener& theContener);
  typHanAutoJ ExecCalcAJ(typHanInf& tempHanData, const typHan2Inf& tempHan2Data, typHanAutoJ& req,
                         DataContener& theContener);
  typHanAutoR ExecCalcAR(typHanInf& tempHanData, const typHan2Inf& tempHan2Data, typHanAutoR& req,
                         DataContener& theContener);
  typHanAutoG ExecCalcAG(typHanInf& tempHanData, typHan2Inf& tempHanData2, typHanAutoG& req);
  typHanAuto2 ExecCalcA2(typHanInf& tempHanData, const typHan2Inf& tempHan2Data, typHanAuto2& req);
  // Ends an automatic run: the size file of the product is read again (when
  // it changed) at the next run.
  void ExecCalcAEnd(int16_t Type_Han);
  // Reads the base plates again.
  void GET_BPPriceOnly();

  // The editors of the standard tables (through vandra::EditorHost). An
  // index the member does not know opens nothing.
  void mnuSetTekkin();                      // deformed bars
  void mnuSetKouzai(int16_t Index);         // 1 H-sections, 2 channels, 3 and 4 angles
  void mnuSetKyoyo(int16_t Index);          // 0 concrete, 1 steel, 2 ground bearing
  void mnuSetNiji(int16_t Index, bool IsEdit);  // a product's size table by type code
  void mnuSetZivov();                       // as mnuSetNiji(5, true)
  void mnuSetAnzenKeisuu();                 // the safety factors, edit mode
  // IsChange true edits the box-out table; false lets the user choose a
  // diameter: true then, with it in D1 (else D1 keeps its value).
  bool mnuSetAncHakonuki(float& D1, bool IsChange);
  // The standard-sections dialog; true after its OK (the lists are then
  // saved; GetGenbaFrameListClone gives them).
  bool mnuHDanmenShow(int16_t HanType, bool IsEdit, bool IsSingleSelect, bool HasKaisetu, int32_t ownerLeft,
                      int32_t ownerTop, int32_t ownerHeight, int32_t ownerWidth);

  // The bar names of the bar table joined by Tab.
  std::string SetTekkinNameList() const;
  void PrintPageNo(bool v);

 private:
  hancalc::IHanGaisan* clsGaisan_ = nullptr;
};
