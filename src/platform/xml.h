#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvas::platform {

// An element of a parsed XML document, with everything below it.
struct XmlElement {
  std::string name;
  std::string text;  // its own text and CDATA, joined
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<XmlElement> children;

  // Empty when absent.
  std::string Attribute(std::string_view attribute) const;
  // The elements at a path of child names such as "ads/ad", in document order.
  std::vector<const XmlElement*> Select(std::string_view path) const;
  // The first of those; null when there is none.
  const XmlElement* Find(std::string_view path) const;
  // The elements of that name at any depth below this one, in document order.
  std::vector<const XmlElement*> Descendants(std::string_view elementName) const;
};

// Returns a nameless element whose one child is the root, or nothing when the text is malformed or absurdly
// deep.
std::optional<XmlElement> ParseXml(std::string_view text);

}  // namespace zorvas::platform
