// Preparation of the method-search database when the settings window
// loads: its method and standard lists go back to their delivered content
// and get the methods the user registered in the method catalogue.
#pragma once

#include <cstdint>
#include <string>

namespace db {
class Connection;
}

namespace ancin {

struct RegisterResult {
  bool ok = true;
  int16_t count = 0;     // user methods registered
  std::string error;     // why it failed
};

// Rewrites KouhouListTBL and KikakuTypeTBL of the open search database from
// their backup tables plus the user methods of TMST (code 9, maker code > 0,
// live) read from tmstPath. All in one transaction: on any failure the old
// lists stay as they were. User texts go in as bound parameters.
RegisterResult RegisterUserMethods(db::Connection& kensaku, const std::string& tmstPath,
                                   int16_t userIdOffset = 31);

}  // namespace ancin
