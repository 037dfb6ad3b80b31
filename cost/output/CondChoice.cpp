#include "cost/output/CondChoice.h"

void clsFrmSet::DataInit(typCOND_CHOICE& c, bool VEK_3DFlag) const {
  typCOND_CHOICE d{};
  d.bytMethodANC = 0;
  d.bytDigTypeANC = 1;
  d.bytAssembleType = 1;
  d.strFileNameB = "Bugakari.b180";
  d.strFileNameT = "Tanka.t180";
  d.TeityakuMethod = 1;
  d.IsIjikanri = vb::vbFalse;
  d.LiftoffCalcType = 1;
  d.FixCalcType = 0;
  d.LiftoffHonsu = vb::kNotEnteredInt;
  d.FixHonsu = vb::kNotEnteredInt;
  d.SekouEntyou = 10;
  d.LiftoffCount = 1;
  d.FixCount = 1;
  d.LiftoffRitu = vb::kNotEnteredDbl;
  d.FixRitu = 100.0;
  d.LiftoffHead = 1;
  d.FixHead = 1;
  d.IsLiftoffZairyou = vb::vbFalse;
  d.LiftoffZairyoumei = "緊張用治具";
  d.LiftoffZairyouTanka = vb::kCostNotEnteredLng;
  d.Liftoffkusabi = vb::vbTrue;
  d.Liftoffnut = vb::vbFalse;
  d.Liftoffkusabinut = vb::vbFalse;
  d.IsDayConstruct = vb::vbTrue;
  d.ExchangeRateType = 0;
  d.WorkDay = 20;
  d.CalendarDay = 30;
  d.ExchangeRate = vb::kNotEnteredSng;
  d.IsIsetu = vb::vbTrue;
  d.IsetuEntyou = vb::kNotEnteredDbl;
  d.IsAshiba = vb::vbTrue;
  d.AshibaHaba = 4.5;
  d.AshibaHikou = 0.0;
  d.IsDaiza = vb::vbFalse;
  if (VEK_3DFlag) {
    d.IsIjikanri = vb::vbFalse;
    d.IsDayConstruct = vb::vbFalse;
    d.IsIsetu = vb::vbFalse;
    d.IsAshiba = vb::vbFalse;
  }
  c = std::move(d);
}

typCOND_ANCLIST clsFrmSet::At(const std::vector<typCOND_ANCLIST>& l, int index) {
  if (index < 0 || static_cast<size_t>(index) >= l.size())
    throw vb::VbError(vb::errSubscript, "clsFrmSet", "インデックスが有効範囲にありません。");
  return l[static_cast<size_t>(index)];
}
