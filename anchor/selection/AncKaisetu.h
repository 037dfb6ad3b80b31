// The contents of the explanation window of one anchor method: four feature
// lines and the contact of the association or company that offers it, with
// its page on the technical portal. Which methods have an entry, and which
// of them share a contact and a page, is fixed here; the texts are the
// associations' own and are read from "AncKaisetu.ini" of the anchor data
// folder when one is installed (they are not delivered with the program).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace anckaisetu {

struct Entry {
  bool listed = false;                 // the method has an entry at all
  std::array<std::string, 4> features;  // one sentence each, without the bullet
  // 連絡先, 住所, TEL, FAX, URL, E-mail
  std::array<std::string, 6> contact;
  std::string portal;  // an http or https address; empty when the method has no page
};

// The entry of a method identifier (KouhouID) read from the file at iniPath
// (CP932); an unlisted identifier gives an empty entry.
Entry EntryOf(int16_t kouhouId, const std::string& iniPath);

// The section names of the file for a listed identifier: the features'
// section and the contact's (shared by the methods of one association);
// empty for an unlisted one.
std::string FeatureSection(int16_t kouhouId);
std::string ContactSection(int16_t kouhouId);

}  // namespace anckaisetu
