// The products of the material-information editor: each slot's product
// code, grade names and the items of its grids and lists.
#include <string>
#include <vector>

#include "cost/settings/zaiinfo/frmZaiInfoCore.h"

namespace frmZaiInfoCore {

namespace {

// prefix + first .. prefix + last (+ suffix)
std::vector<std::string> Seq(const std::string& prefix, int first, int last, const std::string& suffix = "") {
  // Both ends are included, so Seq("K5-", 1, 12, "H") gives the twelve names K5-1H to K5-12H. If
  // last is below first the list is empty.
  std::vector<std::string> v;
  for (int i = first; i <= last; ++i) v.push_back(prefix + std::to_string(i) + suffix);
  return v;
}
// The order of the arguments matters, because a name's position decides its grid column. In slot 0
// the 19 names of the ○5 series come first, so ○6-1 stands in column 20.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Rows of one range: items given as {item, unit}, numbered from `first`.
struct ZaiInfoSlotsItem {
  const char* item;
  const char* unit;
};
// Numbers the values consecutively from `first` and gives them all the same range, decimals and
// zero rule. Rows(2, ...) with two items therefore describes values 2 and 3. The order of the
// items is part of the file mapping: inserting one in the middle moves each later item to the next
// stored value.
std::vector<ValueCell> Rows(int first, std::initializer_list<ZaiInfoSlotsItem> items, float min, float max, int16_t dec,
                            bool zeroBlank = false) {
  std::vector<ValueCell> v;
  int n = first;
  for (const ZaiInfoSlotsItem& i : items) {
    ValueCell c;
    c.value = static_cast<int16_t>(n++);
    c.item = i.item;
    c.unit = i.unit;
    c.min = min;
    c.max = max;
    c.decimals = dec;
    // With this set, an entered 0 is accepted even below min and leaves the cell empty. In slot 0,
    // with a range from 0.01, typing 0 saves the value as kZaiNotEntered.
    c.zeroBlank = zeroBlank;
    v.push_back(c);
  }
  return v;
}
// Puts rows with different ranges or decimals into one grid, which a single Rows call cannot do.
// Nothing is renumbered here, so the second part has to start at the value after the first part's
// last one.
std::vector<ValueCell> Cat(std::vector<ValueCell> a, const std::vector<ValueCell>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The marks ※1 and ※2 also appear inside item texts. A slot whose items carry them needs both
// notes in its `notes`, or the marks in the grid have no explanation.
const char* kNote1 = "※1 くさび定着の場合に計上";
const char* kNote2 = "※2 くさびナット定着の場合に計上";

// The leading number in these three helpers is the common-row value that holds the choice, saved
// as the item's position counted from 1. In SSL-CE, values 2, 4 and 5 holding 1, 1 and 2 show なし,
// 使用しない and 計上する. Swapping the two items would reverse the meaning of files already saved.
ChoiceList Packer(const char* off = "なし", const char* on = "あり") { return {2, "パッカー", {off, on}}; }
ChoiceList Hose() { return {4, "二次注入ホース", {"使用しない", "使用する"}}; }
// The value number is a parameter because it differs between products: 5 in slots 4, 34 and 35,
// but 4 in slot 40, where the hose choice that otherwise uses value 4 is absent.
ChoiceList Slip(int16_t value) { return {value, "ズレ止め加工", {"計上しない", "計上する"}}; }

// The injection list is the default, so a slot without a material list has to pass kNone
// explicitly. Slot and code are independent numbers: slot 10 has product code 85.
SlotDef Make(int16_t slot, int16_t code, ListKind list = ListKind::kInjection) {
  SlotDef s;
  s.slot = slot;
  s.code = code;
  s.list = list;
  return s;
}
// key2 tells how the grade rows are keyed in table 6. NM passes 1 and its rows are (17, 1, 1) to
// (17, 1, 5), the grade running in the second key. OPS passes 0 and its first grade is (63, 1, 0).
// The names and rows are taken by value, so the lists shared between slots survive the moves.
SlotDef& Grades(SlotDef& s, int16_t key2, std::vector<std::string> names, std::vector<ValueCell> rows) {
  s.gradeKey2 = key2;
  s.names = std::move(names);
  s.grades = std::move(rows);
  return s;
}

// Each definition is completed in a local `s` and then copied into the vector, so a change to `s`
// after push_back is lost. Slot numbers 18 and 25 are not used, so from slot 19 on the position in
// the vector is not the slot number: slot 27 stands at index 25.
std::vector<SlotDef> BuildSlots() {
  std::vector<SlotDef> v;
  const auto vsl = Join(Seq("E5-", 1, 12), Seq("E6-", 1, 12));
  const std::vector<std::string> rsiFU = {"RSI-F20U", "RSI-F40U", "RSI-F50U", "RSI-F60U", "RSI-F70U",
                                          "RSI-F100U", "RSI-F110U", "RSI-F130U", "RSI-F170U", "RSI-F200U"};
  // Shared by slots 3 and 27, so a changed item, unit or range here affects both KTB products.
  const auto ktbRows = Rows(1, {{"ヘッドキャップ内防錆材(L型)※1", "kg/本"}, {"ヘッドキャップ内防錆材(LL型)※2", "kg/本"},
                                {"アンダーキャップ内防錆材", "kg/本"}},
                            0, 9.999f, 3);
  // Shared by slots 10, 11, 36 and 37; a product that needs another range must get its own rows.
  const auto rustTA = Rows(1, {{"防錆材使用量", "kg/本"}}, 0.001f, 9.999f, 3);
  {
    SlotDef s = Make(0, 1);
    // Starts at 2 because value 1 of the common row holds the pick from the material list.
    s.common = Rows(2, {{"スペーサー配置ピッチ", "m/個"}}, 0.01f, 9.99f, 2, true);
    Grades(s, 1, Join(Seq("○5-", 1, 19), Seq("○6-", 1, 19)),
         Rows(1, {{"防錆油(自由長部)塗布量", "kg/m"}}, 0.001f, 9.999f, 3));
    v.push_back(s);
  }
  {
    SlotDef s = Make(1, 2);
    Grades(s, 1, Join(Seq("S5-", 1, 12), Seq("S6-", 1, 12)),
         Rows(1, {{"ポリテープ使用量", "m/本"}, {"止水パテ使用量", "kg/本"}, {"止水材使用量", "kg/本"},
                  {"オイルキャップ充填量", "kg/本"}, {"スライドシース充填量", "kg/本"}},
              0.01f, 9.99f, 2));
    v.push_back(s);
  }
  {
    SlotDef s = Make(2, 3);  // withdrawn
    s.common = Rows(2, {{"スペーサー配置ピッチ", "m/本"}, {"結束バンド配置ピッチ", "m/本"}, {"結束テープ配置ピッチ", "m/本"},
                        {"アンカーシール1本分の分量", "kg/本"}, {"センターライザー配置ピッチ", "m/本"}},
                    0, 10, 3, true);
    Grades(s, 1, vsl,
         Rows(1, {{"結束テープ使用量", "m/箇所"}, {"アンカーシール材使用量", "kg/箇所"}, {"アンカー止水材使用量", "kg/本"},
                  {"防錆油(自由長部)充填量", "kg/m"}, {"防錆油(ヘッドキャップ内)充填量", "kg/本"}},
              0.001f, 9.999f, 3));
    v.push_back(s);
  }
  {
    SlotDef s = Make(3, 4);
    // Written out because the sizes go up in twos within each series. The 17 names are the grid's
    // columns in this order, so a new size added in the middle shifts the ones after it.
    Grades(s, 1, {"KS5-2", "KS5-4", "KS5-6", "KM5-2", "KM5-4", "KM5-6", "KM5-8", "KM6-2", "KM6-4", "KM6-6", "KM6-8",
                "KX6-2", "KX6-4", "KX6-6", "KX6-8", "KX6-10", "KX6-12"},
         ktbRows);
    s.notes = {kNote1, kNote2};
    v.push_back(s);
  }
  {
    SlotDef s = Make(4, 5);
    // The three choices occupy common values 2, 4 and 5. Value 3 has no control in this
    // definition, so the numbers must not be closed up.
    s.choices = {Packer(), Hose(), Slip(5)};
    Grades(s, 1, {"35CE(φ12.7-1)", "35CE(φ15.2-1)", "35CE(φ17.8-1)", "35CE(φ21.8-1)", "65CE(φ12.7-4)", "65CE(φ12.7-5)",
                "65CE(φ12.7-6)", "65CE(φ12.7-7)"},
         Rows(1, {{"固定金具付着長", "m/本"}, {"耐荷体付着長", "m/本"}}, 0, 9.999f, 3));
    s.gradeColWidth = 11.5;
    s.colsShown = 7;
    v.push_back(s);
  }
  {
    SlotDef s = Make(5, 6);  // withdrawn
    s.common = Rows(2, {{"スペーサー配置ピッチ(自由長部)", "m/本"}, {"スペーサー配置ピッチ(定着長部)", "m/本"}}, 0.01f, 9.99f, 2,
                    true);
    Grades(s, 0, Seq("FLO-", 1, 7),
         Rows(1, {{"自己融着テープ使用量", "巻/本"}, {"防錆テープ使用量", "巻/本"}, {"止水部樹脂使用量", "袋/本"},
                  {"エポキシ補修用塗料使用量", "kg/本"}, {"防錆材使用量", "kg/本"}},
              0.001f, 9.999f, 3));
    v.push_back(s);
  }
  {
    SlotDef s = Make(6, 7);
    s.common = Rows(2, {{"スペーサー・結束テープ配置ピッチ(自由長部)", "m/個"}, {"スペーサー配置ピッチ(アンカー体長部)", "m/個"}},
                    0.01f, 9.99f, 2);
    Grades(s, 0, Seq("SFL-", 1, 12),
         Cat(Rows(1, {{"補修用塗料使用量", "缶/本"}}, 0.001f, 9.999f, 3), Rows(2, {{"防食材使用量", "kg/本"}}, 0.01f, 99.99f, 2)));
    v.push_back(s);
  }
  // Slots 7 and 8 have only the material list, with no common or grade rows. They share the SEEE
  // panel with slots 10 and 11.
  v.push_back(Make(7, 8));
  v.push_back(Make(8, 9));
  // Slots 9 and 19 are neither in Products() nor in WithdrawnSlots(), so no panel is assigned to
  // them.
  v.push_back(Make(9, 10, ListKind::kNone));  // a common-row look-up only
  {
    SlotDef s = Make(10, 85);
    Grades(s, 1, {"F20TA", "F40TA", "F50TA", "F60TA", "F70TA", "F100TA", "F110TA", "F130TA", "F170TA", "F200TA", "F230TA",
                "F270TA", "F310TA", "F360TA"},
         rustTA);
    s.gradeColWidth = 6.0;
    s.colsShown = 11;
    v.push_back(s);
  }
  {
    SlotDef s = Make(11, 86);
    Grades(s, 1, {"F20UA", "F40UA", "F50UA", "F60UA", "F70UA", "F100UA", "F110UA", "F130UA", "F170UA", "F190UA"}, rustTA);
    s.gradeColWidth = 6.0;
    s.colsShown = 11;
    v.push_back(s);
  }
  {
    SlotDef s = Make(12, 13);  // withdrawn
    s.common = Rows(2, {{"鋼棒長さ", "m"}, {"チョーチンスペーサー配置ピッチ", "m/本"}}, 0.01f, 99.99f, 2);
    v.push_back(s);
  }
  {
    SlotDef s = Make(13, 14);  // withdrawn
    s.common = Rows(2, {{"鋼棒長さ", "m"}, {"スペーサー配置ピッチ", "m/本"}}, 0.01f, 99.99f, 2, true);
    v.push_back(s);
  }
  {
    SlotDef s = Make(14, 15);  // withdrawn
    s.common = Rows(2, {{"鋼棒長さ", "m"}, {"スペーサー配置ピッチ", "m"}}, 0.01f, 99.99f, 2, true);
    v.push_back(s);
  }
  {
    SlotDef s = Make(15, 16);  // withdrawn
    s.common = Rows(2, {{"鋼棒長さ", "m"}, {"スペーサー配置ピッチ", "m/本"}}, 0.01f, 99.99f, 2);
    Grades(s, 0, {"D23", "D26", "D32", "D36"},
         Rows(1, {{"自己融着テープ使用量", "巻/本"}, {"防錆テープ使用量", "巻/本"}, {"シーリング材使用量", "個/本"},
                  {"エポキシ補修用塗料使用量", "缶/本"}, {"防錆材(頭部)使用量", "kg/本"}, {"防錆材(自由長部)使用量", "kg/m"}},
              0, 9.999f, 3));
    v.push_back(s);
  }
  {
    SlotDef s = Make(16, 17);
    s.nm = true;
    // Values 6 and 7 only: values 2 to 5 of the same common row belong to the mixing grid,
    // sprNMGrav. Starting these rows at 2 would make two grids edit the same values.
    s.common = Rows(6, {{"Aスペーサー配置ピッチ", "m/ケ"}, {"Fスペーサー配置ピッチ", "m/ケ"}}, 0.01f, 9.99f, 2);
    // The key counts positions, not grade numbers: HM2 is row (17, 1, 1) and HM6 is row (17, 1,
    // 5).
    Grades(s, 1, {"HM2", "HM3", "HM4", "HM5", "HM6"},
         Cat(Rows(1, {{"断面積", "cm^2"}}, 0.01f, 9.99f, 2),
             Rows(2, {{"自由長部シースの外径", "mm"}, {"自由長部シースの内径", "mm"}}, 1, 99, 0)));
    v.push_back(s);
  }
  {
    SlotDef s = Make(17, 18);  // withdrawn
    s.common = Rows(2, {{"スペーサー(A)配置ピッチ(自由長部)", "m"}, {"スペーサー(B)配置ピッチ(アンカー体長部)", "m"}}, 0.01f,
                    9.99f, 2, true);
    Grades(s, 1, {"A-3", "A-6", "A-9", "A-12", "A-19", "B-19"},
         Rows(1, {{"無収縮モルタル使用量", "kg"}, {"発泡止水材使用量", "リットル"}}, 0.01f, 9.99f, 2));
    v.push_back(s);
  }
  v.push_back(Make(19, 20, ListKind::kNone));  // a common-row look-up only
  // The two slots differ only in slot number and code. Value 1 stays without a control here, as
  // there is no material list, and the gap thickness is still value 2.
  for (auto [slot, code] : {std::pair<int16_t, int16_t>{20, 58}, {21, 22}}) {  // withdrawn
    SlotDef s = Make(slot, code, ListKind::kNone);
    s.common = Rows(2, {{"フレームと斜面の空隙厚さ", "mm"}}, 0, 999, 0, true);
    v.push_back(s);
  }
  {
    SlotDef s = Make(22, 23, ListKind::kNone);
    Grades(s, 1, {"FIT25N-480", "FIT25N-770", "FIT25N-1000", "FIT25N-1200", "FIT30N-480", "FIT30N-770", "FIT30N-1000",
                "FIT30N-1200", "FIT25W-480", "FIT25W-580", "FIT25W-770", "FIT25W-1000", "FIT25W-1200", "FIT30W-480",
                "FIT30W-580", "FIT30W-770", "FIT30W-1000", "FIT30W-1200"},
         Rows(1, {{"コンクリート打設量", "m^3/基"}}, 0.01f, 9.99f, 2));
    s.gradeColWidth = 9.0;
    s.colsShown = 7;
    v.push_back(s);
  }
  // Shared by slots 23 and 24.
  const auto hollow = Rows(1, {{"中空部体積", "m^3/基"}}, 0.001f, 9.999f, 3);
  {
    SlotDef s = Make(23, 24, ListKind::kFilling);  // withdrawn
    Grades(s, 1, {"C200S-4", "C200S-5", "C200S-6", "C200S-7", "C200S-8", "C250S-2", "C250S-3", "C250S-4", "C250S-5A",
                "C250S-6", "C250S-7", "C290S-4", "C290S-5", "C290S-6", "C290S-7A", "C290S-7B", "C290S-9", "C300S-7",
                "C300S-9"},
         hollow);
    v.push_back(s);
  }
  {
    SlotDef s = Make(24, 25, ListKind::kFilling);  // withdrawn
    Grades(s, 0, {"A-1500", "A-1750", "A-2000", "A-2500", "A-3000"}, hollow);
    v.push_back(s);
  }
  v.push_back(Make(26, 27, ListKind::kRcSpray));
  {
    SlotDef s = Make(27, 55);
    s.common = Rows(2, {{"スペーサー配置ピッチ", "m/本"}}, 0, 10, 3, true);
    // Hides the grid without taking it out of use: value 2 is still loaded into it and read back
    // on save, so the rows above must stay defined.
    s.commonShown = false;
    Grades(s, 1, Join(Seq("K5-", 1, 12, "H"), Seq("K6-", 1, 9, "H")), ktbRows);
    s.notes = {kNote1, kNote2};
    v.push_back(s);
  }
  {
    SlotDef s = Make(28, 56);
    auto rows = Rows(1, {{"防錆材使用量(N型)※1", "kg"}, {"防錆材使用量(RN型+AR)※2", "kg"}}, 0, 9.999f, 3);
    // Values 3 to 6 hold whole numbers from 0 to 4 and are flagged as grades, unlike the
    // quantities in values 1 and 2. The loop variable is a copy, so the flag has to be set before
    // push_back.
    for (auto g : Rows(3, {{"耐荷体1規格", "－"}, {"耐荷体2規格", "－"}, {"耐荷体3規格", "－"}, {"耐荷体4規格", "－"}}, 0, 4, 0)) {
      g.grade = true;
      rows.push_back(g);
    }
    Grades(s, 1, Join(Seq("SMC5-", 1, 7), Seq("SMC6-", 1, 7)), rows);
    s.notes = {kNote1, kNote2};
    s.gradeColWidth = 7.5;
    s.colsShown = 9;
    v.push_back(s);
  }
  {
    SlotDef s = Make(29, 59);
    s.common = Rows(2, {{"スペーサー配置ピッチ", "m/個"}, {"結束テープ配置ピッチ", "m/箇所"}}, 0, 99.9f, 1);
    Grades(s, 1, Join(Seq("EHD5-", 1, 12, "H"), Seq("EHD6-", 1, 14, "H")),
         Rows(1, {{"防錆剤使用量", "kg"}, {"結束テープ使用量", "m/箇所"}}, 0, 9.9f, 1));
    v.push_back(s);
  }
  {
    SlotDef s = Make(30, 61);  // withdrawn
    s.common = Rows(2, {{"ブラックスペーサー配置ピッチ", "m/本"}, {"OPCペーサー配置ピッチ", "m/本"}}, 0, 10, 3, true);
    Grades(s, 0, Seq("OPC-", 1, 7), Rows(1, {{"ベルコート使用量", "kg/本"}}, 0.001f, 9.999f, 3, true));
    v.push_back(s);
  }
  {
    SlotDef s = Make(31, 62);  // withdrawn
    s.common = Rows(2, {{"ウェーブスペーサー配置ピッチ", "m/本"}, {"ブラックスペーサー配置ピッチ", "m/本"},
                        {"スペーサー配置ピッチ", "m/本"}},
                    0, 10, 3, true);
    // The series begins at 2, so PDG-2 is the first column and PDG-7 the sixth.
    Grades(s, 0, Seq("PDG-", 2, 7), Rows(1, {{"ベルコート使用量", "kg/本"}, {"止水材使用量", "kg/本"}}, 0.001f, 9.999f, 3, true));
    v.push_back(s);
  }
  {
    SlotDef s = Make(32, 63);
    s.common = Rows(2, {{"スペーサー(定着長部)配置ピッチ", "m/個"}}, 0, 10, 3);
    Grades(s, 0, Seq("OPS-", 1, 7),
         Rows(1, {{"ベルコート使用量", "本/本"}, {"アンカー止水材使用量", "本/本"}, {"止水テープ使用量", "本/本"},
                  {"熱収縮チューブ使用量", "m/本"}},
              0.001f, 9.999f, 3));
    s.gradeColWidth = 6.5;
    s.colsShown = 9;
    v.push_back(s);
  }
  {
    SlotDef s = Make(33, 64);
    s.common = Rows(2, {{"スペーサー配置ピッチ", "m/個"}, {"結束テープ配置ピッチ", "m/箇所"}}, 0, 9.999f, 3);
    // Uses the same 24 names as slot 2: E5-1 to E5-12 in columns 1 to 12, then E6-1 to E6-12.
    Grades(s, 1, vsl,
         Rows(1, {{"結束テープ使用量", "m/箇所"}, {"アンカーシール材使用量(Eタイプ)※1", "本/箇所"},
                  {"アンカーシール材使用量(ERタイプ)※2", "本/箇所"}, {"アンカー止水材使用量", "kg/本"},
                  {"防錆油(ジョイントコネクタ内)充填量", "kg/箇所"}, {"防錆油(ヘッドキャップ内)充填量(Eタイプ)※1", "kg/本"},
                  {"防錆油(ヘッドキャップ内)充填量(ERタイプ)※2", "kg/本"}},
              0.001f, 9.999f, 3));
    s.notes = {kNote1, kNote2};
    s.gradeColWidth = 7.5;
    s.colsShown = 7;
    v.push_back(s);
  }
  for (auto [slot, code] : {std::pair<int16_t, int16_t>{34, 70}, {35, 71}}) {
    SlotDef s = Make(slot, code);
    // No packer choice here, so common value 2 has no control; the hose and slip choices keep
    // values 4 and 5 as in slot 4.
    s.choices = {Hose(), Slip(5)};
    v.push_back(s);
  }
  {
    SlotDef s = Make(36, 77);
    s.common = Rows(2, {{"二重管ホース", "本/m^3"}, {"接続アダプタ", "ケ/m^3"}, {"シールパッカー", "ケ/m^3"},
                        {"シールセット", "ケ/m^3"}},
                    0, 10, 3);
    Grades(s, 1, rsiFU, rustTA);
    s.guide = true;
    v.push_back(s);
  }
  {
    SlotDef s = Make(37, 78);
    // The spacer pitch comes first here, so the four items shared with slot 36 are one value
    // higher: 二重管ホース is value 3, not 2. These rows end at value 6 and the guide grid's first cell
    // is value 7, so another row at the end would collide with the guide.
    s.common = Rows(2, {{"スペーサー配置ピッチ", "m/本"}, {"二重管ホース", "本/m^3"}, {"接続アダプタ", "ケ/m^3"},
                        {"シールパッカー", "ケ/m^3"}, {"シールセット", "ケ/m^3"}},
                    0, 10, 3);
    Grades(s, 1, Seq("RSI-KS-", 2, 12), rustTA);
    s.guide = true;
    v.push_back(s);
  }
  {
    SlotDef s = Make(38, 84);
    s.common = Rows(2, {{"KPスペーサ配置ピッチ", "m/個"}, {"結束テープ配置ピッチ", "m/箇所"}}, 0, 9.9f, 1);
    Grades(s, 1, Join(Seq("KP5-", 1, 7), Seq("KP6-", 1, 7)),
         Rows(1, {{"防錆剤使用量", "kg"}, {"結束テープ使用量", "m/箇所"}, {"先端固定材使用量", "kg"}}, 0, 9.9f, 1));
    v.push_back(s);
  }
  {
    SlotDef s = Make(39, 88);  // withdrawn
    // Same stored value 2 as the other packer choices; only the wording of the two items differs.
    s.choices = {Packer("計上しない", "計上する")};
    Grades(s, 1, {"300Ws20W", "300Ws40W", "300Ws60W", "800Ws70W", "800Ws90W", "800Ws110W", "800Ws130W"},
         Rows(1, {{"防錆剤使用量(定着型)※1", "kg/本"}, {"防錆剤使用量(再緊張型)※2", "kg/本"}}, 0, 9.9f, 1));
    s.gradeColWidth = 8.0;
    s.colsShown = 8;
    v.push_back(s);
  }
  {
    SlotDef s = Make(40, 89);
    s.choices = {Packer(), Slip(4)};
    v.push_back(s);
  }
  return v;
}

}  // namespace

// Built on the first call and kept until the program ends, so references and pointers into the
// definitions stay valid.
const std::vector<SlotDef>& Slots() {
  static const std::vector<SlotDef> slots = BuildSlots();
  return slots;
}

// Searches by slot number, since indexing the vector would go wrong from slot 19 on. An unused
// number such as 18 or 25 gives nullptr, which the caller must handle. The reference in the loop
// matters: the address of a copy would not outlive it.
const SlotDef* FindSlot(int slot) {
  for (const SlotDef& s : Slots())
    if (s.slot == slot) return &s;
  return nullptr;
}

// The position in this list is also the panel number, so NM at index 17 is shown on Picture1(17).
// The labels run parallel to the slots and are given only where several slots share an entry: slot
// 10 is the third of SEEE's slots and takes F-TA型.
const std::vector<Product>& Products() {
  static const std::vector<Product> products = {
      {"仮設-残置式[KJS･KTB･SHS]", {0}, {}},
      {"SHS永久アンカー", {1}, {}},
      {"VSL永久アンカー", {33}, {}},
      {"KTB・荷重分散型永久アンカー", {3}, {}},
      {"KTB・引張型SCアンカー", {27}, {}},
      {"スーパーフロテックアンカー", {6}, {}},
      {"SuperMCアンカー", {28}, {}},
      {"SEEEグラウンドアンカー", {7, 8, 10, 11}, {"F型", "F-U型", "F-TA型", "F-UA型"}},
      {"EHDアンカーHP", {29}, {}},
      {"OPSアンカー", {32}, {}},
      {"KPアンカー", {38}, {}},
      {"RSIグラウンドアンカー(RSI-F-U)", {36}, {}},
      {"RSIグラウンドアンカー(RSI-KS)", {37}, {}},
      {"SSL-CE型永久アンカー", {4}, {}},
      {"SSL-M型永久アンカー", {34}, {}},
      {"SSL-P型永久アンカー", {35}, {}},
      {"QSA型永久アンカー", {40}, {}},
      {"NMグラウンドアンカー", {16}, {}},
      {"フィットフレーム", {22}, {}},
      {"ZIVOV", {26}, {}},
  };
  return products;
}

// These slots have no list entry but are still loaded and saved, so their values survive an edit
// of another product. When a slot moves to Products() it has to leave this list, because the
// window keeps one set of control pointers per slot.
std::vector<int16_t> WithdrawnSlots() { return {2, 5, 12, 13, 14, 15, 17, 20, 21, 23, 24, 30, 31, 39}; }

// Files store the item's position counted from 1: コンクリート is 1 and セメントペースト is 3, while 0 selects
// nothing. Reordering a list or inserting an item therefore changes what saved files mean. The
// lists are static because they are returned by reference.
const std::vector<std::string>& ListItems(ListKind kind) {
  static const std::vector<std::string> none;
  static const std::vector<std::string> injection = {"コンクリート", "モルタル(反力体)", "セメントペースト",
                                                     "モルタル(アンカー)"};
  static const std::vector<std::string> two = {"コンクリート", "モルタル"};
  switch (kind) {
    case ListKind::kInjection: return injection;
    // Both kinds offer the same two items and differ only in their label. モルタル is 2 here, whereas
    // 2 in the injection list is モルタル(反力体).
    case ListKind::kRcSpray:
    case ListKind::kFilling: return two;
    default: return none;
  }
}

std::string ListLabel(ListKind kind) {
  switch (kind) {
    case ListKind::kInjection: return "注入材";
    case ListKind::kRcSpray: return "RC受圧板吹付材";
    case ListKind::kFilling: return "●中詰材";
    // A slot with kNone gets an empty label, matching the empty item list.
    default: return {};
  }
}

}  // namespace frmZaiInfoCore
