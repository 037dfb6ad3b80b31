#include "MainEXE/layout/core/Auto_CalCore.h"

#include <algorithm>

#include "MainEXE/layout/core/PatternCount.h"
#include "cost/anchor/clsEstyCalc.h"
#include "platform/msgbox/MsgBox.h"
#include "reaction/report/out/ReportOut.h"
#include "platform/vb/vb.h"

namespace msubAnchor {
int16_t GetGenbaFrameIndex(int16_t Type_Han) { return Type_Han == 24 ? int16_t{1} : static_cast<int16_t>(Type_Han + 1); }
}  // namespace msubAnchor

namespace layout {

namespace {

constexpr const char* kTitle = "入力条件エラー";
constexpr int kInfo = msgbox::vbOKOnly | msgbox::vbInformation;
constexpr int kExcl = msgbox::vbOKOnly | msgbox::vbExclamation;

CheckFailure Fail(std::string text, int style = kInfo) { return CheckFailure{std::move(text), kTitle, style}; }

CheckFailure NoD1(int tab, int box) {
  CheckFailure f = Fail("アンカー箱抜径が入力されていません。");
  f.tab = tab;
  f.d1Box = box;
  return f;
}

// The value a length rule is judged on: the fixed length or the factor.
double RuleValue(const typAutoCalcLen& l) { return l.Type == 0 ? l.Kotei : l.Ritu; }

std::string LimitText(const char* first, float low, float upp) {
  return std::string(first) + "\r" + "入力範囲：  " + vb::Format(low, "0.0") + "°～ " + vb::Format(upp, "0.0") +
         "° " + "\r\r" + "※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。";
}

}  // namespace

int ShapeTabOf(int16_t hanType) {
  switch (hanType) {
    case 1:
    case 2: return kTabFrame;
    case 3:
    case 25: return kTabHeiban;
    case 4: return kTabJyuji;
    case 5: return kTabRenzoku;
    default: return kTabNiji;
  }
}

bool HasSectionTab(int16_t hanType) { return (hanType >= 1 && hanType <= 5) || hanType == 25; }

AutoCalWork LoadWork(const LayoutConditions& lc, const typANCINF& anc, float pr, const CDataGenbaFrameList& frames,
                     const AutoCalContext& x, const std::vector<TendonRow>& tendons) {
  AutoCalWork w;
  w.HanN = lc.AutoCalcHanN;
  w.HanH = x.IsUniversal ? lc.AutoCalcHanHU : lc.AutoCalcHanH;
  w.HanJ = lc.AutoCalcHanJ;
  w.HanR = lc.AutoCalcHanR;
  w.Han2 = lc.AutoCalcHan2;
  w.Hogo = lc.AutoCalcHogo;
  w.FrameList = std::make_shared<CDataGenbaFrameList>();
  w.FrameList->Copy(frames);

  w.RangeA = lc.AutoCalcRangeA;
  w.RangeM = lc.AutoCalcRangeM;
  w.RangeAlpha = lc.AutoCalcRangeAlpha;
  w.TateKankakuType = lc.TateKankakuType;
  w.TateKankakuRitu = lc.TateKankakuRitu;
  w.TateKankakuKotei = lc.TateKankakuKotei;
  w.ThetaType = lc.ThetaType;
  w.ThetaKotei = lc.ThetaKotei;
  w.SakukouType = lc.SakukouType;
  w.SakukouKei = lc.SakukouKei;
  w.YoyuutyouHoukou = lc.YoyuutyouHoukou;
  w.IsSuiheikaku = lc.IsSuiheikaku;
  w.Suiheikaku = lc.Suiheikaku;
  w.HaitiLenType = x.Type_Han >= 0 && x.Type_Han <= 4 ? lc.HaitiLenType[static_cast<size_t>(x.Type_Han)] : int16_t{0};
  w.IsTdLimit = anc.IsTdLimit;
  w.sngTdLimit = anc.sngTdLimit;
  w.Pr = pr;
  w.MarumeType = lc.JiyuutyouMarumeType;
  w.Marume = lc.JiyuutyouMarume;
  w.YoyuuType = lc.YoyuutyouType;
  w.Yoyuu = lc.Yoyuutyou;

  // ZIVOV has no smallest size by the allowable anchor force.
  if (x.Type_Han == 5 && w.Han2.HaichiType == 1) w.Han2.IsPriorityTa = 0;
  if (!x.IsSemiSquare) w.Han2.IsSemiSquare45do = 0;

  for (const TendonRow& t : tendons) {
    if (!t.found) break;
    if (t.intMeCode == 15) w.SSLKind[1] = 1;
    if (t.intMeCode == 16) {
      if (t.intStaNo != 0) w.SSLKind[3] = 3;
      else w.SSLKind[2] = 2;
    }
    if (t.intMeCode == 17) w.IsRSI = 1;
  }
  return w;
}

std::optional<CheckFailure> CheckJouken(AutoCalWork& w, const AutoCalControls& c, const AutoCalContext& x,
                                        const std::function<void()>& syncFrame) {
  const int16_t hanType = x.HanType();

  // 1. Pattern count, counted wide so that no overflow passes the limit.
  const int64_t n = Anchor_DrawModule::GetPatternCount(w.RangeA[0], w.RangeA[1], w.RangeA[2], w.RangeM[0],
                                                       w.RangeM[1], w.RangeM[2], w.RangeAlpha[0], w.RangeAlpha[1],
                                                       w.RangeAlpha[2], x.TendonNum);
  if (n > kMaxPatterns)
    return CheckFailure{"パターン数が" + std::to_string(kMaxPatterns) + "件を超えてしまいました。もう少し範囲を限定してください。",
                        "", kInfo};

  // 2. Required restraining force.
  if (w.Pr == 0) return Fail("必要抑止力が未入力です。 ");

  // 3. Missing range values, index by index.
  for (size_t i = 0; i < 3; ++i) {
    if (w.RangeA[i] == 0) return Fail("水平間隔が入力されていません。");
    if (w.RangeM[i] == 0) return Fail("施工段数が入力されていません。");
    if (w.RangeAlpha[i] == vb::kNotEnteredDbl) return Fail("アンカー傾角が入力されていません。");
  }

  // 4. Reversed ranges.
  if (w.RangeA[0] > w.RangeA[1]) return Fail("水平間隔の設定範囲が逆になってます。 ");
  if (w.RangeM[0] > w.RangeM[1]) return Fail("施工段数の設定範囲が逆になってます。 ");
  if (w.RangeAlpha[0] > w.RangeAlpha[1]) return Fail("アンカー傾角の設定範囲が逆になってます。 ");

  // A step that does not move towards the end value would never end the
  // run's loops; an inclination step of 0 is a valid entry of its box.
  if (!(w.RangeA[2] > 0)) return Fail("水平間隔のピッチが間違っています。");
  if (!(w.RangeM[2] > 0)) return Fail("施工段数のピッチが間違っています。");
  if (!(w.RangeAlpha[2] > 0)) return Fail("アンカー傾角のピッチが間違っています。");

  // 5. Inclination limits of the anchor component (the step is not compared).
  const float from = static_cast<float>(w.RangeAlpha[0]);
  if (from < x.IncLow || from > x.IncUpp)
    return Fail(LimitText("アンカー傾角の開始角が制限範囲を超えています。 ", x.IncLow, x.IncUpp), kExcl);
  const float to = static_cast<float>(w.RangeAlpha[1]);
  if (to < x.IncLow || to > x.IncUpp)
    return Fail(LimitText("アンカー傾角の終了角が制限範囲を超えています。 ", x.IncLow, x.IncUpp), kExcl);

  // 6. Horizontal angle.
  if (w.IsSuiheikaku != 0 && w.Suiheikaku == vb::kNotEnteredDbl) return Fail("アンカー水平角が入力されていません。");

  // 7. Slip-surface gradient.
  if (w.ThetaType == 0 && w.ThetaKotei == vb::kNotEnteredDbl) return Fail("すべり面勾配が入力されていません。");
  if (w.ThetaKotei != vb::kNotEnteredDbl && (w.ThetaKotei < -90 || w.ThetaKotei > 90))
    return Fail("すべり面勾配が範囲を超えています。");

  // 8. Vertical spacing, by the selected rule only.
  if (w.TateKankakuType == 0) {
    if (w.TateKankakuRitu > 2.0 || w.TateKankakuRitu < 0.1) return Fail("縦間隔の係数が間違っています。 ");
  } else if (w.TateKankakuKotei < 0.5 || w.TateKankakuKotei > 9.99) {
    return Fail("縦間隔固定長が間違っています。 ");
  }

  // 9. Fixed drilling diameter.
  if (w.SakukouType == 1 && w.SakukouKei == 0) return Fail("削孔径が入力されていません。");
  // 10. Design anchor force limit.
  if (w.IsTdLimit != 0 && w.sngTdLimit == 0) return Fail("設計アンカー力の制限値が入力されていません。");
  // 11, 12. The arbitrary values, whichever choice is selected.
  if (w.Marume < 0.1 || w.Marume > 9.9) return Fail("自由長の丸め　任意の値が範囲外です。 ");
  if (w.Yoyuu < 0 || w.Yoyuu > 9.9) return Fail("定着地盤挿入余裕長　任意の値が範囲外です。 ");

  // 13. Slope protection.
  if (w.Hogo.Hogo == 1) {
    if (w.Hogo.HogoName.empty()) return Fail("のり面保護工の名称が入力されていません。");
    if (w.Hogo.HogoTanka < 1 || w.Hogo.HogoTanka > 9999999) return Fail("のり面保護工の単価が入力されていません。");
    if (x.IsDayConstruct && w.Hogo.HogoDay == vb::kNotEnteredSng) return Fail("のり面保護工の施工量が入力されていません。");
  }

  // 14. Frame sections, or the minimum size of the precast products.
  if (HasSectionTab(hanType)) {
    if (syncFrame) syncFrame();
    const int16_t i = msubAnchor::GetGenbaFrameIndex(x.Type_Han);
    std::shared_ptr<CDataGenbaFrame> frame;
    if (w.FrameList && i >= 1 && i <= w.FrameList->Count()) frame = w.FrameList->item(i);
    // A list without the type's frame is as incomplete as an empty cell.
    if (!frame || !frame->CheckItemData(w.HaitiLenType))
      return Fail("[反力体の検討規格]タブの枠断面情報に、入力されていない箇所があります。\n確認してください。 ");
    bool any = false;
    if (frame->DanmenList)
      for (int32_t k = 1; k <= frame->DanmenList->Count(); ++k)
        if (frame->DanmenList->item(static_cast<int16_t>(k))->IsSelect != 0) any = true;
    if (!any) return Fail("[反力体の検討規格]タブの枠断面が選択されていません。\n検討欄にチェックを付けてください。");
  } else if (hanType != 6) {
    if (w.Han2.HaichiType == 1 && c.ChkMinSize && c.imNMinSizeText.empty())
      return Fail("反力体形状の最小寸法がが入力されていません。");
  }

  // 15. Shape and box-out diameter of the current type.
  const char* kTate = "反力体形状　縦方向の値が間違っています。";
  const char* kYoko = "反力体形状　横方向の値が間違っています。";
  switch (hanType) {
    case 1:
    case 2:
      if (w.HanN.Kobari == 1) {
        if (w.HanN.KobariKankaku == 0) return Fail("小梁工の梁間隔の値が間違っています。");
        if (w.HanN.KobariDanmen == 1 && w.HanN.KobariSize == 0) return Fail("小梁工の梁幅＝梁高の値が間違っています。");
      }
      if (w.HanN.D1 == 0) return NoD1(kTabFrame, 0);
      break;
    case 3:
    case 25:
      if (w.HanH.HaichiType == 0) {
        if (RuleValue(w.HanH.TateLen) == 0) return Fail(kTate);
        if (RuleValue(w.HanH.YokoLen) == 0) return Fail(kYoko);
      } else if (w.HanH.HaichiType == 1) {
        if (w.HanH.TateAki.Type != 0 && c.imNumhei3Text1 == "0.00") return Fail(kTate);
        if (w.HanH.YokoAki.Type != 0 && c.imNumhei4Text1 == "0.00") return Fail(kYoko);
      }
      if (w.HanH.D1 == 0) return NoD1(kTabHeiban, 1);
      break;
    case 4:
      if (w.HanJ.HaichiType == 0) {
        if (RuleValue(w.HanJ.TateLen) == 0) return Fail(kTate);
        if (RuleValue(w.HanJ.YokoLen) == 0) return Fail(kYoko);
      } else if (w.HanJ.HaichiType == 2 && w.HanJ.HariNaga == 0) {
        return Fail("反力体形状　梁長固定の値が間違っています。");
      }
      if (w.HanJ.D1 == 0) return NoD1(kTabJyuji, 2);
      break;
    case 5:
      if (w.HanR.D1 == 0) return NoD1(kTabRenzoku, 3);
      break;
    default: break;
  }

  // 16. Ground bearing capacity, where the layout method needs it.
  bool needsQa = false;
  if (hanType == 3 || hanType == 25) needsQa = w.HanH.HaichiType == 2;
  else if (hanType == 4) needsQa = w.HanJ.HaichiType == 2;
  else if (hanType >= 6 && hanType <= 24) needsQa = w.Han2.HaichiType == 1;
  if (needsQa && x.IsSiji && x.Siji == 0)
    return Fail("地盤許容支持力が未入力のため、計算を開始することはできません。");

  // 17. Movie file.
  if (c.ChkAutoImage && c.imText2.empty()) return Fail("アンカー配置画像の保存先フォルダが指定されていません。");
  // 18, 19. Options of proprietary anchors among the selected tendons.
  if (w.SSLKind[2] == 2 && c.CmbSSLDoshitu < 0)
    return Fail("SSL-P型永久アンカーの拘束部土質[その他タブ]が入力されていません。");
  if (w.IsRSI == 1) {
    if (c.CmbRSI < 0) return Fail("RSIグラウンドアンカーの注入孔タイプを選択してください。");
    if (c.imNRSIRepeatPourNumText.empty() || c.imNRSIRepeatPourNumValue == 0)
      return Fail("RSIグラウンドアンカーの注入回数を入力してください。");
  }
  // 20. Mounting angle.
  if (c.ChkToritukekaku && c.imNToritukekakuText.empty()) return Fail("反力体とのアンカー取付角が入力されていません。");
  // 21. Added thicknesses: only rows the grid holds can be filled in.
  if (c.ChkOtherThickness) {
    const size_t rows = std::min(static_cast<size_t>(std::max(x.ThicknessCount, 0)), c.ThicknessTexts.size());
    for (size_t r = 0; r < rows; ++r)
      if (c.ThicknessTexts[r].empty()) return Fail("アンカーの調整での加算厚さが入力されていません。");
  }
  return std::nullopt;
}

void Commit(const AutoCalWork& w, const AutoCalControls& c, const AutoCalContext& x, CommitTarget t) {
  LayoutConditions& lc = t.lc;
  t.AutoCalc_flag = vb::vbTrue;

  lc.AutoCalcHanN = w.HanN;
  (x.IsUniversal ? lc.AutoCalcHanHU : lc.AutoCalcHanH) = w.HanH;
  lc.AutoCalcHanJ = w.HanJ;
  lc.AutoCalcHanR = w.HanR;
  lc.AutoCalcHan2 = w.Han2;
  lc.AutoCalcHogo = w.Hogo;
  auto frames = std::make_shared<CDataGenbaFrameList>();
  if (w.FrameList) frames->Copy(*w.FrameList);
  t.frames = frames;

  lc.AutoCalcRangeA = w.RangeA;
  lc.AutoCalcRangeM = w.RangeM;
  lc.AutoCalcRangeAlpha = w.RangeAlpha;

  lc.TateKankakuRitu = w.TateKankakuRitu;
  lc.TateKankakuKotei = w.TateKankakuKotei;
  lc.TateKankakuType = w.TateKankakuType;
  lc.ThetaType = w.ThetaType;
  lc.ThetaKotei = w.ThetaKotei;
  lc.SakukouType = w.SakukouType;
  lc.SakukouKei = w.SakukouKei;
  if (x.Type_Han >= 0 && x.Type_Han <= 4) lc.HaitiLenType[static_cast<size_t>(x.Type_Han)] = w.HaitiLenType;

  lc.YoyuutyouType = w.YoyuuType;
  lc.JiyuutyouMarumeType = w.MarumeType;
  if (w.YoyuuType == 0) lc.Yoyuutyou = 0.5;
  else if (w.YoyuuType == 1) lc.Yoyuutyou = 1.0;
  else if (w.YoyuuType == 2) lc.Yoyuutyou = w.Yoyuu;
  lc.JiyuutyouMarume = w.Marume;

  lc.IsAutoImage = vb::ToBool16(c.ChkAutoImage);
  lc.AutoImageFile = c.imText2;
  t.han.bolShiatuCalcONOFF = lc.IsShiatuCalc;
  lc.IsOtherThickness = vb::ToBool16(c.ChkOtherThickness);

  for (typANCINF* a : {&t.anc, t.keptAnc}) {
    if (!a) continue;
    a->intASakukouType = w.SakukouType;
    a->intASakukou = w.SakukouKei;
    a->IsTdLimit = w.IsTdLimit;
    a->sngTdLimit = w.sngTdLimit;
    if (t.setPr) t.setPr(*a, w.Pr);
  }

  lc.IsSuiheikaku = w.IsSuiheikaku;
  lc.Suiheikaku = w.Suiheikaku;
  t.anc.IsSuiheiKaku = w.IsSuiheikaku;
  t.anc.SuiheiKakudo = w.Suiheikaku;
  t.anc.IsFixTd = 0;
  t.anc.sngFixTd = 0;
  lc.YoyuutyouHoukou = w.YoyuutyouHoukou;

  if (w.SSLKind[1] == 1) lc.SSLDoshituCode[1] = 8;
  if (w.SSLKind[2] == 2) {
    static constexpr int16_t kCodes[3] = {2, 3, 8};  // 粘性土, 砂質土, 軟岩
    if (c.CmbSSLDoshitu >= 0 && c.CmbSSLDoshitu < 3) lc.SSLDoshituCode[2] = kCodes[c.CmbSSLDoshitu];
  }
  if (w.SSLKind[3] == 3) lc.SSLDoshituCode[3] = 2;

  if (w.IsRSI == 1) {
    lc.RSIInjectionIndex = static_cast<int16_t>(c.CmbRSI);
    lc.RSIPourCount = vb::CInt(c.imNRSIRepeatPourNumValue);
    // The cost component reads the injection from its own keeper, not from
    // the layout conditions: the results window's costs follow this choice.
    DataKeeperForTesselDll keeper;
    keeper.RSIInjectionType(lc.RSIInjectionIndex);
    keeper.RSIRepeatPourNum(lc.RSIPourCount);
  }

  lc.IsToritukekakuLimit = vb::ToBool16(c.ChkToritukekaku);
  lc.ToritukekakuLimit = vb::IsNumeric(c.imNToritukekakuText) ? vb::Val(c.imNToritukekakuText) : vb::kNotEnteredDbl;

  // A list shorter than the tendons (a project saved before the tendons
  // were chosen) gets the missing tendons' entries, so no entry is lost.
  const int rows = std::min<int>(std::min<int>(x.TendonNum, kTendonMax), static_cast<int>(c.ThicknessTexts.size()));
  while (t.thickness.count() < rows) {
    const typTENINF& ten = t.anc.usrTENDON[static_cast<size_t>(t.thickness.count())];
    auto item = std::make_shared<CDataThicknessItem>();
    item->AncGroup = ten.intCode;
    item->AncMethod = ten.intMeCode;
    item->AncType = ten.intStaNo;
    t.thickness.Add(item);
  }
  for (int i = 1; i <= rows; ++i) {
    const std::string& s = c.ThicknessTexts[static_cast<size_t>(i - 1)];
    t.thickness.item(i)->Thickness = s.empty() ? vb::kNotEnteredInt : vb::CInt(vb::Val(s));
  }
}

void DeriveNijiHaichi(typAutoCalcHan2& r, int choice, bool akiChecked) {
  if (choice == 0 && akiChecked) {
    r.HaichiType = 2;
  } else if (choice == 3) {
    r.HaichiType = 1;
    r.IsPriorityTa = vb::vbTrue;
  } else if (choice == 0) {
    r.HaichiType = 0;
  } else if (choice == 1) {
    r.HaichiType = 1;
    r.IsPriorityTa = vb::vbFalse;
  }
}

std::string GetMinSizeCaption(bool semiSquare, bool turned45) {
  return semiSquare && turned45 ? "反力体寸法(斜め)" : "反力体寸法(縦・横)";
}

bool IsSemiSquare(const typHanInf& han, const typHan2Inf& han2) {
  switch (han.Type_Han) {
    case 6: return han.Type_PC[0] == 1;
    case 7: return han.Type_PUC[0] == 1;
    case 8: return han.Type_FIT == 1;
    case 12: return han.Type_KTB == 1;
    case 14: return han.Type_ACR == 1;
    case 16: return han.Type_KAL[0] == 2;
    case 18: return han.Type_KIT == 1;
    case 23: return han2.Type_ESCON == 1;
    default: return false;
  }
}

std::string QaLabel(const typHanInf& han, int16_t unit) {
  const std::string u = hanreport::UnitLabel("（tf／m", unit) + "2)";
  if (han.IsSiji != 0) return "[ qa =  " + vb::Format(han.Siji, "####0.0") + " " + u + " ]";
  return "[ qa =  ----  " + u + " ]";
}

std::string PatternLabel(int64_t n) { return n < 1 ? std::string() : std::to_string(n); }

}  // namespace layout
