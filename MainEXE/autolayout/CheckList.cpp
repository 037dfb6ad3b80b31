/*
 * Builds the check list workbook from a template: one anchor sheet, then a reaction-body sheet for
 * each slope range that holds rows. Write parses the template, fills the pages in memory and puts
 * them into the book at the end. Cells are addressed by template row numbers through Rows, which
 * shifts them as unused rows are deleted; the writers therefore work from top to bottom.
 * RangeWriter composes a body sheet from blocks whose start rows depend on the kind. SheetNames
 * follows the same choices as Write, so the two have to change together.
 */
#include "MainEXE/autolayout/CheckList.h"

#include <cmath>
#include <type_traits>
#include <utility>

#include "anchor/calc/engine/clsAnchor.h"
#include "platform/excel/Excel.h"
#include "platform/vb/vb.h"

namespace checklist {

namespace {

constexpr const char* kFont = "ＭＳ Ｐゴシック";
constexpr double kFontSize = 10;
constexpr const char* kDash = "－";
// Compared for exact equality in Section, where a length holding this value is shown as a dash.
constexpr float kNotEntered = -1E+38f;

// Column numbers start at 1, as the cells of a template page are addressed.
enum Col { A = 1, B, C, D, E, F, G, H };

// Writes a template sheet by its template row numbers: a deleted row takes
// the rows below up, and later rows are found where they moved to.
class Rows {
 public:
  explicit Rows(excel::TemplatePage& p) : p_(p) {}
  // The total of deleted rows is subtracted whatever t is, so t must lie below the rows deleted so
  // far. After Delete(6), template row 7 is found at sheet row 6, but row 5 would wrongly come out
  // as 4; finish a row before deleting one beneath it.
  int Row(int t) const { return t - deleted_; }
  int Deleted() const { return deleted_; }
  void Delete(int t, int n = 1) {
    p_.DeleteRows(Row(t), n);
    deleted_ += n;
  }
  excel::TemplatePage::Cell& Cell(int t, int col) { return p_.At(Row(t), col); }
  void Text(int t, int col, const std::string& s) { Cell(t, col).text = s; }
  // The value as the pattern shows it, kept as a number. A Single is shown
  // by its own digits (1.05 to "1.1"), not by those of the Double it widens
  // to (1.0499999523 to "1.0").
  template <class V>
  void Num(int t, int col, V v, const char* pattern) {
    excel::TemplatePage::Cell& c = Cell(t, col);
    if constexpr (std::is_same_v<V, float>)
      c.text = vb::Format(v, pattern);
    else
      c.text = vb::Format(static_cast<double>(v), pattern);
    c.format.numFormat = pattern;
  }
  // The value as held.
  // A Double that holds a Single shows the Single's digits.
  void Raw(int t, int col, double v) {
    // A value that survives the trip through Single and back is taken for a widened Single. 0.1f
    // held in a Double is about 0.10000000149 and is shown as 0.1; the Double 0.1 changes on the
    // way and is printed as a Double. Infinite values and NaN skip the test.
    const bool single = std::isfinite(v) && static_cast<double>(static_cast<float>(v)) == v;
    Cell(t, col).text = single ? vb::CStr(static_cast<float>(v)) : vb::CStr(v);
  }
  void Raw(int t, int col, float v) { Cell(t, col).text = vb::CStr(v); }
  void Raw(int t, int col, int32_t v) { Cell(t, col).text = std::to_string(v); }
  // The template names SI units; a gravitational project's value is in the
  // unit of the same name in tf and kgf/cm2.
  void GravitationalUnit(int t, int col) {
    static constexpr std::pair<const char*, const char*> kUnits[] = {
        {"kN/m", "tf/m"}, {"kN/本", "tf/本"}, {"kN/m2", "tf/m2"}, {"N/mm2", "kgf/cm2"}};
    // The match is on the whole cell text, so a unit outside the table, or one already changed, is
    // left as it stands.
    std::string& u = Cell(t, col).text;
    for (const auto& [si, grav] : kUnits)
      if (u == si) {
        u = grav;
        return;
      }
  }
  void Dash(int t, int col) {
    excel::TemplatePage::Cell& c = Cell(t, col);
    c.text = kDash;
    c.format.align = 2;
  }

