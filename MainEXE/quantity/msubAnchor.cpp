#include "MainEXE/quantity/msubAnchor.h"

#include "MainEXE/cost/bas_Gaisan.h"

namespace msubAnchor {

void SetSuuryouTendon(CDataSuuryouJyouken& q, const typ_Anc& a, const SuuryouSource& src) {
  q.KouzaiIndex = a.TDCODENUM;
  q.KouhouIndex = a.TDMECODENUM;
  q.KikakuIndex = a.TDSTCODE;
  q.YobinaIndex = static_cast<int16_t>(a.Int_Stdd2 - 1);
  q.Td = a.Sgl_Td[1];
  // The tension allowance is the tendon's own (TD_REMAIN), as the layout
  // cases and the cost's tendon length take it; Sgl_MansL holds a part
  // length of SEEE anchors only.
  q.yotyou = static_cast<double>(a.Sgl_RestL) / 1000.0;
  q.La = a.Sgl_FixL;
  q.fai = a.Int_DigFAI;
  q.PlateHaba = vb::kNotEnteredDbl;
  q.PlateAtusa = vb::kNotEnteredDbl;
  q.SEEEKousoku = src.bytBindType;
  q.SSLExtention = a.byt_Extention;
  q.SSLHeisoutyou = a.sngHeisoku;
  q.BousyokuType = bas_Gaisan::GetBousyokuType(q.KouzaiIndex, q.KouhouIndex, q.KikakuIndex);
  q.KumitateType = src.bytAssembleType;
  q.TeityakuMethodType = src.TeityakuMethod;
  q.IsDaiza = src.IsDaiza ? 0 : 1;
  q.RSITyuunyuuType = src.RSIInjectionType;
  q.KusabiKousokugutyou = a.KUSABI_la;
  q.HanryokuType = src.Type_Han == 6 ? 0 : src.Type_Han == 12 ? 1 : 2;
}

void SetSuuryouFromAncResult(CDataSuuryouJyouken& q, typ_Anc& a, int16_t n, const SuuryouSource& src) {
  const size_t need = n > 0 ? static_cast<size_t>(n) + 1 : 0;
  if (n > 0 && (!src.condAnc || src.condAnc->size() < need))
    throw vb::VbError(vb::errSubscript, "msubAnchor.SetSuuryouFromAncResult",
                      "インデックスが有効範囲にありません。");
  q.InitData();
  a.Int_StepNumAnc = n;
  SetSuuryouTendon(q, a, src);

  const int deep = q.KouzaiIndex == 4 ? 7 : 8;
  int16_t dig = src.bytDigTypeANC;
  q.AnctyouList->Clear();
  for (int k = 1; k <= n; ++k) {
    const typCOND_ANC& c = (*src.condAnc)[static_cast<size_t>(k)];
    auto row = q.AnctyouList->AddNew();
    for (int j = 2; j <= 10; ++j) {
      const float len = c.usrDigL.sglLength[static_cast<size_t>(j)];
      if (len == 0) continue;
      const int s = src.doshitsu[static_cast<size_t>(j)];
      const double present = row->SakukouAt(s);
      row->SetSakukouList((present == vb::kNotEnteredDbl ? 0.0 : present) + len, s);
      if (j >= deep) dig = 1;
    }
    row->HanPlateAtusa = c.sglFrameThick;
    if (c.usrDigL.sglLength[1] != 0) row->HanPlateAtusa = c.usrDigL.sglLength[1] + row->HanPlateAtusa;
    const double len = row->AnchorTyou();
    row->AncName = len != vb::kNotEnteredDbl ? vb::Format(len, "0.0") + "m タイプ" : std::string();
  }
  q.Sakukoutype = dig;
}

}  // namespace msubAnchor
