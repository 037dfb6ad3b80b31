/*
 * Lookup tables that turn the numeric codes of frames, plates, soils and drill diameters into
 * names, classes and counts. For plates, the product and size are first reduced to a shape class,
 * from which both the shape name and the type number of GetUragomeType are taken, so a change to
 * the classes affects both. Unknown codes mostly give an empty text or 0 instead of an error. The
 * one piece of changeable state is the shared report subtitle.
 */
#include "cost/anchor/basSorvant.h"

#include <array>

namespace basSorvant {

// Some names end in a space that belongs to the returned text, so comparing or joining them must
// allow for it. Number 28 has no name and gives an empty text.
std::string GetFrameKindName(int kind) {
  switch (kind) {
    case 7: return "現場打ちコンクリート枠";
    case 8: return "吹付枠";
    case 9: return "十字ブロック";
    case 10: return "平板ブロック";
    case 11: return "連続板";
    case 12: return "PCフレーム ";
    case 13: return "PUC受圧板 ";
    case 14: return "フィットフレーム ";
    case 15: return "クロースビーム";
    case 16: return "KKE受圧板 ";
    case 17: return "FFU受圧板 ";
    case 18: return "ZIVOV";
    case 19: return "スーパーメタルフレーム ";
    case 20: return "ダクタイルフレーム ";
    case 21: return "ACRフレーム ";
    case 22: return "GET受圧板";
    case 23: return "コアラ受圧板";
    case 24: return "RCクロアブロック";
    case 25: return "KIT受圧板";
    case 26: return "D&S円形受圧板";
    case 27: return "アンカーパネル";
    case 29: return "AS鋼製受圧板";
    case 30: return "ASRC受圧板";
    case 31: return "ESCON受圧板";
    case 32: return "ユニバーサルボード";
    default: return "";
  }
}

int16_t GetPlateShapeClass(int product, int size) {
  // Sizes run from 1 and follow each other in blocks of `per`, one block per class. With group(3,
  // 3), sizes 1 to 3 are class 1, size 4 is (4 - 1) / 3 + 1 = 2, and size 10 is outside and gives
  // 0.
  auto group = [&](int per, int classes) -> int16_t {
    if (size < 1 || size > per * classes) return 0;
    return static_cast<int16_t>((size - 1) / per + 1);
  };
  switch (product) {
    case 6: return group(3, 3);
    case 7: return group(3, 6);
    case 8: return group(2, 2);
    case 11: case 13: case 15: case 16: case 17: case 18: case 19: case 20: case 23: case 24:
      // For these products the size is already the class and is passed on without a range check;
      // the name lookup does its own.
      return static_cast<int16_t>(size);
    default: return 0;
  }
}

std::string GetPlateShapeName(int product, int size) {
  const int c = GetPlateShapeClass(product, size);
  auto pick = [&](std::initializer_list<const char*> names) -> std::string {
    // Classes count from 1 and the list from 0. This test turns class 0, or one beyond the
    // product's names, into an empty text before the list is read, so the names must stand in
    // class order.
    if (c < 1 || c > static_cast<int>(names.size())) return "";
    return *(names.begin() + (c - 1));
  };
  switch (product) {
    case 6: return pick({"クロス", "セミスクエア", "スクエア"});
    case 7:
      return pick({"クロス(普通コンクリート)", "セミスクエア(普通コンクリート)", "スクエア(普通コンクリート)",
                   "クロス(軽量コンクリート)", "セミスクエア(軽量コンクリート)", "スクエア(軽量コンクリート)"});
    case 8: return pick({"N型", "WEB型"});
    case 11: return pick({"スクエア", "スクエア(RF受圧板)"});
    case 13: return pick({"クロス", "セミスクエア", "スクエア(全面緑化型)", "オクト(全面緑化型)"});
    case 15: case 19: case 24: return pick({"クロス", "セミスクエア"});
    case 16: return pick({"ポリゴンタイプ", "スタータイプ"});
    case 17: return pick({"クロス(一体型)", "クロス(組立型)", "セミスクエア"});
    case 18: case 23: return pick({"クロス", "スクエア"});
    case 20: return pick({"Dタイプ", "DSタイプ"});
    default: return "";
  }
}

int16_t GetUragomeType(int product, int size) {
  // Worked out for all products, though several cases below give a fixed type and ignore it.
  const int c = GetPlateShapeClass(product, size);
  switch (product) {
    case 1: case 2: case 3: return 1;
    case 4: case 5: case 11: case 12: case 21: case 22: return 3;
    case 16: case 20: return 2;
    // Product 6 with size 5 has class (5 - 1) / 3 + 1 = 2, hence type 2.
    case 6: case 7: return c == 1 ? 1 : c == 2 ? 2 : 3;
    case 8: case 15: return c == 1 ? 1 : 2;
    // Classes 2 and 4 share a type here, and a class outside 1 to 4 gives 0.
    case 13: return c == 1 ? 1 : (c == 2 || c == 4) ? 2 : c == 3 ? 3 : 0;
    case 17: return (c == 1 || c == 2) ? 1 : 2;
    case 18: return c == 1 ? 1 : c == 2 ? 3 : 0;
    case 19: case 24: return c == 1 ? 1 : c == 2 ? 2 : 0;
    case 23: return c == 1 ? 1 : 3;
    default: return 0;
  }
}

std::string GetGeoName(int soil) {
  static const std::array<const char*, 11> names = {"未設定", "削孔なし", "粘性土", "砂質土", "崩積土", "礫質土",
                                                    "砂礫",   "玉石",     "軟岩",   "中硬岩", "硬岩"};
  // The bounds must follow the array: 11 names, indexes 0 to 10. Index 0 has a text of its own,
  // while a number outside gives an empty one.
  return soil >= 0 && soil <= 10 ? names[soil] : "";
}

// The view points at string literals, so it stays valid after the call and needs no copy. Kind 0
// and kinds outside the table both give an empty view.
std::string_view GetDigFaiName(int faiKind) {
  static constexpr std::array<std::string_view, 7> names = {"", "φ90", "φ115", "φ135", "φ146", "φ165", "φ999"};
  return faiKind >= 0 && faiKind <= 6 ? names[static_cast<size_t>(faiKind)] : std::string_view();
}

// A k without a case gives 0, so a new one needs its count entered here.
uint8_t GetGeneNum(int k) {
  switch (k) {
    case 1: return 9;
    case 2: return 11;
    case 3: return 10;
    case 4: return 8;
    case 5: return 12;
    case 6: return 11;
    case 7: case 8: return 7;
    case 9: case 10: case 11: return 6;
    case 12: case 13: case 14: return 8;
    case 15: case 16: return 5;
    case 17: return 6;
    case 18: return 14;
    case 19: return 7;
    case 20: return 5;
    case 21: case 22: return 7;
    case 23: return 8;
    case 24: case 25: case 26: return 7;
    case 27: return 8;
    case 28: return 4;
    case 29: case 30: case 31: return 7;
    case 32: return 10;
    default: return 0;
  }
}

// Returns a reference to one string created on the first call and shared by all callers. A text
// assigned through it stays until the next assignment, and nothing here guards it against use from
// several threads at once.
std::string& ReportSubtitle() {
  static std::string s;
  return s;
}

}  // namespace basSorvant
