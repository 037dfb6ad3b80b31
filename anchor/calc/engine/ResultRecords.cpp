#include "anchor/calc/engine/ResultRecords.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "anchor/calc/AncDefaults.h"
#include "anchor/calc/engine/CalcRound.h"
#include "common/geometry/UnitFactors.h"
#include "platform/vb/vb.h"

namespace basCal {

using calcnum::FmtRound;

namespace {

size_t StaIndex(int16_t s) { return IndexIn(s, 7) ? static_cast<size_t>(s) : 0; }
size_t Entry(int16_t v, size_t n) { return IndexIn(v, n) ? static_cast<size_t>(v) : 0; }

// Both texts are constants: a design only copies them into its records.
const std::string& RankText(uint8_t t) {
  static const std::array<std::string, 4> kRank{"ランクB", "ランクA(常時)", "ランクA(地震時)", ""};
  return kRank[t < 3 ? t : 3];
}

const std::string& KoukaText(uint8_t clamp, uint8_t pul) {
  static const std::array<std::string, 4> kKouka{"", "引き止め効果", "締め付け効果", "締め付け＋引き止め効果"};
  return kKouka[(clamp == 1 ? 2u : 0u) + (pul == 1 ? 1u : 0u)];
}

// A text of single-byte characters that a cut at n bytes leaves whole.
bool AsciiWithin(const std::string& s, size_t n) {
  if (s.size() > n) return false;
  for (unsigned char ch : s)
    if (ch >= 0x80) return false;
  return true;
}

// A record's text set to s; a design after another mostly finds the same
// text there already, and comparing is cheaper than copying.
void Keep(std::string& d, const std::string& s) {
  if (d.size() != s.size() || std::memcmp(d.data(), s.data(), s.size()) != 0) d = s;
}

// FmtRound of a Single with the last two results kept by the value's bits:
// the rows of one tendon share its bond stress, a tendon its perimeter.
template <int Decimals>
class KeptRound {
 public:
  double operator()(float v) {
    const auto b = std::bit_cast<uint32_t>(v);
    if (b == bits_[0]) return out_[0];
    if (b == bits_[1]) return out_[1];
    const double r = FmtRound(v, Decimals);
    bits_[1] = bits_[0];
    out_[1] = out_[0];
    bits_[0] = b;
    out_[0] = r;
    return r;
  }

 private:
  // Each slot holds a value's bits and its rounding from the start (both
  // that of +0), so a look-up needs no count of the slots filled.
  uint32_t bits_[2] = {0, 0};
  double out_[2] = {FmtRound(0.0f, Decimals), FmtRound(0.0f, Decimals)};
};

// FmtRound of a Single kept by the value's bits in the slot of its place:
// a design's rows of one angle share the angle and its force, and the next
// design mostly has the same angles at the same places. Any value may take
// any slot (places share them modulo N); the bits alone decide a hit.
template <int Decimals, size_t N>
class KeptRoundAt {
  static_assert(std::has_single_bit(N));

 public:
  double operator()(size_t at, float v) {
    Slot& s = slots_[at & (N - 1)];
    const auto b = std::bit_cast<uint32_t>(v);
    if (b == s.bits) return s.out;
    s = {b, FmtRound(v, Decimals)};
    return s.out;
  }

