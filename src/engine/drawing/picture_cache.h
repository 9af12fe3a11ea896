#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/content/sprite.h"
#include "platform/fonts.h"

namespace zorvas {

// The process's fonts, opened on first use.
platform::Fonts& TheFonts();

// Brings sprites and lines of text to the graphics card when they are first drawn, so that a scene pays only
// for what it shows. They share sheets, which lets most of a frame go out in one call; backdrops are
// kept apart until the scene ends.
class PictureCache {
 public:
  // Good until the next frame begins.
  struct Entry {
    const platform::Texture* texture = nullptr;  // null when there is nothing to draw
    Rect texels;                                 // without the border
    Vec2 origin;                                 // of a line: the start of its baseline, in the texture
    bool backdrop = false;
    long lastFrame = -1;
  };

  explicit PictureCache(platform::Renderer& renderer);
  ~PictureCache();

  // Empties the sheets if they have overflowed with pictures that are no longer drawn.
  void BeginFrame();
  // Only between frames.
  void Clear();

  const Entry& Get(const std::shared_ptr<const Picture>& picture);
  // How many of the pictures asked for so far could not be loaded.
  int Failures() const { return failures_; }
  const Entry& Get(const std::string& line, int size, int outline, const std::string& fontFile);

 private:
  class Sheet;
  struct Place {
    platform::Texture* texture = nullptr;
    int x = 0;
    int y = 0;
  };

  Entry Load(const Picture& picture);
  Place ReserveForBackdrop(int width, int height);
  Place ReserveOnSheet(int width, int height);
  const Entry& Use(Entry& entry);
  void EmptySheets();

  platform::Renderer& renderer_;
  std::vector<std::unique_ptr<Sheet>> sheets_;
  std::unique_ptr<Sheet> scenery_;
  std::vector<std::shared_ptr<platform::Texture>> backdrops_;  // those that are not on `scenery_`
  std::unordered_map<std::shared_ptr<const Picture>, Entry> pictures_;
  std::map<std::tuple<std::string, int, int, std::string>, Entry, std::less<>> lines_;
  long frame_ = 0;
  int failures_ = 0;
  // On the sheets.
  double texelsHeld_ = 0;
  double texelsDrawn_ = 0;
};

}  // namespace zorvas
