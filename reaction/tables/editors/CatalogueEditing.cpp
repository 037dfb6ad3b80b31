/*
 * Reads catalogue sheets for editing and writes edited ones back as one set. Opening runs the
 * table's loader on a throwaway set of tables, so a cell it refuses is found before editing
 * starts. Saving runs the same loaders on a copy of the caller's tables, writes all the files,
 * replaces them together and only then hands the copy to the caller. Failures caught here come
 * back as message text, with a carriage return between its lines.
 */
#include "reaction/tables/editors/CatalogueEditing.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "platform/sheet/SheetFile.h"
#include "platform/system/system.h"

namespace haneditors {

namespace {

std::string Quoted(std::string_view fileName) { return "カタログファイル「" + std::string(fileName) + "」"; }

// A loader's message names the cell; the file is named here when it does not.
std::string WithFile(std::string_view fileName, const std::string& message) {
  // A message that already names the file is returned as it is; any other gets the quoted file
  // name and の in front.
  if (message.find(std::string(fileName)) != std::string::npos) return message;
  return Quoted(fileName) + "の" + message;
}

}  // namespace

std::string CataloguePath(const std::string& dataPath, std::string_view fileName) {
  return sys::NativePath(dataPath + std::string(fileName));
}

TableLoader LoaderOf(std::string_view fileName) {
  for (const basKikaku::CatalogueFile& f : basKikaku::CatalogueFiles())
    if (fileName == f.name) return f.load;
  // Size files are searched after the catalogue list. The empty-name test keeps a code without a
  // file from matching an empty fileName, and t is captured by value because the loader outlives
  // the loop.
  for (int16_t t = 6; t <= 23; ++t)
    if (!basKikaku::NijiFileName(t).empty() && basKikaku::NijiFileName(t) == fileName)
      return [t](const sheet::Sheet& g, basKikaku::KikakuTables& k) { basKikaku::LoadNiji(t, g, k); };
  return {};
}

OpenedSheet OpenCatalogue(const std::string& dataPath, std::string_view fileName, const TableLoader& load) {
  OpenedSheet out;
  const std::string path = CataloguePath(dataPath, fileName);
  std::error_code ec;
  // With the error_code overload a path that cannot be queried gives false instead of an
  // exception, so it ends in this message too.
  if (!std::filesystem::is_regular_file(path, ec)) {
    out.message = Quoted(fileName) + "が見つかりません。\r" + path;
    return out;
  }
  try {
    out.sheet = sheet::ReadSheetFile(path);
  } catch (const sheet::SheetFormatError& e) {
    out.message = Quoted(fileName) + "が壊れているため開けません（" + std::to_string(e.Line()) + "行目: " +
                  e.what() + "）。\r" + path;
    return out;
  } catch (const std::exception& e) {
    out.message = Quoted(fileName) + "を読めません。\r" + e.what();
    return out;
  }
  if (load) {
    // The probe is dropped afterwards; only whether the loader raises matters.
    basKikaku::KikakuTables probe;
    try {
      load(out.sheet, probe);
    } catch (const basKikaku::KikakuError& e) {
      out.message = WithFile(fileName, e.Description()) + "\r" + path;
      // The sheet has already been read at this point, so it is emptied to keep a failed open from
      // handing over rows.
      out.sheet = sheet::Sheet{};
      return out;
    }
  }
  out.ok = true;
  return out;
}

std::string SaveCatalogues(const std::string& dataPath, const std::vector<SheetToSave>& sheets,
                           basKikaku::KikakuTables& t) {
  // The tables as they will be once every file is written.
  basKikaku::KikakuTables work = t;
  for (const SheetToSave& s : sheets) {
    // A sheet without a loader changes no table but is still written below.
    if (!s.load) continue;
    try {
      // The loaders share one copy, and a refusal here returns before any file has been opened for
      // writing.
      s.load(*s.sheet, work);
    } catch (const basKikaku::KikakuError& e) {
      return WithFile(s.fileName, e.Description()) + "\r保存していません。";
    }
  }
  struct Pending {
    std::string name, path;
    std::unique_ptr<sys::AtomicFileWriter> w;
  };
  std::vector<Pending> files;
  auto failed = [](const std::string& name, const std::string& why) {
    return "「" + name + "」を保存できませんでした。\r" + why + "\rファイルと設定値は変更されていません。";
  };
  // Every file is opened and written before the first one is replaced.
  for (const SheetToSave& s : sheets) {
    Pending p;
    p.name = s.fileName;
    p.path = CataloguePath(dataPath, s.fileName);
    try {
      p.w = std::make_unique<sys::AtomicFileWriter>(p.path);
      p.w->Write(sheet::SheetWriter::Write(*s.sheet));
    } catch (const vb::VbError& e) {
      return failed(s.fileName, e.Description());
    }
    files.push_back(std::move(p));
  }
  // All replaced as one: a kill leaves the old set or, once the folder is
  // tidied (the next save there, the next start), the new one.
  std::vector<sys::AtomicFileWriter*> writers;
  // These are borrowed pointers; files owns the writers and must stay alive until the commit has
  // returned.
  for (Pending& p : files) writers.push_back(p.w.get());
  try {
    sys::CommitTogether(writers);
  } catch (const vb::VbError& e) {
    return failed(files.front().name, e.Description());
  }
  // Last step on purpose: every return above leaves t as it was passed in.
  t = std::move(work);
  return {};
}

}  // namespace haneditors
