#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/fonts.h"

namespace zorvas {

// The process's fonts, opened on first use.
platform::Fonts& TheFonts();

// Lines of text as drawn, packed into one texture so that labels batch. When it is full it starts afresh.
class TextCache {
 public:
  struct Entry {
    const platform::Texture* texture = nullptr;  // null when there is nothing to draw
    Rect texels;
    Vec2 origin;  // the start of the baseline, from the top left of `texels`
  };

  explicit TextCache(platform::Renderer& renderer) : renderer_(renderer) {}

  // The entry's texture lasts until the next frame begins.
  Entry Get(const std::string& line, int size, int outline, const std::string& fontFile);
  void BeginFrame() { retired_.clear(); }

 private:
  Entry Place(const platform::LineImage& image);
  void StartAfresh(int width, int height);

  platform::Renderer& renderer_;
  std::shared_ptr<platform::Texture> texture_;
  std::vector<std::shared_ptr<platform::Texture>> retired_;
  std::map<std::tuple<std::string, int, int, std::string>, Entry> entries_;
  int width_ = 0;
  int height_ = 0;
  int penX_ = 0;
  int penY_ = 0;
  int rowHeight_ = 0;
};

}  // namespace zorvas
