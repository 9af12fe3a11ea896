#include "services/ads/house/master_xml.h"

#include <cctype>
#include <stdexcept>

#include "platform/xml.h"
#include "services/wire/text_numbers.h"

namespace zorvas {
namespace {

using platform::XmlElement;

const std::string& TextOf(const XmlElement& root, const std::string& name) {
  const XmlElement* element = root.Find(name);
  if (!element) throw std::runtime_error("there is no " + name);
  return element->text;
}

template <class Number>
Number NumberOf(const XmlElement& root, const std::string& name) {
  const std::optional<Number> number = ParseDecimal<Number>(TextOf(root, name));
  if (!number) throw std::runtime_error(name + " is not a number");
  return *number;
}

bool FlagOf(const XmlElement& root, const std::string& name) {
  std::string word;
  for (const unsigned char c : TextOf(root, name)) {
    if (!std::isspace(c)) word += static_cast<char>(std::tolower(c));
  }
  if (word != "true" && word != "false") throw std::runtime_error(name + " is neither True nor False");
  return word == "true";
}

}  // namespace

MasterXml MasterXml::Parse(std::string_view xmlText) {
  const std::optional<XmlElement> document = platform::ParseXml(xmlText);
  if (!document || document->children.empty()) throw std::runtime_error("it is not XML");
  const XmlElement& root = document->children.front();
  return {.startFrom = NumberOf<int>(root, "startFrom"),
          .showHouseAds = FlagOf(root, "showHouseAds"),
          .showNormalAds = FlagOf(root, "showNormalAds"),
          .dir = SplitAtCommas(TextOf(root, "dir")),
          .frequency = NumberOf<int>(root, "frequency"),
          .alternate = FlagOf(root, "alternate"),
          .delay = NumberOf<int>(root, "delay"),
          .forceUpdate = NumberOf<float>(root, "forceupdate")};
}

std::vector<std::string> SplitAtCommas(std::string_view text) {
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == ',') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

}  // namespace zorvas
