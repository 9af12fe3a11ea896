#pragma once

#include <array>

#include "menus/controller/game_manager.h"

namespace zorvas {

class MapScreen;
class World;

// From back to front.
enum class MapLayer {
  kTown,
  kSideButtons,
  kLevelList,
  kUpgrades,
  kStart,
  kTopBarPanels,  // what leaves the status bar in reach: the shop, supplies, games service, quit, avatars
  kStatusBar,     // with the settings drop-down
  kPopups,
  kNotices,  // what can open over another popup
  kHelp,
  kFlyIns,
  kLoading,
  kCount,
};

// What the builders of the map's parts share. Each adds its nodes to a layer, which fills the screen, and
// registers its popups with the manager.
struct MapScene {
  Node& Layer(MapLayer layer) const { return *layers.at(static_cast<size_t>(layer)); }

  GameManager& manager;
  MapScreen& screen;
  std::array<Node*, static_cast<size_t>(MapLayer::kCount)> layers{};
};

void BuildMapScene(World& world);

}  // namespace zorvas
