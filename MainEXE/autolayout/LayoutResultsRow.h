// The result row a layout case holds: a TypKekka whose long texts are taken
// from, and given back to, a store of texts kept from rows gone before. A
// run makes hundreds of cases, each with several texts too long to sit in
// the string itself; built from kept storage they are assigned, not
// allocated. Readers see a plain TypKekka.
#pragma once

#include <string_view>

#include "anchor/calc/AncRecords.h"

namespace autolayout {

struct CaseKekka : TypKekka {
  CaseKekka() = default;
  // Implicit, as a TypKekka member was made from a row.
  CaseKekka(const TypKekka& r);  // NOLINT(google-explicit-constructor)
  // The row with tendon in place of its tendon text.
  CaseKekka(const TypKekka& r, std::string_view tendon);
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
  CaseKekka(const TypKekka& r, const Held& h, std::string_view tendon);
};

}  // namespace autolayout
