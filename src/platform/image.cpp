#include <SDL_image.h>

#include <algorithm>
#include <array>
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

// Atlas pages are decoded on a change of scene. SDL_image would go pixel by pixel through their long runs and
// leave two copies to make, which takes several times as long.
std::optional<Bitmap> DecodeQoi(std::string_view file, int width, int height) {
  constexpr std::size_t kHeaderSize = 14, kTrailerSize = 8;
  enum Tag { kSeen = 0x00, kSmallStep = 0x40, kLumaStep = 0x80, kRgb = 0xfe, kRgba = 0xff };
  using Pixel = std::array<std::uint8_t, 4>;

  Bitmap bitmap{width, height, std::vector<std::uint8_t>(sizeof(Pixel) * width * height)};
  std::uint8_t* out = bitmap.pixels.data();
  std::array<Pixel, 64> seen{};
  Pixel pixel{0, 0, 0, 255};
  auto& [red, green, blue, alpha] = pixel;
  std::size_t at = kHeaderSize;
  const auto next = [&] { return static_cast<std::uint8_t>(file[at++]); };

  for (std::size_t left = bitmap.pixels.size() / sizeof(Pixel); left > 0;) {
    // No step is longer than the trailer, so this one check covers all of its bytes.
    if (at + kTrailerSize >= file.size()) return std::nullopt;
    const int first = next(), tag = first & 0xc0, value = first & 0x3f;
    std::size_t count = 1;
    if (first == kRgb || first == kRgba) {
      pixel = {next(), next(), next(), first == kRgba ? next() : alpha};
    } else if (tag == kSeen) {
      pixel = seen[value];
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
      count = std::min<std::size_t>(value + 1, left);
    }
    const Pixel copy = seen[(red * 3 + green * 5 + blue * 7 + alpha * 11) % seen.size()] = pixel;
    for (left -= count; count > 0; --count, out += sizeof copy) std::memcpy(out, &copy, sizeof copy);
  }
  return bitmap;
}

}  // namespace

std::optional<Bitmap> DecodeImage(std::string_view file, int maxSide) {
  const std::optional<Header> header = ReadHeader(file);
  if (!header || header->width == 0 || header->height == 0) return std::nullopt;
  if (std::max(header->width, header->height) > static_cast<std::uint32_t>(maxSide)) return std::nullopt;
  if (!header->decode) return DecodeQoi(file, header->width, header->height);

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
