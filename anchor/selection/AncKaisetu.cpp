#include "anchor/selection/AncKaisetu.h"

#include "platform/profile/profile.h"
#include "platform/system/system.h"

namespace anckaisetu {

namespace {

struct Listed {
  int16_t id;
  int16_t features;  // the method whose feature lines it shows
  int16_t contact;   // the first method of its association
  bool portal;       // the association has a page on the portal
};

// The methods with an explanation; methods of one association share their
// contact block and page, 6 and 7 and 15 and 16 their features too.
constexpr Listed kListed[] = {
    {1, 1, 1, true},    {28, 28, 1, true},  {2, 2, 2, true},    {3, 3, 2, true},    {5, 5, 5, true},
    {6, 6, 6, false},   {7, 6, 6, false},   {8, 8, 8, false},   {9, 9, 9, true},    {10, 10, 9, true},
    {11, 11, 9, true},  {12, 12, 12, true}, {13, 13, 13, true}, {14, 14, 14, true}, {15, 15, 15, true},
    {16, 15, 15, true}, {18, 18, 18, true}, {29, 29, 29, true}, {30, 30, 30, false},
};

const Listed* Find(int16_t id) {
  for (const Listed& l : kListed)
    if (l.id == id) return &l;
  return nullptr;
}

std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

}  // namespace

std::string FeatureSection(int16_t id) {
  const Listed* l = Find(id);
  return l ? "Method" + std::to_string(l->features) : std::string();
}

std::string ContactSection(int16_t id) {
  const Listed* l = Find(id);
  return l ? "Contact" + std::to_string(l->contact) : std::string();
}

Entry EntryOf(int16_t id, const std::string& iniPath) {
  Entry e;
  const Listed* l = Find(id);
  if (!l) return e;
  e.listed = true;
  auto value = [&](const std::string& section, const char* key) {
    return Trim(profile::GetPrivateProfileString(section, key, "", 512, iniPath));
  };
  const std::string fs = FeatureSection(id), cs = ContactSection(id);
  for (size_t i = 0; i < 4; ++i) e.features[i] = value(fs, ("Tokutyou" + std::to_string(i + 1)).c_str());
  const char* keys[] = {"Name", "Address", "TEL", "FAX", "URL", "Mail"};
  for (size_t i = 0; i < 6; ++i) e.contact[i] = value(cs, keys[i]);
  if (l->portal) {
    const std::string p = value(cs, "Portal");
    // Only a web address goes to the browser, never a path or another scheme.
    if (sys::IsWebAddress(p)) e.portal = p;
  }
  return e;
}

}  // namespace anckaisetu
