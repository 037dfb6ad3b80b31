#include "MainEXE/project/serz/SerzHanData.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <vector>

#include "MainEXE/project/PmFileIO.h"
#include "MainEXE/project/RecordIO.h"
#include "MainEXE/project/SerzData.h"

namespace {

[[noreturn]] void PastEnd(const char* source) {
  throw vb::VbError(vb::errPastEndOfFile, source, "ファイルの終わりを越えて読み込もうとしました。");
}

int16_t GetBool16(vb::BinFile& f) { return vb::ToBool16(f.GetBool()); }
void PutBool16(vb::BinFile& f, int16_t v) { f.PutBool(v != 0); }

constexpr size_t kDanmenBytes = 38;
constexpr size_t kMinFrameBytes = 6 + 12;

// ------------------------------------------------------------ item records

}  // namespace

// Field lists of the item records, in file order (found by the record
// walkers through argument-dependent lookup).
template <class F, class... R>
  requires(std::is_same_v<std::remove_const_t<R>, CDataDanmenCommon> && ...)
void VisitFields(F&& f, R&... r) {
  f(r.StirrupMarume...);
  f(r.SuiheiAki...);
  f(r.MinKaburi...);
}

template <class F, class... R>
  requires(std::is_same_v<std::remove_const_t<R>, CDataTekkinRange> && ...)
void VisitFields(F&& f, R&... r) {
  f(r.IndexMin...);
  f(r.IndexMax...);
  f(r.MaxNum...);
}

template <class F, class... R>
  requires(std::is_same_v<std::remove_const_t<R>, CDataStirrupRange> && ...)
void VisitFields(F&& f, R&... r) {
  f(recio::Bool16{r.IsSelect}...);
  f(r.IndexTekkin...);
  f(r.num...);
  f(r.MinLen...);
  f(r.MaxLen...);
}

// The section's CheckValueType is not stored.
template <class F, class... R>
  requires(std::is_same_v<std::remove_const_t<R>, CDataDanmen> && ...)
void VisitFields(F&& f, R&... r) {
  f(recio::Bool16{r.IsSelect}...);
  f(r.h...);
  f(r.b...);
  f(r.d...);
  f(r.HaitiLen...);
  f(r.ShinKaburi...);
  f(r.TekkinRange...);
  f(r.StirrupRange...);
}

namespace {

// The partial factors as the file holds them: per case 1 and 2 the factors
// S, C, f, a and i, then the five b factors.
struct GammaFile {
  std::array<std::array<float, 5>, 2> cases{};
  std::array<float, 5> b{};

