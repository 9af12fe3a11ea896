/*
 * Sets up a level and decides when it ends. loadCustomers fills the customer lists, the clock and
 * the coin target. While the game is in play and startSpwaning is set, OnUpdate spawns, runs the
 * clock and then tests for the end. AlowCustomerGeneration is the shared switch: while it holds,
 * guests may come and the level cannot end. AddOneCustomers and AddExtraTime reopen a level by
 * making it true again.
 */
#include "kitchen/customers/customer_manager.h"

#include "engine/world.h"
#include "kitchen/customers/customer.h"
#include "kitchen/screens/hud_menu.h"
#include "kitchen/screens/ui_manager.h"
#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/design/upgrade_deseigner.h"
#include "model/progress/game_data.h"
#include "model/sound/sound_manager.h"
#include "progression/recipe_book/rec_book_manager.h"

namespace zorvas {
namespace {

constexpr float kExtraSeconds = 10;
constexpr float kTickingSeconds = 10;

void Shuffle(std::vector<CUSTOMER_DATA>& rows) {
  const int count = static_cast<int>(rows.size());
  for (int drawn = 0; drawn < count; ++drawn) {
    // Range leaves out its upper bound, so the partner is this row or a later one, and rows
    // already drawn stay put.
    std::swap(rows[drawn], rows[World::Current().Chance().Range(drawn, count)]);
  }
}

}  // namespace

void CustomerManager::loadCustomers() {
  const LEVEL_DATA& level = LevelDesigner::Instance().CurrentLevel();
  // The spare list is a copy of the regulars in table order, so later spawns do not shorten it.
  soClose_ = SoCloseCheck(level.currentCustomers);
  customerData_ = level.currentCustomers;
  if (level.ShuffleCustomerListPermission) Shuffle(customerData_);
  NoteRecipes();

  if (!Constant::CurrentLevelPlayed) vipCustomerData_ = level.currentVipCustomers;
  maxCustomer_ = static_cast<int>(customerData_.size() + vipCustomerData_.size());
  // Starts at 1, so the first guest is a regular as long as the level has any.
  spwanPositionRank_ = World::Current().Chance().Range(1, maxCustomer_);

  maxSlotOpen_ = level.CustomerMaxSlotOpen;
  customersSpwanTaskCount_ = level.MaxCustomerToSpawnAtFirstTime;
  DrawLongDelay();

  const int percent = UpgradeDeseigner::Instance().GetServiceServeTimePercentage();
  // A level of 120 seconds with a 10 percent upgrade runs for 132. A level time of 0 stays 0,
  // which makes this a level that counts customers.
  currentTime_ = level.MaxLevelTime * percent / 100 + level.MaxLevelTime;
  isTimeBaseLevel_ = currentTime_ > 0;
  coinTarget_ = level.MaxLevelCoins[0];
}

void CustomerManager::NoteRecipes() {
  RecBookManager& book = *RecBookManager::Instance();
  book.Reset();
  for (const CUSTOMER_DATA& row : customerData_) {
    for (const RECEIPE_ID dish : row.recipeList) {
      book.AddReceipeToList(dish);
      if (GameData::Instance().AddReceipeToList(dish)) newRecipeIds_.push_back(dish);
    }
  }
  book.setList();
  // The help list is a copy, so lessons can take dishes off it while IsNewReceipe still knows
  // them.
  helpRecipeIds_ = newRecipeIds_;
}

bool CustomerManager::IsNewReceipe(RECEIPE_ID dish) const {
  return std::ranges::count(newRecipeIds_, dish) > 0;
}

bool CustomerManager::IsHelpReceipe(RECEIPE_ID dish) const {
  return std::ranges::count(helpRecipeIds_, dish) > 0;
}

bool CustomerManager::AlowCustomerGeneration() const {
  return isTimeBaseLevel_ ? currentTime_ > 0 : spawnCount_ < maxCustomer_;
}

const CustomerManager::Stand& CustomerManager::StandAt(int slot) const {
  // Layouts are stored by number of open stands, less one: three open stands use index 2. A bad
  // index throws.
  return standLayouts.at(maxSlotOpen_ - 1).at(slot);
}

void CustomerManager::OnCustomerEnter(Customer& customer) { customers_.emplace_back(customer); }

void CustomerManager::OnCustomerExit(Customer& customer) {
  std::erase(customers_, Handle<Customer>(customer));
}

void CustomerManager::OnUpdate() {
  if (Constant::CurrentState() != Constant::GAMEPLAY) return;
  if (startSpwaning) {
    if (AlowCustomerGeneration()) RunSpawning();
    if (isTimeBaseLevel_) RunClock();
    EndLevelIfOver();
  }
  RunComboTimer();
}

void CustomerManager::RunClock() {
  if (currentTime_ >= 0) currentTime_ -= Time::Delta();
  const float second = std::nearbyint(currentTime_);
  // The rounded second is stored just when the tests before it pass, and a sound needs a change in
  // it: 10.4 and 9.6 both round to 10 and tick once, then 9.4 ticks for 9.
  if (currentTime_ >= 0 && second <= kTickingSeconds && std::exchange(backUpTime_, second) != second) {
    PlaySound(SoundId::TIMER_RED_SOUND);
  }
}

// Runs on each update in play, so after the last spawn it keeps testing until the guests have left
// and the counter has settled.
void CustomerManager::EndLevelIfOver() {
  if (AlowCustomerGeneration()) return;
  HudMenu::Instance()->ShowClosedBaner(isTimeBaseLevel_);
  // The stars decide about the offer, and they follow a counter that may still lag behind the last payment.
  if (!customers_.empty() || HudMenu::Instance()->IsCounting()) return;
  if (CheckSoCloseCondition()) {
    UIManager::Instance()->OnSoCloseOpen();
  } else {
    UIManager::Instance()->OnGameOver(Constant::CurrentLevelCoin >= coinTarget_);
  }
}

bool CustomerManager::CheckSoCloseCondition() {
  const int stars = HudMenu::Instance()->CurrentStarCount();
  // In a timed level the offer needs two stars and customers who had not yet come when the clock
  // ran out.
  if (isTimeBaseLevel_) return spawnCount_ < maxCustomer_ && stars == 2;
  return soClose_.Check(stars, Constant::CurrentLevelCoin, LevelDesigner::Instance().LevelCoinsTargetList());
}

void CustomerManager::AddOneCustomers() {
  const std::optional<CUSTOMER_DATA> row = soClose_.TakeCandidate();
  if (!row) return;
  customerData_.push_back(*row);
  // Raises the limit above spawnCount_, say from 8 to 9 after 8 spawns, which lets spawning go on.
  // The new batch size is at least 1, so the extra guest can come once delay2_ has run down.
  ++maxCustomer_;
  DrawBatchSize();
  DrawLongDelay();
  delay2_ = LevelDesigner::Instance().CustomerSpawnDelayForExtraCustomer;
}

void CustomerManager::AddExtraTime() {
  currentTime_ = kExtraSeconds;
  DrawBatchSize();
  delay1_ = 1;
  delay2_ = 0;
}

}  // namespace zorvas
