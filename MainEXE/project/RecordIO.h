// Field-by-field binary form of plain records in the project file.
//
// A record type T opts in with one free function found by argument-dependent
// lookup:
//     template <class F, class... R> void VisitFields(F&& f, R&... r);
// which calls f(r.field...) for each field in file order. Integers, Longs,
// Singles, Doubles, Bytes and Currency are written little-endian without
// padding, texts as counted CP932 texts, fixed arrays element by element and
// nested records in place. The same list drives writing, reading, exact
// comparison and the byte count, so the field order lives in one place.
// The item records of the data classes take the same path: their field
// lists fill children through the shared references the objects hold.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#include "MainEXE/project/PmFileIO.h"
#include "platform/vb/vb.h"

namespace recio {

template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// A Boolean field held as an Integer: written -1 or 0, read back as -1 or 0
// whatever nonzero value the file holds. Field lists pass Bool16{r.field}.
template <class I>
struct Bool16 {
  I& v;
};
template <class T>
struct IsBool16 : std::false_type {};
template <class I>
struct IsBool16<Bool16<I>> : std::true_type {};

template <class T>
inline constexpr bool kIsScalar =
    std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t> || std::is_same_v<T, float> ||
    std::is_same_v<T, double> || std::is_same_v<T, uint8_t> || std::is_same_v<T, vb::Currency> ||
    std::is_same_v<T, std::string> || IsBool16<T>::value;

// A value type of another module with a file form of its own opts in with
//     size_t RecordLeafBytes(const T&);  void PutLeaf(vb::BinFile&, const T&);
//     void GetLeaf(vb::BinFile&, T&);
// found by argument-dependent lookup (the reaction-body Variant does).
template <class T>
concept ExtLeaf = requires(const T& v) { RecordLeafBytes(v); };

// Field lists may pass a name ahead of the fields (the reaction-body lists
// do); a type marks itself as such a name with a FieldNameTag member type.
template <class T>
concept FieldNameArg = requires { typename std::remove_cvref_t<T>::FieldNameTag; };

// Dispatches a field (or the same field of several records) to the derived
// walker's Leaf, through arrays, shared children and nested records.
template <class Derived>
struct Walker {
  template <class T, class... U>
  void operator()(T&& first, U&&... rest) {
    using V = std::remove_cvref_t<T>;
    if constexpr (FieldNameArg<T>) {
      if constexpr (requires(Derived& d) { d.Name(first); }) static_cast<Derived&>(*this).Name(first);
      (*this)(std::forward<U>(rest)...);
    } else if constexpr (kIsScalar<V> || ExtLeaf<V>) {
      static_cast<Derived&>(*this).Leaf(first, rest...);
    } else if (sizeof...(U) == 0 && static_cast<Derived&>(*this).Whole(first)) {
      // the walker took the whole record or array at once
    } else if constexpr (IsStdArray<V>::value) {
      for (size_t i = 0; i < first.size(); ++i) (*this)(first[i], rest[i]...);
    } else if constexpr (IsSharedPtr<V>::value) {
      (*this)(*first, *rest...);
    } else {
      VisitFields(*this, first, rest...);
    }
  }
  // A walker that can take a whole record or array of records in one step
  // hides this.
  template <class T>
  bool Whole(T&) {
    return false;
  }
};

// The bytes a record or array takes in the file when every field it holds
// has a fixed size (no texts, no leaves of a form of their own), else 0.
// Records that can be copied as bytes hold neither texts nor children.
struct FixedSize : Walker<FixedSize> {
  size_t bytes = 0;
  bool fixed = true;
  template <class T>
  void Leaf(const T&) {
    if constexpr (std::is_same_v<T, std::string> || ExtLeaf<T>) fixed = false;
    else if constexpr (IsBool16<T>::value) bytes += 2;
    else bytes += sizeof(T);
  }
};

template <class V>
inline constexpr bool kMaybeFixed = std::is_trivially_copyable_v<V> && std::is_default_constructible_v<V>;

template <class V>
size_t FixedBytes() {
  if constexpr (kMaybeFixed<V>) {
    static const size_t n = [] {
      V probe{};
      FixedSize s;
      s(probe);
      return s.fixed ? s.bytes : size_t{0};
    }();
    return n;
  } else {
    return 0;
  }
}

// Reads fields from bytes already checked to hold them all: the same
// little-endian copies BinFile's reads make, the Booleans taken as -1 or 0
// the same way.
struct BytesReader : Walker<BytesReader> {
  explicit BytesReader(const char* p) : at(p) {}
  const char* at;
  template <class T>
  void Take(T& v) {
    std::memcpy(&v, at, sizeof v);
    at += sizeof v;
  }
  void Leaf(int16_t& v) { Take(v); }
  void Leaf(int32_t& v) { Take(v); }
  void Leaf(float& v) { Take(v); }
  void Leaf(double& v) { Take(v); }
  void Leaf(uint8_t& v) { Take(v); }
  void Leaf(vb::Currency& v) {
    int64_t raw;
    Take(raw);
    v = vb::Currency::FromRaw(raw);
  }
  void Leaf(const Bool16<int16_t>& b) {
    int16_t raw;
    Take(raw);
    b.v = vb::ToBool16(raw != 0);
  }
  // An array of plain numbers lies in the file as in memory: one copy.
  template <class V>
  bool Whole(V& v) {
    if constexpr (IsStdArray<V>::value) {
      using E = typename V::value_type;
      if constexpr (std::is_same_v<E, int16_t> || std::is_same_v<E, int32_t> || std::is_same_v<E, float> ||
                    std::is_same_v<E, double> || std::is_same_v<E, uint8_t>) {
        static_assert(sizeof(V) == sizeof(E) * std::tuple_size_v<V>);
        std::memcpy(v.data(), at, sizeof(V));
        at += sizeof(V);
        return true;
      }
    }
    return false;
  }
};

struct Writer : Walker<Writer> {
  explicit Writer(vb::BinFile& f) : file(f) {}
  vb::BinFile& file;
  void Leaf(const int16_t& v) { file.PutInt(v); }
  void Leaf(const int32_t& v) { file.PutLng(v); }
  void Leaf(const float& v) { file.PutSng(v); }
  void Leaf(const double& v) { file.PutDbl(v); }
  void Leaf(const uint8_t& v) { file.PutByte(v); }
  void Leaf(const vb::Currency& v) { file.PutCur(v); }
  void Leaf(const std::string& v) { PutFileStr(file, v); }
  template <class I>
  void Leaf(const Bool16<I>& b) { file.PutBool(b.v != 0); }
  template <ExtLeaf T>
  void Leaf(const T& v) { PutLeaf(file, v); }
};

struct Reader : Walker<Reader> {
  explicit Reader(vb::BinFile& f) : file(f) {}
  vb::BinFile& file;
  void Leaf(int16_t& v) { v = file.GetInt(); }
  void Leaf(int32_t& v) { v = file.GetLng(); }
  void Leaf(float& v) { v = file.GetSng(); }
  void Leaf(double& v) { v = file.GetDbl(); }
  void Leaf(uint8_t& v) { v = file.GetByte(); }
  void Leaf(vb::Currency& v) { v = file.GetCur(); }
  void Leaf(std::string& v) { ReadFileStr(file, v); }
  void Leaf(const Bool16<int16_t>& b) { b.v = vb::ToBool16(file.GetBool()); }
  template <ExtLeaf T>
  void Leaf(T& v) { GetLeaf(file, v); }
  // A record or array of fixed-size fields is checked against the bytes
  // left once and read from them. Where they fall short it is read field by
  // field, which raises where the bytes run out as before.
  bool whole = true;  // false: every field on its own (for comparison)
  template <class V>
  bool Whole(V& v) {
    if constexpr (kMaybeFixed<V>) {
      const size_t n = FixedBytes<V>();
      if (!whole || n == 0 || !file.IsOpen() || file.GetMode() != vb::BinFile::Mode::Read || file.BytesLeft() < n)
        return false;
      BytesReader r(file.GetView(n).data());
      r(v);
      return true;
    } else {
      return false;
    }
  }
};

// Exact comparison: numbers bit for bit equal in value (no tolerance; two
// not-entered sentinels are equal), texts as binary strings.
struct Equal : Walker<Equal> {
  bool same = true;
  template <class T>
  void Leaf(const T& a, const T& b) {
    if constexpr (IsBool16<T>::value) {
      if (same && a.v != b.v) same = false;
    } else if (same && !(a == b)) {
      same = false;
    }
  }
};

// Bytes the record takes in the file.
struct Size : Walker<Size> {
  size_t bytes = 0;
  void Leaf(const std::string& v) { bytes += 2 + vb::ToCP932(v).size(); }
  template <class T>
  void Leaf(const T& v) {
    if constexpr (IsBool16<T>::value) bytes += 2;
    else if constexpr (ExtLeaf<T>) bytes += RecordLeafBytes(v);
    else bytes += sizeof(T);
  }
};

// Raises the overflow error of a text too long for its 16-bit count.
struct TextCheck : Walker<TextCheck> {
  void Leaf(const std::string& v) {
    if (vb::ToCP932(v).size() > 32767)
      throw vb::VbError(vb::errOverflow, "PmFileIO", "オーバーフローしました。");
  }
  template <class T>
  void Leaf(const T& v) {
    if constexpr (ExtLeaf<T>) RecordLeafBytes(v);  // raises as a text does
  }
};

}  // namespace recio

// Writes a record at the file's position. A text too long for the file
// raises before anything of the record is written.
template <class T>
void WriteRecord(vb::BinFile& f, const T& rec) {
  recio::TextCheck check;
  check(rec);
  recio::Writer w(f);
  w(rec);
}

// Reads a record into a temporary and assigns it only when the whole record
// was read. A short or damaged record raises VbError, leaves rec unchanged and
// the file position where it was. check(record) runs on the record read
// before it is taken: what it raises fails the read the same way.
template <class T, class Check>
void ReadRecord(vb::BinFile& f, T& rec, Check&& check) {
  const uint64_t start = f.Pos();
  T tmp{};
  try {
    recio::Reader r(f);
    r(tmp);
    check(static_cast<const T&>(tmp));
  } catch (...) {
    f.Seek(start);
    throw;
  }
  rec = std::move(tmp);
}

template <class T>
void ReadRecord(vb::BinFile& f, T& rec) {
  ReadRecord(f, rec, [](const T&) {});
}

template <class T>
bool RecordsEqual(const T& a, const T& b) {
  recio::Equal e;
  e(a, b);
  return e.same;
}

template <class T>
size_t RecordFileSize(const T& rec) {
  recio::Size s;
  s(rec);
  return s.bytes;
}
