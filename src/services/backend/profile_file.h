#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/backend/player_profile.h"

// The guest profile in the binary format MS-NRBF. This is no general deserializer: it knows this one record
// and refuses every other, so a crafted file cannot make it build anything else.
namespace zorvas {

std::string EncodeProfile(const PlayerProfile& profile);
std::optional<PlayerProfile> DecodeProfile(std::string_view bytes);

// Nothing when the file is missing, too large or holds something else. Throws platform::UnreadableFile when
// it may not be read.
std::optional<PlayerProfile> ReadFromBinaryFile(const std::string& fileName);
// The file is for its owner only: it holds the account's deletion key.
bool WriteToBinaryFile(const std::string& fileName, const PlayerProfile& profile);

// Longer texts are refused when read, so they must not get into a profile.
inline constexpr std::size_t kMaxProfileTextBytes = 4096;

}  // namespace zorvas
