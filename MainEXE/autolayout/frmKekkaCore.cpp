#include "MainEXE/autolayout/frmKekkaCore.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "platform/vb/vb.h"
#include "reaction/report/out/ReportOut.h"

namespace autolayout {

void frmKekkaCore::ApplyCost(LayoutCase& c, const CaseCost& g, bool ijikanri) {
  KekkaLen& L = c.len;
  const int16_t e = c.kekka.ErrNo;
  const bool ancErr = e != 0 && e < 7;
  L.AncKingaku = g.lngSumAnc < 0 || ancErr ? -1 : g.lngSumAnc;
  L.HanSuuryou = g.sglSuryoFrame;
  L.HanKingaku = g.lngSumFrame < 0 || e != 0 ? -1 : g.lngSumFrame;
  L.IjiKingaku = ijikanri && g.lngSumIjikanri >= 0 ? g.lngSumIjikanri : -1;
  if (g.sglSumAncDay >= 0 && !ancErr)
    L.AncNissuu = g.sglSumAncDay;
  else
    L.AncNissuu = g.sglSumAncDay == kNotComputed ? kNotComputed : -1;
  L.HanNissuu = g.sglSumFrameDay >= 0 && e == 0 ? g.sglSumFrameDay : -1;
  if (L.AncNissuu != kNotComputed && L.AncNissuu != -1 && g.sglSumFrameDay != -1)
    L.GoukeiNissuu = g.sglSumAncDay + g.sglSumFrameDay;
  else
    L.GoukeiNissuu = kNotComputed;
  // Only the shares the list shows are marked.
  L.CostIncomplete = static_cast<uint8_t>((g.ancIncomplete && !ancErr ? 1 : 0) | (g.frameIncomplete && e == 0 ? 2 : 0) |
                                          (g.ijiIncomplete && ijikanri ? 4 : 0));
}

namespace {

// A Single is shown by its own digits (4.45 to "4.5"), not by those of the
// Double it widens to (4.4499998 to "4.4").
template <class V>
KekkaCell Num(V v, const char* pattern) {
  KekkaCell c;
  c.number = true;
  c.value = static_cast<double>(v);
  if constexpr (std::is_same_v<V, float>)
    c.text = vb::Format(v, pattern);
  else
    c.text = vb::Format(static_cast<double>(v), pattern);
  return c;
}
KekkaCell TextCell(std::string s, int32_t color = 0, int16_t align = -1) {
  KekkaCell c;
  c.text = std::move(s);
  c.foreColor = color;
  c.align = align;
  return c;
}
KekkaCell Mark(const char* s) {
  KekkaCell c = TextCell(s, kRed, 0);
  c.textCell = true;
  return c;
}
// At least two digits of a whole number.
// The sizes are Singles, and a Single times or by a whole number stays one.
std::string Two(float v) { return vb::Format(vb::Val(vb::Format(v, "#0")), "00"); }

}  // namespace

KekkaRow frmKekkaCore::FillRow(LayoutCase& c, int j, const KekkaOptions& o) {
  KekkaRow r{};
  const TypKekka& k = c.kekka;
  KekkaLen& L = c.len;
  AutoHanKekka& h = c.han;
  const bool ancErr = k.ErrNo != 0 && k.ErrNo < 7;
  const int16_t hanType = static_cast<int16_t>(o.typeHan + 1);

  r[19] = Num(j, "0");
  r[2] = Num(k.Dansuu, "0");
  r[3] = Num(k.Kankaku, "0.00");
  r[4] = Num(k.Anckeikaku, "0.0");
  if (k.AncRyoku != 0) r[5] = Num(k.AncRyoku, "0.0");
  r[6] = TextCell(k.Syubetu);

  // Reaction-body grade.
  KekkaCell grade = TextCell("", 0, 0);
  grade.textCell = true;
  if (ancErr) {
  } else if (IsNiji(o.typeHan)) {
    grade.text = h.GradeText;
  } else if (o.typeHan == 5) {
    if (h.Size3 != 0)
      grade.text = "RC" + Two(h.Size4 * 10.0f) + Two(h.Size3 / 10.0f) + ",BP" + Two(h.Size1 * 100.0f) + Two(h.Size2 * 1000.0f);
  } else if (h.Size1 != 0 || h.Size2 != 0) {
    if (h.Size3 != 0) {
      if (IsHeibanUniversal(o.typeHan) || hanType == 4)
        grade.text = vb::Format(h.Size1, "0.00") + "×" + vb::Format(h.Size2, "0.00");
      else
        grade.text = vb::Format(h.Size3, "###") + "×" + vb::Format(h.Size4, "###");
    } else {
      grade.text = "   -   ";
    }
  }
  r[31] = grade;

  // Anchor columns.
  if (ancErr) {
    r[7] = TextCell(k.Tendon, kRed);
    L.JiyuutyouLen = 0;
    L.AncLen = 0;
    L.AncLen10m = 0;
  } else {
    r[7] = TextCell(k.Tendon);
    r[8] = k.Tei_lsa > 0 ? Num(k.Tei_lsa, "0.00") : TextCell("－");
    r[9] = k.Tei_la > 0 ? Num(k.Tei_la, "0.00") : TextCell("－");
    if (k.Kettei_La > 0) r[10] = Num(k.Kettei_La, "0.0");
    if (L.JiyuutyouLen > 0) r[11] = Num(L.JiyuutyouLen, "0.00");
    if (L.TaityouLen > 0) r[12] = Num(L.TaityouLen, "0.0");
    if (L.AncLen > 0) r[13] = Num(L.AncLen, "0.00");
    if (L.AncLen10m > 0) r[14] = Num(L.AncLen10m, "0.00");
  }

  // Amounts in thousands of yen.
  double A = 0;
  if (L.AncLen10m > 0 && L.AncKingaku != -1) {
    A = vb::Int(L.AncKingaku / 1000.0);
    r[15] = Num(A, "#,##0");
  } else {
    L.AncKingaku = -1;
  }
  const double H = L.HanKingaku == -1 ? 0 : vb::Int(L.HanKingaku / 1000.0);
  const double M = o.ijikanri && L.IjiKingaku != -1 ? vb::CLng(L.IjiKingaku / 1000.0) : 0;
  double T;
  if (o.ijikanri)
    T = L.AncKingaku != -1 && L.HanKingaku != -1 && L.IjiKingaku != -1 ? A + H + M : 0;
  else
    T = L.AncKingaku != -1 && L.HanKingaku != -1 ? A + H : 0;
  const bool hasQ = h.Size1 != 0 && L.HanSuuryou >= 0 && h.IsFit;
  const char* qFormat = hanType == 1 || hanType == 2 || hanType == 5 ? "0.00" : "0";

  if (L.AncLen10m != 0) {
    if (k.ErrNo == 7 && hasQ) {
      r[16] = Mark("角度OUT");
    } else if (k.ErrNo == 11 && hasQ) {
      r[16] = Mark("境界OUT");
    } else if (!h.IsFit) {
      if (k.ErrNo == 8) h.GradeText = "張出不可";
      if (k.ErrNo == 9) h.GradeText = "許容規格なし";
      if (k.ErrNo == 10) h.GradeText = "配置規格なし";
      r[31] = Mark("");
      r[31].text = h.GradeText;
      if (H != 0) r[17] = Num(H, "#,##0");
    } else {
      if (hasQ) r[16] = Num(L.HanSuuryou, qFormat);
      if (L.HanNissuu != -1 && L.HanNissuu != kNotComputed) r[29] = Num(L.HanNissuu, "0.0");
      if (L.GoukeiNissuu != kNotComputed) r[30] = Num(L.GoukeiNissuu, "0.0");
      if (H != 0) r[17] = Num(H, "#,##0");
    }
    if (L.IjiKingaku != -1 && M != 0) r[26] = Num(M, "#,##0");
    if (T != 0) r[18] = Num(T, "#,##0");
    // An estimate that could not price a row: the amount it left out and the
    // total say so.
    if (L.CostIncomplete != 0) {
      bool marked = false;
      auto mark = [&](uint8_t bit, int32_t amount, size_t col) {
        if ((L.CostIncomplete & bit) == 0 || amount != -1) return;
        r[col] = Mark(kCostIncomplete);
        marked = true;
      };
      mark(1, L.AncKingaku, 15);
      mark(2, L.HanKingaku, 17);
      mark(4, L.IjiKingaku, 26);
      if (marked) r[18] = Mark(kCostIncomplete);
    }
    r[27] = Num(L.AncNissuu, "0.0");
    if (L.AncNissuu != -1 && L.AncNissuu != kNotComputed) r[28] = Num(L.AncNissuu, "0.0");
  }

  r[20] = Num(h.Size1, "0.000");
  r[21] = Num(h.Size2, "0.000");
  r[22] = Num(h.Size3, "0.000");
  r[23] = Num(h.Size4, "0.000");
  r[24] = Num(j + 1, "0");
  r[25] = TextCell(h.GradeText);
  return r;
}

std::vector<int> frmKekkaCore::SortOrder(const std::vector<KekkaRow>& rows, const std::array<SortKey, 3>& keys) {
  std::vector<int> idx(rows.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
  std::vector<SortKey> used;
  for (const SortKey& k : keys)
    if (k.col >= 1 && k.col <= kBaseCols) used.push_back(k);
  std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
    for (const SortKey& k : used) {
      const KekkaCell& x = rows[static_cast<size_t>(a)][static_cast<size_t>(k.col)];
      const KekkaCell& y = rows[static_cast<size_t>(b)][static_cast<size_t>(k.col)];
      const bool ex = x.text.empty(), ey = y.text.empty();
      if (ex != ey) return ey;  // empty cells last either way
      if (ex) continue;
      int cmp;
      if (x.number && y.number)
        cmp = x.value < y.value ? -1 : x.value > y.value ? 1 : 0;
      else
        cmp = x.text < y.text ? -1 : x.text > y.text ? 1 : 0;
      if (cmp == 0) continue;
      return k.order == 0 ? cmp < 0 : cmp > 0;
    }
    return false;
  });
  return idx;
}

