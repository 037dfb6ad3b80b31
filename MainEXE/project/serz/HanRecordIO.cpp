#include "MainEXE/project/serz/HanRecordIO.h"

#include <type_traits>

#include "MainEXE/project/PmFileIO.h"

namespace {

constexpr size_t kMaxText = 32767;

size_t TextBytes(const std::string& s) {
  size_t n = vb::ToCP932(s).size();
  if (n > kMaxText) throw vb::VbError(vb::errOverflow, "HanRecordIO", "オーバーフローしました。");
  return 2 + n;
}

size_t VariantBytes(const VbVariant& v) {
  switch (v.Type()) {
    case VbVariant::vbEmpty:
    case VbVariant::vbNull: return 2;
    case VbVariant::vbInteger:
    case VbVariant::vbBoolean: return 4;
    case VbVariant::vbLong:
    case VbVariant::vbSingle: return 6;
    case VbVariant::vbDouble: return 10;
    case VbVariant::vbString: return 2 + TextBytes(v.AsString());
  }
  return 2;
}

template <class Rec>
size_t FileSize(const Rec& rec) {
  size_t bytes = 0;
  VisitFields(
      [&bytes](const HanFieldName&, const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) bytes += TextBytes(v);
        else if constexpr (std::is_same_v<T, VbVariant>) bytes += VariantBytes(v);
        else bytes += sizeof(T);
      },
      rec);
  return bytes;
}

template <class Rec>
void Put(vb::BinFile& f, const Rec& rec) {
  FileSize(rec);  // raises on an over-long text before anything is written
  VisitFields(
      [&f](const HanFieldName&, const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int16_t>) f.PutInt(v);
        else if constexpr (std::is_same_v<T, float>) f.PutSng(v);
        else if constexpr (std::is_same_v<T, double>) f.PutDbl(v);
        else if constexpr (std::is_same_v<T, std::string>) PutFileStr(f, v);
        else if constexpr (std::is_same_v<T, VbVariant>) PutVariant(f, v);
        else static_assert(sizeof(T) == 0, "field type without a file form");
      },
      rec);
}

template <class Rec>
void Get(vb::BinFile& f, Rec& rec) {
  const uint64_t start = f.Pos();
  Rec tmp{};
  try {
    VisitFields(
        [&f](const HanFieldName&, auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, int16_t>) v = f.GetInt();
          else if constexpr (std::is_same_v<T, float>) v = f.GetSng();
          else if constexpr (std::is_same_v<T, double>) v = f.GetDbl();
          else if constexpr (std::is_same_v<T, std::string>) v = GetFileStr(f);
          else if constexpr (std::is_same_v<T, VbVariant>) v = GetVariant(f);
          else static_assert(sizeof(T) == 0, "field type without a file form");
        },
        tmp);
  } catch (...) {
    f.Seek(start);
    throw;
  }
  rec = std::move(tmp);
}

}  // namespace

void PutVariant(vb::BinFile& f, const VbVariant& v) {
  if (v.Type() == VbVariant::vbString) TextBytes(v.AsString());
  f.PutInt(v.Type());
  switch (v.Type()) {
    case VbVariant::vbEmpty:
    case VbVariant::vbNull: break;
    case VbVariant::vbInteger: f.PutInt(v.AsInteger()); break;
    case VbVariant::vbLong: f.PutLng(v.AsLong()); break;
    case VbVariant::vbSingle: f.PutSng(v.AsSingle()); break;
    case VbVariant::vbDouble: f.PutDbl(v.AsDouble()); break;
    case VbVariant::vbString: PutFileStr(f, v.AsString()); break;
    case VbVariant::vbBoolean: f.PutInt(v.AsBoolean16()); break;
  }
}

VbVariant GetVariant(vb::BinFile& f) {
  const uint64_t start = f.Pos();
  try {
    const int16_t type = f.GetInt();
    switch (type) {
      case VbVariant::vbEmpty: return VbVariant();
      case VbVariant::vbNull: return VbVariant::Null();
      case VbVariant::vbInteger: return VbVariant::Integer(f.GetInt());
      case VbVariant::vbLong: return VbVariant::Long(f.GetLng());
      case VbVariant::vbSingle: return VbVariant::Single(f.GetSng());
      case VbVariant::vbDouble: return VbVariant::Double(f.GetDbl());
      case VbVariant::vbString: return VbVariant::String(GetFileStr(f));
      case VbVariant::vbBoolean: return VbVariant::Boolean(f.GetInt() != 0);
      default:
        throw vb::VbError(vb::errTypeMismatch, "HanRecordIO",
                          "ファイル内の Variant の型 (" + std::to_string(type) +
                              ") は読み込めません。");
    }
  } catch (...) {
    f.Seek(start);
    throw;
  }
}

void PutHanInf(vb::BinFile& f, const typHanInf& rec) { Put(f, rec); }
void GetHanInf(vb::BinFile& f, typHanInf& rec) { Get(f, rec); }
void PutHan2Inf(vb::BinFile& f, const typHan2Inf& rec) { Put(f, rec); }
void GetHan2Inf(vb::BinFile& f, typHan2Inf& rec) { Get(f, rec); }
size_t HanInfFileSize(const typHanInf& rec) { return FileSize(rec); }
size_t Han2InfFileSize(const typHan2Inf& rec) { return FileSize(rec); }
