#include "common/dbxml/XMLModule.h"

#include <filesystem>
#include <system_error>

#include "platform/system/system.h"

namespace XMLModule {

void AddElement(xml::Document& doc, xml::Node& parent, xml::Node& newNode, const std::string& name) {
  newNode = parent.AppendElement(name);
}

void AddTextElement(xml::Document& doc, xml::Node& parent, const std::string& name, const std::string& text) {
  parent.AppendElement(name).AppendText(text);
}

void SplitPath(const std::string& path, std::string& folder, std::string& fileName) {
  folder.clear();
  fileName.clear();
  std::string p = vb::Trim(path);
  size_t sep = p.find_last_of("\\/");
  if (p.empty() || sep == std::string::npos) return;
  folder = p.substr(0, sep);
  fileName = p.substr(sep + 1);
}

void MakeFolderOfPath(const std::string& path) {
  std::string folder, fileName;
  SplitPath(path, folder, fileName);
  if (folder.empty()) return;  // a bare file name: nothing to create
  namespace fs = std::filesystem;
  std::string native = sys::NativePath(folder);
  std::error_code ec;
  if (fs::is_directory(native, ec)) return;
  // One level only, as MkDir: a missing parent is an error.
  if (fs::create_directory(native, ec) && !ec) return;
  if (fs::is_directory(native, ec)) return;
  fs::path parent = fs::path(native).parent_path();
  if (!parent.empty() && !fs::is_directory(parent, ec))
    throw vb::VbError(vb::errPathNotFound, "XMLModule", "パスが見つかりません。(" + folder + ")");
  throw vb::VbError(vb::errPathFileAccess, "XMLModule", "パス名が無効です。(" + folder + ")");
}

}  // namespace XMLModule
