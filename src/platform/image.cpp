#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/renderer.h"
#include "platform/sdl.h"

namespace zorvas::platform {
namespace {

// What a picture file says about itself before any of it is decoded.
struct Header {
  SDL_Surface* (*decode)(SDL_RWops*);  // null for QOI
  std::uint32_t width;
  std::uint32_t height;
};

// Bytes past the end read as zero.
std::uint32_t BigEndian(std::string_view file, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    value = value << 8 | (i < file.size() ? static_cast<std::uint8_t>(file[i]) : 0);
  }
  return value;
}

std::optional<Header> ReadJpegHeader(std::string_view file) {
  for (std::size_t at = 2; BigEndian(file, at, 1) == 0xff;) {
    const std::uint32_t marker = BigEndian(file, at + 1, 1);
    if (marker >= 0xc0 && marker <= 0xc2) {
      return Header{IMG_LoadJPG_RW, BigEndian(file, at + 7, 2), BigEndian(file, at + 5, 2)};
    }
    // Other kinds of frame, and markers with no length, would let the decoder find a frame that we did not.
    const bool segment = marker == 0xc4 || (marker >= 0xdb && marker != 0xff);
    if (!segment && marker != 0xff) break;
    at += segment ? 2 + BigEndian(file, at + 2, 2) : 1;
  }
  return std::nullopt;
}

std::optional<Header> ReadHeader(std::string_view file) {
  if (file.starts_with("qoif")) return Header{nullptr, BigEndian(file, 4, 4), BigEndian(file, 8, 4)};
  if (file.starts_with("\x89PNG") && file.find("IHDR") == 12) {
    return Header{IMG_LoadPNG_RW, BigEndian(file, 16, 4), BigEndian(file, 20, 4)};
  }
  if (file.starts_with("\xff\xd8")) return ReadJpegHeader(file);
  return std::nullopt;
}

// Sprites are decoded on a change of scene. SDL_image would go pixel by pixel through their long runs and
// leave two copies to make, which takes several times as long.
class QoiDecoder {
 public:
  explicit QoiDecoder(std::string_view file) : file_(file) {}

  // Fills the bytes with the next pixels; false if the file ends first.
  bool Read(std::span<std::uint8_t> bytes) {
    // Copies, because the compiler must assume that writing a byte changes the members.
    std::size_t at = at_, run = run_;
    Pixel pixel = pixel_;
    const std::string_view file = file_;
    const auto next = [&] { return static_cast<std::uint8_t>(file[at++]); };
    auto& [red, green, blue, alpha] = pixel;

    std::uint8_t* out = bytes.data();
    for (std::size_t left = bytes.size() / sizeof pixel; left > 0;) {
      if (run == 0) {
        // No step is longer than the trailer, so this one check covers all of its bytes.
        if (at + kTrailerSize >= file.size()) return false;
        const int first = next(), tag = first & 0xc0, value = first & 0x3f;
        run = 1;
        if (first == kRgb || first == kRgba) {
          pixel = {next(), next(), next(), first == kRgba ? next() : alpha};
        } else if (tag == kSeen) {
          pixel = seen_[value];
        } else if (tag == kSmallStep) {
          red += (value >> 4) - 2;
          green += (value >> 2 & 3) - 2;
          blue += (value & 3) - 2;
        } else if (tag == kLumaStep) {
          const int step = value - 32, second = next();
          red += step + (second >> 4) - 8;
          green += step;
          blue += step + (second & 15) - 8;
        } else {
          run = value + 1;
        }
        seen_[(red * 3 + green * 5 + blue * 7 + alpha * 11) % seen_.size()] = pixel;
      }
      const auto word = std::bit_cast<std::uint32_t>(pixel);
      const std::size_t count = std::min(run, left);
      for (std::size_t i = 0; i < count; ++i, out += sizeof word) std::memcpy(out, &word, sizeof word);
      run -= count;
      left -= count;
    }
    at_ = at;
    run_ = run;
    pixel_ = pixel;
    return true;
  }

 private:
  static constexpr std::size_t kHeaderSize = 14, kTrailerSize = 8;
  enum Tag { kSeen = 0x00, kSmallStep = 0x40, kLumaStep = 0x80, kRgb = 0xfe, kRgba = 0xff };
  using Pixel = std::array<std::uint8_t, 4>;

  std::string_view file_;
  std::size_t at_ = kHeaderSize;
  std::size_t run_ = 0;  // how many more times `pixel_` is due
  Pixel pixel_{0, 0, 0, 255};
  std::array<Pixel, 64> seen_{};
};

std::optional<Header> ReadSaneHeader(std::string_view file, int maxSide) {
  const std::optional<Header> header = ReadHeader(file);
  if (!header || header->width == 0 || header->height == 0) return std::nullopt;
  if (std::max(header->width, header->height) > static_cast<std::uint32_t>(maxSide)) return std::nullopt;
  return header;
}

}  // namespace

bool DecodeStrips(std::string_view file, const StripReader& read) {
  // Small enough to stay in the processor's cache on its way to the card.
  constexpr int kStripPixels = 64 << 10;

  const std::optional<Header> header = ReadSaneHeader(file, kMaxTextureSide);
  if (!header || header->decode) return false;
  const int height = static_cast<int>(header->height);
  QoiDecoder decoder(file);
  Bitmap strip{.width = static_cast<int>(header->width)};
  for (int top = 0; top < height; top += strip.height) {
    strip.height = std::min(kStripPixels / strip.width, height - top);
    strip.pixels.resize(std::size_t{4} * strip.width * strip.height);
    if (!decoder.Read(strip.pixels)) return false;
    read(strip, top, height);
  }
  return true;
}

std::optional<Bitmap> DecodeImage(std::string_view file, int maxSide) {
  const std::optional<Header> header = ReadSaneHeader(file, maxSide);
  if (!header) return std::nullopt;
  if (!header->decode) {
    Bitmap bitmap{static_cast<int>(header->width), static_cast<int>(header->height)};
    bitmap.pixels.resize(std::size_t{4} * bitmap.width * bitmap.height);
    return QoiDecoder(file).Read(bitmap.pixels) ? std::optional(std::move(bitmap)) : std::nullopt;
  }

  const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())));
  Surface surface(stream ? header->decode(stream.get()) : nullptr);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;

  // Rows of four-byte pixels are never padded.
  const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
  return Bitmap{surface->w, surface->h, {pixels, pixels + std::size_t{4} * surface->w * surface->h}};
}

}  // namespace zorvas::platform
