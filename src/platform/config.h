#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace zorvas::platform {

// Addresses, keys and store identifiers: config/default.json, overlaid by the file given with --config.
// Values are addressed by JSON pointer, such as "/servers/backend/0"; asking for one that the defaults lack
// throws.
class Configuration {
 public:
  // Throws std::runtime_error when a file is unreadable, or the overlay has an unknown key, a value of the
  // wrong type or a malformed server address. An empty `overlayFile` means none.
  Configuration(const std::string& defaultsFile, const std::string& overlayFile);
  ~Configuration();

  std::string Text(std::string_view pointer) const;
  int Number(std::string_view pointer) const;
  void SetText(std::string_view pointer, std::string_view value);

 private:
  std::unique_ptr<nlohmann::json> values_;
};

}  // namespace zorvas::platform
