// A tagged value as the original run time's Variant holds it, limited to the
// types the reaction-body records and lists carry, and a 1-based list of them.
#pragma once

#include "reaction/VandraApi.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

class VANDRA_API VbVariant {
 public:
  // VarType codes; they are also the type codes of a Variant in the project file.
  enum VarType : int16_t {
    vbEmpty = 0,
    vbNull = 1,
    vbInteger = 2,
    vbLong = 3,
    vbSingle = 4,
    vbDouble = 5,
    vbString = 8,
    vbBoolean = 11,
  };

  struct EmptyV {
    friend bool operator==(EmptyV, EmptyV) = default;
  };
  struct NullV {
    friend bool operator==(NullV, NullV) = default;
  };
  // Boolean keeps its 16-bit form (-1 / 0) so that it stays apart from Integer.
  struct BoolV {
    int16_t v = 0;
    friend bool operator==(BoolV, BoolV) = default;
  };

  VbVariant() = default;
  static VbVariant Null() { return VbVariant(NullV{}); }
  static VbVariant Integer(int16_t v) { return VbVariant(v); }
  static VbVariant Long(int32_t v) { return VbVariant(v); }
  static VbVariant Single(float v) { return VbVariant(v); }
  static VbVariant Double(double v) { return VbVariant(v); }
  static VbVariant String(std::string utf8) { return VbVariant(std::move(utf8)); }
  static VbVariant Boolean(bool v) { return VbVariant(BoolV{static_cast<int16_t>(v ? -1 : 0)}); }

  VarType Type() const noexcept;
  bool IsEmpty() const noexcept { return Type() == vbEmpty; }
  bool IsNull() const noexcept { return Type() == vbNull; }

  // The held value of one type (std::bad_variant_access when it is another).
  int16_t AsInteger() const { return std::get<int16_t>(v_); }
  int32_t AsLong() const { return std::get<int32_t>(v_); }
  float AsSingle() const { return std::get<float>(v_); }
  double AsDouble() const { return std::get<double>(v_); }
  const std::string& AsString() const { return std::get<std::string>(v_); }
  int16_t AsBoolean16() const { return std::get<BoolV>(v_).v; }

  // Conversions as CDbl, CLng, CSng and CBool: Empty is 0 (False), a text is
  // read as a number; Null raises error 94, a text that is no number error 13.
  double ToDouble() const;
  int32_t ToLong() const;
  float ToSingle() const;
  bool ToBool() const;

  // Same type and same value (what a round trip through a file must keep).
  friend bool operator==(const VbVariant& a, const VbVariant& b) = default;
  // The comparison `a <> b` of the run time: numbers (and Empty, as 0) by
  // value, texts by their characters; a number never equals a text; Null
  // makes the comparison unknown, which does not count as a difference.
  static bool Differ(const VbVariant& a, const VbVariant& b);

 private:
  using Value = std::variant<EmptyV, NullV, int16_t, int32_t, float, double, std::string, BoolV>;
  template <class T>
  explicit VbVariant(T v) : v_(std::move(v)) {}
  Value v_;
};

// An ordered list of Variants with positions from 1, as the original's
// Collection without keys.
class VANDRA_API VbCollection {
 public:
  int32_t Count() const noexcept { return static_cast<int32_t>(items_.size()); }
  // Positions outside 1 to Count raise error 9.
  const VbVariant& Item(int32_t index) const;
  void SetItem(int32_t index, VbVariant v);
  void Add(VbVariant v) { items_.push_back(std::move(v)); }
  void Remove(int32_t index);
  // Removes the entries from the last to the first.
  void Clear() noexcept { items_.clear(); }

  friend bool operator==(const VbCollection&, const VbCollection&) = default;

 private:
  void CheckIndex(int32_t index) const;
  std::vector<VbVariant> items_;
};
