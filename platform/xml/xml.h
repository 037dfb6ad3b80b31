// XML documents as the system builds, saves, loads and queries them (in the
// manner of a DOM document), over pugixml.
//
// Text inside is UTF-8. Files whose declaration names Shift_JIS (also
// "Windows-31J", "cp932", "sjis", "ms932") are read and written in CP932;
// characters that CP932 cannot hold are written as character references
// where XML allows them. UTF-16 files (with a byte-order mark, or starting
// "<?" in two-byte units) are read, never written. DTDs and external entities are never loaded: a
// document whose DOCTYPE declares entities is refused, since its entity
// references could not be expanded faithfully.
//
// Nodes are light handles into their document and stay valid while the
// document lives and the node is not removed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/vb.h"

namespace pugi {
struct xml_node_struct;
class xml_document;
}  // namespace pugi

namespace xml {

// Error numbers (besides vb::errFileNotFound and the file-system errors of
// a save).
enum : int32_t {
  errParse = 31001,     // not well-formed; the text gives line and column
  errEntities = 31002,  // DOCTYPE with entity declarations
  errXPath = 31003,     // bad XPath expression
  errEncoding = 31004,  // an encoding this layer cannot read or write
  errTooLarge = 31005,  // file beyond the size any exchange file reaches
  errNullNode = 31006,  // operation on an empty node handle
};

class Node {
 public:
  enum class Type { Null, Document, Element, Text, CData, Comment, ProcessingInstruction, Declaration, Other };

  Node() = default;
  bool IsNull() const { return n_ == nullptr; }
  explicit operator bool() const { return n_ != nullptr; }
  bool operator==(const Node& o) const { return n_ == o.n_; }
  Type type() const;

  // Element or processing-instruction name; "" for text.
  std::string Name() const;
  // The node's own value: text of a text node, data of a processing instruction.
  std::string Value() const;
  // All text below the node, concatenated in document order.
  std::string Text() const;
  // Replaces the children of an element by one text node (none for "").
  void SetText(std::string_view text);

  Node AppendElement(std::string_view name);
  Node AppendText(std::string_view text);
  void RemoveChild(const Node& child);

  std::string Attribute(std::string_view name) const;  // "" when missing
  bool HasAttribute(std::string_view name) const;
  void SetAttribute(std::string_view name, std::string_view value);

  Node Parent() const;
  Node FirstChild() const;
  Node NextSibling() const;
  std::vector<Node> Children() const;
  // Descendant elements of that name ("*" for all) in document order.
  std::vector<Node> ElementsByTagName(std::string_view name) const;

  // XPath from this node; only node results (attributes are skipped).
  Node SelectSingleNode(std::string_view xpath) const;
  std::vector<Node> SelectNodes(std::string_view xpath) const;

 private:
  friend class Document;
  explicit Node(pugi::xml_node_struct* n) : n_(n) {}
  pugi::xml_node_struct* n_ = nullptr;
};

class Document {
 public:
  Document();
  ~Document();
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;

  // Empties the document.
  void Clear();
  // An empty document holding only <?xml version="1.0" encoding="..."?>.
  void New(std::string_view encoding = "UTF-8");
  // Appends a processing instruction to the document node, e.g. the
  // declaration written as the system words it ("xml",
  // R"(version="1.0" encoding = "shift_jis")").
  Node AppendProcessingInstruction(std::string_view target, std::string_view data);

  Node Root() const;             // the document node
  Node DocumentElement() const;  // the root element; null when none

  // Encoding named by the declaration, "" when none.
  std::string Encoding() const;

  // Reads a file and decodes it by its declaration.
  void Load(const std::string& path);
  // Decodes file bytes by their declaration.
  void LoadBytes(std::string_view bytes);
  // Parses text that is already UTF-8, whatever the declaration says.
  void LoadXml(std::string_view utf8);

  // Writes the document to a temporary file beside path, then renames it
  // over path, so a failed save leaves the old file as it was.
  void Save(const std::string& path) const;
  // The bytes Save writes (encoded as declared).
  std::string SaveBytes() const;
  // The document as UTF-8 text.
  std::string Xml() const;

  Node SelectSingleNode(std::string_view xpath) const { return Root().SelectSingleNode(xpath); }
  std::vector<Node> SelectNodes(std::string_view xpath) const { return Root().SelectNodes(xpath); }

 private:
  std::unique_ptr<pugi::xml_document> doc_;
};

// True for the names of the Japanese ANSI code page (case-insensitive).
bool IsCp932Encoding(std::string_view name);

}  // namespace xml
