/*
 * Builds a Word document as an XML tree in memory and packs it into a .docx when the output ends.
 * BeginOutput clears the tree, InsertTemplate copies a template's blocks into the body and
 * remembers the first and last of them, and the tag and picture calls search that range alone. The
 * table calls work on the last table of the body, whichever template brought it. EndOutput drops
 * unfilled placeholders, adds the section properties and writes the zip. WriteTemplate goes the
 * other way: it makes such templates from a plain description, with heads fitted to their columns
 * by estimated text widths.
 */
#include "platform/word/Word.h"

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <functional>
#include <cstdio>
#include <filesystem>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "platform/system/system.h"
#include "platform/profile/replacefile.h"
#include "platform/vb/vb.h"

namespace word {

namespace {

// pugixml compares names as they are written and does not resolve namespaces, so the searches
// below find an element only under the usual prefix "w:". A template that binds this namespace to
// another prefix would look empty.
constexpr const char* kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* kR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
// The bound is held against the unpacked size a zip entry declares, before a buffer of that size
// is allocated.
constexpr size_t kMaxPart = 64u << 20;

// Control characters other than tabs and line ends have no form in XML 1.0
// (a reference to one makes the document unreadable to a word processor):
// a text's are left out.
std::string Xml(const pugi::xml_node& n) {
  std::ostringstream o;
  // Raw format adds no indents or line ends between the elements.
  n.print(o, "", pugi::format_raw | pugi::format_skip_control_chars);
  return o.str();
}

// The report's pictures are bitmaps of some 2.6 MB at most: a file many times
// that is no picture of ours, and every one a document holds stays in the
// memory until it is saved.
constexpr size_t kMaxPictureBytes = 64u << 20;

// A picture's bytes; empty when it cannot be read or is over the bound.
std::string ReadPicture(const std::string& path) {
  std::string bytes;
  // Any outcome but a full read gives empty bytes. ImageExt then finds no picture type and
  // InsertPicture raises errPicture, so no error needs to be passed on here.
  if (sys::ReadFileBounded(path, kMaxPictureBytes, bytes) != sys::FileRead::kRead) bytes.clear();
  return bytes;
}

// Reads one part of a zip package; empty with why set on failure.
std::string ReadPart(const std::string& path, const char* part, std::string& why) {
  int err = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &err);
  if (!z) {
    why = "開けません";
    return {};
  }
  std::string out;
  zip_stat_t st;
  // A part that is absent, of unknown size or over kMaxPart gets the same message. The size must
  // be known here because the buffer is made to fit it before the read.
  if (zip_stat(z, part, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > kMaxPart) {
    why = std::string(part) + " がありません";
  } else if (zip_file_t* f = zip_fopen(z, part, 0)) {
    out.resize(static_cast<size_t>(st.size));
    const zip_int64_t n = zip_fread(f, out.data(), st.size);
    zip_fclose(f);
    // A short read counts as a failure. Half a part is never handed on, since the caller takes any
    // text that is not empty for the whole part.
    if (n != static_cast<zip_int64_t>(st.size)) {
      why = "読めません";
      out.clear();
    }
  } else {
    why = "読めません";
  }
  // Discard closes the archive without trying to write anything back, which is all a reader needs.
  zip_discard(z);
  return out;
}

}  // namespace

// Checks a package by reading it through: the zip directory must be consistent, there must be at
// least one entry, each entry must unpack to its declared size, and the XML parts must parse. The
// first failure ends the loop, and an entry over kMaxPart counts as one.
bool PackageIsWhole(const std::string& path) {
  int err = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
  if (!z) return false;
  const zip_int64_t n = zip_get_num_entries(z, 0);
  bool whole = n > 0;
  std::string bytes;
  for (zip_int64_t i = 0; whole && i < n; ++i) {
    zip_stat_t st;
    if (zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
        !(st.valid & ZIP_STAT_NAME) || st.size > kMaxPart) {
      whole = false;
      break;
    }
    zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
    if (!f) {
      whole = false;
      break;
    }
    bytes.resize(static_cast<size_t>(st.size));
    // zip_fread checks the part's CRC at its end.
    whole = zip_fread(f, bytes.data(), st.size) == static_cast<zip_int64_t>(st.size);
    zip_fclose(f);
    const std::string name = st.name;
    const bool xml = name.size() > 4 && (name.ends_with(".xml") || name.ends_with(".rels"));
    if (whole && xml) {
      pugi::xml_document d;
      // The tree is thrown away at once, only the verdict of the parser counts. An XML part of no
      // bytes fails too, since it has no root element.
      whole = static_cast<bool>(d.load_buffer(bytes.data(), bytes.size(), pugi::parse_minimal));
    }
  }
  zip_discard(z);
  return whole;
}

namespace {

// One file of the package: its path inside the zip, with forward slashes and no leading one, and
// its content.
struct PackagePart {
  std::string name;
  std::string bytes;
};

// Writes a zip package atomically (beside, then renamed).
void WritePackage(const std::string& path, const std::vector<PackagePart>& parts) {
  // Named for this process, so another instance's output is never removed;
  // a document marked read-only is kept, whoever runs the program.
  std::string temp, resolved;
  // The temporary file stands beside the target, so that the rename at the end stays in one folder
  // and the old document is there until the new one is complete.
  if (profile::MakeTempBeside(path, temp, resolved) != 0)
    throw vb::VbError(errWrite, "KorvelWord", "文書 " + path + " を書き込めません。");
  int err = 0;
  zip_t* z = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!z) throw vb::VbError(errWrite, "KorvelWord", "文書 " + path + " を書き込めません。");
  for (const PackagePart& p : parts) {
    // With the last argument 0 libzip neither copies nor frees the bytes, and it reads them only
    // in zip_close. The parts must therefore stay alive and unchanged until then.
    zip_source_t* s = zip_source_buffer(z, p.bytes.data(), p.bytes.size(), 0);
    if (!s || zip_file_add(z, p.name.c_str(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
      // A source belongs to the archive once it has been added. It is freed here only because the
      // adding failed; after a success this would free it twice.
      if (s) zip_source_free(s);
      zip_discard(z);
      std::remove(temp.c_str());
      throw vb::VbError(errWrite, "KorvelWord", "文書 " + path + " を書き込めません。");
    }
  }
  // The compressing and writing happen in this call, so a full disk shows up here and not in the
  // loop above. When it fails the archive is still open and has to be discarded.
  if (zip_close(z) != 0) {
    zip_discard(z);
    std::remove(temp.c_str());
    throw vb::VbError(errWrite, "KorvelWord", "文書 " + path + " を書き込めません。");
  }
  std::error_code ec;
  // The rename goes to the resolved name that MakeTempBeside gave, not to the path as the caller
  // wrote it.
  std::filesystem::rename(temp, resolved, ec);
  if (ec) {
    std::remove(temp.c_str());
    throw vb::VbError(errWrite, "KorvelWord", "文書 " + path + " を書き込めません。");
  }
}

// The list of content types, which must agree with the parts packed beside it: the footer is named
// only when there is one, and each picture extension must come once, because a second Default for
// the same extension makes the package invalid. EndOutput gathers the extensions without repeats
// for this reason.
std::string ContentTypes(const std::vector<std::string>& imageExts, bool footer) {
  std::string s =
      R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
      R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
      R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
      R"(<Default Extension="xml" ContentType="application/xml"/>)";
  for (const std::string& e : imageExts) {
    // The media type is image/jpeg under either spelling of the extension; for the other types the
    // extension serves as the name.
    const std::string mime = e == "jpg" ? "jpeg" : e;
    s += "<Default Extension=\"" + e + "\" ContentType=\"image/" + mime + "\"/>";
  }
  s += R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
       R"(<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>)";
  if (footer)
    s += R"(<Override PartName="/word/footer1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml"/>)";
  s += "</Types>";
  return s;
}

// A reader finds the main document through this relationship, so its target must match the part
// name "word/document.xml" that both writers use.
const char* kRootRels =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
    R"(</Relationships>)";

// Sizes here are in half points, so 21 is 10.5 pt. The cell margins are 57 twips (2.85 pt) on
// either side; WriteTemplate repeats them on its tables and FitHead subtracts them from the column
// width, so the three places have to change together.
const char* kStyles =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
    // Latin text in Century: the Mincho draws l and 1 alike ("l1" reads "11").
    R"(<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Century" w:hAnsi="Century" w:eastAsia="ＭＳ 明朝"/>)"
    R"(<w:sz w:val="21"/><w:lang w:val="en-US" w:eastAsia="ja-JP"/></w:rPr></w:rPrDefault>)"
    R"(<w:pPrDefault><w:pPr><w:spacing w:after="0" w:line="240" w:lineRule="auto"/></w:pPr></w:pPrDefault></w:docDefaults>)"
    R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>)"
    R"(<w:style w:type="table" w:default="1" w:styleId="TableNormal"><w:name w:val="Normal Table"/>)"
    R"(<w:tblPr><w:tblCellMar><w:left w:w="57" w:type="dxa"/><w:right w:w="57" w:type="dxa"/></w:tblCellMar></w:tblPr></w:style>)"
    R"(</w:styles>)";

// A page number is a field in five runs, and their order is fixed: begin, instruction, separator,
// last known result, end. The "1" is what shows until the word processor works the field out.
const char* kFooter =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<w:ftr xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:p><w:pPr><w:jc w:val="center"/></w:pPr>)"
    R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> PAGE </w:instrText></w:r>)"
    R"(<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>1</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r></w:p></w:ftr>)";