int frmKekkaCore::FirstDesignedRow(const std::vector<KekkaRow>& rows, const std::vector<LayoutCase>& cases) {
  for (size_t r = 0; r < rows.size(); ++r) {
    const double k = rows[r][19].value;
    if (k < 0 || k >= static_cast<double>(cases.size())) continue;
    const int16_t err = cases[static_cast<size_t>(k)].kekka.ErrNo;
    // Codes 1 to 6 are the anchor marks; 7 and above mark the reaction body
    // of a designed anchor.
    if (err == 0 || err >= 7) return static_cast<int>(r) + 1;
  }
  return rows.empty() ? 0 : 1;
}

std::array<KekkaCell, kKekkaCols + 1> frmKekkaCore::MirrorKekka(const KekkaRow& r) {
  std::array<KekkaCell, kKekkaCols + 1> m{};
  for (int i = 1; i <= 8; ++i) m[static_cast<size_t>(i)] = r[static_cast<size_t>(i + 7)];
  const KekkaCell& d = r[27];
  if (!d.text.empty() && vb::Val(d.text) == -1)
    m[9] = TextCell("-", 0, 1), m[9].textCell = true;
  else
    m[9] = r[28];
  m[10] = r[16];
  m[11] = r[17];
  m[12] = r[29];
  m[13] = r[26];
  return m;
}

