#include "MainEXE/project/serz/HanRecordIO.h"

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

size_t RecordLeafBytes(const VbVariant& v) { return VariantBytes(v); }