// The root declares every prefix that InsertPicture writes. A copied node brings its names along
// but not the declarations of the tree it came from, so a prefix missing here would make the saved
// document unreadable.
std::string EmptyDocument() {
  return std::string(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)") + "<w:document xmlns:w=\"" + kW +
         "\" xmlns:r=\"" + kR +
         "\" xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
         " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
         " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:body/></w:document>";
}

// Calls fn for each text element in the sibling blocks from "from" to "to", both included, tables'
// cells too, until fn returns false. A null "from" visits nothing, and a "to" that is not met lets
// the walk go on to the last sibling. Texts are handed over one element at a time, so a
// placeholder split over two runs is not found by the callers.
void ForEachText(pugi::xml_node from, pugi::xml_node to, const std::function<bool(pugi::xml_node)>& fn) {
  for (pugi::xml_node n = from; n; n = n.next_sibling()) {
    for (const pugi::xpath_node& x : n.select_nodes("descendant-or-self::w:t"))
      if (!fn(x.node())) return;
    if (n == to) break;
  }
}

// Finds the placeholder in s from pos: exact tag, or with wildcard a tag
// "#name_*#" standing for "#name_" + non-'#' characters + "#".
size_t FindTag(const std::string& s, const std::string& tag, bool wildcard, size_t pos, size_t& len) {
  if (!wildcard) {
    size_t at = s.find(tag, pos);
    len = tag.size();
    return at;
  }
  // Cuts the "*#" off the tag. ReplaceTag has made sure before that the tag ends in "_*#", so the
  // cut is in range.
  const std::string prefix = tag.substr(0, tag.size() - 2);  // "#name_"
  for (size_t at = s.find(prefix, pos); at != std::string::npos; at = s.find(prefix, at + 1)) {
    size_t end = s.find('#', at + prefix.size());
    // Without a closing '#' after this place there is none after a later one either, so the search
    // can end.
    if (end == std::string::npos) return std::string::npos;
    // The star stands for at least one character, and no blank may lie between the two '#'. For
    // "#a_*#" in "#a_1#" the prefix ends at 3, the closing '#' is at 4 and len becomes 5; "#a_#"
    // does not match.
    if (end > at + prefix.size() && s.find_first_of(" \t\r\n", at) > end) {
      len = end + 1 - at;
      return at;
    }
  }
  return std::string::npos;
}

// Sets the text and marks its blanks as meant: without xml:space a word processor drops blanks at
// the start and end of a run, and words of neighbouring runs would close up.
void SetText(pugi::xml_node t, const std::string& s) {
  t.text().set(s.c_str());
  if (!t.attribute("xml:space")) t.append_attribute("xml:space") = "preserve";
}

// The end of the "#word#" placeholder that starts at i, or npos. A number
// picture such as "#,###,###" (the overflow mark of an amount) is no
// placeholder: a name never holds a comma.
size_t PlaceholderEnd(const std::string& s, size_t i) {
  if (s[i] != '#') return std::string::npos;
  const size_t e = s.find('#', i + 1);
  // The name between the signs has 1 to 78 bytes, without blanks or commas. Lengths are in bytes,
  // so a name in Japanese can have 26 characters of three bytes. "##" has no name and is refused.
  if (e != std::string::npos && e > i + 1 && e - i < 80 && s.find_first_of(" \t\r\n,", i) > e) return e;
  return std::string::npos;
}

// Adds the placeholders of a text to names, the '#' signs included. The closing '#' is used up, so
// it does not open another one: "#a#b#" gives "#a#" alone.
void CollectPlaceholders(const std::string& s, std::set<std::string>& names) {
  for (size_t i = 0; i < s.size(); ++i)
    if (const size_t e = PlaceholderEnd(s, i); e != std::string::npos) {
      names.insert(s.substr(i, e - i + 1));
      i = e;
    }
}

// Removes the placeholders of the templates left in a text. A "#…#" that no
// template holds came in with a value (a user's note "#1工区と#2工区") and
// stays.
std::string StripPlaceholders(const std::string& s, const std::set<std::string>& names) {
  std::string out;
  size_t i = 0;
  while (i < s.size()) {
    if (const size_t e = PlaceholderEnd(s, i); e != std::string::npos && names.count(s.substr(i, e - i + 1))) {
      i = e + 1;
      continue;
    }
    // When no known placeholder starts here just one byte is kept and the scan moves by one, so a
    // '#' that closed an unknown name can still open a known one. With "#a#" known, "#1#a#"
    // becomes "#1".
    out.push_back(s[i++]);
  }
  return out;
}

// Tells the picture type from the first bytes and not from the file's name, so a PNG named .bmp is
// still packed as PNG. The result becomes both the extension of the packed file and its content
// type; empty means no picture that can be used.
std::string ImageExt(const std::string& path, const std::string& bytes) {
  if (bytes.size() > 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) return "png";
  if (bytes.size() > 3 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8)
    return "jpeg";
  if (bytes.size() > 2 && bytes.compare(0, 2, "BM") == 0) return "bmp";
  if (bytes.size() > 3 && bytes.compare(0, 3, "GIF") == 0) return "gif";
  (void)path;
  return {};
}

// Appends one run with its own size. Word counts sizes in half points, so 10.5 becomes 21, and
// anything finer than half a point is cut off. The properties are added in the order the schema
// asks for: bold, size, vertical alignment.
pugi::xml_node AddRun(pugi::xml_node p, const std::string& text, double size, bool bold, bool raised = false) {
  pugi::xml_node r = p.append_child("w:r");
  pugi::xml_node rpr = r.append_child("w:rPr");
  if (bold) rpr.append_child("w:b");
  rpr.append_child("w:sz").append_attribute("w:val") = std::to_string(static_cast<int>(size * 2)).c_str();
  if (raised) rpr.append_child("w:vertAlign").append_attribute("w:val") = "superscript";
  SetText(r.append_child("w:t"), text);
  return r;
}

