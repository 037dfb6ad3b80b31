#include "platform/xml/xml.h"

#include "platform/system/system.h"
#include "platform/vb/utf8.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace xml {

namespace {

constexpr const char* kSource = "xml";
// Exchange files are a few megabytes at most; this bounds what a damaged
// or hostile file can make us allocate.
constexpr uintmax_t kMaxFileBytes = 256u * 1024u * 1024u;

[[noreturn]] void Raise(int32_t number, std::string text) { throw vb::VbError(number, kSource, std::move(text)); }

pugi::xml_node N(pugi::xml_node_struct* n) { return pugi::xml_node(n); }

bool IEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool IsUtf8Name(std::string_view e) { return e.empty() || IEquals(e, "UTF-8") || IEquals(e, "UTF8") || IEquals(e, "US-ASCII") || IEquals(e, "ASCII"); }

// The value of encoding="..." in declaration data (blanks around "=" allowed).
std::string EncodingFromDeclData(std::string_view data) {
  size_t p = 0;
  while ((p = data.find("encoding", p)) != std::string_view::npos) {
    size_t q = p + 8;
    while (q < data.size() && std::isspace(static_cast<unsigned char>(data[q]))) ++q;
    if (q < data.size() && data[q] == '=') {
      ++q;
      while (q < data.size() && std::isspace(static_cast<unsigned char>(data[q]))) ++q;
      if (q < data.size() && (data[q] == '"' || data[q] == '\'')) {
        char quote = data[q];
        size_t end = data.find(quote, q + 1);
        if (end != std::string_view::npos) return std::string(data.substr(q + 1, end - q - 1));
      }
    }
    p += 8;
  }
  return "";
}

// The encoding declared at the start of raw bytes, "" when none.
std::string DeclaredEncoding(std::string_view bytes) {
  if (bytes.substr(0, 5) != "<?xml") return "";
  size_t end = bytes.find("?>");
  if (end == std::string_view::npos || end > 1024) return "";
  return EncodingFromDeclData(bytes.substr(5, end - 5));
}

// UTF-16 as a parser finds it before the declaration: by its byte-order
// mark, or without one by "<?" in two-byte units. 1 little-endian, 2
// big-endian, 0 not UTF-16.
int Utf16Order(std::string_view b) {
  if (b.substr(0, 2) == "\xFF\xFE" || b.substr(0, 4) == std::string_view("<\0?\0", 4)) return 1;
  if (b.substr(0, 2) == "\xFE\xFF" || b.substr(0, 4) == std::string_view("\0<\0?", 4)) return 2;
  return 0;
}

// The UTF-16 bytes (a byte-order mark dropped) as UTF-8; false for an odd
// byte count, a surrogate without its pair or a zero character.
bool Utf16ToUtf8(std::string_view b, int order, std::string& out) {
  if (b.size() % 2 != 0) return false;
  std::u16string units(b.size() / 2, u'\0');
  for (size_t k = 0; k < units.size(); ++k) {
    const auto first = static_cast<unsigned char>(b[2 * k]), second = static_cast<unsigned char>(b[2 * k + 1]);
    units[k] = static_cast<char16_t>(order == 1 ? second << 8 | first : first << 8 | second);
  }
  out.clear();
  out.reserve(b.size() / 2 * 3);
  bool lone = false;
  for (size_t i = !units.empty() && units[0] == 0xFEFF ? 1 : 0, len = 1; i < units.size(); i += len) {
    const char32_t cp = vb::detail::Utf16Decode(units, i, len, &lone);
    if (lone || cp == 0) return false;
    vb::detail::Utf8Append(out, cp);
  }
  return true;
}

// 1-based line and column (in characters) of a byte offset.
std::string Position(std::string_view text, ptrdiff_t offset) {
  size_t off = offset < 0 ? 0 : std::min(static_cast<size_t>(offset), text.size());
  size_t line = 1, col = 1;
  for (size_t i = 0; i < off; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++line;
      col = 1;
    } else if ((c & 0xC0) != 0x80) {
      ++col;
    }
  }
  return "行 " + std::to_string(line) + "、列 " + std::to_string(col);
}

