/*
 * Copies a parsed pugixml tree into plain XmlElement values, which need nothing from the parser
 * afterwards, and searches them by name. Select, Find and Descendants return pointers into that
 * tree, good only while it lives unchanged.
 */
#include "platform/xml.h"

#include <pugixml.hpp>

namespace zorvas::platform {
namespace {

constexpr int kMaxDepth = 64;

bool Copy(const pugi::xml_node& node, XmlElement& element, int depth) {
  // The document node is depth 0 and the root depth 1, so 64 nested elements pass and a 65th
  // fails. This also bounds the recursion.
  if (depth > kMaxDepth) return false;
  element.name = node.name();
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    // When an attribute is repeated, the last value stays.
    element.attributes[attribute.name()] = attribute.value();
  }
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() != pugi::node_element) {
      // Text around a child is joined without a gap: a<b/>c gives "ac".
      element.text += child.value();
    } else if (!Copy(child, element.children.emplace_back(), depth + 1)) {
      return false;
    }
  }
  return true;
}

void Append(std::vector<const XmlElement*>& list, const std::vector<const XmlElement*>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

std::string XmlElement::Attribute(std::string_view attribute) const {
  const auto found = attributes.find(attribute);
  return found == attributes.end() ? "" : found->second;
}

std::vector<const XmlElement*> XmlElement::Select(std::string_view path) const {
  const std::size_t slash = path.find('/');
  std::vector<const XmlElement*> found;
  for (const XmlElement& child : children) {
    if (child.name != path.substr(0, slash)) continue;
    // For "ads/ad", each child named "ads" is searched in turn for "ad".
    Append(found, slash == path.npos ? std::vector{&child} : child.Select(path.substr(slash + 1)));
  }
  return found;
}

const XmlElement* XmlElement::Find(std::string_view path) const {
  const auto found = Select(path);
  return found.empty() ? nullptr : found.front();
}

std::vector<const XmlElement*> XmlElement::Descendants(std::string_view elementName) const {
  std::vector<const XmlElement*> found;
  for (const XmlElement& child : children) {
    // A match is listed before the matches inside it.
    if (child.name == elementName) found.push_back(&child);
    Append(found, child.Descendants(elementName));
  }
  return found;
}

std::optional<XmlElement> ParseXml(std::string_view text) {
  pugi::xml_document parsed;
  XmlElement document;
  if (!parsed.load_buffer(text.data(), text.size()) || !Copy(parsed, document, 0)) return std::nullopt;
  return document;
}

}  // namespace zorvas::platform
