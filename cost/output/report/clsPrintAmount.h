// The printed cost report: the summary table of a step, the breakdown of a
// work item, the same with construction days, or all summaries with their
// breakdowns, drawn through the report engine into the report image file
// (Sorvant\SORVANT.RDF) that the preview shows and the windows print.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cost/TesselApi.h"
#include "cost/anchor/clsAmount.h"

namespace report {
class ReportEngine;
}

class TESSEL_API clsPrintAmount {
 public:
  clsPrintAmount();

  int16_t EstyKind = 0;
  // 1 summary, 2 breakdown, 3 summary in days, 4 breakdown in days, 5 every
  // summary with its breakdowns, 6 every summary in days.
  int16_t EstyTableType = 0;
  int16_t CurDan = 0;
  int16_t TotalDan = 0;
  std::string AncAtari;  // "(アンカー1本" ...
  int16_t CurRow = 0;
  float ExchangeRate = 0;
  std::string Note;  // under every summary table (its total is incomplete); empty none
  void PrintAmountCol(std::shared_ptr<const clsAmountCol> col);

  // Builds the whole report into the report image file. False after a
  // failure: the message has been shown, the job is ended and no image file
  // is left for the caller to show or print.
  bool Indicate(report::ReportEngine& ctlJvrpt);
  // The closing rule under a table.
  void UnderLine(report::ReportEngine& ctlJvrpt);

  static int32_t LenMbcs(const std::string& str);
  static std::string LeftMbcs(const std::string& str, int32_t length);

 private:
  void Summary(report::ReportEngine& e);
  void Breakdown(report::ReportEngine& e);
  void ColumnTitles(report::ReportEngine& e);
  void PageNumber(report::ReportEngine& e);
  void PageHeader(report::ReportEngine& e);
  void Heading(report::ReportEngine& e, const std::string& atari);
  void Row(report::ReportEngine& e, const clsAmount& line);
  void Place(report::ReportEngine& e, double y, const std::string& form);
  void SetCaption();

  std::shared_ptr<const clsAmountCol> col_;
  double y_ = 0;
  int16_t page_ = 0;
  std::string caption_;
  std::string subtitle_;
};
