/*
 * Turns finished layout cases into hand-back records, taking results from the case and settings
 * from the conditions. FillHandBackList empties the target list, then appends one HandBackItem per
 * case in order. Slope faces are converted once per combination and the resulting list is shared,
 * so changing it through one record changes it for the others too.
 */
#include "MainEXE/autolayout/HandBack.h"

#include <cmath>
#include <map>

#include "MainEXE/autolayout/LayoutGeometry.h"
#include "platform/vb/vb.h"

namespace autolayout {

namespace {

constexpr double kPi = 3.14159265358979;

// Placement type and distance are copied only for faces that had them set; otherwise the new
// record keeps its own initial values.
std::shared_ptr<CDataTVEKKekkaNoriList> NoriOf(const std::vector<NoriItem>& faces) {
  auto list = std::make_shared<CDataTVEKKekkaNoriList>();
  for (const NoriItem& f : faces) {
    auto n = list->AddNew();
    n->Tate = f.Tate;
    if (f.haitiSet) {
      n->haitiType = f.haitiType;
      n->AncHanare = f.AncHanare;
    }
    n->TopPoint->Xvalue = f.TopPoint.X;
    n->TopPoint->Yvalue = f.TopPoint.Y;
    n->BottomPoint->Xvalue = f.BottomPoint.X;
    n->BottomPoint->Yvalue = f.BottomPoint.Y;
    n->lineType = f.lineType;
    n->AncNum = f.AncNum;
    n->JyogaiTop = f.JyogaiTop;
    n->JyogaiBottom = f.JyogaiBottom;
  }
  return list;
}

}  // namespace

std::shared_ptr<CDataTVEKKekkaItem> HandBackItem(const LayoutCase& c, const HandBackConditions& h,
                                                 std::shared_ptr<CDataTVEKKekkaNoriList> nori) {
  auto r = std::make_shared<CDataTVEKKekkaItem>();
  // A case without a result still yields a record, so the list positions keep matching the case
  // order.
  if (!c.hasResult) return r;
  const TypKekka& k = c.kekka;
  const typANCINF& a = h.anc;
  // Any unit other than 1 falls back to index 0, which keeps the index into usrCond at 0 or 1.
  const size_t unit = h.unit == 1 ? 1 : 0;
  // The caller's shared list wins; without one, a private list is built from the case's own faces.
  if (nori)
    r->NoriList = std::move(nori);
  else if (c.noriList)
    r->NoriList = NoriOf(*c.noriList);
  r->BookType = a.bytAssType;
  r->AncTaValid = k.vekflag;
  r->AncName = k.strAncMethod;
  r->AncSyubetu = k.Syubetu;
  r->AncYobina = k.Tendon;
  r->Syutyo = k.mikakekei;
  r->sakukoukei = k.sakukoukei;
  r->SlopeType = h.thetaType;
  r->SlopeValue = h.thetaFixed;
  r->AnteiType = a.intAnteiCalctype;
  r->PrType = a.intPrCalcType;
  r->Pr = h.pr;
  if (h.pfsEnabled) r->PFs = Round2(a.sngPSafetyFac);
  if (h.foEnabled) r->Fo = a.dblFo;
  // The formula type is passed on only while intPrCalcType is 0; any other value forces 0.
  r->FormulaType = a.intPrCalcType != 0 ? int16_t{0} : static_cast<int16_t>(a.bytCalType);
  r->Hikitome = a.bytEffPul;
  r->Simetuke = a.bytEffClamp;
  r->phiType = a.bytAngType;
  r->Tanphi = a.sngAngFri;
  r->coefficientType = a.bytTensType;
  r->coefficientTysValue = k.KeisuTys;
  r->coefficientTusValue = k.KeisuTus;
  r->Tau = Round2(a.usrCond[unit].sngResFri);
  r->Taub = k.Taub;
  r->Fs = Round2(a.usrCond[0].sngDSafetyFac);
  r->kakudo = Round2(c.alpha);
  r->Suihei = Round2(c.a);
  // With a horizontal angle, Td is the force times its cosine: 100 at 30 degrees gives 86.6, while
  // Td_v17 below keeps 100.
  r->Td = h.isAlphaH ? Round2(k.AncRyoku * std::cos(h.alphaH * kPi / 180)) : Round2(k.AncRyoku);
  r->Td_v17 = Round2(k.AncRyoku);
  r->AlphaH = Round2(h.alphaH);
  r->IsAlphaH = h.isAlphaH ? 1 : 0;
  r->La = Round2(k.Kettei_La);
  r->Tys = k.Tys;
  r->Tus = k.Tus;
  for (const CaseRow& row : c.rows) {
    auto len = r->AncTyoList->AddNew();
    len->Jiyutyo = row.freeLen;
    len->HanAtusa = row.soil[11];
  }
  return r;
}

void FillHandBackList(CDataTVEKKekkaList& list, const std::vector<LayoutCase>& cases, const HandBackConditions& h) {
  list.InitData();
  // One slope-face list per combination, held by all its cases.
  std::map<const std::vector<NoriItem>*, std::shared_ptr<CDataTVEKKekkaNoriList>> shared;
  for (const LayoutCase& c : cases) {
    std::shared_ptr<CDataTVEKKekkaNoriList> nori;
    if (c.hasResult && c.noriList) {
      // Keyed by the address of the face vector, not its contents: equal faces held in two vectors
      // give two lists.
      auto& s = shared[c.noriList.get()];
      if (!s) s = NoriOf(*c.noriList);
      nori = s;
    }
    list.Add(HandBackItem(c, h, nori));
  }
}

}  // namespace autolayout
