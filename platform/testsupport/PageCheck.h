// A guard for drawn report pages: texts drawn over other texts, texts that
// cross the lines of the cell they stand in, texts past the paper's
// printable area, and texts squeezed to an unreadable width. Toolkit-free: it measures a text as the engine does (a
// full-width character one em, the others half) and places its ink the way
// the viewer draws it (narrowed to its rectangle, aligned in it).
#pragma once

#include <string>
#include <vector>

#include "platform/report/Report.h"

namespace pagecheck {

enum class Fault { Overlap, OutOfCell, OffPage, Narrowed };

struct Finding {
  Fault fault;
  size_t page = 0;  // from 0
  std::string what;  // "FORM text" (and "/ FORM text" for an overlap)
};

// A printer cannot ink the outermost few millimetres of the sheet.
inline constexpr double kUnprintable = 400;  // 1/100 mm

// A text narrowed to less than this share of its natural width to fit its
// rectangle no longer reads.
inline constexpr double kLeastNarrowing = 0.7;

// The faults of one page of the list. Texts of one item that merely touch,
// or share less than tol (1/100 mm) either way, are not faults.
std::vector<Finding> CheckPage(const report::PageList& list, size_t page, double tol = 30);
std::vector<Finding> CheckPages(const report::PageList& list, double tol = 30);

// "page 3 overlap: OI_1 本数 / OI_1 12" lines, one a finding.
std::string Describe(const std::vector<Finding>& fs);

// The findings not matched by any of the known ones: a known entry is a
// substring of the finding's description ("overlap: P_3 τ / P_3 N/mm2").
std::vector<Finding> Unexpected(const std::vector<Finding>& fs, const std::vector<std::string>& known);

// Every finding of the pages not among the known ones, one line each headed
// by name ("SSL unit 2: page 3 overlap: ..."); empty when there is none.
std::string Unexplained(const std::string& name, const report::PageList& list, const std::vector<std::string>& known);

}  // namespace pagecheck