// A template text as runs: "^{...}" is a superscript run (an exponent, the
// placeholder of one), the rest plain runs.
void AddRuns(pugi::xml_node p, const std::string& text, double size, bool bold) {
  size_t i = 0;
  bool any = false;
  while (i < text.size()) {
    const size_t a = text.find("^{", i);
    const size_t b = a == std::string::npos ? a : text.find('}', a + 2);
    // An opening "^{" that is never closed is no exponent and stays in the text as it is.
    if (b == std::string::npos) break;
    if (a > i) AddRun(p, text.substr(i, a - i), size, bold);
    AddRun(p, text.substr(a + 2, b - a - 2), size, bold, true);
    any = true;
    i = b + 1;
  }
  // Adds what follows the last exponent. "m^{2}" ends with its brace, so it gives the runs "m" and
  // raised "2" and nothing more. An empty text still gives one empty run, so that an empty table
  // cell keeps its size: FillTable takes the look of its values from the cell's first run.
  if (i < text.size() || !any) AddRun(p, text.substr(std::min(i, text.size())), size, bold);
}

// The slots of a table's fill-row cell: "{3}{4^}" takes values 3 and 4 of a
// row object, 4 as a superscript (a unit and its exponent in one cell). A
// cell without slots takes the value after the previous cell's last.
struct Slot {
  // The number is compared with the row object's Colums and counts from 1.
  int32_t column = 0;
  bool raised = false;
};
std::vector<Slot> ParseSlots(const std::string& t) {
  std::vector<Slot> out;
  size_t i = 0;
  while (i < t.size()) {
    // Anything outside braces makes the whole cell one without slots, not just that piece: "{3}kN"
    // gives an empty list, as do "{}" and "{^}".
    if (t[i] != '{') return {};
    const size_t e = t.find('}', i);
    if (e == std::string::npos || e == i + 1) return {};
    std::string n = t.substr(i + 1, e - i - 1);
    Slot sl;
    // The piece is not empty here, since "{}" was refused above. "4^" leaves "4" with raised set.
    if (n.back() == '^') {
      sl.raised = true;
      n.pop_back();
    }
    if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos) return {};
    sl.column = std::stoi(n);
    out.push_back(sl);
    i = e + 1;
  }
  return out;
}

}  // namespace

// The document being built and what the fill calls need to know about it. Node handles point into
// doc, so they are void as soon as doc is reset and must be taken anew or cleared with it.
struct KorvelWord::Impl {
  pugi::xml_document doc;
  pugi::xml_node body;
  // Both are null when there is nothing to fill: before the first template, after a template
  // without blocks, and when the trailing blocks they stood for were dropped.
  pugi::xml_node firstOfLast, lastOfLast;  // the nodes of the template inserted last
  std::string lastName;                    // its file, and how many were inserted ever
  int32_t insertions = 0;
  std::string folder;
  // A picture's place in the list plus 1 is its number in the relationship id, so pictures are
  // only ever appended.
  struct Image {
    std::string name, bytes;
  };
  std::vector<Image> images;
  // The placeholders the inserted templates hold: those left unfilled go at
  // the end.
  std::set<std::string> placeholders;
  bool pageNumbers = false;
  // In mm, in the order top, bottom, left, right, header, footer.
  int32_t margins[6] = {20, 20, 15, 15, 10, 10};
  int32_t paperW = 210, paperH = 297;
  // The document's paper was set, by SetPageSetup or by its first template.
  bool paperSet = false;

  // Starts an empty document. The body handle must be fetched after the load, as the old one died
  // with the old tree. Folder, margins and paper size are not touched and carry over to the next
  // output.
  void Reset() {
    paperSet = false;
    doc.reset();
    doc.load_string(EmptyDocument().c_str());
    body = doc.child("w:document").child("w:body");
    firstOfLast = lastOfLast = pugi::xml_node();
    lastName.clear();
    images.clear();
    placeholders.clear();
    pageNumbers = false;
  }
  // Looks at the body's direct children only, so a table nested in a cell is not taken for the
  // last one. Null when the body holds none.
  pugi::xml_node LastTable() const {
    pugi::xml_node last;
    for (pugi::xml_node n = body.first_child(); n; n = n.next_sibling())
      if (std::string_view(n.name()) == "w:tbl") last = n;
    return last;
  }
};

KorvelWord::KorvelWord() : d_(std::make_unique<Impl>()) {}
KorvelWord::~KorvelWord() = default;

// The gate in front of the calls that change the document. While writing they go on; with no
// document begun they raise errNoDocument; in the remaining states (busy, stopped, cannot write)
// they return quietly, so a caller need not check after each step whether the output has failed.
bool KorvelWord::Go() const {
  if (state_ == StateWriting) return true;
  if (state_ == StateIdle) throw vb::VbError(errNoDocument, "KorvelWord", "文書が開始されていません。");
  return false;
}

void KorvelWord::BeginOutput() {
  // A second BeginOutput inside a running one does not start over. It turns the output busy, in
  // which the fill calls do nothing, and the next EndOutput turns it back to writing.
  if (state_ == StateWriting) {
    state_ = StateBusy;
    return;
  }
  lastError_.clear();
  written_.clear();
  d_->Reset();
  std::string target = OutputPath;
  if (target.empty()) target = sys::UserTempFolder() + "報告書.docx";
  const std::filesystem::path dir = std::filesystem::path(target).parent_path();
  std::error_code ec;
  // A missing folder is found before the work is done and not at the end. It raises nothing: state
  // and last error carry it. A target without a folder part is not checked.
  if (!dir.empty() && !std::filesystem::is_directory(dir, ec)) {
    state_ = StateCannotWrite;
    lastError_ = "出力先のフォルダ " + dir.string() + " がありません。";
    return;
  }
  state_ = StateWriting;
}

void KorvelWord::SetTemplateFolder(const std::string& folder) {
  if (!Go()) return;
  std::string f = sys::NativePath(folder);
  std::error_code ec;
  if (!std::filesystem::is_directory(f, ec)) {
    // From here on the calls of this output do nothing, until EndOutput brings the state back to
    // idle.
    state_ = StateCannotWrite;
    lastError_ = "テンプレートのフォルダ " + folder + " がありません。";
    return;
  }
  // InsertTemplate puts the file name straight behind the folder, so the slash must be there. The
  // text is not empty at this point, as an empty path is no directory.
  if (f.back() != '/') f += '/';
  d_->folder = f;
}

namespace {

// At least `twips` of space above the paragraph.
void AirAbove(pugi::xml_node p, int twips) {
  // Twips are twentieths of a point, so the 120 that InsertTemplate asks for are 6 pt. Paragraph
  // properties must be the first child of the paragraph, hence the prepend.
  pugi::xml_node pr = p.child("w:pPr");
  if (!pr) pr = p.prepend_child("w:pPr");
  pugi::xml_node sp = pr.child("w:spacing");
  if (!sp) {
    // in its place among the paragraph properties: before the indent and what follows it
    pugi::xml_node next;
    for (pugi::xml_node c = pr.first_child(); c && !next; c = c.next_sibling())
      for (const char* later : {"w:ind", "w:contextualSpacing", "w:mirrorIndents", "w:suppressOverlap", "w:jc",
                                "w:textDirection", "w:textAlignment", "w:textboxTightWrap", "w:outlineLvl", "w:divId",
                                "w:cnfStyle", "w:rPr", "w:sectPr", "w:pPrChange"})
        if (std::string_view(c.name()) == later) next = c;
    sp = next ? pr.insert_child_before("w:spacing", next) : pr.append_child("w:spacing");
  }
  pugi::xml_attribute b = sp.attribute("w:before");
  if (!b) b = sp.append_attribute("w:before");
  // A missing attribute reads as 0 and is raised; larger spacing that the template set itself
  // stays.
  if (b.as_int() < twips) b = std::to_string(twips).c_str();
}

}  // namespace

