#include "MainEXE/cost/bas_Gaisan.h"

#include "MainEXE/project/file/ProjectFile.h"
#include "cost/anchor/clsEstyCalc.h"
#include "cost/facade/HanGaisanLink.h"
#include "cost/facade/clsFrmOut.h"

namespace bas_Gaisan {

State& S() {
  static State s;
  return s;
}

typCOND_CHOICE& Choice() { return projectfile::Records().CondChoice; }

void CreateEstyCalc() { S().calc = std::make_unique<clsEstyCalc>(); }
void ReleaseEstyCalc() { S().calc.reset(); }

void CreateFrmOut() {
  S().out = std::make_unique<clsFrmOut>();
  S().out->SetChoice(Choice());
}

void ReleaseFrmOut() { S().out.reset(); }

hancalc::IHanGaisan& HanCostObject() {
  static clsFrmOut out;
  static HanGaisanLink link(out, [] { return Choice(); });
  return link;
}

// Step A: the common condition from an anchor record.
void FillComm(const typ_Anc& a, typCOND_COMM& comm, const typCOND_CHOICE& ch) {
  const size_t si = a.Byt_SI < 2 ? a.Byt_SI : 1;
  comm.Td = a.Sgl_Td[si];
  comm.LiftoffTeityakuType = a.LiftoffIndex;
  comm.FixingTeityakuType = a.FixingIndex;
  comm.IsLiftoffZairyou = ch.IsLiftoffZairyou;
  comm.LiftoffZairyoumei = ch.LiftoffZairyoumei;
  comm.LiftoffZairyouTanka = ch.LiftoffZairyouTanka;
  comm.Liftoffkusabi = ch.Liftoffkusabi;
  comm.Liftoffnut = ch.Liftoffnut;
  comm.Liftoffkusabinut = ch.Liftoffkusabinut;
  if (ch.TeityakuMethod == 0 && a.TeityakuType == 2) comm.AnchorHead = 0;
  else comm.AnchorHead = a.TeityakuType == 3 ? 2 : a.TeityakuType;
}

void StartComm(const typ_Anc& a, const typCOND_CHOICE& ch, typCOND_COMM& comm) {
  comm.intStepNo = 1;
  comm.bytSI = a.Byt_SI;
  FillComm(a, comm, ch);
}

void EstimateAll(clsEstyCalc& calc, const typCOND_CHOICE& ch, typCOND_COMM& comm, std::vector<typCOND_ANC>& anc,
                 std::vector<typCOND_FRAME>& frame, std::array<typESTY_RESULT, 3>& result,
                 std::array<std::string, 3>* problems) {
  if (problems) problems->fill({});
  comm.bytBroadKind = 0;
  result[0] = calc.Keisan(ch, comm, anc, frame, 0);
  if (problems) (*problems)[0] = calc.DataProblems();
  comm.bytBroadKind = 1;
  result[1] = calc.Keisan(ch, comm, anc, frame, 0);
  if (problems) (*problems)[1] = calc.DataProblems();
  clsEstyCalc::InitEstyResult(result[2]);
  if (ch.IsIjikanri != 0) {
    comm.bytBroadKind = 2;
    result[2] = calc.Keisan3(ch, comm, anc, 0);
    if (problems) (*problems)[2] = calc.DataProblems();
  }
}

namespace {

// The anchor steps of a calculated anchor (source 2).
void AnchorSteps(const typ_Anc& a, int16_t steps, int16_t index) {
  State& s = S();
  const size_t si = a.Byt_SI < 2 ? a.Byt_SI : 1;
  for (int k = 1; k <= steps && k <= kListSize; ++k) {
    typCOND_ANC& e = s.anc[static_cast<size_t>(k)];
    e.usrComm.bytIsWork = 1;
    e.usrComm.sglTd[si] = a.Sgl_Td[si];
    e.usrComm.sglHorzSpace = a.Sgl_HorzSpace;
    e.usrComm.intSekouDan = a.Int_StepNumAnc;
    e.usrComm.sglAncNum = 1;
    ConvAncToCondAnc(a, e, k, index, 2);
  }
}

void Run(uint8_t target) {
  State& s = S();
  const typCOND_CHOICE& ch = Choice();
  switch (target) {
    case 0: {
      if (!s.calc) return;
      std::array<typESTY_RESULT, 3> r;
      EstimateAll(*s.calc, ch, s.comm, s.anc, s.frame, r);
      s.resultAnc = r[0];
      s.resultFrame = r[1];
      s.resultIjikanri = r[2];
      break;
    }
    case 1:
      if (s.out) s.out->Soukatsu_Show(ch, s.comm, s.anc, s.frame);
      break;
    case 2:
      if (s.out) s.lines = s.out->Soukatsu_lstAmCol(ch, s.comm, s.anc, s.frame);
      break;
    default: break;
  }
}

}  // namespace

bool SetEstyCondition(int16_t index, uint8_t target, int16_t broadKind, uint8_t source, int16_t) {
  State& s = S();
  (void)broadKind;
  // Only the calculated anchors of the anchor calculation hand off here.
  if (source != 2 || index < 0 || index > kListSize) return false;
  if (target != 1 && target != 2) return false;
  const typ_Anc a = s.calcAnc[static_cast<size_t>(index)];
  StartComm(a, Choice(), s.comm);
  if (target == 1) {
    s.comm.intStepNumAnc = a.Int_StepNumAnc;
    AnchorSteps(a, s.comm.intStepNumAnc, index);
    s.comm.bytUnit = 0;
    for (int k = 1; k <= s.comm.intStepNumAnc && k <= kListSize; ++k) s.anc[static_cast<size_t>(k)].sglFreeL = 0;
    s.comm.bytBroadKind = 0;
  } else {
    s.comm.intStepNumAnc = 1;
    s.comm.intStepNumFrame = a.Int_StepNumAnc;
    AnchorSteps(a, 1, index);
    s.comm.bytUnit = 0;
    s.comm.bytBroadKind = 2;
  }
  Run(1);
  return true;
}

typESTY_RESULT ShowCaseSummary(typCOND_COMM& comm, std::vector<typCOND_ANC>& anc, std::vector<typCOND_FRAME>& frame,
                               int16_t rsiInjectionType, int16_t rsiRepeatPourNum) {
  DataKeeperForTesselDll keeper;
  keeper.SetTargetRangeOfAnchorForAutoCalc();
  keeper.OnerFormtype(1);
  keeper.RSIInjectionType(rsiInjectionType);
  keeper.RSIRepeatPourNum(rsiRepeatPourNum);
  CreateFrmOut();
  struct Release {
    ~Release() { ReleaseFrmOut(); }
  } release;
  return S().out->Soukatsu_Show(Choice(), comm, anc, frame);
}

void ConvAncToCondAnc(const typ_Anc& a, typCOND_ANC& c, int32_t, int16_t, uint8_t source) {
  c.sglPlateThick = a.Sgl_PlateThick / 1000.0f;
  c.bytPullType = a.Byt_PullType;
  c.intDigFAI = a.Int_DigFAI;
  c.sglRestL = a.Sgl_RestL / 1000.0f;
  c.sglMansL = a.Sgl_MansL / 1000.0f;
  c.sglRingL = a.sgl_RingL / 1000.0f;
  if (source == 2) c.sglFixL = a.Sgl_FixL;
  c.sglTeiL = a.Sgl_TeiL / 1000.0f;
  if (source == 2 && S().ddeServer)
    for (int j = 1; j <= 10; ++j)
      if (c.usrDigL.sglLength[static_cast<size_t>(j)] < 0) c.usrDigL.sglLength[static_cast<size_t>(j)] = 0;
  GetCondAncMethod(a, c);
  GetCondAncKind(a, c);
  GetCondAncSubCode(c);
  c.bytNtype = a.byt_NType;
  c.bytExtention = a.byt_Extention;
  c.sglHeisoku = a.sngHeisoku;
  c.sglPlateL = a.intTdPltLeg / 1000.0f;
  c.sglSSLShiatu = a.sngSSLShiatu;
  c.sglInjectionKei = a.sglInjectionKei;
  c.sglRSITauR = a.sglRSITauR;
  c.sglRSIMansL = a.sglRSIMansL;
  c.TeityakuMethod = Choice().TeityakuMethod;
  c.KUSABI_SentanLen = a.KUSABI_SentanLen;
  c.KUSABI_la = a.KUSABI_la;
}

void SetCondAncForDDE(const typ_Anc& a, typCOND_ANC& c) { ConvAncToCondAnc(a, c, 1, 0, 2); }

void GetCondAncMethod(const typ_Anc& a, typCOND_ANC& c) {
  const int16_t code = a.TDCODENUM, me = a.TDMECODENUM, st = a.TDSTCODE;
  int16_t no = -1;
  if (code == 1) {
    static constexpr int16_t kMaker[21] = {-1, 1, 2, 3, 6, 7, 4, 5, 55, 56, 59, 61, 62, 63, 64, 70, 71, -1, 84, 88, 89};
    if (me >= 1 && me <= 20) no = kMaker[me];
    if (me == 17) no = st == 0 ? 77 : st == 1 ? 78 : -1;
  } else if (code == 2) {
    if (me == 1) no = st == 0 ? 8 : st == 1 ? 9 : st == 2 ? 85 : st == 3 ? 86 : -1;
  } else if (code == 3) {
    if (me >= 1 && me <= 4) no = static_cast<int16_t>(12 + me);
  } else if (code == 4) {
    if (me == 1) no = 17;
  } else if (code == 5) {
    if (me == 1) no = 18;
  }
  c.intNo = no;
}

void GetCondAncKind(const typ_Anc& a, typCOND_ANC& c) {
  c.intStdd1 = -1;
  c.intStdd2 = -1;
  const int16_t code = a.TDCODENUM, me = a.TDMECODENUM;
  switch (code) {
    case 1:
      switch (me) {
        case 1: case 2: case 3: case 6: case 7: case 8: case 9: case 10: case 14: case 15: case 16: case 18:
        case 19: case 20:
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
        default: break;
      }
      break;
    case 2:
      c.intStdd1 = a.Int_Stdd2;
      c.intStdd2 = a.TDSTCODE == 2 || a.TDSTCODE == 3 ? 1 : 0;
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
    default: break;
  }
}

void GetCondAncSubCode(typCOND_ANC& c) {
  switch (c.intNo) {
    case 1: case 2: case 55: case 56: case 59: case 64: case 84: case 88: c.intStrandNum = c.intStdd2; break;
    case 4: c.intStrandNum = static_cast<int16_t>(c.intStdd2 * 2); break;
    case 5: case 70: c.intStrandNum = c.intStdd1 == 1 ? int16_t{1} : static_cast<int16_t>(c.intStdd2 + 3); break;
    case 6: case 7: case 61: case 62: case 63: c.intStrandNum = c.intStdd1; break;
    case 17:
      c.intStrandNum = c.intStdd1 == 2 && c.intStdd2 == 1 ? int16_t{5} : static_cast<int16_t>(c.intStdd2 + 1);
      break;
    case 71: case 89: c.intStrandNum = 1; break;
    default: c.intStrandNum = -1; break;
  }
}

int16_t GetCondFrameNo(int16_t t) {
  switch (t) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 4;
    case 4: return 3;
    case 5: return 5;
    case 6: return 12;
    default: break;
  }
  if (t >= 7 && t <= 12) return static_cast<int16_t>(t - 1);
  if (t >= 13 && t <= 25) return t;
  return -1;
}

