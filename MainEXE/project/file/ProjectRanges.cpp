#include "MainEXE/project/file/ProjectRanges.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "MainEXE/project/RecordIO.h"
#include "MainEXE/project/ProjectRecordsIO.h"
#include "MainEXE/project/serz/HanRecordIO.h"

namespace projectranges {
namespace {

bool Sentinel(double v) {
  return v == vb::kNotEnteredDbl || v == static_cast<double>(vb::kNotEnteredSng) || v == vb::kNotEnteredInt;
}

[[noreturn]] void Refuse(const std::string& field) { throw vb::VbError(vb::errInvalidCall, kSource, field); }

// A value read into a field that holds a number of the design. The field's
// name is only built for a refusal: the checks run over every value read.
bool Outside(double v, double lo, double hi) {
  if (v >= lo && v <= hi) return false;  // NaN fails this
  return !Sentinel(v);
}

void Value(double v, const char* field, double lo = -kMaxMagnitude, double hi = kMaxMagnitude) {
  if (Outside(v, lo, hi)) Refuse(field);
}

bool OffCoordinate(double v) { return Outside(v, -kMaxCoordinate, kMaxCoordinate); }

void Coordinate(double v, const char* field) {
  if (OffCoordinate(v)) Refuse(field);
}

// Every value of the points within the coordinate range (no sentinel, no
// NaN): the usual line, told without naming anything. Else the point by
// point check decides and names the refused value.
#if defined(__x86_64__)
__attribute__((target("avx"))) inline __m256d WithinAt(const double* at, __m256d absMask, __m256d limit) {
  return _mm256_cmp_pd(_mm256_and_pd(_mm256_loadu_pd(at), absMask), limit, _CMP_LE_OQ);
}

// 32 values a step: eight comparisons folded into one mask.
__attribute__((target("avx"))) size_t WithinAvx(const char* bytes, size_t n) {
  const __m256d absMask = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffff));
  const __m256d limit = _mm256_set1_pd(kMaxCoordinate);
  size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    const double* at = reinterpret_cast<const double*>(bytes + 8 * i);
    const __m256d a = _mm256_and_pd(_mm256_and_pd(WithinAt(at, absMask, limit), WithinAt(at + 4, absMask, limit)),
                                    _mm256_and_pd(WithinAt(at + 8, absMask, limit), WithinAt(at + 12, absMask, limit)));
    const __m256d b = _mm256_and_pd(_mm256_and_pd(WithinAt(at + 16, absMask, limit), WithinAt(at + 20, absMask, limit)),
                                    _mm256_and_pd(WithinAt(at + 24, absMask, limit), WithinAt(at + 28, absMask, limit)));
    if (_mm256_movemask_pd(_mm256_and_pd(a, b)) != 15) return i;
  }
  return i;
}

// The same comparisons eight values an instruction, 64 a step.
__attribute__((target("avx512f"))) inline __mmask8 WithinAt512(const char* at, __m512i absMask, __m512d limit) {
  const __m512d v = _mm512_castsi512_pd(_mm512_and_epi64(_mm512_loadu_si512(at), absMask));
  return _mm512_cmp_pd_mask(v, limit, _CMP_LE_OQ);
}

__attribute__((target("avx512f"))) size_t Within512(const char* bytes, size_t n) {
  const __m512i absMask = _mm512_set1_epi64(0x7fffffffffffffff);
  const __m512d limit = _mm512_set1_pd(kMaxCoordinate);
  size_t i = 0;
  for (; i + 64 <= n; i += 64) {
    const char* at = bytes + 8 * i;
    const __mmask8 a = WithinAt512(at, absMask, limit) & WithinAt512(at + 64, absMask, limit) &
                       WithinAt512(at + 128, absMask, limit) & WithinAt512(at + 192, absMask, limit);
    const __mmask8 b = WithinAt512(at + 256, absMask, limit) & WithinAt512(at + 320, absMask, limit) &
                       WithinAt512(at + 384, absMask, limit) & WithinAt512(at + 448, absMask, limit);
    if ((a & b) != 0xff) return i;
  }
  return i;
}
#endif

