// Restore of the data files that are missing from the program folder, from
// the master copies in the Default folders delivered with the program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mdlMain {

// The master copies are databases and cost files of some hundred KB, and
// HanData\Default holds some thirty: a file or a folder many times that is
// no master copy of ours, and is not copied at every start.
inline constexpr uintmax_t kMaxMasterBytes = 256u << 20;
inline constexpr size_t kMaxMasterFiles = 10000;

struct RestoreResult {
  // Files copied, as native paths of their new place.
  std::vector<std::string> copied;
  // What is missing or could not be copied, one line each (native paths).
  std::vector<std::string> problems;
  bool Ok() const { return problems.empty(); }
  // The message start-up shows before it ends; empty when Ok().
  std::string Message() const;
};

// Finishes the saves a kill interrupted and removes what dead writers left,
// in the program folder, its folders and theirs (profile::RecoverFolder).
void TidyProgramFolder(const std::string& appPath);

// Under appPath (the program folder), after TidyProgramFolder:
// - KorvelData\AncDB00\ is created when missing;
// - when KorvelData\AncDB00\dbTMST.mdb is missing, dbTMST.mdb, dbTENDON.mdb,
//   dbNAME.mdb and dbAncKensaku.mdb are copied from KorvelData\Default\,
//   over files of the same name (only dbTMST.mdb is tested, and it is
//   copied last, once the other three are in place);
// - Sorvant\Bugakari.b180 and Sorvant\Tanka.t180, each when missing, from
//   Sorvant\Default;
// - every file of HanData\Default\ that HanData\ lacks; existing files are
//   never replaced.
// Each copy is written beside its target and renamed into place, so a failed
// copy leaves no half file. A master copy that is missing is reported and
// nothing is copied for that step (the four databases go together or not
// at all); the other steps still run. A master over kMaxMasterBytes is not
// read, and HanData\Default holding more than kMaxMasterFiles files is not
// read: each is a problem like any unreadable master.
RestoreResult RestoreDefaultFiles(const std::string& appPath);

}  // namespace mdlMain
