/*
 * Computes forces and stresses of the upper and lower bracket, as a triangle of angle members or
 * as a plate, and leaves them in the BracketState passed in. CalcBracket does one bracket and
 * expects the allowables, angles, anchor loads and lever arms to be in that state already.
 * CheckPlateBrackets and ListBracketSections run it for both brackets and then check the weld
 * once. The verdict functions compute nothing and judge what the last run left behind, so they
 * must be called before another section overwrites the state.
 */
#include "reaction/wale/core/BracketCalc.h"

#include <cmath>

#include "reaction/wale/core/WaleRound.h"

namespace walecalc {

// Short members get the full base value, medium ones a linear reduction, and slender ones a curve
// that no longer depends on sigmaSa0. With a base of 140, lambda 50 gives 140 - 0.82 * 32 =
// 113.76, cut to 113.7; lambda 100 gives 1200000 / 16700, cut to 71.8.
float AllowableCompression(float lambda, float sigmaSa0) {
  if (lambda <= 18) return sigmaSa0;
  if (lambda <= 92) return RoundDown(Fixed4(sigmaSa0 - 0.82 * (static_cast<double>(lambda) - 18)), 1);
  return RoundDown(Fixed4(1200000.0 / (static_cast<double>(lambda) * lambda + 6700)), 1);
}

void CalcBracket(int k, const BracketSection& s, const typHanInf& h, float waleWeight,
                 const basKikaku::KikakuTables& t, int16_t unitFlag, BracketState& b) {
  const size_t i = static_cast<size_t>(k);
  b.SecH[i] = static_cast<float>(s.H);
  b.SecB[i] = static_cast<float>(s.B);
  b.Sect[i] = static_cast<float>(s.t);
  b.SecW[i] = static_cast<float>(s.W);
  b.SecA[i] = static_cast<float>(s.A);
  b.SecIx[i] = static_cast<float>(s.ix);
  b.SecIy[i] = static_cast<float>(s.iy);
  // Column 2 is read whatever KH_Kyoyou says, because the diagonal gets its short-term factor of
  // 1.5 further down. SigmaSa already depends on KH_Kyoyou and would be the wrong base here.
  const float sigmaSa0 = static_cast<float>(t.KozaiSS400Table[1].v[2]);
  b.ChordSigmaSa = b.SigmaSa;
  // Must run before the next lines, which read the loads it forms for this bracket.
  hancalc::CalcBracketLoad(b.load, h.KH_Sayou, k, waleWeight, h.KH_l, h.BR_NB1, h.BR_NB2, b.AnchorLoad[i],
                           h.KH_YoyuuNaga, unitFlag);
  const double P1 = b.load.PD[i], P2 = b.load.PA[i], e1 = b.load.eD[i], e2 = b.load.eA[i];
  const double AB = h.BR_AB[i + 1], BC = h.BR_BC[i + 1];
  if (h.BR_KouzaiType == 0) {
    const double th = b.Angle[i] * kPi / 180;
    const double sn = std::sin(th), cs = std::cos(th);
    // A diagonal at 0 or 90 degrees carries nothing a bracket can be: the
    // forces cannot be formed (and would divide by zero).
    b.AngleFormed[i] = AB > 0 && b.Angle[i] > 0 && b.Angle[i] < 90 && s.A > 0 && s.ix > 0;
    // The state is reused from section to section, so the results are cleared rather than left
    // from the previous one. Zero stresses alone would pass the checks; it is the false
    // AngleFormed that makes them fail.
    if (!b.AngleFormed[i]) {
      b.ForceV[i] = b.ForceChord[i] = b.ForceDiag[i] = 0;
      b.SigmaChord[i] = b.SigmaDiag[i] = b.DiagLen[i] = b.Lambda[i] = 0;
      b.SigmaCaL[i] = b.SigmaCa[i] = 0;
      return;
    }
    // Moments about the wall divided by the arm AB. With P1 = 10 at 200, P2 = 20 at 300 and AB =
    // 400 this is 8000 / 400 = 20.0 kN; at 45 degrees the chord then takes 20.0 and the diagonal
    // 28.3. The rounded force is carried on, so the printed steps can be followed by hand.
    b.ForceV[i] = RoundHalfUp((P1 * e1 + P2 * e2) / AB, 1);
    b.ForceChord[i] = RoundHalfUp(b.ForceV[i] / sn * cs, 1);
    b.ForceDiag[i] = RoundHalfUp(b.ForceV[i] / sn, 1);
    // The factor 1000 turns kN into N. Stresses of the members are rounded up and allowables down,
    // so rounding cannot turn a failure into a pass.
    b.SigmaChord[i] = RoundUp(b.ForceChord[i] * 1000.0 / b.SecA[i], 1);
    b.DiagLen[i] = RoundHalfUp(AB / cs, 0);
    b.Lambda[i] = RoundHalfUp(static_cast<double>(b.DiagLen[i]) / b.SecIx[i], 1);
    const float ca = AllowableCompression(b.Lambda[i], sigmaSa0);
    b.SigmaCaL[i] = ca;
    b.SigmaCa[i] = ca;
    if (h.KH_Kyoyou == 1) {
      b.SigmaCaS[i] = RoundDown(Fixed4(ca * 1.5), 1);
      b.SigmaCa[i] = b.SigmaCaS[i];
    }
    b.SigmaDiag[i] = RoundUp(b.ForceDiag[i] * 1000.0 / b.SecA[i], 1);
  } else {
    const double tp = h.BR_PLt[i + 1];
    // The plate is a rectangle of depth BC: 12 by 300 gives Z = 180000 and A = 3600. A moment of
    // 8000 kN*mm then means 44.4 N/mm2.
    b.PlateZ[i] = RoundHalfUp(tp * BC * BC / 6, 0);
    b.PlateA[i] = RoundHalfUp(tp * BC, 0);
    b.PlateM[i] = RoundHalfUp(P1 * e1 + P2 * e2, 0);
    b.PlateS[i] = RoundHalfUp(P1 + P2, 1);
    // Tested after rounding, since a tiny plate can round to 0 and both values are divisors below.
    b.PlateFormed[i] = b.PlateZ[i] > 0 && b.PlateA[i] > 0;
    if (!b.PlateFormed[i]) {
      b.PlateSigma[i] = b.PlateTau[i] = 0;
      return;
    }
    b.PlateSigma[i] = RoundHalfUp(b.PlateM[i] * 1000.0 / b.PlateZ[i], 1);
    b.PlateTau[i] = RoundHalfUp(b.PlateS[i] * 1000.0 / b.PlateA[i], 1);
  }
}

void CheckWeld(const typHanInf& h, BracketState& b) {
  hancalc::CalcWeldSection(b.load, h.BR_typYousetsu, h.BR_InputYousetsu, h.BR_Kyokutyou, h.BR_SyousaType);
}

void CheckPlateBrackets(const typHanInf& h, float waleWeight, const basKikaku::KikakuTables& t,
                        int16_t unitFlag, BracketState& b) {
  for (int k = 0; k < 2; ++k) {
    BracketSection s;
    s.H = h.BR_BC[static_cast<size_t>(k) + 1];
    s.B = h.BR_AB[static_cast<size_t>(k) + 1];
    // A, W and the radii stay 0, which does no harm: the plate branch takes its sizes from the
    // record.
    s.t = h.BR_PLt[static_cast<size_t>(k) + 1];
    CalcBracket(k, s, h, waleWeight, t, unitFlag, b);
  }
  CheckWeld(h, b);
}

bool ChordOK(const BracketState& b, int k) {
  const size_t i = static_cast<size_t>(k);
  return b.AngleFormed[i] && b.SigmaChord[i] < b.ChordSigmaSa;
}
bool DiagonalOK(const BracketState& b, int k) {
  const size_t i = static_cast<size_t>(k);
  return b.AngleFormed[i] && b.SigmaDiag[i] < b.SigmaCa[i];
}
bool PlateBendingOK(const BracketState& b, int k) {
  const size_t i = static_cast<size_t>(k);
  return b.PlateFormed[i] && b.PlateSigma[i] < b.SigmaSa;
}
bool PlateShearOK(const BracketState& b, int k) {
  const size_t i = static_cast<size_t>(k);
  return b.PlateFormed[i] && b.PlateTau[i] < b.TauSa;
}

BracketSection AngleSection(const basKikaku::typKoYamagataRow& row) {
  // v[0] is the file's column 2.
  BracketSection s;
  s.H = row.v[0];
  s.B = row.v[1];
  s.t = row.v[2];
  // The factors 100 and 10 turn cm2 into mm2 and cm into mm, so 12.69 becomes 1269.0.
  s.A = FmtBack(row.v[3] * 100, "0.0");
  s.W = row.v[4];
  s.ix = FmtBack(row.v[7] * 10, "0.0");
  s.iy = FmtBack(row.v[8] * 10, "0.0");
  return s;
}

std::vector<BracketRow> ListBracketSections(int tab, bool outShown, const typHanInf& h, float waleWeight,
                                            const basKikaku::KikakuTables& t, int16_t unitFlag,
                                            BracketState& b) {
  const auto& table = tab == 0 ? t.KoTohenTable : t.KoHutoTable;
  const int rows = tab == 0 ? basKikaku::kKoTohenRows : basKikaku::kKoHutoRows;
  std::vector<BracketRow> out;
  // Row 0 is skipped, and the size test guards against a table shorter than its nominal row count.
  for (int r = 1; r <= rows && r < static_cast<int>(table.size()); ++r) {
    if (!table[static_cast<size_t>(r)].IsUse) continue;
    BracketRow row;
    row.sec = AngleSection(table[static_cast<size_t>(r)]);
    for (int k = 0; k < 2; ++k) {
      CalcBracket(k, row.sec, h, waleWeight, t, unitFlag, b);
      const size_t i = static_cast<size_t>(k);
      row.SigmaChord[i] = b.SigmaChord[i];
      row.SigmaDiag[i] = b.SigmaDiag[i];
      row.SigmaCa[i] = b.SigmaCa[i];
      row.chordOK[i] = ChordOK(b, k);
      row.diagOK[i] = DiagonalOK(b, k);
    }
    if (row.AllOK() || outShown) out.push_back(row);
  }
  // Neither the loads nor the weld depend on the section, so one check after the search is enough.
  CheckWeld(h, b);
  return out;
}

bool IsThicknessEnough(const typHanInf& h, const BracketState& b) {
  // Plates and other weld types pass untested. Otherwise the lower bracket's thickness counts, and
  // equality is enough.
  if (h.BR_KouzaiType != 0 || h.BR_typYousetsu != 1) return true;
  return b.Sect[1] >= h.BR_Kyokutyou;
}

}  // namespace walecalc
