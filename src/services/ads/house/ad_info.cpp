/*
 * Reads which parts of a house ad's picture can be tapped. LoadFile derives the attribute to read
 * from the picture's name and keeps its text as written; Region turns that text into a rectangle
 * when asked. One incomplete event rejects the whole file, while bad numbers cost only their own
 * region.
 */
#include "services/ads/house/ad_info.h"

#include "platform/xml.h"
#include "services/ads/house/master_xml.h"
#include "services/wire/text_numbers.h"

namespace zorvas {
namespace {

// "image_h" has "recth" and "image_landscape_h" has "lrecth".
std::string RegionAttribute(std::string_view pictureName) {
  // Without an underscore, rfind gives npos, and adding 1 wraps to 0, so the whole name becomes
  // the bucket.
  const std::string bucket(pictureName.substr(pictureName.rfind('_') + 1));
  return (pictureName.starts_with("image_landscape") ? "lrect" : "rect") + bucket;
}

}  // namespace

std::optional<Rect> AdInfoButtonEvents::Region() const {
  std::vector<float> numbers;
  for (const std::string& part : SplitAtCommas(btnRect)) {
    const std::optional<int> number = ParseDecimal<int>(part);
    if (!number) return std::nullopt;
    numbers.push_back(static_cast<float>(*number));
  }
  if (numbers.size() != 4) return std::nullopt;
  const Vec2 corner{numbers[0], numbers[1]};
  // "10,20,100,40" becomes the corners (10, 20) and (110, 60), as Rect takes two corners and not a
  // size.
  return Rect{corner, corner + Vec2{numbers[2], numbers[3]}};
}

std::optional<AdInfo> AdInfo::LoadFile(std::string_view xmlText, std::string_view pictureName) {
  const std::optional<platform::XmlElement> document = platform::ParseXml(xmlText);
  if (!document) return std::nullopt;
  const std::string region = RegionAttribute(pictureName);
  AdInfo info;
  for (const platform::XmlElement* event : document->Select("b/event")) {
    // "color" and "al" must be present although their values are not kept.
    for (const char* required : {"click", "color", "al", region.c_str()}) {
      if (!event->attributes.contains(required)) return std::nullopt;
    }
    info.events.push_back({event->Attribute("click"), event->Attribute(region)});
  }
  return info;
}

}  // namespace zorvas
