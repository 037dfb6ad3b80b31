/*
 * Builds, resets, deep-copies and compares the result tree, and recycles its candidates between
 * searches. Copy and CheckModify pass from CResSeinou to the list, from the list to its items and
 * from an item to its parts, so the children on both sides must be non-null. Reuse rests on
 * use_count: Recycle parks unshared items in spare_, and AddNew renews those before it allocates.
 * Bar name, diameter and area are looked up on each read, so copying or comparing bars can raise
 * vb::errSubscript.
 */
#include "reaction/limitstate/CResSeinou.h"

#include "reaction/tables/basKikaku.h"

namespace {

const basKikaku::typKoIkeiRow& CResSeinouRow(const basKikaku::KikakuTables* t, int16_t index) {
  // The index is used unshifted, so element 0 is never read here and row 12 needs a table of at
  // least 13 elements. A not-entered index (-32768) fails the first test, before the cast to
  // size_t.
  if (index < 1 || index > basKikaku::kKoIkeiRows || !t ||
      static_cast<size_t>(index) >= t->KoIkeiTable.size())
    throw vb::VbError(vb::errSubscript, "CResTekkinInf", "インデックスが有効範囲にありません。");
  return t->KoIkeiTable[static_cast<size_t>(index)];
}

template <class T>
bool Differ(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
  return a->CheckModify(*b);
}

}  // namespace

bool CResWakuInf::CheckModify(const CResWakuInf& v) const {
  return !(b == v.b && h == v.h && d == v.d && D1 == v.D1 && fck == v.fck && WakuZai == v.WakuZai);
}

// tables_ is not owned: the table set must outlive this object and its copies.
CResTekkinInf::CResTekkinInf() : tables_(&basKikaku::Tables()) {}

void CResTekkinInf::InitData() {
  // The assignment would put the default table back, so a table chosen through BarTables is saved
  // and restored around it.
  const basKikaku::KikakuTables* t = tables_;
  *this = CResTekkinInf();
  tables_ = t;
}

std::string CResTekkinInf::Yobikei() const { return CResSeinouRow(tables_, YobikeiIndex).Yobikei; }

float CResTekkinInf::Phai() const { return static_cast<float>(CResSeinouRow(tables_, YobikeiIndex).Phai); }

float CResTekkinInf::TekkinAs() const {
  // Tested before the row lookup, so bars with neither n nor YobikeiIndex entered give 0 instead
  // of raising. With n = 0 the row must still be valid.
  if (n == vb::kNotEnteredInt) return 0;
  // For example, 4 bars of 1.986 cm2 give 100 x 4 x 1.986 = 794.4 mm2.
  const double as = 100.0 * n * CResSeinouRow(tables_, YobikeiIndex).As;
  return static_cast<float>(vb::FormatRound(as, 1));  // the area format "###0.0"
}

void CResTekkinInf::Copy(const CResTekkinInf& v) {
  Zaishitu = v.Zaishitu;
  // Reads v's table row, not v.yobikei_, so a v without a valid YobikeiIndex raises here.
  yobikei_ = v.Yobikei();
  YobikeiIndex = v.YobikeiIndex;
  phai_ = v.Phai();
  n = v.n;
  nMax = v.nMax;
  tekkinAs_ = v.TekkinAs();
  HaitiLen = v.HaitiLen;
  c = v.c;
  cs = v.cs;
  a = v.a;
  tables_ = v.tables_;
}

bool CResTekkinInf::CheckModify(const CResTekkinInf& v) const {
  if (Zaishitu != v.Zaishitu) return true;
  // The stored name of this side is compared with the looked-up name of v, so swapping the two
  // objects can change the answer. After Copy(v) the stored values match v's. A differing Zaishitu
  // returns before any lookup; otherwise v needs a valid row.
  if (yobikei_ != v.Yobikei()) return true;
  if (YobikeiIndex != v.YobikeiIndex) return true;
  if (phai_ != v.Phai()) return true;
  if (n != v.n || nMax != v.nMax) return true;
  if (tekkinAs_ != v.TekkinAs()) return true;
  return !(HaitiLen == v.HaitiLen && c == v.c && cs == v.cs && a == v.a);
}