// Copies the blocks of a template to the end of the body, or behind the block of the previous
// template that holds afterText, and makes them the range for the fill calls. A template that
// cannot be read raises nothing: it sets the last error and leaves the document and the fill range
// as they were.
void KorvelWord::InsertTemplate(const std::string& fileName, const std::string& afterText) {
  if (!Go()) return;
  lastError_.clear();
  std::string name = fileName;
  while (!name.empty() && (name[0] == '\\' || name[0] == '/')) name.erase(0, 1);
  // Our templates are .docx files under the base names the callers give.
  std::string base = name;
  // "head.doc" opens "head.docx". FillWatch still gets the name as the caller gave it, since
  // lastName is set from fileName.
  if (base.size() > 4 && (base.ends_with(".doc") || base.ends_with(".DOC"))) base += "x";
  const std::string path = sys::NativePath(d_->folder + base);
  std::string why;
  const std::string xml = ReadPart(path, "word/document.xml", why);
  pugi::xml_document t;
  if (xml.empty() || !t.load_buffer(xml.data(), xml.size())) {
    lastError_ = "テンプレート " + fileName + " が読めません" + (why.empty() ? std::string() : " (" + why + ")");
    return;
  }
  pugi::xml_node tb = t.child("w:document").child("w:body");
  if (!tb) {
    lastError_ = "テンプレート " + fileName + " に本文がありません";
    return;
  }
  // Must be done while the texts are untouched: once a placeholder has been filled its name can no
  // longer be seen, and the ones not listed here are kept as text when the output ends.
  for (const pugi::xpath_node& x : tb.select_nodes(".//w:t")) CollectPlaceholders(x.node().text().get(), d_->placeholders);
  // The template's own page stands when the output sets none.
  if (!d_->paperSet) {
    d_->paperSet = true;
    const pugi::xml_node pg = tb.child("w:sectPr").child("w:pgSz");
    // From twips to mm: a width of 11906 gives 210.009 and is rounded to 210. A template without a
    // page size gives 0, falls out of the range below and leaves the paper as it is.
    const double w = pg.attribute("w:w").as_double() * 25.4 / 1440, h = pg.attribute("w:h").as_double() * 25.4 / 1440;
    if (w >= 50 && w <= 1000 && h >= 50 && h <= 1000) {
      d_->paperW = static_cast<int32_t>(std::lround(w));
      d_->paperH = static_cast<int32_t>(std::lround(h));
    }
  }
  // the block to follow, when asked for and found
  pugi::xml_node at;
  if (!afterText.empty() && d_->firstOfLast)
    for (pugi::xml_node n = d_->firstOfLast; n && !at; n = n.next_sibling()) {
      // The texts of the block are joined first, so that afterText is found even when it runs over
      // several runs.
      std::string text;
      ForEachText(n, n, [&](pugi::xml_node t) {
        text += t.text().get();
        return true;
      });
      if (text.find(afterText) != std::string::npos) at = n;
      if (n == d_->lastOfLast) break;
    }
  pugi::xml_node first, last;
  pugi::xml_node before = at;  // the block the template follows
  if (!before)
    for (pugi::xml_node n = d_->body.last_child(); n && !before; n = n.previous_sibling())
      if (std::string_view(n.name()) != "w:sectPr") before = n;
  for (pugi::xml_node n = tb.first_child(); n; n = n.next_sibling()) {
    // The template's section properties stay behind. EndOutput writes the document's own, and
    // these must stand once, at the end of the body.
    if (std::string_view(n.name()) == "w:sectPr") continue;
    // Each copy goes behind the copy before it. Putting all of them behind the found block would
    // turn their order round.
    last = at ? d_->body.insert_copy_after(n, last ? last : at) : d_->body.append_copy(n);
    if (!first) first = last;
  }
  // A line right below a table keeps off its bottom rule.
  if (before && first && std::string_view(before.name()) == "w:tbl" && std::string_view(first.name()) == "w:p")
    AirAbove(first, 120);
  d_->firstOfLast = first;
  d_->lastOfLast = last;
  d_->lastName = fileName;
  ++d_->insertions;
}

// Replaces the tag wherever it occurs in the last template and returns how often. With wildcard
// set, a tag not ending in "_*#" is still searched for exactly as it is written.
int32_t KorvelWord::ReplaceTag(const std::string& tag, const std::string& value, bool wildcard, int32_t) {
  if (!Go() || !d_->firstOfLast) return 0;
  if (wildcard && (tag.size() < 4 || !tag.ends_with("_*#"))) wildcard = false;
  int32_t n = 0;
  ForEachText(d_->firstOfLast, d_->lastOfLast, [&](pugi::xml_node t) {
    std::string s = t.text().get();
    size_t len = 0;
    bool changed = false;
    // The search goes on behind the value just put in, so a value that holds the tag itself ("#a#"
    // replaced by "#a#1") is not replaced again and the loop ends.
    for (size_t at = FindTag(s, tag, wildcard, 0, len); at != std::string::npos;
         at = FindTag(s, tag, wildcard, at + value.size(), len)) {
      s.replace(at, len, value);
      ++n;
      changed = true;
    }
    if (changed) SetText(t, s);
    return true;
  });
  // The watcher hears of tags that were not found too, with n 0. The insertion number tells two
  // insertions of the same template apart.
  if (FillWatch) FillWatch(d_->lastName, d_->insertions, tag, n);
  return n;
}

// With every 0 only the first occurrence in document order is replaced, so repeated calls with the
// same tag fill its places one after the other. Any other value replaces them all.
int32_t KorvelWord::ReplaceText(const std::string& tag, const std::string& value, int32_t every) {
  if (!Go() || !d_->firstOfLast) return 0;
  if (every != 0) return ReplaceTag(tag, value, false);
  int32_t n = 0;
  ForEachText(d_->firstOfLast, d_->lastOfLast, [&](pugi::xml_node t) {
    std::string s = t.text().get();
    const size_t at = s.find(tag);
    if (at == std::string::npos) return true;
    s.replace(at, tag.size(), value);
    SetText(t, s);
    n = 1;
    return false;
  });
  if (FillWatch) FillWatch(d_->lastName, d_->insertions, tag, n);
  return n;
}

