// The Koala pressure plate's cost-correction settings without their window:
// the check of the two factor tables and the values OK stores.
#pragma once

#include <array>
#include <string>

#include "reaction/model/HanRecords.h"

namespace haneditors {

// One factor table: the check mark and the factor text of columns 1 to 3
// (element 0 unused).
struct KoalaFactorTable {
  std::array<bool, 4> checked{};
  std::array<std::string, 4> factor{};
};

KoalaFactorTable KoalaUnpanOf(const typHanInf& h);
KoalaFactorTable KoalaKoubaiOf(const typHanInf& h);

// The first failing check (distance table before slope table; a table
// without a check mark, then a table with an empty factor), or empty.
std::string CheckKoala(const KoalaFactorTable& unpan, const KoalaFactorTable& koubai);
// Stores both tables and the soil into the record: the first checked
// column (0 if none) and each factor rounded to one decimal.
void StoreKoala(const KoalaFactorTable& unpan, const KoalaFactorTable& koubai, int16_t doshitu, typHanInf& h);

}  // namespace haneditors