bool AllWithinCoordinates(const XYLineBytes& pts) {
  const size_t n = 2 * static_cast<size_t>(std::max(pts.count, 0));
  size_t i = 0;
#if defined(__x86_64__)
  static const bool avx512 = __builtin_cpu_supports("avx512f");
  static const bool avx = __builtin_cpu_supports("avx");
  if (avx512) i = Within512(pts.bytes, n);
  if (avx) i += WithinAvx(pts.bytes + 8 * i, n - i);
#endif
#if defined(__SSE2__)
  const __m128d absMask = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
  const __m128d limit = _mm_set1_pd(kMaxCoordinate);
  for (; i + 8 <= n; i += 8) {
    const double* at = reinterpret_cast<const double*>(pts.bytes + 8 * i);
    const __m128d a = _mm_cmple_pd(_mm_and_pd(_mm_loadu_pd(at), absMask), limit);
    const __m128d b = _mm_cmple_pd(_mm_and_pd(_mm_loadu_pd(at + 2), absMask), limit);
    const __m128d c = _mm_cmple_pd(_mm_and_pd(_mm_loadu_pd(at + 4), absMask), limit);
    const __m128d d = _mm_cmple_pd(_mm_and_pd(_mm_loadu_pd(at + 6), absMask), limit);
    if (_mm_movemask_pd(_mm_and_pd(_mm_and_pd(a, b), _mm_and_pd(c, d))) != 3) return false;
  }
#endif
  for (; i < n; ++i) {
    double v = 0;
    std::memcpy(&v, pts.bytes + 8 * i, 8);
    if (!(std::fabs(v) <= kMaxCoordinate)) return false;
  }
  return true;
}

// The points of a list; a refusal names the list, the point and the axis.
void Points(const XYLineBytes& pts, const std::string& list) {
  for (int32_t k = 0; k < pts.count; ++k) {
    const CDataXY p = pts.Point(k);
    const bool x = OffCoordinate(p.Xvalue);
    if (x || OffCoordinate(p.Yvalue))
      Refuse(list + std::to_string(k + 1) + " 点目の" + (x ? " X 座標" : " Y 座標"));
  }
}

// What a reaction-body field is to the user: its caption where the windows
// give it one, else the part of the settings it belongs to; empty where
// nothing better than the record's name can be said.
std::string HanFieldCaption(std::string_view n) {
  static const struct {
    const char* name;
    const char* caption;
  } exact[] = {
      {"SekkeiAnchor", "設計アンカー力"}, {"HoseiAnchor", "補正後の設計アンカー力"},
      {"Hosei", "設計アンカー力の補正"},   {"Hosei_H", "設計アンカー力の補正（水平）"},
      {"Hosei_V", "設計アンカー力の補正（鉛直）"}, {"Siji", "地盤の許容支持力"},
      {"KH_Td", "鋼製腹起こしの設計アンカー力"}, {"KasouHariLimit", "仮想梁の制限"},
      {"AlfaLimit1", "アンカー傾角の制限"}, {"AlfaLimit2", "アンカー傾角の制限"},
  };
  for (const auto& e : exact)
    if (n == e.name) return e.caption;
  static const struct {
    const char* prefix;
    const char* caption;
  } groups[] = {
      {"KH_", "鋼製腹起こしの設計条件"}, {"BR_", "ブラケットの設計条件"}, {"KDcalc_", "鋼製台座の計算値"},
      {"KD_", "鋼製台座の設計条件"},     {"J_", "地盤反力係数の計算条件"}, {"PKTB_", "アンカープレートの計算結果"},
      {"P_", "アンカープレートの計算結果"}, {"Zivov_", "ZIVOVの設計条件"}, {"Type_", "反力体の型式・計算方法"},
      {"Mmax", "曲げモーメントの計算結果"}, {"Smax", "せん断力の計算結果"},
  };
  for (const auto& g : groups)
    if (n.rfind(g.prefix, 0) == 0) return g.caption;
  // The anchor plate's settings: P followed by a capital (PPlate, PAtsusa …).
  if (n.size() > 1 && n[0] == 'P' && n[1] >= 'A' && n[1] <= 'Z') return "アンカープレートの設定";
  return {};
}

