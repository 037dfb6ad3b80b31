// The precast-product result screen without its window: the size table of
// the product family and series with each size's allowable anchor force
// and bearing area coloured by the force and bearing rules, the automatic
// choice ticked, the choice of one size and the catalogue row of a cell.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "reaction/results/core/frmRes1Core.h"
#include "reaction/tables/basKikaku.h"

namespace hanresults {

class frmResSecCore {
 public:
  enum class Scroll { Unchanged, Always, WhenLong };

  // unitFlag 1 SI, 0 gravitational (Td' in tf, the catalogues' Ta in kN).
  frmResSecCore(const typHanInf& h, const typHan2Inf& h2, const basKikaku::KikakuTables& t, std::string preselected,
                int16_t unitFlag);

  // The family's fill: headers, rows, colours, the ticked automatic choice.
  void Fill();

  static bool IsMatrix(int16_t typeHan) { return typeHan >= 6 && typeHan <= 8; }
  bool Matrix() const { return IsMatrix(type_); }
  int SizeColumns() const;  // plate sizes of the matrix layout
  int Columns() const { return Matrix() ? 2 * SizeColumns() + 1 : 4; }
  int32_t GridRows() const { return std::max<int32_t>(25, listed_); }
  int32_t NijiRowCount() const { return rowCount_; }
  Scroll VerticalScroll() const;
  bool HeaderTexts() const { return type_ != hantype::DCR; }
  const std::vector<std::string>& Header1() const { return header1_; }  // columns 1..
  const std::vector<std::string>& Header2() const { return header2_; }  // matrix: the areas
  // Cells of grid row 1 to GridRows, columns 1 to Columns (check cells hold
  // "1" when ticked).
  const std::vector<ResCell>& Row(int32_t row) const { return rows_[static_cast<size_t>(row)]; }
  bool IsCheckColumn(int col) const { return Matrix() ? (col >= 2 && col % 2 == 0) : col == 1; }
  const std::vector<std::pair<int, int32_t>>& Preselected() const { return preselected_; }

  // The series field of the family (0 for products without series).
  static int16_t Series(int16_t typeHan, const typHanInf& h, const typHan2Inf& h2);
  // The series names of the family's hidden list; empty for none.
  static std::vector<std::string> SeriesItems(int16_t typeHan);
  // " (クロス タイプ)" and the like, empty for products without series.
  std::string ProductText() const;

  // The check-box click; untick names the cell whose box is to be cleared
  // (col 0: none).
  void CheckClick(int col, int32_t row, bool ticked, std::pair<int, int32_t>* untick);
  bool Selected() const { return selected_; }
  int SelectedCol() const { return selCol_; }
  int32_t SelectedRow() const { return selRow_; }

  // The catalogue row (from 1) of a size cell, 0 when the cell holds none.
  int32_t CatalogueRow(int col, int32_t row) const;
  // The report values of a size cell: the series text, the size name and
  // its catalogue columns. The withdrawn products take the listed row (their
  // tables are the screen's list); a cell outside the table gives none, so
  // no earlier product's size stands in the report.
  NijiReportValues ReportValues(int col, int32_t row) const;
  // The bearing pressure q the report checks: the design force over the
  // size's area, rounded up to a whole number in SI and to one decimal in
  // gravitational units; 0 without an area.
  static float Bearing(float hoseiAnchor, double area, int16_t unitFlag);

  // The colours of the two rules.
  int32_t ForceColor(double ta) const;
  int32_t GetSijiColor(double area) const;

 private:
  void FillMatrix(int32_t first, int32_t n, int nc);
  void FillList(int32_t first, int32_t n);
  const basKikaku::typNijiSizeRow& Size(int32_t catalogueRow) const;
  // First row and number of rows of the series (list layout).
  std::pair<int32_t, int32_t> ListBlock() const;

  const typHanInf& h_;
  const typHan2Inf& h2_;
  const basKikaku::KikakuTables& t_;
  std::string pre_;
  int16_t type_;
  int16_t unit_;
  int32_t listed_ = 0;    // rows of the series
  int32_t rowCount_ = 0;  // rows that hold sizes
  std::vector<std::string> header1_, header2_;
  std::vector<std::vector<ResCell>> rows_;
  std::vector<std::pair<int, int32_t>> preselected_;
  bool selected_ = false;
  int selCol_ = 0;
  int32_t selRow_ = 0;
};

}  // namespace hanresults
