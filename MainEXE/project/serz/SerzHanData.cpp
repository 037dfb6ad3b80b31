#include "MainEXE/project/serz/SerzHanData.h"

#include <vector>

#include "MainEXE/project/PmFileIO.h"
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

void WriteCommon(vb::BinFile& f, const CDataDanmenCommon& o) {
  f.PutSng(o.StirrupMarume);
  f.PutSng(o.SuiheiAki);
  f.PutSng(o.MinKaburi);
}
CDataDanmenCommon ReadCommon(vb::BinFile& f) {
  CDataDanmenCommon o;
  o.StirrupMarume = f.GetSng();
  o.SuiheiAki = f.GetSng();
  o.MinKaburi = f.GetSng();
  return o;
}

void WriteTekkin(vb::BinFile& f, const CDataTekkinRange& o) {
  f.PutInt(o.IndexMin);
  f.PutInt(o.IndexMax);
  f.PutInt(o.MaxNum);
}
CDataTekkinRange ReadTekkin(vb::BinFile& f) {
  CDataTekkinRange o;
  o.IndexMin = f.GetInt();
  o.IndexMax = f.GetInt();
  o.MaxNum = f.GetInt();
  return o;
}

void WriteStirrup(vb::BinFile& f, const CDataStirrupRange& o) {
  PutBool16(f, o.IsSelect);
  f.PutInt(o.IndexTekkin);
  f.PutInt(o.num);
  f.PutInt(o.MinLen);
  f.PutInt(o.MaxLen);
}
CDataStirrupRange ReadStirrup(vb::BinFile& f) {
  CDataStirrupRange o;
  o.IsSelect = GetBool16(f);
  o.IndexTekkin = f.GetInt();
  o.num = f.GetInt();
  o.MinLen = f.GetInt();
  o.MaxLen = f.GetInt();
  return o;
}

void WriteDanmen(vb::BinFile& f, const CDataDanmen& o) {
  PutBool16(f, o.IsSelect);
  f.PutLng(o.h);
  f.PutLng(o.b);
  f.PutLng(o.d);
  f.PutSng(o.HaitiLen);
  f.PutSng(o.ShinKaburi);
  WriteTekkin(f, *o.TekkinRange);
  WriteStirrup(f, *o.StirrupRange);
}
// A new section (with the CheckValueType a new section has).
std::shared_ptr<CDataDanmen> ReadDanmen(vb::BinFile& f) {
  auto o = std::make_shared<CDataDanmen>();
  o->IsSelect = GetBool16(f);
  o->h = f.GetLng();
  o->b = f.GetLng();
  o->d = f.GetLng();
  o->HaitiLen = f.GetSng();
  o->ShinKaburi = f.GetSng();
  o->TekkinRange->Copy(ReadTekkin(f));
  o->StirrupRange->Copy(ReadStirrup(f));
  return o;
}

// ------------------------------------------------------------ list records

void WriteDanmenList(vb::BinFile& f, const CDataDanmenList& l) {
  const int16_t n = l.Count();
  f.PutInt(l.CheckValueType);
  f.PutLng(n);
  for (int16_t i = 1; i <= n; ++i) WriteDanmen(f, *l.item(i));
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

// ------------------------------------------------------------ coefficients

void WriteGamma(vb::BinFile& f, const CDataGammaKeisuu& g) {
  for (int16_t i = 1; i <= 2; ++i) {
    f.PutSng(g.GammaS(i));
    f.PutSng(g.GammaC(i));
    f.PutSng(g.Gammaf(i));
    f.PutSng(g.Gammaa(i));
    f.PutSng(g.Gammai(i));
  }
  for (int16_t i = 1; i <= 5; ++i) f.PutSng(g.Gammab(i));
}
CDataGammaKeisuu ReadGamma(vb::BinFile& f) {
  CDataGammaKeisuu g;
  for (int16_t i = 1; i <= 2; ++i) {
    g.SetGammaS(i, f.GetSng());
    g.SetGammaC(i, f.GetSng());
    g.SetGammaf(i, f.GetSng());
    g.SetGammaa(i, f.GetSng());
    g.SetGammai(i, f.GetSng());
  }
  for (int16_t i = 1; i <= 5; ++i) g.SetGammab(i, f.GetSng());
  return g;
}

// ------------------------------------------------------------------ backfill

// A count of a backfill list: an Integer, 0 or less for none, bounded by the
// bytes left.
int16_t ReadEntryCount(vb::BinFile& f, size_t entryBytes) {
  const int16_t n = f.GetInt();
  if (n <= 0) return 0;
  if (static_cast<uint64_t>(n) * entryBytes > f.BytesLeft()) PastEnd("SerzDataUragome");
  return n;
}

int16_t WriteCount(size_t n, const char* source) {
  if (n > 32767) throw vb::VbError(vb::errOverflow, source, "オーバーフローしました。");
  return static_cast<int16_t>(n);
}

}  // namespace