std::array<KekkaCell, kTotalCols + 1> frmKekkaCore::MirrorTotal(const KekkaRow& r) {
  std::array<KekkaCell, kTotalCols + 1> m{};
  m[1] = r[18];
  m[2] = r[30];
  // Text only: the colours and kinds stay those of the total grid.
  m[1].foreColor = m[2].foreColor = 0;
  return m;
}

std::string frmKekkaCore::BaseHeader(int col, int line, int16_t typeHan, int16_t unit) {
  const int16_t t = static_cast<int16_t>(typeHan + 1);
  struct H {
    const char* l0;
    const char* l3;
  };
  static const H kCols[8] = {{"", ""},
                             {"指定", ""},
                             {"段数", "m(段)"},
                             {"水平\n間隔", "a(m)"},
                             {"ｱﾝｶｰ\n傾角", "α(°)"},
                             {"設計\nｱﾝｶｰ力", "Td(kN/本)"},
                             {"ｱﾝｶｰ種別", ""},
                             {"ﾃﾝﾄﾞﾝ規格", ""}};
  if (col == 5 && line == 3) return "Td" + hanreport::UnitLabel("（tf／本）", unit);
  if (col >= 1 && col <= 7) return line == 0 ? kCols[col].l0 : line == 3 ? kCols[col].l3 : "";
  if (col == 31) {
    const char* type = "(呼び名)";
    const char* unit = "－";
    if (t == 1 || t == 2 || t == 5) type = "(断面形状)", unit = "(mm)";
    else if (t == 3 || t == 4 || t == 25) type = "(縦長×横長)", unit = "(m)";
    else if (t == 6) type = "(RC,BP)";
    if (line == 0) return std::string("反力体規格\n") + type;
    if (line == 3) return unit;
  }
  return "";
}

