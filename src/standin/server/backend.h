#pragma once

#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/clock.h"

namespace zorvas {

class Reply;

// The embedded server's guest accounts and remote configuration. It confirms every user id that it has not
// itself deleted: to a server that forgot an account, the game would answer by wiping the player's progress.
// Calls may come from any thread.
class Backend {
 public:
  // Reads the design tables, so it is created on the game's thread.
  Backend(std::string accountsFile, const platform::Clock& clock);

  static nlohmann::ordered_json Country();
  nlohmann::ordered_json Welcome(const Reply& request);
  nlohmann::ordered_json Delete(const Reply& request);

  static nlohmann::ordered_json Refusal(const std::string& reason);

 private:
  std::string NewUserId();
  bool Save() const;

  const std::string accountsFile_;
  const platform::Clock& clock_;
  const nlohmann::ordered_json configuration_;

  std::mutex mutex_;
  std::int64_t lastUserId_ = 100'000;
  std::set<std::string> deleted_;
  bool writable_ = true;  // false while a file that exists could not be read
};

}  // namespace zorvas
