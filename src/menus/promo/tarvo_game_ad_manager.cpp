/*
 * Shows one game's node at a time and keeps its index in the settings.
 */
#include "menus/promo/tarvo_game_ad_manager.h"

#include "platform/host.h"
#include "services/device/store_links.h"

namespace zorvas {
namespace {

constexpr char kIndexKey[] = "Ad_Index";

}  // namespace

void TarvoGameAdManager::OnEnable() {
  index = Settings().GetInt(kIndexKey, -1);
  Increment();
}

void TarvoGameAdManager::Increment() {
  const int count = static_cast<int>(Ad_Object.size());
  // With four nodes, 2 gives 3 and 3 wraps to 0; the default -1 gives 0 too.
  index = index >= 0 && index < count - 1 ? index + 1 : 0;
  Settings().SetInt(kIndexKey, index);
  for (int game = 0; game < count; ++game) Ad_Object[game]->SetActive(game == index);
}

void TarvoGameAdManager::Onclick() const { OpenOtherGamePage(index); }

}  // namespace zorvas
