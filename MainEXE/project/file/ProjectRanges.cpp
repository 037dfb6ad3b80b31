#include "MainEXE/project/file/ProjectRanges.h"

#include <cmath>

#include "MainEXE/project/RecordIO.h"
#include "MainEXE/project/ProjectRecordsIO.h"
#include "MainEXE/project/serz/HanRecordIO.h"

namespace projectranges {
namespace {

bool Sentinel(double v) {
  return v == vb::kNotEnteredDbl || v == static_cast<double>(vb::kNotEnteredSng) || v == vb::kNotEnteredInt;
}

[[noreturn]] void Refuse(const std::string& field) { throw vb::VbError(vb::errInvalidCall, kSource, field); }

// A value read into a field that holds a number of the design.
void Value(double v, const std::string& field, double lo = -kMaxMagnitude, double hi = kMaxMagnitude) {
  if (Sentinel(v)) return;
  if (!(v >= lo && v <= hi)) Refuse(field);  // NaN fails too
}

void Coordinate(double v, const std::string& field) { Value(v, field, -kMaxCoordinate, kMaxCoordinate); }

// Every Single and Double of a record: finite and within kMaxMagnitude. The
// field is named where the record's list names it, else by its place.
struct Scan : recio::Walker<Scan> {
  std::string record;
  int index = 0;
  std::string name;
  template <class N>
  void Name(const N& n) {
    name = n.Text();
  }
  template <class T>
  void Leaf(const T& v) {
    ++index;
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
      if (Sentinel(v) || (v >= -kMaxMagnitude && v <= kMaxMagnitude)) return;
      Refuse(record + (name.empty() ? "の " + std::to_string(index) + " 番目の項目" : "の " + name));
    }
  }
};

template <class T>
void ScanRecord(const T& r, const std::string& record) {
  Scan s;
  s.record = record;
  s(r);
}

void Angles(const typANCINF& a, const std::string& who) {
  Value(a.sngIncLow, who + "のアンカー傾角（開始角）", -90, 90);
  Value(a.sngIncUpp, who + "のアンカー傾角（終了角）", -90, 90);
  Value(a.sngIncInt, who + "のアンカー傾角（ピッチ）", 0, 90);
  Value(a.sngGIncLow, who + "のアンカー傾角（開始角）", -90, 90);
  Value(a.sngGIncUpp, who + "のアンカー傾角（終了角）", -90, 90);
  Value(a.sngGIncInt, who + "のアンカー傾角（ピッチ）", 0, 90);
  Value(a.SuiheiKakudo, who + "のアンカー水平角", -360, 360);
  Value(a.sngAncNum, who + "のアンカー本数", 0, 1e6);
}

bool UsableRange(const typHyoujiHani& h) {
  for (double v : {h.Xmin, h.Xmax, h.Ymin, h.Ymax})
    if (!(std::abs(v) <= kMaxCoordinate)) return false;
  for (double v : {h.GridX, h.GridY, h.ScaleX, h.ScaleY})
    if (!(v >= -kMaxCoordinate && v <= kMaxCoordinate)) return false;
  return h.Xmin != h.Xmax && h.Ymin != h.Ymax;
}

}  // namespace

void CheckSavedLines(const CDataZahyouList& z) {
  for (int l = 1; l <= z.count(); ++l) {
    const auto line = z.item(l);
    for (int k = 1; k <= line->count(); ++k) {
      const auto p = line->item(k);
      const std::string at = "地形線 " + std::to_string(l - 1) + " の " + std::to_string(k) + " 点目の";
      Coordinate(p->Xvalue, at + " X 座標");
      Coordinate(p->Yvalue, at + " Y 座標");
    }
  }
}

void CheckBoundary(const CDataXYList& list) {
  for (int k = 1; k <= list.count(); ++k) {
    const auto p = list.item(k);
    Coordinate(p->Xvalue, "境界線の " + std::to_string(k) + " 点目の X 座標");
    Coordinate(p->Yvalue, "境界線の " + std::to_string(k) + " 点目の Y 座標");
  }
}