 private:
  struct Slot {
    uint32_t bits = 0;
    double out = FmtRound(0.0f, Decimals);
  };
  std::array<Slot, N> slots_{};
};

template <class R>
const R& BlankOf() {
  static const R kBlank{};
  return kBlank;
}

// The method texts of a row. The same few methods come back design after
// design (the automatic layout runs thousands), so the texts are kept by
// what they are made of and worked out once.
struct MethodTexts {
  std::string srcMethod, srcKouzai, srcSta;
  bool withSta = false;
  std::string method, kouzai, kind;
};

// What the fields of a quantity record that come from its tendon row, its
// steel-type entry and the case are made from: the catalogue row the tendon
// row was copied from (under its catalogue's stamp), the method row's entry
// of the steel type (under the method rows' epoch), the unit, the binding and
// nut types and the drilling in force. The parts that are the same for every
// row of a design are named by the number of the QuantityCase they were
// (see TextsStore). Blank (no tendon, case 0): none.
struct QuantityCase {
  uint64_t tenStamp = 0, mstEpoch = 0;
  int16_t drillType = 0, drillDiameter = 0;
  uint8_t unit = 0, bindType = 0, nType = 0;
  bool operator==(const QuantityCase&) const = default;
};
struct QuantityFrom {
  const void* tendon = nullptr;
  uint64_t caseNumber = 0;
  int16_t mst = 0, sta = 0;
  bool operator==(const QuantityFrom&) const = default;
};
// k == QuantityFrom{tendon, caseNumber, R's method row, R's steel type},
// without making it. Every part of k is bound by its place, so a part added
// does not compile until it is compared.
inline bool SameQuantityFrom(const QuantityFrom& k, const void* tendon, uint64_t caseNumber,
                             const typCALREC& R) {
  const auto& [kTendon, kCaseNumber, kMst, kSta] = k;
  return kTendon == tendon && kCaseNumber == caseNumber && kMst == R.intMstIdx && kSta == R.usrTen.intStaNo;
}

// Entries stay where they are until the cache is cleared (only between
// designs), so a design may hold on to them. `byRow` finds them again by the
// method rows they were made from, while those rows last (mstEpoch).
constexpr size_t kAngleSlots = 32;
struct TextsStore {
  std::vector<std::unique_ptr<MethodTexts>> texts;
  struct ByRow {
    uint64_t epoch;
    int16_t mst, base, sta;
    const MethodTexts* texts;
  };
  std::vector<ByRow> byRow;
  // Kept from one design to the next (a rounding depends only on the
  // value's bits): the run's designs mostly share their spacing, tendons
  // and coefficients.
  struct Rounds {
    KeptRound<1> perimeter, decided;
    KeptRound<2> bond, tys, tus, kankaku, theta, lsaDash;
    KeptRoundAt<1, kAngleSlots> angle;
    KeptRoundAt<2, kAngleSlots> force;
  } rounds;
  // The quantity record last made for each displayed row, with what its
  // tendon's fields were made from: a row whose tendon part comes from the
  // same sources starts from it (see MakeResultRecords).
  struct Quantity {
    QuantityFrom from;
    typ_Anc made;
  };
  std::vector<Quantity> quantities;
  // The design's QuantityCase and its number, counted up whenever a design
  // has another: records made under the same number were made from it.
  QuantityCase quantityCase;
  uint64_t quantityCaseNumber = 0;
  void Clear() {
    texts.clear();
    byRow.clear();
  }
};
// Out of line: the thread's copy is then looked up once per call, not at
// every use.
[[gnu::noinline]] TextsStore& Texts() {
  thread_local TextsStore store;
  return store;
}

const MethodTexts& TextsOf(const CalcLists& L, const typCALREC& R) {
  auto& cache = Texts().texts;
  const auto& M = MstOf(L, R);
  const auto& B = MstBaseOf(L, R);
  const bool withSta = M.MT_STANUM > 1;
  const std::string& sta = M.MT_STA[StaIndex(R.usrTen.intStaNo)].MT_STANAME;
  for (const auto& e : cache) {
    const MethodTexts& t = *e;
    if (t.withSta == withSta && t.srcMethod == M.MT_MENAME && t.srcKouzai == B.MT_MENAME &&
        (!withSta || t.srcSta == sta))
      return t;
  }
  auto made = std::make_unique<MethodTexts>();
  MethodTexts& t = *made;
  t.srcMethod = M.MT_MENAME;
  t.srcKouzai = B.MT_MENAME;
  t.withSta = withSta;
  if (withSta) t.srcSta = sta;
  t.method = vb::RTrim(M.MT_MENAME);
  t.kouzai = vb::RTrim(B.MT_MENAME);
  std::string kind = t.kouzai + "(" + t.method + ")";
  if (withSta) kind += " " + vb::RTrim(sta);
  t.kind = vb::LeftB(kind, 50);
  cache.push_back(std::move(made));
  return t;
}

}  // namespace

std::string KindText(const CalcLists& L, const typCALREC& row) { return TextsOf(L, row).kind; }

namespace {
// FillQuantityRecord with the row's tendon row, the steel-type entry of its
// method row and the drilling in force at hand. Whole, it also writes the
// fields FillQuantityRecord leaves as they are, with their blank values: q
// is then what the record is when filled from a blank one, whatever q held.
// What the quantity fields of every row take from the case and the lists.
struct QuantityOfCase {
  explicit QuantityOfCase(const CalcContext& c)
      : unit(static_cast<size_t>(c.unit)),
        stepNumAnc(c.anc.bytExtType == 0 ? c.anc.intGPlateNum : int16_t{1}),
        dataNum(static_cast<int16_t>(c.lists.usrCalRow.size())),
        horzSpace(c.anc.sngGHInterval),
        pullType(c.anc.bytTensType < 2 ? c.anc.bytTensType : uint8_t{1}) {}
  size_t unit;
  int16_t stepNumAnc, dataNum;
  float horzSpace;
  uint8_t pullType;
};
template <bool Whole>
void FillQuantity(const CalcContext& c, const QuantityOfCase& qc, const typCALREC& R, const typTENDONREC& T,
                  const basDB_TMST::typTMSTSTA& sta, ancrules::DrillingPair drill, typ_Anc& q);
// The fields of FillQuantity made from the row itself and the case's layout
// (the others come from the sources a QuantityFrom names). Inline: a row
// mostly takes the kept record and these fields alone, where a call costs
// as much as a third of them.
[[gnu::always_inline]] inline void FillQuantityOfRow(const QuantityOfCase& qc, const typCALREC& R, typ_Anc& q);

// The lists as a design's records read them: what their look-ups of a row
// compare with is the same for every row of the design, so it is taken once.
class ListsAtHand {
 public:
  // Held as values, not read through the lists while the records are
  // written (which the compiler must assume may change them).
  ListsAtHand(const CalcLists& L, const typANCINF& a)
      : ten_(L.usrCalTen.data()),
        mst_(L.usrCalMst.data()),
        tenFrom_(L.tenFrom.data()),
        nTen_(std::min(L.usrCalTen.size(), L.tenLive)),
        nMst_(L.usrCalMst.size()),
        tenStamp_(L.tenStamp),
        mstEpoch_(L.mstEpoch),
        keyed_(L.tenStamp != 0 && L.mstEpoch != 0 && L.tenFrom.size() == L.usrCalTen.size()),
        tensType_(a.bytTensType),
        clamp_(a.bytEffClamp),
        pul_(a.bytEffPul) {}
  // TenOf, MstOf and MstBaseOf.
  const typTENDONREC& Ten(const typCALREC& R) const {
    const int16_t i = R.intTenIdx;
    return IndexIn(i, nTen_) ? ten_[i] : NoTendonRow();
  }
  bool HasMst(int16_t i) const { return IndexIn(i, nMst_); }
  const typTMSTREC& Mst(int16_t i) const { return HasMst(i) ? mst_[i] : NoMethodRow(); }
  // Where R's texts come from rows that stay as they are while the key
  // lasts (a tendon row copied from a catalogue row under its stamp, method
  // rows of the lists under their epoch), the catalogue row its tendon row
  // was copied from (the list names where each row came from); else null.
  const void* TextsTendon(const typCALREC& R) const {
    const int16_t i = R.intTenIdx;
    if (!keyed_ || !IndexIn(i, nTen_) || !HasMst(R.intMstIdx) || !HasMst(R.intMstBase))
      return nullptr;
    return tenFrom_[i];
  }
  // The sources of R's texts, R's TextsTendon given (not null).
  morlak::RecordTextsFrom TextsFrom(const typCALREC& R, const void* tendon) const {
    return {tendon, tenStamp_, mstEpoch_, R.intMstIdx, R.intMstBase, R.usrTen.intStaNo,
            tensType_, clamp_, pul_, R.intStatus < 0};
  }
  // TextsFrom(R, tendon) == k, without making it, as the parts every row
  // of the design shares (SameCase) and the row's own (SameRow). Every part
  // of k is bound in one of them by its place, so a part added to the key
  // does not compile until it is compared.
  bool SameCase(const morlak::RecordTextsFrom& k) const {
    const auto& [kTendon, kTenStamp, kMstEpoch, kMst, kBase, kSta, kTensType, kClamp, kPul, kNone] = k;
    return kTenStamp == tenStamp_ && kMstEpoch == mstEpoch_ && kTensType == tensType_ && kClamp == clamp_ &&
           kPul == pul_;
  }
  static bool SameRow(const morlak::RecordTextsFrom& k, const typCALREC& R, const void* tendon) {
    const auto& [kTendon, kTenStamp, kMstEpoch, kMst, kBase, kSta, kTensType, kClamp, kPul, kNone] = k;
    return kTendon == tendon && kMst == R.intMstIdx && kBase == R.intMstBase && kSta == R.usrTen.intStaNo &&
           kNone == (R.intStatus < 0);
  }

