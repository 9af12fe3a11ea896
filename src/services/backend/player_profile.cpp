/*
 * Keeps one profile in memory, loaded from its file on the first getInstance() and shared by
 * reference from then on. Changes reach the disk only through saveData().
 */
#include "services/backend/player_profile.h"

#include <optional>

#include "engine/singleton.h"
#include "platform/files.h"
#include "platform/host.h"
#include "services/backend/profile_file.h"

namespace zorvas {
namespace {

std::string FileName() { return DataPath(kProfileFileName); }

PlayerProfile loadData() {
  const std::optional<PlayerProfile> stored = ReadFromBinaryFile(FileName());
  // A file that exists but does not decode is moved away, so that the next saveData() does not
  // write over it.
  if (!stored && platform::PathExists(FileName())) platform::SetAside(FileName());
  return stored.value_or(PlayerProfile{});
}

// Keeps the profile for as long as the game runs.
struct LoadedProfile : Singleton<LoadedProfile> {
  PlayerProfile profile = loadData();

  // The member above is initialised before this body runs, so the loaded key is already there to
  // be hidden.
  LoadedProfile() { profile.HideSecrets(); }
};

}  // namespace

PlayerProfile& PlayerProfile::getInstance() { return LoadedProfile::Instance().profile; }

void PlayerProfile::HideSecrets() const {
  // The default "-1" means that there is no key, so it is not registered.
  if (secretKeyDataDeletion != PlayerProfile{}.secretKeyDataDeletion)
    platform::RegisterSecret(secretKeyDataDeletion);
}

bool PlayerProfile::saveData() const { return WriteToBinaryFile(FileName(), *this); }

void PlayerProfile::setDefault() {
  if (!platform::DeleteFile(FileName())) Log("Cannot delete {}", FileName());
  *this = {};
}

}  // namespace zorvas