// Puts a picture where the tag stands. The file is read before the tag is looked for, so an
// unreadable picture raises errPicture even when the template has no place for it.
void KorvelWord::InsertPicture(const std::string& tag, const std::string& file, double widthMm, double heightMm) {
  if (!Go() || !d_->firstOfLast) return;
  const std::string bytes = ReadPicture(sys::NativePath(file));
  const std::string ext = ImageExt(file, bytes);
  if (ext.empty()) throw vb::VbError(errPicture, "KorvelWord", "図 " + file + " が読めません。");
  pugi::xml_node found;
  ForEachText(d_->firstOfLast, d_->lastOfLast, [&](pugi::xml_node t) {
    if (std::string(t.text().get()).find(tag) == std::string::npos) return true;
    found = t;
    return false;
  });
  if (FillWatch) FillWatch(d_->lastName, d_->insertions, tag, found ? 1 : 0);
  if (!found) return;
  std::string s = found.text().get();
  // Only the tag goes. The picture gets a run of its own behind this one, so text that followed
  // the tag in the same run comes to stand before the picture.
  s.erase(s.find(tag), tag.size());
  SetText(found, s);
  // The same number makes the file name, the drawing ids and the relationship id. EndOutput
  // derives "rIdImg" plus the list position plus 1 again, and the two have to agree.
  const int id = static_cast<int>(d_->images.size()) + 1;
  const std::string media = "image" + std::to_string(id) + "." + ext;
  d_->images.push_back({media, bytes});
  // Drawing sizes are in EMU, 36000 to the mm: 50 mm are 1800000. The picture is stretched to the
  // given size, whatever its own proportions.
  const long long cx = static_cast<long long>(widthMm * 36000), cy = static_cast<long long>(heightMm * 36000);
  const std::string rid = "rIdImg" + std::to_string(id);
  const std::string xml =
      "<w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"" +
      std::to_string(cx) + "\" cy=\"" + std::to_string(cy) + "\"/><wp:docPr id=\"" + std::to_string(id) +
      "\" name=\"Picture " + std::to_string(id) +
      "\"/><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic>"
      "<pic:nvPicPr><pic:cNvPr id=\"" + std::to_string(id) + "\" name=\"" + media +
      "\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed=\"" + rid +
      "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"" +
      std::to_string(cx) + "\" cy=\"" + std::to_string(cy) +
      "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData>"
      "</a:graphic></wp:inline></w:drawing></w:r>";
  pugi::xml_document frag;
  // The outer element only gives the fragment its prefixes. The run inside it is what gets copied,
  // and it takes the declarations of the document's root from then on.
  const std::string wrapped = "<x xmlns:w=\"" + std::string(kW) + "\" xmlns:r=\"" + kR +
                              "\" xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
                              "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
                              "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">" +
                              xml + "</x>";
  frag.load_string(wrapped.c_str());
  pugi::xml_node run = found.parent();
  run.parent().insert_copy_after(frag.first_child().first_child(), run);
}

// Fills rows of the last table, beginning at row firstRow (from 1), with up to count row objects
// taken after the first skip of them; n is the number of values in each object. Rows the table
// lacks are added at its end in the likeness of the fill row.
void KorvelWord::FillTable(const std::vector<const IRowObject*>& rows, int32_t n, int32_t count, int32_t firstRow,
                           int32_t skip) {
  if (!Go()) return;
  pugi::xml_node tbl = d_->LastTable();
  if (!tbl) throw vb::VbError(errNoTable, "KorvelWord", "表がありません。");
  std::vector<pugi::xml_node> trs;
  for (pugi::xml_node tr : tbl.children("w:tr")) trs.push_back(tr);
  if (trs.empty()) throw vb::VbError(errNoTable, "KorvelWord", "表に行がありません。");
  // A firstRow outside the table is brought to its nearest row, so there is a row to copy from in
  // any case.
  const pugi::xml_node proto = trs[static_cast<size_t>(std::clamp<int32_t>(firstRow - 1, 0, static_cast<int32_t>(trs.size()) - 1))];
  // Which values each cell of the fill row takes; its slot texts go.
  std::vector<std::vector<Slot>> cells;
  int32_t next = 1;
  for (pugi::xml_node tc : proto.children("w:tc")) {
    std::string text;
    for (const pugi::xpath_node& t : tc.select_nodes(".//w:t")) text += t.node().text().get();
    std::vector<Slot> slots = ParseSlots(text);
    if (slots.empty()) {
      // A cell without slots takes the next number: after a cell "{3}{4^}" it takes 5, and the
      // first cell of the row takes 1.
      slots.push_back({next, false});
    } else {
      for (const pugi::xpath_node& t : tc.select_nodes(".//w:t")) t.node().text().set("");
    }
    next = slots.back().column + 1;
    cells.push_back(std::move(slots));
  }
  // The row is copied after its slot texts were cleared and before it is filled. Copied later,
  // each added row would bring the values of the first one along.
  pugi::xml_document keep;
  keep.append_copy(proto);
  for (int32_t k = 0; k < count; ++k) {
    const int32_t src = skip + k;
    // Ends the filling at the end of the list or at the first null entry, even if count asks for
    // more.
    if (src < 0 || src >= static_cast<int32_t>(rows.size()) || !rows[static_cast<size_t>(src)]) break;
    // With firstRow 2 in a table of two rows, the first object goes into the existing row (index
    // 1) and the second into an added one (index 2).
    const size_t ri = static_cast<size_t>(std::max(0, firstRow - 1 + k));
    while (trs.size() <= ri) trs.push_back(tbl.append_copy(keep.first_child()));
    std::vector<pugi::xml_node> tcs;
    for (pugi::xml_node tc : trs[ri].children("w:tc")) tcs.push_back(tc);
    const IRowObject& row = *rows[static_cast<size_t>(src)];
    for (size_t c = 0; c < tcs.size() && c < cells.size(); ++c) {
      bool filled = false;
      pugi::xml_node p = tcs[c].child("w:p");
      if (!p) p = tcs[c].append_child("w:p");
      pugi::xml_document rp;
      // The look of the first run is kept before the runs are removed, and each new run gets a
      // copy of it. A paragraph without runs gives its values empty properties.
      if (pugi::xml_node rpr = p.child("w:r").child("w:rPr")) rp.append_copy(rpr);
      for (const Slot& sl : cells[c]) {
        for (int32_t i = 0; i < n; ++i) {
          if (row.Colums(i) != sl.column) continue;
          // The old runs go when the first value arrives and not earlier, so a cell for which the
          // row object has no value keeps what it holds. The further slots of the cell are then
          // added behind.
          if (!filled) {
            while (pugi::xml_node r = p.child("w:r")) p.remove_child(r);
            filled = true;
          }
          pugi::xml_node r = p.append_child("w:r");
          pugi::xml_node rpr = rp.first_child() ? r.append_copy(rp.first_child()) : r.append_child("w:rPr");
          if (sl.raised) rpr.append_child("w:vertAlign").append_attribute("w:val") = "superscript";
          SetText(r.append_child("w:t"), row.Values(i));
        }
      }
    }
  }
}

namespace {
// Sets one edge: -1 is the top, -2 the left, -3 the bottom, any other number the right. The width
// is in eighths of a point, so 4 is half a point. An edge already there is written over, with its
// old attributes cleared first so that none are left beside the new ones.
void Border(pugi::xml_node holder, const char* tag, int32_t side, int32_t width) {
  const char* name = side == -1 ? "w:top" : side == -3 ? "w:bottom" : side == -2 ? "w:left" : "w:right";
  pugi::xml_node b = holder.child(tag);
  if (!b) b = holder.append_child(tag);
  pugi::xml_node e = b.child(name);
  if (!e) e = b.append_child(name);
  e.remove_attributes();
  e.append_attribute("w:val") = "single";
  e.append_attribute("w:sz") = std::to_string(width).c_str();
  e.append_attribute("w:space") = "0";
  e.append_attribute("w:color") = "000000";
}
}  // namespace

// Sets one edge on each cell of a row, counted from 1. A table must be there, or errNoTable is
// raised; a row number outside it changes nothing.
void KorvelWord::SetRowBorder(int32_t row, int32_t side, int32_t width) {
  if (!Go()) return;
  pugi::xml_node tbl = d_->LastTable();
  if (!tbl) throw vb::VbError(errNoTable, "KorvelWord", "表がありません。");
  int32_t i = 0;
  for (pugi::xml_node tr : tbl.children("w:tr")) {
    if (++i != row) continue;
    for (pugi::xml_node tc : tr.children("w:tc")) {
      pugi::xml_node pr = tc.child("w:tcPr");
      // Cell properties must come before the cell's content, hence the prepend.
      if (!pr) pr = tc.prepend_child("w:tcPr");
      Border(pr, "w:tcBorders", side, width);
    }
  }
}

// Sets an outer edge of the whole table. Borders that SetRowBorder put on cells go before these
// where both apply.
void KorvelWord::SetTableBorder(int32_t side, int32_t width) {
  if (!Go()) return;
  pugi::xml_node tbl = d_->LastTable();
  if (!tbl) throw vb::VbError(errNoTable, "KorvelWord", "表がありません。");
  pugi::xml_node pr = tbl.child("w:tblPr");
  if (!pr) pr = tbl.prepend_child("w:tblPr");
  Border(pr, "w:tblBorders", side, width);
}

