#include "progression/xp/xp_level_up_screen.h"

#include "engine/animation/tween.h"
#include "engine/ui/popup.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "kitchen/effects/paper_effect.h"
#include "kitchen/fly_ins/reward_fly_in.h"
#include "model/design/level_designer.h"
#include "model/design/xp_level_up_manager.h"
#include "model/progress/game_data.h"
#include "model/sound/sound_manager.h"
#include "model/text/localization_manager.h"
#include "progression/help/map_help_generator.h"
#include "services/analytics/custom_analytics.h"

namespace zorvas {
namespace {

using Queue = XpLevelUpManager;

constexpr int kGenerousLevel = 2;
constexpr int kGenerousSupplies = 5;
constexpr int kPlainLevel = 3;
constexpr int kExtraSeconds = 10;
constexpr float kCardGap = 16;

bool DrawsOdd() { return World::Current().Chance().Range(0, 100) % 2 == 1; }

void Show(const XpLevelUpScreen::Reward& reward, int amount, const std::string& unit = {}) {
  reward.card->SetActive(true);
  reward.amount->SetText("+" + std::to_string(amount) + unit);
}

}  // namespace

void XpLevelUpScreen::OnCreate() {
  World::Current().sceneClosing.Connect(*this, [this] { OnSceneClosing(); });
}

void XpLevelUpScreen::OnUpdate() {
  if (Queue::isCreated || Queue::XplevelList.empty() || !Queue::IsCreatePopUpAllowed()) return;
  const MapHelpGenerator& help = *MapHelpGenerator::Instance();
  if (help.IsGoingToShowHelp() || help.IsShowingHelp()) return;
  const int level = Queue::XplevelList.front();
  Queue::XplevelList.erase(Queue::XplevelList.begin());
  createXpLevelUpPopUp(level);
}

void XpLevelUpScreen::createXpLevelUpPopUp(int xpLevel) {
  if (Queue::isCreated) return;
  // A popup that went down with the map comes back with the extra that it showed and credited.
  const std::optional<Extra> credited = Queue::carriedExtra != 0 && Queue::currentXpLevel == xpLevel
                                            ? std::optional(static_cast<Extra>(Queue::carriedExtra))
                                            : std::nullopt;
  Queue::carriedExtra = 0;
  Queue::currentXpLevel = xpLevel;
  XplevelText->SetNumber(xpLevel);
  Show(coins, LevelDesigner::Instance().GetCoinsForXpLevel(xpLevel));
  Show(gems, LevelDesigner::Instance().GetGemsForXpLevel(xpLevel));
  ShowExtraReward(xpLevel, credited);
  ArrangeRewards();

  Queue::isCreated = allowClick = true;
  OpenPopup();
  CustomAnalytics::Instance().logXpLevelUpEvent(xpLevel);
}

XpLevelUpScreen::Extra XpLevelUpScreen::DrawExtra(int xpLevel) {
  if (xpLevel == kPlainLevel) return Extra::kNone;
  const GameData& progress = GameData::Instance();
  const bool stocksFull = progress.IsTimeFull() && progress.IsExtraCustomerFull();
  if (xpLevel == kGenerousLevel || stocksFull || !DrawsOdd()) return Extra::kSupplies;
  return DrawsOdd() ? Extra::kCustomer : Extra::kTime;
}

void XpLevelUpScreen::ShowExtraReward(int xpLevel, std::optional<Extra> credited) {
  for (const Reward& extra : {supplies, customer, time}) extra.card->SetActive(false);
  SupplyAddedValue = 0;
  drawn_ = credited ? *credited : DrawExtra(xpLevel);

  GameData& progress = GameData::Instance();
  switch (drawn_) {
    case Extra::kSupplies:
      SupplyAddedValue = xpLevel == kGenerousLevel ? kGenerousSupplies : 1;
      return Show(supplies, SupplyAddedValue);
    case Extra::kCustomer:
      Show(customer, 1);
      if (!credited) progress.AddExtraCustomers(1);
      return;
    case Extra::kTime:
      Show(time, kExtraSeconds, Tr("Upgrades_Seconds"));
      if (!credited) progress.AddExtraTime(kExtraSeconds);
      return;
    case Extra::kNone: return;
  }
}

void XpLevelUpScreen::ArrangeRewards() {
  std::vector<Handle<Node>> cards;
  for (const Reward& reward : {coins, gems, supplies, customer, time}) {
    if (reward.card->ActiveSelf()) cards.push_back(reward.card);
  }
  const float pitch = coins.card->Size().x + kCardGap;
  float x = -pitch * (cards.size() - 1) / 2;
  for (const Handle<Node>& card : cards) {
    card->SetPosition({x, 0});
    x += pitch;
  }
}

Routine XpLevelUpScreen::OpenPopup() {
  const bool opened = co_await PopupPanel->Open(kOpenScale);
  if (!opened) co_return;
  PlaySound(SoundId::LEVEL_UP_SOUND);
  PaperEffectObject->PlayEffect(PaperEffect::kShower, PaperEffect::kShower, PaperEffect::kShower);
  PunchScale(XplevelText->GetNode(), {0.5f, 0.5f}, 0.6f, 6, 0.5f);
}

void XpLevelUpScreen::CloseLevelUpPopup() {
  if (!allowClick || MapHelpGenerator::Instance()->IsInValidPress()) return;
  allowClick = false;
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  Queue::coinEffectOver = Queue::gemEffectOver = false;

  const int coinGift = LevelDesigner::Instance().GetCoinsForXpLevel(Queue::currentXpLevel);
  const int gemGift = LevelDesigner::Instance().GetGemsForXpLevel(Queue::currentXpLevel);
  GameHudEffect& flights = *GameHudEffect::Insatnce;
  flights.AddEffect(*coins.icon, this, EFFECT_TYPE::COINS, coinGift);
  flights.AddEffect(*gems.icon, this, EFFECT_TYPE::GEMS, gemGift);
  // Unheard: counted as a third arrival, it would free the queue under the next popup.
  if (SupplyAddedValue > 0) flights.AddEffect(*supplies.icon, nullptr, EFFECT_TYPE::ENERGY, SupplyAddedValue);
  PopupPanel->Close();

  CustomAnalytics::Instance().logSourceEvent(CustomAnalytics::Coins_Key, coinGift, "XpLevelUpScreen");
  CustomAnalytics::Instance().logSourceEvent(CustomAnalytics::Gems_Key, gemGift, "XpLevelUpScreen");
}

void XpLevelUpScreen::EffectOver() {
  (Queue::coinEffectOver ? Queue::gemEffectOver : Queue::coinEffectOver) = true;
  if (Queue::gemEffectOver) Queue::isCreated = false;
}

// The queue outlives the map, so a popup that goes down with the scene must not block it for good.
void XpLevelUpScreen::OnSceneClosing() {
  if (!allowClick || !Queue::isCreated) return;
  Queue::XplevelList.insert(Queue::XplevelList.begin(), Queue::currentXpLevel);
  Queue::carriedExtra = static_cast<int>(drawn_);
  Queue::isCreated = allowClick = false;
}

}  // namespace zorvas
