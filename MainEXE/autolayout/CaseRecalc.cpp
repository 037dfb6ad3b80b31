/*
 * Turns a stored layout case back into anchor rows and a drawing. The placement, the chosen body
 * and the drawing context are prepared first, then one loop computes and draws each row. The rows
 * are sorted only after that loop, and the sorted list feeds the numbering, the scaffolding and
 * the annotations. Drawing calls share one context, a copy of the setup's, so the caller's setup
 * stays unchanged.
 */
#include "MainEXE/autolayout/CaseRecalc.h"

#include <cmath>

#include "MainEXE/autolayout/CaseDrawing.h"
#include "MainEXE/autolayout/Kobari.h"
#include "MainEXE/autolayout/LayoutGeometry.h"
#include "MainEXE/drawing/CaseAnnotations.h"
#include "MainEXE/drawing/basDrawAshiba.h"
#include "common/geometry/MathModule.h"

namespace autolayout {

RecalcResult ReCalcDrawKekka(const RecalcSetup& s, LayoutCase& c) {
  RecalcResult res;
  const RunInput& in = *s.run;
  const LayoutConditions& lc = *in.lc;
  // Spacing and inclination are rounded before anything is derived from them, so that the vertical
  // spacing, the placement and the anchor record all rest on the same values.
  const double a = RoundFmt(c.a, "0.00");
  const double alpha = RoundFmt(c.alpha, "0.0");
  const double b = GetTateKankaku(lc, a);
  const Placement pl = PlaceCombination(in, a, c.m, alpha, b);
  res.theta = CombinationTheta(in, pl, res.thetaName);
  c.theta = res.theta;
  c.thetaName = res.thetaName;
  c.kekka.theta = static_cast<float>(res.theta);

  AncLimit limits = s.limits;
  typANCINF& anc = res.anc;
  anc = in.anc;
  {
    // Lower and upper inclination are both alpha, so the record describes this single combination
    // and no range to search.
    anc.bytExtType = 0;
    anc.sngGHInterval = static_cast<float>(a);
    anc.intGPlateNum = static_cast<int16_t>(c.m);
    anc.sngGIncLow = static_cast<float>(alpha);
    anc.sngGIncUpp = static_cast<float>(alpha);
    anc.sngGIncInt = 1.0f;
    anc.tatekankaku = b;
    anc.sngGrade = static_cast<float>(res.theta);
  }
  if (s.anchor) {
    limits = s.anchor->Limits();
    int16_t err = 0;
    // Only the component's state counts: the case keeps its stored result.
    (void)s.anchor->Design(anc, in.selectAncNumType, in.selectType, err, CaseChange::Any);
  }

  // ctx.hani is a plain pointer into the set that res.hani owns; it is filled in only after the
  // selection and must not outlive res.
  HanDrawContext ctx = s.draw;
  ctx.slopeFlag = GetSlopeFlag(in.slipLine);
  ctx.ground = in.ground;
  ctx.ranges = &lc.NoriHani;
  ctx.groundDirFlag = GetLineDirFlag(in.ground);
  ctx.uragomeAddH = in.uragomeAddH;
  ctx.hani = nullptr;

  // The case's own position among the results of its combination: the
  // combinations of a run need not have the same number of results.
  res.CurResultIndex = c.resultIndex;
  const double La = c.kekka.Kettei_La;
  const double phi = pl.ancDirRad;
  const float unit = GetJiyutyoRoundUnit(lc.JiyuutyouMarumeType, lc.JiyuutyouMarume);
  // Declared outside the loop because the annotations need it afterwards: they get the allowance
  // of the row placed last, or 0 when no row was computed.
  double K = 0;
  // Every decision below is this case's own: a case without a result row
  // has no reaction body, whatever the case drawn before it had.
  HanChoice choice;
  if (c.hasResult && s.han && !pl.rows.empty()) {
    HanRequest rq;
    rq.kekka = &c.kekka;
    rq.placement = &pl;
    rq.joy = c.hasQuantity ? &c.quantity : nullptr;
    rq.a = a;
    rq.b = b;
    rq.resultIndex = c.resultIndex;
    choice = s.han->Select(rq);
    res.found = choice.result == 0;
    res.hanType = choice.hanType;
    res.hani = choice.hani;
  }
  ctx.hanType = res.hanType;
  ctx.hani = res.hani.get();
  const bool dims = ctx.Composing() && ctx.Output(cadent::kItemLeader) && s.draw.lists;

  KobariWalk kobari;  // small beams between the rows of a frame, on a sheet
  for (size_t r = 0; r < pl.rows.size(); ++r) {
    const AnchorRow& ar = pl.rows[r];
    // Without a result there is no anchorage length to compute with, so the row keeps its placed
    // geometry and is listed but not drawn as an anchor.
    if (!c.hasResult) {
      CaseRow row;
      row.head = ar.head;
      row.freeLen = ar.freeLen;
      row.slipAngle = ar.slipAngle;
      row.faceAngle = ar.faceAngle;
      row.rangeNo = ar.rangeNo;
      row.placeNo = static_cast<int16_t>(r);
      res.rows.push_back(row);
      continue;
    }
    if (ctx.Composing() && ctx.cad) ctx.cad->SetCurrentLayer(ctx.Layer(cadent::kItemStructure));
    const std::array<double, 2> sec = RowSection(choice, res.found, r);
    // The allowance as the run made it: a case the run marked failed has no
    // section in front of its heads, so its free lengths stay those listed.
    K = RowAllowance(RowSection(choice, res.found && c.han.IsFit, r)[0], in, res.CurResultIndex);
    CaseRow row = AnchoredRow(ar, phi, La, K, unit, limits.pusrM3.sngLow);
    row.placeNo = static_cast<int16_t>(r);
    const typZahyou F = DrawAnchorRow(ctx, row.outer, phi, row.freeLen, La);
    // The outline is drawn with the plain section, which needs only a found body, while the
    // allowance above also asks that the run's body fitted.
    if (res.found) DrawHanOutlineAtHead(ctx, row.head, F, ar.faceAngle, in.uragomeAddH, sec[0], sec[1]);
    if (res.found) kobari.AfterRow(ctx, lc.AutoCalcHanN, pl.rows, r, F, phi, La, K, in.uragomeAddH, sec[0], sec[1]);
    if (dims) {
      const typZahyou T = MathModule::GetPolarPoint(F, -phi, La);
      cadent::AddRowDimensions(*ctx.sheet, *s.draw.lists, row.outer, F, T, c.kekka.Anckeikaku);
    }
    res.rows.push_back(row);
  }
  // Sorting has to wait until here: the loop uses r to index the placement and the sections.
  // placeNo keeps that index for each row after the sort.
  OrderTopToBottom(res.rows);
  if (ctx.d) DrawRowNumbers(*ctx.d, res.rows, ctx.scale);
  if (res.found) res.bandsDrawn = DrawHanryoku(ctx, pl.rangeAncPoints);

  std::vector<typZahyou> heads;
  for (const CaseRow& r : res.rows) heads.push_back(r.head);
  if (in.ashiba.isAshiba) {
    basDrawAshiba::AshibaInput ai = in.ashiba;
    ai.ground = in.ground;
    ai.ranges = &lc.NoriHani;
    ai.slopeFlag = ctx.slopeFlag == 1;
    if (ctx.sheet) {
      ai.composing = ctx.sheet->CADSheetMode;
      ai.cad = ctx.cad;
      ai.outflag11 = ctx.sheet->Output(11);
      ai.layerNo11 = ctx.sheet->CADLayerNo[11];
      ai.outflag12 = ctx.sheet->Output(12);
      ai.layerNo12 = ctx.sheet->CADLayerNo[12];
      ai.lineTypeNo12 = ctx.sheet->CADLayerLineType[12];
    }
    res.AshibaArea = basDrawAshiba::DrawAshiba(ctx.d, ai, heads, ctx.scale, s.drawAshiba);
  }
  // Written even when no scaffolding is wanted, so an area left from an earlier drawing is
  // replaced by 0.
  c.kekka.AshibaArea = res.AshibaArea;

  if (ctx.Composing() && ctx.Output(cadent::kItemLeader) && s.draw.lists) {
    cadent::CaseAnnotationInput ai;
    ai.heads = heads;
    std::vector<double> free;
    for (const CaseRow& r : res.rows) free.push_back(r.freeLen);
    ai.freeLens = free;
    ai.phi = phi;
    ai.La = La;
    ai.K = K;
    ai.alpha = c.kekka.Anckeikaku;
    ai.slopeFlag = ctx.slopeFlag;
    ai.kouzai = c.kekka.strKouzaiSyubetu;
    ai.method = c.kekka.strAncMethod;
    ai.tendon = c.kekka.Tendon;
    ai.td = c.kekka.AncRyoku;
    ai.a = c.kekka.Kankaku;
    cadent::AddCaseAnnotations(*ctx.sheet, *s.draw.lists, ai);
  }
  res.LastAncCount = static_cast<int>(res.rows.size());
  return res;
}

}  // namespace autolayout
