// One design proposal of the comparison table: a layout case as the results
// window shows it (layout, anchor, tendon, reaction body, approximate costs
// and construction days). Numbers not entered hold -32768 (Integer) and
// -1e308 (Double).
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

class CDataProposalItem {
 public:
  static constexpr int16_t kNoInt = -32768;
  static constexpr double kNoDbl = -1e308;

  CDataProposalItem() { InitData(); }

  int16_t selectData;
  int16_t Index;
  std::string AncMethod;
  std::string AncName;
  std::string Yobina;
  std::string HanryokuName;
  std::string HanryokuYobina;
  int16_t Dan;
  double kakudo;
  int16_t issuiheikaku;  // -1 when the anchors have a horizontal angle
  double suiheikaku;
  double TateKankaku;
  double SuiheiKankaku;
  double sakukoukei;
  double Td;
  double La;
  double AncL1;
  double AncL2;
  double AncMoney;       // yen
  double AncMoneyRound;  // thousand yen, as the results list shows it
  double AncDay;
  double HanMoney;
  double HanMoneyRound;
  double HanDay;
  double Iji;
  double IjiRound;
  double TotalMoney;
  double TotalMoneyRound;
  double TotalDay;
  int16_t ErrNo;
  bool CostIncomplete;  // the list showed its total as incomplete
  // The list showed the reaction-body or maintenance amount as incomplete.
  bool HanIncomplete, IjiIncomplete;

  void InitData() {
    selectData = 0;
    Index = kNoInt;
    AncMethod.clear();
    AncName.clear();
    Yobina.clear();
    HanryokuName.clear();
    HanryokuYobina.clear();
    Dan = kNoInt;
    kakudo = kNoDbl;
    issuiheikaku = 0;
    suiheikaku = TateKankaku = SuiheiKankaku = sakukoukei = Td = La = AncL1 = AncL2 = kNoDbl;
    AncMoney = AncMoneyRound = AncDay = HanMoney = HanMoneyRound = HanDay = kNoDbl;
    Iji = IjiRound = TotalMoney = TotalMoneyRound = TotalDay = kNoDbl;
    ErrNo = kNoInt;
    CostIncomplete = HanIncomplete = IjiIncomplete = false;
  }
  void Copy(const CDataProposalItem& o) { *this = o; }
  // True when any field differs (texts by character, doubles by inequality).
  bool CheckModify(const CDataProposalItem& o) const;

 private:
  auto Fields() const {
    return std::tie(selectData, Index, AncMethod, AncName, Yobina, HanryokuName, HanryokuYobina, Dan, kakudo,
                    issuiheikaku, suiheikaku, TateKankaku, SuiheiKankaku, sakukoukei, Td, La, AncL1, AncL2, AncMoney,
                    AncMoneyRound, AncDay, HanMoney, HanMoneyRound, HanDay, Iji, IjiRound, TotalMoney, TotalMoneyRound,
                    TotalDay, ErrNo, CostIncomplete, HanIncomplete, IjiIncomplete);
  }
};

inline bool CDataProposalItem::CheckModify(const CDataProposalItem& o) const { return Fields() != o.Fields(); }