void SerzDataDanmenCommon::Serialize(CDataDanmenCommon& obj, vb::BinFile& f, bool loading,
                                     float) const {
  if (!loading) return WriteCommon(f, obj);
  Guarded(f, [&] { obj.Copy(ReadCommon(f)); });
}

void SerzDataTekkinRange::Serialize(CDataTekkinRange& obj, vb::BinFile& f, bool loading, float) const {
  if (!loading) return WriteTekkin(f, obj);
  Guarded(f, [&] { obj.Copy(ReadTekkin(f)); });
}

void SerzDataStirrupRange::Serialize(CDataStirrupRange& obj, vb::BinFile& f, bool loading,
                                     float) const {
  if (!loading) return WriteStirrup(f, obj);
  Guarded(f, [&] { obj.Copy(ReadStirrup(f)); });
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
    for (int16_t i = 1; i <= n; ++i) WriteFrame(f, *obj.item(i));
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
  if (!loading) return WriteGamma(f, obj);
  Guarded(f, [&] { obj.Copy(ReadGamma(f)); });
}

void SerzDataSeinouKeisuu::Serialize(CDataSeinouKeisuu& obj, vb::BinFile& f, bool loading,
                                     float) const {
  if (!loading) {
    // Texts first, so an over-long one raises before anything is written.
    const std::string tekkin = vb::ToCP932(obj.Tekkin), stirrup = vb::ToCP932(obj.Stirrup);
    if (tekkin.size() > 32767 || stirrup.size() > 32767)
      throw vb::VbError(vb::errOverflow, "SerzDataSeinouKeisuu", "オーバーフローしました。");
    f.PutSng(obj.fck);
    f.PutSng(obj.Ec);
    PutFileStr(f, obj.Tekkin);
    f.PutSng(obj.fyk);
    f.PutSng(obj.Es);
    PutFileStr(f, obj.Stirrup);
    f.PutSng(obj.fwyk);
    f.PutSng(obj.k1);
    f.PutSng(obj.k2);
    f.PutSng(obj.Ecsd);
    f.PutInt(obj.TypeWa);
    f.PutSng(obj.k4);
    f.PutSng(obj.Sigmaa);
    WriteGamma(f, *obj.GammaKeisuu);
    return;
  }
  Guarded(f, [&] {
    CDataSeinouKeisuu t;
    t.fck = f.GetSng();
    t.Ec = f.GetSng();
    t.Tekkin = GetFileStr(f);
    t.fyk = f.GetSng();
    t.Es = f.GetSng();
    t.Stirrup = GetFileStr(f);
    t.fwyk = f.GetSng();
    t.k1 = f.GetSng();
    t.k2 = f.GetSng();
    t.Ecsd = f.GetSng();
    t.TypeWa = f.GetInt();
    t.k4 = f.GetSng();
    t.Sigmaa = f.GetSng();
    t.GammaKeisuu->Copy(ReadGamma(f));
    obj.Copy(t);  // fills the object's own factor object
  });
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
    std::vector<int32_t> sizes, prices;
    std::vector<float> days;
    for (int16_t n = ReadEntryCount(f, 4); n > 0; --n) sizes.push_back(f.GetLng());
    for (int16_t n = ReadEntryCount(f, 4); n > 0; --n) prices.push_back(f.GetLng());
    const bool hasDays = version >= 13.0f;
    if (hasDays)
      for (int16_t n = ReadEntryCount(f, 4); n > 0; --n) days.push_back(f.GetSng());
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
    std::array<bool, CDataCheck::kGroups> switches{};
    std::array<std::vector<bool>, CDataCheck::kGroups> marks;
    for (int g = 0; g < CDataCheck::kGroups; ++g) {
      switches[g] = f.GetBool();
      const int32_t n = f.GetLng();
      if (n > CDataCheck::kMarkCount[g])
        throw vb::VbError(vb::errSubscript, "CDataCheckSerz",
                          "検索条件のチェック項目の数が不正です。");
      for (int32_t k = 0; k < n; ++k) marks[g].push_back(f.GetBool());
    }
    for (int g = 0; g < CDataCheck::kGroups; ++g) {
      obj.SetSwitch(static_cast<G>(g), switches[g]);
      obj.SetMarks(static_cast<G>(g), marks[g]);
    }
  });
}
