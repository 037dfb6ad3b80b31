// A written Word document as its reader sees it: the text of each paragraph
// (table cells included), and what no document of the reports may show.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/testsupport/TestProgramFolder.h"

namespace reporttest {

// The paragraphs of the document's body, each its runs' texts joined, a tab
// as a blank.
inline std::vector<std::string> DocxParagraphs(const std::filesystem::path& docx) {
  std::vector<std::string> out;
  pugi::xml_document doc;
  const std::string xml = testsupport::ReadZipEntry(docx, "word/document.xml");
  if (xml.empty() || !doc.load_string(xml.c_str())) return out;
  for (const pugi::xpath_node& p : doc.select_nodes("//w:p")) {
    std::string t;
    for (const pugi::xpath_node& r : p.node().select_nodes(".//w:t | .//w:tab"))
      t += std::string(r.node().name()) == "w:tab" ? " " : r.node().text().get();
    out.push_back(t);
  }
  return out;
}

// The "#name#" placeholders in a text: a name between two "#" with no blank
// or comma in it ("#,###,###" is the overflow mark of an amount, no name).
inline std::vector<std::string> Placeholders(const std::string& text) {
  std::vector<std::string> out;
  for (size_t a = text.find('#'); a != std::string::npos;) {
    const size_t e = text.find('#', a + 1);
    if (e == std::string::npos) break;
    const std::string name = text.substr(a + 1, e - a - 1);
    if (!name.empty() && name.find_first_of(" \t,") == std::string::npos && name.find("　") == std::string::npos) {
      out.push_back("#" + name + "#");
      a = text.find('#', e + 1);
    } else {
      a = e;
    }
  }
  return out;
}

// The pages of the document's body that hold nothing (no text, table or
// picture between two page breaks, before the first or after the last), by
// their number from 1.
inline std::vector<int> DocxEmptyPages(const std::filesystem::path& docx) {
  std::vector<int> out;
  pugi::xml_document doc;
  const std::string xml = testsupport::ReadZipEntry(docx, "word/document.xml");
  if (xml.empty() || !doc.load_string(xml.c_str())) return out;
  int page = 1;
  bool filled = false;
  for (pugi::xml_node n = doc.child("w:document").child("w:body").first_child(); n; n = n.next_sibling()) {
    const std::string name = n.name();
    if (name == "w:tbl" || n.select_node(".//w:drawing | .//w:pict")) filled = true;
    for (const pugi::xpath_node& t : n.select_nodes(".//w:t"))
      if (std::string(t.node().text().get()).find_first_not_of(" \t") != std::string::npos) filled = true;
    if (name == "w:p" && n.select_node(".//w:br[@w:type='page']")) {
      if (!filled) out.push_back(page);
      ++page;
      filled = false;
    }
  }
  if (!filled && page > 1) out.push_back(page);
  return out;
}

// The first text of each page of the document's body (a paragraph or a
// table cell after a page break, or the body's first), in page order.
inline std::vector<std::string> DocxPageHeads(const std::filesystem::path& docx) {
  std::vector<std::string> out;
  pugi::xml_document doc;
  const std::string xml = testsupport::ReadZipEntry(docx, "word/document.xml");
  if (xml.empty() || !doc.load_string(xml.c_str())) return out;
  bool open = true;  // the page has shown no text yet
  for (pugi::xml_node n = doc.child("w:document").child("w:body").first_child(); n; n = n.next_sibling()) {
    std::string t;
    for (const pugi::xpath_node& r : n.select_nodes(".//w:t")) t += r.node().text().get();
    if (open && t.find_first_not_of(" \t") != std::string::npos) {
      out.push_back(t);
      open = false;
    }
    if (std::string(n.name()) == "w:p" && n.select_node(".//w:br[@w:type='page']")) open = true;
  }
  return out;
}

// What a written document must not show, each with its paragraph: a
// placeholder left unfilled, an exponent set apart from its unit ("N/mm ²"),
// an empty page. Empty when the document could not be read as a whole: a
// missing document is for the caller to find.
inline std::vector<std::string> DocxFaults(const std::filesystem::path& docx) {
  std::vector<std::string> out;
  for (int page : DocxEmptyPages(docx)) out.push_back("empty page " + std::to_string(page));
  for (const std::string& p : DocxParagraphs(docx)) {
    for (const std::string& ph : Placeholders(p)) out.push_back(ph + " in \"" + p + "\"");
    for (const char* apart : {" ²", " ³", "　²", "　³"})
      if (p.find(apart) != std::string::npos) out.push_back("exponent apart in \"" + p + "\"");
  }
  return out;
}

}  // namespace reporttest
