// Automatic choice of a precast product size.
#include <algorithm>
#include <cmath>
#include <limits>
#include <filesystem>
#include <system_error>

#include "common/geometry/UnitFactors.h"
#include "common/geometry/CommonEvent.h"
#include "platform/sheet/SheetFile.h"
#include "platform/system/system.h"
#include "reaction/design/HanAuto.h"

namespace hancalc {

namespace {

using CommonEvent::CompareReal;

struct Product {
  int16_t type;
  int16_t turnedSub;  // the sub-type checked by its diagonal, -1 none
};
constexpr Product kProducts[] = {{6, 1},   {7, 1},   {8, 1},   {11, -1}, {12, 1},  {14, 1},  {15, -1}, {16, 2},
                                 {17, -1}, {18, 1},  {19, -1}, {20, -1}, {21, -1}, {22, -1}, {23, 1}};

const Product* FindProduct(int16_t type) {
  for (const Product& p : kProducts)
    if (p.type == type) return &p;
  return nullptr;
}

struct Block {
  int32_t first = 0, last = -1;
};

Block FromRowFunctions(int32_t (*row)(int16_t, int16_t), int32_t (*count)(int16_t), int16_t sub) {
  const int32_t n = count(sub);
  if (n <= 0) return {};
  return {row(0, sub), row(0, sub) + n - 1};
}

// The sub-type of the record and its candidate rows.
Block CandidateBlock(int16_t type, const typHanInf& h, const typHan2Inf& h2, int16_t& sub) {
  using namespace basKikaku;
  sub = 0;
  switch (type) {
    case 6:
      sub = h.Type_PC[0];
      if (sub < 0 || sub > 2) return {};
      return {18 * sub + 1, 18 * sub + 18};
    case 7:
      sub = h.Type_PUC[0];
      if (GetNijiPUCRow(0, sub) == 0) return {};
      return {GetNijiPUCRow(0, sub), GetNijiPUCRow(1, sub)};
    case 8:
      sub = h.Type_FIT;
      if (sub == 0) return {1, 8};
      if (sub == 1) return {9, 18};
      return {1, 18};
    case 11: sub = h.Type_FFU; return FromRowFunctions(GetNijiFFURow, GetNijiFFUCount, sub);
    case 12: sub = h.Type_KTB; return FromRowFunctions(GetNijiKTBRow, GetNijiKTBCount, sub);
    case 14: sub = h.Type_ACR; return FromRowFunctions(GetNijiACRRow, GetNijiACRCount, sub);
    case 15: sub = h.Type_GET; return FromRowFunctions(GetNijiGETRow, GetNijiGETCount, sub);
    case 16: sub = h.Type_KAL[0]; return FromRowFunctions(GetNijiKALRow, GetNijiKALCount, sub);
    case 17: sub = h.Type_RCC; return FromRowFunctions(GetNijiRCCRow, GetNijiRCCCount, sub);
    case 18: sub = h.Type_KIT; return FromRowFunctions(GetNijiKITRow, GetNijiKITCount, sub);
    case 19: sub = h.Type_DSC; return FromRowFunctions(GetNijiDSCRow, GetNijiDSCCount, sub);
    case 20: return {1, 39};
    case 21: return {1, 21};
    case 22: sub = h2.Type_ASRC; return FromRowFunctions(GetNijiASRCRow, GetNijiASRCCount, sub);
    case 23: sub = h2.Type_ESCON; return FromRowFunctions(GetNijiESCONRow, GetNijiESCONCount, sub);
    default: return {};
  }
}

// A length that is no number (a damaged request) gives no room.
float Limit(const typHanAuto2& r, int i) {
  const double v = vb::FromBool16(r.Koteichi[static_cast<size_t>(i)]) ? r.l[static_cast<size_t>(i)] - r.value[static_cast<size_t>(i)]
                                                                       : (1 - r.value[static_cast<size_t>(i)]) * r.l[static_cast<size_t>(i)];
  const float f = static_cast<float>(v);
  if (!std::isfinite(f)) return std::numeric_limits<float>::quiet_NaN();
  if (!(std::fabs(f) < 1e13f)) return f;  // whole already
  return vb::CSng(vb::CDbl(vb::Format(f, "0.000")));
}

// A cell holds a number the choice can use: a damaged table's infinities
// and NaN count as empty.
bool Num(const std::optional<double>& c) { return c && std::isfinite(*c); }

// Td' <= Ta with Ta made a Single; a Ta beyond a Single's range carries
// every finite force or none.
bool CarriedAsSingles(float td, double ta) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (ta >= kMax) return std::isfinite(td);
  if (ta <= -kMax) return false;
  return td <= static_cast<float>(ta);
}

// At least size, within the tolerance; a limit that is no number passes nothing.
bool Covers(float limit, float size) { return std::isfinite(limit) && CompareReal(limit, ">=", size); }

// Sort key of a cell: empty cells go last whatever the order.
struct Key {
  int col;
  bool ascending;
};

bool Less(const NijiCandidate& a, const NijiCandidate& b, const std::vector<Key>& keys) {
  for (const Key& k : keys) {
    const auto& x = a.cells->col[static_cast<size_t>(k.col)];
    const auto& y = b.cells->col[static_cast<size_t>(k.col)];
    if (Num(x) != Num(y)) return Num(x);
    if (!Num(x) || *x == *y) continue;
    return k.ascending ? *x < *y : *x > *y;
  }
  return false;
}

void SortNijiRows(std::vector<NijiCandidate>& rows, const typHanAuto2& r) {
  const bool minMode = r.Condition == 1;
  const bool diag = vb::FromBool16(r.IsSemiSquare45do);
  std::vector<Key> keys;
  if (minMode && vb::FromBool16(r.IsSortPriorityTa)) {
    keys = {{8, true}, {3, true}, {4, true}};
    if (diag) keys.push_back({5, true});
    keys.push_back({7, true});
  } else {
    keys = {{3, minMode}, {4, minMode}};
    if (diag) keys.push_back({5, true});
    keys.push_back({8, true});
    keys.push_back({7, true});
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [&](const NijiCandidate& a, const NijiCandidate& b) { return Less(a, b, keys); });
}

int64_t Stamp(const std::filesystem::path& p, int64_t* size) {
  std::error_code ec;
  const auto t = std::filesystem::last_write_time(p, ec);
  const auto s = std::filesystem::file_size(p, ec);
  *size = ec ? -1 : static_cast<int64_t>(s);
  return t.time_since_epoch().count();
}

}  // namespace

