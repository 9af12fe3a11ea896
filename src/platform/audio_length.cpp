/*
 * Works out a sound's duration by dividing an amount in the file by a rate in it, without decoding
 * any audio. The opening bytes choose between the Ogg and WAV readers, and both take their numbers
 * through one bounds-checked read. A missing piece or a zero rate gives no length, so neither
 * reader divides by zero.
 */
#include "platform/audio_length.h"

#include <algorithm>
#include <cstdint>

namespace zorvas::platform {
namespace {

// Bytes past the end read as zero.
std::size_t LittleEndian32(std::string_view file, std::size_t at) {
  std::size_t value = 0;
  for (std::size_t i = 0; i < 4 && at + i < file.size(); ++i) {
    value |= std::size_t{static_cast<std::uint8_t>(file[at + i])} << 8 * i;
  }
  return value;
}

// The first packet gives the sample rate, and the last page the number of samples up to its end.
std::optional<double> OggLength(std::string_view file) {
  constexpr std::size_t kRateInPacket = 12;
  constexpr std::size_t kSamplesInPage = 6;
  const std::size_t packet = file.find("\x01vorbis");
  // The explicit 5 keeps the zero byte in the pattern, where a plain literal would end before it.
  const std::size_t lastPage = file.rfind(std::string_view("OggS\0", 5));
  if (packet == file.npos || lastPage == file.npos) return std::nullopt;
  const std::size_t rate = LittleEndian32(file, packet + kRateInPacket);
  if (rate == 0) return std::nullopt;
  return static_cast<double>(LittleEndian32(file, lastPage + kSamplesInPage)) / rate;
}

std::optional<double> WavLength(std::string_view file) {
  constexpr std::size_t kFirstChunk = 12;
  constexpr std::size_t kChunkHeader = 8;
  constexpr std::size_t kByteRateInFormat = 8;
  std::size_t bytesPerSecond = 0;
  for (std::size_t chunk = kFirstChunk; chunk + kChunkHeader <= file.size();) {
    const std::string_view name = file.substr(chunk, 4);
    const std::size_t body = chunk + kChunkHeader;
    // A size larger than the rest of the file is cut to what is there. The loop's condition keeps
    // the subtraction from wrapping.
    const std::size_t size = std::min(LittleEndian32(file, chunk + 4), file.size() - body);
    if (name == "fmt ") bytesPerSecond = LittleEndian32(file, body + kByteRateInFormat);
    // With 176400 bytes per second, 352800 bytes of data last 2 seconds.
    if (name == "data" && bytesPerSecond > 0) return static_cast<double>(size) / bytesPerSecond;
    // Chunks start on even offsets: a body at 20 with 5 bytes puts the next chunk at 26.
    chunk = body + size + size % 2;
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> AudioLength(std::string_view file) {
  if (file.starts_with("OggS")) return OggLength(file);
  if (file.starts_with("RIFF")) return WavLength(file);
  return std::nullopt;
}

}  // namespace zorvas::platform
