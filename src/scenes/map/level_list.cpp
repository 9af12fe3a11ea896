/*
 * Builds the map's level list: for each area a hidden panel with its poster and a grid of level
 * buttons, and below them three shortcuts to the upgrade screens. LevelManager holds the panels by
 * area, along with the title and the star bar that they share. Presses go to GameManager, which
 * also opens and closes the whole list as kLevelList.
 */
#include <fmt/core.h>

#include "model/design/level_designer.h"
#include "progression/levels/level_manager.h"
#include "progression/levels/sub_level_data.h"
#include "scenes/kit/kit.h"
#include "scenes/map/map_parts.h"

namespace zorvas {
namespace {

constexpr Vec2 kFrameSize{1180, 556};
constexpr Vec2 kGridAt{170, 46};
constexpr Vec2 kGridSize{760, 346};
constexpr Vec2 kCell{124, 132};
constexpr int kColumns = 6;
constexpr Vec2 kPosterAt{-388, 46};
constexpr float kShortcutsY = -190;

SubLevelData& AddLevelButton(Node& cell, int level, GameManager& manager) {
  Node& node = cell.AddChild({}, {}, {112, 120});
  // Levels count from zero in the data but from one in the button's name, so level 0 is "Level1".
  kit::MakeButton(node, fmt::format("Level{}", level + 1), [&manager] { manager.OpenTargetLevelPanel(); });
  auto& button = node.Add<SubLevelData>();
  button.levelNumber = level;
  button.animator = kit::Animated(node, "map/level-button");
  // The number hangs on a socket of the animated button and so follows its movement.
  button.levelText = kit::Number(button.animator->AddSocket("number"), {}, 76, kit::kTitle.Sized(38));
  return button;
}

SubLevels AddAreaList(Node& contents, int area, GameManager& manager) {
  // The panels of all areas lie on top of each other, so each starts hidden.
  Node& panel = contents.AddChild("levels").SetActive(false);
  AddPoster(panel, area, kPosterAt);
  // The grid is 12 lower than the frame behind it, 334 against 346, which leaves a margin for
  // buttons that scroll.
  kit::List list(panel, "LevelGrid", kGridAt, kGridSize - Vec2{0, 12}, {.cell = kCell, .lanes = kColumns});
  SubLevels levels{panel, list.View()};
  for (int level = 0; level < LevelDesigner::Instance().LevelCount(area); ++level) {
    levels.subLevel.push_back(AddLevelButton(list.AddCell(), level, manager));
  }
  return levels;
}

LevelManager::Shortcut AddShortcut(Node& contents, UpGradeScreenId tab, GameManager& manager) {
  struct Look {
    const char* name;
    const char* text;
    const char* picture;
    const char* face;
  };
  constexpr Look kLooks[] = {
      {"MachinesButton", "Equipments", "map/shortcuts/machines", "ui/buttons/teal"},
      {"FoodButton", "Recipes", "map/shortcuts/food", "ui/buttons/orange"},
      {"ChefButton", "Chef", "map/shortcuts/chef", "ui/buttons/blue"},
  };
  // The tab's number picks both the look and the place in the row, so kLooks must keep the order
  // of UpGradeScreenId.
  const Look& look = kLooks[ToInt(tab)];
  const Vec2 at = kit::InRow(ToInt(tab), std::size(kLooks), 372, {0, kShortcutsY});
  Node& button = kit::Picture(contents, look.face, at, {352, 98}).GetNode();
  kit::MakeButton(button, look.name, [&manager, tab] { manager.OpenFoodUpgradePanel(tab); });
  kit::Picture(button, look.picture, {-112, 8});
  kit::Label(button, kit::Key("UPGRADE"), {50, 25}, {210, 26},
             kit::kOutlined.Sized(18).Tinted(Color::Hex(0xfff0b8)));
  kit::Label(button, kit::Key(look.text), {50, -9}, {210, 40}, kit::kOutlined.Sized(29));
  // The badge starts hidden and is returned with the button, so that the caller can turn it on.
  return {button, kit::Animated(button, "map/recommended-badge", {160, 34}).GetNode().SetActive(false)};
}

}  // namespace

void BuildLevelList(const MapScene& scene) {
  // The handlers capture this reference by reference, which binds them to the GameManager itself
  // and not to this local name. They stay usable after the function returns, for as long as the
  // manager lives.
  GameManager& manager = scene.manager;
  const auto dialog = kit::Dialog(scene.Layer(MapLayer::kLevelList), "LevelList",
                                  {.size = kFrameSize, .at = {0, -56}, .title = "", .onClose = [&manager] {
                                     manager.CloseLevelPanel();
                                   }});
  // One frame for all areas, on the panel and not in the lists, so it stays when the area changes.
  kit::Inset(dialog.panel, kGridAt, kGridSize);

  auto& levels = dialog.root.Add<LevelManager>();
  levels.Tittle = dialog.title;
  // The index is the area number, so subLevels needs room for kAreaCount lists.
  for (int area = 0; area < kAreaCount; ++area)
    levels.subLevels[area] = AddAreaList(dialog.contents, area, manager);

  // Placed from the poster, at {-374, -90}, so it moves along if kPosterAt changes.
  levels.starBar = kit::Bar(dialog.contents, kPosterAt + Vec2{14, -136}, {236, 36}, kit::Tone::kOrange);
  levels.starCount = kit::Number(levels.starBar->GetNode(), {6, 0}, 150, kit::kOutlined.Sized(22));
  kit::Icon(levels.starBar->GetNode(), "star", {-120, 3}, 58);

  levels.machines = AddShortcut(dialog.contents, UpGradeScreenId::MachineScreen, manager);
  levels.food = AddShortcut(dialog.contents, UpGradeScreenId::FoodScreen, manager);
  // The result is dropped: LevelManager gets no handle to this button or its badge.
  AddShortcut(dialog.contents, UpGradeScreenId::ChefScreen, manager);
  // Again, to lie over the corner of the grid.
  dialog.close->GetNode().SetParent(dialog.contents);
  manager.Register(MapPanel::kLevelList, dialog.popup);
}

}  // namespace zorvas