  static GammaFile From(const CDataGammaKeisuu& g) {
    GammaFile r;
    for (int16_t i = 1; i <= 2; ++i)
      r.cases[i - 1] = {g.GammaS(i), g.GammaC(i), g.Gammaf(i), g.Gammaa(i), g.Gammai(i)};
    for (int16_t i = 1; i <= 5; ++i) r.b[i - 1] = g.Gammab(i);
    return r;
  }
  void ApplyTo(CDataGammaKeisuu& g) const {
    for (int16_t i = 1; i <= 2; ++i) {
      const auto& c = cases[i - 1];
      g.SetGammaS(i, c[0]);
      g.SetGammaC(i, c[1]);
      g.SetGammaf(i, c[2]);
      g.SetGammaa(i, c[3]);
      g.SetGammai(i, c[4]);
    }
    for (int16_t i = 1; i <= 5; ++i) g.SetGammab(i, b[i - 1]);
  }
};

template <class F, class... R>
  requires(std::is_same_v<std::remove_const_t<R>, GammaFile> && ...)
void VisitFields(F&& f, R&... r) {
  f(r.cases...);
  f(r.b...);
}

// The performance values with their factors in file form.
struct SeinouFile {
  CDataSeinouKeisuu v;
  GammaFile gamma;
};

template <class F, class... R>
  requires(std::is_same_v<std::remove_const_t<R>, SeinouFile> && ...)
void VisitFields(F&& f, R&... r) {
  f(r.v.fck...);
  f(r.v.Ec...);
  f(r.v.Tekkin...);
  f(r.v.fyk...);
  f(r.v.Es...);
  f(r.v.Stirrup...);
  f(r.v.fwyk...);
  f(r.v.k1...);
  f(r.v.k2...);
  f(r.v.Ecsd...);
  f(r.v.TypeWa...);
  f(r.v.k4...);
  f(r.v.Sigmaa...);
  f(r.gamma...);
}

// A new section (with the CheckValueType a new section has).
std::shared_ptr<CDataDanmen> ReadDanmen(vb::BinFile& f) {
  auto o = std::make_shared<CDataDanmen>();
  recio::Reader r(f);
  r(*o);
  return o;
}

void WriteCommon(vb::BinFile& f, const CDataDanmenCommon& o) { WriteRecord(f, o); }
CDataDanmenCommon ReadCommon(vb::BinFile& f) {
  CDataDanmenCommon o;
  recio::Reader r(f);
  r(o);
  return o;
}
void WriteDanmen(vb::BinFile& f, const CDataDanmen& o) { WriteRecord(f, o); }

// ------------------------------------------------------------ list records

void WriteDanmenList(vb::BinFile& f, const CDataDanmenList& l) {
  const int16_t n = l.Count();
  f.PutInt(l.CheckValueType);
  f.PutLng(n);
  // A 16-bit index would wrap after 32767 and fail the save of a full list.
  for (int32_t i = 1; i <= n; ++i) WriteDanmen(f, *l.item(static_cast<int16_t>(i)));
}

struct DanmenListRecord {
  int16_t checkValueType = 0;
  std::vector<std::shared_ptr<CDataDanmen>> sections;

  void ApplyTo(CDataDanmenList& l) const {
    l.CheckValueType = checkValueType;
    l.Clear();
    for (const auto& s : sections) l.Add(s);
  }
};

DanmenListRecord ReadDanmenList(vb::BinFile& f) {
  DanmenListRecord r;
  r.checkValueType = f.GetInt();
  const int32_t n = ReadListCount(f, kDanmenBytes, "SerzDataDanmenList");
  r.sections.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) r.sections.push_back(ReadDanmen(f));
  return r;
}

void WriteFrame(vb::BinFile& f, const CDataGenbaFrame& o) {
  WriteDanmenList(f, *o.DanmenList);
  WriteCommon(f, *o.DanmenCommon);
}

struct FrameRecord {
  DanmenListRecord list;
  CDataDanmenCommon common;

  void ApplyTo(CDataGenbaFrame& o) const {
    list.ApplyTo(*o.DanmenList);
    o.DanmenCommon->Copy(common);
  }
};

FrameRecord ReadFrame(vb::BinFile& f) {
  FrameRecord r;
  r.list = ReadDanmenList(f);
  r.common = ReadCommon(f);
  return r;
}

// ------------------------------------------------------------------ backfill

// A count of a backfill list: an Integer, bounded by the bytes left. No
// writer writes a negative count: read as an empty list it would take the
// bytes after it as the next values, and a file shortened before the record
// would read on in step again after it.
int16_t ReadEntryCount(vb::BinFile& f, size_t entryBytes) {
  const int16_t n = f.GetInt();
  if (n < 0) throw vb::VbError(vb::errInvalidCall, "SerzDataUragome", "裏込めの件数が不正です。");
  if (n == 0) return 0;
  if (static_cast<uint64_t>(n) * entryBytes > f.BytesLeft()) PastEnd("SerzDataUragome");
  return n;
}

int16_t WriteCount(size_t n, const char* source) {
  if (n > 32767) throw vb::VbError(vb::errOverflow, source, "オーバーフローしました。");
  return static_cast<int16_t>(n);
}

// One item record both ways; reading fills a new object and copies it over,
// so the object keeps its own children.
template <class T>
void ItemRecord(T& obj, vb::BinFile& f, bool loading) {
  if (!loading) return WriteRecord(f, obj);
  T tmp;
  ReadRecord(f, tmp);
  obj.Copy(tmp);
}

}  // namespace

void SerzDataDanmenCommon::Serialize(CDataDanmenCommon& obj, vb::BinFile& f, bool loading,
                                     float) const {
  ItemRecord(obj, f, loading);
}