// ------------------------------------------------------------ size files

std::vector<NijiSizeCells> ReadNijiSizeCells(const sheet::Sheet& s, int rows) {
  std::vector<NijiSizeCells> out(static_cast<size_t>(rows) + 1);
  for (int32_t r = 1; r <= rows; ++r) {
    NijiSizeCells& c = out[static_cast<size_t>(r)];
    c.IsUse = basKikaku::GetCellValue(s, r, 1);
    c.Yobina = basKikaku::GetCellValue(s, r, 2);
    for (int32_t col = 3; col <= 9; ++col) {
      double v = 0;
      const std::string text = basKikaku::GetCellValue(s, r, col);
      if (!text.empty() && sheet::ParseNumber(text, &v)) c.col[static_cast<size_t>(col)] = v;
    }
  }
  return out;
}

const std::vector<NijiSizeCells>& NijiSizeFiles::Rows(const std::string& dataPath, int16_t typeHan) {
  static const std::vector<NijiSizeCells> none;
  if (typeHan < 0 || typeHan >= hantype::kCount) return none;
  Entry& e = files_[static_cast<size_t>(typeHan)];
  if (e.held) return e.rows;
  const std::string name = basKikaku::NijiFileName(typeHan);
  if (name.empty()) return none;
  const std::filesystem::path path = sys::NativePath(dataPath + name);
  int64_t size = -1;
  const int64_t mtime = Stamp(path, &size);
  e.held = true;
  if (e.known && mtime == e.mtime && size == e.size) return e.rows;
  e.known = true;
  e.mtime = mtime;
  e.size = size;
  ++reads_;
  try {
    e.rows = ReadNijiSizeCells(sheet::ReadSheetFile(path.string()), basKikaku::NijiRowCount(typeHan));
  } catch (const std::exception&) {
    e.rows.clear();  // an unreadable table offers no candidate
  }
  return e.rows;
}

void NijiSizeFiles::Release(int16_t typeHan) {
  if (typeHan >= 0 && typeHan < hantype::kCount) files_[static_cast<size_t>(typeHan)].held = false;
}

void NijiSizeFiles::Invalidate(int16_t typeHan) {
  if (typeHan >= 0 && typeHan < hantype::kCount) files_[static_cast<size_t>(typeHan)] = Entry{};
}

void NijiSizeFiles::Clear() { files_ = {}; }

// ------------------------------------------------------------ the choice

bool HasNijiChoice(int16_t typeHan) { return FindProduct(typeHan) != nullptr; }

void SelectNiji(int16_t typeHan, const std::vector<NijiSizeCells>& rows, typHanAuto2& req, const typHanInf& h,
                const typHan2Inf& h2, int16_t unitFlag) {
  const Product* p = FindProduct(typeHan);
  if (!p) return;
  int16_t sub = 0;
  const Block b = CandidateBlock(typeHan, h, h2, sub);
  std::vector<NijiCandidate> candidates;
  for (int32_t r = std::max(1, b.first); r <= b.last && r < static_cast<int32_t>(rows.size()); ++r)
    candidates.push_back({static_cast<int16_t>(r - b.first + 1), &rows[static_cast<size_t>(r)]});
  const bool turned = p->turnedSub >= 0 && sub == p->turnedSub && vb::FromBool16(req.IsSemiSquare45do);
  SelectNijiSize(std::move(candidates), req, turned, vb::FromBool16(h.IsSiji), h.Siji, unitFlag);
}

