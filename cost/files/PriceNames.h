// After every load the standard names of the tendon products come from
// the tendon catalogue and those of the reaction-body products from their
// product files, so that the names follow the catalogues while the prices stay.
#pragma once

#include <string>

#include "cost/files/PriceRecords.h"

namespace basF_PRICE {

// Raises vb::VbError naming the database or product file that cannot be
// read; the names refreshed before that stay.
void RefreshNames(typPRICE_DATA& d, const std::string& mainExePath, const std::string& ancDbDataPath);
// The tendon database RefreshNames reads the names from.
std::string TendonDbPath(const std::string& mainExePath, const std::string& ancDbDataPath);

}  // namespace basF_PRICE
