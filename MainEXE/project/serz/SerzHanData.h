// The executable's serialisers of the reaction-body data objects and of the
// search conditions of the method selection. Each is stateless with the one
// operation Serialize(object, file, loading, version); the version matters
// only to SerzDataUragome (its day list is in files of version 13 and later).
// Reading fills temporaries and changes the object only when the whole
// record was read: a damaged or short record raises VbError and leaves the
// object and the file position as they were. Nested records fill the
// children the object already holds; lists get new items.
#pragma once

#include "anchor/selection/CDataCheck.h"
#include "platform/vb/vb.h"
#include "reaction/model/DataUragome.h"

// 12 bytes.
class SerzDataDanmenCommon {
 public:
  void Serialize(CDataDanmenCommon& obj, vb::BinFile& f, bool loading, float version = 0) const;
};

// 6 bytes.
class SerzDataTekkinRange {
 public:
  void Serialize(CDataTekkinRange& obj, vb::BinFile& f, bool loading, float version = 0) const;
};

// 10 bytes.
class SerzDataStirrupRange {
 public:
  void Serialize(CDataStirrupRange& obj, vb::BinFile& f, bool loading, float version = 0) const;
};

// 38 bytes; the section's CheckValueType is not stored and keeps its value.
class SerzDataDanmen {
 public:
  void Serialize(CDataDanmen& obj, vb::BinFile& f, bool loading, float version = 0) const;
};

// 6 + 38 n bytes: the list's CheckValueType, a Long count, the sections.
class SerzDataDanmenList {
 public:
  void Serialize(CDataDanmenList& obj, vb::BinFile& f, bool loading, float version = 0) const;
};

// Its section list, then its common values.
class SerzDataGenbaFrame {
 public:
  void Serialize(CDataGenbaFrame& obj, vb::BinFile& f, bool loading, float version = 0) const;
};

// A Long count, then the frames.
class SerzDataGenbaFrameList {
 public:
  void Serialize(CDataGenbaFrameList& obj, vb::BinFile& f, bool loading, float version = 0) const;
};

// 60 bytes.
class SerzDataGammaKeisuu {
 public:
  void Serialize(CDataGammaKeisuu& obj, vb::BinFile& f, bool loading, float version = 0) const;
};

// 106 bytes and the bytes of the two texts.
class SerzDataSeinouKeisuu {
 public:
  void Serialize(CDataSeinouKeisuu& obj, vb::BinFile& f, bool loading, float version = 0) const;
};

// 82 bytes for the five rows of a new object. Writing always writes the three
// lists (counts as Integers); reading reads the day list only from a file of
// version 13 or later and leaves it as it was otherwise; a negative count
// raises. Entries that cannot be converted to numbers raise before anything
// is written.
class SerzDataUragome {
 public:
  void Serialize(CDataUragome& obj, vb::BinFile& f, bool loading, float version = 0) const;
};

// Per group: the switch, a Long count, the check marks (58 bytes). A count
// larger than the group's check marks is refused.
class CDataCheckSerz {
 public:
  void Serialize(CDataCheck& obj, vb::BinFile& f, bool loading, float version = 0) const;
};