bool CResStirrupInf::CheckModify(const CResStirrupInf& v) const {
  return !(IsHaiti == v.IsHaiti && Zaishitu == v.Zaishitu && Yobikei == v.Yobikei && Phaiw == v.Phaiw &&
           nw == v.nw && s == v.s && StirrupAs == v.StirrupAs);
}

// Allocates new parts instead of clearing the old ones, so whoever still holds an old part keeps
// its values.
void CResSeinouItem::InitData() {
  IsSougouHantei = false;
  ResTekkinInf = std::make_shared<CResTekkinInf>();
  ResStirrupInf = std::make_shared<CResStirrupInf>();
  ResMoment = std::make_shared<CResMoment>();
  ResSendan = std::make_shared<CResSendan>();
  ResMageHibi = std::make_shared<CResMageHibi>();
  ResSendanHibi = std::make_shared<CResSendanHibi>();
  ResTugite = std::make_shared<CResTugite>();
}

namespace {
template <class T>
bool Alone(const std::shared_ptr<T>& p) {
  return p && p.use_count() == 1;
}
}  // namespace

bool CResSeinouItem::Renew() {
  // All parts are tested before the first reset, so a refusal leaves the item whole.
  if (!Alone(ResTekkinInf) || !Alone(ResStirrupInf) || !Alone(ResMoment) || !Alone(ResSendan) ||
      !Alone(ResMageHibi) || !Alone(ResSendanHibi) || !Alone(ResTugite))
    return false;
  // Assigning a new CResTekkinInf also returns the bar table to the default, which its InitData
  // would not do.
  IsSougouHantei = false;
  *ResTekkinInf = CResTekkinInf();
  *ResStirrupInf = CResStirrupInf();
  *ResMoment = CResMoment();
  *ResSendan = CResSendan();
  *ResMageHibi = CResMageHibi();
  *ResSendanHibi = CResSendanHibi();
  *ResTugite = CResTugite();
  return true;
}

// Writes into the existing parts, so a holder of one of them sees the new values.
void CResSeinouItem::Copy(const CResSeinouItem& v) {
  IsSougouHantei = v.IsSougouHantei;
  ResTekkinInf->Copy(*v.ResTekkinInf);
  ResStirrupInf->Copy(*v.ResStirrupInf);
  ResMoment->Copy(*v.ResMoment);
  ResSendan->Copy(*v.ResSendan);
  ResMageHibi->Copy(*v.ResMageHibi);
  ResSendanHibi->Copy(*v.ResSendanHibi);
  ResTugite->Copy(*v.ResTugite);
}

bool CResSeinouItem::CheckModify(const CResSeinouItem& v) const {
  return IsSougouHantei != v.IsSougouHantei || Differ(ResTekkinInf, v.ResTekkinInf) ||
         Differ(ResStirrupInf, v.ResStirrupInf) || Differ(ResMoment, v.ResMoment) ||
         Differ(ResSendan, v.ResSendan) || Differ(ResMageHibi, v.ResMageHibi) ||
         Differ(ResSendanHibi, v.ResSendanHibi) || Differ(ResTugite, v.ResTugite);
}

void CResSeinouList::Copy(const CResSeinouList& obj) {
  // Taken first: obj may be this list.
  std::vector<std::shared_ptr<CResSeinouItem>> copies;
  copies.reserve(obj.items_.size());
  for (const auto& it : obj.items_) {
    auto c = std::make_shared<CResSeinouItem>();
    c->Copy(*it);
    copies.push_back(std::move(c));
  }
  // Reached only when every item was copied; if a bar lookup raises earlier, the list keeps its
  // old items.
  items_ = std::move(copies);
}

std::shared_ptr<CResSeinouList> CResSeinouList::GetClone() const {
  auto c = std::make_shared<CResSeinouList>();
  c->Copy(*this);
  return c;
}

bool CResSeinouList::CheckModify(const CResSeinouList& v) const {
  if (items_.size() != v.items_.size()) return true;
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i]->CheckModify(*v.items_[i])) return true;
  return false;
}

