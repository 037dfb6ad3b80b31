// Automatic choices for the automatic layout: the size of a precast
// product from its size table, and the ZIVOV plates and bars; the ZIVOV
// check itself.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reaction/design/HanDesign.h"
#include "reaction/model/HanAutoRecords.h"

namespace hancalc {

// ------------------------------------------------ precast product sizes

// One row of a size file as the choice reads it: the check-mark cell, the
// name and the numbers of columns 3 to 9 (empty when the cell holds none).
struct NijiSizeCells {
  std::string IsUse;
  std::string Yobina;
  std::array<std::optional<double>, 10> col{};  // col[3] .. col[9]
};

// The rows of a size file (element 0 unused) from its sheet.
std::vector<NijiSizeCells> ReadNijiSizeCells(const sheet::Sheet& s, int rows);

// The size files the automatic choice reads, each read on its first use
// and kept until Release (the end of a run) or Invalidate (an editor's
// save). A released file that has not changed on disk is not read again.
class NijiSizeFiles {
 public:
  // The rows of the product's size file; a file that cannot be read gives
  // no rows (no candidate).
  const std::vector<NijiSizeCells>& Rows(const std::string& dataPath, int16_t typeHan);
  void Release(int16_t typeHan);
  void Invalidate(int16_t typeHan);
  void Clear();
  // Number of file reads so far (not counting unchanged re-checks).
  int Reads() const { return reads_; }

 private:
  struct Entry {
    bool held = false;
    bool known = false;
    int64_t mtime = 0;
    int64_t size = -1;
    std::vector<NijiSizeCells> rows;
  };
  std::array<Entry, hantype::kCount> files_{};
  int reads_ = 0;
};

// The choice of one size for the types with a size table (6 to 8, 11, 12,
// 14 to 23): the candidate block of the record's sub-type, then
// SelectNijiSize. Other types leave the request untouched.
bool HasNijiChoice(int16_t typeHan);
void SelectNiji(int16_t typeHan, const std::vector<NijiSizeCells>& rows, typHanAuto2& req, const typHanInf& h,
                const typHan2Inf& h2, int16_t unitFlag);

// A candidate: its position in the sub-type's block (from 1) and its cells.
struct NijiCandidate {
  int16_t index = 0;
  const NijiSizeCells* cells = nullptr;
};
// The common selection over the candidates (in table order). The first size
// in the sorted order that fits the spacing and carries the force and the
// ground pressure ends the scan: it is chosen when it fits the room, and
// otherwise no size is.
void SelectNijiSize(std::vector<NijiCandidate> rows, typHanAuto2& req, bool turned, bool isSiji, float siji,
                    int16_t unitFlag);

// ---------------------------------------------------------------- ZIVOV

struct typZivovResult {
  float RC_L = 0, RC_h = 0, RC_d = 0, BP_u = 0, KS_b2 = 0, KS_b = 0, BP_t = 0, RC_over = 0, BP_over = 0;
  float ARC = 0, q = 0, w = 0, MmaxRC = 0, SmaxRC = 0, AsReq = 0;
  int16_t n = 0;
  float As = 0, p = 0, k = 0, j = 0, kp = 0, SigmaS = 0, SigmaC = 0, Tau = 0, TauO = 0;
  float Aux1 = 0, Aux2 = 0, AuxSpc = 0, Aux3 = 0;
  int16_t AuxNum = 0;
  float Asp = 0, qt = 0, wt = 0, Mmaxsp = 0, Smaxsp = 0, SigmaS1 = 0, TauS1 = 0;
};

struct ZivovState {
  std::array<typZivovResult, 2> ZivovResult{};  // element 1 the latest check
  std::array<bool, 11> ZivovNG{};               // true: the check failed
  typHanAutoG HanAutoG;                         // AnchorPow 0: manual path
  // The latest check could not be worked out from its numbers (a value that
  // is no number, a size or divisor that is not positive, a result beyond
  // the rounding): every check failed, the results 0.
  bool Refused = false;
};

float CalcOverhang(float Lrc, float Bbp);
bool CalcTekkinNum(float x, int16_t& nMin, int16_t& nMax);
// One combination (sizes in mm); the verdict on the automatic path, false
// on the manual path (the caller reads the flags) and when refused.
bool CalcZivov(float L, float hRC, float u, float t, float ks, int16_t n, typHanInf& h, const typHan2Inf& h2,
               ZivovState& z, int16_t unitFlag, const basKikaku::KikakuTables& tables);
std::string GetRCPlateName(const std::string& side, const std::string& thickness);
std::string GetBasePlateName(const std::string& side, const std::string& thickness);

// The automatic ZIVOV design for one trial size: the request is z.HanAutoG.
void AutoDesignZivov(typHanInf& h, const typHan2Inf& h2, ZivovState& z, int16_t unitFlag,
                     const basKikaku::KikakuTables& tables);

}  // namespace hancalc
