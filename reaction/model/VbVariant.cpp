#include "reaction/model/VbVariant.h"

#include <cmath>

#include "platform/vb/vb.h"

namespace {
constexpr int32_t errInvalidUseOfNull = 94;

[[noreturn]] void TypeMismatch() {
  throw vb::VbError(vb::errTypeMismatch, "VbVariant", "型が一致しません。");
}

std::string Lower(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}
}  // namespace

VbVariant::VarType VbVariant::Type() const noexcept {
  static constexpr VarType kTypes[] = {vbEmpty,  vbNull,   vbInteger, vbLong,
                                       vbSingle, vbDouble, vbString,  vbBoolean};
  return kTypes[v_.index()];
}

double VbVariant::ToDouble() const {
  switch (Type()) {
    case vbEmpty: return 0.0;
    case vbNull: throw vb::VbError(errInvalidUseOfNull, "VbVariant", "Null の使い方が不正です。");
    case vbInteger: return AsInteger();
    case vbLong: return AsLong();
    case vbSingle: return AsSingle();
    case vbDouble: return AsDouble();
    case vbBoolean: return AsBoolean16();
    case vbString: return vb::CDbl(AsString());  // raises error 13 for a text that is no number
  }
  TypeMismatch();
}

int32_t VbVariant::ToLong() const {
  if (Type() == vbLong) return AsLong();
  if (Type() == vbInteger) return AsInteger();
  return vb::CLng(ToDouble());
}

float VbVariant::ToSingle() const {
  if (Type() == vbSingle) return AsSingle();
  return vb::CSng(ToDouble());
}

bool VbVariant::ToBool() const {
  if (Type() == vbString) {
    std::string t = Lower(vb::Trim(AsString()));
    if (t == "true") return true;
    if (t == "false") return false;
  }
  return ToDouble() != 0.0;
}

bool VbVariant::Differ(const VbVariant& a, const VbVariant& b) {
  if (a.IsNull() || b.IsNull()) return false;
  bool aText = a.Type() == vbString, bText = b.Type() == vbString;
  if (aText && bText) return a.AsString() != b.AsString();
  // Empty against a text compares as the empty text.
  if (aText && b.IsEmpty()) return !a.AsString().empty();
  if (bText && a.IsEmpty()) return !b.AsString().empty();
  if (aText || bText) return true;
  return a.ToDouble() != b.ToDouble();
}

void VbCollection::CheckIndex(int32_t index) const {
  if (index < 1 || index > Count())
    throw vb::VbError(vb::errSubscript, "VbCollection", "インデックスが有効範囲にありません。");
}

const VbVariant& VbCollection::Item(int32_t index) const {
  CheckIndex(index);
  return items_[static_cast<size_t>(index - 1)];
}

void VbCollection::SetItem(int32_t index, VbVariant v) {
  CheckIndex(index);
  items_[static_cast<size_t>(index - 1)] = std::move(v);
}

void VbCollection::Remove(int32_t index) {
  CheckIndex(index);
  items_.erase(items_.begin() + (index - 1));
}
