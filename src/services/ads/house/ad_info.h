#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace zorvas {

// One region of a house ad's picture that can be tapped.
struct AdInfoButtonEvents {
  // In pixels from the picture's top left; nothing unless `btnRect` is four integers.
  std::optional<Rect> Region() const;

  // "close", or a link.
  std::string click;
  // "x,y,width,height"
  std::string btnRect;
};

// What an ad's adinfo.xml says about one of its pictures.
struct AdInfo {
  // Nothing when the text is malformed or a region lacks an attribute.
  static std::optional<AdInfo> LoadFile(std::string_view xmlText, std::string_view pictureName);

  std::vector<AdInfoButtonEvents> events;
};

}  // namespace zorvas
