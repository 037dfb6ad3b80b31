/*
 * Writes one slope range of a priced case into the reaction-body records and the data container of
 * a design run, and gives the texts that go with it. SetHanDataFromRange branches on the body type
 * already held in han, so the caller must set Type_Han and Kouzou beforehand. Sizes are written
 * before the section objects are chosen, because that choice reads them back from han. Fields that
 * a body type does not use mostly keep their earlier values.
 */
#include "MainEXE/autolayout/HanReptHandoff.h"

#include <cmath>

#include "MainEXE/autolayout/frmKekkaCore.h"
#include "common/geometry/CommonEvent.h"
#include "platform/vb/vb.h"

namespace autolayout {

namespace {

// The section objects of a range: the range's own when its beams have a
// size, else the container keeps the defaults it was made with.
void TakeSections(DataContener& cont, const typHanHaniKekka& e, const typHanInf& han) {
  // Tests the sizes SetHanDataFromRange has just stored, so it must be called after them. A
  // section object the range lacks leaves the container's own in place.
  if (han.DanmenKeijou[1][1] == 0 || han.DanmenKeijou[1][2] == 0) return;
  if (e.DanmenCommon) cont.DanmenCommon = e.DanmenCommon;
  if (e.TekkinRange) cont.TekkinRange = e.TekkinRange;
  if (e.StirrupRange) cont.StirrupRange = e.StirrupRange;
}

// Compares with a threshold instead of one exact value: -0.5 is kept, anything at or below -1e37
// becomes 0.
float NotEnteredToZero(float v) { return v <= -1e37f ? 0.0f : v; }

}  // namespace

void SetHanDataFromRange(typHanInf& han, typHan2Inf& han2, const HanReptCase& c, int r, DataContener& cont,
                         int16_t mode, const HanHandoffSetup& s) {
  const typHanHaniKekka& e = c.hani[static_cast<size_t>(r)];
  const typ_Anc& anc = c.joy;
  const int16_t hanType = static_cast<int16_t>(han.Type_Han + 1);
  han.SekkeiAnchor = c.AncRyoku;
  han.WakuKeijou[1][1] = e.RowSpanCount;
  han.WakuKeijou[1][2] = e.HanSpanCount;
  han.WakuKeijou[2][1] = static_cast<float>(e.Spacing[0]);
  han.WakuKeijou[2][2] = static_cast<float>(e.Spacing[1]);
  if (hanType == 1 || hanType == 2 || hanType == 5) {
    if (han.Kouzou == 0) {
      han.WakuKeijou[3][1] = static_cast<float>(e.Length1);
      han.WakuKeijou[3][2] = static_cast<float>(e.LeftOverhang);
      han.WakuKeijou[4][1] = static_cast<float>(e.Length2);
      han.WakuKeijou[4][2] = static_cast<float>(e.RightOverhang);
    } else {
      // With Kouzou other than 0 both ends get the same overhangs, and Length1 and Length2 are not
      // used.
      han.WakuKeijou[3][1] = han.WakuKeijou[4][1] = static_cast<float>(e.RightOverhang);
      han.WakuKeijou[3][2] = han.WakuKeijou[4][2] = static_cast<float>(e.LeftOverhang);
    }
  } else if (hanType == 3 || hanType == 4 || hanType == 25) {
    // The full size is split evenly about the centre: a Length1 of 2.4 gives 1.2 on either side.
    han.WakuKeijou[3][1] = han.WakuKeijou[4][1] = static_cast<float>(e.Length1 / 2);
    han.WakuKeijou[3][2] = han.WakuKeijou[4][2] = static_cast<float>(e.Length2 / 2);
  } else if (hanType == 6) {
    // One missing size clears all five texts, so the design does not get a mix of new and earlier
    // values.
    if (e.BodyWidth == 0 || e.BodyHeight == 0 || e.Length1 == 0 || e.Length2 == 0) {
      han.G_RC_B.clear();
      han.G_RC_t.clear();
      han.G_BP_B.clear();
      han.G_BP_t.clear();
      han.G_TekkinNum.clear();
    } else {
      han.G_RC_B = vb::CStr(e.BodyWidth * 1000.0f);  // a Single, as the record keeps it
      // Already in millimetres, unlike the width and plate sizes, which are scaled from metres: a
      // width of 0.5 becomes 500.
      han.G_RC_t = vb::CStr(e.BodyHeight);
      han.G_BP_B = vb::CStr(e.Length1 * 1000);
      han.G_BP_t = vb::CStr(e.Length2 * 1000);
      han.G_TekkinNum = vb::CStr(static_cast<int32_t>(e.BarCnt));
    }
    // A diameter of exactly 100 already gives 1.
    han.G_Type_Saku = c.sakukoukei >= 100 ? 1 : 0;
  }
  han.DanmenKeijou[1][1] = han.DanmenKeijou[1][2] = e.BodyWidth;
  han.DanmenKeijou[2][1] = han.DanmenKeijou[2][2] = e.BodyHeight;
  han.DanmenKeijou[3][1] = e.DanmenKeijou1;
  han.DanmenKeijou[3][2] = e.DanmenKeijou2;
  if (mode == 0) {
    han.Shiatsu[1][2] = 0;
    han.PHaba = 0;
  } else {
    han.Shiatsu[1][2] = anc.intTdPltLeg;
    han.PHaba = anc.intTdPltLeg;
  }
  han.PAtsusa = han.PNut = han.PAna = han.PAncplateAna = 0;

  typSelectAncIndex& ix = han2.AutoCalcAncIndex;
  ix.IndexKouzai = anc.TDCODENUM;
  ix.IndexKouhou = anc.TDMECODENUM;
  ix.IndexKikaku = anc.TDSTCODE;
  ix.IndexYobina = anc.TDSTNUMCODE;
  ix.IndexPlate = -1;
  ix.IndexNut = -1;
  // ix refers to AutoCalcAncIndex, so this copy has to follow the assignments above for both
  // indexes to agree.
  han2.SelectAncIndex = ix;
  const int16_t me = anc.TDMECODENUM;
  // Both codes decide: method 10 gives 2 with TDCODENUM 1, but 0 with TDCODENUM 2.
  if (anc.TDCODENUM == 2 && me == 1)
    han.PPlate = 1;
  else if (anc.TDCODENUM == 1 && (me == 6 || me == 8 || me == 10 || me == 18))
    han.PPlate = 2;
  else if (anc.TDCODENUM == 1 && (me == 7 || me == 15 || me == 16 || me == 20))
    han.PPlate = 3;
  else
    han.PPlate = 0;

  // Dereferenced for every body type, so the setup must carry layout conditions even where the
  // switch below uses none.
  const LayoutConditions& lc = *s.lc;
  // Types 1, 2 and 4 set the bearing value alone and leave Type_Harihaba and KasouHariLimit as
  // they were; type 6 and the product types change none of the three.
  switch (hanType) {
    case 1:
    case 2: han.Shiatsu[1][3] = lc.AutoCalcHanN.D1; break;
    case 4: han.Shiatsu[1][3] = lc.AutoCalcHanJ.D1; break;
    case 3:
    case 25: {
      const typAutoCalcHanH& h = hanType == 3 ? lc.AutoCalcHanH : lc.AutoCalcHanHU;
      han.Shiatsu[1][3] = h.D1;
      han.Type_Harihaba = h.KasouhariType;
      han.KasouHariLimit = h.KasouhariLimit;
      break;
    }
    case 5:
      han.Shiatsu[1][3] = lc.AutoCalcHanR.D1;
      han.Type_Harihaba = lc.AutoCalcHanR.KasouhariType;
      han.KasouHariLimit = lc.AutoCalcHanR.KasouhariLimit;
      break;
    default: break;
  }
  if (hanType <= 5 || frmKekkaCore::IsHeibanUniversal(han.Type_Han)) {
    TakeSections(cont, e, han);
    if (s.seinou) {
      // The coefficients are copied into the container's object, made here if absent, whereas
      // Uragome below shares the project's object.
      if (!cont.SeinouKeisuu) cont.SeinouKeisuu = std::make_shared<CDataSeinouKeisuu>();
      cont.SeinouKeisuu->Copy(*s.seinou);
    }
    // The automatic design reckons the bearing area without the box-out.
    if (han.Type_Han <= 4) han.Type_Menseki = 0;
    han.HaitiLenKeijyou[1][1] = han.HaitiLenKeijyou[1][2] = NotEnteredToZero(e.HaitiLenKeijyou[1]);
    han.HaitiLenKeijyou[2][1] = han.HaitiLenKeijyou[2][2] = NotEnteredToZero(e.HaitiLenKeijyou[2]);
  }
  cont.Uragome = s.uragome;
}

std::string SelectedTextOfRange(const typHanHaniKekka& e, int16_t hanType) {
  if ((hanType >= 1 && hanType <= 5) || hanType == 25) return e.Bars;
  if (hanType == 6) return {};
  return e.ProductName;
}

std::string SlopeGradientText(const typZahyou& first, const typZahyou& last, bool slopeFlag) {
  double a = CommonEvent::GetAngle(last, first);
  // The tangent is odd, so turning the angle's sign turns the sign of the result: -0.50 becomes
  // 0.50.
  if (slopeFlag) a = -a;
  const double t = std::tan(a);
  // Keeps a level range from dividing by zero. A rise of 3 over a run of 1.5 gives a tangent of 2
  // and the text 0.50.
  if (t == 0) return {};
  return vb::Format(1 / t, "0.00");
}

}  // namespace autolayout