 private:
  const typTENDONREC* ten_;
  const typTMSTREC* mst_;
  const typTENDONREC* const* tenFrom_;
  size_t nTen_, nMst_;
  uint64_t tenStamp_, mstEpoch_;
  bool keyed_;
  uint8_t tensType_, clamp_, pul_;
};

// The record's texts, group by group. Each group is made from a part of the
// sources alone (the tendon's from its tendon row, the method's from the
// method rows and steel type, the rank from the tension type, the effect
// from the effects): where the record's were made from known sources, a
// group whose part is the same keeps its texts as the whole key keeps them
// all. A design after another mostly changes only the tendon. Out of line,
// so the loop over the rows stays as small as when every text is kept.
template <class TextsOfRow>
[[gnu::noinline]] void WriteTexts(TypKekka& k, const typCALREC& R, const std::string& tdName,
                                  const std::string& staTitle, const std::string& rank,
                                  const std::string& kouka, TextsOfRow& textsOf,
                                  const morlak::RecordTextsFrom* from, morlak::RecordTextsFrom* was) {
  const bool part = from && was->tendon != nullptr;
  if (!part || from->mstEpoch != was->mstEpoch || from->mst != was->mst || from->base != was->base ||
      from->sta != was->sta) {
    Keep(k.Syubetu, staTitle);
    const MethodTexts& mt = textsOf(R);
    Keep(k.strAncMethod, mt.method);
    Keep(k.strKouzaiSyubetu, mt.kouzai);
    Keep(k.strAncSyubetu, mt.kind);
  }
  if (!part || from->tensType != was->tensType) Keep(k.strKasetuEikyu, rank);
  if (!part || from->clamp != was->clamp || from->pul != was->pul) Keep(k.strKouka, kouka);
  if (!part || from->tendon != was->tendon || from->tenStamp != was->tenStamp || from->none != was->none) {
    Keep(k.Tendon, tdName);
    if (R.intStatus < 0) k.strKekkaTendon = "規格なし";
    else if (AsciiWithin(tdName, 9)) Keep(k.strKekkaTendon, tdName);
    else k.strKekkaTendon = vb::LeftB(tdName, 9);
  }
  if (was) *was = from ? *from : morlak::RecordTextsFrom{};
}
}  // namespace

void MakeResultRecords(const CalcContext& c, const std::vector<int16_t>& order,
                       std::vector<TypKekka>& kekka, std::vector<typ_Anc>& joy,
                       std::vector<morlak::RecordTextsFrom>* textsFrom) {
  const auto& a = c.anc;
  const auto& L = c.lists;
  const size_t n = order.size();
  const size_t u = static_cast<size_t>(c.unit);
  // What the records' texts were made from holds only for the records it
  // was written with.
  if (textsFrom && textsFrom->size() != kekka.size()) textsFrom->clear();
  // A result record is written whole below (its texts keep their storage),
  // so only the rows without a calculation row are blanked.
  kekka.resize(n);
  if (textsFrom) textsFrom->resize(n);
  // Rows 1..n are each written whole below: only the first and those of
  // rows without a calculation row are blanked.
  joy.resize(n + 1);
  joy[0] = BlankOf<typ_Anc>();
  TextsStore& store = Texts();
  auto& rounds = store.rounds;
  const double keisuTys = rounds.tys(c.tysOfTables);
  const double keisuTus = rounds.tus(c.tusOfTables);
  const std::string& rank = RankText(a.bytTensType);
  const std::string& kouka = KoukaText(a.bytEffClamp, a.bytEffPul);
  if (store.texts.size() > 64 || store.byRow.size() > 256) store.Clear();
  if (store.quantities.size() < n + 1) store.quantities.resize(n + 1);
  // The rows of one method, maker and steel type share their texts.
  struct Seen {
    int16_t mst, base, sta;
    const MethodTexts* texts;
  };
  std::array<Seen, 8> seen;  // the first nSeen
  size_t nSeen = 0;
  auto textsOf = [&](const typCALREC& R) -> const MethodTexts& {
    for (size_t i = 0; i < nSeen; ++i)
      if (seen[i].mst == R.intMstIdx && seen[i].base == R.intMstBase && seen[i].sta == R.usrTen.intStaNo)
        return *seen[i].texts;
    // Rows of the lists' method rows (not the blank row of an index beyond
    // them) name their texts by index while the rows last.
    const bool byRow = L.mstEpoch != 0 && RowAt(L.usrCalMst, R.intMstIdx) && RowAt(L.usrCalMst, R.intMstBase);
    const MethodTexts* t = nullptr;
    if (byRow)
      for (const auto& e : store.byRow)
        if (e.epoch == L.mstEpoch && e.mst == R.intMstIdx && e.base == R.intMstBase && e.sta == R.usrTen.intStaNo) {
          t = e.texts;
          break;
        }
    if (!t) {
      t = &TextsOf(L, R);
      if (byRow) store.byRow.push_back({L.mstEpoch, R.intMstIdx, R.intMstBase, R.usrTen.intStaNo, t});
    }
    if (nSeen < seen.size()) seen[nSeen++] = {R.intMstIdx, R.intMstBase, R.usrTen.intStaNo, t};
    return *t;
  };
  auto& angleOf = rounds.angle;
  auto& perimeterOf = rounds.perimeter;
  auto& decidedOf = rounds.decided;
  auto& forceOf = rounds.force;
  auto& bondOf = rounds.bond;
  const float kankaku = static_cast<float>(rounds.kankaku(a.sngGHInterval));
  const double theta = rounds.theta(a.sngGrade);
  const ListsAtHand at(L, a);
  // The case's, the same for every row.
  const ancrules::DrillingPair drill = ancrules::DrillingInForce(a, c.autoCalc);
  const QuantityCase qCase{L.tenStamp, L.mstEpoch, drill.type, drill.diameter, static_cast<uint8_t>(u),
                           a.bytBindType, a.bytNType};
  if (store.quantityCaseNumber == 0 || !(qCase == store.quantityCase)) {
    store.quantityCase = qCase;
    ++store.quantityCaseNumber;
  }
  const uint64_t qCaseNumber = store.quantityCaseNumber;
  const QuantityOfCase qc(c);
  // Every record's sources not blank hold the shared parts of one design:
  // each call writes them all with its own, having blanked them first
  // unless the first record's were this design's (so a call left part way
  // leaves no mixture). A blank one names no tendon, so its row compares
  // unequal whatever the shared parts.
  bool sameCase = false;
  if (textsFrom && !textsFrom->empty()) {
    const morlak::RecordTextsFrom& first = textsFrom->front();
    sameCase = first.tendon != nullptr && at.SameCase(first);
    if (!sameCase) std::fill(textsFrom->begin(), textsFrom->end(), morlak::RecordTextsFrom{});
  }
  // The lists' and records' rows by pointer: the calls in the loop would
  // otherwise have each vector's storage read again on every row.
  const int16_t* const ord = order.data();
  const typCALREC* const calRows = L.usrCalRow.data();
  TypKekka* const kk = kekka.data();
  typ_Anc* const jj = joy.data();
  TextsStore::Quantity* const qs = store.quantities.data();
  morlak::RecordTextsFrom* const tf = textsFrom ? textsFrom->data() : nullptr;
  for (size_t r = 1; r <= n; ++r) {
    const int16_t i = ord[r - 1];
    if (i < 0) {
      // No calculation row: a blank record beside a blank quantity record.
      jj[r] = BlankOf<typ_Anc>();
      kk[r - 1] = BlankOf<TypKekka>();
      kk[r - 1].sakukoukei = jj[r].Int_DigFAI;
      if (tf) tf[r - 1] = {};
      continue;
    }
    const auto& R = calRows[i];
    const auto& T = at.Ten(R);
    const auto& M = at.Mst(R.intMstIdx);
    const size_t s = StaIndex(R.usrTen.intStaNo);
    const float td = R.usrForce.sngTd;
    const int16_t t = R.intCalType;
    auto& k = kk[r - 1];
    // The fields no design writes.
    k.tatekankaku = 0;
    k.Kensuu = 0;
    k.AshibaArea = 0;
    k.ErrNo = 0;
    k.Dansuu = a.intGPlateNum;
    k.Kankaku = kankaku;
    const auto ai = static_cast<size_t>(static_cast<uint16_t>(R.intAngleIdx));
    k.Anckeikaku = static_cast<float>(angleOf(ai, AngleOf(L, R)));
    k.AncRyoku = static_cast<float>(forceOf(ai, td));
    // The record's texts, unless they were made from the sources they would
    // be made from now: those stay as they are while the key lasts, and the
    // texts are what the same sources make.
    const void* const fromTendon = tf ? at.TextsTendon(R) : nullptr;
    const bool known = fromTendon != nullptr;
    morlak::RecordTextsFrom* was = tf ? &tf[r - 1] : nullptr;
    if (!known || !sameCase || !ListsAtHand::SameRow(*was, R, fromTendon)) {
      const morlak::RecordTextsFrom from = known ? at.TextsFrom(R, fromTendon) : morlak::RecordTextsFrom{};
      WriteTexts(k, R, T.strTdName, M.MT_STA[s].MT_STATITL, rank, kouka, textsOf, known ? &from : nullptr, was);
    }
    k.Tei_lsa = IsLsaMethod(t) ? static_cast<float>(FmtRound(R.usrLsa.sngLen, 2)) : 0.0f;
    k.Tei_la = IsLaMethod(t) ? static_cast<float>(FmtRound(R.usrLa.sngLa, 2)) : 0.0f;
    k.Kettei_La = static_cast<float>(decidedOf(R.usrLa.sngLaDec));
    k.QSAL2Hantei = t == 23 && R.sngSslL > R.usrLsa.lngLen ? 1 : 0;
    k.sngL2 = t == 23 ? R.usrLsa.sngLen : 0.0f;
    k.SEEE_lsaHantei = R.usrTen.intCode == 2 && t == 2 && R.sngLsaMin > R.sngSeeeParts ? 1 : 0;
    k.mikakekei = perimeterOf(T.sngTdSyutyou);
    k.Tys = T.lngTdSurLd[u] / 1000.0;
    k.Tus = T.lngTdTenLd[u] / 1000.0;
    k.Taub = bondOf(R.usrTen.sngStrsAdh[u]);
    k.KeisuTys = keisuTys;
    k.KeisuTus = keisuTus;
    k.intAncType = t;
    if (t == 3 || t == 8) k.intKekkaType = 0;
    else if (R.usrTen.intCode == 2) k.intKekkaType = 1;
    else if (t == 17) k.intKekkaType = 3;
    else if (t == 18) k.intKekkaType = 4;
    else if (t == 20) k.intKekkaType = 5;
    else if (t == 22) k.intKekkaType = 6;
    else if (t == 23) k.intKekkaType = 7;
    else if (t == 4) k.intKekkaType = 8;
    else k.intKekkaType = 2;
    k.sngTd = td;
    k.intTaikataiNum = T.intTdN;
    k.snghr = t == 22 ? R.sngKsbTip : R.sngSslClose;
    k.sngShiatutai = T.sngTdSslShiatutai;
    // Zero but for the few methods that have it.
    k.Tei_lsaDash = static_cast<float>(rounds.lsaDash(R.sngRsiLp));
    k.theta = theta;
    k.vekflag = M.MT_VEK;
    k.RSItau = R.sngTauFs;
    k.RSIZouka = R.usrDetail.RSI_TauR;
    k.RSITauta = R.usrDetail.RSI_TauTa;
    k.SSLGenbaHikinuki = R.usrDetail.IntGenbaHikinuki;
    k.SSLKyokugen = R.usrDetail.IntKyokugen;
    k.SSLSigmaca = R.usrDetail.sngSigmaca;
    k.SSLTt = R.usrDetail.sngMaxKajyuu;
    k.SSLqu = R.usrDetail.sngqu;
    k.SSLPoason = R.usrDetail.sngPoason;
    k.SSLPhi = R.usrDetail.sngFai;
    k.SSLc = R.usrDetail.sngC;
    k.SSLDoshitu = R.usrDetail.intDoshitu;
    // The quantity record of the row; what it writes depends on the row
    // alone, and the record reads only its drilling diameter back. Its
    // tendon's fields are those of the record last made here when they come
    // from the same sources: it is that record with the row's own fields
    // written over (whole either way, whatever joy[r] held).
    typ_Anc& q = jj[r];
    TextsStore::Quantity& kept = qs[r];
    if (known && SameQuantityFrom(kept.from, fromTendon, qCaseNumber, R)) {
      q = kept.made;
      FillQuantityOfRow(qc, R, q);
    } else {
      FillQuantity<true>(c, qc, R, T, M.MT_STA[s], drill, q);
      kept.from = known ? QuantityFrom{fromTendon, qCaseNumber, R.intMstIdx, R.usrTen.intStaNo} : QuantityFrom{};
      if (known) kept.made = q;
    }
    k.sakukoukei = q.Int_DigFAI;
  }
}

void FillQuantityRecord(const CalcContext& c, const typCALREC& R, typ_Anc& q) {
  const auto& M = MstOf(c.lists, R);
  FillQuantity<false>(c, QuantityOfCase(c), R, TenOf(c.lists, R), M.MT_STA[StaIndex(R.usrTen.intStaNo)],
                      ancrules::DrillingInForce(c.anc, c.autoCalc), q);
}

namespace {
// Whole writes every field: one added to the record changes its size and
// must be written here.
static_assert(sizeof(typ_Anc) == 128);
template <bool Whole>
void FillQuantity(const CalcContext& c, const QuantityOfCase& qc, const typCALREC& R, const typTENDONREC& T,
                  const basDB_TMST::typTMSTSTA& sta, ancrules::DrillingPair drill, typ_Anc& q) {
  const auto& a = c.anc;
  const size_t u = static_cast<size_t>(c.unit);
  if constexpr (Whole) {
    q.Int_StepNumframe = 0;
    q.Sgl_FreeL = 0;
    q.Sgl_MansL = 0;
    q.sgl_RingL = 0;
    q.Sgl_TeiL = 0;
  }
  q.Int_Stdd1 = static_cast<int16_t>(T.Key.intTdStCode + 1);
  q.Int_Stdd2 = static_cast<int16_t>(T.Key.intTdNum + 1);
  q.TDCODENUM = T.Key.intTdCode;
  q.TDSTCODE = T.Key.intTdStCode;
  q.TDMECODENUM = T.Key.intTdMeCode;
  q.TDSTNUMCODE = q.Int_Stdd2;
  q.Int_DigFAI = DrillDiameterShown(drill.type, drill.diameter, sta, T);
  q.byt_BindType = a.bytBindType;
  q.lng_OPCLen = a.bytNType == 0 ? T.intTdOpc[0] : (a.bytNType == 1 ? T.intTdOpc[1] : 0);
  q.byt_NType = a.bytNType;
  q.Byt_SI = static_cast<uint8_t>(u);
  q.Sgl_RestL = T.intTdRemain;
  const auto& p = T.usrTdPlate[Entry(sta.MT_PLATENO, 10)];
  q.intTdPltLeg = p.intTdPltLeg;
  q.Sgl_PlateThick = p.intTdPltThk;
  q.sngTdPltH = p.sngTdPltH;
  q.sgl_Nut = T.usrTdPlate[Entry(sta.MT_NUTNO, 10)].sngTdNut;
  if (q.TDCODENUM == 2 && q.TDMECODENUM == 1) {
    if (q.TDSTCODE == 0 || q.TDSTCODE == 1) {
      q.Sgl_MansL = T.usrTdLen[0].intTdMan;
    } else if (q.TDSTCODE == 2 || q.TDSTCODE == 3) {
      const auto& f = T.usrTdLen[a.bytBindType == 1 ? 1 : 0];
      q.Sgl_MansL = f.intTdMan;
      q.Sgl_TeiL = f.intTdFix;
      q.sgl_RingL = f.intTdRng;
    }
  }
  q.sngSSLShiatu = T.sngTdSslShiatutai;
  q.sglInjectionKei = T.sngTdRsiDt;
  q.sglRSIMansL = T.sngTdRsiMansyon;
  q.KUSABI_SentanLen = static_cast<float>(T.sngTdSentanLen / 1000.0);
  FillQuantityOfRow(qc, R, q);
}

inline void FillQuantityOfRow(const QuantityOfCase& qc, const typCALREC& R, typ_Anc& q) {
  q.Int_StepNumAnc = qc.stepNumAnc;
  q.Sgl_HorzSpace = qc.horzSpace;
  q.Sgl_FixL = R.usrLa.sngLaDec;
  q.Byt_PullType = qc.pullType;
  q.byt_Extention = R.bytSslExtNum;
  q.Sgl_Td = {0, 0};
  q.Sgl_Td[qc.unit] = R.usrForce.sngTd;
  q.Sgl_Td[1] = TdInKiloNewton(R.usrForce.sngTd, qc.unit);
  q.Int_DataNum = qc.dataNum;
  q.sngHeisoku = R.sngSslClose;
  q.sglRSITauR = R.usrDetail.RSI_TauR;
  q.TeityakuType = R.usrTen.TeityakuType;
  q.LiftoffIndex = R.usrTen.LiftoffIndex;
  q.FixingIndex = R.usrTen.FixingIndex;
  q.KUSABI_la = R.sngKsbLaRnd;
}
}  // namespace

float TdInKiloNewton(float td, int unit) {
  if (unit != 0) return td;
  const double kn = static_cast<double>(td) * units::kKiloNewtonPerTonneForce;
  return static_cast<float>(FmtRound(kn, 1));
}

}  // namespace basCal
