/*
 * Turns an upgrade item into one or more animated rigs, scaled to fit the node. Show only stores
 * the item and slot; Refresh drops the old rig and, if the area's package is there, has Build make
 * a new one. Build places a single rig or a group of burners and fits their joint bounds into the
 * node. A picture does not follow the progress store by itself, so a new level shows only after
 * another Refresh.
 */
#include "progression/upgrades/upgrade_picture.h"

#include <map>

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "kitchen/chef/recipe_handler.h"
#include "model/design/level_designer.h"
#include "model/progress/game_data.h"
#include "platform/log.h"
#include "progression/upgrades/comparison.h"
#include "services/packages/load_asset_bundle.h"

namespace zorvas {
namespace {

using enum MACHINE_IDS;

// Beyond this the baked pictures go soft.
constexpr float kLargestScale = 1.6f;

// Indexed by area, so the order must be that of the areas. A super burner borrows the rig of its
// area's burner from here.
constexpr std::array<MACHINE_IDS, kAreaCount> kBurners = {STOVE, DOSA_TAVA, R3_DEEP_FRYER};

const std::map<MACHINE_IDS, const char*> kMachineRigs = {
    {STOVE, "chawl/stove"},
    {KETALI, "chawl/kettle"},
    {PASTA_MAKER, "chawl/sauce-maker"},
    {OVEN, "chawl/oven"},
    {GRILLER, "chawl/grill"},
    {DOSA_TAVA, "canteen/tava"},
    {JUICER, "canteen/juicer"},
    {JALEBI_MAKER, "canteen/jalebi-maker"},
    {BURGER_GRILL, "canteen/patty-grill"},
    {R2_EXTRA_STORAGE, "canteen/extra-shelf"},
    {R3_DEEP_FRYER, "cafe/fryer"},
    {R3_JUICER, "cafe/juicer"},
    {R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE, "cafe/samosa-assembler"},
    {R3_UNFRIED_WADA_INGREDIENT_MACHINE, "cafe/wada-assembler"},
    {R3_PAV_BHAJI_MACHINE, "cafe/bhaji-pot"},
    {R3_IDLIMAKER, "cafe/idli-maker"},
    {R3_EXTRA_STORAGE, "cafe/shelf"},
};

std::string FoodRig(int area) { return std::string(kAreaNames[area]) + "/food"; }

std::string RigOf(const UpgradeItem& item, int area) {
  if (item.Tab() == UpGradeScreenId::ChefScreen) return "upgrades/service";
  if (item.Tab() == UpGradeScreenId::FoodScreen) return FoodRig(area);
  const auto found = kMachineRigs.find(item.IsSuperBurner() ? kBurners[area] : item.Machine());
  // Super burners are looked up under the ordinary burner and need no entry of their own. Any
  // other machine does, or this error ends in Refresh's catch and the picture stays empty.
  if (found == kMachineRigs.end()) throw ContentError("no rig is listed for " + NameOf(item.Machine()));
  return found->second;
}

Animator& AddRig(Node& parent, const UpgradeItem& item, int area, std::optional<int> slot) {
  auto& rig = parent.AddChild().Add<Animator>(RigOf(item, area));
  // Food and Service answer -1 for an item of another tab, so both can be set whatever the tab.
  rig.SetInteger("IngredientId", item.Food());
  rig.SetInteger("ServiceId", item.Service());
  rig.SetInteger("Level", item.Level());
  // Owning the area's super burner sets this for the other items too, which is how that purchase
  // changes the ordinary burner's picture.
  rig.SetInteger("Super",
                 item.IsSuperBurner() || GameData::Instance().IsMachinePurChased(kSuperBurners[area]));
  if (item.Machine() != NONE && !item.IsPremium()) {
    const int slots = SlotCount(item, item.Level());
    rig.SetInteger("Quantity", slots);
    // Slots count from 0: with two slots at this level, slot 1 is open and slot 2 is locked.
    // Without a slot nothing is locked.
    rig.SetInteger("Locked", slot && *slot >= slots);
    ShowFoodLevels(rig);
  }
  return rig;
}

// In widths and heights of one burner. More than two stand in two rows, the back one first.
Vec2 PlaceInGroup(int index, int count) {
  constexpr Vec2 kPitch{0.8f, 0.62f};
  // Of five burners two stand behind, at x -0.4 and 0.4, and three in front, at -0.8, 0 and 0.8.
  // An odd one goes to the front row, and each row is centred on 0.
  const int behind = count > 2 ? count / 2 : 0;
  if (index < behind) return {(index - (behind - 1) / 2.f) * kPitch.x, kPitch.y};
  return {(index - behind - (count - behind - 1) / 2.f) * kPitch.x, 0};
}

}  // namespace

void UpgradePicture::Show(UpgradeItem item, std::optional<int> slot) {
  item_ = item;
  slot_ = slot;
  // An item given before the component runs waits for OnEnable, which refreshes.
  if (Running()) Refresh();
}

void UpgradePicture::Refresh() {
  if (rig_) rig_->SetActive(false).Destroy();
  rig_ = nullptr;
  if (!item_) return;

  const int area = LevelDesigner::Instance().AreaIndex();
  // The first area's rigs and the chef tab's need no package. For the others the bundle's index is
  // one below the area's, so area 2 asks for bundle 1.
  const bool packaged = area != kChawlArea && item_->Tab() != UpGradeScreenId::ChefScreen;
  if (packaged && !LoadAssetBundle::Instance().IsAssetLoaded(area - 1)) return;
  try {
    Build(area);
  } catch (const ContentError& error) {
    // A faulty package costs a picture, not the screen.
    Log("No upgrade picture: {}", error.what());
  }
}

void UpgradePicture::Build(int area) {
  const UpgradeItem& item = *item_;
  const int count = everyBurner && item.IsBurner() && !item.IsPremium() ? SlotCount(item, item.Level()) : 1;
  rig_ = GetNode().AddChild("rig");
  Rect bounds;
  for (int index = 0; index < count; ++index) {
    Animator& rig = AddRig(*rig_, item, area, slot_);
    const Rect own = rig.RestBounds();
    const Vec2 place = PlaceInGroup(index, count);
    const Vec2 at{place.x * own.Size().x, place.y * own.Size().y};
    rig.GetNode().SetPosition(at);
    const Rect placed{own.min + at, own.max + at};
    // The first rig replaces the default Rect, which would otherwise count as part of the group.
    bounds = index == 0 ? placed : bounds.Union(placed);
  }

  const Vec2 room = GetNode().Size();
  // The tighter side decides, up to the limit: in a room of 200 by 100, bounds of 100 by 100 give
  // 1, and bounds of 50 by 50 would give 2 but stop at 1.6.
  const float scale = std::min({room.x / bounds.Size().x, room.y / bounds.Size().y, kLargestScale});
  // Half the height left over: a picture 60 high in a room of 100 moves down by 20, from the
  // middle to the bottom edge.
  const float drop = standing ? (room.y - bounds.Size().y * scale) / 2 : 0;
  rig_->SetScale(scale).SetPosition(-bounds.Centre() * scale - Vec2{0, drop}).Wake();
}

std::vector<std::string> UpgradeRigs(int area) {
  std::vector<std::string> rigs = {FoodRig(area)};
  const std::string kitchen = std::string(kAreaNames[area]) + "/";
  for (const auto& [machine, rig] : kMachineRigs) {
    // The slash in the prefix ends the area's name, so a longer name that begins the same does not
    // match.
    if (std::string_view(rig).starts_with(kitchen)) rigs.emplace_back(rig);
  }
  return rigs;
}

}  // namespace zorvas
