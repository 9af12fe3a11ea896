#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zorvas::platform {

// Counted from 1, as an editor shows it.
struct TextPosition {
  int line = 1;
  int column = 1;
};

// A configuration file that cannot be used. The message names the file and what is wrong with it.
class ConfigurationError : public std::runtime_error {
 public:
  ConfigurationError(const std::string& file, const std::string& problem, std::optional<TextPosition> stop);

  const std::string& File() const { return file_; }
  const std::string& Problem() const { return problem_; }
  // Where the file stops parsing, when that is what is wrong.
  const std::optional<TextPosition>& Stop() const { return stop_; }

 private:
  std::string file_;
  std::string problem_;
  std::optional<TextPosition> stop_;
};

// Addresses, keys and store identifiers: config/default.json, overlaid by the file given with --config.
// Values are addressed by JSON pointer, such as "/servers/backend/0"; asking for one that the defaults lack
// throws.
class Configuration {
 public:
  // Throws ConfigurationError when a file is unreadable or no JSON object, or the overlay has an unknown key,
  // a value of the wrong type or a malformed server address, or the environment is neither 0 nor 1. An empty
  // `overlayFile` means none.
  Configuration(const std::string& defaultsFile, const std::string& overlayFile);
  ~Configuration();

  std::string Text(std::string_view pointer) const;
  int Number(std::string_view pointer) const;
  void SetText(std::string_view pointer, std::string_view value);

 private:
  std::unique_ptr<nlohmann::json> values_;
};

}  // namespace zorvas::platform