void KorvelWord::BreakTableAfterRow(int32_t) {}

void KorvelWord::CopyInsertTableRows(int32_t row, int32_t count) {
  if (!Go() || count <= 0) return;
  pugi::xml_node tbl = d_->LastTable();
  pugi::xml_node tr;
  int32_t n = 0;
  for (pugi::xml_node t : tbl.children("w:tr"))
    if (++n == row) tr = t;
  // A body without a table ends here too: it has no rows, so none was found.
  if (!tr) throw vb::VbError(errNoTable, "KorvelWord", "表に行がありません。");
  // Each copy goes right below the original and the copies are alike, so their order does not
  // matter. What the row already holds is copied with it, so a row meant as a pattern has to be
  // copied before it is filled.
  for (int32_t k = 0; k < count; ++k) tbl.insert_copy_after(tr, tr);
}

// Removes a row, counted from 1. Unlike the copying above, a row or table that does not exist is
// passed over without an error.
void KorvelWord::DeleteTableRow(int32_t row) {
  if (!Go()) return;
  pugi::xml_node tbl = d_->LastTable();
  int32_t n = 0;
  for (pugi::xml_node t : tbl.children("w:tr"))
    if (++n == row) {
      tbl.remove_child(t);
      // The loop must end here, since its iterator stands on the row just removed.
      return;
    }
}

// Can be asked in any state, also before the first output; without a table the count is 0.
int32_t KorvelWord::TableRowCount() const {
  pugi::xml_node tbl = d_->LastTable();
  int32_t n = 0;
  for (pugi::xml_node tr : tbl.children("w:tr")) {
    (void)tr;
    ++n;
  }
  return n;
}

int32_t KorvelWord::TableCount() const {
  int32_t n = 0;
  for (pugi::xml_node c = d_->body.first_child(); c; c = c.next_sibling())
    if (std::string_view(c.name()) == "w:tbl") ++n;
  return n;
}

namespace {

// The last block of a body, past its section properties.
pugi::xml_node LastBlock(pugi::xml_node body) {
  pugi::xml_node last = body.last_child();
  while (last && std::string_view(last.name()) == "w:sectPr") last = last.previous_sibling();
  return last;
}

// A paragraph that holds a page break and nothing else.
bool IsPageBreak(pugi::xml_node p) {
  if (!p || std::string_view(p.name()) != "w:p") return false;
  // This is the shape that NewPage and WriteTemplate give a break: one run that begins with it and
  // no second run.
  const pugi::xml_node r = p.child("w:r");
  const pugi::xml_node br = r.child("w:br");
  return br && std::string_view(br.attribute("w:type").value()) == "page" && !r.next_sibling("w:r");
}

// A paragraph that shows nothing: no text but blanks (the full-width one
// too, which lays out the columns of a list's row) and the templates'
// placeholders still unfilled (which go at the end), no break, picture or
// section end.
bool IsBlankLine(pugi::xml_node p, const std::set<std::string>& placeholders) {
  if (!p || std::string_view(p.name()) != "w:p") return false;
  for (const char* shown : {"w:br", "w:drawing", "w:pict", "w:object", "w:sectPr", "w:fldSimple"})
    if (p.find_node([&](pugi::xml_node n) { return std::string_view(n.name()) == shown; })) return false;
  bool blank = true;
  ForEachText(p, p, [&](pugi::xml_node t) {
    const std::string text = StripPlaceholders(t.text().get(), placeholders);
    for (size_t i = 0; i < text.size() && blank; ++i) {
      if (text[i] == ' ' || text[i] == '\t') continue;
      // The full-width blank is three bytes in UTF-8. Two are skipped here and the third by the
      // loop's own step.
      if (text.compare(i, 3, "\xE3\x80\x80") == 0) {
        i += 2;
        continue;
      }
      blank = false;
    }
    return blank;
  });
  return blank;
}

}  // namespace

// An empty document counts as the start of a page, so a caller that asks first does not open it
// with an empty page.
bool KorvelWord::AtPageStart() const {
  const pugi::xml_node last = LastBlock(d_->body);
  return !last || IsPageBreak(last);
}

void KorvelWord::DropTrailingBlankLines() {
  if (!Go()) return;
  // Each round looks at the new last block and stops at a table, a break or a line with text; an
  // empty body stops it as well.
  for (pugi::xml_node last = LastBlock(d_->body); IsBlankLine(last, d_->placeholders); last = LastBlock(d_->body)) {
    // The test for the first block must come first. In a template of one block both ends are the
    // same node, and its loss leaves nothing to fill; otherwise the range only becomes one block
    // shorter.
    if (last == d_->firstOfLast) d_->firstOfLast = d_->lastOfLast = pugi::xml_node();
    else if (last == d_->lastOfLast) d_->lastOfLast = last.previous_sibling();
    d_->body.remove_child(last);
  }
}

void KorvelWord::DropTrailingPageBreaks() {
  if (!Go()) return;
  // Several breaks in a row go together, so the document does not end with empty pages.
  for (pugi::xml_node last = LastBlock(d_->body); IsPageBreak(last); last = LastBlock(d_->body)) {
    // A template that ended in the break is no longer there to fill.
    if (last == d_->firstOfLast || last == d_->lastOfLast) d_->firstOfLast = d_->lastOfLast = pugi::xml_node();
    d_->body.remove_child(last);
  }
}

// The break is put behind the range of the last template and does not join it, so that template
// can still be filled afterwards.
void KorvelWord::NewPage() {
  if (!Go()) return;
  d_->body.append_child("w:p").append_child("w:r").append_child("w:br").append_attribute("w:type") = "page";
}

void KorvelWord::LineFeed(int32_t count) {
  if (!Go()) return;
  // At most 100 lines are added, whatever count asks for.
  for (int32_t i = 0; i < count && i < 100; ++i) d_->body.append_child("w:p");
}

void KorvelWord::SetPageNumbers(int32_t on, int32_t) {
  if (Go()) d_->pageNumbers = on != 0;
}

void KorvelWord::SetPageSetup(int32_t top, int32_t bottom, int32_t left, int32_t right, int32_t header,
                              int32_t footer, int32_t width, int32_t height) {
  if (!Go()) return;
  const int32_t v[6] = {top, bottom, left, right, header, footer};
  for (int i = 0; i < 6; ++i) d_->margins[i] = std::clamp(v[i], 0, 200);
  // Paper is taken over only when both sides are in range. Otherwise paperSet stays as it was, and
  // if it was not set the first template's page size still applies. The margins are set in either
  // case, each held between 0 and 200 mm.
  if (width >= 50 && width <= 1000 && height >= 50 && height <= 1000) {
    d_->paperW = width;
    d_->paperH = height;
    d_->paperSet = true;
  }
}

// Gives the document up without writing a file. After code 2 the calls still to come do nothing,
// so a caller can run to its end; after any other code they raise errNoDocument.
void KorvelWord::AbortOutput(int32_t code) {
  if (state_ != StateWriting && state_ != StateBusy) return;
  d_->Reset();
  state_ = code == 2 ? StateStopped : StateIdle;
}

