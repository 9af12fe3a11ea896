#pragma once

#include <string>
#include <vector>

#include "model/ids/kitchen_ids.h"
#include "model/ids/screen_ids.h"

namespace zorvas {

inline constexpr int kUpgradeTabCount = 3;

// What an upgrade level costs and gives.
struct UpgradeCost {
  int price = 0;
  int xp = 0;
};

// One thing on the upgrade screen: a machine, a food or a chef service. It gives the three the same
// questions, and answers them from the progress store and the design tables of the current area.
class UpgradeItem {
 public:
  UpgradeItem(MACHINE_IDS machine) : tab_(UpGradeScreenId::MachineScreen), id_(ToInt(machine)) {}
  UpgradeItem(INGREDIENTS_IDS food) : tab_(UpGradeScreenId::FoodScreen), id_(ToInt(food)) {}
  UpgradeItem(SERVICE_ID service) : tab_(UpGradeScreenId::ChefScreen), id_(ToInt(service)) {}

  // The rows of a tab, premium ones first.
  static std::vector<UpgradeItem> ListOf(int area, UpGradeScreenId tab);
  static UpgradeItem SelectedOn(UpGradeScreenId tab);

  bool operator==(const UpgradeItem&) const = default;

  UpGradeScreenId Tab() const { return tab_; }
  int Id() const { return id_; }
  // Each is none for an item of another tab.
  MACHINE_IDS Machine() const { return IdOn<MACHINE_IDS>(UpGradeScreenId::MachineScreen); }
  INGREDIENTS_IDS Food() const { return IdOn<INGREDIENTS_IDS>(UpGradeScreenId::FoodScreen); }
  SERVICE_ID Service() const { return IdOn<SERVICE_ID>(UpGradeScreenId::ChefScreen); }

  // A stove, tava or deep fryer.
  bool IsBurner() const;
  bool IsSuperBurner() const;
  bool IsExtraStorage() const;
  // Taken once and for nothing; it has no levels.
  bool IsPremium() const { return IsSuperBurner() || IsExtraStorage(); }

  std::string Title() const;
  int Level() const;
  int MaxLevel() const;
  // At its last level, or owned if premium.
  bool IsComplete() const;
  bool IsUnlocked() const;
  int UnlockLevel() const;
  // Only for an item that has a next level.
  UpgradeCost NextCost() const;
  bool CostsCoins() const { return tab_ == UpGradeScreenId::FoodScreen; }

  bool IsSelected() const { return *this == SelectedOn(tab_); }
  void Select() const;
  bool IsRecommended() const;

 private:
  template <class Enum>
  Enum IdOn(UpGradeScreenId tab) const {
    return static_cast<Enum>(tab_ == tab ? id_ : -1);
  }

  UpGradeScreenId tab_;
  int id_;
};

}  // namespace zorvas
