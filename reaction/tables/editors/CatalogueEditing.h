// What every standard-table editor does with its catalogue files, free of
// Qt: open a file for editing (a missing or damaged file is said, never
// replaced by another sheet), and save edited sheets all or nothing: each
// sheet is first read by its table's loader, then every file is written,
// and only when all are written do the in-memory tables take the new rows.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sheet/Sheet.h"
#include "reaction/tables/basKikaku.h"

namespace haneditors {

// Copies a sheet into its in-memory table (a basKikaku loader); raises
// basKikaku::KikakuError for a cell it cannot read.
using TableLoader = std::function<void(const sheet::Sheet&, basKikaku::KikakuTables&)>;

// The loader of a catalogue file of basKikaku::CatalogueFiles(), or of a
// product's size file (also NijiFFU.dat, which the start-up load skips);
// empty for files without an in-memory table (Hakonuki.dat).
TableLoader LoaderOf(std::string_view fileName);

struct OpenedSheet {
  bool ok = false;
  sheet::Sheet sheet;
  std::string message;  // why not, for the user
};

// Reads DataPath & fileName (backslashes allowed) for an editor. A missing
// file, a file the sheet reader refuses, and (when a loader is given) a cell
// its table cannot take each give a message naming the file.
OpenedSheet OpenCatalogue(const std::string& dataPath, std::string_view fileName, const TableLoader& load = {});

struct SheetToSave {
  std::string fileName;
  const sheet::Sheet* sheet = nullptr;
  TableLoader load;  // may be empty
};

// Saves the sheets to their files in the data folder and takes them into
// t. All or nothing: a sheet its loader refuses, a file that cannot be
// written (read-only, missing folder, full disk) leave every file and t as
// they were. Empty on success, else the message for the user.
std::string SaveCatalogues(const std::string& dataPath, const std::vector<SheetToSave>& sheets,
                           basKikaku::KikakuTables& t);

// The path of a catalogue file as the messages show it.
std::string CataloguePath(const std::string& dataPath, std::string_view fileName);

}  // namespace haneditors