std::vector<std::string> CheckLoaded(ProjectState& s) {
  std::vector<std::string> reset;
  // Named fields first, so their names reach the user.
  Angles(s.p.MainAncInf, "斜面アンカー");
  Angles(s.p.DodomeAncInf, "土留めアンカー");
  ScanRecord(s.p.MainAncInf, "斜面アンカーの設計データ");
  ScanRecord(s.p.DodomeAncInf, "土留めアンカーの設計データ");
  ScanRecord(s.r.HanInf, "反力体データ");
  ScanRecord(s.r.Han2Inf, "反力体データ");
  ScanRecord(s.r.CondChoice, "概算工事費の条件");
  ScanRecord(s.lc.AutoCalcHanN, "自動計算の反力体条件");
  ScanRecord(s.lc.AutoCalcHanH, "自動計算の反力体条件");
  ScanRecord(s.lc.AutoCalcHanHU, "自動計算の反力体条件");
  ScanRecord(s.lc.AutoCalcHanJ, "自動計算の反力体条件");
  ScanRecord(s.lc.AutoCalcHanR, "自動計算の反力体条件");
  ScanRecord(s.lc.AutoCalcHan2, "自動計算の反力体条件");
  ScanRecord(s.lc.AutoCalcHogo, "自動計算ののり面保護工");

  for (size_t i = 0; i < s.lc.NoriHani.size(); ++i) {
    const typNoriHani& n = s.lc.NoriHani[i];
    const std::string who = "のり面範囲 " + std::to_string(i + 1);
    for (double v : n.Pich) Value(v, who + "の割付開始位置", -kMaxCoordinate, kMaxCoordinate);
    for (double v : n.Jyogai) Value(v, who + "の除外区間長", -kMaxCoordinate, kMaxCoordinate);
    Value(n.AncEndRitu, who + "の配置制限の係数");
    Value(n.AncEndLength, who + "の配置制限の固定長", -kMaxCoordinate, kMaxCoordinate);
  }
  const LayoutConditions& lc = s.lc;
  for (const auto* q : {&lc.AutoCalcRangeA, &lc.AutoCalcRangeM, &lc.AutoCalcRangeAlpha})
    for (double v : *q) Value(v, "自動計算の範囲");
  Value(lc.TateKankakuRitu, "縦間隔の比率");
  Value(lc.TateKankakuKotei, "縦間隔の固定値", -kMaxCoordinate, kMaxCoordinate);
  Value(lc.JiyuutyouMarume, "自由長の丸め");
  Value(lc.Yoyuutyou, "余裕長", -kMaxCoordinate, kMaxCoordinate);
  Value(lc.ThetaKotei, "アンカー傾角の固定値", -90, 90);
  Value(lc.ToritukekakuLimit, "取付角の制限", -360, 360);
  Value(lc.Suiheikaku, "水平角の制限", -360, 360);
  Value(s.p.AncCalcSuiheiKakudo, "斜面アンカーの水平角", -360, 360);
  Value(s.p.DodomeSuiheiKakudo, "土留めアンカーの水平角", -360, 360);
  // Codes and switches with a fixed set of values.
  auto Code = [](int v, int lo, int hi, const std::string& field) {
    if (v < lo || v > hi) Refuse(field);
  };
  for (int i = 1; i <= 3; ++i) Code(lc.SSLDoshituCode[i], 0, 10, "ＳＳＬの地質");
  Code(lc.SSLDoshituIndex, 0, 3, "ＳＳＬの地質の選択");
  Code(lc.IsShiatuCalc, -1, 1, "支圧の計算の有無");
  for (const typNoriHani& n : s.lc.NoriHani) {
    Code(n.HaitiType, 0, 4, "のり面範囲の割付方法");
    Code(n.LineType, 0, 1, "のり面範囲の地表線の種類");
  }
  for (const auto& k : s.r.SortKeys) Code(k.Order, 0, 1, "並べ替えの順序");
  Coordinate(s.t.TanenkoZahyou[0], "単一円弧の中心の X 座標");
  Coordinate(s.t.TanenkoZahyou[1], "単一円弧の中心の Y 座標");
  Value(s.t.TanenkoZahyou[2], "単一円弧の半径", 0, kMaxCoordinate);

  if (!UsableRange(s.t.HyoujiHani)) {
    s.t.HyoujiHani = typHyoujiHani{};
    reset.push_back("表示範囲");
  }
  return reset;
}

}  // namespace projectranges
