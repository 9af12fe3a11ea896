#pragma once

#include <exception>
#include <string>

#include "platform/host.h"

namespace zorvas {

// What the message box of a refused start says: what happened and what the player can do about it, in the
// language of their settings when those can be read, else in English. It reads, and never writes, the data
// folder, and falls back to the error's own line when the translation table is not to be had.
std::string RefusalNotice(const std::exception& error, const platform::HostOptions& options);

}  // namespace zorvas
