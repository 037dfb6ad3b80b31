#include "MainEXE/drawing/CadCompose.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <vector>

#include "MainEXE/drawing/CadEntities.h"
#include "MainEXE/drawing/basDrawAshiba.h"
#include "MainEXE/drawing/basZemra5ocx.h"
#include "common/geometry/CommonEvent.h"
#include "common/geometry/MathModule.h"
#include "platform/vb/vb.h"
#include "reaction/report/out/ReportOut.h"

namespace DlgExportCAD {

namespace {

using basZemra5ocx::DrawText;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// A number in its general text form: 20, -40, 12.5.
std::string General(double v) { return vb::CStr(v); }

int32_t Swap(int32_t c, int32_t from, int32_t to) { return c == from ? to : c; }

// Characters of a UTF-8 text.
size_t Chars(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// Clears the composing flag however the composition ends.
struct ComposingScope {
  cadent::CadSheetState& s;
  ComposingScope(cadent::CadSheetState& st, int16_t unit) : s(st) {
    s.CADSheetMode = true;
    s.unit = unit;
  }
  ~ComposingScope() {
    s.CADSheetMode = false;
    s.unit = 2;
  }
};

// World extent of shapes, texts by their anchor and height.
struct Box {
  double x0 = std::numeric_limits<double>::infinity(), y0 = x0;
  double x1 = -std::numeric_limits<double>::infinity(), y1 = x1;
  bool Empty() const { return x0 > x1 || y0 > y1; }
  void Add(double x, double y) {
    x0 = std::min(x0, x), x1 = std::max(x1, x);
    y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  void Add(const Box& b) {
    if (!b.Empty()) Add(b.x0, b.y0), Add(b.x1, b.y1);
  }
  Box Moved(double dx, double dy, double grow = 0) const {
    return Empty() ? *this : Box{x0 + dx - grow, y0 + dy - grow, x1 + dx + grow, y1 + dy + grow};
  }
  // The area two boxes share (0 when either is empty).
  double Shared(const Box& b) const {
    if (Empty() || b.Empty()) return 0;
    const double w = std::min(x1, b.x1) - std::max(x0, b.x0), h = std::min(y1, b.y1) - std::max(y0, b.y0);
    return w > 0 && h > 0 ? w * h : 0;
  }
  double Area() const { return Empty() ? 0 : (x1 - x0) * (y1 - y0); }
};

Box BoundsOf(const cad::Drawing& d, size_t from, size_t to, double metresPerMm) {
  Box b;
  for (size_t i = from; i < to && i < d.shapes.size(); ++i) {
    const cad::Shape& s = d.shapes[i];
    if (s.kind == cad::ShapeKind::Arc) {
      for (int k = 0; k <= 16; ++k) {
        const double a = s.a1 + (s.a2 - s.a1) * k / 16.0;
        b.Add(s.cx + s.r * std::cos(a), s.cy + s.r * std::sin(a));
      }
      continue;
    }
    for (const cad::Point& p : s.points) b.Add(p.x, p.y);
    if (s.kind != cad::ShapeKind::Text || s.points.empty()) continue;
    // A text's box: a character as wide as it is high, placed by its
    // alignment code about its point, turned by its angle.
    const double h = s.height * metresPerMm, w = static_cast<double>(Chars(s.text)) * h;
    const int a = s.align;
    const double x0 = (a == 6 || a == 14 || a == 22) ? -w / 2 : (a == 2 || a == 18 || a == 20) ? -w : 0;
    const double y0 = (a == 8 || a == 14 || a == 20) ? -h / 2 : (a == 16 || a == 18 || a == 22) ? -h : 0;
    const double c = std::cos(s.angle), sn = std::sin(s.angle);
    for (auto [lx, ly] : {std::pair{x0, y0}, {x0 + w, y0}, {x0, y0 + h}, {x0 + w, y0 + h}})
      b.Add(s.points[0].x + lx * c - ly * sn, s.points[0].y + lx * sn + ly * c);
  }
  return b;
}

void Move(cad::Drawing& d, size_t from, size_t to, double dx, double dy) {
  for (size_t i = from; i < to && i < d.shapes.size(); ++i) {
    cad::Shape& s = d.shapes[i];
    for (cad::Point& p : s.points) p.x += dx, p.y += dy;
    s.cx += dx, s.cy += dy;
  }
}

}  // namespace

SheetPlacement PlaceSheet(const SheetBoxes& b, const SheetGeometry& g) {
  const auto box = [](const std::array<double, 4>& r) {
    return r[0] > r[2] ? Box{} : Box{r[0], r[1], r[2], r[3]};
  };
  const Box section = box(b.section), inner{g.left + g.Q, g.bottom + g.Q, g.right - g.Q, g.top - g.Q};
  std::vector<Box> keepOut;
  for (const auto& t : b.tables) keepOut.push_back(box(t).Moved(0, 0, g.u));  // a centimetre of paper around each
  keepOut.push_back(box(b.title).Moved(0, 0, 0.5 * g.u));
  const double area = std::max(section.Area(), 1e-9);
  // Cost of moving the paper by (dx, dy): what the section shares with the
  // tables and the title, and what of it lies outside the frame.
  auto cost = [&](double dx, double dy) {
    double c = 0;
    for (const Box& k : keepOut) c += section.Shared(k.Moved(dx, dy));
    c += area - section.Shared(inner.Moved(dx, dy));
    return c;
  };
  SheetPlacement best;
  if (section.Empty()) return best;
  double bestCost = cost(0, 0);
  if (bestCost <= 1e-9) return best;  // already clear: the paper stays centred on the drawing
  const double step = g.u / 2;
  const int nx = static_cast<int>(std::ceil(g.hw / step)), ny = static_cast<int>(std::ceil(g.hh / step));
  for (int i = -nx; i <= nx; ++i)
    for (int j = -ny; j <= ny; ++j) {
      const double dx = i * step, dy = j * step, c = cost(dx, dy);
      const double far = std::fabs(dx) + std::fabs(dy), bestFar = std::fabs(best.dx) + std::fabs(best.dy);
      if (c < bestCost - 1e-9 || (std::fabs(c - bestCost) <= 1e-9 && far < bestFar)) {
        bestCost = c;
        best.dx = dx, best.dy = dy;
      }
    }
  best.clear = bestCost <= 1e-9;
  return best;
}

SheetGeometry Geometry(int16_t paper, int16_t scale) {
  SheetGeometry g;
  g.denominator = basZemra5ocx::ScaleDenominator(scale);
  g.textFactor = basZemra5ocx::TextFactor(scale);
  g.sheetUnit = basZemra5ocx::SheetUnit(scale);
  g.paperFactor = basZemra5ocx::PaperFactor(paper);
  g.caption = basZemra5ocx::PaperLabel(paper) + "S=" + basZemra5ocx::ScaleListText(scale);
  const auto& t = basDrawAshiba::Transform();
  g.cx = (t.DrawOriginX + t.DrawMaxX) / 2;
  g.cy = (t.DrawOriginY + t.DrawMaxY) / 2;
  g.hw = g.denominator / 1000.0 * basZemra5ocx::GetPaperWidth(paper) / 2;
  g.hh = g.denominator / 1000.0 * basZemra5ocx::GetPaperHeight(paper) / 2;
  g.left = g.cx - g.hw, g.right = g.cx + g.hw, g.top = g.cy + g.hh, g.bottom = g.cy - g.hh;
  g.u = g.sheetUnit * g.paperFactor;
  g.Q = (paper <= 1 ? 2 : 1) * g.sheetUnit;
  return g;
}

int16_t MakeRowLineType(cad::CadControl& c, int row) {
  const auto& s = cadent::SheetState();
  const size_t i = static_cast<size_t>(row);
  const int32_t a = Swap(s.CadLineColor[i], 0xFFFFFF, 0), b = Swap(s.CadLineColor[i], 0, 0xFFFFFF);
  return c.AddLineType(s.CadLayerName2[i], static_cast<int16_t>(s.CadLineStyle[i]),
                       static_cast<int16_t>(s.CadLineThickness[i] + 1), a, b);
}

void DrawTerrainLine(cad::CadControl& c, const TerrainData& t, int line) {
  if (!cadent::SheetState().CADSheetMode || line == kSlipLine || line == kAnchorageLine) return;
  const int n = t.TikeiZahyouCount[static_cast<size_t>(line)];
  if (n < 1) return;
  const auto& pts = t.TikeiZahyou[static_cast<size_t>(line)];
  if (!(pts[0].X < 99999999 && pts[0].Y < 99999999)) return;
  c.CreateLine();
  for (int k = 0; k < n && k < kLinePoints; ++k) c.AddPoint(pts[static_cast<size_t>(k)].X, pts[static_cast<size_t>(k)].Y);
  c.EntryShape();
}

void DrawSegment(cad::CadControl& c, double x1, double y1, double x2, double y2) {
  c.CreateLine();
  c.AddPoint(x1, y1);
  c.AddPoint(x2, y2);
  c.EntryShape();
}

void DrawScaleLines(cad::CadControl& c, double h, double sx, double sy) {
  const auto& t = basDrawAshiba::Transform();
  const double Xmin = t.DrawOriginX, Xmax = t.DrawMaxX, Ymin = t.DrawOriginY, Ymax = t.DrawMaxY;
  DrawSegment(c, Xmin, Ymin, Xmax, Ymin);
  DrawSegment(c, Xmin, Ymin, Xmin, Ymax);
  // An interval of zero or less draws the axes only.
  if (sx > 0)
    for (double x = (std::floor((Xmin - 0.05) / sx) + 1) * sx; x <= Xmax; x += sx) {
      DrawSegment(c, x, Ymin, x, Ymin - 1);
      c.CreateText(General(x), x, Ymin - 1.2, h, h, 0, 1.57, 18);
      c.EntryShape();
    }
  if (sy > 0)
    for (double y = (std::floor((Ymin - 0.05) / sy) + 1) * sy; y <= Ymax; y += sy) {
      DrawSegment(c, Xmin, y, Xmin - 1, y);
      c.CreateText(General(y), Xmin - 1.2, y, h, h, 0, 0, 18);
      c.EntryShape();
    }
}

void DrawDLLine(cad::CadControl& c, double dl, double xL, double xR, double f) {
  const std::string T = "DL = " + vb::Format(dl, "0.0");
  const double h = 5 * f;
  DrawSegment(c, xL, dl, xL + 4, dl);
  c.CreateText(T, xL + 2, dl, h, h, 0, 0, 14);
  c.EntryShape();
  DrawSegment(c, xR, dl, xR - 4, dl);
  c.CreateText(T, xR - 2, dl, h, h, 0, 0, 14);
  c.EntryShape();
}

double PaperTextSize(int16_t n, double f) { return n * 0.01 * f; }

void DrawSoilTable(cad::CadControl& c, const TerrainData& t, double X, double Ytop, double paperFactor,
                   int16_t scale) {
  const double u = basZemra5ocx::SheetUnit(scale) * paperFactor;
  const double ts = 2.5 * paperFactor;
  const double w[6] = {1, 3, 1.75, 1.75, 1.75, 2};
  double L[7];
  L[0] = X;
  for (int k = 0; k < 6; ++k) L[k + 1] = L[k] + w[k] * u;
  const double W = L[6] - X;
  auto R = [&](int k) { return L[k]; };                       // right edge of column k (1-based)
  auto M = [&](int k) { return L[k - 1] + w[k - 1] * u / 2; };  // its middle
  c.SetPropLineType(-1);
  DrawText(c, X + W / 2, Ytop - 5 * u, "土質定数", ts, 6);
  DrawSegment(c, X, Ytop - 5.5 * u, X + W, Ytop - 5.5 * u);
  DrawSegment(c, X, Ytop - 5.5 * u, X, Ytop - 7.3 * u);
  for (int k = 1; k <= 6; ++k) DrawSegment(c, R(k), Ytop - 5.5 * u, R(k), Ytop - 7.3 * u);
  DrawSegment(c, X, Ytop - 7.3 * u, X + W, Ytop - 7.3 * u);
  const char* heads[6][3] = {{"No.", "", ""},           {"地層名", "", ""},        {"湿潤重量", "γt", "(kN/m3)"},
                             {"飽和重量", "γsat", "(kN/m3)"}, {"粘着力", "C", "(kN/m2)"}, {"内部摩擦角", "φ", "(°)"}};
  const double y1 = Ytop - 5.8 * u;
  for (int k = 1; k <= 6; ++k)
    for (int l = 0; l < 3; ++l)
      if (*heads[k - 1][l]) DrawText(c, M(k), y1 - 0.5 * u * l, heads[k - 1][l], ts, 6);
  double ty = Ytop - 7.55 * u, ly = Ytop - 7.35 * u;
  const int n = std::min<int>(t.TisouCount, kStrata);
  for (int i = 0; i < n; ++i) {
    if (t.TisouDoshituNo[static_cast<size_t>(i)] < 0) continue;
    DrawText(c, M(1), ty, std::to_string(i + 1), ts, 6);
    DrawText(c, M(2), ty, t.TisouName[static_cast<size_t>(i)], ts, 6);
    DrawText(c, R(3) - 0.1 * u, ty, "0.00", ts, 2);
    DrawText(c, R(4) - 0.2 * u, ty, "0.00", ts, 2);
    DrawText(c, R(5) - 0.3 * u, ty, "0.00", ts, 2);
    DrawText(c, R(6) - 0.4 * u, ty, "0.000", ts, 2);
    ty -= 0.5 * u;
    ly -= 0.5 * u;
    DrawSegment(c, X, ly, X + W, ly);
  }
  DrawSegment(c, X, Ytop - 5.5 * u, X, ly);
  for (int k = 1; k <= 6; ++k) DrawSegment(c, R(k), Ytop - 5.5 * u, R(k), ly);
}

namespace {

const char* HanTypeName(int16_t t) {
  static const char* const names[26] = {"",
                                        "現場打コンクリート枠", "吹付枠", "平板ブロック", "十字ブロック", "連続板",
                                        "ZIVOV", "PCフレーム", "PUC受圧板", "フィットフレーム", "クロースビーム",
                                        "KKE受圧板", "FFU受圧板", "スーパーメタルフレーム", "ダクタイルフレーム",
                                        "ACRフレーム", "GET受圧板", "コアラ受圧板", "RCクロアブロック", "KIT受圧板",
                                        "D&S円形受圧板", "アンカーパネル", "AS鋼製受圧板", "ASRC受圧板",
                                        "ESCON受圧板", "ユニバーサルボード"};
  return t >= 1 && t <= 25 ? names[t] : "";
}

// The vertical beam's spans are those between the range's rows; the span
// lengths are the vertical and horizontal anchor spacings (not the overhangs
// kept in Length1 and Length2).
// The texts of a value name the unit system its number is in: the project's.
std::string PerAnchor(int16_t unit) { return hanreport::UnitLabel("tf／本", unit); }

// A range whose body was not found keeps a zero section and no bars: its
// rows read "-" as the empty stirrup rows do, not a 0 x 0 mm beam.
std::string BarCount(int16_t n) { return n == 0 ? "-" : vb::Format(static_cast<double>(n), "0") + "本"; }

std::vector<std::string> FrameValues(const autolayout::typHanHaniKekka& k, float td, int16_t unit) {
  const bool section = k.BodyHeight != 0 && k.BodyWidth != 0;
  return {"Td=" + vb::Format(td, "0.0") + PerAnchor(unit),
          "N=" + vb::Format(static_cast<double>(k.RowSpanCount), "0") + "スパン",
          vb::Format(k.Spacing[0], "0.00") + "m",
          vb::Format(k.Spacing[1], "0.00") + "m",
          section ? "h×b=" + vb::Format(k.BodyHeight, "0") + "×" + vb::Format(k.BodyWidth, "0") + "mm" : "-",
          k.Bars,
          BarCount(k.BarCnt),
          k.Stirrup.empty() ? "-" : k.Stirrup,
          k.StirrupSpc == 0 ? "-" : vb::Format(static_cast<double>(k.StirrupSpc), "0") + "mm"};
}

std::vector<std::string> ZivovValues(const autolayout::typHanHaniKekka& k, float td, int16_t unit) {
  return {"Td=" + vb::Format(td, "0.0") + PerAnchor(unit), k.ProductInfo.RC, k.ProductInfo.BP, k.ProductInfo.KS, k.Bars,
          BarCount(k.BarCnt)};
}

std::vector<std::string> ProductValues(const autolayout::typHanHaniKekka& k, float td, double siji, int16_t hanType,
                                       int16_t subType, int16_t unit) {
  const int16_t t = k.ProductInfo.PrdType > 0 ? k.ProductInfo.PrdType : hanType;
  const bool noSub = t == 10 || t == 11 || t == 21 || t == 22;
  std::string name = noSub ? "" : NameRe(static_cast<int16_t>(t - 1), subType);
  // Without a chosen product its force, area, mass and size are none.
  const bool found = !k.ProductName.empty();
  return {"Td=" + vb::Format(td, "0.0") + PerAnchor(unit),
          "qa=" + vb::Format(siji, "0") + hanreport::UnitLabel("tf／m", unit) + "2",
          name.empty() ? "-" : name,
          k.ProductName,
          found ? "Ta=" + vb::Format(k.ProductInfo.PrdTa, "0.0") + "kN/本" : "-",
          found ? "A=" + vb::Format(k.ProductInfo.PrdArea, "0.000") + "m2" : "-",
          found ? "W=" + vb::Format(static_cast<double>(k.ProductInfo.PrdTan) * 1000, "0.0") + "kg" : "-",
          found ? vb::Format(k.Length1, "0.00") + "×" + vb::Format(k.Length2, "0.00") + "×" +
                      vb::Format(static_cast<double>(k.BodyHeight) / 1000, "0.00") + "m"
                : "-"};
}

}  // namespace

int16_t ResultSubType(int16_t hanType, const typHanInf& h, const typHan2Inf& h2) {
  switch (hanType) {
    case 7: return h.Type_PC[0];
    case 8: return h.Type_PUC[0];
    case 9: return h.Type_FIT;
    case 12: return h.Type_FFU;
    case 13: return h.Type_KTB;
    case 14: return h.Type_DCR;
    case 15: return h.Type_ACR;
    case 16: return h.Type_GET;
    case 17: return h.Type_KAL[0];
    case 18: return h.Type_RCC;
    case 19: return h.Type_KIT;
    case 20: return h.Type_DSC;
    case 23: return h2.Type_ASRC;
    case 24: return h2.Type_ESCON;
    default: return 0;
  }
}

void DrawResultTable(cad::CadControl& c, const ResultTableData& r, double X, double Ybase, double paperFactor,
                     int16_t scale) {
  const double u = basZemra5ocx::SheetUnit(scale) * paperFactor;
  const double h = 0.5 * u, ts = 2.5 * paperFactor;
  const double X0 = X + 3.6 * u;
  const double T = Ybase + 13.2 * u, R = Ybase + 6.8 * u;
  c.SetPropLineType(-1);
  // Anchor block.
  DrawText(c, X0, T + 0.4 * u, "アンカーの設計計算", ts, 0);
  DrawSegment(c, X0, T, X0 + 12.8 * u, T);
  const char* labels[11] = {"必要抑止力", "水平間隔", "縦間隔", "施工段数", "アンカー傾角", "アンカー体の周面摩擦抵抗",
                            "設計アンカー力", "アンカー種別", "テンドン規格", "削孔径", "アンカー体長"};
  for (int k = 0; k < 11; ++k) DrawText(c, X0 + 0.1 * u, T - 0.15 * u - k * h, labels[k], ts, 0);
  std::vector<std::string> v(11);
  if (r.hasResult) {
    const TypKekka& e = r.kekka;
    const double tau = e.intKekkaType == 5 ? e.RSItau : r.tau;
    v = {"Pr=" + vb::Format(r.pr, "0.0") + hanreport::UnitLabel("tf／m", r.unit),
         "a=" + vb::Format(e.Kankaku, "0.00") + "m",
         "b=" + vb::Format(e.tatekankaku, "0.00") + "m",
         "N=" + std::to_string(e.Dansuu) + "段",
         "α=" + vb::Format(e.Anckeikaku, "0.00") + "°",
         "τ=" + vb::Format(tau, "0.00") + hanreport::UnitLabel("kgf／cm", r.unit) + "2",
         "Td=" + vb::CStr(e.AncRyoku) + PerAnchor(r.unit),
         e.strAncSyubetu,
         e.strKekkaTendon,
         "φ=" + vb::Format(e.sakukoukei, "0") + "mm",
         "La=" + vb::Format(e.Kettei_La, "0.0") + "m"};
  }
  for (int k = 0; k < 11; ++k) {
    if (!v[static_cast<size_t>(k)].empty()) DrawText(c, X0 + 4.3 * u + 4.25 * u, T - 0.15 * u - k * h, v[static_cast<size_t>(k)], ts, 6);
    DrawSegment(c, X0, T - (k + 1) * h, X0 + 12.8 * u, T - (k + 1) * h);
  }
  for (double x : {X0, X0 + 4.3 * u, X0 + 12.8 * u}) DrawSegment(c, x, T, x, T - 11 * h);

  // Reaction-body block: one column per slope range that holds anchors.
  std::vector<int> used;
  for (int j = 0; j < 10; ++j)
    if (r.rows[static_cast<size_t>(j)] > 0) used.push_back(j);
  const int n = static_cast<int>(used.size());
  const double K = 4.3 * u + 3.5 * u * n;
  auto xm = [&](int m) { return X0 + 4.3 * u + 3.5 * u * m; };
  DrawSegment(c, X0, R, X0 + K, R);
  for (int m = 1; m <= n; ++m) {
    DrawSegment(c, xm(m), R, xm(m), R - h);
    DrawText(c, xm(m) - 1.75 * u, R - 0.1 * u, "のり面範囲" + std::to_string(used[static_cast<size_t>(m - 1)] + 1), ts, 6);
  }
  DrawSegment(c, X0, R - h, X0 + K, R - h);
  const int16_t t = r.hanType;
  enum { Frame, Zivov, Product } kind = t == 6 ? Zivov : (t >= 7 && t <= 24) ? Product : Frame;
  std::string title = t == 25 ? "ユニバーサルボードの設計計算"
                      : t == 6 ? "ZIVOV工法の設計計算"
                      : kind == Product ? std::string(HanTypeName(t)) + "の設計計算"
                                        : "のり枠工の設計計算";
  DrawText(c, X0, R + 0.4 * u, title, ts, 0);
  static const std::vector<std::string> frameLabels = {"設計アンカー力", "縦梁　スパン数", "縦梁　スパン長", "横梁　スパン長",
                                                       "梁高×梁幅", "主鉄筋　径", "主鉄筋　本数(片側)",
                                                       "スターラップ　径", "スターラップ　間隔"};
  static const std::vector<std::string> zivovLabels = {"設計アンカー力", "RC受圧板", "鋼製支圧板　ベースプレート",
                                                       "鋼製支圧板　下部敷板", "主鉄筋　径", "主鉄筋　本数"};
  static const std::vector<std::string> productLabels = {"設計アンカー力", "地盤の許容支持力", "タイプ", "規格",
                                                         "許容アンカー力", "受圧面積", "単体質量",
                                                         "標準寸法(縦×横×厚さ)"};
  const auto& labelsB = kind == Frame ? frameLabels : kind == Zivov ? zivovLabels : productLabels;
  const int rows = static_cast<int>(labelsB.size());
  for (int k = 0; k < rows; ++k) DrawText(c, X0 + 0.1 * u, R - h - 0.15 * u - k * h, labelsB[static_cast<size_t>(k)], ts, 0);
  for (int k = 0; k < rows; ++k) {
    if (r.hasResult && n > 0)
      for (int m = 1; m <= n; ++m) {
        const autolayout::typHanHaniKekka& hk = r.hani[static_cast<size_t>(used[static_cast<size_t>(m - 1)])];
        const auto vals = kind == Frame  ? FrameValues(hk, r.kekka.AncRyoku, r.unit)
                          : kind == Zivov ? ZivovValues(hk, r.kekka.AncRyoku, r.unit)
                                          : ProductValues(hk, r.kekka.AncRyoku, r.siji, t, r.subType, r.unit);
        const std::string& s = vals[static_cast<size_t>(k)];
        if (!s.empty()) DrawText(c, xm(m) - 1.75 * u, R - h - 0.15 * u - k * h, s, ts, 6);
      }
    DrawSegment(c, X0, R - h - (k + 1) * h, X0 + K, R - h - (k + 1) * h);
  }
  DrawSegment(c, X0, R, X0, R - h - rows * h);
  DrawSegment(c, X0 + 4.3 * u, R, X0 + 4.3 * u, R - h - rows * h);
  for (int m = 1; m <= n; ++m) DrawSegment(c, xm(m), R, xm(m), R - h - rows * h);
}

double GetAutoDL(const TerrainData& t) {
  double m = 999999;
  for (int l = 0; l < kLineSlots; ++l)
    for (int p = 0; p < t.TikeiZahyouCount[static_cast<size_t>(l)] && p < kLinePoints; ++p)
      m = std::min(m, t.TikeiZahyou[static_cast<size_t>(l)][static_cast<size_t>(p)].Y);
  if (m == 999999) return 0;
  // Down to a multiple of 10 m, as a Single, in the four-decimal fixed point
  // of the program's rounding: a point a hair below a multiple of ten is on
  // it. A value beyond what the fixed point holds (a damaged terrain) has no
  // such hair and is cut down plainly, so the dialog still opens.
  const float f = static_cast<float>(m);
  if (std::fabs(f) < 1e14f) return CommonEvent::RoundDown(f, -1);
  return std::floor(static_cast<double>(f) / 10) * 10;
}

std::string NameRe(int16_t product, int16_t shape) {
  const auto pick = [&](std::initializer_list<const char*> names) -> std::string {
    return shape >= 0 && static_cast<size_t>(shape) < names.size() ? *(names.begin() + shape) : "";
  };
  switch (product) {
    case 6: case 7: return pick({"クロス", "セミスクエア", "スクエア"});
    case 8: return pick({"N型", "WEB型"});
    case 11: return pick({"スクエア", "スクエア(RF受圧板)"});
    case 12: return pick({"クロス", "セミスクエア", "スクエア(全面緑化型)", "オクト(全面緑化型)"});
    case 14: case 18: case 23: return pick({"クロス", "セミスクエア"});
    case 15: return pick({"ポリゴンタイプ", "スタータイプ"});
    case 16: return pick({"クロス(一体型)", "クロス(組立型)", "セミスクエア"});
    case 17: case 22: return pick({"クロス", "スクエア"});
    case 19: return pick({"Dタイプ", "DSタイプ"});
    default: return "";
  }
}

std::string GetFileExt(const std::string& name) {
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

bool ComposeSheet(cad::CadControl& target, cad::CadControl& preview, const SheetSettings& set, bool first, bool fit,
                  const std::string& extension, const Sources& src, const std::string& tmpPath) {
  cadent::CadSheetState& st = cadent::SheetState();
  ComposingScope scope(st, src.result.unit);
  cadent::NewLists();
  const SheetGeometry g = Geometry(set.paper, set.scale);

  if (first) {
    preview.NewDrawing();
    preview.SetViewMode(-1);
    target.NewDrawing();
  } else {
    preview.ClearDrawing();
    target.ClearDrawing();
  }
  target.ClearLayers();

  // Layers: rows with the same layer name share the layer of the first.
  int16_t n = 0;
  for (int row = 0; row < cadent::kCadItems; ++row) {
    const size_t r = static_cast<size_t>(row);
    const int16_t e = target.FindLayer(st.CadLayerName2[r]);
    if (e == 999 || e < 0) {
      target.AddLayer(n, st.CadLayerName2[r], st.CadLayerName2[r]);
      st.CADLayerLineType[r] = MakeRowLineType(target, row);
      target.SetLayerLineType(n, st.CADLayerLineType[r]);
      st.CADLayerNo[r] = n++;
    } else {
      st.CADLayerNo[r] = e;
      for (int k = 0; k < row; ++k)
        if (st.CADLayerNo[static_cast<size_t>(k)] == e) {
          st.CADLayerLineType[r] = st.CADLayerLineType[static_cast<size_t>(k)];
          break;
        }
    }
  }
  auto extraPen = [&](const char* name, int row) {
    const size_t r = static_cast<size_t>(row);
    return target.AddLineType(name, 2, static_cast<int16_t>(st.CadLineThickness[r] + 1),
                              Swap(st.CadLineColor[r], 0xFFFFFF, 0), Swap(st.CadLineColor[r], 0, 0xFFFFFF));
  };
  extraPen("円弧R", 4);
  extraPen("定着R", 5);
  st.CadDotLineTypeNo = extraPen("構造物点線", 8);

  target.SetPaper(set.paper, 1, 10.0, 0.0, 0.0);
  target.SetPaperArea(1, basZemra5ocx::GetPaperWidth(set.paper) / 2.0, basZemra5ocx::GetPaperHeight(set.paper) / 2.0,
                      g.cx, g.cy);
  target.SetScale(g.denominator);
  target.SetDxfUnitScale(set.unitMeter ? 1000.0 : 1.0);

  const TerrainData& t = *src.terrain;
  auto select = [&](int row) {
    target.SetPropLayer(st.CADLayerNo[static_cast<size_t>(row)]);
    target.SetPropLineType(-1);
    return st.Output(row);
  };
  auto strata = [&] {
    if (src.recognizeStrata) src.recognizeStrata();
  };
  if (select(0)) DrawTerrainLine(target, t, 0);
  if (select(1))
    for (int k = 1; k <= 22; ++k) DrawTerrainLine(target, t, k);
  if (select(2)) {
    strata();
    if (src.strataOutline) src.strataOutline(target);
  }
  if (select(3)) {
    strata();
    if (src.strataHatch) src.strataHatch(target);
  }
  if (select(4)) {
    strata();
    if (src.slipLine) src.slipLine(target, -1);
  }
  if (select(5)) {
    strata();
    if (src.anchorageLine) src.anchorageLine(target, -1);
  }
  if (select(6))
    for (int i = 0; i < std::min<int>(t.TisouCount, kStrata); ++i)
      if (t.TisouDoshituNo[static_cast<size_t>(i)] >= 0)
        DrawText(target, t.TisouPolygons[static_cast<size_t>(i)].InnerX, t.TisouPolygons[static_cast<size_t>(i)].InnerY,
                 t.TisouName[static_cast<size_t>(i)], 5 * g.textFactor, 6);
  if (select(13) && src.ranges) {
    const auto& ground = t.TikeiZahyou[kGroundLine];
    const int count = t.TikeiZahyouCount[kGroundLine];
    auto at = [&](int p) { return ground[static_cast<size_t>(std::clamp(p - 1, 0, kLinePoints - 1))]; };
    for (int i = 0; i <= 9; ++i) {
      const typNoriHani& r = (*src.ranges)[static_cast<size_t>(i)];
      const int p1 = r.Point[0], p2 = r.Point[1];
      if (p1 <= 0 || p2 <= 0 || p1 > count || p2 > count) continue;
      target.CreateLine();
      if (r.LineType == 0) {
        target.AddPoint(at(p1).X, at(p1).Y);
        target.AddPoint(at(p2).X, at(p2).Y);
      } else {
        // Along the ground from the lower point number to the higher.
        for (int p = std::min(p1, p2); p <= std::max(p1, p2); ++p) target.AddPoint(at(p).X, at(p).Y);
      }
      target.EntryShape();
    }
  }
  if (src.boundaryOn && select(7)) {
    target.CreateLine();
    for (const typZahyou& p : src.boundary) target.AddPoint(p.X, p.Y);
    target.EntryShape();
  }
  if (src.redrawCase) src.redrawCase(target);

  if (select(14)) DrawScaleLines(target, 5 * g.textFactor, src.scaleX, src.scaleY);
  // Where the paper's own parts begin and end, so that the paper can be
  // placed around the cross-section afterwards.
  const auto shapes = [&target] { return target.Model().shapes.size(); };
  const size_t titleFrom = shapes();
  if (select(15)) {
    const double y = g.top - g.Q - 2 * g.u;
    DrawText(target, g.cx, y, set.title, 10 * g.paperFactor, 14);
    const bool wide = Lower(extension) == "dwg" || Lower(extension) == "dxf";
    const double n = static_cast<double>(Chars(set.title));
    const double w = n * (wide ? 0.64 : 0.5) * g.u;
    DrawText(target, g.cx + w + 1.5 * g.u, y, g.caption, 5 * g.paperFactor, 8);
  }
  if (select(16))
    DrawText(target, g.cx, g.top - g.Q - 4 * g.u,
             "必要抑止力" + src.prKind + " Pr = " + vb::Format(src.result.pr, "0.0") + " " + hanreport::UnitLabel("（tf／m）", src.result.unit),
             PaperTextSize(350, g.paperFactor), 6);
  const auto& tr = basDrawAshiba::Transform();
  const size_t soilFrom = shapes();
  if (select(17)) DrawSoilTable(target, t, set.soilLeft ? g.left + 4 * g.u : g.right - 16.5 * g.u, g.top, g.paperFactor, set.scale);
  const size_t resultFrom = shapes();
  if (select(18)) {
    double x = g.left + 4 * g.u;
    if (!set.resultLeft) {
      int used = 0;
      for (int16_t rows : src.result.rows) used += rows > 0;
      x = used > 2 ? g.right - (3.9 * used + 6) * g.u - 4 * g.u : g.right - 23 * g.u;
    }
    DrawResultTable(target, src.result, x, g.bottom + g.Q, g.paperFactor, set.scale);
  }
  const size_t paperTo = shapes();
  if (select(19)) DrawDLLine(target, set.dl, tr.DrawOriginX, tr.DrawMaxX, g.textFactor);
  const size_t framesFrom = shapes();
  if (select(20)) {
    target.CreateLine();
    for (auto [x, y] : {std::pair{g.right, g.top}, {g.left, g.top}, {g.left, g.bottom}, {g.right, g.bottom}, {g.right, g.top}})
      target.AddPoint(x, y);
    target.EntryShape();
  }
  if (select(21)) {
    const double q = g.Q;
    target.CreateLine();
    for (auto [x, y] : {std::pair{g.right - q, g.top - q}, {g.left + q, g.top - q}, {g.left + q, g.bottom + q},
                        {g.right - q, g.bottom + q}, {g.right - q, g.top - q}})
      target.AddPoint(x, y);
    target.EntryShape();
  }
  const size_t framesTo = shapes();

  // The annotations the case's redraw collected, each on its own layer.
  target.SetPropLineType(-1);
  const cadent::CadEntityLists& l = cadent::Lists();
  const double tf = g.textFactor;
  for (int16_t i = 1; i <= l.CadFontList->count(); ++i) {
    const auto& e = *l.CadFontList->item(i);
    target.SetPropLayer(e.LayerNo);
    DrawText(target, e.x, e.Y, e.StringValue, e.fontsize * tf, e.TextAlign);
  }
  for (int16_t i = 1; i <= l.CadArrowList->count(); ++i) {
    const auto& e = *l.CadArrowList->item(i);
    target.SetPropLayer(e.LayerNo);
    basZemra5ocx::DrawArrowText(st, target, e.x, e.Y, e.offsetX, e.offsetY, e.TextAlignV, e.TextAlignH, e.fontsize * tf,
                                e.StringValue1, e.StringValue2);
  }
  for (int16_t i = 1; i <= l.CadSizeLineList->count(); ++i) {
    const auto& e = *l.CadSizeLineList->item(i);
    target.SetPropLayer(e.LayerNo);
    basZemra5ocx::DrawSizeLine(st, target, e.x1, e.y1, e.x2, e.y2, e.fontsize * tf, e.Dist, e.Angle, src.slopeFlag);
  }
  for (int16_t i = 1; i <= l.CadAngleList->count(); ++i) {
    const auto& e = *l.CadAngleList->item(i);
    target.SetPropLayer(e.LayerNo);
    target.CreateAngleDim(e.x, e.Y, e.TopLeftX, e.TopLeftY, e.TopRightX, e.TopRightY, e.BottomLeftX, e.BottomLeftY,
                          e.BottomRightX, e.BottomRightY, 0, 1, 0, " ", e.fontsize * tf);
    target.EntryShape();
    const typZahyou bl{e.BottomLeftX, e.BottomLeftY}, br{e.BottomRightX, e.BottomRightY};
    const double d = MathModule::GetDistance(bl, br);
    const typZahyou P = MathModule::GetPointAlongLine({bl.X, bl.Y, br.X, br.Y}, d / 2);
    target.SetPropLayer(e.LayerNo);
    DrawText(target, e.TextAlign == 0 ? P.X + 0.3 : P.X - 0.3, P.Y, e.AngleValue, e.fontsize * tf, e.TextAlign);
  }

  // The paper with its frame, title and tables placed so that none of them
  // covers the cross-section inside the frame (the paper moves, the drawing
  // keeps its coordinates).
  bool clear = true;
  {
    cad::Drawing& d = target.Model();
    const double mPerMm = g.denominator / 1000.0;
    Box section = BoundsOf(d, 0, titleFrom, mPerMm);
    section.Add(BoundsOf(d, paperTo, framesFrom, mPerMm));
    section.Add(BoundsOf(d, framesTo, d.shapes.size(), mPerMm));
    const Box title = BoundsOf(d, titleFrom, soilFrom, mPerMm);
    const Box soil = BoundsOf(d, soilFrom, resultFrom, mPerMm), result = BoundsOf(d, resultFrom, paperTo, mPerMm);
    SheetBoxes b;
    auto arr = [](const Box& x) { return std::array<double, 4>{x.x0, x.y0, x.x1, x.y1}; };
    b.section = arr(section);
    b.tables = {arr(soil), arr(result)};
    b.title = arr(title.Empty() ? title : Box{g.left + g.Q, title.y0, g.right - g.Q, g.top - g.Q});
    const SheetPlacement at = PlaceSheet(b, g);
    clear = at.clear;
    if (at.dx != 0 || at.dy != 0) {
      Move(d, titleFrom, paperTo, at.dx, at.dy);
      Move(d, framesFrom, framesTo, at.dx, at.dy);
      target.SetPaperArea(1, basZemra5ocx::GetPaperWidth(set.paper) / 2.0,
                          basZemra5ocx::GetPaperHeight(set.paper) / 2.0, g.cx + at.dx, g.cy + at.dy);
    }
  }

  if (fit) target.ZoomAll();
  target.Redraw();
  if (target.SaveFile(tmpPath) != 0) throw vb::VbError(vb::errPathFileAccess, "DlgExportCAD", target.LastError());
  if (preview.LoadFile(tmpPath) != 0) throw vb::VbError(vb::errPathFileAccess, "DlgExportCAD", preview.LastError());
  if (fit) preview.ZoomAll();
  preview.Redraw();
  return clear;
}

}  // namespace DlgExportCAD
