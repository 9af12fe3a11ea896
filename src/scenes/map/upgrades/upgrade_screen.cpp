/*
 * Builds the upgrade dialog and connects it to the FoodUpgradeManager on its root. For each tab it
 * makes a button and a hidden panel, which holds a progress bar and one list per area, and stores
 * them in the manager's arrays. The detail panel follows, and the dialog is then registered with
 * callbacks that reset the manager and choose the tab as it is shown.
 */
#include "progression/upgrades/food_upgrade_manager.h"
#include "progression/upgrades/label_progress_bar.h"
#include "scenes/kit/kit.h"
#include "scenes/map/map_parts.h"
#include "scenes/map/upgrades/upgrade_detail.h"
#include "scenes/map/upgrades/upgrade_row.h"

namespace zorvas {
namespace {

constexpr Vec2 kFrameSize{1200, 570};
constexpr float kListX = -310;
constexpr float kDetailX = 266;

struct TabLook {
  const char* name;
  const char* key;
  const char* icon;
  kit::Tone tone;
};

// Indexed by ToInt(tab), so the order must follow UpGradeScreenId. An entry left out would be
// zero-filled and pass a null name to std::string.
constexpr TabLook kTabs[kUpgradeTabCount] = {
    {"Machine", "Upgrades_Tab_Machines", "upgrades/marks/machine", kit::Tone::kTeal},
    {"Food", "Upgrades_Tab_Food", "upgrades/marks/food", kit::Tone::kOrange},
    {"Chef", "Chef", "chef-hat", kit::Tone::kBlue},
};

void BuildProgressLabel(Node& panel, UpGradeScreenId tab) {
  Node& node = panel.AddChild("progress", {0, 230});
  auto& label = node.Add<LabelProgressBar>();
  label.screenId = tab;
  label.currentUpgradeProgressBar = kit::Bar(node, {-18, 0}, {380, 28}, kTabs[ToInt(tab)].tone);
  label.percentageText = kit::Number(node, {212, 0}, 72, kit::kBody.Sized(24));
  kit::Icon(node, "upgrade", {-230, 0}, 40);
}

FoodUpgradeManager::List BuildList(Node& panel, int area, UpGradeScreenId tab) {
  const std::string name = kTabs[ToInt(tab)].name;
  // A cell of 106 holds a row card 104 high, which leaves a gap of 2 between rows.
  kit::List list(panel, name + "List", {0, -25}, {500, 452}, {.cell = {500, 106}});
  // The lists of all areas lie on the same spot of the panel, so each starts hidden.
  list.View().GetNode().SetActive(false);

  FoodUpgradeManager::List built{list.View()};
  for (const UpgradeItem& item : UpgradeItem::ListOf(area, tab)) {
    built.rows.push_back(
        BuildUpgradeRow(list.AddCell(), name + "Row" + std::to_string(item.Id()), item, area));
  }
  return built;
}

void BuildTab(Node& contents, FoodUpgradeManager& screen, UpGradeScreenId tab) {
  const int index = ToInt(tab);
  const TabLook& look = kTabs[index];
  // The height is 570 / 2 + 24 = 309, so the tabs are centred 24 above the frame's top edge.
  const Vec2 at = kit::InRow(index, kUpgradeTabCount, 184, {kListX + 14, kFrameSize.y / 2 + 24});
  // The tab is captured by value because the button calls this long after BuildTab has returned.
  const auto select = [&screen, tab] { screen.OnSelectUpgradeScreen(tab); };
  screen.TabButtons[index] =
      kit::Tab(contents, std::string(look.name) + "Tab", kit::Key(look.key), at, select, 178, look.icon).face;

  Node& panel = contents.AddChild("list", {kListX, 0}).SetActive(false);
  screen.ListPanels[index] = panel;
  BuildProgressLabel(panel, tab);
  for (int area = 0; area < kAreaCount; ++area) screen.ScrollData[area][index] = BuildList(panel, area, tab);
}

}  // namespace

void BuildUpgradeScreen(const MapScene& scene) {
  const auto dialog = kit::Dialog(scene.Layer(MapLayer::kUpgrades), "Upgrade",
                                  {.size = kFrameSize, .at = {0, -64}, .openScale = 1.2f});
  auto& screen = dialog.root.Add<FoodUpgradeManager>();

  kit::Inset(dialog.panel, {kListX, -25}, {508, 460});
  for (const UpGradeScreenId tab : AllOf<UpGradeScreenId>()) BuildTab(dialog.contents, screen, tab);

  BuildUpgradeDetail(dialog.contents.AddChild("detail", {kDetailX, 0}), screen);
  // Binds the manager itself, not `scene`, which is only a parameter of this call.
  kit::CloseButton(dialog, [&manager = scene.manager] { manager.CloseFoodUpgradePanel(); });

  // The request's number must be the value of an UpGradeScreenId, since it is cast directly. Reset
  // comes before the tab is set.
  const auto shown = [&screen](const PanelRequest& request) {
    screen.Reset();
    screen.SetUpgradeScreen(static_cast<UpGradeScreenId>(request.number));
  };
  const auto opened = [&screen](const PanelRequest&) { screen.OnOpened(); };
  scene.manager.Register(MapPanel::kUpgrades, dialog.popup, {.shown = shown, .opened = opened});
}

}  // namespace zorvas
