#include "reaction/model/HanRecords.h"

#include "platform/vb/vb.h"

std::string HanFieldName::Text() const {
  std::string s = parent ? std::string(parent) + "." + name : std::string(name);
  if (i1 != kNone) {
    s += "(" + std::to_string(i1);
    if (i2 != kNone) s += ", " + std::to_string(i2);
    s += ")";
  }
  return s;
}

const std::array<HanTypeInfo, hantype::kCount> kHanTypes = {{
    {"現場打コンクリート枠", HanTypeGroup::Ippan, ""},
    {"吹付枠", HanTypeGroup::Ippan, ""},
    {"平板ブロック", HanTypeGroup::Ippan, ""},
    {"十字ブロック", HanTypeGroup::Ippan, ""},
    {"連続板", HanTypeGroup::Ippan, ""},
    {"ZIVOV", HanTypeGroup::Maker, "ZIVOV.dat"},
    {"PCフレーム", HanTypeGroup::Concrete, "NijiPC.dat"},
    {"PUC受圧板", HanTypeGroup::Concrete, "NijiPUC.dat"},
    {"フィットフレーム", HanTypeGroup::Concrete, "NijiFIT.dat"},
    {"クロースビーム", HanTypeGroup::Concrete, ""},
    {"KKE受圧板", HanTypeGroup::Concrete, ""},
    {"FFU受圧板", HanTypeGroup::Steel, "NijiFFU.dat"},
    {"スーパーメタルフレーム", HanTypeGroup::Steel, "NijiKTB.dat"},
    {"ダクタイルフレーム", HanTypeGroup::Steel, ""},
    {"ACRフレーム", HanTypeGroup::Steel, "NijiACR.dat"},
    {"GET受圧板", HanTypeGroup::Steel, "NijiGET.dat"},
    {"コアラ受圧板", HanTypeGroup::Steel, "NijiKAL.dat"},
    {"RCクロアブロック", HanTypeGroup::Concrete, "NijiRCC.dat"},
    {"KIT受圧板", HanTypeGroup::Steel, "NijiKIT.dat"},
    {"D&S円形受圧板", HanTypeGroup::Concrete, "NijiDSC.dat"},
    {"アンカーパネル", HanTypeGroup::Steel, "NijiAPL.dat"},
    {"AS鋼製受圧板", HanTypeGroup::Steel, "NijiAS.dat"},
    {"ASRC受圧板", HanTypeGroup::Concrete, "NijiASRC.dat"},
    {"ESCON受圧板", HanTypeGroup::Concrete, "NijiESCON.dat"},
    {"ユニバーサルボード", HanTypeGroup::Maker, ""},
}};

std::string HanTypeName(int16_t typeHan) {
  if (typeHan < 0 || typeHan >= hantype::kCount) return {};
  return std::string(kHanTypes[static_cast<size_t>(typeHan)].name);
}

void DataInitHan2Inf(typHan2Inf& rec) {
  rec.KH_S_lr = vb::kNotEnteredSng;
  rec.KH_S_LB = vb::kNotEnteredSng;
  rec.Zivov_dType = 0;
  rec.Zivov_c = 88.0;
  rec.PlateType = 0;
  for (typSelectAncIndex* s : {&rec.SelectAncIndex, &rec.AutoCalcAncIndex,
                               &rec.DodomeSelectAncIndex, &rec.DodomeDefaultAncIndex}) {
    VisitFields([](const HanFieldName&, int16_t& v) { v = -1; }, *s);
  }
  rec.Type_ASRC = 0;
  rec.Type_ESCON = 0;
}

std::string FrameMaterialName(int16_t typeHan, const std::string& sprayedMaterial) {
  if (typeHan != hantype::Fukituke) return "コンクリート";
  return sprayedMaterial.empty() ? "モルタル" : sprayedMaterial;
}

typHanInf DataInitKoaraFrame(typHanInf& rec) {
  rec.Type_KAL[0] = 0;
  rec.Type_KAL[1] = 0;
  rec.intKoalaUnpanCheck = 1;
  rec.sngKoalaUnpan[1] = 1.0f;
  rec.sngKoalaUnpan[2] = 1.2f;
  rec.sngKoalaUnpan[3] = 1.4f;
  rec.intKoalaKoubaiCheck = 1;
  rec.sngKoalaKoubai[1] = 1.0f;
  rec.sngKoalaKoubai[2] = 1.2f;
  rec.sngKoalaKoubai[3] = 1.5f;
  rec.intKoalaDoshitu = 0;
  return rec;
}

void HanInfDataInit(typHanInf& rec, typHan2Inf& rec2) {
  rec = typHanInf{};
  rec.HariDan = 0;
  rec.Type_Harihaba = 2;
  rec.TekkinHi = 1.0f;
  rec.G_TL_X = 30;
  rec = DataInitKoaraFrame(rec);

  rec.Type_SendanOuryoku = 1;
  rec.IsSiji = vb::vbTrue;
  rec.Type_w = 1;
  rec.Type_Han = hantype::Fukituke;
  rec.Han_Title = HanTypeName(hantype::Fukituke);
  rec.Type_Mmax = 2;
  rec.Type_Smax = 2;
  rec.Type_FFU = 1;

  DataInitHan2Inf(rec2);

  constexpr float kNE = vb::kNotEnteredSng;
  for (float* v : {&rec.KH_Td, &rec.KH_l, &rec.KH_ll, &rec.KH_lr, &rec.KH_alfa, &rec.KH_LB,
                   &rec.KH_n, &rec.KH_m, &rec.KH_YoyuuNaga, &rec.KH_d3, &rec.BR_TdKeiSuu,
                   &rec.BR_AB[1], &rec.BR_AB[2], &rec.BR_BC[1], &rec.BR_BC[2], &rec.BR_W[1],
                   &rec.BR_W[2], &rec.BR_KuiAtu, &rec.BR_InputYousetsu, &rec.KD_t1, &rec.KD_a,
                   &rec.KD_b, &rec.KD_h1, &rec.KD_h2, &rec.KD_h3, &rec.KD_Dr, &rec.KD_G,
                   &rec.KD_D, &rec.KD_u, &rec.KD_t2, &rec.KDcalc_G1, &rec.KDcalc_G2,
                   &rec.KDcalc_E1, &rec.KDcalc_E2, &rec.KDcalc_D, &rec.KD_uDash})
    *v = kNE;
  rec.KH_ln = vb::kNotEnteredInt;
  for (int16_t* v : {&rec.KH_Kouzai, &rec.KH_Honsuu, &rec.KH_Kyoyou, &rec.KH_Sayou,
                     &rec.KH_nmCalcType, &rec.KH_KouzaiType, &rec.BR_SyousaType,
                     &rec.KD_CalcType, &rec.KDcalc_MarumeType, &rec.BR_Futanritu[1]})
    *v = 0;
  rec.KH_Sabishiro = 0;
  rec.BR_Futanritu[2] = 100;
  rec.BR_typYousetsu = 1;
  rec.BR_NB1 = 2;
  rec.BR_NB2 = 2;
  rec.BR_IsSameBC = vb::vbTrue;
  rec2.KH_S_lr = kNE;
  rec2.KH_S_LB = kNE;
}
