// Serialisers of the executable's data classes in the project file. Each is
// stateless with the one operation Serialize(object, file, loading, version);
// these layouts do not depend on the version. Reading fills a new object and
// assigns it only when the whole record was read: a damaged or short record
// raises VbError and leaves the object and the file position as they were.
#pragma once

#include <cstring>
#include <type_traits>
#include <vector>

#include "MainEXE/project/DataClasses.h"
#include "platform/vb/vb.h"

// Runs a read and restores the file position when it fails.
template <class Fn>
void Guarded(vb::BinFile& f, Fn&& fn) {
  const uint64_t start = f.Pos();
  try {
    fn();
  } catch (...) {
    f.Seek(start);
    throw;
  }
}

// A list count read from the file: at most what a list can hold and what the
// rest of the file can carry at minItemBytes per item. Counts of 0 or less
// give an empty list.
int32_t ReadListCount(vb::BinFile& f, size_t minItemBytes, const char* source);

class SerzDataXY {
 public:
  void Serialize(CDataXY& obj, vb::BinFile& f, bool loading, float version = 0) const;
};

class SerzDataXYList {
 public:
  void Serialize(CDataXYList& obj, vb::BinFile& f, bool loading, float version = 0) const;
};

class SerzDataZahyouList {
 public:
  void Serialize(CDataZahyouList& obj, vb::BinFile& f, bool loading, float version = 0) const;
};

// One line of a coordinate block as the bytes of its points (two Doubles
// each), where they lie: in the file read (valid while it is open) or in a
// list's points.
struct XYLineBytes {
  const char* bytes = nullptr;
  int32_t count = 0;
  CDataXY Point(int32_t k) const {
    CDataXY p;
    std::memcpy(&p.Xvalue, bytes + 16 * static_cast<size_t>(k), 8);
    std::memcpy(&p.Yvalue, bytes + 16 * static_cast<size_t>(k) + 8, 8);
    return p;
  }
};
static_assert(sizeof(CDataXY) == 16 && std::is_standard_layout_v<CDataXY>);

// The coordinate block read as SerzDataZahyouList reads it (the same checks
// and errors, the position put back on failure) without copying the points.
std::vector<XYLineBytes> ReadZahyouListBytes(vb::BinFile& f);
// The lines of a list in the same form.
inline std::vector<XYLineBytes> LinesOf(const CDataZahyouList& z) {
  std::vector<XYLineBytes> lines;
  for (int i = 1; i <= z.count(); ++i) {
    const std::vector<CDataXY>& pts = z.item(i)->points();
    lines.push_back({reinterpret_cast<const char*>(pts.data()), static_cast<int32_t>(pts.size())});
  }
  return lines;
}

class SerzDataThicknessItem {
 public:
  void Serialize(CDataThicknessItem& obj, vb::BinFile& f, bool loading, float version = 0) const;
};

class SerzDataThicknessList {
 public:
  void Serialize(CDataThicknessList& obj, vb::BinFile& f, bool loading, float version = 0) const;
};