 private:
  excel::TemplatePage& p_;
  int deleted_ = 0;
};

// ------------------------------------------------------------ anchor sheet

std::string StandardsBody(int16_t kekkaType, uint8_t assType) {
  // The result type decides first; only types outside 3 to 8 fall back on the standard chosen in
  // the project. An unknown standard gives an empty name.
  switch (kekkaType) {
    case 3: case 4: case 8: return "SSLアンカー協会";
    case 5: case 6: case 7: return "地盤工学会";
    default: return assType == 0 ? "地盤工学会" : assType == 1 ? "日本建築学会" : "";
  }
}

std::string AncTypeName(int16_t ancType) {
  switch (ancType) {
    case 2: return "摩擦圧縮型";
    case 3: case 22: return "荷重分散型";
    case 4: case 23: return "周面摩擦先端圧縮型";
    case 8: return "スパイラル補強圧縮型";
    case 11: return "圧縮型";
    case 17: case 18: return "拡孔支圧型";
    default: return "摩擦引張型";
  }
}

// Cell borders of the length table, edge by edge, so that a later rule
// wins on an edge two cells share.
class Edges {
 public:
  // Each edge is stored once, however many cells touch it. A table of 3 rows and 6 columns has 4 x
  // 6 = 24 horizontal edges and 3 x 7 = 21 vertical ones.
  Edges(int r1, int c1, int r2, int c2)
      : r1_(r1), c1_(c1), rows_(r2 - r1 + 1), cols_(c2 - c1 + 1),
        h_(static_cast<size_t>((rows_ + 1) * cols_)), v_(static_cast<size_t>(rows_ * (cols_ + 1))) {}
  // Every side of every cell of the range.
  void All(int ra, int ca, int rb, int cb, int16_t s) {
    for (int r = ra; r <= rb; ++r)
      for (int c = ca; c <= cb; ++c) {
        Top(r, c) = Top(r + 1, c) = s;
        Left(r, c) = Left(r, c + 1) = s;
      }
  }
  // The outline of the range.
  void Around(int ra, int ca, int rb, int cb, int16_t s) {
    for (int c = ca; c <= cb; ++c) Top(ra, c) = Top(rb + 1, c) = s;
    for (int r = ra; r <= rb; ++r) Left(r, ca) = Left(r, cb + 1) = s;
  }
  // Writes a shared edge to both neighbours, as the bottom of one cell and the top of the next, so
  // that they cannot disagree.
  void Apply(excel::TemplatePage& p) {
    for (int r = r1_; r < r1_ + rows_; ++r)
      for (int c = c1_; c < c1_ + cols_; ++c) {
        excel::CellFormat& f = p.At(r, c).format;
        f.border = 0;
        f.top = Top(r, c);
        f.bottom = Top(r + 1, c);
        f.left = Left(r, c);
        f.right = Left(r, c + 1);
      }
  }

