#include "MainEXE/project/SerzData.h"

#include <algorithm>

namespace {

void ReadXY(vb::BinFile& f, CDataXY& p) {
  double x = f.GetDbl();
  double y = f.GetDbl();
  p.Xvalue = x;
  p.Yvalue = y;
}

void WriteXYList(vb::BinFile& f, const CDataXYList& l) {
  f.PutLng(l.count());
  if (l.count() > 0) f.PutBytes(l.points().data(), l.points().size() * sizeof(CDataXY));
}

// The points in one block: the bytes are the points as they lie in memory.
CDataXYList ReadXYList(vb::BinFile& f) {
  CDataXYList tmp;
  const int32_t n = ReadListCount(f, 16, "SerzDataXYList");
  if (n > 0) f.GetBytes(tmp.AddNew(static_cast<size_t>(n)), static_cast<size_t>(n) * sizeof(CDataXY));
  return tmp;
}

}  // namespace

int32_t ReadListCount(vb::BinFile& f, size_t minItemBytes, const char* source) {
  const uint64_t start = f.Pos();
  const int32_t n = f.GetLng();
  if (n <= 0) return 0;
  if (n > 32767) {
    f.Seek(start);
    throw vb::VbError(vb::errOverflow, source, "オーバーフローしました。");
  }
  if (static_cast<uint64_t>(n) * minItemBytes > f.BytesLeft()) {
    f.Seek(start);
    throw vb::VbError(vb::errPastEndOfFile, source,
                      "ファイルの終わりを越えて読み込もうとしました。");
  }
  return n;
}

void SerzDataXY::Serialize(CDataXY& obj, vb::BinFile& f, bool loading, float) const {
  if (!loading) {
    f.PutDbl(obj.Xvalue);
    f.PutDbl(obj.Yvalue);
    return;
  }
  Guarded(f, [&] {
    CDataXY tmp;
    ReadXY(f, tmp);
    obj.Copy(tmp);
  });
}

void SerzDataXYList::Serialize(CDataXYList& obj, vb::BinFile& f, bool loading, float) const {
  if (!loading) {
    WriteXYList(f, obj);
    return;
  }
  Guarded(f, [&] { obj = ReadXYList(f); });
}

void SerzDataZahyouList::Serialize(CDataZahyouList& obj, vb::BinFile& f, bool loading,
                                   float) const {
  if (!loading) {
    f.PutLng(obj.count());
    for (int i = 1; i <= obj.count(); ++i) WriteXYList(f, *obj.item(i));
    return;
  }
  Guarded(f, [&] {
    CDataZahyouList tmp;
    for (const XYLineBytes& l : ReadZahyouListBytes(f)) {
      auto line = std::make_shared<CDataXYList>();
      if (l.count > 0) std::memcpy(line->AddNew(static_cast<size_t>(l.count)), l.bytes, 16 * static_cast<size_t>(l.count));
      tmp.Add(line);
    }
    obj = std::move(tmp);
  });
}

std::vector<XYLineBytes> ReadZahyouListBytes(vb::BinFile& f) {
  std::vector<XYLineBytes> lines;
  Guarded(f, [&] {
    const int32_t m = ReadListCount(f, 4, "SerzDataZahyouList");
    lines.reserve(static_cast<size_t>(std::max(m, 0)));
    for (int32_t i = 0; i < m; ++i) {
      const int32_t n = ReadListCount(f, 16, "SerzDataXYList");
      lines.push_back({f.GetView(16 * static_cast<size_t>(n)).data(), n});
    }
  });
  return lines;
}


void SerzDataThicknessItem::Serialize(CDataThicknessItem& obj, vb::BinFile& f, bool loading,
                                      float) const {
  if (!loading) {
    f.PutInt(obj.AncGroup);
    f.PutInt(obj.AncMethod);
    f.PutInt(obj.AncType);
    f.PutInt(obj.Thickness);
    return;
  }
  Guarded(f, [&] {
    CDataThicknessItem tmp;
    tmp.AncGroup = f.GetInt();
    tmp.AncMethod = f.GetInt();
    tmp.AncType = f.GetInt();
    tmp.Thickness = f.GetInt();
    obj.Copy(tmp);
  });
}

void SerzDataThicknessList::Serialize(CDataThicknessList& obj, vb::BinFile& f, bool loading,
                                      float version) const {
  SerzDataThicknessItem itemSerz;
  if (!loading) {
    f.PutLng(obj.count());
    for (int i = 1; i <= obj.count(); ++i) itemSerz.Serialize(*obj.item(i), f, false, version);
    return;
  }
  Guarded(f, [&] {
    CDataThicknessList tmp;
    const int32_t n = ReadListCount(f, 8, "SerzDataThicknessList");
    // The count was checked against the bytes left, so every row is there:
    // each takes its four Integers, as the row reader would.
    const char* at = f.GetView(8 * static_cast<size_t>(n)).data();
    tmp.FillNew(n, [&](CDataThicknessItem& item) {
      for (int16_t* v : {&item.AncGroup, &item.AncMethod, &item.AncType, &item.Thickness}) {
        std::memcpy(v, at, 2);
        at += 2;
      }
    });
    obj = std::move(tmp);
  });
}