void SerzDataTekkinRange::Serialize(CDataTekkinRange& obj, vb::BinFile& f, bool loading, float) const {
  ItemRecord(obj, f, loading);
}

void SerzDataStirrupRange::Serialize(CDataStirrupRange& obj, vb::BinFile& f, bool loading,
                                     float) const {
  ItemRecord(obj, f, loading);
}

void SerzDataDanmen::Serialize(CDataDanmen& obj, vb::BinFile& f, bool loading, float) const {
  if (!loading) return WriteDanmen(f, obj);
  Guarded(f, [&] {
    auto s = ReadDanmen(f);
    const int16_t keep = obj.CheckValueType;
    obj.Copy(*s);
    obj.CheckValueType = keep;
  });
}

void SerzDataDanmenList::Serialize(CDataDanmenList& obj, vb::BinFile& f, bool loading, float) const {
  if (!loading) return WriteDanmenList(f, obj);
  Guarded(f, [&] { ReadDanmenList(f).ApplyTo(obj); });
}

void SerzDataGenbaFrame::Serialize(CDataGenbaFrame& obj, vb::BinFile& f, bool loading, float) const {
  if (!loading) return WriteFrame(f, obj);
  Guarded(f, [&] { ReadFrame(f).ApplyTo(obj); });
}

void SerzDataGenbaFrameList::Serialize(CDataGenbaFrameList& obj, vb::BinFile& f, bool loading,
                                       float) const {
  if (!loading) {
    const int16_t n = obj.Count();
    f.PutLng(n);
    for (int32_t i = 1; i <= n; ++i) WriteFrame(f, *obj.item(static_cast<int16_t>(i)));
    return;
  }
  Guarded(f, [&] {
    const int32_t n = ReadListCount(f, kMinFrameBytes, "SerzDataGenbaFrameList");
    std::vector<std::shared_ptr<CDataGenbaFrame>> frames;
    frames.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
      auto fr = std::make_shared<CDataGenbaFrame>();
      ReadFrame(f).ApplyTo(*fr);
      frames.push_back(std::move(fr));
    }
    obj.Clear();
    for (auto& fr : frames) obj.Add(std::move(fr));
  });
}

void SerzDataGammaKeisuu::Serialize(CDataGammaKeisuu& obj, vb::BinFile& f, bool loading, float) const {
  if (!loading) return WriteRecord(f, GammaFile::From(obj));
  GammaFile g;
  ReadRecord(f, g);
  g.ApplyTo(obj);
}

void SerzDataSeinouKeisuu::Serialize(CDataSeinouKeisuu& obj, vb::BinFile& f, bool loading,
                                     float) const {
  if (!loading) {
    SeinouFile w{obj, GammaFile::From(*obj.GammaKeisuu)};
    return WriteRecord(f, w);
  }
  SeinouFile t;
  ReadRecord(f, t);
  t.gamma.ApplyTo(*t.v.GammaKeisuu);
  obj.Copy(t.v);  // fills the object's own factor object
}