 private:
  int16_t& Top(int r, int c) { return h_[static_cast<size_t>((r - r1_) * cols_ + (c - c1_))]; }
  int16_t& Left(int r, int c) { return v_[static_cast<size_t>((r - r1_) * (cols_ + 1) + (c - c1_))]; }
  // These must stay declared before h_ and v_: members are initialised in declaration order, and
  // the vector sizes are computed from rows_ and cols_.
  int r1_, c1_, rows_, cols_;
  std::vector<int16_t> h_, v_;
};

void AlignCell(excel::TemplatePage& p, int row, int col, const std::string& text, int16_t align,
               const char* pattern = nullptr) {
  excel::TemplatePage::Cell& c = p.At(row, col);
  c.text = text;
  c.format.align = align;
  if (pattern) c.format.numFormat = pattern;
}

// Takes a sheet row, not a template row: s is the first length row after all deletions. The total
// row comes straight after the n lengths.
void LengthTable(excel::TemplatePage& p, int s, const AnchorSource& a) {
  const int n = static_cast<int>(a.lengths.size());
  double total = 0;  // of the lengths as the cells hold them
  for (int i = 0; i < n; ++i) {
    const LengthRow& l = a.lengths[static_cast<size_t>(i)];
    const int r = s + i;
    AlignCell(p, r, C, std::to_string(i + 1), 2);
    AlignCell(p, r, D, vb::Format(l.freeLen, "0.00"), 3, "0.00");
    AlignCell(p, r, E, vb::Format(a.kekka.Kettei_La, "0.0"), 3, "0.0");
    AlignCell(p, r, F, vb::Format(l.ancLen, "0.00"), 3, "0.00");
    AlignCell(p, r, G, "□", 2);
    // Adding the rounded figures keeps the stored total equal to what the formula yields. Two
    // lengths of 10.004 are shown as 10.00 each and total 20.00, whereas their exact sum would be
    // shown as 20.01.
    total += vb::Val(vb::Format(l.ancLen, "0.00"));
  }
  const int t = s + n;
  AlignCell(p, t, E, "合計", 3);
  // For s = 40 and three lengths the total stands in row 41 + 2 = 43 and the formula is
  // =SUM(F40:F42). The result set below is the value kept beside it.
  AlignCell(p, t, F, "=SUM(F" + std::to_string(s) + ":F" + std::to_string(t - 1) + ")", 3, "0.00");
  p.At(t, F).result = total;
  AlignCell(p, t, G, "□", 2);
  // The order of the rules matters, as a later one replaces an earlier one on a common edge: the
  // hairline over the total's label takes the place of the thin line under the last length, and
  // the medium outline is laid last to hold on all four sides.
  Edges e(s, C, t, H);
  if (n > 0) e.All(s, C, t - 1, H, excel::kBorderThin);
  e.Around(t, C, t, E, excel::kBorderHair);
  e.All(t, F, t, H, excel::kBorderThin);
  e.Around(s, C, t, H, excel::kBorderMedium);
  e.Apply(p);
}

void WriteAncSheet(excel::TemplatePage& p, const AnchorSource& a) {
  const typANCINF& anc = a.anc;
  const TypKekka& k = a.kekka;
  const int type = k.intKekkaType;
  // Unit index 1 reads element 1 of the ground conditions, and other indexes read element 0.
  const typCOND& cond = anc.usrCond[a.unitIndex == 1 ? 1 : 0];
  const clsAnchor calc;
  // The units are converted before the first deletion, while template and sheet rows still agree;
  // the values follow in ascending row order.
  Rows w(p);
  // Pr, Td, the bond stress and the anchorage friction are in the project's
  // units (an RSI friction in the RSI's own).
  if (a.unitIndex != 1)
    for (int t : {5, 22, 26, 28})
      if (t != 28 || type != 5) w.GravitationalUnit(t, G);
  w.Text(4, D, calc.GetStringAnteiCalc(anc));
  if (anc.intPrCalcType == 1) w.Text(5, B, "必要抑止力（滑動減算）");
  w.Num(5, F, calc.GetPr(anc), "0.0");
  if (calc.isEnabledPFs(anc)) w.Num(6, F, anc.sngPSafetyFac, "0.00");
  else w.Delete(6);
  if (calc.isEnabledFo(anc)) w.Num(7, F, anc.dblFo, "0.0000");
  else w.Delete(7);
  w.Num(8, F, k.theta, "0.00");
  // The arctangent of the Single in Double, not in Single precision.
  w.Num(9, F, std::atan(static_cast<double>(anc.sngAngFri)) * 180 / 3.14159265358979, "0.000");
  w.Num(10, F, anc.sngGHInterval, "0.00");
  w.Num(11, F, k.tatekankaku, "0.00");
  w.Raw(12, F, static_cast<int32_t>(anc.intGPlateNum));
  w.Num(13, F, k.Anckeikaku, "0.0");
  if (anc.IsSuiheiKaku != 0) w.Num(14, F, anc.SuiheiKakudo, "0.0");
  else w.Dash(14, F);
  w.Text(15, D, StandardsBody(k.intKekkaType, anc.bytAssType));
  if (anc.bytAssType == 0) w.Text(16, D, k.strKasetuEikyu);
  else if (anc.bytAssType == 1) w.Dash(16, D);
  w.Text(17, D, k.strKouka);
  w.Text(18, D, AncTypeName(k.intAncType));
  w.Text(19, D, k.strKouzaiSyubetu);
  w.Text(20, D, k.strAncMethod);
  w.Text(21, D, k.Tendon);
  w.Num(22, F, k.AncRyoku, "0.0");
  w.Num(23, F, k.Kettei_La, "0.0");
  if (k.mikakekei != 0) w.Num(24, F, k.mikakekei, "0.0");
  else w.Dash(24, F);
  w.Raw(25, F, k.sakukoukei);
  if (k.Taub > 0) w.Num(26, F, k.Taub, "0.00");
  else w.Dash(26, F);
  if (type == 5) w.Num(27, F, k.RSITauta, "0.00");
  else w.Delete(27);
  // The anchorage friction.
  if (anc.bytAssType == 0 && type != 5) {
    w.Num(28, F, cond.sngResFri, "0.00");
  } else if (anc.bytAssType == 0) {
    w.Raw(28, F, k.RSItau);
  } else if (anc.bytAssType == 1) {
    w.Text(28, B, "定着地盤の許容摩擦応力度");
    excel::TemplatePage::Cell& tau = w.Cell(28, D);
    tau.text = "τa";
    // The script position is looked up in bytes, since the Greek letter before the a may take more
    // than one.
    tau.scripts = {{tau.text.find('a'), 1, 2}};
    w.Raw(28, F, cond.sngStrsFri);
  }
  // Comes after the friction branches so that the label for type 5 replaces whichever label was
  // put there before.
  if (type == 5) w.Text(28, B, "ｱﾝｶｰ体の周面摩擦抵抗(増加率を乗じた値)");
  if (type == 5) w.Num(29, F, k.RSIZouka, "0.0");
  else w.Delete(29);
  if (type == 7 || type == 8) w.Num(30, F, k.SSLSigmaca, "0.0");
  else w.Delete(30);
  // Types 3 and 4 use rows 31 to 37, though type 3 gives up the last two; a dash marks a value
  // that has a row but does not apply.
  if (type == 3 || type == 4) {
    if (k.SSLGenbaHikinuki == 1) w.Text(31, D, k.SSLKyokugen == 0 ? "得ている（安全率 = 2.5）" : "得ていない（安全率 = 1.5）");
    else w.Dash(31, D);
    if (k.SSLGenbaHikinuki == 1) w.Num(32, F, k.SSLTt, "0.00");
    else w.Dash(32, F);
    w.Num(33, F, k.SSLqu, "0.000");
    w.Num(34, F, k.SSLPoason, "0.00");
    w.Num(35, F, k.SSLPhi, "0.00");
    if (type == 4) {
      if (k.SSLDoshitu == 0) w.Num(36, F, k.SSLc, "0.00");
      else w.Dash(36, F);
      w.Text(37, D, k.SSLDoshitu == 0 ? "完全に粘土状" : "風化岩で岩芯が残っている");
    } else {
      w.Delete(36, 2);
    }
  } else {
    // Row 38 then moves up by every deletion so far: with rows 6, 7, 27, 29 and 30 gone as well,
    // it stands at 38 - 12 = 26.
    w.Delete(31, 7);
  }
  if (anc.bytAssType == 0) w.Num(38, F, anc.usrCond[0].sngDSafetyFac, "0.0");
  else if (anc.bytAssType == 1) w.Dash(38, F);
  // LengthTable writes to the page directly, so the template row has to be shifted here by all
  // rows deleted above it.
  LengthTable(p, kLengthFirstRow - w.Deleted(), a);
}

// ------------------------------------------------------------ reaction-body sheets

// The template's reaction-body sheet of a kind: sheets 2 to 6 in kind order.
size_t TemplateSheet(Kind k) { return 1 + static_cast<size_t>(k); }

// Writes one slope range onto one page. It holds references to the caller's data and row counter,
// so it may not outlive them. t is the body type as stored, one above the code that names and
// product lookups take.
struct RangeWriter {
  Rows& w;
  Kind kind;
  const BodySource& b;
  const TypKekka& kekka;
  const autolayout::typHanHaniKekka& h;
  int16_t t;
  std::string mat;

