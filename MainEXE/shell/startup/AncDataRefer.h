// Import of the tendon specifications and drilling diameters that versions
// 11.00 and 11.01 left in KorvelData\, and the reset of the anchor databases
// to the delivered defaults: the file work and the upgrade of the tables,
// without windows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/db/db.h"

namespace ancdataref {

// The four anchor databases, in the order they are copied.
inline constexpr const char* kDatabases[] = {"dbAncKensaku.mdb", "dbNAME.mdb", "dbTENDON.mdb", "dbTMST.mdb"};

inline constexpr const char* kOldFolder = "KorvelData\\";
inline constexpr const char* kDefaultFolder = "KorvelData\\Default\\";
inline constexpr const char* kCurrentFolder = "KorvelData\\AncDB00\\";

// True when the program folder holds the old version's dbTMST.mdb.
bool HasOldData(const std::string& appPath);

// Copies the four databases of appPath\fromFolder over those of
// KorvelData\AncDB00\. Each is first made ready beside its target (an Access
// file is turned into the program's database form, its tables given the
// primary keys of the default database of the same name; the program's own
// form is copied as it is); only when all four are ready do they replace the
// current ones, so a missing or unreadable source changes nothing. Returns
// "" or the lines that say what failed.
std::string CopyDatabases(const std::string& appPath, const std::string& fromFolder);

struct Statement {
  std::string sql;
  db::Params params;
};
// The statements that bring one database (by file name) to the version
// 11.02, in order.
std::vector<Statement> UpgradeStatements(const std::string& fileName);

// Brings the four databases in folder (ending in a backslash) to 11.02, in
// the order dbTMST, dbTENDON, dbNAME, dbAncKensaku. versionOf gives a
// database's version from its path. A database that cannot be opened (the
// connection's message has been shown) stops the upgrade; one already at
// "11.02" is left alone. The statements of a database run in one
// transaction: when one fails, that database stays as it was copied, the
// message "取り込みに失敗しました。" with the file and the error is shown
// and the upgrade stops. Returns false when it stopped early.
bool UpgradeDatabases(const std::string& folder, const std::function<std::string(const std::string&)>& versionOf);

}  // namespace ancdataref