void SelectNijiSize(std::vector<NijiCandidate> rows, typHanAuto2& req, bool turned, bool isSiji, float siji,
                    int16_t unitFlag) {
  const bool minMode = req.Condition == 1;
  const bool noneHaichi = minMode && vb::FromBool16(req.IsNoneHaichi);
  const float lim1 = Limit(req, 1), lim2 = Limit(req, 2);
  SortNijiRows(rows, req);
  req.ErrIndex = -1;
  bool spanPassed = false;
  const NijiCandidate* chosen = nullptr;
  float size1 = 0, size2 = 0;

  // An overhang limit that is no number holds no size.
  auto overhangs = [&](float s1) { return !(s1 <= req.Haridashi); };
  auto fits = [&](float s1, float s2) {
    const bool room = Covers(lim1, s1) && Covers(lim2, s2);
    if (minMode) {
      if (noneHaichi) return true;
      if (overhangs(s1)) {
        req.ErrIndex = 1;
        return false;
      }
      if (!room) req.ErrIndex = 3;
      return room;
    }
    if (!room) req.ErrIndex = overhangs(s1) ? 1 : 3;
    return room;
  };

  for (size_t i = 0; i < rows.size(); ++i) {
    const NijiSizeCells& c = *rows[i].cells;
    req.ErrIndex = -1;
    const bool complete = !c.Yobina.empty() && Num(c.col[3]) && Num(c.col[4]) && Num(c.col[6]) && Num(c.col[7]) &&
                          Num(c.col[8]) && Num(c.col[9]);
    if (c.IsUse != "1" || !complete) continue;
    float s1 = static_cast<float>(*c.col[3] / 100), s2 = static_cast<float>(*c.col[4] / 100);
    if (turned) s1 = s2 = Num(c.col[5]) ? static_cast<float>(*c.col[5] / 100) : 9999.0f;
    if (minMode && vb::FromBool16(req.IsMinSize)) {
      const double m = req.minSize / 100;
      if (CompareReal(s1, "<=", m) || CompareReal(s2, "<=", m)) continue;
    }
    if (!noneHaichi) {
      const bool span = Covers(req.ancSpan[1], s1) && Covers(req.ancSpan[2], s2);
      if (!span) {
        req.ErrIndex = 3;
        if (minMode) {
          if (i + 1 < rows.size()) req.ErrIndex = 2;
          break;
        }
        continue;
      }
    }
    spanPassed = true;
    // A Td' that is no number is carried by no size. In SI both forces are
    // Singles, as the result screen compares them: a Td' of 407.1 is carried
    // by a Ta of 407.1, whose Double lies below the Single. The catalogues
    // give Ta in kN; a gravitational Td' is in tf.
    const bool carried = unitFlag == 1 ? CarriedAsSingles(req.AnchorPow, *c.col[8])
                                       : req.AnchorPow * units::kKiloNewtonPerTonneForce <= *c.col[8];
    if (!carried) continue;
    if (isSiji) {
      // A negative area (a damaged table) would give a pressure that passes.
      if (!(*c.col[7] > 0)) continue;
      const float q = static_cast<float>(req.AnchorPow / static_cast<float>(*c.col[7]));
      // A pressure beyond what can be rounded, or a bearing that is no
      // number, is not borne.
      if (!(std::fabs(q) < 1e13f) || !(CommonEvent::RoundUp(q, static_cast<int16_t>(1 - unitFlag)) <= siji)) {
        req.ErrIndex = 2;
        continue;
      }
    }
    // The first size that carries the force alone meets the room test:
    // when it does not fit, no other size is tried.
    if (fits(s1, s2)) {
      chosen = &rows[i];
      size1 = s1;
      size2 = s2;
    }
    break;
  }

  if (!chosen) {
    req.HanOK = vb::vbFalse;
    if (!spanPassed)
      req.ErrIndex = 3;
    else if (req.ErrIndex == -1)
      req.ErrIndex = 2;
    return;
  }
  const NijiSizeCells& c = *chosen->cells;
  req.HanOK = vb::vbTrue;
  req.HanIndex = chosen->index;
  req.HanYobina = c.Yobina;
  req.HanSize[1] = size1;
  req.HanSize[2] = size2;
  req.HanTate = static_cast<float>(*c.col[3] / 100);
  req.HanYoko = static_cast<float>(*c.col[4] / 100);
  req.HanHeight = static_cast<float>(*c.col[6] / 100);
  req.HanArea = static_cast<float>(*c.col[7]);
  req.Ta = static_cast<float>(*c.col[8]);
  req.FrameW = static_cast<float>(*c.col[9]);
  req.HanTan = 0;
  req.HanCon = 0;
  req.ConType = 0;
  req.ErrIndex = 0;
}

}  // namespace hancalc