  // May be null when the project has no performance coefficients; callers test it, and the bar
  // grade then becomes an empty string.
  const CDataSeinouKeisuu* Seinou() const { return b.seinou.get(); }
  std::string TekkinGrade() const { return Seinou() ? Seinou()->Tekkin : std::string(); }

  bool Gravitational() const { return b.unitFlag != 1; }

  // Fills the anchor force and, with the correction switched on, the corrected force and its two
  // terms. Without it those three rows are removed, which pulls the whole rest of the sheet up.
  // Units go first, while row r + 1 still exists.
  void Anchor(int r) {
    if (Gravitational())
      for (int i : {0, 1}) w.GravitationalUnit(r + i, F);
    w.Num(r, E, kekka.AncRyoku, "0.0");
    if (b.hosei == 1) {
      w.Num(r + 1, E, h.CorrectedTd, "0.0");
      w.Num(r + 2, E, b.hoseiH, "0.0");
      w.Num(r + 3, E, b.hoseiV, "0.0");
    } else {
      w.Delete(r + 1, 3);
    }
  }

  void LimitStates(int r) {
    const CDataSeinouKeisuu* s = Seinou();
    // Without coefficients the eighteen rows keep the template's contents; they are not deleted,
    // so the blocks below stay in place.
    if (!s || !s->GammaKeisuu) return;
    const CDataGammaKeisuu& g = *s->GammaKeisuu;
    w.Text(r, B, "[材料係数]" + mat);
    w.Text(r + 3, B, "[部材係数]" + mat + "が負担するせん断耐力");
    w.Text(r + 9, B, "[材料係数]" + mat);
    w.Text(r + 15, B, mat + "の品質がひび割れ幅に及ぼす\n影響を表す係数");
    w.Text(r + 16, B, mat + "の収縮等によるひび割れ幅の\n増加を考慮するための数値");
    // The position in this array is the row offset on the sheet. Inserting or reordering an entry
    // moves values to other labels.
    const float values[] = {g.GammaC(1), g.GammaS(1), g.Gammab(1), g.Gammab(2), g.Gammab(3), g.Gammab(4), g.Gammaa(1),
                            g.Gammaf(1), g.Gammai(1), g.GammaC(2), g.Gammab(5), g.Gammaa(2), g.Gammaf(2), g.Gammai(2),
                            s->k1,       s->k2};
    for (int i = 0; i < 16; ++i) w.Num(r + i, E, values[i], "0.00");
    excel::TemplatePage::Cell& ecsd = w.Cell(r + 16, E);
    ecsd.text = vb::CStr(s->Ecsd) + "×10-6";
    if (const size_t at = ecsd.text.find("-6"); at != std::string::npos) ecsd.scripts = {{at, 2, 1}};
    w.Raw(r + 17, E, s->Sigmaa);
  }

