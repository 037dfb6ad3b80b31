// The force-free values of the candidates of the automatic limit-state
// search. A run of the automatic layout asks the same sections with the same
// bars, materials and factors hundreds of times under other forces; what does
// not depend on the forces (capacities, the crack-width terms of the bars,
// the fit in the section) is worked out once per candidate and kept here,
// and each search only adds the forces.
//
// A context holds the candidates of one section under one set of materials
// and factors; it is found by a key of every value those candidates are
// worked out from (listed in ContextKey), compared bit for bit, so a changed
// input always finds another context and never a stale value. Within a
// context a bar size keeps its candidates (and its placement width and bar
// count limit) only while its bar-table row is the one they were worked out
// with.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace basCalcSeinou {

// The words of a context's key (floats by their bits).
using ContextKey = std::array<uint32_t, 38>;

// One bar size and even count in a context, before any force.
struct CandidateValues {
  bool computed = false;
  bool canPass = false;  // every check no force enters passes
  float As = 0, Mud = 0, j = 0, wa = 0, seVcd = 0, shVcd = 0, Vcd7 = 0;
  double crackTail = 0;  // 4c + 0.7 (cs − φ) of the crack width
};

struct SizeCandidates {
  bool set = false;
  double rowPhi = 0, rowAs = 0;  // the bar-table row they were worked out with
  float L = 0;                   // placement width
  int32_t nMax = 0;              // most bars that fit it
  float c = 0;                   // cover to the bar centre
  std::vector<CandidateValues> byCount;  // counts 2, 4, 6, ...
};

struct CandidateContext {
  ContextKey key{};
  // Section values every candidate of the context shares.
  bool usable = false;  // factors and materials usable, stirrups with an area
  float d = 0, pb75 = 0, fyd = 0, fcd = 0, beta = 0, k1 = 0, k2 = 0, Betad = 0, fvcd = 0, shfvcd = 0, nDash = 0,
        fwyd = 0, Z = 0, Vwcd = 0, k4 = 0;
  std::array<SizeCandidates, 13> sizes;
};

// The contexts of the searches of a run. It holds a bounded number of
// contexts; when full it starts again.
class CandidateTable {
 public:
  // The context of key, empty when it is new (fresh is then true); valid
  // until the next call.
  CandidateContext& Find(const ContextKey& key, bool& fresh);
  void Clear() { contexts_.clear(); }
  size_t Size() const { return contexts_.size(); }

 private:
  static constexpr size_t kMaxContexts = 64;
  std::vector<CandidateContext> contexts_;
  size_t last_ = 0;
};

}  // namespace basCalcSeinou

#include "reaction/limitstate/basCalcSeinou.h"

namespace basCalcSeinou::detail {

// The key of the context of a verification of section w (stirrup diameter
// phiW and area aw, both 0 without stirrups).
ContextKey CandidateContextKey(const SeinouInput& in, const CResWakuInf& w, bool stirrups, float phiW, float aw);
// The section values of a new context.
void SetUpContext(CandidateContext& cx, const SeinouInput& in, const CResWakuInf& w, bool stirrups, float aw);
// The force-free values of count n of bar size s, as the check works them out.
void WorkOutCandidate(CandidateValues& v, const CandidateContext& cx, const SizeCandidates& s, int16_t n,
                      const SeinouInput& in, const CResWakuInf& w, float phiW);
// The verdict of the check of that candidate under the design forces (M'd,
// V'd of the bending and shear checks, then of the crack checks), the same
// as CheckSeinouItem gives on a new record.
bool PassesUnder(const CandidateValues& v, const CandidateContext& cx, const SeinouInput& in,
                 const float (&forces)[8], bool stirrups, float aw);

}  // namespace basCalcSeinou::detail
