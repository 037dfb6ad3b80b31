// Version 11.01 anchor databases as Access files, made from the delivered
// databases, for the tests of their import.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/db.h"

namespace olddb {

// Every row of sql on c.
std::vector<std::vector<db::Value>> Rows(db::Connection& c, const std::string& sql);

// One database: without the version table, the display-order columns and
// the rows the upgrade adds (and the makers added later still); the rows
// that extraRows (SQL after the filter, e.g. " OR ...") names are kept.
void WriteOldDatabase(const std::filesystem::path& from, const std::filesystem::path& to,
                      const std::string& extraRows = "");
// All four, from programFolder/KorvelData/Default into programFolder/KorvelData.
void WriteOldSet(const std::filesystem::path& programFolder);

}  // namespace olddb