  void FrameGeometry(int r) {
    w.Raw(r, E, static_cast<int32_t>(h.RowSpanCount));
    w.Num(r + 1, E, h.Spacing[0], "0.00");
    w.Num(r + 2, E, h.Length1, "0.00");
    w.Num(r + 3, E, h.Length2, "0.00");
    w.Raw(r + 4, E, static_cast<int32_t>(h.HanSpanCount));
    w.Num(r + 5, E, h.Spacing[1], "0.00");
    w.Num(r + 6, E, h.LeftOverhang, "0.00");
    w.Num(r + 7, E, h.RightOverhang, "0.00");
  }

  void BlockArms(int r) {
    // The arms are half of the body's lengths: a Length1 of 2.4 gives 1.20 for both upper and
    // lower arm.
    w.Num(r, E, h.Length1 / 2, "0.00");
    w.Num(r + 1, E, h.Length1 / 2, "0.00");
    w.Num(r + 2, E, h.Length2 / 2, "0.00");
    w.Num(r + 3, E, h.Length2 / 2, "0.00");
    if (t == 4) {
      w.Text(r, B, "縦アーム長（上）");
      w.Text(r + 1, B, "縦アーム長（下）");
      w.Text(r + 2, B, "横アーム長（左）");
      w.Text(r + 3, B, "横アーム長（右）");
    }
  }

  void Spacing(int r) {
    w.Raw(r, E, static_cast<int32_t>(h.RowSpanCount));
    w.Num(r + 1, E, h.Spacing[0], "0.00");
    w.Raw(r + 2, E, static_cast<int32_t>(h.HanSpanCount));
    w.Num(r + 3, E, h.Spacing[1], "0.00");
  }

  void Allowable(int r) {
    const auto& k = b.r.Kyoyou[1];
    if (Gravitational())
      for (int i = 0; i < 6; ++i) w.GravitationalUnit(r + i, F);
    w.Text(r, B, "[" + mat + "]設計基準強度");
    w.Text(r + 1, B, "[" + mat + "]圧縮応力度");
    w.Text(r + 2, B, "[" + mat + "]せん断応力度");
    w.Text(r + 3, B, "[" + mat + "]押し抜きせん断応力度");
    w.Text(r + 4, B, "[" + mat + "]付着応力度");
    w.Num(r, E, k[1], "0.0");
    w.Num(r + 1, E, k[2], "0.0");
    w.Num(r + 2, E, k[3], "0.000");
    // Only types 3, 5 and 25 show a punching shear stress; the others get a dash, so the row count
    // stays the same for every type.
    if (t == 3 || t == 5 || t == 25) w.Num(r + 3, E, k[4], "0.000");
    else w.Dash(r + 3, E);
    w.Num(r + 4, E, k[5], "0.0");
    w.Num(r + 5, E, k[6], "0.0");
  }

  // Only structure model 1 uses these two rows. Otherwise both are deleted and Section, which
  // comes next, follows directly.
  void ElasticFoundation(int r) {
    if (b.r.Kouzou != 1) {
      w.Delete(r, 2);
      return;
    }
    const float v[] = {b.r.Jiban, b.r.HariDan};
    const char* power[] = {"4", "7"};
    for (int i = 0; i < 2; ++i) {
      excel::TemplatePage::Cell& c = w.Cell(r + i, E);
      if (b.unitFlag == 1) {
        c.text = vb::Format(v[i], "0.0") + "×10" + power[i];
        // The exponent is a single digit, so the last byte of the text is the one to raise.
        c.scripts = {{c.text.size() - 1, 1, 1}};
        c.format.align = 2;
      } else {
        w.Num(r + i, E, v[i], "0.0");
      }
    }
    // Gravitational: K in kgf/cm3 and E in 10^5 kgf/cm2, as the settings take them.
    if (Gravitational()) {
      w.Text(r, F, "kgf/cm3");
      excel::TemplatePage::Cell& e = w.Cell(r + 1, F);
      e.text = "×105 kgf/cm2";
      // The offset is taken from the string's size because the multiplication sign can occupy
      // several bytes; the digit 5 starts right behind it.
      e.scripts = {{std::string("×10").size(), 1, 1}};
      e.format.shrink = true;  // wider than the unit column, beside the tick box
    }
  }

