// The list of delivered files of a folder of the program ("forms.manifest"):
// each report form and template with its size and a hash of its bytes,
// written by the build beside the files. A form's own format has no count or
// checksum, so a lost, doubled or moved line would otherwise print as if
// nothing were wrong; the readers of these files ask here first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sys {

inline constexpr const char* kManifestName = "forms.manifest";
// A delivered folder lists some hundred files in some 25 KB: a list many
// times that is damage, refused before it is read into the memory.
inline constexpr size_t kMaxManifestBytes = 1u << 20;
inline constexpr size_t kMaxManifestFiles = 10000;

// FNV-1a, 64 bits: enough to tell damage from the delivered bytes.
uint64_t ContentHash(std::string_view bytes);

// The manifest's text for the files (name in the folder, bytes), in the
// order given.
std::string ManifestText(const std::vector<std::pair<std::string, std::string>>& files);

// Whether the bytes read from path are those delivered: empty when they are,
// or when the file's folder has no manifest (a folder of the user's own);
// otherwise the Japanese message, naming the file as `what` (「帳票ファイル」,
// 「テンプレート」) and its name, that the caller shows instead of using it.
// A manifest past either bound is a damaged one.
std::string DeliveredFileProblem(const std::string& path, std::string_view bytes, const std::string& what);

}  // namespace sys
