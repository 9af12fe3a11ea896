#pragma once

#include <string>
#include <string_view>

namespace zorvas {

inline constexpr std::string_view kProfileFileName = "PlayerProfile.txt";

// The identifiers of the player's guest account, kept in kProfileFileName. An empty text stands for
// "none".
struct PlayerProfile {
  int dataGlobalVersion = 0;
  std::string accessToken = "None";
  std::string picture_url = "None";
  std::string userName = "None";
  std::string fbid;
  std::string googleid;
  std::string userid = "-1";
  std::string secretKeyDataDeletion = "-1";
  std::string country = "None";
  std::string mode = "Guest";

  // Loads the profile on first use. A file that cannot be read is set aside and the defaults are used.
  static PlayerProfile& getInstance();

  bool isUserPresent() const { return !userid.empty() && userid != "-1"; }
  // Keeps the deletion key out of the log; called wherever it may have changed.
  void HideSecrets() const;
  // A failure is logged and leaves the old file.
  bool saveData() const;
  // Deletes the file and goes back to the defaults.
  void setDefault();

  bool operator==(const PlayerProfile&) const = default;
};

}  // namespace zorvas
