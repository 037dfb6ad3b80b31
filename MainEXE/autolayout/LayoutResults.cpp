#include "MainEXE/autolayout/LayoutResults.h"

#include <array>
#include <cstring>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "MainEXE/autolayout/LayoutResultsRow.h"

namespace autolayout {

namespace {

// The texts of a result row, each with its own store: texts of one field
// have much the same length, so a kept one mostly holds the next without
// growing.
constexpr std::array<std::string TypKekka::*, 8> kTexts{
    &TypKekka::Syubetu,          &TypKekka::Tendon,         &TypKekka::strAncMethod, &TypKekka::strKouzaiSyubetu,
    &TypKekka::strAncSyubetu,    &TypKekka::strKasetuEikyu, &TypKekka::strKouka,     &TypKekka::strKekkaTendon};
// Enough for every case of one run (at most 501) and the copies beside them.
constexpr size_t kKept = 1024;

// Held for a few string moves at a time, by the run's thread and now and
// then the window's: a flag taken and given back costs a fraction of a
// mutex, and a second taker waits only while those few moves last.
class TextsLock {
 public:
  void lock() {
    while (held_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
  }
  void unlock() { held_.clear(std::memory_order_release); }

 private:
  std::atomic_flag held_ = ATOMIC_FLAG_INIT;
};

// Kept storage of one kind, taken in the order it was given back: the
// cases of a run go in their order, so a run after it takes each case's
// text or rows' room from the same case of the run before, mostly the same
// text and room enough.
template <class T>
class KeptQueue {
 public:
  // Room for them all from the start, so giving storage back never
  // allocates; the slots are made as they are first given to (in order:
  // the ring reaches slot k only after every slot before it).
  KeptQueue() { slots_.reserve(kKept); }
  bool empty() const { return n_ == 0; }
  bool full() const { return n_ == kKept; }
  void Give(T&& s) {
    const size_t at = (head_ + n_) & (kKept - 1);
    if (at == slots_.size()) slots_.push_back(std::move(s));
    else slots_[at] = std::move(s);
    ++n_;
  }
  // The oldest storage given back (its slot keeps an empty T).
  T& Oldest() { return slots_[head_]; }
  void DropOldest() {
    head_ = (head_ + 1) & (kKept - 1);
    --n_;
  }
  void Clear() {
    for (T& t : slots_) T().swap(t);
    head_ = n_ = 0;
  }