std::shared_ptr<CResSeinouItem> CResSeinouList::AddNew() {
  while (!spare_.empty()) {
    std::shared_ptr<CResSeinouItem> it = std::move(spare_.back());
    spare_.pop_back();
    // Alone comes first so that Renew never resets an item held elsewhere. An item whose part is
    // still held, say its ResMoment, is dropped from the spares and the holder keeps that part.
    if (Alone(it) && it->Renew()) {
      items_.push_back(std::move(it));
      return items_.back();
    }
  }
  items_.push_back(std::make_shared<CResSeinouItem>());
  return items_.back();
}

// A caller still keeping the pointer from AddNew makes the count 2, so that item is released, not
// parked. Moved items leave null pointers behind, which clear removes.
void CResSeinouList::Recycle() {
  for (auto& it : items_)
    if (Alone(it)) spare_.push_back(std::move(it));
  items_.clear();
}

// The reference points into the vector, so it must not be used after the list changes.
const std::shared_ptr<CResSeinouItem>& CResSeinouList::item(int16_t Index) const {
  if (Index < 1 || Index > Count())
    throw vb::VbError(vb::errSubscript, "CResSeinouList", "インデックスが有効範囲にありません。");
  return items_[static_cast<size_t>(Index - 1)];
}

void CResSeinouList::item(int16_t Index, std::shared_ptr<CResSeinouItem> obj) {
  if (Index < 1 || Index > Count())
    throw vb::VbError(vb::errSubscript, "CResSeinouList", "インデックスが有効範囲にありません。");
  items_[static_cast<size_t>(Index - 1)] = std::move(obj);
}

void CResSeinou::InitData() {
  WakuInfo = std::make_shared<CResWakuInf>();
  ResSeinouList = std::make_shared<CResSeinouList>();
  Mdash_Moment = Vdash_Sendan = Mdash_MageHibi = Vdash_SendanHibi = vb::kNotEnteredSng;
  Md_Moment = Vd_Sendan = Md_MageHibi = Vd_SendanHibi = vb::kNotEnteredSng;
}

// The frame data and the list are judged separately. One held elsewhere is replaced and left to
// its holder; a replaced list starts without spares.
void CResSeinou::Renew() {
  if (Alone(WakuInfo))
    *WakuInfo = CResWakuInf();
  else
    WakuInfo = std::make_shared<CResWakuInf>();
  if (Alone(ResSeinouList))
    ResSeinouList->Recycle();
  else
    ResSeinouList = std::make_shared<CResSeinouList>();
  Mdash_Moment = Vdash_Sendan = Mdash_MageHibi = Vdash_SendanHibi = vb::kNotEnteredSng;
  Md_Moment = Vd_Sendan = Md_MageHibi = Vd_SendanHibi = vb::kNotEnteredSng;
}

void CResSeinou::Copy(const CResSeinou& v) {
  WakuInfo->Copy(*v.WakuInfo);
  ResSeinouList->Copy(*v.ResSeinouList);
  Mdash_Moment = v.Mdash_Moment;
  Vdash_Sendan = v.Vdash_Sendan;
  Mdash_MageHibi = v.Mdash_MageHibi;
  Vdash_SendanHibi = v.Vdash_SendanHibi;
  Md_Moment = v.Md_Moment;
  Vd_Sendan = v.Vd_Sendan;
  Md_MageHibi = v.Md_MageHibi;
  Vd_SendanHibi = v.Vd_SendanHibi;
}

bool CResSeinou::CheckModify(const CResSeinou& v) const {
  if (WakuInfo->CheckModify(*v.WakuInfo) || ResSeinouList->CheckModify(*v.ResSeinouList)) return true;
  // Two not-entered values (-1e38) compare equal, so untouched fields do not count as a change.
  return !(Mdash_Moment == v.Mdash_Moment && Vdash_Sendan == v.Vdash_Sendan &&
           Mdash_MageHibi == v.Mdash_MageHibi && Vdash_SendanHibi == v.Vdash_SendanHibi &&
           Md_Moment == v.Md_Moment && Vd_Sendan == v.Vd_Sendan && Md_MageHibi == v.Md_MageHibi &&
           Vd_SendanHibi == v.Vd_SendanHibi);
}
