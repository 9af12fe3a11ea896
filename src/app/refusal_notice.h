#pragma once

#include <exception>
#include <string>

#include "platform/host.h"

namespace zorvas {

// The language of the settings in the data folder that the start was for, or of their last good copy;
// English when neither can be read. It reads, and never writes, the folder.
std::string RefusalLanguage(const platform::HostOptions& options);

struct RefusalWords {
  std::string notice;  // what happened and what the player can do about it
  std::string button;  // that closes the box
};

// What the box of a refused start says, in `language`, or in English where the table lacks it. Falls back to
// the error's own line when the translation table is not to be had.
RefusalWords RefusalNotice(const std::exception& error, const platform::HostOptions& options,
                           const std::string& language);

}  // namespace zorvas
