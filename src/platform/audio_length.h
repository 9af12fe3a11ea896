#pragma once

#include <optional>
#include <string_view>

namespace zorvas::platform {

// The seconds that an Ogg Vorbis or WAV file lasts, from its headers alone; none if it is neither.
std::optional<double> AudioLength(std::string_view file);

}  // namespace zorvas::platform
