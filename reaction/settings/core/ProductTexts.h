// What the product panel of the settings window shows per reaction-body
// type: the model lists, the picture file of a model, the size ranges, the
// feature lines, the general types' features and the supplier entries.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hansetting {

// Items of the type's model list (empty for types without one).
std::vector<std::string> ModelItems(int16_t type);
// The picture file under BMP\ of a type and model index ("" for none).
std::string NijiPictureFile(int16_t type, int16_t model);

struct SizeRow {
  std::string header, load, thickness, weight;
};
// The four rows of the size-range table.
std::array<SizeRow, 4> TypeTable(int16_t type);
// The four feature lines of types 5 to 24 (empty for others).
std::array<std::string, 4> FeatureLines(int16_t type);
// The general types' feature text (items joined by two CRs) and source line.
struct GenbaFeature {
  std::string text, source;
};
GenbaFeature GenbaFeatures(int16_t type);

// One supplier column of the contact window: product, supplier, address,
// TEL, FAX, URL, E-mail.
using ContactEntry = std::array<std::string, 7>;
std::vector<ContactEntry> ContactEntries(int16_t type);

// Whether the type's standard-size table exists (規格一覧).
bool HasSizeTable(int16_t type);
// Whether the product has a portal page.
bool HasPortalPage(int16_t type);

}  // namespace hansetting
