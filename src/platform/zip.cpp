/*
 * Reads, unpacks and writes zip archives through libzip. Every read of contents goes through
 * ReadAt, which enforces a byte limit while unpacking. ExtractTo insists on a new folder, lets
 * Extract check all entries before it writes the first, and removes the folder if anything fails.
 */
#include "platform/zip.h"

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/log.h"

namespace zorvas::platform {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

constexpr zip_int64_t kMaxEntries = 10'000;
// Every entry gets the same time, because the time of writing would make equal entries give
// different files.
constexpr std::time_t kFixedEntryTime = 1'700'000'000;

std::string NameAt(zip_t* archive, zip_int64_t index) {
  const char* name = zip_get_name(archive, index, 0);
  return name ? name : "";
}

bool StaysInside(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find_first_of("\\:") != name.npos) return false;
  // The added slashes let one search find ".." at the start, middle or end: ".." becomes "/../"
  // and is refused, while "a/..b" becomes "/a/..b/" and passes.
  return ("/" + name + "/").find("/../") == name.npos;
}

bool IsFileOrFolder(zip_t* archive, zip_int64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
  // The upper 16 bits hold the Unix mode. A type of 0 means that none was recorded and is
  // accepted; a symbolic link has a type of its own and is refused.
  const mode_t type = (attributes >> 16) & S_IFMT;
  return type == 0 || type == S_IFREG || type == S_IFDIR;
}

// Counts what really comes out: the sizes an archive declares may lie.
std::optional<std::string> ReadAt(zip_t* archive, zip_int64_t index, std::uint64_t maxBytes) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0),
                                                                 zip_fclose);
  if (!entry) return std::nullopt;
  std::string bytes;
  char block[1 << 16];
  while (const zip_int64_t count = zip_fread(entry.get(), block, sizeof block)) {
    // A negative count is a read error. The size is tested before appending, so `bytes` never
    // exceeds the limit, whatever the entry unpacks to.
    if (count < 0 || bytes.size() + count > maxBytes) return std::nullopt;
    bytes.append(block, count);
  }
  return bytes;
}

// Returns what went wrong, or nothing.
std::optional<std::string> Extract(zip_t* archive, const std::string& folder, std::uint64_t maxBytes) {
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  if (count > kMaxEntries) return "too many entries";
  // All names and types are checked in a pass of their own, so a bad last entry is found before
  // anything is written.
  for (zip_int64_t index = 0; index < count; ++index) {
    const std::string name = NameAt(archive, index);
    if (!StaysInside(name) || !IsFileOrFolder(archive, index)) return "unsafe entry " + name;
  }
  if (!CreateFolders(folder)) return "cannot create the folder";
  for (zip_int64_t index = 0; index < count; ++index) {
    const std::string name = NameAt(archive, index);
    if (name.ends_with('/')) continue;
    const auto bytes = ReadAt(archive, index, maxBytes);
    if (!bytes) return "damaged or oversized entry " + name;
    if (!ReplaceFile(folder + "/" + name, *bytes)) return "cannot write " + name;
    // The limit covers the whole archive: with 100 bytes allowed, an entry of 60 leaves 40, and a
    // following one of 50 fails. It cannot wrap below zero, since ReadAt returns no more than it
    // was given.
    maxBytes -= bytes->size();
  }
  return std::nullopt;
}

}  // namespace

struct ZipArchive::State {
  Archive archive;

  zip_int64_t IndexOf(std::string_view name) const {
    // libzip wants a terminated string, which a string_view need not be. The result is negative
    // when there is no such entry.
    return zip_name_locate(archive.get(), std::string(name).c_str(), 0);
  }
};

ZipArchive::ZipArchive(std::unique_ptr<State> state) : state_(std::move(state)) {}

ZipArchive::~ZipArchive() = default;

std::unique_ptr<ZipArchive> ZipArchive::Open(const std::string& file) {
  Archive archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard);
  if (!archive) return nullptr;
  return std::unique_ptr<ZipArchive>(new ZipArchive(std::make_unique<State>(std::move(archive))));
}

std::vector<std::string> ZipArchive::Names() const {
  std::vector<std::string> names;
  for (zip_int64_t index = 0; index < zip_get_num_entries(state_->archive.get(), 0); ++index) {
    if (std::string name = NameAt(state_->archive.get(), index); !name.ends_with('/')) {
      names.push_back(std::move(name));
    }
  }
  return names;
}

bool ZipArchive::Contains(std::string_view name) const { return state_->IndexOf(name) >= 0; }

std::optional<std::string> ZipArchive::Read(std::string_view name) const {
  const zip_int64_t index = state_->IndexOf(name);
  // Here the limit applies to each call afresh, not to the archive as a whole.
  return index < 0 ? std::nullopt : ReadAt(state_->archive.get(), index, kMaxUnpackedBytes);
}

bool ZipArchive::ExtractTo(const std::string& folder, std::uint64_t maxBytes) const {
  // A fresh folder holds no link that an entry could be written through.
  std::error_code error;
  // symlink_status does not follow links, so even a link that leads nowhere counts as existing.
  if (std::filesystem::exists(std::filesystem::symlink_status(folder, error))) {
    Log("Cannot unpack into {}: it already exists", folder);
    return false;
  }
  const auto problem = Extract(state_->archive.get(), folder, maxBytes);
  if (!problem) return true;
  Log("Cannot unpack into {}: {}", folder, *problem);
  // This removes only what this call created, as an existing folder was turned away above.
  DeleteFolder(folder);
  return false;
}

bool WriteZip(const std::string& file, const std::map<std::string, std::string>& entries) {
  CreateFolders(std::filesystem::path(file).parent_path());
  Archive archive(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
  if (!archive) return false;
  for (const auto& [name, bytes] : entries) {
    // The source borrows the bytes, and libzip reads them only in zip_close, so `entries` must
    // stay unchanged until then.
    zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // The archive takes over the source only when adding succeeds; after a failure it must be
      // freed here.
      zip_source_free(source);
      return false;
    }
    zip_file_set_mtime(archive.get(), index, kFixedEntryTime, 0);
    // PNG images and zip files are compressed already, so they are stored as they are.
    const bool packedAlready = name.ends_with(".png") || bytes.starts_with("PK");
    if (packedAlready) zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0);
  }
  if (zip_close(archive.get()) != 0) return false;
  archive.release();  // closing freed it
  return true;
}

}  // namespace zorvas::platform