  // Writes with a running row, so r has to advance even where a missing value leaves the cell
  // alone. The LSF kind adds two concrete rows, two bar rows and two stirrup rows: 20 rows from 36
  // lead up to Bearing at 56, while the ASF sheet has 14 rows from 24 and Bearing at 38.
  void Section(int r0) {
    const bool lsf = kind == Kind::LSF;
    const CDataSeinouKeisuu* s = Seinou();
    int r = r0;
    w.Text(r++, C, HanTypeName(static_cast<int16_t>(t - 1)));
    w.Raw(r++, E, h.BodyWidth);
    w.Raw(r++, E, h.BodyHeight);
    w.Raw(r++, E, static_cast<int32_t>(h.DanmenKeijou1));
    w.Raw(r++, E, h.AncNukikei);
    if (lsf) {
      w.Text(r, B, mat + "の設計基準強度（圧縮強度の特性値）");
      if (s) w.Raw(r, E, s->fck);
      ++r;
      w.Text(r, B, mat + "のヤング係数");
      if (s) w.Num(r, E, s->Ec, "0.0");
      ++r;
    }
    w.Text(r++, C, TekkinGrade() + " " + h.Bars);
    w.Raw(r++, E, h.BarKei);
    w.Raw(r++, E, static_cast<int32_t>(h.BarCnt));
    w.Num(r++, E, h.BarAs, "0.0");
    if (lsf) {
      if (s) w.Raw(r, E, s->fyk);
      ++r;
      if (s) w.Raw(r, E, s->Es);
      ++r;
    }
    // The calculation type picks which of the two bar lengths is shown: type 1 takes element 2,
    // any other takes element 1.
    const size_t which = h.CalcHaitiLenType == 1 ? 2 : 1;
    if (h.HaitiLenKeijyou[which] == kNotEntered) w.Dash(r++, E);
    else w.Raw(r++, E, h.HaitiLenKeijyou[which]);
    const int stirrupRows = lsf ? 5 : 3;
    if (h.Stirrup.empty()) {
      w.Dash(r++, C);
      // All value rows of the stirrups get a dash, keeping the sheet's layout when there are none.
      for (int i = 0; i < stirrupRows; ++i) w.Dash(r++, E);
      return;
    }
    w.Text(r++, C, (s ? s->Stirrup : std::string()) + " " + h.Stirrup);
    w.Raw(r++, E, h.StirrupKei);
    if (h.StirrupRange) w.Raw(r, E, static_cast<int32_t>(h.StirrupRange->num));
    ++r;
    if (h.StirrupSpc != 0) w.Num(r++, E, h.StirrupSpc, "0");
    else w.Dash(r++, E);
    if (lsf) {
      w.Num(r++, E, h.StirrupAs, "0.0");
      if (s) w.Raw(r, E, s->fwyk);
    }
  }

  // The product and GRS sheets have only the bearing row, so firstOnly stops before the plate and
  // nut, and converts just one unit.
  void Bearing(int r, bool firstOnly) {
    if (Gravitational())
      for (int i = 0; i < (firstOnly ? 1 : 2); ++i) w.GravitationalUnit(r + i, F);
    w.Raw(r, E, b.r.Siji);
    if (firstOnly) return;
    w.Num(r + 1, E, b.r.P_Ssa, "0.0");
    w.Raw(r + 2, E, h.PlateLeg);
    w.Raw(r + 3, E, h.PlateThick);
    w.Raw(r + 4, E, h.PlateH);
    w.Raw(r + 5, E, h.NutH);
  }

  // The variant index of a product, by type code; -1 where none is looked up.
  int16_t ProductVariant(int16_t code) const {
    const typHanInf& r = b.r;
    switch (code) {
      case 6: return r.Type_PC[0];
      case 7: return r.Type_PUC[0];
      case 8: return r.Type_FIT;
      case 11: return r.Type_FFU;
      case 12: return r.Type_KTB;
      case 13: return r.Type_DCR;
      case 14: return r.Type_ACR;
      case 15: return r.Type_GET;
      case 16: return r.Type_KAL[0];
      case 17: return r.Type_RCC;
      case 18: return r.Type_KIT;
      case 19: return r.Type_DSC;
      case 22: return b.han2.Type_ASRC;
      case 23: return b.han2.Type_ESCON;
      default: return -1;
    }
  }

