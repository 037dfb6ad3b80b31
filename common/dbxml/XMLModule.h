// Helpers of the XML exchange-file writers.
#pragma once

#include <string>

#include "platform/xml/xml.h"

namespace XMLModule {

// Appends a new element name to parent and returns it in newNode.
void AddElement(xml::Document& doc, xml::Node& parent, xml::Node& newNode, const std::string& name);
// Appends an element name holding one text node with text.
void AddTextElement(xml::Document& doc, xml::Node& parent, const std::string& name, const std::string& text);
// The trimmed path split at its last separator ("\" or, for native paths,
// "/"): folder before it, file name after. Both empty when the path is
// empty or has no separator.
void SplitPath(const std::string& path, std::string& folder, std::string& fileName);
// Creates the folder of the file path when it is missing (one level: a
// missing parent raises vb::errPathNotFound). A path without folder does
// nothing.
void MakeFolderOfPath(const std::string& path);

}  // namespace XMLModule