std::string Hex(uint32_t cp) {
  static const char* d = "0123456789ABCDEF";
  std::string s;
  do {
    s.insert(s.begin(), d[cp & 15]);
    cp >>= 4;
  } while (cp);
  return s;
}

size_t Utf8Len(unsigned char b) {
  if (b < 0x80) return 1;
  if ((b & 0xE0) == 0xC0) return 2;
  if ((b & 0xF0) == 0xE0) return 3;
  if ((b & 0xF8) == 0xF0) return 4;
  return 1;
}

uint32_t Utf8Decode(std::string_view s) {
  unsigned char b = static_cast<unsigned char>(s[0]);
  if (s.size() == 1) return b;
  uint32_t cp = b & (0x7F >> s.size());
  for (size_t i = 1; i < s.size(); ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return cp;
}

// UTF-8 document text to CP932. Characters CP932 lacks become character
// references in text and attribute values (where XML reads them back);
// elsewhere (names, comments) they can only become '?'.
std::string EncodeCp932(const std::string& utf8) {
  std::string whole = vb::ToCP932(utf8);
  if (std::count(whole.begin(), whole.end(), '?') == std::count(utf8.begin(), utf8.end(), '?')) return whole;

  enum class St { Text, Tag, Attr, Comment, CData, Pi } st = St::Text;
  char quote = 0;
  std::string out;
  std::string_view s(utf8);
  size_t i = 0;
  auto starts = [&](std::string_view w) { return s.substr(i, w.size()) == w; };
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      switch (st) {
        case St::Text:
          if (starts("<!--")) st = St::Comment;
          else if (starts("<![CDATA[")) st = St::CData;
          else if (starts("<?")) st = St::Pi;
          else if (c == '<') st = St::Tag;
          break;
        case St::Tag:
          if (c == '"' || c == '\'') quote = static_cast<char>(c), st = St::Attr;
          else if (c == '>') st = St::Text;
          break;
        case St::Attr:
          if (c == static_cast<unsigned char>(quote)) st = St::Tag;
          break;
        case St::Comment:
          if (starts("-->")) { out += "-->"; i += 3; st = St::Text; continue; }
          break;
        case St::CData:
          if (starts("]]>")) { out += "]]>"; i += 3; st = St::Text; continue; }
          break;
        case St::Pi:
          if (starts("?>")) { out += "?>"; i += 2; st = St::Text; continue; }
          break;
      }
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    size_t len = std::min(Utf8Len(c), s.size() - i);
    std::string_view ch = s.substr(i, len);
    std::string enc = vb::ToCP932(ch);
    if (enc == "?" && (st == St::Text || st == St::Attr))
      out += "&#x" + Hex(Utf8Decode(ch)) + ";";
    else
      out += enc;
    i += len;
  }
  return out;
}

struct StringWriter : pugi::xml_writer {
  std::string out;
  void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

}  // namespace

bool IsCp932Encoding(std::string_view e) {
  for (std::string_view n : {"shift_jis", "shift-jis", "windows-31j", "cp932", "ms932", "sjis", "x-sjis", "ms_kanji"})
    if (IEquals(e, n)) return true;
  return false;
}

// -------------------------------------------------------------------- Node

Node::Type Node::type() const {
  if (!n_) return Type::Null;
  switch (N(n_).type()) {
    case pugi::node_document: return Type::Document;
    case pugi::node_element: return Type::Element;
    case pugi::node_pcdata: return Type::Text;
    case pugi::node_cdata: return Type::CData;
    case pugi::node_comment: return Type::Comment;
    case pugi::node_pi: return Type::ProcessingInstruction;
    case pugi::node_declaration: return Type::Declaration;
    default: return Type::Other;
  }
}

#define KV_NODE()                                                         \
  if (!n_) Raise(errNullNode, "XML ノードが設定されていません。"); \
  pugi::xml_node n = N(n_)

