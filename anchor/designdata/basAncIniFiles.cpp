// Readers, writers and built-in defaults of each file of the settings store.
#include <array>
#include <string>
#include <vector>

#include "anchor/designdata/basAncIni.h"
#include "anchor/designdata/basAncIniImpl.h"
#include "platform/vb/vb.h"

namespace basAncIni {

using detail::FileExists;
using detail::JoinNumbers;
using detail::KeyWrite;
using detail::PlainReader;
using detail::StrictReader;
using detail::WriteKeys;

namespace {

// Many tables hold the same values twice, once per unit system, chosen by an index u of 0 or 1. In
// the files read through Sec, u = 1 is the section whose name ends in this suffix and u = 0 the
// bare name. The same suffix must be used by reader and writer, or a saved table would no longer
// be found on the next load.
const char* const kSI = "SI";
// Copies a fixed row into the vector that JoinNumbers takes. It fits only where the items of one
// file entry lie next to each other, as in SK01 and SK03; SK00 has to gather its items one by one.
template <size_t N>
std::vector<float> Vec(const std::array<float, N>& a) {
  return {a.begin(), a.end()};
}

// Sec("永久", 0) gives "永久" and Sec("永久", 1) gives "永久SI". SK05 and SK06 name their sections
// differently and do not go through here.
std::string Sec(const std::string& base, int u) { return u == 0 ? base : base + kSI; }

// The two files share section and keys, so the flag alone decides which one is used; every value
// other than 0 means SUPERMC.ini.
const char* KtbFile(int16_t flag) { return flag == 0 ? "KTB.ini" : "SUPERMC.ini"; }

// Reader of a file with defaults: fills the defaults and recreates the file
// when it is missing; otherwise reads through the given function.
template <class T, class Read>
int16_t ReadWithDefaults(const std::string& path, T& t, T (*defaults)(),
                         int16_t (*write)(const std::string&, const T&, bool), Read read) {
  // Defaults apply only when the whole file is missing. A file that exists but lacks a numeric key
  // is a failed read with result 1, not a case for filling that key from the defaults.
  if (!FileExists(path)) {
    // The table must be filled before the write, because the write takes its values from t.
    t = defaults();
    // A folder that cannot be written leaves the defaults in memory only;
    // the next load tries again.
    if (!path.empty()) write(path, t, false);
    // Success even if the file could not be created, since t holds a complete table either way.
    return 0;
  }
  PlainReader r(path);
  // The callback returns nothing; failures collect in the reader and are seen through Ok() once
  // all entries have been asked for.
  read(r, t);
  return r.Ok() ? 0 : 1;
}

}  // namespace

// ---------------------------------------------------------------- KTB, SUPERMC

int16_t ReadIni_KTB(typKTB& table, int16_t methodFlag) {
  // The caller must pass the table that belongs to the flag, because the flag selects only the
  // file here. UpdateIni_KTB makes the matching choice for the live tables.
  StrictReader r(DataFilePath(KtbFile(methodFlag)));
  if (!r.Open()) return 1;
  r.FirstNumber("その他", "耐荷体最小間隔", table.sngMin);
  r.FirstNumber("その他", "耐荷体最大間隔", table.sngMax);
  // Like the other strict readers, this one fills the table as it goes. After a result of 1 the
  // entries read before the failure are already in the table, so it may be a mix of old and new
  // values.
  return r.Ok() ? 0 : 1;
}

int16_t WriteIni_KTB(const typKTB& pair, int16_t methodFlag) {
  return WriteKeys(DataFilePath(KtbFile(methodFlag)),
                   {{"その他", "耐荷体最小間隔", NumText(pair.sngMin)},
                    {"その他", "耐荷体最大間隔", NumText(pair.sngMax)}});
}

// ---------------------------------------------------------------- SK_00 to SK_03

namespace {
// Column c of the SK00 table is the pair of section kSK00Sec[c] and key kSK00Key[c]: column 1 is
// "仮設" with "異形PC", column 2 is "永久" with "PC". The two arrays must keep the same order, which is
// also the order of the last index of sngTaub.
const char* const kSK00Sec[4] = {"仮設", "仮設", "永久", "永久"};
const char* const kSK00Key[4] = {"PC", "異形PC", "PC", "異形PC"};
// Rows 1 and 2 share the section "永久" and differ only in their key, so a row is identified by
// section and key together.
const char* const kSK01Sec[3] = {"仮設", "永久", "永久"};
const char* const kSK01Key[3] = {"F", "F", "F-TA型"};
const char* const kSK02Key[3] = {"長期", "短期", "仮設"};
}  // namespace

// The labels come first and the stresses last. After the first failure the strict reader skips
// everything that follows, so the order decides which bad entry stops the load.
int16_t ReadIni_SK00(typSK00& t) {
  StrictReader r(DataFilePath("SK_00.ini"));
  if (!r.Open()) return 1;
  for (int u = 0; u < 2; ++u)
    r.Texts(Sec("グラウトの設計基準強度", u), "強度", 5,
            [&](size_t i, const std::string& v) { t.strKyodo[u][i] = v; });
  r.Texts("種類", "PC", 4, [&](size_t i, const std::string& v) { t.strSyurui[0][i] = v; });
  r.Texts("種類", "異形PC", 4, [&](size_t i, const std::string& v) { t.strSyurui[1][i] = v; });
  // The table has room for one reference, not one per unit system, and it is taken from the SI
  // section by its full name.
  r.FirstText("参考文献SI", "文献", t.strBunken);
  r.FirstText("参考文献SI", "版", t.strHan);
  // Each entry lists the five strengths of one column, so the item number becomes the middle
  // index. With u = 1 and c = 2, item i of section "永久SI", key "PC" goes to sngTaub[1][i][2].
  for (int u = 0; u < 2; ++u)
    for (int c = 0; c < 4; ++c)
      r.Numbers(Sec(kSK00Sec[c], u), kSK00Key[c], 5, [&](size_t i, float v) { t.sngTaub[u][i][c] = v; });
  return r.Ok() ? 0 : 1;
}

// Writes only the stresses, 2 units by 4 columns or 8 keys. The strength labels, kinds and
// reference are read from the file but are not among the keys written.
int16_t WriteIni_SK00(const typSK00& t) {
  std::vector<KeyWrite> keys;
  for (int u = 0; u < 2; ++u)
    for (int c = 0; c < 4; ++c) {
      // Gathers one column over the five strengths, the reverse of the reader's index order; the
      // values of a column are not adjacent in sngTaub.
      std::vector<float> v;
      for (int s = 0; s < 5; ++s) v.push_back(t.sngTaub[u][s][c]);
      keys.push_back({Sec(kSK00Sec[c], u), kSK00Key[c], JoinNumbers(v)});
    }
  return WriteKeys(DataFilePath("SK_00.ini"), keys);
}

int16_t ReadIni_SK01(typSK01& t) {
  StrictReader r(DataFilePath("SK_01.ini"));
  if (!r.Open()) return 1;
  for (int u = 0; u < 2; ++u)
    r.Texts(Sec("グラウトの設計基準強度", u), "強度", 4,
            [&](size_t i, const std::string& v) { t.strKyodo[u][i] = v; });
  r.Texts("種類", "F", 3, [&](size_t i, const std::string& v) { t.strSyurui[i] = v; });
  // Here the index is the number of the reference, not the unit system as in SK05 and SK1.
  r.FirstText("参考文献1", "文献", t.strBunken[0]);
  r.FirstText("参考文献1", "版", t.strHan[0]);
  r.FirstText("参考文献2", "文献", t.strBunken[1]);
  r.FirstText("参考文献2", "版", t.strHan[1]);
  // Unlike SK00 the item number is the last index: section "永久", key "F-TA型" fills
  // sngTaub[0][2][0] to sngTaub[0][2][3].
  for (int u = 0; u < 2; ++u)
    for (int row = 0; row < 3; ++row)
      r.Numbers(Sec(kSK01Sec[row], u), kSK01Key[row], 4,
                [&](size_t i, float v) { t.sngTaub[u][row][i] = v; });
  return r.Ok() ? 0 : 1;
}

// Each of the 6 keys holds one whole row of sngTaub, so the row can be joined as it stands.
int16_t WriteIni_SK01(const typSK01& t) {
  std::vector<KeyWrite> keys;
  for (int u = 0; u < 2; ++u)
    for (int row = 0; row < 3; ++row)
      keys.push_back({Sec(kSK01Sec[row], u), kSK01Key[row],
                      JoinNumbers(Vec(t.sngTaub[u][row]))});
  return WriteKeys(DataFilePath("SK_01.ini"), keys);
}

int16_t ReadIni_SK02(typSK02& t) {
  StrictReader r(DataFilePath("SK_02.ini"));
  if (!r.Open()) return 1;
  r.Texts("種類", "PC", 3, [&](size_t i, const std::string& v) { t.strSyurui[i] = v; });
  r.FirstText("参考文献", "文献", t.strBunken);
  r.FirstText("参考文献", "版", t.strHan);
  // All three keys, "短期" and "仮設" included, lie in the section "長期" or "長期SI". The section "短期" is
  // a separate one that holds the multiplier read below.
  for (int u = 0; u < 2; ++u)
    for (int k = 0; k < 3; ++k) r.FirstNumber(Sec("長期", u), kSK02Key[k], t.sngTaub[u][k]);
  r.FirstNumber("短期", "倍数", t.sngBaisu);
  return r.Ok() ? 0 : 1;
}

int16_t WriteIni_SK02(const typSK02& t) {
  std::vector<KeyWrite> keys;
  for (int u = 0; u < 2; ++u)
    for (int k = 0; k < 3; ++k) keys.push_back({Sec("長期", u), kSK02Key[k], NumText(t.sngTaub[u][k])});
  return WriteKeys(DataFilePath("SK_02.ini"), keys);
}

int16_t ReadIni_SK03(typSK03& t) {
  StrictReader r(DataFilePath("SK_03.ini"));
  if (!r.Open()) return 1;
  for (int u = 0; u < 2; ++u)
    r.Texts(Sec("グラウトの設計基準強度", u), "強度", 5,
            [&](size_t i, const std::string& v) { t.strKyodo[u][i] = v; });
  r.FirstText("参考文献", "文献", t.strBunken);
  r.FirstText("参考文献", "版", t.strHan);
  // The bond stresses and the compressive stresses use the same key "CE" and are told apart by
  // their section alone.
  for (int u = 0; u < 2; ++u)
    r.Numbers(Sec("永久", u), "CE", 5, [&](size_t i, float v) { t.sngTaub[u][i] = v; });
  for (int u = 0; u < 2; ++u)
    r.Numbers(Sec("許容圧縮応力度", u), "CE", 5, [&](size_t i, float v) { t.sngSigmaca[u][i] = v; });
  return r.Ok() ? 0 : 1;
}

// Writes 4 keys of five numbers each, with the same section and key pairs as the reader; the
// labels and the reference are not written.
int16_t WriteIni_SK03(const typSK03& t) {
  std::vector<KeyWrite> keys;
  for (int u = 0; u < 2; ++u)
    keys.push_back({Sec("永久", u), "CE", JoinNumbers(Vec(t.sngTaub[u]))});
  for (int u = 0; u < 2; ++u)
    keys.push_back({Sec("許容圧縮応力度", u), "CE",
                    JoinNumbers(Vec(t.sngSigmaca[u]))});
  return WriteKeys(DataFilePath("SK_03.ini"), keys);
}

// ---------------------------------------------------------------- SK_05 to SK_10

namespace {
// Keys of the four stress rows in both unit systems. The gravity section uses "24" as well,
// although the label shown for that strength is "240", so the keys must not be built from
// strKyodo.
const char* const kSK05Rows[4] = {"24", "30", "40", "小さい地盤"};
// The order follows the second index of sngTaub in SK06.
const char* const kSK06Sheath[3] = {"ステンレス", "ポリエチレン", "補強ポリエチレン"};
// The order follows the last index of sngTaub in SK06.
const char* const kSK06Ground[2] = {"土砂", "岩盤"};
// Both unit systems carry a suffix here: SK06Sec(0, 0) is "土砂重力" and SK06Sec(1, 1) is "岩盤SI".
// There is no bare section name as with Sec.
std::string SK06Sec(int ground, int u) { return std::string(kSK06Ground[ground]) + (u == 0 ? "重力" : "SI"); }
// Turns an index from 0 into a key numbered from 1: Idx("強度", 0) is "強度1", and an empty stem gives
// just "1".
std::string Idx(const char* stem, int i) { return stem + std::to_string(i + 1); }

// This and the following Write functions serve both the silent creation of a missing file (report
// false) and a save by the caller (report true). They write labels and references too, since a new
// file has nothing else to take them from. Each section and key must match the reader's: a numeric
// key renamed only here would make the freshly created file fail on the next load.
int16_t WriteSK05(const std::string& path, const typSK05& t, bool report) {
  std::vector<KeyWrite> k;
  for (int i = 0; i < 3; ++i) k.push_back({"設計基準強度重力", Idx("", i), t.strKyodo[0][i]});
  // In SK05 the SI sections have the bare name and the gravity sections the suffix "重力", the
  // opposite of Sec. Index 0 is still gravity and index 1 SI.
  for (int i = 0; i < 3; ++i) k.push_back({"設計基準強度", Idx("", i), t.strKyodo[1][i]});
  for (int i = 0; i < 4; ++i) k.push_back({"許容付着応力度重力", kSK05Rows[i], NumText(t.sngTaub[0][i])});
  k.push_back({"文献", "重力", t.strBunken[0]});
  for (int i = 0; i < 4; ++i) k.push_back({"許容付着応力度", kSK05Rows[i], NumText(t.sngTaub[1][i])});
  k.push_back({"文献", "SI", t.strBunken[1]});
  return WriteKeys(path, k, report);
}

int16_t WriteSK06(const std::string& path, const typSK06& t, bool report) {
  std::vector<KeyWrite> k;
  // The loops run by section, so ground is outside sheath, while the array is indexed sheath
  // before ground. For u = 1, gr = 0, s = 1 the key "ポリエチレン" of "土砂SI" takes sngTaub[1][1][0].
  for (int u = 0; u < 2; ++u)
    for (int gr = 0; gr < 2; ++gr)
      for (int s = 0; s < 3; ++s) k.push_back({SK06Sec(gr, u), kSK06Sheath[s], NumText(t.sngTaub[u][s][gr])});
  k.push_back({"参考文献", "文献", t.strBunken});
  k.push_back({"参考文献", "日付", t.strHiduke});
  return WriteKeys(path, k, report);
}

int16_t WriteSK07(const std::string& path, const typSK07& t, bool report) {
  return WriteKeys(path,
                   {{"許容付着応力度", "仮設", NumText(t.sngTaub[0])},
                    {"許容付着応力度", "永久", NumText(t.sngTaub[1])},
                    {"参考文献", "文献", t.strBunken},
                    {"参考文献", "日付", t.strHiduke}},
                   report);
}

int16_t WriteSK08(const std::string& path, const typSK08& t, bool report) {
  return WriteKeys(path,
                   {{"許容付着応力度", "永久", NumText(t.sngTaub)},
                    {"参考文献", "文献", t.strBunken},
                    {"参考文献", "日付", t.strHiduke}},
                   report);
}

// The three groups of five run in parallel: index 2 is the label under "強度3", the bond stress
// under "τb3" and the compressive stress under "σca3".
int16_t WriteSK09(const std::string& path, const typSK09& t, bool report) {
  std::vector<KeyWrite> k;
  for (int i = 0; i < 5; ++i) k.push_back({"グラウトの設計基準強度タイトル", Idx("強度", i), t.strKyodo[i]});
  for (int i = 0; i < 5; ++i) k.push_back({"設計基準強度", Idx("τb", i), NumText(t.sngTaub[i])});
  for (int i = 0; i < 5; ++i) k.push_back({"許容圧縮応力度", Idx("σca", i), NumText(t.sngSigmaca[i])});
  k.push_back({"参考文献", "文献1", t.strBunken[0]});
  k.push_back({"参考文献", "文献2", t.strBunken[1]});
  return WriteKeys(path, k, report);
}

int16_t WriteSK10(const std::string& path, const typSK10& t, bool report) {
  return WriteKeys(path,
                   {{"許容付着応力度", "24", NumText(t.sngTaub[0])},
                    {"許容付着応力度", "30", NumText(t.sngTaub[1])},
                    {"参考文献", "文献", t.strBunken},
                    {"参考文献", "日付", t.strHiduke}},
                   report);
}

// Uses typSK3 for two ranges: sngVal[0] and [1] are the lower and upper limit of "地すべり力", [2] and
// [3] those of "不足水平力". The entries name the upper limit first, so the indices run 1, 0, 3, 2;
// ReadIni_M0 uses the same mapping. The remark in the first entry is fixed text that the reader
// does not load.
int16_t WriteM0(const std::string& path, const typSK3& t, bool report) {
  return WriteKeys(path,
                   {{"Iniファイルについての備考", "1", "アンカー傾角の制限情報"},
                    {"地すべり力", "上限値", NumText(t.sngVal[1])},
                    {"地すべり力", "下限値", NumText(t.sngVal[0])},
                    {"不足水平力", "上限値", NumText(t.sngVal[3])},
                    {"不足水平力", "下限値", NumText(t.sngVal[2])},
                    {"参考文献", "文献", t.strBunken},
                    {"参考文献", "版", t.strHan}},
                   report);
}
}  // namespace

typSK05 DefaultSK05() {
  typSK05 t;
  t.strKyodo[0] = {"240", "300", "400以上"};
  t.strKyodo[1] = {"24", "30", "40以上"};
  // The gravity values are ten times the SI values on the next line, such as 16 against 1.6;
  // change both together to keep them in step.
  t.sngTaub[0] = {16.f, 18.f, 20.f, 10.f};
  t.sngTaub[1] = {1.6f, 1.8f, 2.f, 1.f};
  t.strBunken[0] = t.strBunken[1] = "OPCアンカー工法(圧縮型)設計・計算マニュアル H12年度 P31";
  return t;
}

typSK06 DefaultSK06() {
  typSK06 t;
  // Laid out as unit, ground, sheath, the order in which the sections are listed, whereas sngTaub
  // wants unit, sheath, ground. The loop swaps the last two: v[1][0][1] = 0.4 lands in
  // sngTaub[1][1][0].
  const float v[2][2][3] = {{{10.f, 4.f, 10.f}, {12.f, 7.f, 12.f}}, {{1.f, 0.4f, 1.f}, {1.2f, 0.7f, 1.2f}}};
  for (int u = 0; u < 2; ++u)
    for (int gr = 0; gr < 2; ++gr)
      for (int s = 0; s < 3; ++s) t.sngTaub[u][s][gr] = v[u][gr][s];
  t.strBunken = "SHS永久アンカー工法設計施工指針 第6次";
  t.strHiduke = "(2009年6月　SHS永久アンカー協会)";
  return t;
}

typSK07 DefaultSK07() {
  typSK07 t;
  t.sngTaub = {1.5f, 1.0f};
  t.strBunken = "RSIグラウンドアンカー工法 設計・施工マニュアル";
  t.strHiduke = "(平成23年4月　RSIアンカー協会)";
  return t;
}

typSK08 DefaultSK08() {
  typSK08 t;
  t.sngTaub = 1.0f;
  t.strBunken = "KPアンカー工法　設計・施工マニュアル";
  t.strHiduke = "(平成24年7月 弘和産業(株))";
  return t;
}

typSK09 DefaultSK09() {
  typSK09 t;
  t.strKyodo = {"15", "18", "24", "30", "40以上"};
  // Only index 2, the one labelled "24", has non-zero stresses; the other four strengths start at
  // 0 in both lists.
  t.sngTaub = {0.f, 0.f, 1.6f, 0.f, 0.f};
  t.sngSigmaca = {0.f, 0.f, 5.4f, 0.f, 0.f};
  t.strBunken = {"QSA型永久アンカー工法 設計施工指針", "(平成27年1月 サンスイ・ナビコ(株))"};
  return t;
}

typSK10 DefaultSK10() {
  typSK10 t;
  t.sngTaub = {1.20f, 1.35f};
  t.strBunken = "グラウンドアンカー設計・施工マニュアル　EHDアンカーHP工法";
  t.strHiduke = "(2023年4月 KJS協会)";
  return t;
}

typSK3 DefaultM0() {
  typSK3 t;
  // Lower limit before upper limit for each range, so both ranges start as 5 to 45.
  t.sngVal = {5.f, 45.f, 5.f, 45.f};
  t.strBunken = "グラウンドアンカー設計・施工基準 同解説 P.96";
  t.strHan = "(平成15年8月26日版　地盤工学会)";
  return t;
}

int16_t ReadIni_SK05(typSK05& t) {
  // The lambda's r and t are the reader and table handed over by ReadWithDefaults; its t is the
  // caller's table under the same name. Texts are assigned from the return value, while numbers go
  // through an output argument, and it is the numeric reads that report a missing or unreadable
  // key as a failure.
  return ReadWithDefaults(ExeDataFilePath("SK_05.ini"), t, DefaultSK05, WriteSK05, [](PlainReader& r, typSK05& t) {
    for (int i = 0; i < 3; ++i) t.strKyodo[0][i] = r.Text("設計基準強度重力", Idx("", i));
    for (int i = 0; i < 3; ++i) t.strKyodo[1][i] = r.Text("設計基準強度", Idx("", i));
    for (int i = 0; i < 4; ++i) r.Number("許容付着応力度重力", kSK05Rows[i], t.sngTaub[0][i]);
    for (int i = 0; i < 4; ++i) r.Number("許容付着応力度", kSK05Rows[i], t.sngTaub[1][i]);
    t.strBunken[0] = r.Text("文献", "重力");
    t.strBunken[1] = r.Text("文献", "SI");
  });
}

int16_t ReadIni_SK06(typSK06& t) {
  return ReadWithDefaults(ExeDataFilePath("SK_06.ini"), t, DefaultSK06, WriteSK06, [](PlainReader& r, typSK06& t) {
    // Must visit the same section, key and index combinations as WriteSK06, otherwise values
    // change places between saving and loading.
    for (int u = 0; u < 2; ++u)
      for (int gr = 0; gr < 2; ++gr)
        for (int s = 0; s < 3; ++s) r.Number(SK06Sec(gr, u), kSK06Sheath[s], t.sngTaub[u][s][gr]);
    t.strBunken = r.Text("参考文献", "文献");
    t.strHiduke = r.Text("参考文献", "日付");
  });
}

int16_t ReadIni_SK07(typSK07& t) {
  return ReadWithDefaults(ExeDataFilePath("SK_07.ini"), t, DefaultSK07, WriteSK07, [](PlainReader& r, typSK07& t) {
    r.Number("許容付着応力度", "仮設", t.sngTaub[0]);
    r.Number("許容付着応力度", "永久", t.sngTaub[1]);
    t.strBunken = r.Text("参考文献", "文献");
    t.strHiduke = r.Text("参考文献", "日付");
  });
}

int16_t ReadIni_SK08(typSK08& t) {
  return ReadWithDefaults(ExeDataFilePath("SK_08.ini"), t, DefaultSK08, WriteSK08, [](PlainReader& r, typSK08& t) {
    r.Number("許容付着応力度", "永久", t.sngTaub);
    t.strBunken = r.Text("参考文献", "文献");
    t.strHiduke = r.Text("参考文献", "日付");
  });
}

int16_t ReadIni_SK09(typSK09& t) {
  return ReadWithDefaults(ExeDataFilePath("SK_09.ini"), t, DefaultSK09, WriteSK09, [](PlainReader& r, typSK09& t) {
    for (int i = 0; i < 5; ++i) t.strKyodo[i] = r.Text("グラウトの設計基準強度タイトル", Idx("強度", i));
    for (int i = 0; i < 5; ++i) r.Number("設計基準強度", Idx("τb", i), t.sngTaub[i]);
    for (int i = 0; i < 5; ++i) r.Number("許容圧縮応力度", Idx("σca", i), t.sngSigmaca[i]);
    t.strBunken[0] = r.Text("参考文献", "文献1");
    t.strBunken[1] = r.Text("参考文献", "文献2");
  });
}

int16_t ReadIni_SK10(typSK10& t) {
  return ReadWithDefaults(ExeDataFilePath("SK_10.ini"), t, DefaultSK10, WriteSK10, [](PlainReader& r, typSK10& t) {
    r.Number("許容付着応力度", "24", t.sngTaub[0]);
    r.Number("許容付着応力度", "30", t.sngTaub[1]);
    t.strBunken = r.Text("参考文献", "文献");
    t.strHiduke = r.Text("参考文献", "日付");
  });
}

int16_t ReadIni_M0(typSK3& t) {
  return ReadWithDefaults(ExeDataFilePath("M_0.ini"), t, DefaultM0, WriteM0, [](PlainReader& r, typSK3& t) {
    // Upper limits go to the odd slots and lower limits to the even ones, as in WriteM0.
    r.Number("地すべり力", "上限値", t.sngVal[1]);
    r.Number("地すべり力", "下限値", t.sngVal[0]);
    r.Number("不足水平力", "上限値", t.sngVal[3]);
    r.Number("不足水平力", "下限値", t.sngVal[2]);
    t.strBunken = r.Text("参考文献", "文献");
    t.strHan = r.Text("参考文献", "版");
  });
}

// The public writers differ from the silent creation in ReadWithDefaults only by report = true, so
// a failed save by the caller raises its message.
int16_t WriteIni_SK05(const typSK05& t) { return WriteSK05(ExeDataFilePath("SK_05.ini"), t, true); }
int16_t WriteIni_SK06(const typSK06& t) { return WriteSK06(ExeDataFilePath("SK_06.ini"), t, true); }
int16_t WriteIni_SK07(const typSK07& t) { return WriteSK07(ExeDataFilePath("SK_07.ini"), t, true); }
int16_t WriteIni_SK08(const typSK08& t) { return WriteSK08(ExeDataFilePath("SK_08.ini"), t, true); }
int16_t WriteIni_SK09(const typSK09& t) { return WriteSK09(ExeDataFilePath("SK_09.ini"), t, true); }
int16_t WriteIni_SK10(const typSK10& t) { return WriteSK10(ExeDataFilePath("SK_10.ini"), t, true); }
int16_t WriteIni_M0(const typSK3& t) { return WriteM0(ExeDataFilePath("M_0.ini"), t, true); }

// ---------------------------------------------------------------- SK_1, SK_3, SK_4, SK_5

namespace {
// The order fixes rows 0 to 3 of the SK_1 table.
const char* const kRock[4] = {"硬岩", "軟岩", "風化岩", "土丹"};
// "N1" to "N5". The same keys name the N-value thresholds and the gravel and sand rows of SK_1.
std::string NKey(int i) { return Idx("N", i); }

// Rows of SK_1 in file order: section stem and key of row 0..13.
struct SK1Row {
  std::string section;
  std::string key;
};
// Builds 4 + 5 + 5 = 14 rows: 0 to 3 rock, 4 to 8 gravel, 9 to 13 sand. Reader and writer both
// take the list from here, and its position is the row index of sngTau, so reordering it would
// move the values in memory as well.
std::vector<SK1Row> SK1Rows() {
  std::vector<SK1Row> rows;
  for (int i = 0; i < 4; ++i) rows.push_back({"岩盤", kRock[i]});
  for (int i = 0; i < 5; ++i) rows.push_back({"砂礫", NKey(i)});
  for (int i = 0; i < 5; ++i) rows.push_back({"砂", NKey(i)});
  return rows;
}
}  // namespace

int16_t ReadIni_SK1(typSK1& t) {
  StrictReader r(DataFilePath("SK_1.ini"));
  if (!r.Open()) return 1;
  // Each value is rounded to an integer with halves going to the even side, so 2.5 is stored as 2
  // and 3.5 as 4.
  for (int i = 0; i < 5; ++i) r.LeadingInt("Ｎ値", NKey(i), t.intNchi[i]);
  // Index 0 holds the reference of the bare section and index 1 that of the SI section.
  r.FirstText("参考文献", "文献", t.strBunken[0]);
  r.FirstText("参考文献", "版", t.strHan[0]);
  r.FirstText("参考文献SI", "文献", t.strBunken[1]);
  r.FirstText("参考文献SI", "版", t.strHan[1]);
  const std::vector<SK1Row> rows = SK1Rows();
  // Each entry must hold two numbers, which go to the first index. For u = 1 and row 9 the section
  // is "砂SI" and the key "N1", and the pair fills sngTau[0][9][1] and sngTau[1][9][1]. An entry
  // with one number fails the load instead of leaving half a pair.
  for (int u = 0; u < 2; ++u)
    for (size_t row = 0; row < rows.size(); ++row)
      r.FixedNumbers(Sec(rows[row].section, u), rows[row].key, 2,
                     [&](size_t b, float v) { t.sngTau[b][row][u] = v; });
  r.FirstNumber("粘性土", "粘着力", t.sngNenchaku);
  return r.Ok() ? 0 : 1;
}

int16_t WriteIni_SK1(const typSK1& t) {
  // Writes 14 rows in 2 unit systems, 28 keys of two numbers each, in the order the reader expects
  // within a pair.
  std::vector<KeyWrite> keys;
  const std::vector<SK1Row> rows = SK1Rows();
  for (int u = 0; u < 2; ++u)
    for (size_t row = 0; row < rows.size(); ++row)
      keys.push_back({Sec(rows[row].section, u), rows[row].key,
                      JoinNumbers({t.sngTau[0][row][u], t.sngTau[1][row][u]})});
  return WriteKeys(DataFilePath("SK_1.ini"), keys);
}

// In this file sngVal means "仮設", "永久常時" and the two numbers of "永久地震", in that order. The type is
// shared with M_0, where the same four slots are limits.
int16_t ReadIni_SK3(typSK3& t) {
  StrictReader r(DataFilePath("SK_3.ini"));
  if (!r.Open()) return 1;
  r.FirstText("参考文献", "文献", t.strBunken);
  r.FirstText("参考文献", "版", t.strHan);
  // FixedNumbers with a count of 1 treats a list without items as a failure; FirstNumber would let
  // it pass and leave the slot at its old value.
  r.FixedNumbers("安全率", "仮設", 1, [&](size_t, float v) { t.sngVal[0] = v; });
  r.FixedNumbers("安全率", "永久常時", 1, [&](size_t, float v) { t.sngVal[1] = v; });
  // One entry fills two slots: item 0 goes to sngVal[2] and item 1 to sngVal[3].
  r.FixedNumbers("安全率", "永久地震", 2, [&](size_t i, float v) { t.sngVal[2 + i] = v; });
  return r.Ok() ? 0 : 1;
}

int16_t WriteIni_SK3(const typSK3& t) {
  return WriteKeys(DataFilePath("SK_3.ini"), {{"安全率", "仮設", NumText(t.sngVal[0])},
                                              {"安全率", "永久常時", NumText(t.sngVal[1])},
                                              {"安全率", "永久地震", JoinNumbers({t.sngVal[2], t.sngVal[3]})}});
}

int16_t ReadIni_SK4(typSK4& t) {
  StrictReader r(DataFilePath("SK_4.ini"));
  if (!r.Open()) return 1;
  for (int u = 0; u < 2; ++u) {
    std::string sec = Sec("グラウトの設計基準強度", u);
    // The labels of the two ground classes share one row of four: "大きい地盤" fills slots 0 to 2 and
    // "小さい地盤" slot 3.
    r.Texts(sec, "大きい地盤", 3, [&](size_t i, const std::string& v) { t.strKyodo[u][i] = v; });
    r.Texts(sec, "小さい地盤", 1, [&](size_t, const std::string& v) { t.strKyodo[u][3] = v; });
  }
  r.FirstText("参考文献", "文献", t.strBunken);
  r.FirstText("参考文献", "版", t.strHan);
  // The index order is the reverse of strKyodo: strength first, unit last. The single value for
  // "小さい地盤" again takes position 3, so label strKyodo[u][3] belongs to sngTaub[3][u].
  for (int u = 0; u < 2; ++u) {
    r.FixedNumbers(Sec("定着体", u), "大きい地盤", 3, [&](size_t i, float v) { t.sngTaub[i][u] = v; });
    r.FixedNumbers(Sec("定着体", u), "小さい地盤", 1, [&](size_t, float v) { t.sngTaub[3][u] = v; });
  }
  return r.Ok() ? 0 : 1;
}

int16_t WriteIni_SK4(const typSK4& t) {
  std::vector<KeyWrite> keys;
  for (int u = 0; u < 2; ++u) {
    // The three numbers are listed one by one because they are spread over the first index; the
    // reader demands all three.
    keys.push_back({Sec("定着体", u), "大きい地盤", JoinNumbers({t.sngTaub[0][u], t.sngTaub[1][u], t.sngTaub[2][u]})});
    keys.push_back({Sec("定着体", u), "小さい地盤", NumText(t.sngTaub[3][u])});
  }
  return WriteKeys(DataFilePath("SK_4.ini"), keys);
}

namespace {
// Ties one file entry to its place in the table: kijun selects the element of usrKijun and c the
// last index of sngKeisu.
struct SK5Key {
  int kijun;
  int c;
  const char* section;
  const char* key;
};
// The second standard has no entry for c = 0, so neither reading nor writing touches that column
// of usrKijun[1]. ReadIni_SK5 relies on the first three entries being those of kijun 0 and the
// last two those of kijun 1.
const SK5Key kSK5Keys[5] = {{0, 0, "地盤工学会", "仮設"},
                            {0, 1, "地盤工学会", "永久常時"},
                            {0, 2, "地盤工学会", "永久地震"},
                            {1, 1, "日本建築学会", "緊張力導入時"},
                            {1, 2, "日本建築学会", "定着完了時"}};
}  // namespace

int16_t ReadIni_SK5(typSK5& t) {
  StrictReader r(DataFilePath("SK_5.ini"));
  if (!r.Open()) return 1;
  // Reads the two numbers of one entry; the item number is the first index of sngKeisu. The entry
  // "永久地震" thus fills sngKeisu[0][2] and sngKeisu[1][2] of usrKijun[0].
  auto pair = [&](const SK5Key& k) {
    r.FixedNumbers(k.section, k.key, 2, [&](size_t f, float v) { t.usrKijun[k.kijun].sngKeisu[f][k.c] = v; });
  };
  for (int i = 0; i < 3; ++i) pair(kSK5Keys[i]);
  r.FirstText("参考文献／地盤工学会", "文献", t.usrKijun[0].strBunken);
  r.FirstText("参考文献／地盤工学会", "版", t.usrKijun[0].strHan);
  for (int i = 3; i < 5; ++i) pair(kSK5Keys[i]);
  r.FirstText("参考文献／日本建築学会", "文献", t.usrKijun[1].strBunken);
  r.FirstText("参考文献／日本建築学会", "版", t.usrKijun[1].strHan);
  return r.Ok() ? 0 : 1;
}

int16_t WriteIni_SK5(const typSK5& t) {
  std::vector<KeyWrite> keys;
  // The order of the keys has no bearing on their place in the table, so one loop covers both
  // standards; the references are not written.
  for (const SK5Key& k : kSK5Keys) {
    const typSK5Std& s = t.usrKijun[k.kijun];
    keys.push_back({k.section, k.key, JoinNumbers({s.sngKeisu[0][k.c], s.sngKeisu[1][k.c]})});
  }
  return WriteKeys(DataFilePath("SK_5.ini"), keys);
}

// ---------------------------------------------------------------- M_1 to M_3

int16_t ReadIni_M1(int16_t& intRe) {
  StrictReader r(DataFilePath("M_1.ini"));
  if (!r.Open()) return 1;
  // A text other than the two known words leaves intRe as the caller passed it, so the caller
  // should set it beforehand.
  r.YesNo("その他", "置換", intRe);
  return r.Ok() ? 0 : 1;
}

int16_t ReadIni_M2(typM2l& t) {
  StrictReader r(DataFilePath("M_2.ini"));
  if (!r.Open()) return 1;
  r.FirstNumber("アンカー体定着長", "下限値", t.sngLow);
  r.FirstNumber("アンカー体定着長", "上限値", t.sngUpp);
  r.YesNo("その他", "再計算", t.intReCal);
  r.FirstText("参考文献", "文献", t.strRef[0]);
  r.FirstText("参考文献", "版", t.strRef[1]);
  return r.Ok() ? 0 : 1;
}

// Shares typM2l with M_2 but has no "再計算" entry, so intReCal keeps the value it had.
int16_t ReadIni_M3(typM2l& t) {
  StrictReader r(DataFilePath("M_3.ini"));
  if (!r.Open()) return 1;
  r.FirstNumber("アンカー自由長", "下限値", t.sngLow);
  r.FirstNumber("アンカー自由長", "上限値", t.sngUpp);
  r.FirstText("参考文献", "文献", t.strRef[0]);
  r.FirstText("参考文献", "版", t.strRef[1]);
  return r.Ok() ? 0 : 1;
}

namespace {
// Inverse of StrictReader::YesNo. Every non-zero value is written as "する" and therefore reads back
// as 1, even if it was -1.
const char* YesNoText(int16_t v) { return v == 0 ? "しない" : "する"; }
}  // namespace

int16_t WriteIni_M1(int16_t intRe) {
  return WriteKeys(DataFilePath("M_1.ini"), {{"その他", "置換", YesNoText(intRe)}});
}

int16_t WriteIni_M2(const typM2l& t) {
  return WriteKeys(DataFilePath("M_2.ini"), {{"アンカー体定着長", "下限値", NumText(t.sngLow)},
                                             {"アンカー体定着長", "上限値", NumText(t.sngUpp)},
                                             {"その他", "再計算", YesNoText(t.intReCal)}});
}

int16_t WriteIni_M3(const typM2l& t) {
  return WriteKeys(DataFilePath("M_3.ini"), {{"アンカー自由長", "下限値", NumText(t.sngLow)},
                                             {"アンカー自由長", "上限値", NumText(t.sngUpp)}});
}

// ---------------------------------------------------------------- RSI_Tta

namespace {
const char* const kTtaSec = "インジェクションパイプとグラウトの許容付着力";
}

// Slots 1 and 2 are used so that the index equals the number in the keys "τta1" and "τta2"; slot 0
// is not set.
void SetDefault_RSITta() {
  g.sngTauTa[1] = 0.5f;
  g.sngTauTa[2] = 0.75f;
}

// Takes its values from the live table g, not from an argument, so g has to be filled before the
// call. It writes silently and drops the result, so a caller learns nothing of a failure.
void WriteIni_RSITta() {
  std::vector<KeyWrite> keys;
  for (int i = 1; i <= 2; ++i) keys.push_back({kTtaSec, "τta" + std::to_string(i), NumText(g.sngTauTa[i])});
  WriteKeys(DataFilePath("RSI_Tta.ini"), keys, false);
}

void ReadIni_RSITta() {
  std::string path = DataFilePath("RSI_Tta.ini");
  if (!FileExists(path)) {
    // Must come before the write, which saves whatever g holds at that moment.
    SetDefault_RSITta();
    if (!path.empty()) WriteIni_RSITta();
    return;
  }
  const profile::ProfileSnapshot file(path);
  // The try block lies inside the loop, so an unreadable "τta1" does not keep "τta2" from being
  // read.
  for (int i = 1; i <= 2; ++i) {
    std::string v = ReadIniText(file, kTtaSec, "τta" + std::to_string(i));
    try {
      g.sngTauTa[i] = vb::CSng(v);
    } catch (const vb::VbError&) {
      // Unreadable values keep what the table held; the dialog lists
      // reference values only.
    }
  }
}

// ---------------------------------------------------------------- confirmations

namespace {
// The hook lives in a function-local static, so it is constructed on first use and is ready even
// if another source registers one during its own static initialisation.
std::function<void()>& ChangedHook() {
  static std::function<void()> hook;
  return hook;
}
template <class T>
int16_t Commit(int16_t result, T& live, const T& edited) {
  // A failed write leaves the live table untouched and does not call the hook, so memory never
  // runs ahead of a save that did not happen.
  if (result != 0) return result;
  live = edited;
  // Called after the assignment, so the hook already sees the new table. The test is needed
  // because calling an empty std::function throws.
  if (ChangedHook()) ChangedHook()();
  return result;
}
}  // namespace

// There is one hook at a time: a new one replaces the old, and an empty function turns the
// notification off.
void SetTablesChangedHook(std::function<void()> hook) { ChangedHook() = std::move(hook); }

// The arguments are evaluated before Commit runs, so the file is written first. The same flag
// picks the file and the live table; the conditional yields a reference to g, not a copy, which
// lets Commit assign to it.
int16_t UpdateIni_KTB(const typKTB& pair, int16_t methodFlag) {
  return Commit(WriteIni_KTB(pair, methodFlag), methodFlag == 0 ? g.usrKTB : g.usrSUPERMC, pair);
}
int16_t UpdateIni_SK00(const typSK00& t) { return Commit(WriteIni_SK00(t), g.usrSK00, t); }
int16_t UpdateIni_SK01(const typSK01& t) { return Commit(WriteIni_SK01(t), g.usrSK01, t); }
int16_t UpdateIni_SK02(const typSK02& t) { return Commit(WriteIni_SK02(t), g.usrSK02, t); }
int16_t UpdateIni_SK03(const typSK03& t) { return Commit(WriteIni_SK03(t), g.usrSK03, t); }
int16_t UpdateIni_SK06(const typSK06& t) { return Commit(WriteIni_SK06(t), g.usrSK06, t); }
int16_t UpdateIni_SK07(const typSK07& t) { return Commit(WriteIni_SK07(t), g.usrSK07, t); }
int16_t UpdateIni_SK08(const typSK08& t) { return Commit(WriteIni_SK08(t), g.usrSK08, t); }
int16_t UpdateIni_SK09(const typSK09& t) { return Commit(WriteIni_SK09(t), g.usrSK09, t); }
int16_t UpdateIni_SK10(const typSK10& t) { return Commit(WriteIni_SK10(t), g.usrSK10, t); }
int16_t UpdateIni_SK1(const typSK1& t) { return Commit(WriteIni_SK1(t), g.usrSK1, t); }
int16_t UpdateIni_SK3(const typSK3& t) { return Commit(WriteIni_SK3(t), g.usrSK3, t); }
int16_t UpdateIni_SK4(const typSK4& t) { return Commit(WriteIni_SK4(t), g.usrSK4, t); }
int16_t UpdateIni_SK5(const typSK5& t) { return Commit(WriteIni_SK5(t), g.usrSK5, t); }
int16_t UpdateIni_M0(const typSK3& t) { return Commit(WriteIni_M0(t), g.usrM0, t); }
// The live value receives intRe as passed, while the file stores only yes or no.
int16_t UpdateIni_M1(int16_t intRe) { return Commit(WriteIni_M1(intRe), g.usrM1, intRe); }
int16_t UpdateIni_M2(const typM2l& t) { return Commit(WriteIni_M2(t), g.usrM2, t); }
int16_t UpdateIni_M3(const typM2l& t) { return Commit(WriteIni_M3(t), g.usrM3, t); }

}  // namespace basAncIni