void SerzDataUragome::Serialize(CDataUragome& obj, vb::BinFile& f, bool loading, float version) const {
  if (!loading) {
    // Convert every entry before writing, so a bad entry leaves nothing half written.
    auto longs = [](const VbCollection& c) {
      std::vector<int32_t> v;
      for (int32_t i = 1; i <= c.Count(); ++i) v.push_back(c.Item(i).ToLong());
      return v;
    };
    std::vector<int32_t> sizes = longs(*obj.SetSizeList), prices = longs(*obj.SetPriceList);
    std::vector<float> days;
    for (int32_t i = 1; i <= obj.SetDayList->Count(); ++i) days.push_back(obj.SetDayList->Item(i).ToSingle());
    const int16_t nSize = WriteCount(sizes.size(), "SerzDataUragome");
    const int16_t nPrice = WriteCount(prices.size(), "SerzDataUragome");
    const int16_t nDay = WriteCount(days.size(), "SerzDataUragome");

    PutBool16(f, obj.IsUragome);
    f.PutInt(obj.TankaType);
    f.PutInt(obj.RegMortarHIndex);
    f.PutInt(obj.SetMortarH);
    f.PutInt(nSize);
    for (int32_t v : sizes) f.PutLng(v);
    f.PutInt(nPrice);
    for (int32_t v : prices) f.PutLng(v);
    f.PutInt(nDay);
    for (float v : days) f.PutSng(v);
    f.PutInt(obj.Ritu);
    PutBool16(f, obj.IsAddPlate);
    f.PutInt(obj.MortarHType);
    f.PutInt(obj.MortarH);
    return;
  }
  Guarded(f, [&] {
    const int16_t isUragome = GetBool16(f);
    const int16_t tankaType = f.GetInt();
    const int16_t regIndex = f.GetInt();
    const int16_t setMortarH = f.GetInt();
    // Each count was checked against the bytes left: its entries are taken
    // into storage made once.
    auto entries = [&f](auto& list, auto get) {
      const int16_t n = ReadEntryCount(f, 4);
      list.reserve(static_cast<size_t>(n));
      for (int16_t k = 0; k < n; ++k) list.push_back(get());
    };
    std::vector<int32_t> sizes, prices;
    std::vector<float> days;
    entries(sizes, [&f] { return f.GetLng(); });
    entries(prices, [&f] { return f.GetLng(); });
    const bool hasDays = version >= 13.0f;
    if (hasDays) entries(days, [&f] { return f.GetSng(); });
    const int16_t ritu = f.GetInt();
    const int16_t isAddPlate = GetBool16(f);
    const int16_t mortarHType = f.GetInt();
    const int16_t mortarH = f.GetInt();

    obj.IsUragome = isUragome;
    obj.TankaType = tankaType;
    obj.RegMortarHIndex = regIndex;
    obj.SetMortarH = setMortarH;
    // The object's own lists are refilled (they may be shared by copies).
    obj.SetSizeList->Clear();
    for (int32_t v : sizes) obj.SetSizeList->Add(VbVariant::Long(v));
    obj.SetPriceList->Clear();
    for (int32_t v : prices) obj.SetPriceList->Add(VbVariant::Long(v));
    if (hasDays) {
      obj.SetDayList->Clear();
      for (float v : days) obj.SetDayList->Add(VbVariant::Single(v));
    }
    obj.Ritu = ritu;
    obj.IsAddPlate = isAddPlate;
    obj.MortarHType = mortarHType;
    obj.MortarH = mortarH;
  });
}

void CDataCheckSerz::Serialize(CDataCheck& obj, vb::BinFile& f, bool loading, float) const {
  using G = CDataCheck::Group;
  if (!loading) {
    for (int g = 0; g < CDataCheck::kGroups; ++g) {
      const std::vector<bool> marks = obj.Marks(static_cast<G>(g));
      f.PutBool(obj.Switch(static_cast<G>(g)));
      f.PutLng(static_cast<int32_t>(marks.size()));
      for (bool m : marks) f.PutBool(m);
    }
    return;
  }
  Guarded(f, [&] {
    // Each group's marks in room for the largest group (the count is
    // checked against the group's own first).
    constexpr int kMost = *std::max_element(CDataCheck::kMarkCount.begin(), CDataCheck::kMarkCount.end());
    std::array<bool, CDataCheck::kGroups> switches{};
    std::array<std::array<bool, kMost>, CDataCheck::kGroups> marks{};
    std::array<size_t, CDataCheck::kGroups> counts{};
    for (int g = 0; g < CDataCheck::kGroups; ++g) {
      switches[g] = f.GetBool();
      const int32_t n = f.GetLng();
      if (n > CDataCheck::kMarkCount[g])
        throw vb::VbError(vb::errSubscript, "CDataCheckSerz",
                          "検索条件のチェック項目の数が不正です。");
      for (int32_t k = 0; k < n; ++k) marks[g][counts[g]++] = f.GetBool();
    }
    for (int g = 0; g < CDataCheck::kGroups; ++g) {
      obj.SetSwitch(static_cast<G>(g), switches[g]);
      obj.SetMarks(static_cast<G>(g), marks[g].data(), counts[g]);
    }
  });
}
