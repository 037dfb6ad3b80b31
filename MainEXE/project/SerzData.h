// Serialisers of the executable's data classes in the project file. Each is
// stateless with the one operation Serialize(object, file, loading, version);
// these layouts do not depend on the version. Reading fills a new object and
// assigns it only when the whole record was read: a damaged or short record
// raises VbError and leaves the object and the file position as they were.
#pragma once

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

class SerzDataThicknessItem {
 public:
  void Serialize(CDataThicknessItem& obj, vb::BinFile& f, bool loading, float version = 0) const;
};

class SerzDataThicknessList {
 public:
  void Serialize(CDataThicknessList& obj, vb::BinFile& f, bool loading, float version = 0) const;
};