std::string Node::Name() const {
  KV_NODE();
  return n.name();
}

std::string Node::Value() const {
  KV_NODE();
  return n.value();
}

std::string Node::Text() const {
  KV_NODE();
  if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) return n.value();
  std::string out;
  struct Walker : pugi::xml_tree_walker {
    std::string* out;
    bool for_each(pugi::xml_node& x) override {
      if (x.type() == pugi::node_pcdata || x.type() == pugi::node_cdata) *out += x.value();
      return true;
    }
  } w;
  w.out = &out;
  n.traverse(w);
  return out;
}

void Node::SetText(std::string_view text) {
  KV_NODE();
  if (n.type() != pugi::node_element) {
    n.set_value(std::string(text).c_str());
    return;
  }
  while (n.first_child()) n.remove_child(n.first_child());
  if (!text.empty()) n.append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
}

Node Node::AppendElement(std::string_view name) {
  KV_NODE();
  if (name.empty()) Raise(vb::errInvalidCall, "要素名が空です。");
  pugi::xml_node c = n.append_child(std::string(name).c_str());
  if (!c) Raise(vb::errInvalidCall, "この位置には要素を追加できません。");
  return Node(c.internal_object());
}

Node Node::AppendText(std::string_view text) {
  KV_NODE();
  pugi::xml_node c = n.append_child(pugi::node_pcdata);
  if (!c) Raise(vb::errInvalidCall, "この位置にはテキストを追加できません。");
  c.set_value(std::string(text).c_str());
  return Node(c.internal_object());
}

void Node::RemoveChild(const Node& child) {
  KV_NODE();
  if (!child.n_ || !n.remove_child(N(child.n_))) Raise(vb::errInvalidCall, "子ノードではありません。");
}

std::string Node::Attribute(std::string_view name) const {
  KV_NODE();
  return n.attribute(std::string(name).c_str()).value();
}

bool Node::HasAttribute(std::string_view name) const {
  KV_NODE();
  return static_cast<bool>(n.attribute(std::string(name).c_str()));
}

void Node::SetAttribute(std::string_view name, std::string_view value) {
  KV_NODE();
  std::string nm(name);
  pugi::xml_attribute a = n.attribute(nm.c_str());
  if (!a) a = n.append_attribute(nm.c_str());
  if (!a) Raise(vb::errInvalidCall, "このノードには属性を設定できません。");
  a.set_value(std::string(value).c_str());
}

Node Node::Parent() const {
  KV_NODE();
  return Node(n.parent().internal_object());
}

Node Node::FirstChild() const {
  KV_NODE();
  return Node(n.first_child().internal_object());
}

Node Node::NextSibling() const {
  KV_NODE();
  return Node(n.next_sibling().internal_object());
}

std::vector<Node> Node::Children() const {
  KV_NODE();
  std::vector<Node> v;
  for (pugi::xml_node c : n.children()) v.push_back(Node(c.internal_object()));
  return v;
}

std::vector<Node> Node::ElementsByTagName(std::string_view name) const {
  KV_NODE();
  std::vector<Node> v;
  std::string nm(name);
  struct Walker : pugi::xml_tree_walker {
    const std::string* nm;
    std::vector<pugi::xml_node_struct*> found;
    bool for_each(pugi::xml_node& x) override {
      if (x.type() == pugi::node_element && (*nm == "*" || *nm == x.name())) found.push_back(x.internal_object());
      return true;
    }
  } w;
  w.nm = &nm;
  n.traverse(w);
  for (auto* p : w.found) v.push_back(Node(p));
  return v;
}

Node Node::SelectSingleNode(std::string_view xpath) const {
  for (const Node& x : SelectNodes(xpath)) return x;
  return Node();
}

