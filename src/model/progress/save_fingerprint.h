#pragma once

#include <cstdint>
#include <string_view>

#include "platform/files.h"

namespace zorvas {

// Tells one save file from the next: what waits for a save is tied to the fingerprint of the file that the
// save replaces, and counts as saved once the file on the disk is no longer that one.
inline uint64_t Fingerprint(std::string_view bytes) {
  uint64_t hash = 14'695'981'039'346'656'037u;
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 1'099'511'628'211u;
  return hash;
}

// A missing file is the empty one.
inline uint64_t FingerprintOf(const platform::FileContents& save) {
  return Fingerprint(save ? save.bytes : "");
}

}  // namespace zorvas
