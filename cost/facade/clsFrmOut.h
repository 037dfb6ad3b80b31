// The cost output facade: the component's folders, and the estimates with
// their windows (the drilling lengths, the summary table) or without them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cost/TesselApi.h"
#include "cost/anchor/CostRecords.h"
#include "cost/anchor/clsAmount.h"
#include "cost/files/Conversions.h"
#include "cost/output/CondChoice.h"

class clsEstyCalc;

class TESSEL_API clsFrmOut {
 public:
  clsFrmOut();
  ~clsFrmOut();
  clsFrmOut(const clsFrmOut&) = delete;
  clsFrmOut& operator=(const clsFrmOut&) = delete;

  static void SetMainEXEPath(const std::string& folderWithSeparator);
  static std::string MainEXEPath();
  static void SetAncDBDataPath(const std::string& relativeWithSeparator);  // relative to MainEXEPath
  static std::string AncDBDataPath();

  // Step check, drilling lengths for the anchor work, estimate, summary
  // window. Returns the result, or an empty one when nothing was estimated;
  // comm and anc carry what the drilling-length window confirmed. Arrays are
  // 1-based.
  typESTY_RESULT Soukatsu_Show(const typCOND_CHOICE& choice, typCOND_COMM& comm, std::vector<typCOND_ANC>& anc,
                               std::vector<typCOND_FRAME>& Frame);
  // The estimate alone, without check or window.
  std::shared_ptr<clsAmountCol> Soukatsu_lstAmCol(const typCOND_CHOICE& choice, typCOND_COMM& comm,
                                                  std::vector<typCOND_ANC>& anc, std::vector<typCOND_FRAME>& Frame);
  // The reaction-body component's request: reads the hand-over file it left
  // (the conditions of one reaction-body step) and shows the summary on the
  // held choices. A file that cannot be opened or holds a value that cannot
  // be used is reported and nothing is estimated: the not-set result.
  typESTY_RESULT Soukatsu_Show_fromHan();
  // Read-only views of the registered backfill prices and labour rates of
  // the held choices' files; index is the backfill type to show (-1 none),
  // handed on unchanged.
  void TankaUragome_Show_fromHan(int16_t& index);
  void SekouryouUragome_Show_fromHan(int16_t& index);
  void SetChoice(const typCOND_CHOICE& condchoice) { choice_ = condchoice; }
  const typCOND_CHOICE& Choice() const { return choice_; }

  // Sweeps of the cost data folder: every file whose name ends in ".t130"
  // (version 13) or ".t180" (versions 14, 15, 17) or ".b180" (labour rates of
  // H28), letter case ignored, in name order, converted to the current
  // edition; files of other editions are left alone. Each file is written
  // atomically and only when its conversion succeeded; the outcomes name
  // every file that failed. No window of this program calls them.
  static std::vector<costconvert::Outcome> ConvertLoadTankaVer13();
  static std::vector<costconvert::Outcome> ConvertLoadTankaVer14();
  static std::vector<costconvert::Outcome> ConvertLoadTankaVer15();
  static std::vector<costconvert::Outcome> ConvertLoadTankaVer17();
  static std::vector<costconvert::Outcome> ConvertLoadBugakariVer14();

  // Why the last estimate gave nothing (a cost data file that could not be
  // loaded), else empty.
  const std::string& LastError() const { return lastError_; }
  // The rows the last estimate lacked (clsEstyCalc::DataProblems).
  const std::string& LastProblems() const { return lastProblems_; }

 private:
  // Estimate, or when the record's numbers overflow the estimate's
  // arithmetic or leave days that are not finite, nothing and
  // kNumbersError as the last error.
  void RunEstimate(const typCOND_CHOICE& choice, typCOND_COMM& comm, std::vector<typCOND_ANC>& anc,
                   std::vector<typCOND_FRAME>& Frame);
  void Estimate(const typCOND_CHOICE& choice, typCOND_COMM& comm, std::vector<typCOND_ANC>& anc,
                std::vector<typCOND_FRAME>& Frame);
  static const char* const kNumbersError;
  bool EditDrillingLengths(typCOND_COMM& comm, std::vector<typCOND_ANC>& anc);

  std::unique_ptr<clsEstyCalc> calc_;
  typESTY_RESULT last_{};
  std::shared_ptr<clsAmountCol> lastCol_;
  typCOND_CHOICE choice_{};
  std::string lastError_;
  std::string lastProblems_;
  std::string lastNotice_;
  std::string shownNotice_;  // told once for each file that gives it
};