  void Product(int r) {
    const autolayout::typHanPrdInfo& p = h.ProductInfo;
    // A product's own type wins; when it is 0 the body type stands in. Both are one above the
    // code: a PrdType of 7 gives code 6, which reads Type_PC.
    const int16_t code = static_cast<int16_t>((p.PrdType != 0 ? p.PrdType : t) - 1);
    const int16_t variant = ProductVariant(code);
    // The lookup is optional and is called only for a known variant. With no lookup, no variant or
    // an empty answer, the cell shows a dash.
    const std::string shape = variant >= 0 && b.shapeName ? b.shapeName(code, variant) : std::string();
    if (shape.empty()) w.Dash(r, C);
    else w.Text(r, C, shape);
    w.Text(r + 1, C, p.PrdYobina.empty() ? h.ProductName : p.PrdYobina);
    w.Num(r + 2, E, p.PrdTa, "0.0");
    w.Num(r + 3, E, p.PrdArea, "0.000");
    // A Single times a whole number stays a Single.
    w.Num(r + 4, E, p.PrdFrameW * 1000.0f, "0.0");
    w.Num(r + 5, E, p.PrdTate, "0.00");
    w.Num(r + 6, E, p.PrdYoko, "0.00");
    w.Num(r + 7, E, h.BodyHeight, "0.0");
  }

  void Zivov(int r) {
    const auto& k = b.r.Kyoyou[1];
    const autolayout::typHanPrdInfo& p = h.ProductInfo;
    // The offsets are those of the rows that carry a stress or force unit; they must be kept in
    // step with the rows written below.
    if (Gravitational())
      for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 18}) w.GravitationalUnit(r + i, F);
    w.Num(r, E, k[1], "0.0");
    w.Num(r + 1, E, k[2], "0.0");
    w.Num(r + 2, E, k[3], "0.000");
    w.Num(r + 3, E, k[4], "0.000");
    w.Num(r + 4, E, k[5], "0.00");
    w.Num(r + 5, E, k[6], "0.0");
    w.Num(r + 6, E, b.r.G_Ouryokudo[1][1], "0.0");
    w.Num(r + 7, E, b.r.G_Ouryokudo[2][1], "0.0");
    w.Text(r + 8, C, p.RC);
    w.Num(r + 9, E, p.RC_B * 1000.0f, "0.00");
    w.Num(r + 10, E, p.RC_t * 1000.0f, "0.00");
    w.Num(r + 11, E, b.han2.Zivov_c, "0.00");
    w.Num(r + 12, E, p.PrdD * 1000.0f, "0.00");
    w.Text(r + 13, C, p.BP);
    w.Num(r + 14, E, p.BP_B * 1000.0f, "0.00");
    w.Num(r + 15, E, p.BP_t * 1000.0f, "0.00");
    w.Text(r + 16, C, p.KS);
    w.Num(r + 17, E, p.KS_b, "0.00");
    w.Num(r + 18, E, b.r.G_Jiban, "0.00");
    w.Text(r + 19, C, TekkinGrade() + " " + h.Bars);
    w.Raw(r + 20, E, p.PrdBarKei);
    w.Text(r + 21, E, b.r.G_TekkinNum);
    w.Num(r + 22, E, b.r.G_Tekkin[1], "0.0");
  }

  void Backfill(int r) {
    const CDataUragome* u = b.uragome.get();
    // Three outcomes: no backfill gives a dash, a thickness entered directly is relabelled and
    // divided by 10 (50 becomes 5), and otherwise the height is derived from the backfill
    // settings.
    if (!u || u->IsUragome == 0) {
      w.Dash(r, E);
    } else if (u->MortarHType != 0) {
      w.Text(r, B, "モルタルの厚さ");
      w.Raw(r, E, u->MortarH / 10.0);
    } else {
      w.Raw(r, E, autolayout::GetUragomeMortarH(*u));
    }
  }

  // Start rows are template rows and must ascend, as each block's deletions shift the later ones.
  // The comma operator runs the calls strictly from left to right, so this order is guaranteed.
  void Blocks() {
    switch (kind) {
      case Kind::LSF:
        Anchor(4), LimitStates(8), FrameGeometry(26), ElasticFoundation(34), Section(36), Bearing(56, false),
            Backfill(62);
        break;
      case Kind::ASF:
        Anchor(4), FrameGeometry(8), Allowable(16), ElasticFoundation(22), Section(24), Bearing(38, false),
            Backfill(44);
        break;
      case Kind::BLK:
        Anchor(4), BlockArms(8), Allowable(12), ElasticFoundation(18), Section(20), Bearing(34, false), Backfill(40);
        break;
      case Kind::PRO:
        Anchor(4), Spacing(8), Bearing(12, true), Product(13), Backfill(21);
        break;
      case Kind::GRS:
        Anchor(4), Spacing(8), Zivov(12), Bearing(35, true), Backfill(36);
        break;
    }
  }
};

