#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvas::platform {

inline constexpr std::uint64_t kMaxUnpackedBytes = 256 << 20;

// A zip file whose entries are read in place. One thread at a time may use it.
class ZipArchive {
 public:
  // Null when the file is missing or is not a whole zip archive.
  static std::unique_ptr<ZipArchive> Open(const std::string& file);
  ~ZipArchive();

  // The files, without folder entries, in archive order.
  std::vector<std::string> Names() const;
  bool Contains(std::string_view name) const;
  // Nothing when the entry is missing, damaged or larger than kMaxUnpackedBytes.
  std::optional<std::string> Read(std::string_view name) const;

  // Unpacks below `folder`, which must not exist yet. Refuses the whole archive when an entry is absolute,
  // climbs out or is a link, or when it holds more than `maxBytes`. A failure is logged and leaves no folder
  // behind.
  bool ExtractTo(const std::string& folder, std::uint64_t maxBytes = kMaxUnpackedBytes) const;

 private:
  struct State;
  explicit ZipArchive(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

// Writes an archive of `entries` (name to bytes); equal entries give an equal file.
bool WriteZip(const std::string& file, const std::map<std::string, std::string>& entries);

}  // namespace zorvas::platform