// Every Single and Double of a record: finite and within kMaxMagnitude. The
// field is named in the user's words where it can be, and its place in the
// file (the field's name in the record, else its number) follows for
// support.
struct Scan : recio::Walker<Scan> {
  const char* record = "";
  int index = 0;
  std::optional<HanFieldName> name;  // its text is built for a refusal only
  void Name(const HanFieldName& n) { name = n; }
  // The usual value passes inline; the rest (sentinels, refusals) out of line.
  template <class T>
  [[gnu::always_inline]] void Leaf(const T& v) {
    ++index;
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
      const double d = v;
      if (d >= -kMaxMagnitude && d <= kMaxMagnitude) [[likely]]
        return;
      Beyond(d);
    }
  }
  [[gnu::noinline]] void Beyond(double v) const {
    if (!Outside(v, -kMaxMagnitude, kMaxMagnitude)) return;
    const std::string text = name ? name->Text() : std::string();
    const std::string caption = name ? HanFieldCaption(name->parent ? name->parent : name->name) : std::string();
    Refuse(record + (caption.empty() ? std::string() : "の" + caption) + "（ファイル内の位置：" +
           (text.empty() ? std::to_string(index) + " 番目の値" : text) + "）");
  }
};

template <class T>
void ScanRecord(const T& r, const char* record) {
  Scan s;
  s.record = record;
  s(r);
}

void Angles(const typANCINF& a, const char* who) {
  const struct {
    double v;
    const char* what;
    double lo, hi;
  } fields[] = {
      {a.sngIncLow, "のアンカー傾角（開始角）", -90, 90}, {a.sngIncUpp, "のアンカー傾角（終了角）", -90, 90},
      {a.sngIncInt, "のアンカー傾角（ピッチ）", 0, 90},   {a.sngGIncLow, "のアンカー傾角（開始角）", -90, 90},
      {a.sngGIncUpp, "のアンカー傾角（終了角）", -90, 90}, {a.sngGIncInt, "のアンカー傾角（ピッチ）", 0, 90},
      {a.SuiheiKakudo, "のアンカー水平角", -360, 360},     {a.sngAncNum, "のアンカー本数", 0, 1e6},
  };
  for (const auto& f : fields)
    if (Outside(f.v, f.lo, f.hi)) Refuse(std::string(who) + f.what);
}

bool UsableRange(const typHyoujiHani& h) {
  for (double v : {h.Xmin, h.Xmax, h.Ymin, h.Ymax})
    if (!(std::abs(v) <= kMaxCoordinate)) return false;
  for (double v : {h.GridX, h.GridY, h.ScaleX, h.ScaleY})
    if (!(v >= -kMaxCoordinate && v <= kMaxCoordinate)) return false;
  return h.Xmin != h.Xmax && h.Ymin != h.Ymax;
}

}  // namespace

void CheckSavedLines(const std::vector<XYLineBytes>& lines) {
  for (size_t l = 0; l < lines.size(); ++l)
    if (!AllWithinCoordinates(lines[l])) Points(lines[l], "地形線 " + std::to_string(l) + " の ");
}

void CheckBoundary(const CDataXYList& list) {
  const std::vector<CDataXY>& pts = list.points();
  const XYLineBytes line{reinterpret_cast<const char*>(pts.data()), static_cast<int32_t>(pts.size())};
  // As the lines: the point by point check only where a value is off.
  if (!AllWithinCoordinates(line)) Points(line, "境界線の ");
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
    auto refuse = [i](const char* what) { Refuse("のり面範囲 " + std::to_string(i + 1) + what); };
    for (double v : n.Pich)
      if (OffCoordinate(v)) refuse("の割付開始位置");
    for (double v : n.Jyogai)
      if (OffCoordinate(v)) refuse("の除外区間長");
    if (Outside(n.AncEndRitu, -kMaxMagnitude, kMaxMagnitude)) refuse("の配置制限の係数");
    if (OffCoordinate(n.AncEndLength)) refuse("の配置制限の固定長");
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
  auto Code = [](int v, int lo, int hi, const char* field) {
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
