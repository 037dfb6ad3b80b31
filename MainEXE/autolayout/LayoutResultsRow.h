// The result row a layout case holds: a TypKekka whose long texts are taken
// from, and given back to, a store of texts kept from rows gone before. A
// run makes hundreds of cases, each with several texts too long to sit in
// the string itself; built from kept storage they are assigned, not
// allocated. Readers see a plain TypKekka.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "anchor/calc/AncRecords.h"

namespace autolayout {

// What a string holds without storage of its own.
inline constexpr size_t kInPlace = std::string().capacity();

// A copy of a text the string holds in itself (s.size() <= kInPlace): its
// whole in-place buffer by one move of fixed size, instead of a call for a
// few bytes. Behind s.data() lie at least kInPlace bytes of s's own storage
// (its in-place buffer, or storage of more than kInPlace), so the bytes
// past its end are read from there, and cut off again.
[[gnu::always_inline]] inline std::string InPlaceCopy(const std::string& s) {
  std::string t(kInPlace, '\0');
  std::memcpy(t.data(), s.data(), kInPlace);
  t.resize(s.size());
  return t;
}

struct CaseKekka : TypKekka {
  CaseKekka() = default;
  // Implicit, as a TypKekka member was made from a row.
  CaseKekka(const TypKekka& r);  // NOLINT(google-explicit-constructor)
  // The row with tendon in place of its tendon text.
  CaseKekka(const TypKekka& r, std::string_view tendon);
  CaseKekka(const TypKekka& r, const std::string& tendon);
  CaseKekka(const CaseKekka& r) : CaseKekka(static_cast<const TypKekka&>(r)) {}
  CaseKekka(CaseKekka&&) noexcept = default;
  CaseKekka& operator=(const TypKekka& r) {
    TypKekka::operator=(r);
    return *this;
  }
  CaseKekka& operator=(const CaseKekka& r) { return *this = static_cast<const TypKekka&>(r); }
  CaseKekka& operator=(CaseKekka&&) noexcept = default;
  ~CaseKekka();

 private:
  struct Held;  // the kept texts, locked while a row is made
  template <class TendonText>  // std::string or std::string_view
  CaseKekka(const TypKekka& r, const Held& h, const TendonText& tendon);
};

}  // namespace autolayout
