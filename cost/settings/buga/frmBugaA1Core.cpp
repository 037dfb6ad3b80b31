#include "cost/settings/buga/frmBugaA1Core.h"

#include <cmath>
#include <string>
#include <vector>

#include "cost/anchor/basMath.h"
#include "cost/files/BugaFile.h"
#include "cost/settings/BugaEdit.h"
#include "cost/settings/buga/BugaEditorCore.h"
#include "cost/settings/buga/RateCells.h"
#include "platform/sheet/Color.h"
#include "platform/sheet/Sheet.h"

namespace frmBugaA1Core {

using bugaedit::GetCell;
using bugaedit::PutCell;
using namespace bugacells;

namespace {

constexpr int32_t kBugaA1CoreH1 = sheet::kSpreadHeader;  // first header row or column
constexpr int32_t kH2 = sheet::kSpreadHeader + 1;

const char* const kBugaA1CoreDiameters[6] = {"φ90", "φ115", "φ135", "φ146", "φ165", "φ999"};

const char* const kProcMethods[28] = {"",
                                      "仮設-残置式[KJS･KTB･SHS]",
                                      "SEEE F 型",
                                      "SEEE F-U 型",
                                      "SEEE F-TB 型",
                                      "ゲビンデスターブ",
                                      "PCねじこん",
                                      "ネジボン",
                                      "SHS永久アンカー",
                                      "VSL永久アンカー",
                                      "KTB・荷重分散型永久アンカー",
                                      "KTB・引張型SCアンカー",
                                      "SSL-CE型永久アンカー",
                                      "フロテックアンカー",
                                      "スーパーフロテックアンカー",
                                      "SuperMCアンカー",
                                      "SEEE F-TA 型",
                                      "SEEE F-UA 型",
                                      "EGS永久アンカー",
                                      "EHDアンカーHP",
                                      "OPCアンカー",
                                      "PDGアンカー",
                                      "OPSアンカー",
                                      "VSL永久アンカー",
                                      "SSL-M型永久アンカー",
                                      "SSL-P型永久アンカー",
                                      "KPアンカー",
                                      "くさび型アンカー"};

// The tensioning grid writes the SEEE types without the blank before "型".
std::string FixMethodName(int row) {
  std::string s = kProcMethods[row];
  const std::string spaced = " 型";
  if (s.size() > spaced.size() && s.compare(s.size() - spaced.size(), spaced.size(), spaced) == 0)
    s.erase(s.size() - spaced.size(), 1);
  return s;
}

const char* const kLoadClasses[4] = {"400kN\n(40tf)\n未満", "1300kN\n(130tf)\n未満", "2000kN\n(200tf)\n未満",
                                     "2000kN\n(200tf)\n以上"};

void Size(sheet::Sheet& g, int32_t cols, int32_t rows, int32_t headerCols = 1, int32_t headerRows = 1) {
  g.SetMaxCols(cols);
  g.SetMaxRows(rows);
  g.SetRowHeaderCols(headerCols);
  g.SetColHeaderRows(headerRows);
}

}  // namespace

void SetupGrids(const Grids& g) {
  {
    sheet::Sheet& s = *g.sprHenseiAnc;
    Size(s, 3, 10, 2, 1);
    const char* crew[3] = {"世話役", "特殊作業員", "普通作業員"};
    for (int c = 1; c <= 3; ++c) s.SetText(c, 0, crew[c - 1]);
    s.SetText(kBugaA1CoreH1, 1, "削孔工");
    s.AddCellSpan(kBugaA1CoreH1, 1, 1, 6);
    for (int r = 1; r <= 6; ++r) s.SetText(0, r, kBugaA1CoreDiameters[r - 1]);
    const char* works[4] = {"アンカー鋼材加工・組立、挿入工", "注入打設工", "緊張・定着・頭部処理工",
                            "ボーリングマシン移設工"};
    for (int r = 7; r <= 10; ++r) {
      s.SetText(kBugaA1CoreH1, r, works[r - 7]);
      s.SetText(0, r, "－");
    }
    NumberCells(s, 1, 1, 3, 10, 1, 0.0, 9.9);
  }
  {
    sheet::Sheet& s = *g.sprDig;
    Size(s, 9, 12, 2, 1);
    for (int c = 1; c <= 9; ++c) s.SetText(c, 0, kSoilNames[c - 1]);
    s.SetText(0, 0, "削孔径");
    s.SetText(kBugaA1CoreH1, 1, "単管");
    s.AddCellSpan(kBugaA1CoreH1, 1, 1, 6);
    s.SetText(kBugaA1CoreH1, 7, "二重管");
    s.AddCellSpan(kBugaA1CoreH1, 7, 1, 6);
    for (int r = 1; r <= 12; ++r) s.SetText(0, r, kBugaA1CoreDiameters[(r - 1) % 6]);
    NumberCells(s, 1, 1, 9, 12, 2, 0.01, 9.99);
    // Rock under a single pipe: shown apart, edited like the others.
    for (int r = 1; r <= 6; ++r)
      for (int c = 7; c <= 9; ++c) {
        s.SetCol(c);
        s.SetRow(r);
        s.SetBackColor(sheet::RGB(192, 192, 192));
      }
  }
  {
    const char* names0[5] = {"シャンクロッド", "打込アダプタ", "ドリルパイプ(1.5m標準)", "リングビット",
                             "ウォータースイベル"};
    const char* units0[5] = {"個", "個", "本", "個", "個"};
    const char* names1[8] = {"シャンクロッド",         "クリーニングアダプタ",     "エキステンションロッド",
                             "ドリルパイプ(1.5m標準)", "インナーロッド(1.5m標準)", "リングビット",
                             "インナービット",         "ウォータースイベル"};
    const char* units1[8] = {"個", "個", "個", "本", "本", "個", "個", "個"};
    for (int k = 0; k < 2; ++k) {
      sheet::Sheet& s = *g.sprPipe[static_cast<size_t>(k)];
      const int rows = k == 0 ? 5 : 8;
      const int cols = k == 0 ? 7 : 10;
      Size(s, cols, rows);
      s.SetText(0, 0, "名称");
      s.SetText(1, 0, "単位");
      for (int c = 2; c <= cols; ++c) s.SetText(c, 0, kSoilNames[c - 2]);
      for (int r = 1; r <= rows; ++r) {
        s.SetText(0, r, k == 0 ? names0[r - 1] : names1[r - 1]);
        StaticCell(s, 1, r, k == 0 ? units0[r - 1] : units1[r - 1]);
      }
      NumberCells(s, 2, 1, cols, rows, 3, 0.0, 1.0);
    }
  }
  {
    sheet::Sheet& s = *g.sprProc;
    Size(s, 9, kMethodRows, 1, 3);
    s.SetRowHeadersShow(false);
    s.SetText(1, kBugaA1CoreH1, "工法名");
    s.AddCellSpan(1, kBugaA1CoreH1, 1, 3);
    s.SetText(2, kBugaA1CoreH1, "現場組立加工");
    s.AddCellSpan(2, kBugaA1CoreH1, 4, 1);
    s.SetText(6, kBugaA1CoreH1, "工場組立加工");
    s.AddCellSpan(6, kBugaA1CoreH1, 4, 1);
    s.SetText(2, kH2, "設計荷重");
    s.AddCellSpan(2, kH2, 4, 1);
    s.SetText(6, kH2, "設計荷重");
    s.AddCellSpan(6, kH2, 4, 1);
    for (int r = 1; r <= kMethodRows; ++r) {
      StaticCell(s, 1, r, kProcMethods[r]);
      s.SetCol(1);
      s.SetRow(r);
      s.SetBackColor(sheet::RGB(255, 255, 192));
    }
    NumberCells(s, 2, 1, 9, kMethodRows, 2, 0.01, 9.99);
  }
  {
    sheet::Sheet& s = *g.sprProcCorr;
    Size(s, 3, 1);
    s.SetText(0, 0, "削孔長");
    s.SetText(1, 0, "10m 以下");
    s.SetText(3, 0, "20m 超え");
    s.SetText(0, 1, "補正係数");
    NumberCells(s, 1, 1, 3, 1, 2, 0.0, 9.99);
  }
  {
    sheet::Sheet& s = *g.sprPour;
    Size(s, 1, 1);
    s.SetText(0, 0, "名称");
    s.SetText(1, 0, "日当たり施工量");
    s.SetText(0, 1, "グラウト注入打設");
    NumberCells(s, 1, 1, 1, 1, 1, 0.0, 9.9);
  }
  {
    sheet::Sheet& s = *g.sprPourExt;
    Size(s, 1, 9);
    s.SetText(0, 0, "土質");
    s.SetText(1, 0, "割増率");
    for (int r = 1; r <= 9; ++r) s.SetText(0, r, kSoilNames[r - 1]);
    NumberCells(s, 1, 1, 1, 9, 1, 0.1, 9.9);
  }
  {
    sheet::Sheet& s = *g.sprFix;
    Size(s, 4, kMethodRows, 1, 2);
    s.SetText(1, kBugaA1CoreH1, "設計荷重");
    s.AddCellSpan(1, kBugaA1CoreH1, 4, 1);
    for (int r = 1; r <= kMethodRows; ++r) s.SetText(0, r, FixMethodName(r));
    NumberCells(s, 1, 1, 4, kMethodRows, 1, 0.1, 9.9);
  }
  {
    sheet::Sheet& s = *g.sprMachineMove;
    Size(s, 1, 1);
    s.SetText(0, 0, "名称");
    s.SetText(1, 0, "日当たり施工量");
    s.SetText(0, 1, "ボーリングマシン移設");
    NumberCells(s, 1, 1, 1, 1, 1, 0.0, 9.9);
  }
  {
    sheet::Sheet& s = *g.sprAshiba;
    Size(s, 1, 4, 2, 1);
    s.SetText(1, 0, "数量");
    const char* names[4] = {"世話役", "とび工", "普通作業員", "ラフテレーンクレーン運転"};
    const char* units[4] = {"人", "人", "人", "日"};
    for (int r = 1; r <= 4; ++r) {
      s.SetText(kBugaA1CoreH1, r, names[r - 1]);
      s.SetText(0, r, units[r - 1]);
    }
    NumberCells(s, 1, 1, 1, 4, 1, 0.1, 99.9);
  }
}

void SetRunTimeHeaders(const Grids& g) {
  g.sprHenseiAnc->SetText(kBugaA1CoreH1, 0, "工種");
  g.sprHenseiAnc->SetText(0, 0, "削孔径");
  for (int c = 0; c < 4; ++c) {
    g.sprProc->SetText(2 + c, 0, kLoadClasses[c]);
    g.sprProc->SetText(6 + c, 0, kLoadClasses[c]);
    g.sprFix->SetText(1 + c, 0, kLoadClasses[c]);
  }
  g.sprProcCorr->SetText(2, 0, "10m 超え\n20m 以内");
  g.sprFix->SetText(0, 0, "工法名");
  g.sprAshiba->SetText(kBugaA1CoreH1, 0, "名称");
  g.sprAshiba->SetText(0, 0, "単位");
}

void HideRows(const Grids& g) {
  for (int r : kHiddenRows) {
    g.sprProc->SetRowHiddenAt(r, true);
    g.sprFix->SetRowHiddenAt(r, true);
  }
}

void ShowGrids(const typBUGA_ANC1& b, const Grids& g) {
  // Crews: the diameters' lists, then one list each of the other works.
  const auto crewRow = [&](int row, const typBUGA_VALS* list) {
    for (int c = 1; c <= 3; ++c) PutCell(*g.sprHenseiAnc, c, row, list ? ValAt(*list, c - 1) : bugaedit::kNotEntered);
  };
  for (int r = 1; r <= 6; ++r) crewRow(r, ListAt(b.Dig.Hensei, b.Dig.intCnt, r));
  crewRow(7, ListAt(b.Proc.Hensei, b.Proc.intCnt, 1));
  crewRow(8, &b.Pour.Hensei);
  crewRow(9, ListAt(b.Fix.Hensei, b.Fix.intCnt, 1));
  crewRow(10, &b.MachineMove.Hensei);

  for (int r = 1; r <= 12; ++r) {
    const typBUGA_VALS* days = PipeListAt(b.Dig.Buga, b.Dig.intCnt, (r - 1) % 6 + 1, r > 6 ? 1 : 0);
    for (int c = 1; c <= 9; ++c) PutCell(*g.sprDig, c, r, days ? ValAt(*days, c + 1) : bugaedit::kNotEntered);
  }

  const typBUGA_VALS2* loss = b.Dig.Sonmo.Sets.empty() ? nullptr : &b.Dig.Sonmo.Sets[0];
  for (int k = 0; k < 2; ++k) {
    sheet::Sheet& s = *g.sprPipe[static_cast<size_t>(k)];
    for (int r = 1; r <= s.MaxRows(); ++r) {
      const int part = k == 0 ? kPipe0PartOfRow[static_cast<size_t>(r)] : kPipe1PartOfRow[static_cast<size_t>(r)];
      const typBUGA_VALS* l = loss ? PipeListAt(loss->Vals, loss->intCnt, part, k) : nullptr;
      for (int c = 2; c <= s.MaxCols(); ++c) PutCell(s, c, r, l ? ValAt(*l, c) : bugaedit::kNotEntered);
    }
  }

  for (int r = 1; r <= kMethodRows; ++r) {
    const int m = kMethodOfRow[static_cast<size_t>(r)];
    for (int c = 2; c <= 9; ++c) PutCell(*g.sprProc, c, r, TableAt(b.Proc.sglBuga, kProcLoadOfCol[static_cast<size_t>(c)], m));
    for (int c = 1; c <= 4; ++c) PutCell(*g.sprFix, c, r, TableAt(b.Fix.sglBuga, c, m));
  }
  for (int c = 1; c <= 3; ++c) PutCell(*g.sprProcCorr, c, 1, ValAt(b.Proc.sglCorr, b.Proc.intCorrCnt, c));

  for (int r = 1; r <= g.sprPour->MaxRows(); ++r) PutCell(*g.sprPour, 1, r, b.Pour.sglBuga);
  for (int r = 1; r <= 9; ++r) PutCell(*g.sprPourExt, 1, r, ValAt(b.Pour.Extra, r + 1));
  PutCell(*g.sprMachineMove, 1, 1, b.MachineMove.sglBuga);
  const int ashibaCrew[3] = {0, 4, 2};
  for (int r = 1; r <= 3; ++r) PutCell(*g.sprAshiba, 1, r, ValAt(b.Ashiba.Buga, ashibaCrew[r - 1]));
  PutCell(*g.sprAshiba, 1, 4, b.Ashiba.sglBuga2);
}

void ReadGrids(const Grids& g, typBUGA_ANC1& b) {
  const basF_BUGA::RowLengths before = basF_BUGA::BugaRowLengths(b);
  const auto readCrew = [&](int row, typBUGA_VALS& list) {
    for (int c = 1; c <= 3; ++c) SetValAt(list, c - 1, GetCell(*g.sprHenseiAnc, c, row));
  };
  for (int r = 1; r <= 6; ++r)
    if (typBUGA_VALS* l = ListAt(b.Dig.Hensei, b.Dig.intCnt, r)) readCrew(r, *l);
  // One crew row stands for every method's crew list.
  for (int i = 1; i <= kLastCrewList; ++i)
    if (typBUGA_VALS* l = ListAt(b.Proc.Hensei, b.Proc.intCnt, i)) readCrew(7, *l);
  readCrew(8, b.Pour.Hensei);
  for (int i = 1; i <= kLastCrewList; ++i)
    if (typBUGA_VALS* l = ListAt(b.Fix.Hensei, b.Fix.intCnt, i)) readCrew(9, *l);
  readCrew(10, b.MachineMove.Hensei);

  for (int r = 1; r <= 12; ++r)
    if (typBUGA_VALS* days = PipeListAt(b.Dig.Buga, b.Dig.intCnt, (r - 1) % 6 + 1, r > 6 ? 1 : 0))
      for (int c = 1; c <= 9; ++c) {
        // The grid shows two decimals; a file's rate the user left as shown
        // keeps its third.
        const float shown = GetCell(*g.sprDig, c, r);
        const float held = ValAt(*days, c + 1);
        const bool asShown = shown != bugaedit::kNotEntered && held != bugaedit::kNotEntered &&
                             std::fabs(shown - basMath::RoundOff(held, 0.01f)) < 1e-6f;
        SetValAt(*days, c + 1, asShown ? held : shown);
      }

  if (!b.Dig.Sonmo.Sets.empty()) {
    typBUGA_VALS2& loss = b.Dig.Sonmo.Sets[0];
    for (int k = 0; k < 2; ++k) {
      const sheet::Sheet& s = *g.sprPipe[static_cast<size_t>(k)];
      for (int r = 1; r <= s.MaxRows(); ++r) {
        const int part = k == 0 ? kPipe0PartOfRow[static_cast<size_t>(r)] : kPipe1PartOfRow[static_cast<size_t>(r)];
        if (typBUGA_VALS* l = PipeListAt(loss.Vals, loss.intCnt, part, k))
          for (int c = 2; c <= s.MaxCols(); ++c) SetValAt(*l, c, GetCell(s, c, r));
      }
    }
  }

  for (int r = 1; r <= kMethodRows; ++r) {
    const int m = kMethodOfRow[static_cast<size_t>(r)];
    for (int c = 2; c <= 9; ++c)
      SetTableAt(b.Proc.sglBuga, kProcLoadOfCol[static_cast<size_t>(c)], m, GetCell(*g.sprProc, c, r));
    for (int c = 1; c <= 4; ++c) SetTableAt(b.Fix.sglBuga, c, m, GetCell(*g.sprFix, c, r));
  }
  for (int c = 1; c <= 3; ++c) SetValAt(b.Proc.sglCorr, b.Proc.intCorrCnt, c, GetCell(*g.sprProcCorr, c, 1));

  for (int r = 1; r <= g.sprPour->MaxRows(); ++r) b.Pour.sglBuga = GetCell(*g.sprPour, 1, r);
  for (int r = 1; r <= 9; ++r) SetValAt(b.Pour.Extra, r + 1, GetCell(*g.sprPourExt, 1, r));
  b.MachineMove.sglBuga = GetCell(*g.sprMachineMove, 1, 1);
  const int ashibaCrew[3] = {0, 4, 2};
  for (int r = 1; r <= 3; ++r) SetValAt(b.Ashiba.Buga, ashibaCrew[r - 1], GetCell(*g.sprAshiba, 1, r));
  b.Ashiba.sglBuga2 = GetCell(*g.sprAshiba, 1, 4);
  // A value typed beyond a row's end grew that row: its table grows with it.
  basF_BUGA::EvenGrownRows(b, before);
}

void ClearGrids(const Grids& g) {
  for (sheet::Sheet* s : {g.sprHenseiAnc, g.sprDig, g.sprProcCorr, g.sprPour, g.sprPourExt, g.sprFix,
                          g.sprMachineMove, g.sprAshiba})
    basF_BUGA::ClearSpreadText(*s, 1, 1);
  for (sheet::Sheet* s : {g.sprPipe[0], g.sprPipe[1], g.sprProc}) basF_BUGA::ClearSpreadText(*s, 2, 1);
}

}  // namespace frmBugaA1Core
