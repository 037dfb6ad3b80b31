#include "MainEXE/shell/startup/HanInputCheck.h"

#include "platform/msgbox/MsgBox.h"
#include "platform/vb/vb.h"

namespace menuchecks {

namespace {

// Not greater than 0 also covers the not-entered value and NaN.
bool NotPositive(float v) { return !(v > 0.0f); }
bool Unset(float v) { return v == vb::kNotEnteredSng; }

}  // namespace

int16_t CheckHanInput2(const typHanInf& han) {
  const auto& k = han.Kyoyou[1];
  if (NotPositive(k[1])) return 3;
  if (NotPositive(k[2])) return 4;
  if (NotPositive(k[3])) return 5;
  if ((han.Type_Han == hantype::Heiban || han.Type_Han == hantype::Renzoku) &&
      NotPositive(k[4]))
    return 6;
  if (NotPositive(k[5])) return 7;
  if (NotPositive(k[6])) return 8;
  return 0;
}

int16_t CheckHanInput3(const CDataSeinouKeisuu& s) {
  if (s.GammaKeisuu) {
    const CDataGammaKeisuu& g = *s.GammaKeisuu;
    const float gammas[] = {g.GammaC(1), g.GammaC(2), g.GammaS(1), g.Gammab(1), g.Gammab(2),
                            g.Gammab(3), g.Gammab(4), g.Gammab(5), g.Gammaa(1), g.Gammaa(2),
                            g.Gammaf(1), g.Gammaf(2), g.Gammai(1), g.Gammai(2)};
    for (float v : gammas)
      if (Unset(v)) return 21;
  } else {
    return 21;  // no factor object at all: nothing is set
  }
  if (Unset(s.fck)) return 10;
  if (Unset(s.Ec)) return 11;
  if (Unset(s.fyk)) return 12;
  if (Unset(s.Es)) return 13;
  if (Unset(s.fwyk)) return 14;
  if (Unset(s.k1)) return 15;
  if (Unset(s.k2)) return 16;
  if (Unset(s.Ecsd)) return 17;
  if (s.TypeWa == vb::kNotEnteredInt) return 18;
  if (s.TypeWa == 3 && Unset(s.k4)) return 19;
  if (Unset(s.Sigmaa)) return 20;
  return 0;
}

int16_t CheckHanInput1(const typHanInf& han, const CDataSeinouKeisuu& seinou) {
  if (vb::FromBool16(han.IsSiji) && NotPositive(han.Siji)) return 2;
  const int16_t t = han.Type_Han;
  if ((t >= 0 && t <= 4) || t == hantype::Universal) {
    if (han.Kouzou == 1) {
      if (NotPositive(han.Jiban)) return 22;
      if (NotPositive(han.HariDan)) return 23;
    }
    int16_t code = (t > 1 || han.WakuCalcType != 0) ? CheckHanInput2(han) : CheckHanInput3(seinou);
    if (code != 0) return code;
  } else if (t == hantype::ZIVOV) {
    if (NotPositive(han.G_Jiban)) return 9;
    return CheckHanInput2(han);
  }
  return 0;
}

int16_t CheckHanInputForAuto(const typHanInf& han, const CDataSeinouKeisuu& seinou) {
  return CheckHanInput1(han, seinou);
}

void ClearNegativeHanValues(typHanInf& han) {
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 2; ++j)
      if (han.DanmenKeijou[i][j] < 0) han.DanmenKeijou[i][j] = 0;
  if (han.Siji < 0) han.Siji = 0;
}

std::string PGetNameWakuzai(int16_t typeHan, const std::string& fukitukeZai) {
  return FrameMaterialName(typeHan, fukitukeZai);
}