// One anchor sheet and five kinds make the six sheets that the fixed indexes rely on; with fewer
// the template is refused before a sheet is indexed.
excel::Template Parsed(const std::string& text) {
  excel::Template t = excel::Template::Parse(text);
  if (t.sheets.size() < 6)
    throw vb::VbError(excel::errTemplate, "CheckList", "チェックリストのテンプレートのシートが足りません。");
  return t;
}

// Shared by SheetNames and Write, so that the listed names and the pages' names agree.
std::string RangeSheetName(int range) { return "反力体_のり面範囲" + std::to_string(range); }

}  // namespace

Kind SheetKind(int16_t hanType, int16_t wakuCalcType) {
  // Types 1 and 2 are the only ones whose sheet depends on the frame calculation type. Every type
  // without a case here is treated as a product.
  switch (hanType) {
    case 1: case 2: return wakuCalcType == 0 ? Kind::LSF : Kind::ASF;
    case 5: return Kind::ASF;
    case 3: case 4: case 25: return Kind::BLK;
    case 6: return Kind::GRS;
    default: return Kind::PRO;
  }
}

// Turns the ten slots, counted from 0, into range numbers counted from 1. Rows in slots 1 and 3
// only give {2, 4}; the order is ascending.
std::vector<int> RangesWithRows(const BodySource& b) {
  std::vector<int> r;
  for (int k = 0; k < 10; ++k)
    if (b.rangeRows[static_cast<size_t>(k)] > 0) r.push_back(k + 1);
  return r;
}

std::vector<std::string> SheetNames(const std::string& templateText, const Source& s) {
  std::vector<std::string> n{"アンカー"};
  // Body type 0 means that there is no reaction body, and the anchor sheet is then the only one.
  if (s.body.hanType == 0) return n;
  const std::vector<int> ranges = s.body.hani ? RangesWithRows(s.body) : std::vector<int>{};
  if (ranges.empty()) {
    // The template is parsed only on this path, where the sheet keeps the template's own name.
    n.push_back(Parsed(templateText).sheets[TemplateSheet(SheetKind(s.body.hanType, s.body.r.WakuCalcType))].name);
  } else {
    for (int m : ranges) n.push_back(RangeSheetName(m));
  }
  return n;
}

// The pages are complete before the workbook is created, so an error raised while parsing or
// filling comes before the output is begun.
void Write(const std::string& path, const std::string& templateText, const Source& s) {
  const excel::Template t = Parsed(templateText);
  std::vector<excel::TemplatePage> pages;
  pages.emplace_back(t.sheets[0], kFont, kFontSize);
  pages.front().name = "アンカー";
  WriteAncSheet(pages.front(), s.anchor);

  const BodySource& b = s.body;
  if (b.hanType != 0) {
    const Kind kind = SheetKind(b.hanType, b.r.WakuCalcType);
    const excel::Template::SheetDef& def = t.sheets[TemplateSheet(kind)];
    const std::vector<int> ranges = b.hani ? RangesWithRows(b) : std::vector<int>{};
    // Without a range holding rows the kind's sheet stays as the template has it.
    if (ranges.empty()) pages.emplace_back(def, kFont, kFontSize);
    // Type 2 with material index 0 is named mortar; everything else is concrete. The word goes
    // into the labels of the blocks.
    const std::string mat = b.hanType == 2 && b.r.FukitukeZaiIndex == 0 ? "モルタル" : "コンクリート";
    for (int m : ranges) {
      // The reference holds only until the next page is added, since a growing vector may move its
      // elements; it is used within this pass alone.
      excel::TemplatePage& p = pages.emplace_back(def, kFont, kFontSize);
      p.name = RangeSheetName(m);
      p.SetCell(2, A, HanTypeName(static_cast<int16_t>(b.hanType - 1)));
      excel::TemplatePage::Cell& g2 = p.At(2, G);
      g2.text = "[のり面範囲" + std::to_string(m) + "]";
      g2.format.align = 3;
      Rows w(p);
      RangeWriter{w, kind, b, s.anchor.kekka, (*b.hani)[static_cast<size_t>(m - 1)], b.hanType, mat}.Blocks();
    }
  }
  // Runs once every page has its values, and before any of them is written to the book.
  for (excel::TemplatePage& p : pages) p.ClearTags();
  excel::Workbook book(path);
  for (const excel::TemplatePage& p : pages) p.Write(book);
  book.Close();
}

}  // namespace checklist
