/*
 * Reads single settings from "Sorvant.ini" and lets a text through as a web address only if it has
 * the right form; both functions answer with an empty text when there is nothing usable.
 */
#include "cost/settings/SorvantIni.h"

#include "cost/files/CostFolder.h"
#include "platform/profile/profile.h"
#include "platform/vb/vb.h"

namespace sorvantini {

std::string Value(std::string_view section, std::string_view key) {
  const auto ini = costfile::SorvantPath(costfile::ProgramFolders().MainEXEPath, "Sorvant.ini");
  if (!ini) return {};
  return vb::Trim(profile::GetPrivateProfileString(section, key, "", 1024, *ini));
}

std::string WebAddress(const std::string& text) {
  auto startsNoCase = [&text](std::string_view p) {
    if (text.size() <= p.size()) return false;
    for (size_t i = 0; i < p.size(); ++i) {
      char c = text[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != p[i]) return false;
    }
    return true;
  };
  if (!startsNoCase("https://") && !startsNoCase("http://")) return {};
  // Read as unsigned so that bytes from 0x80 up do not turn negative and count as control
  // characters.
  for (unsigned char ch : text)
    if (ch <= 0x20 || ch == 0x7f) return {};
  return text;
}

}  // namespace sorvantini