std::string HanInputErrorText(int16_t code, const typHanInf& han) {
  // The two lines of each code as the user reads them; "%M" stands for the
  // frame material's name.
  struct Message {
    int16_t code;
    const char* line1;
    const char* line2;
  };
  static constexpr Message kMessages[] = {
      {2, "地盤の許容支持力が入力されていません。", "[反力体設定]より、地盤の許容支持力の入力を行って下さい。"},
      {3, "設計基準強度が入力されていません。", "[反力体設定]より、設計基準強度の入力を行って下さい。"},
      {4, "許容圧縮応力度が入力されていません。", "[反力体設定]より、許容圧縮応力度の入力を行って下さい。"},
      {5, "許容せん断応力度が入力されていません。", "[反力体設定]より、許容せん断応力度の入力を行って下さい。"},
      {6, "許容押抜きせん断応力度が入力されていません。",
       "[反力体設定]より、許容押抜きせん断応力度の入力を行って下さい。"},
      {7, "許容付着応力度が入力されていません。", "[反力体設定]より、許容付着応力度の入力を行って下さい。"},
      {8, "許容引張応力度が入力されていません。", "[反力体設定]より、許容引張応力度の入力を行って下さい。"},
      {9, "地盤の限界支持力が入力されていません。", "[反力体設定]より、地盤の限界支持力の入力を行って下さい。"},
      {10, "%Mの設計基準強度（圧縮強度の特性値）が入力されていません。",
       "[反力体設定]より、%Mの設計基準強度（圧縮強度の特性値）の入力を行って下さい。"},
      {11, "%Mのヤング係数が入力されていません。", "[反力体設定]より、%Mのヤング係数の入力を行って下さい。"},
      {12, "主鉄筋の引張降伏強度の特性値が入力されていません。",
       "[反力体設定]より、主鉄筋の引張降伏強度の特性値の入力を行って下さい。"},
      {13, "主鉄筋のヤング係数が入力されていません。", "[反力体設定]より、主鉄筋のヤング係数の入力を行って下さい。"},
      {14, "スターラップの引張降伏強度の特性値が入力されていません。",
       "[反力体設定]より、スターラップの引張降伏強度の特性値の入力を行って下さい。"},
      {15, "鋼材の表面形状がひび割れに及ぼす影響を表す係数が入力されていません。",
       "[反力体設定]より、鋼材の表面形状がひび割れに及ぼす影響を表す係数の入力を行って下さい。"},
      {16, "%Mの品質がひび割れ幅に及ぼす影響を表す係数が入力されていません。",
       "[反力体設定]より、%Mの品質がひび割れ幅に及ぼす影響を表す係数の入力を行って下さい。"},
      {17, "%Mの収縮等によるひび割れ幅の増加を考慮するための数値が入力されていません。",
       "[反力体設定]より、%Mの収縮等によるひび割れ幅の増加を考慮するための数値の入力を行って下さい。"},
      {18, "許容ひび割れ幅の係数タイプが入力されていません。",
       "[反力体設定]より、許容ひび割れ幅の係数タイプの入力を行って下さい。"},
      {19, "許容ひび割れ幅の係数値が入力されていません。", "[反力体設定]より、許容ひび割れ幅の係数値の入力を行って下さい。"},
      {20, "せん断補強筋の応力度の制限値が入力されていません。",
       "[反力体設定]より、せん断補強筋の応力度の制限値の入力を行って下さい。"},
      {21, "安全係数が入力されていません。", "[反力体設定]より、安全係数の入力を行って下さい。"},
      {22, "地盤反力係数が入力されていません。", "[反力体設定]より、地盤反力係数の入力を行って下さい。"},
      {23, "梁の弾力係数が入力されていません。", "[反力体設定]より梁の弾力係数の入力を行って下さい。"},
  };
  for (const Message& msg : kMessages) {
    if (msg.code != code) continue;
    const std::string m = PGetNameWakuzai(han.Type_Han, han.FukitukeZai);
    auto fill = [&m](std::string line) {
      for (size_t at = line.find("%M"); at != std::string::npos; at = line.find("%M", at + m.size()))
        line.replace(at, 2, m);
      return line;
    };
    return fill(msg.line1) + "\r" + fill(msg.line2);
  }
  return {};
}

void ShowHanInputError(int16_t code, const typHanInf& han) {
  std::string text = HanInputErrorText(code, han);
  if (text.empty()) return;
  msgbox::Show(text, msgbox::vbOKOnly | msgbox::vbExclamation, kHanInputErrorTitle);
}

}  // namespace menuchecks
