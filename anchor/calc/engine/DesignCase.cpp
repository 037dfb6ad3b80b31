// The candidate search and the design of a whole case: every angle with
// every selected tendon, the smallest fitting catalogue tendon of each.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "anchor/calc/AncDefaults.h"
#include "anchor/calc/engine/RecordCopy.h"
#include "anchor/calc/engine/basCal.h"
#include "platform/vb/vb.h"

namespace basCal {

// Everything but the tendon entry's texts is plain numbers: those parts are
// copied as the blocks they are, so every field gets from's value exactly as
// the implicit assignment gives it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
void AssignRow(typCALREC& to, const typCALREC& from, const typTENINF& ten) {
  // A field added to the row must keep these true (a text is copied here
  // as a block only if it is added as one).
  static_assert(sizeof(typCALREC) == 432);
  static_assert(std::is_trivially_copyable_v<typCALFORCE> && std::is_trivially_copyable_v<typCALLSA> &&
                std::is_trivially_copyable_v<typCALLA> && std::is_trivially_copyable_v<TypDetailItemInf>);
  constexpr size_t kTen = offsetof(typCALREC, usrTen);
  constexpr size_t kAfter = offsetof(typCALREC, intAngleIdx);
  static_assert(kTen == 8 && kAfter == kTen + sizeof(typTENINF));
  if (&to != &from) {
    auto* tb = reinterpret_cast<unsigned char*>(&to);
    const auto* fb = reinterpret_cast<const unsigned char*>(&from);
    std::memcpy(tb, fb, kTen);  // intStatus, intChange, intCheck
    std::memcpy(tb + kAfter, fb + kAfter, sizeof(typCALREC) - kAfter);
  }
  if (&to.usrTen != &ten) morlak::AssignTendon(to.usrTen, ten);
}
#pragma GCC diagnostic pop

namespace {
// Apart from the search below: the copy of a whole row is the rare case.
[[gnu::noinline]] void CopyTendon(CalcLists& l, const typTENDONREC& rec) {
  l.usrCalTen.push_back(rec);
  l.tenFrom.push_back(&rec);
}

// The rows a design owns (the list may hold the last design's beyond them).
inline size_t LiveTendons(const CalcLists& l) { return std::min(l.tenLive, l.usrCalTen.size()); }

inline void AppendTendon(CalcLists& l, const typTENDONREC& rec) {
  const size_t j = LiveTendons(l);
  if (j >= kListMax) throw vb::VbError(vb::errOverflow, "basCal", "オーバーフローしました。");
  if (l.tenLive == CalcLists::kAllRows) {
    // Outside a design (a re-selection): the list no longer says where
    // its rows came from.
    l.usrCalTen.push_back(rec);
    l.tenFrom.clear();
    return;
  }
  if (j < l.usrCalTen.size()) {
    // The row the last design read here, from the same catalogue row of a
    // catalogue whose rows do not change: already as a copy would make it.
    if (l.tenFrom[j] == &rec) {
      ++l.tenLive;
      return;
    }
    l.usrCalTen.resize(j);
    l.tenFrom.resize(j);
  }
  CopyTendon(l, rec);
  ++l.tenLive;
}
}  // namespace

// A candidate read from the catalogue into the row; `entry` is its row in
// the run's tendon list (read before, or added at the end).
inline void PlaceCandidate(CalcContext& c, typCALREC& row, const typTENDONREC& rec,
                           const typTENDONREC*& entry) {
  row.intTdNum = rec.Key.intTdNum;
  const uint64_t want = TendonKeyBits(rec.Key);
  auto& l = c.lists;
  auto& list = l.usrCalTen;
  const size_t live = LiveTendons(l);
  // Within a design, the row the last design read next is mostly this one:
  // AppendTendon's kept-row outcome, with its tests and without the call
  // (live below the list's size is tenLive, never kAllRows). The scan below
  // would not find the key: that row was copied when the rows before it
  // (the same rows still, as the list is only cut and added to at its end)
  // did not hold it.
  if (live < list.size() && live < kListMax && l.tenFrom[live] == &rec) {
    ++l.tenLive;
    row.intTenIdx = static_cast<int16_t>(live);
    entry = &list[live];
    return;
  }
  for (size_t i = live; i-- > 0;) {
    if (TendonKeyBits(list[i].Key) == want) {
      row.intTenIdx = static_cast<int16_t>(i);
      entry = &list[i];
      return;
    }
  }
  AppendTendon(l, rec);
  const size_t j = LiveTendons(l) - 1;
  row.intTenIdx = static_cast<int16_t>(j);
  entry = &list[j];
}

inline int16_t ReadCandidate(CalcContext& c, int16_t direction, typCALREC& row,
                             const typTENDONREC*& entry) {
  const typTENDONREC* rec = nullptr;
  int16_t rc = c.Catalogue().StepTendon(direction, rec);
  if (rc != 0) return rc;
  PlaceCandidate(c, row, *rec, entry);
  return 0;
}

int16_t ReadTendonCandidate(CalcContext& c, int16_t direction, typCALREC& row) {
  const typTENDONREC* entry = nullptr;
  return ReadCandidate(c, direction, row, entry);
}

namespace {
inline bool Usable(const typANCINF& a, const typTENDONREC& t) {
  if (t.Key.intTdCode == 2 && t.Key.intTdMeCode == 1 &&
      (t.Key.intTdStCode == 3 || t.Key.intTdStCode == 4)) {
    const auto& f = t.usrTdLen[a.bytBindType == 1 ? 1 : 0];
    return f.intTdMan != 0 && f.intTdFix != 0 && f.intTdRng != 0;
  }
  return true;
}
}  // namespace

bool IsCandidateUsable(const CalcContext& c, const typCALREC& row) {
  return Usable(c.anc, TenOf(c.lists, row));
}

namespace {

// The candidate search of SelectCandidate. With a memo (the rows of one
// tendon in one run, on a catalogue whose rows do not change), a row whose
// force is no less than the last row's passes over the candidates that row
// refused before any routine was called: the cursor steps over them, with
// the same effect on the row, but they are not tried again. A walk
// no later row will follow (the design's last angle) need not add to it.
int16_t Walk(CalcContext& c, int16_t direction, typCALREC& row, WalkMemo* memo, bool record = true) {
  // The tensile check the method begins with, for the steel type it was
  // worked out for (a walk may move on to the next steel type).
  int16_t check = -1, checkSta = 0;
  const size_t u = static_cast<size_t>(c.unit);
  const float td = row.usrForce.sngTd;
  const int16_t startSta = row.usrTen.intStaNo;
  std::vector<WalkStep>* steps = memo ? &memo->steps : nullptr;
  size_t skip = 0;
  if (memo) {
    if (memo->valid && td >= memo->td && startSta == memo->sta) skip = steps->size();
    else steps->clear();
  }
  // The kept steps end at the first of them whose row is not read again.
  const auto keepSteps = [&](size_t n) { steps->resize(n); };
  const auto done = [&](int16_t result) {
    if (memo) {
      memo->valid = true;
      memo->td = td;
      memo->sta = startSta;
    }
    return result;
  };
  if (skip > 0) {
    // The kept steps read in one call; each would leave the row as the
    // next one sets it again, so the row takes the last one's. They read
    // the rows they read before: the same search on the same rows.
    size_t kept = 0;
    const int16_t rc = c.Catalogue().StepTendons(direction, skip, kept);
    if (kept > 0) {
      const WalkStep& k = (*steps)[kept - 1];
      row.intTdNum = k.tdNum;
      row.intTenIdx = k.tenIdx;
      row.usrLa.intKind = 1;
      row.usrLsa.intKind = 1;
      row.usrTen.intStaNo = k.sta;
    }
    if (rc != 0) {
      keepSteps(kept);
      return done(rc == 2 ? 2 : 1);
    }
  }
  bool refusedOnly = memo != nullptr && record;  // no routine called yet
  for (;;) {
    const typTENDONREC* entry = nullptr;
    const int16_t rc = ReadCandidate(c, direction, row, entry);
    if (rc == 2) return done(2);
    if (rc != 0) return done(1);
    const typTENDONREC& t = *entry;
    if (t.Key.intTdCode != row.usrTen.intCode || t.Key.intTdMeCode != row.usrTen.intMeCode)
      return done(2);
    if (t.Key.intTdStCode != row.usrTen.intStaNo && CatalogueNumber(MstOf(c.lists, row).MT_INTFLG) == 0) {
      row.intTenIdx = static_cast<int16_t>(row.intTenIdx - 1);
      return done(2);
    }
    row.usrLa.intKind = 1;
    row.usrLsa.intKind = 1;
    row.usrTen.intStaNo = t.Key.intTdStCode;
    const auto refused = [&] {
      if (refusedOnly) {
        steps->push_back({row.intTdNum, row.intTenIdx, row.usrTen.intStaNo});
      }
    };
    if (!FlagIsOne(t.strTdFlg) || !Usable(c.anc, t)) {
      refused();
      continue;
    }
    // Most candidates fail the tensile check: it is made here, without the
    // routine's calls (the standard routine takes the one that passes as
    // checked; the others make it again).
    if (check < 0 || checkSta != row.usrTen.intStaNo) {
      check = FirstTensileCheck(row);
      checkSta = row.usrTen.intStaNo;
    }
    if (check != 0 && (ExceedsAllowable(td, c.coefTus, t.lngTdTenLd[u]) ||
                       (check == 1 && ExceedsAllowable(td, c.coefTys, t.lngTdSurLd[u])))) {
      refused();
      continue;
    }
    refusedOnly = false;
    if (CalcByMethod(c, row, check != 0) == 0) return done(0);
  }
}

}  // namespace

int16_t SelectCandidate(CalcContext& c, int16_t direction, typCALREC& row) {
  return Walk(c, direction, row, nullptr);
}

namespace {
// Bytes alike: a copy of either gives the same values.
template <class T>
inline bool SameBytes(const T& x, const T& y) {
  static_assert(std::is_trivially_copyable_v<T>);
  return std::memcmp(&x, &y, sizeof(T)) == 0;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// A start row made in an earlier design is the one this design would make
// when it was made from an entry and details alike under the method rows
// of this epoch: the rest of a start is the blank row, the calculation type
// (from the entry alone) and the method rows FindMaster found (while the
// epoch lasts the list only grows, so a search finds the same first match
// again, from the list, without reading the catalogue).
// (startsKept: the case before had the same entries and details, and its
// design wrote the lists: then only the epoch is asked.)
inline bool KeptStartHolds(const CalcLists& l, uint64_t kept, const typCALREC& start, const typANCINF& a,
                           size_t t, bool startsKept) {
  if (kept == 0 || kept != l.mstEpoch) return false;
  if (startsKept) return true;
  const typTENINF& e = a.usrTENDON[t];
  const typTENINF& s = start.usrTen;
  constexpr size_t kHead = offsetof(typTENINF, strAncName);
  constexpr size_t kTail = offsetof(typTENINF, TeityakuType);
  const auto* eb = reinterpret_cast<const unsigned char*>(&e);
  const auto* sb = reinterpret_cast<const unsigned char*>(&s);
  return std::memcmp(eb, sb, kHead) == 0 && std::memcmp(eb + kTail, sb + kTail, sizeof(typTENINF) - kTail) == 0 &&
         e.strAncName == s.strAncName && e.strStaName == s.strStaName &&
         SameBytes(a.usrTENDONDetail[t], start.usrDetail);
}
#pragma GCC diagnostic pop
}  // namespace

DesignOutcome DesignCase(CalcContext& c, DesignMode mode) {
  const bool vek = mode == DesignMode::Report3D;
  const auto& a = c.anc;
  auto& lists = c.lists;
  DesignOutcome out;
  // Rows are written over the previous run's in place, so their texts keep
  // their storage; the list is cut to the rows made at the end.
  InitCalcLists(lists, true, c.catalogue ? c.catalogue->Stamp() : 0, true);
  static std::atomic<uint64_t> designs{0};
  lists.lastDesign = ++designs;
  auto& rows = lists.usrCalRow;
  size_t made = 0;
  struct Cut {
    CalcLists& lists;
    const size_t& made;
    ~Cut() {
      lists.usrCalRow.resize(made);
      EndDesignLists(lists);
    }
  } cut{lists, made};
  auto range = ancrules::InclinationRange(a);
  if (!vek && a.IsFixTd != 0) {
    range.upp = range.low;
    range.step = 1;
  }
  ICalcCatalogue* cat = nullptr;
  bool stopped = false;
  try {
    if (MakeAngleList(lists, range.low, range.upp, range.step) < 1) return {-1, 0, false};
    cat = &c.Catalogue();
    if (!cat->OpenTmst()) return {-1, 0, false};
    if (!cat->OpenTendon()) {
      cat->CloseTmst();
      return {-1, 0, false};
    }
    const int nTendon = std::clamp<int>(a.intTendonNum, 0, kTendonMax);
    // The start of a tendon's row is the same at every angle: a blank row
    // with the tendon, its settings, its calculation type and its method
    // rows (found once: the method list only grows, so a later search
    // finds the same entries).
    auto& starts = lists.rowStarts;
    if (starts.size() < static_cast<size_t>(nTendon)) starts.resize(static_cast<size_t>(nTendon));
    lists.startEpochs.resize(starts.size());
    std::array<bool, kTendonMax> started{};
    // A search may pass over what the last row of its tendon refused only
    // on rows that cannot change, and only forwards.
    auto& walks = lists.walks;
    if (walks.size() < static_cast<size_t>(nTendon)) walks.resize(static_cast<size_t>(nTendon));
    for (auto& w : walks) w.valid = false;
    const bool remember = cat->Stamp() != 0;
    const size_t nAngle = lists.sngCalAngle.size();
    for (size_t ai = 0; ai < nAngle && !stopped; ++ai) {
      // The force of the angle (of a row, the force reads only its angle).
      typCALFORCE force;
      const int16_t r = CalcDesignForceAt(c, static_cast<int16_t>(ai), force);
      if (vek && r != 0) continue;
      for (int t = 0; t < nTendon; ++t) {
        typCALREC& start = starts[static_cast<size_t>(t)];
        if (!started[static_cast<size_t>(t)]) {
          uint64_t& kept = lists.startEpochs[static_cast<size_t>(t)];
          if (!KeptStartHolds(lists, kept, start, a, static_cast<size_t>(t), c.startsKept)) {
            kept = 0;
            static const typCALREC kBlank{};
            AssignRow(start, kBlank, a.usrTENDON[static_cast<size_t>(t)]);
            start.usrDetail = a.usrTENDONDetail[static_cast<size_t>(t)];
            SetCalType(start);
            if (FindMaster(c, start) != 0) {
              stopped = true;
              break;
            }
            kept = lists.mstEpoch;
          }
          started[static_cast<size_t>(t)] = true;
        }
        if (made == rows.size()) {
          if (rows.size() >= kListMax) throw vb::VbError(vb::errOverflow, "basCal", "オーバーフローしました。");
          rows.emplace_back();
        }
        typCALREC& row = rows[made];
        AssignRow(row, start);
        row.intAngleIdx = static_cast<int16_t>(ai);
        row.usrForce = force;
        if (r == 1) row.usrForce.sngTd = 0;
        const int16_t code = row.usrTen.intCode, m = row.usrTen.intMeCode;
        const int16_t found =
            cat->SearchTendon({code, m, row.usrTen.intStaNo, 0}, {code, m, 9999, 9999}, 0);
        if (found < 0) {
          stopped = true;
          break;
        }
        const int16_t outcome =
            found == 0 ? 2
                       : Walk(c, 0, row, remember ? &walks[static_cast<size_t>(t)] : nullptr, ai + 1 < nAngle);
        if (outcome == 1) {
          // The catalogue could not be read for this tendon: no row, and the
          // run is marked incomplete; the other tendons are still tried.
          out.incomplete = true;
          continue;
        }
        if (!vek && outcome == 2) {
          row.intStatus = -1;
          row.usrLa.intErr = 1;
          row.usrLa.sngLaDec = 0;
        } else if (!vek) {
          row.intChange = 0;
        }
        ++made;
      }
      // A run that stopped leaves this angle's error number unset.
      if (vek || stopped) continue;
      if (r == 1) out.errorNumber = 2;
      else if (r == 2) out.errorNumber = 1;
    }
  } catch (const vb::VbError&) {
    // A list beyond its limit, a length beyond its Long.
    stopped = true;
    out.result = kStoppedByOverflow;
  }
  if (cat) {
    cat->CloseTmst();
    cat->CloseTendon();
  }
  if (!stopped) out.result = static_cast<int16_t>(made);
  else if (out.result != kStoppedByOverflow) out.result = -1;
  return out;
}

}  // namespace basCal