// Finishes the document and writes it, or closes an inner BeginOutput. An output that could not be
// written goes back to idle here without an error, so that the next one can begin.
void KorvelWord::EndOutput() {
  if (state_ == StateBusy) {
    state_ = StateWriting;
    return;
  }
  if (state_ != StateWriting) {
    if (state_ == StateCannotWrite) state_ = StateIdle;
    return;
  }
  Impl& d = *d_;
  // alternative placeholders that were not filled must not show
  for (const pugi::xpath_node& x : d.body.select_nodes(".//w:t")) {
    const std::string s = x.node().text().get();
    // Texts without a '#' are left alone. In the others only the names the templates brought in
    // are removed, so a '#' from a filled value stays.
    if (s.find('#') != std::string::npos) SetText(x.node(), StripPlaceholders(s, d.placeholders));
  }
  // From mm to twips, rounded: 210 mm are 11905.51, plus 0.5 and cut gives 11906.
  auto tw = [](int32_t mm) { return std::to_string(static_cast<long long>(mm * 1440.0 / 25.4 + 0.5)); };
  // The section properties must be the last child of the body, so they are added when no more
  // blocks can come. Inside them the footer reference stands before page size and margins, as the
  // schema asks.
  pugi::xml_node sect = d.body.append_child("w:sectPr");
  if (d.pageNumbers) {
    pugi::xml_node f = sect.append_child("w:footerReference");
    f.append_attribute("w:type") = "default";
    f.append_attribute("r:id") = "rIdFooter";
  }
  pugi::xml_node pg = sect.append_child("w:pgSz");
  pg.append_attribute("w:w") = tw(d.paperW).c_str();
  pg.append_attribute("w:h") = tw(d.paperH).c_str();
  if (d.paperW > d.paperH) pg.append_attribute("w:orient") = "landscape";
  pugi::xml_node m = sect.append_child("w:pgMar");
  m.append_attribute("w:top") = tw(d.margins[0]).c_str();
  m.append_attribute("w:bottom") = tw(d.margins[1]).c_str();
  m.append_attribute("w:left") = tw(d.margins[2]).c_str();
  m.append_attribute("w:right") = tw(d.margins[3]).c_str();
  m.append_attribute("w:header") = tw(d.margins[4]).c_str();
  m.append_attribute("w:footer") = tw(d.margins[5]).c_str();
  m.append_attribute("w:gutter") = "0";

  std::vector<PackagePart> parts;
  std::vector<std::string> exts;
  std::string rels =
      R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
      R"(<Relationship Id="rIdStyles" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)";
  if (d.pageNumbers)
    rels += R"(<Relationship Id="rIdFooter" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer" Target="footer1.xml"/>)";
  for (size_t i = 0; i < d.images.size(); ++i) {
    rels += "<Relationship Id=\"rIdImg" + std::to_string(i + 1) +
            "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" Target=\"media/" +
            d.images[i].name + "\"/>";
    // From "image1.png" this takes "png". Each extension is listed once, as ContentTypes needs it.
    const std::string e = d.images[i].name.substr(d.images[i].name.find('.') + 1);
    if (std::find(exts.begin(), exts.end(), e) == exts.end()) exts.push_back(e);
  }
  rels += "</Relationships>";
  parts.push_back({"[Content_Types].xml", ContentTypes(exts, d.pageNumbers)});
  parts.push_back({"_rels/.rels", kRootRels});
  // Printing the root element leaves out the XML declaration, so it is put in front by hand.
  parts.push_back({"word/document.xml", std::string(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)") +
                                            Xml(d.doc.child("w:document"))});
  parts.push_back({"word/styles.xml", kStyles});
  parts.push_back({"word/_rels/document.xml.rels", rels});
  // A footer has four traces: the reference in the section, the relationship, the content type and
  // this part. They all hang on the same flag, because one without the others makes a damaged
  // document.
  if (d.pageNumbers) parts.push_back({"word/footer1.xml", kFooter});
  for (const auto& img : d.images) parts.push_back({"word/media/" + img.name, img.bytes});

  std::string target = OutputPath;
  if (target.empty()) {
    static int n = 0;
    // The counter runs for the whole process, so later reports do not write over earlier ones. It
    // is raised before its value is used: the first name has no number and the second has a 2.
    target = sys::UserTempFolder() + "報告書" + (n++ ? std::to_string(n) : std::string()) + ".docx";
  }
  // Set before the writing, which may throw: the object is then ready for a new output, and
  // written_ stays empty as BeginOutput left it.
  state_ = StateIdle;
  WritePackage(target, parts);
  written_ = target;
}

// The text of all paragraphs in document order, those in table cells included, with a line end
// after each. Placeholders not yet filled show as they are.
std::string KorvelWord::PlainText() const {
  std::string out;
  for (const pugi::xpath_node& p : d_->body.select_nodes(".//w:p")) {
    for (const pugi::xpath_node& t : p.node().select_nodes(".//w:t")) out += t.node().text().get();
    out += '\n';
  }
  return out;
}

// Estimates the width of a text without asking for a font: a full-width character is as wide as
// the size, Latin letters and digits are 0.6 of it. At size 10 "鉄筋 D" gives 10 + 10 + 4 + 6 = 30
// pt.
double TextWidthPt(const std::string& s, double size) {
  double w = 0;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The first byte tells the length of a UTF-8 character. A character cut off at the end of the
    // text carries i past the end, and the loop stops.
    const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    bool full = n >= 3;
    // Two-byte characters from U+0370 on, such as Greek letters, count as full width; accented
    // Latin letters below that count as 0.6.
    if (n == 2 && i + 1 < s.size()) full = ((c & 0x1F) << 6 | (static_cast<unsigned char>(s[i + 1]) & 0x3F)) >= 0x370;
    // The half-width katakana (U+FF61 to U+FF9F) take half a square.
    const bool halfKana = n == 3 && i + 2 < s.size() && c == 0xEF &&
                          ((static_cast<unsigned char>(s[i + 1]) == 0xBD && static_cast<unsigned char>(s[i + 2]) >= 0xA1) ||
                           static_cast<unsigned char>(s[i + 1]) == 0xBE);
    const bool narrow = n == 1 && std::string_view(" ()[]/.,:;'|!il").find(static_cast<char>(c)) != std::string_view::npos;
    const bool wide = n == 1 && std::string_view("mwMW").find(static_cast<char>(c)) != std::string_view::npos;
    // Half-width katakana must be asked for first, since they have three bytes and would pass as
    // full width.
    w += halfKana ? size * 0.5 : full ? size : narrow ? size * 0.4 : wide ? size : size * 0.6;
    i += n;
  }
  return w;
}

namespace {

// The width of a head's text: "^{...}" at the exponent's size.
double HeadWidthPt(const std::string& text, double size) {
  double pt = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t a = text.find("^{", i);
    const size_t b = a == std::string::npos ? a : text.find('}', a + 2);
    // As in AddRuns, a "^{" without its brace is plain text, so what is measured is what gets
    // written.
    if (b == std::string::npos) {
      pt += TextWidthPt(text.substr(i), size);
      break;
    }
    // The exponent counts at 0.65 of the size: "m^{2}" at 10 pt is 10 for the wide m and 3.9 for
    // the 2, together 13.9.
    pt += TextWidthPt(text.substr(i, a - i), size) + TextWidthPt(text.substr(a + 2, b - a - 2), size * 0.65);
    i = b + 1;
  }
  return pt;
}

