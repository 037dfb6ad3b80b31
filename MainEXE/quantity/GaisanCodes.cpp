#include "MainEXE/quantity/GaisanCodes.h"

namespace bas_Gaisan {

void GetCondAncMethod(const typ_Anc& a, typCOND_ANC& c) {
  const int m = a.TDCODENUM, k = a.TDMECODENUM, st = a.TDSTCODE;
  int no = -1;
  if (m == 1) {
    static constexpr int kOne[21] = {-1, 1, 2, 3, 6, 7, 4, 5, 55, 56, 59, 61, 62, 63, 64, 70, 71, -1, 84, 88, 89};
    if (k >= 1 && k <= 20) no = kOne[k];
    if (k == 17) no = st == 0 ? 77 : st == 1 ? 78 : -1;
  } else if (m == 2 && k == 1) {
    no = st == 0 ? 8 : st == 1 ? 9 : st == 2 ? 85 : st == 3 ? 86 : -1;
  } else if (m == 3 && k >= 1 && k <= 4) {
    no = 12 + k;
  } else if (m == 4 && k == 1) {
    no = 17;
  } else if (m == 5 && k == 1) {
    no = 18;
  }
  c.intNo = static_cast<int16_t>(no);
}

void GetCondAncKind(const typ_Anc& a, typCOND_ANC& c) {
  c.intStdd1 = -1;
  c.intStdd2 = -1;
  const int m = a.TDCODENUM, k = a.TDMECODENUM;
  switch (m) {
    case 1:
      switch (k) {
        case 1: case 2: case 3: case 6: case 7: case 8: case 9: case 10:
        case 14: case 15: case 16: case 18: case 19: case 20:
          c.intStdd1 = a.Int_Stdd1;
          c.intStdd2 = a.Int_Stdd2;
          break;
        case 4: case 5: case 13:
          c.intStdd1 = a.Int_Stdd2;
          c.intStdd2 = 0;
          break;
        case 17:
          c.intStdd1 = 1;
          c.intStdd2 = a.Int_Stdd2;
          break;
        default:
          break;
      }
      break;
    case 2:
      c.intStdd1 = a.Int_Stdd2;
      c.intStdd2 = (a.TDSTCODE == 2 || a.TDSTCODE == 3) ? 1 : 0;
      c.TeiLBindType = a.byt_BindType;
      break;
    case 3:
      c.intStdd1 = a.Int_Stdd2;
      c.intStdd2 = 0;
      break;
    case 4:
      c.intStdd1 = 1;
      c.intStdd2 = a.Int_Stdd2;
      break;
    case 5:
      c.intStdd1 = a.Int_Stdd1;
      c.intStdd2 = a.Int_Stdd2;
      break;
    default:
      break;
  }
}

void GetCondAncSubCode(typCOND_ANC& c) {
  int n = -1;
  switch (c.intNo) {
    case 1: case 2: case 55: case 56: case 59: case 64: case 84: case 88:
      n = c.intStdd2;
      break;
    case 4:
      n = c.intStdd2 * 2;
      break;
    case 5: case 70:
      n = c.intStdd1 == 1 ? 1 : c.intStdd2 + 3;
      break;
    case 6: case 7: case 61: case 62: case 63:
      n = c.intStdd1;
      break;
    case 17:
      n = (c.intStdd1 == 2 && c.intStdd2 == 1) ? 5 : c.intStdd2 + 1;
      break;
    case 71: case 89:
      n = 1;
      break;
    default:
      break;
  }
  c.intStrandNum = static_cast<int16_t>(n);
}

int16_t GetBousyokuType(int16_t kouzai, int16_t kouhou, int16_t kikaku) {
  if (kouzai == -1 || kouhou == -1) return -1;
  if (kouzai == 1 && kouhou == 1) return 0;
  if (kouzai == 2 && kouhou == 1) {
    if (kikaku == 0 || kikaku == 1) return 0;
    if (kikaku == 2 || kikaku == 3) return 1;
    return -1;
  }
  if (kouzai == 3 && kouhou == 1) return 0;
  return 1;
}

}  // namespace bas_Gaisan
