#include "services/backend/player_profile.h"

#include <optional>

#include "platform/files.h"
#include "platform/host.h"
#include "services/backend/profile_file.h"

namespace zorvas {
namespace {

std::optional<PlayerProfile> instance;

std::string FileName() { return DataPath("PlayerProfile.txt"); }

}  // namespace

PlayerProfile& PlayerProfile::getInstance() {
  if (!instance) instance = loadData();
  return *instance;
}

void PlayerProfile::Forget() { instance.reset(); }

PlayerProfile PlayerProfile::loadData() {
  const std::optional<PlayerProfile> stored = ReadFromBinaryFile(FileName());
  if (!stored && platform::FileExists(FileName())) platform::SetAside(FileName());
  return stored.value_or(PlayerProfile{});
}

bool PlayerProfile::saveData() const { return WriteToBinaryFile(FileName(), *this); }

void PlayerProfile::setDefault() {
  if (!platform::DeleteFile(FileName())) Log("Cannot delete {}", FileName());
  *this = {};
}

}  // namespace zorvas
