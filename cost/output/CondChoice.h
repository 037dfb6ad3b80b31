// The estimate choices of a project and the anchor-method rows of the cost
// conditions, with the defaults clsFrmSet::DataInit gives a new project.
#pragma once

#include "cost/TesselApi.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/vb/vb.h"

// Not entered in the Long SekouEntyou.
inline constexpr int32_t kSekouEntyouNotEntered = static_cast<int32_t>(0x80000000u);

// The estimate choices (35 fields; the order is the project file's).
struct typCOND_CHOICE {
  uint8_t bytMethodANC = 0;
  uint8_t bytDigTypeANC = 0;
  uint8_t bytAssembleType = 0;
  std::string strFileNameB;
  std::string strFileNameT;
  int16_t TeityakuMethod = 0;
  int16_t IsIjikanri = 0;
  int16_t LiftoffCalcType = 0;
  int16_t FixCalcType = 0;
  int16_t LiftoffHonsu = 0;
  int16_t FixHonsu = 0;
  int32_t SekouEntyou = 0;
  int16_t LiftoffCount = 0;
  int16_t FixCount = 0;
  double LiftoffRitu = 0;
  double FixRitu = 0;
  int16_t LiftoffHead = 0;
  int16_t FixHead = 0;
  int16_t IsLiftoffZairyou = 0;
  std::string LiftoffZairyoumei;
  int32_t LiftoffZairyouTanka = 0;
  int16_t Liftoffkusabi = 0;
  int16_t Liftoffnut = 0;
  int16_t Liftoffkusabinut = 0;
  int16_t IsDayConstruct = 0;
  int16_t ExchangeRateType = 0;
  int16_t WorkDay = 0;
  int16_t CalendarDay = 0;
  float ExchangeRate = 0;
  int16_t IsIsetu = 0;
  double IsetuEntyou = 0;
  int16_t IsAshiba = 0;
  double AshibaHaba = 0;
  double AshibaHikou = 0;
  int16_t IsDaiza = 0;
};

// One anchor method of a project as the cost conditions list it.
struct typCOND_ANCLIST {
  std::string Kouhou;
  std::string Kikaku;
  std::string Nut;
  int16_t Kakou = 0;
  int16_t CmbType = 0;
  int16_t LiftoffIndex = 0;
  int16_t FixingIndex = 0;
};

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typCOND_CHOICE> && ...) {
  f(r.bytMethodANC...);
  f(r.bytDigTypeANC...);
  f(r.bytAssembleType...);
  f(r.strFileNameB...);
  f(r.strFileNameT...);
  f(r.TeityakuMethod...);
  f(r.IsIjikanri...);
  f(r.LiftoffCalcType...);
  f(r.FixCalcType...);
  f(r.LiftoffHonsu...);
  f(r.FixHonsu...);
  f(r.SekouEntyou...);
  f(r.LiftoffCount...);
  f(r.FixCount...);
  f(r.LiftoffRitu...);
  f(r.FixRitu...);
  f(r.LiftoffHead...);
  f(r.FixHead...);
  f(r.IsLiftoffZairyou...);
  f(r.LiftoffZairyoumei...);
  f(r.LiftoffZairyouTanka...);
  f(r.Liftoffkusabi...);
  f(r.Liftoffnut...);
  f(r.Liftoffkusabinut...);
  f(r.IsDayConstruct...);
  f(r.ExchangeRateType...);
  f(r.WorkDay...);
  f(r.CalendarDay...);
  f(r.ExchangeRate...);
  f(r.IsIsetu...);
  f(r.IsetuEntyou...);
  f(r.IsAshiba...);
  f(r.AshibaHaba...);
  f(r.AshibaHikou...);
  f(r.IsDaiza...);
}

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typCOND_ANCLIST> && ...) {
  f(r.Kouhou...);
  f(r.Kikaku...);
  f(r.Nut...);
  f(r.Kakou...);
  f(r.CmbType...);
  f(r.LiftoffIndex...);
  f(r.FixingIndex...);
}

// The cost settings facade: the defaults of the choices, the held choices
// and method lists, the cost-conditions window on them, the check of the
// cost data files they name and the component's DDE switch (defined in
// cost/facade, library tessel_facade).
class TESSEL_API clsFrmSet {
 public:
  // Fills condchoice with the defaults; for the 3-D slope-stability link the
  // maintenance, construction-day, relocation and scaffolding items are off.
  // The held record is not touched.
  void DataInit(typCOND_CHOICE& condchoice, bool VEK_3DFlag = false) const;

  void SetCondChoice(const typCOND_CHOICE& c) { choice_ = c; }
  typCOND_CHOICE GetCondChoice() const { return choice_; }
  void SetCondAnclist(const std::vector<typCOND_ANCLIST>& condanclist,
                      const std::vector<typCOND_ANCLIST>& condancdodomelist) {
    ancList_ = condanclist;
    dodomeList_ = condancdodomelist;
  }
  // An index outside the held list raises the subscript error.
  typCOND_ANCLIST GetCondAnclist(int index) const { return At(ancList_, index); }
  typCOND_ANCLIST GetCondAncdodomelist(int index) const { return At(dodomeList_, index); }

  // The cost-conditions window, modal, centred on the owner rectangle
  // (twips; a negative ownerTop becomes 0, in the caller's variable too).
  // 1 after OK, with the held choices and lists edited; 0 otherwise.
  int16_t Jouken_Show(int32_t ownerLeft, int32_t& ownerTop, int32_t ownerHeight, int32_t ownerWidth);
  // The explanation of the RSI injection settings, modal.
  void DlgRSIRepeatPour_Show() const;

  // 1 when the unit-price (labour-rate) file of the held choices is among
  // the valid files of the cost data folder (the list is rebuilt; names
  // compare without regard to letter case), else 0.
  uint8_t MTFileListExist() const;
  uint8_t BugaFileListExist() const;

  // The window "歩掛・単価ファイルの変換" that converts labour-rate and
  // unit-price files of version 11 into the current edition, modal.
  void ConvertEstyFileDlg_Show() const;

  // The editors of the cost-data files, modal, on the file names of the held
  // choices; nothing comes back. A window library without the editor does
  // nothing (the executable greys the commands it cannot open).
  void Buzai_Show() const;
  // dispindex chooses the group of price items listed (1 anchor, 2 reaction
  // body, 3 others).
  void Tanka_Show(int16_t dispindex) const;
  void BugaH_Syow() const;
  void BugaA1_Show() const;
  void BugaA3_Show() const;
  void BugaA5_Show() const;
  void BugaRSI_Show() const;
  void BugaIjikanri_Show() const;

  // The component's DDE switch and reply text, shared by every object.
  void SetDDEesty(bool ddeswitch) const;
  // Stored without leading and trailing blanks.
  void SetDDEreturnText(const std::string& ddeinittext) const;
  std::string GetDDEreturnText() const;
  // The same test on a full path: a ".t180" file must start with the
  // unit-price header, a ".b180" file with the labour-rate header.
  static bool IsCurrentCostFile(const std::string& path);

 private:
  static typCOND_ANCLIST At(const std::vector<typCOND_ANCLIST>& l, int index);

  typCOND_CHOICE choice_{};
  std::vector<typCOND_ANCLIST> ancList_;
  std::vector<typCOND_ANCLIST> dodomeList_;
};