int16_t GetBousyokuType(int16_t steel, int16_t method, int16_t grade) {
  if (steel == -1 || method == -1) return -1;
  if (steel == 1 && method == 1) return 0;
  if (steel == 2 && method == 1) return grade == 0 || grade == 1 ? 0 : grade == 2 || grade == 3 ? 1 : -1;
  if (steel == 3 && method == 1) return 0;
  return 1;
}

void ClearSakkouTyoList(std::vector<typCOND_ANC>& list, int16_t count) {
  for (int i = 1; i <= count && static_cast<size_t>(i) < list.size(); ++i) {
    typCOND_ANC& e = list[static_cast<size_t>(i)];
    for (int j = 1; j <= 10; ++j) {
      float& v = e.usrDigL.sglLength[static_cast<size_t>(j)];
      if (!S().ddeServer || v < 0) v = 0;
    }
    if (!S().ddeServer) e.sglFrameThick = 0;
    e.AshibaArea = -1e308;
  }
}

void InitCondAncList() {
  for (int i = 1; i <= kListSize; ++i) {
    typCOND_ANC& e = S().anc[static_cast<size_t>(i)];
    const int16_t bind = e.TeiLBindType, dan = e.usrComm.intSekouDan;
    typCOND_ANC z{};
    z.intNo = 0;
    z.TeityakuMethod = 1;
    z.TeiLBindType = bind;
    z.usrComm.intSekouDan = dan;
    e = z;
  }
}

}  // namespace bas_Gaisan
