/*
 * Builds the contact rows from a fixed table, then fills each keyed row from the settings, so a
 * changed setting shows on the next call.
 */
#include "cost/settings/tanka/UragomeContact.h"

#include "common/fileutil/SorvantIni.h"
#include "cost/files/CostFolder.h"

namespace uragome {

std::array<ContactRow, kRows> ContactRows() {
  std::array<ContactRow, kRows> rows{{
      {"製品名", nullptr, "ざぶとんわく裏込め工"},
      {"連絡先", "Name", {}},
      {"住所", "Address", {}},
      {"TEL", "Tel", {}},
      {"FAX", "Fax", {}},
      {"URL", "Url", {}},
      {"E-mail", "Mail", {}},
  }};
  // The product row has a null key and keeps its built-in text.
  for (ContactRow& r : rows)
    if (r.key) r.text = sorvantini::Value(costfile::ProgramFolders().MainEXEPath, "Contact", r.key);
  return rows;
}

}  // namespace uragome
