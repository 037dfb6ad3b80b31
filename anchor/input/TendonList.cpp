#include "anchor/input/TendonList.h"

#include "anchor/calc/AncDefaults.h"
#include "anchor/input/AnchorInputRules.h"
#include "platform/vb/vb.h"

namespace ancin {

namespace {
std::string TrimRight(const std::string& s) {
  size_t e = s.find_last_not_of(' ');
  return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}
bool ReadsAs(const std::string& flag, double v) { return vb::IsNumeric(flag) && vb::Val(flag) == v; }
}  // namespace

bool IsLive(const basDB_TMST::typTMSTREC& r) { return ReadsAs(r.MT_DLTFLG, 0); }
bool IsOneRowMethod(const basDB_TMST::typTMSTREC& r) { return ReadsAs(r.MT_INTFLG, 1); }

void ClearWorkingValues(typANCMASTER& m) {
  m.intSelect.fill(0);
  for (auto& s : m.sngStrsAdh) s = {0, 0};
  for (auto& d : m.usrDetail) {
    d = TypDetailItemInf{};
    d.KUSABI_k = kNotEnteredSng;
  }
  m.intTeityakuType.fill(-1);
  m.intLiftoffIndex.fill(-1);
  m.intFixingIndex.fill(-1);
}

bool LoadTmstMaster(MethodMaster& master) {
  if (!basAnchor::LoadTmstMaster()) return false;
  master.usrAncMaster = basAnchor::g.usrAncMaster;
  master.intAncMasterNum = basAnchor::g.intAncMasterNum;
  return true;
}

std::vector<SelectedRow> SelectedRows(const MethodMaster& master) {
  std::vector<SelectedRow> out;
  for (int16_t m = 0; m < master.intAncMasterNum; ++m) {
    const typANCMASTER& row = master.usrAncMaster[static_cast<size_t>(m)];
    const auto& t = row.usrTmst;
    if (!IsLive(t) || t.MT_MECODE == 0) continue;
    if (!IsOneRowMethod(t)) {
      for (int16_t k = 0; k < 7; ++k)
        if (row.intSelect[k] == 1) out.push_back({m, k, t.MT_MENAME, t.MT_STA[k].MT_STANAME});
    } else if (row.intSelect[0] == 1) {
      std::string joined;
      for (int k = 0; k < 7; ++k) {
        std::string nm = TrimRight(t.MT_STA[k].MT_STANAME);
        if (nm.empty()) continue;
        if (!joined.empty()) joined += "、";
        joined += nm;
      }
      out.push_back({m, 0, t.MT_MENAME, joined});
    }
  }
  return out;
}

namespace {

// The walk shared by restoring and rebuilding: matches the tendon list
// against the live master rows in order.
template <class OnMatch>
void WalkTendons(const MethodMaster& master, const typANCINF& a, OnMatch onMatch) {
  int t = 0;
  const int num = std::min<int>(a.intTendonNum, kTendonMax);
  // A tendon whose method is no longer a live row of the master would stop
  // every later tendon from matching; it alone is dropped.
  auto hasLiveRow = [&](const typTENINF& ten) {
    for (int16_t m = 0; m < master.intAncMasterNum; ++m) {
      const auto& r = master.usrAncMaster[static_cast<size_t>(m)].usrTmst;
      if (IsLive(r) && r.MT_CODE == ten.intCode && r.MT_MECODE == ten.intMeCode) return true;
    }
    return false;
  };
  auto skipDead = [&] {
    while (t < num && !hasLiveRow(a.usrTENDON[t])) ++t;
  };
  skipDead();
  for (int16_t m = 0; m < master.intAncMasterNum && t < num; ++m) {
    const auto& row = master.usrAncMaster[static_cast<size_t>(m)].usrTmst;
    if (!IsLive(row)) continue;
    auto same = [&] {
      return a.usrTENDON[t].intCode == row.MT_CODE && a.usrTENDON[t].intMeCode == row.MT_MECODE;
    };
    if (!same()) continue;
    for (int16_t k = 0; k < 7 && t < num && same(); ++k) {
      if (k != a.usrTENDON[t].intStaNo) continue;
      if (!TrimRight(row.MT_STA[k].MT_STANAME).empty()) onMatch(m, k, t);
      ++t;
      skipDead();
    }
  }
}

}  // namespace

std::vector<TendonRowMapEntry> RestoreSelection(MethodMaster& master, const typANCINF& a) {
  std::vector<TendonRowMapEntry> map;
  WalkTendons(master, a, [&](int16_t m, int16_t k, int t) {
    typANCMASTER& row = master.usrAncMaster[static_cast<size_t>(m)];
    const typTENINF& ten = a.usrTENDON[t];
    row.intSelect[k] = 1;
    row.sngStrsAdh[k] = ten.sngStrsAdh;
    row.intTeityakuType[k] = ten.TeityakuType;
    row.intLiftoffIndex[k] = ten.LiftoffIndex;
    row.intFixingIndex[k] = ten.FixingIndex;
    row.usrDetail[k] = a.usrTENDONDetail[t];
    map.push_back({m, k});
  });
  return map;
}

std::vector<TendonRowMapEntry> RebuildTendonRowMap(const MethodMaster& master, const typANCINF& a) {
  std::vector<TendonRowMapEntry> map;
  WalkTendons(master, a, [&](int16_t m, int16_t k, int) { map.push_back({m, k}); });
  return map;
}

FillResult FillTendonList(const MethodMaster& master, typANCINF& a, int16_t mode) {
  FillResult res;
  res.rows = SelectedRows(master);
  if (res.rows.size() > static_cast<size_t>(kTendonMax)) res.rows.resize(kTendonMax);
  int n = 0;
  for (const SelectedRow& r : res.rows) {
    const typANCMASTER& row = master.usrAncMaster[static_cast<size_t>(r.master)];
    const auto& t = row.usrTmst;
    if (mode == 1) {
      typTENINF& ten = a.usrTENDON[n];
      ten.intCode = t.MT_CODE;
      ten.intMeCode = t.MT_MECODE;
      ten.intStaNo = r.sta;
      ten.sngStrsAdh = row.sngStrsAdh[r.sta];
      ten.strAncName = t.MT_MENAME;
      ten.strStaName = t.MT_STA[r.sta].MT_STANAME;
      ten.TeityakuType = t.MT_STA[r.sta].MT_TEITYAKUGU;
      ten.LiftoffIndex = row.intLiftoffIndex[r.sta];
      ten.FixingIndex = row.intFixingIndex[r.sta];
      a.usrTENDONDetail[n] = row.usrDetail[r.sta];
    }
    if (t.MT_CODE == 4 && t.MT_MECODE == 1) ++res.intMethod41Num;
    if (t.MT_CODE == 5 && t.MT_MECODE == 1) ++res.intMethod51Num;
    ++n;
  }
  a.intTendonNum = static_cast<int16_t>(n);
  basAnchor::ClearTendonInfo(a.usrTENDON, n);
  return res;
}

std::vector<int16_t> BuildIdTable(int16_t sharedOldId, int16_t userOldIdTop, int16_t userIdOffset) {
  const int16_t s = sharedOldId;
  // (new id, old number) in the order they are added.
  const std::pair<int16_t, int16_t> pairs[] = {
      {1, 10}, {2, 8},  {3, 6},  {4, 11}, {5, 13},  {6, 17},  {7, 17},  {8, 2},   {9, 7},   {10, 15},
      {11, 16}, {12, 9}, {13, 14}, {14, 5}, {15, s}, {16, s}, {17, 27}, {18, 29}, {19, 31}, {20, 1},
      {21, s},  {22, s}, {23, s},  {24, 25}, {25, 24}, {26, 26}, {userIdOffset, userOldIdTop},
      {28, 18}, {29, 19}, {30, 20}};
  std::vector<int16_t> table(1, 0);  // position 0 unused
  for (const auto& p : pairs) table.push_back(p.second);
  return table;
}

TendonRowMapEntry SearchIdToMaster(const MethodMaster& master, const std::vector<int16_t>& oldIdOfNewId,
                                   int16_t n, int16_t m) {
  const int16_t offset = 31, userTop = 32;
  if (n >= offset) return {static_cast<int16_t>(userTop + n - offset), static_cast<int16_t>(m - 1)};
  if (n < 1 || static_cast<size_t>(n) >= oldIdOfNewId.size()) return {-1, 0};
  int16_t row = oldIdOfNewId[static_cast<size_t>(n)];
  int16_t sta;
  if (row >= 0 && row < master.intAncMasterNum && master.usrAncMaster[static_cast<size_t>(row)].usrTmst.MT_CODE == 2)
    sta = static_cast<int16_t>(n < 21 ? n - 13 : n - 21);
  else if (n == 6)
    sta = 0;
  else if (n == 7)
    sta = 1;
  else
    sta = static_cast<int16_t>(m - 1);
  return {row, sta};
}

}  // namespace ancin
