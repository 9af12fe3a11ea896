/*
 * Fills the detail panel from one UpgradeItem. Show sets the titles and the picture, then takes
 * one of two paths: a locked item gets only its unlock level, an open one gets its gains and its
 * offer. Since the same nodes serve one item after another, the steps also switch off what the
 * last item left on.
 */
#include "progression/upgrades/upgrade_detail_panel.h"

#include "engine/ui/image.h"
#include "model/text/string_constant.h"
#include "progression/upgrades/upgrade_bar.h"
#include "progression/upgrades/upgrade_picture.h"

namespace zorvas {
namespace {

using S = StringConstant;

constexpr Color kOrdinaryWall = Color::Hex(0x2fb5ac);
constexpr Color kPremiumWall = Color::Hex(0x9a63e0);
constexpr Color kLockedWall = Color::Hex(0xa89a94);
constexpr Color kSilhouette = Color::Hex(0x5a4450);

const std::string& HeadingOf(UpGradeScreenId tab) {
  if (tab == UpGradeScreenId::FoodScreen) return S::Food_Upgrade;
  if (tab == UpGradeScreenId::ChefScreen) return S::Service_Upgrade;
  return S::Machine_Upgrade;
}

// Empty for an ordinary machine, whose bars fill the room.
std::string DescriptionOf(const UpgradeItem& item) {
  // Tested before the super burners, so that this stove keeps its own wording even if it counts as
  // one of them.
  if (item.Machine() == MACHINE_IDS::SUPER_STOVE_FOR_DEVELOPER) {
    return S::This_Mega_Stove_will_prevent_your_dishes_from_burning;
  }
  if (item.IsSuperBurner()) return S::This_will_prevent_your_dishes_from_burning;
  if (item.IsExtraStorage()) return Tr("Upgrades_About_Storage");
  if (item.Tab() == UpGradeScreenId::FoodScreen) return Tr("Upgrades_About_Food");
  if (item.Tab() == UpGradeScreenId::ChefScreen) return Tr("Upgrades_About_" + NameOf(item.Service()));
  return {};
}

// Places the lines from top to bottom, centred on the parent's origin. Heights 40 and 60 start at
// top 50 and give centres 30 and -20.
void Stack(const std::vector<Node*>& lines) {
  float top = 0;
  for (const Node* line : lines) top += line->Size().y / 2;
  for (Node* line : lines) {
    line->SetActive(true).SetPosition({0, top - line->Size().y / 2});
    top -= line->Size().y;
  }
}

}  // namespace

void UpgradeDetailPanel::Show(const UpgradeItem& item) {
  MainTittleText->SetText(HeadingOf(item.Tab()));
  ItemTittleText->SetText(item.Title());
  ShowPicture(item);

  UpgradeInfoPanel->SetActive(item.IsUnlocked());
  LockInfoPanel->SetActive(!item.IsUnlocked());
  // A locked item stops here; the info panel keeps its old contents while hidden.
  if (!item.IsUnlocked()) return ShowLock(item.UnlockLevel());
  ShowGains(item);
  ShowOffer(item);
}

void UpgradeDetailPanel::ShowPicture(const UpgradeItem& item) {
  const bool open = item.IsUnlocked();
  upgradeBgImage->color = !open ? kLockedWall : item.IsPremium() ? kPremiumWall : kOrdinaryWall;
  glow->SetActive(open);
  picture->Show(item);
  picture->GetNode().SetTint(open ? Color{} : kSilhouette);

  // An open burner shows as many slots as its last level has, whatever its present level; other or
  // locked items show none.
  const int count = open && item.IsBurner() ? SlotCount(item, item.MaxLevel()) : 0;
  for (int slot = 0; slot < std::ssize(slots); ++slot) {
    // Off while its item changes, and left off beyond the count.
    slots[slot]->GetNode().SetActive(false);
    if (slot >= count) continue;
    slots[slot]->Show(item, slot);
    slots[slot]->GetNode().SetActive(true);
  }
}

void UpgradeDetailPanel::ShowLock(int level) {
  const std::string number = std::to_string(level);
  // Hindi puts the number first and goes without the dots.
  ItemUnlockText->SetText(LocalizationManager::IsHindi() ? number + " " + S::Unlock_At_Level
                                                         : S::Unlock_At_Level + " " + number + "...");
}

void UpgradeDetailPanel::ShowGains(const UpgradeItem& item) {
  std::vector<Node*> lines;
  description->SetText(DescriptionOf(item));
  // Hidden until it proves to have text; Stack switches on just the lines it is given.
  description->GetNode().SetActive(false);
  if (!description->GetText().empty()) lines.push_back(&description->GetNode());

  for (const auto& [measure, bar] : bars) bar->GetNode().SetActive(false);
  for (const Comparison& comparison : ComparisonsOf(item)) {
    // Throws if a measure has no bar in the map.
    UpgradeBar& bar = *bars.at(comparison.measure);
    bar.setCurrentUpgradeWidth(comparison.current, comparison.max);
    bar.setAfterUpgradeWidth(comparison.after, comparison.max);
    bar.setText(comparison.text);
    lines.push_back(&bar.GetNode());
  }
  Stack(lines);
}

void UpgradeDetailPanel::ShowOffer(const UpgradeItem& item) {
  const bool complete = item.IsComplete();
  // NextCost looks up the level after the present one, which a complete item lacks. A premium item
  // shows neither XP nor price here.
  const bool priced = !complete && !item.IsPremium();
  ItemXpGroup->SetActive(priced);
  ItemUpgradePriceGroup->SetActive(priced);
  if (priced) {
    const UpgradeCost cost = item.NextCost();
    ItemXpText->SetText(Tr("Upgrades_Xp", cost.xp));
    ItemUpgradePriceText->SetText(" " + std::to_string(cost.price));
    ItemUpgradePriceCoinImage->SetSprite(item.CostsCoins() ? "ui/icons/coin" : "ui/icons/gem");
  }

  upgradeButtonFace->SetSprite(complete ? "ui/buttons/grey" : "ui/buttons/green");
  if (item.IsPremium()) {
    ItemUpgradeButtonText->SetText(complete ? S::Purchased : S::Purchase);
  } else {
    ItemUpgradeButtonText->SetText(complete ? S::Max : S::Upgrade);
  }
}

}  // namespace zorvas