std::string frmKekkaCore::KekkaHeader(int col, int line, int16_t typeHan) {
  const int16_t t = static_cast<int16_t>(typeHan + 1);
  static const char* kLines[14][4] = {
      {"", "", "", ""},
      {"1本当り ｱﾝｶｰ体長", "ｱﾝｶｰ体長(計算値)", "", "lsa(m)"},
      {"", "", "", "la(m)"},
      {"", "(決定値)", "", "La(m)"},
      {"1断面当り ｱﾝｶｰ長", "自由長", "", "lf(m)"},
      {"", "ｱﾝｶｰ体長", "", "La(m)"},
      {"", "合計", "", "L(m)"},
      {"施工延長 １０.０m当り 参考工費", "ｱﾝｶｰ", "ｱﾝｶｰ長", "(m)"},
      {"", "", "金額", "(千円)"},
      {"", "", "施工日数", "(日)"},
      {"", "反力体", "数量", ""},
      {"", "", "金額", "(千円)"},
      {"", "", "施工日数", "(日)"},
      {"", "維持管理", "金額", "(千円)"},
  };
  if (col < 1 || col > kKekkaCols || line < 0 || line > 3) return "";
  if (col == 10 && line == 3) return t == 1 || t == 2 ? "(m)" : t == 5 ? "(㎡)" : "(基)";
  return kLines[col][line];
}

std::string frmKekkaCore::TotalHeader(int col, int line) {
  if (col == 1) return line == 1 ? "金額" : line == 3 ? "(千円)" : "";
  if (col == 2) return line == 1 ? "施工日数" : line == 3 ? "(日)" : "";
  return "";
}

bool frmKekkaCore::BaseHidden(int col) { return col >= 8 && col <= 30; }
bool frmKekkaCore::KekkaHidden(int col, const KekkaOptions& o) {
  if (col == 13) return !o.ijikanri;
  if (col == 9 || col == 12) return !o.dayConstruct;
  return false;
}
bool frmKekkaCore::TotalHidden(int col, const KekkaOptions& o) { return col == 2 && !o.dayConstruct; }
int frmKekkaCore::KekkaLastCol(const KekkaOptions& o) { return o.ijikanri ? 13 : o.dayConstruct ? 12 : 11; }

std::string frmKekkaCore::RemoveLineFeed(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), '\n'), s.end());
  return s;
}

std::string frmKekkaCore::CopyText(const std::vector<KekkaRow>& rows, int checked, const KekkaOptions& o) {
  if (rows.empty()) return "";
  std::string out;
  for (int h = 0; h <= 3; ++h) {
    out += h == 0 ? "No.\t" : "\t";
    for (int c = 1; c <= kBaseCols; ++c)
      if (!BaseHidden(c)) out += RemoveLineFeed(BaseHeader(c, h, o.typeHan, o.unit)) + "\t";
    for (int c = 1; c <= kKekkaCols; ++c)
      if (!KekkaHidden(c, o)) out += RemoveLineFeed(KekkaHeader(c, h, o.typeHan)) + "\t";
    for (int c = 1; c <= kTotalCols; ++c)
      if (!TotalHidden(c, o)) out += RemoveLineFeed(TotalHeader(c, h)) + "\t";
    out += "\n";
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    out += std::to_string(i + 1) + "\t";
    out += (static_cast<int>(i) == checked ? "●" : "") + std::string("\t");
    for (int c = 2; c <= kBaseCols; ++c)
      if (!BaseHidden(c)) out += rows[i][static_cast<size_t>(c)].text + "\t";
    const auto k = MirrorKekka(rows[i]);
    for (int c = 1; c <= kKekkaCols; ++c)
      if (!KekkaHidden(c, o)) out += k[static_cast<size_t>(c)].text + "\t";
    const auto t = MirrorTotal(rows[i]);
    for (int c = 1; c <= kTotalCols; ++c)
      if (!TotalHidden(c, o)) out += t[static_cast<size_t>(c)].text + "\t";
    out += "\n";
  }
  return out;
}

}  // namespace autolayout
