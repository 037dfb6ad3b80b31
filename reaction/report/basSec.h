// The report of the precast products (Type_Han 6 to 23): the maker's
// selection sheet of the product when asked for, then the check of the
// chosen size against the anchor force and the ground, written once for
// both twins (TypeReport.h). No list form, no numbered chapters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "reaction/report/basHei.h"

namespace basSec {

// One product's selection sheet: its code ("PC" ... "ESCON", the form and
// template "RNiji_" & code) and per page the picture fields with their
// files of "BMP\Report\".
struct Picture {
  const char* field;
  const char* file;
};
struct Product {
  int16_t typeHan;
  const char* code;
  const char* name;
  std::vector<std::vector<Picture>> pages;
};
// The product of a type 6..23; nullptr for another.
const Product* ProductOf(int16_t typeHan);
// The KTB series picture by Type_KTB: empty for a series outside 0..3.
std::string KtbSeriesPicture(int16_t typeKtb);

std::string Title(int16_t typeHan, bool report);
void PrintReport(const typereport::Input& in, hanreport::ReportOut& o, typereport::Chapters& ch);
void PrintSelectionSheet(basHei::Pen& pen);
void PrintProductCheck(basHei::Pen& pen);

// The dimension text of the chosen size (sizes in cm, shown in m).
std::string DimensionText(int16_t typeHan, double size1, double size2, double thickness);
// "したがって、… を採用する。" or "… は使用できない。".
std::string Conclusion(const std::string& title, const std::string& series, const std::string& size, bool adopted);

}  // namespace basSec
