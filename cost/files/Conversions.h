// Conversions of cost data files of older editions to the current one. The
// layout of both files never changed, only the header and the content the
// later editions added; a conversion reads the old file, puts in the later
// content and writes the current header. A file is written only when every
// step succeeded, and atomically: a failed conversion leaves the old file as
// it was. The result says what happened and, for every failure, a message
// names the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cost/files/BugaRecords.h"
#include "cost/files/PriceRecords.h"

namespace costconvert {

enum : int16_t {
  kConverted = 0,
  kCannotOpen = 1,
  kOtherEdition = -1,
  kNoAddition = 2,  // the price addition file of the first edition cannot be read
  kDamaged = 3,     // the old file holds a value that cannot be read
  kCannotSave = 4,
  kSkipped = 5,     // nothing to convert (the current file exists already)
};

struct Outcome {
  int16_t result = kCannotOpen;
  std::string message;  // empty when converted
  std::string savedAs;  // the file written
  std::string file;     // the file a folder sweep converted
};

// ---- labour-rate files (names are plain names in the Sorvant folder)
Outcome ConvertBugaFileH22(const std::string& oldName, const std::string& newName);
Outcome ConvertBugaFileV14(const std::string& fileName);
// The values the later editions added.
void UpgradeBugaH22(typBUGA_DATA& d);
void UpgradeBugaV14(typBUGA_DATA& d);

// ---- unit-price files
Outcome ConvertPriceFileH22(const std::string& oldName, const std::string& newName);
// Converts in place; the name becomes base name + ".t180". A file of
// version 13 (".t130") whose ".t180" twin exists is skipped.
Outcome ConvertPriceFileV13(std::string& fileName);
Outcome ConvertPriceFileV14(std::string& fileName);
Outcome ConvertPriceFileV15(std::string& fileName);
Outcome ConvertPriceFileV17(std::string& fileName);
// The content changes, by the header the file had; true when one applied.
bool UpgradePriceV13(typPRICE_DATA& d, const std::string& header);
bool UpgradePriceV14(typPRICE_DATA& d, const std::string& header);
bool UpgradePriceV15(typPRICE_DATA& d);
bool UpgradePriceV17(typPRICE_DATA& d, const std::string& header);
void UpgradePriceH22(typPRICE_DATA& d, const typPRICE_DATA& addition);

// The message of the conversion dialog after a conversion of `oldName`.
std::string ConversionMessage(const Outcome& o, const std::string& oldName);

// ---- what the conversion dialog shows and does, without its window
struct ConvertLists {
  std::string kindText, title, oldExt, newExt;  // oldExt without, newExt with its dot
  std::vector<std::string> left, right;          // old files, current files (by name)
};
// Kind 0 labour rates (".b22" to ".b180"), else unit prices (".t22" to ".t180").
ConvertLists ListsFor(int kind);
// The target name a left-list entry gives: its name up to the last ".".
std::string TargetFromOld(const std::string& oldName);
struct ConvertStep {
  bool converted = false;  // a conversion ran and succeeded: the lists refresh, the target box empties
  bool ran = false;        // a conversion ran
  bool targetTaken = false;  // the target names an existing file: the focus goes back to its box
  std::string message;     // the information box
};
// The "変換" button: checks the choice, converts and says what happened.
ConvertStep ConvertChosen(int kind, const std::string& oldName, const std::string& target);

}  // namespace costconvert