// A head cell's lines and size: the whole text at the cell's size when it
// fits the column; else, for a head of several words, its words gathered on
// lines at its blanks, at the size at which the widest word fits (a word
// broken at the column's edge reads "主鉄/筋"); else the one line set
// smaller. A fit that would take it below 55 % keeps the cell's size.
struct HeadFit {
  double size;
  std::vector<std::string> lines;
};
HeadFit FitHead(const std::string& text, double size, double widthMm) {
  // The style's cell margins, and a little for a bold face.
  const double room = (widthMm * 72.0 / 25.4 - 2 * 57 / 20.0) * 0.95;
  const double pt = HeadWidthPt(text, size);
  if (pt <= room || room <= 0 || pt <= 0) return {size, {text}};
  std::vector<std::string> words;
  // Words are split at ordinary blanks. A full-width blank is no separator here and keeps its
  // neighbours together.
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  if (words.size() > 1) {
    double widest = 0;
    for (const std::string& w : words) widest = std::max(widest, HeadWidthPt(w, size));
    const double k = std::min(1.0, room / widest);
    if (k >= 0.55) {
      // Rounded down to half a point, as Word knows no finer step and rounding up could make the
      // widest word too wide again; 5 pt is the least.
      const double s = k < 1 ? std::max(5.0, std::floor(size * k * 2) / 2) : size;
      HeadFit f{s, {}};
      for (const std::string& w : words) {
        // Each line takes words as long as they fit, the blank between them counted. The first
        // word opens a line without a test.
        if (!f.lines.empty() && HeadWidthPt(f.lines.back() + " " + w, s) <= room) f.lines.back() += " " + w;
        else f.lines.push_back(w);
      }
      return f;
    }
  }
  if (room / pt < 0.55) return {size, {text}};
  return {std::max(5.0, std::floor(size * room / pt * 2) / 2), {text}};
}

}  // namespace

// Writes a template file in one go, independent of any KorvelWord object. It packs no footer or
// pictures, and raises errWrite when the file cannot be written.
void WriteTemplate(const std::vector<TemplateBlock>& blocks, const std::string& path, int32_t paperW,
                   int32_t paperH) {
  pugi::xml_document doc;
  doc.load_string(EmptyDocument().c_str());
  pugi::xml_node body = doc.child("w:document").child("w:body");
  auto twips = [](double mm) { return std::to_string(static_cast<long long>(mm * 1440.0 / 25.4 + 0.5)); };
  for (const TemplateBlock& b : blocks) {
    if (!b.isTable) {
      // As the documents break their pages: a paragraph that holds the break alone.
      if (b.paragraph.pageBreakBefore)
        body.append_child("w:p").append_child("w:r").append_child("w:br").append_attribute("w:type") = "page";
      pugi::xml_node p = body.append_child("w:p");
      if (b.paragraph.align) {
        p.append_child("w:pPr").append_child("w:jc").append_attribute("w:val") =
            b.paragraph.align == 1 ? "center" : "right";
      }
      // An empty paragraph gets no run and serves as a blank line.
      if (!b.paragraph.text.empty()) AddRuns(p, b.paragraph.text, b.paragraph.size, b.paragraph.bold);
      continue;
    }
    pugi::xml_node tbl = body.append_child("w:tbl");
    pugi::xml_node pr = tbl.append_child("w:tblPr");
    pr.append_child("w:tblW").append_attribute("w:w") = "0";
    pugi::xml_node bd = pr.append_child("w:tblBorders");
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
      pugi::xml_node e = bd.append_child(side);
      e.append_attribute("w:val") = "single";
      e.append_attribute("w:sz") = "4";
      e.append_attribute("w:space") = "0";
      e.append_attribute("w:color") = "000000";
    }
    // The cell margins the heads are fitted to, on the table itself: not
    // every reader takes them from the default table style.
    pugi::xml_node mar = pr.append_child("w:tblCellMar");
    for (const char* side : {"w:left", "w:right"}) {
      pugi::xml_node m = mar.append_child(side);
      m.append_attribute("w:w") = "57";
      m.append_attribute("w:type") = "dxa";
    }
    pugi::xml_node grid = tbl.append_child("w:tblGrid");
    for (double w : b.table.widthsMm) grid.append_child("w:gridCol").append_attribute("w:w") = twips(w).c_str();
    // A column without a given width counts as 20 mm, both for its cells and for fitting the
    // heads.
    auto width = [&](size_t c) { return c < b.table.widthsMm.size() ? b.table.widthsMm[c] : 20; };
    for (size_t r = 0; r < b.table.rows.size(); ++r) {
      pugi::xml_node tr = tbl.append_child("w:tr");
      pugi::xml_node last;
      int span = 1;
      double spanWidth = 0;
      for (size_t c = 0; c < b.table.rows[r].size(); ++c) {
        // "<" joins this column to the cell on its left. At the start of a row there is no such
        // cell, as last is null for each new row, and the sign is written as text.
        if (b.table.rows[r][c] == "<" && last) {
          // one cell over this column and the ones before it
          spanWidth += width(c);
          pugi::xml_node tcpr = last.child("w:tcPr");
          tcpr.child("w:tcW").attribute("w:w") = twips(spanWidth).c_str();
          pugi::xml_node gs = tcpr.child("w:gridSpan");
          // The span has to stand right after the width among the cell properties. The first "<"
          // makes it 2, each further one adds 1, and the width grows to the sum of the columns.
          if (!gs) gs = tcpr.insert_child_after("w:gridSpan", tcpr.child("w:tcW"));
          gs.remove_attributes();
          gs.append_attribute("w:val") = std::to_string(++span).c_str();
          continue;
        }
        pugi::xml_node tc = tr.append_child("w:tc");
        pugi::xml_node tcpr = tc.append_child("w:tcPr");
        pugi::xml_node tcw = tcpr.append_child("w:tcW");
        tcw.append_attribute("w:w") = twips(width(c)).c_str();
        tcw.append_attribute("w:type") = "dxa";
        pugi::xml_node p = tc.append_child("w:p");
        std::string text = b.table.rows[r][c];
        // ">" first: the cell's text is set right (amounts).
        if (!text.empty() && text[0] == '>') {
          text.erase(0, 1);
          p.append_child("w:pPr").append_child("w:jc").append_attribute("w:val") = "right";
        }
        const bool head = r == 0 && b.table.headerBold;
        double across = width(c);  // with the columns it spans
        // The head is fitted when its cell is made, before the "<" entries behind it are reached,
        // so they are counted ahead here. Otherwise a head over three columns would be squeezed
        // into the first.
        for (size_t k = c + 1; k < b.table.rows[r].size() && b.table.rows[r][k] == "<"; ++k) across += width(k);
        // A head with a '#' may hold a placeholder, whose text is not known yet, so it is not
        // fitted and keeps the cell size on one line.
        const HeadFit fit = head && text.find('#') == std::string::npos ? FitHead(text, b.table.cellSize, across)
                                                                         : HeadFit{b.table.cellSize, {text}};
        for (size_t k = 0; k < fit.lines.size(); ++k) {
          pugi::xml_node line = p;
          if (k > 0) {
            line = tc.append_child("w:p");
            // Further lines of a head take the alignment of the first, so a head set right stays
            // right on all its lines.
            if (pugi::xml_node ppr = p.child("w:pPr")) line.append_copy(ppr);
          }
          AddRuns(line, fit.lines[k], fit.size, head);
        }
        last = tc;
        span = 1;
        spanWidth = width(c);
      }
    }
  }
  pugi::xml_node sect = body.append_child("w:sectPr");
  // InsertTemplate reads this size back and gives it to the document when nothing else has set the
  // paper.
  pugi::xml_node pg = sect.append_child("w:pgSz");
  pg.append_attribute("w:w") = twips(paperW).c_str();
  pg.append_attribute("w:h") = twips(paperH).c_str();
  if (paperW > paperH) pg.append_attribute("w:orient") = "landscape";
  std::vector<PackagePart> parts{
      {"[Content_Types].xml", ContentTypes({}, false)},
      {"_rels/.rels", kRootRels},
      {"word/document.xml",
       std::string(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)") + Xml(doc.child("w:document"))},
      {"word/styles.xml", kStyles},
      {"word/_rels/document.xml.rels",
       R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
       R"(<Relationship Id="rIdStyles" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>)"},
  };
  WritePackage(path, parts);
}

}  // namespace word