std::vector<Node> Node::SelectNodes(std::string_view xpath) const {
  KV_NODE();
  std::vector<Node> v;
  try {
    pugi::xpath_query q(std::string(xpath).c_str());
    if (q.return_type() != pugi::xpath_type_node_set) Raise(errXPath, "XPath 式がノードを返しません: " + std::string(xpath));
    pugi::xpath_node_set set = q.evaluate_node_set(n);
    set.sort();
    for (const pugi::xpath_node& x : set)
      if (x.node()) v.push_back(Node(x.node().internal_object()));
  } catch (const pugi::xpath_exception& e) {
    Raise(errXPath, "XPath 式が正しくありません: " + std::string(xpath) + " (" + e.what() + ")");
  }
  return v;
}

#undef KV_NODE

// ---------------------------------------------------------------- Document

Document::Document() : doc_(std::make_unique<pugi::xml_document>()) {}
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

void Document::Clear() {
  if (!doc_) doc_ = std::make_unique<pugi::xml_document>();
  doc_->reset();
}

void Document::New(std::string_view encoding) {
  Clear();
  pugi::xml_node d = doc_->append_child(pugi::node_declaration);
  d.append_attribute("version").set_value("1.0");
  if (!encoding.empty()) d.append_attribute("encoding").set_value(std::string(encoding).c_str());
}

Node Document::AppendProcessingInstruction(std::string_view target, std::string_view data) {
  if (!doc_) Clear();
  pugi::xml_node p = doc_->append_child(pugi::node_pi);
  p.set_name(std::string(target).c_str());
  p.set_value(std::string(data).c_str());
  return Node(p.internal_object());
}

Node Document::Root() const { return Node(doc_ ? doc_->internal_object() : nullptr); }

Node Document::DocumentElement() const { return Node(doc_ ? doc_->document_element().internal_object() : nullptr); }

std::string Document::Encoding() const {
  if (!doc_) return "";
  for (pugi::xml_node c : doc_->children()) {
    if (c.type() == pugi::node_declaration) return c.attribute("encoding").value();
    if (c.type() == pugi::node_pi && std::string_view(c.name()) == "xml") return EncodingFromDeclData(c.value());
    if (c.type() == pugi::node_element) break;
  }
  return "";
}

void Document::Load(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) Raise(vb::errFileNotFound, "ファイルが見つかりません。(" + path + ")");
  uintmax_t size = fs::file_size(path, ec);
  if (ec) Raise(vb::errPathFileAccess, "ファイルを読み込めません。(" + path + ")");
  if (size > kMaxFileBytes) Raise(errTooLarge, "XML ファイルが大きすぎます。(" + path + ")");
  std::ifstream in(path, std::ios::binary);
  if (!in) Raise(vb::errPermissionDenied, "ファイルを開けません。(" + path + ")");
  std::string bytes(static_cast<size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  bytes.resize(static_cast<size_t>(in.gcount()));
  try {
    LoadBytes(bytes);
  } catch (const vb::VbError& e) {
    throw vb::VbError(e.Number(), e.Source(), e.Description() + " (" + path + ")");
  }
}

namespace {

// What the parser found, in the user's words.
std::string ParseProblem(pugi::xml_parse_status status, bool atEnd) {
  switch (status) {
    case pugi::status_end_element_mismatch:
      return atEnd ? "閉じられていない要素があります（終了タグがありません）。" : "開始タグと終了タグが対応していません。";
    case pugi::status_unrecognized_tag: return "タグの形式が正しくありません。";
    case pugi::status_bad_pi: return "XML 宣言または処理命令の形式が正しくありません。";
    case pugi::status_bad_comment: return "コメントの形式が正しくありません。";
    case pugi::status_bad_cdata: return "CDATA セクションの形式が正しくありません。";
    case pugi::status_bad_doctype: return "文書型宣言の形式が正しくありません。";
    case pugi::status_bad_pcdata: return "文字データの形式が正しくありません。";
    case pugi::status_bad_start_element: return "開始タグの形式が正しくありません。";
    case pugi::status_bad_attribute: return "属性の形式が正しくありません。";
    case pugi::status_bad_end_element: return "終了タグの形式が正しくありません。";
    case pugi::status_append_invalid_root: return "文書の最上位に置けない内容があります。";
    case pugi::status_no_document_element: return "文書に要素がありません。";
    case pugi::status_out_of_memory: return "メモリが足りません。";
    default: return "読み込めない内容があります。";
  }
}

}  // namespace

