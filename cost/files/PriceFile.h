// The unit-price and material file (*.t180) and the lookups on its tables.
// The lookups and the readers and writers are functions of the data they are
// given; the loaded copy the whole component shares lives in State(), which
// only the facades touch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cost/files/CostFolder.h"
#include "cost/files/CostText.h"
#include "cost/files/PriceRecords.h"

namespace basF_PRICE {

inline constexpr const char* kPriceHeader = "SorvantPRICEINFOFILE 2025_06";

// Results of loading: the three of the original and one for a damaged body.
enum : int16_t { kLoaded = 0, kCannotOpen = 1, kOtherEdition = -1, kDamaged = 2 };

// ---- lookups: index of the first matching row, 0 when none
int FindKindIndex(const typPRICE_DATA& d, int code);
int FindGradeIndex(const typPRICE_DATA& d, int code, int key1, int key2);
int FindPartsIndex(const typPRICE_DATA& d, int code, int partNo);
int FindPriceIndex(const typPRICE_DATA& d, int code, int key1, int key2);
int FindTable5Index(const typPRICE_DATA& d, int code, int optKind, int optNo);
int FindZaiInfoIndex(const typPRICE_DATA& d, int code, int key1, int key2, int common);
uint8_t GetPartsNum(const typPRICE_DATA& d, int code);

// ---- row initialisers and table copies (the editors' working copies)
void InitTankaRow(typPRICE_TANKA& r);
void InitOptionRow(typPRICE_OPTION& r);
void InitZaiInfoRow(typPRICE_ZAIINFO& r);
void CopySpecList(std::vector<typPRICE_STDD>& dst, const std::vector<typPRICE_STDD>& src);
void CopyPartsList(std::vector<typPRICE_PARTS>& dst, const std::vector<typPRICE_PARTS>& src);
void CopyPriceList(std::vector<typPRICE_TANKA>& dst, const std::vector<typPRICE_TANKA>& src);
void CopyZaiInfoList(std::vector<typPRICE_ZAIINFO>& dst, const std::vector<typPRICE_ZAIINFO>& src);

// ---- the six tables at the reader's or writer's position
void ReadPriceTables(costfile::TextReader& r, typPRICE_DATA& d);  // raises costfile::FormatError
void WritePriceTables(costfile::TextWriter& w, const typPRICE_DATA& d);
void ReadPriceHistory(costfile::TextReader& r, costfile::History& h);
void WritePriceHistory(costfile::TextWriter& w, const costfile::History& h);

// The whole file: header, history and tables.
std::string PriceFileBytes(const typPRICE_DATA& d, const costfile::History& h);

// Reads a whole file. Data and history change only when the result is
// kLoaded; header gets the first line whenever the file opened; error gets a
// Japanese text naming the file for every other result.
struct ReadOutcome {
  int16_t result = kCannotOpen;
  std::string header;
  std::string error;
};
ReadOutcome ReadPriceFile(const std::string& path, const std::string& shownName, typPRICE_DATA& d,
                          costfile::History& h);
// The same on the bytes of a file.
ReadOutcome ParsePriceFile(const std::string& bytes, const std::string& shownName, typPRICE_DATA& d,
                          costfile::History& h);
// The same for a file whose first line is one of `headers` (the older
// editions, whose layout is the current one).
ReadOutcome ParsePriceFileOf(const std::string& bytes, const std::string& shownName,
                             const std::vector<std::string>& headers, typPRICE_DATA& d, costfile::History& h);

// ---- the copy the component shares
struct State {
  typPRICE_DATA PriceData;
  std::string strPriceHeader;
  int16_t intPriceLoadResult = 0;
  std::string strPriceLoadError;  // the message of the last failed load
  std::string strReportSubTitle;
  std::string strFrameNameSuffix;
  costfile::History strPriceHistory;
};
State& S();

// File names are plain names in the Sorvant folder of the main program.
int16_t LoadPriceFile(const std::string& fileName);
// 0 written, 1 the file cannot be written (message box with the reason).
uint8_t SavePriceFile(const std::string& fileName, const std::string& comment);
int16_t IsPriceFileCurrent(const std::string& fileName);
void PushPriceHistory(const std::string& note);
std::string GetPriceHistory();

}  // namespace basF_PRICE