 private:
  std::vector<T> slots_;
  size_t head_ = 0, n_ = 0;
};
using TextQueue = KeptQueue<std::string>;
static_assert((kKept & (kKept - 1)) == 0);

struct KeptTexts {
  TextsLock m;
  std::array<TextQueue, kTexts.size()> spare;
};
// Never destroyed: rows held by static objects may go after it would.
KeptTexts& Kept() {
  static KeptTexts* k = new KeptTexts();
  return *k;
}

}  // namespace

struct CaseKekka::Held {
  KeptTexts& k = Kept();
  std::lock_guard<TextsLock> lock{k.m};
};

namespace {
// A kept text made to hold s. On its own so the text is built in the row's
// field: in one function with the copy below, t would be moved once more.
[[gnu::always_inline]] inline std::string Reused(TextQueue& spare, std::string_view s) {
  std::string t = std::move(spare.Oldest());
  spare.DropOldest();
  // A kept text mostly holds this one already (the same field of a case of
  // an earlier run): comparing costs less than copying.
  if (t.size() != s.size() || std::memcmp(t.data(), s.data(), s.size()) != 0) t.assign(s);
  return t;
}

// Text i of the row: a short one as a copy (held in the string itself), a
// long one written into kept storage where there is some, else a copy.
[[gnu::always_inline]] inline std::string Text(KeptTexts& held, size_t i, const std::string& s) {
  auto& spare = held.spare[i];  // locked by the caller
  if (s.size() <= kInPlace) return InPlaceCopy(s);
  if (spare.empty()) return s;
  return Reused(spare, s);
}
[[gnu::always_inline]] inline std::string Text(KeptTexts& held, size_t i, std::string_view s) {
  auto& spare = held.spare[i];  // locked by the caller
  if (s.size() <= kInPlace || spare.empty()) return std::string(s);
  return Reused(spare, s);
}
}  // namespace

CaseKekka::CaseKekka(const TypKekka& r) : CaseKekka(r, Held{}, r.Tendon) {}
CaseKekka::CaseKekka(const TypKekka& r, std::string_view tendon) : CaseKekka(r, Held{}, tendon) {}
CaseKekka::CaseKekka(const TypKekka& r, const std::string& tendon) : CaseKekka(r, Held{}, tendon) {}

// Every field in the record's order, as its copy makes them; the texts
// through Text. A field added to the record changes its size and must be
// added here (the equality test fills every field the project file knows).
static_assert(sizeof(TypKekka) == 464);
template <class TendonText>
CaseKekka::CaseKekka(const TypKekka& r, const Held& h, const TendonText& tendon)
    : TypKekka{r.Dansuu, r.Kankaku, r.tatekankaku, r.Anckeikaku, r.AncRyoku, Text(h.k, 0, r.Syubetu),
               Text(h.k, 1, tendon), r.Tei_lsa, r.Tei_la, r.Kettei_La, r.QSAL2Hantei, r.sngL2, r.SEEE_lsaHantei,
               r.Kensuu, r.mikakekei, r.sakukoukei, Text(h.k, 2, r.strAncMethod), Text(h.k, 3, r.strKouzaiSyubetu),
               Text(h.k, 4, r.strAncSyubetu), r.Tys, r.Tus, r.Taub, r.KeisuTys, r.KeisuTus, r.intAncType,
               r.intKekkaType, Text(h.k, 5, r.strKasetuEikyu), Text(h.k, 6, r.strKouka), r.sngTd,
               Text(h.k, 7, r.strKekkaTendon), r.intTaikataiNum, r.snghr, r.sngShiatutai, r.Tei_lsaDash, r.AshibaArea,
               r.ErrNo, r.theta, r.vekflag, r.RSItau, r.RSIZouka, r.RSITauta, r.SSLGenbaHikinuki, r.SSLKyokugen,
               r.SSLSigmaca, r.SSLTt, r.SSLqu, r.SSLPoason, r.SSLPhi, r.SSLc, r.SSLDoshitu} {}

CaseKekka::~CaseKekka() {
  bool held = false;
  for (auto f : kTexts) held = held || (this->*f).capacity() > kInPlace;
  if (!held) return;
  KeptTexts& k = Kept();
  std::lock_guard lock(k.m);
  for (size_t i = 0; i < kTexts.size(); ++i) {
    std::string& s = this->*kTexts[i];
    if (s.capacity() > kInPlace && !k.spare[i].full()) k.spare[i].Give(std::move(s));
  }
}

namespace {
struct KeptRowStore {
  TextsLock m;
  KeptQueue<std::vector<CaseRow>> spare;
};
// Never destroyed, as the kept texts.
KeptRowStore& KeptRowRoom() {
  static KeptRowStore* k = new KeptRowStore();
  return *k;
}
}  // namespace

// Only the storage is passed on: a kept vector is empty, so what a case
// writes into its rows is all they hold, as in new storage.
CaseRows::~CaseRows() {
  if (capacity() == 0) return;
  KeptRowStore& k = KeptRowRoom();
  std::lock_guard lock(k.m);
  if (k.spare.full()) return;
  clear();
  k.spare.Give(std::move(*this));
}

void CaseRows::TakeRoom(size_t n) {
  clear();
  if (capacity() == 0) {
    KeptRowStore& k = KeptRowRoom();
    std::lock_guard lock(k.m);
    if (!k.spare.empty()) {
      swap(k.spare.Oldest());
      k.spare.DropOldest();
    }
  }
  reserve(n);
}

void CaseRows::DropKept() {
  KeptRowStore& k = KeptRowRoom();
  std::lock_guard lock(k.m);
  k.spare.Clear();
}

LayoutResults& Results() {
  static LayoutResults* r = new LayoutResults();
  return *r;
}

void Publish(RunResult run) {
  LayoutResults& r = Results();
  r.AutoCalcCancel = run.cancelled ? -1 : 0;
  r.AutoKekkaDispCount = static_cast<int16_t>(run.cases.size());
  r.AutoKekkaDispLast = static_cast<int16_t>(r.AutoKekkaDispCount - 1);
  r.AutoCostPending = run.cases.empty() ? 0 : 1;
  r.shown = ShownCase{};
  r.run = std::move(run);
}

void ResultsInit() { Results() = LayoutResults{}; }

}  // namespace autolayout