void Document::LoadBytes(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    if (!vb::IsValidUtf8(bytes.substr(3))) Raise(errEncoding, "XML 文書に UTF-8 として読めないバイトがあります。");
    LoadXml(bytes.substr(3));
    return;
  }
  if (const int order = Utf16Order(bytes)) {
    std::string utf8;
    if (!Utf16ToUtf8(bytes, order, utf8)) Raise(errEncoding, "XML 文書に UTF-16 として読めないバイトがあります。");
    LoadXml(utf8);
    return;
  }
  std::string enc = DeclaredEncoding(bytes);
  // Bytes the encoding cannot read would come in as garbled text and be
  // written so on the next save: the document is refused instead.
  if (IsCp932Encoding(enc)) {
    std::string utf8 = vb::FromCP932(bytes);
    if (utf8.find("\xEF\xBF\xBD") != std::string::npos)
      Raise(errEncoding, "XML 文書に " + enc + " として読めないバイトがあります。");
    LoadXml(utf8);
  } else if (IsUtf8Name(enc)) {
    if (!vb::IsValidUtf8(bytes))
      Raise(errEncoding, enc.empty() ? std::string("XML 文書に UTF-8 として読めないバイトがあります。宣言に文字コード（encoding）がないため、"
                                                   "UTF-8 の文書として読もうとしました。")
                                     : "XML 文書に " + enc + " として読めないバイトがあります。");
    LoadXml(bytes);
  } else {
    Raise(errEncoding, "対応していない文字コードです: " + enc);
  }
}

void Document::LoadXml(std::string_view utf8) {
  Clear();
  unsigned opts = pugi::parse_default | pugi::parse_declaration | pugi::parse_pi | pugi::parse_comments |
                  pugi::parse_doctype;
  pugi::xml_parse_result r = doc_->load_buffer(utf8.data(), utf8.size(), opts, pugi::encoding_utf8);
  if (!r) {
    std::string pos = Position(utf8, r.offset);
    doc_->reset();
    Raise(errParse, std::string("XML 文書が正しくありません（") + pos + "）。" +
                        ParseProblem(r.status, static_cast<size_t>(r.offset) + 1 >= utf8.size()));
  }
  // The DTD is never read. Entities it declares could not be expanded, so
  // such a document is refused rather than read with its text wrong.
  for (pugi::xml_node c = doc_->first_child(); c;) {
    pugi::xml_node next = c.next_sibling();
    if (c.type() == pugi::node_doctype) {
      if (std::string_view(c.value()).find("<!ENTITY") != std::string_view::npos) {
        doc_->reset();
        Raise(errEntities, "エンティティを宣言した DTD を含む XML 文書は読み込めません。");
      }
      doc_->remove_child(c);
    }
    c = next;
  }
  if (!doc_->document_element()) {
    doc_->reset();
    Raise(errParse, "XML 文書にルート要素がありません。");
  }
}

std::string Document::Xml() const {
  StringWriter w;
  // Control characters but tabs and line ends have no form in XML 1.0: a
  // reference to one makes the file unreadable to a strict reader.
  if (doc_)
    doc_->save(w, "", pugi::format_raw | pugi::format_no_declaration | pugi::format_skip_control_chars,
               pugi::encoding_utf8);
  return w.out;
}

std::string Document::SaveBytes() const {
  std::string enc = Encoding();
  if (IsCp932Encoding(enc)) return EncodeCp932(Xml());
  if (IsUtf8Name(enc)) return Xml();
  Raise(errEncoding, "この文字コードでは保存できません: " + enc);
}

void Document::Save(const std::string& path) const { sys::WriteFileAtomic(path, SaveBytes()); }

}  // namespace xml
