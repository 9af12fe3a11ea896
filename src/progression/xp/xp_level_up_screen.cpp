/*
 * Takes waiting XP levels from a static queue one at a time and shows a popup for each. OnUpdate
 * removes a level and opens its popup; the collect press asks the gift store what is still owed
 * and sends off the flights; each landing credits its part. The static isCreated holds back the
 * next level from the opening until the last flight has landed, while allowClick lasts only until
 * the press. If the scene closes before the press, the level goes back to the queue.
 */
#include "progression/xp/xp_level_up_screen.h"

#include "engine/animation/tween.h"
#include "engine/ui/popup.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "kitchen/effects/paper_effect.h"
#include "kitchen/fly_ins/reward_fly_in.h"
#include "model/design/xp_level_up_manager.h"
#include "model/progress/game_data.h"
#include "model/sound/sound_manager.h"
#include "model/text/localization_manager.h"
#include "progression/help/map_help_generator.h"
#include "services/analytics/custom_analytics.h"

namespace zorvas {
namespace {

using Queue = XpLevelUpManager;

constexpr float kCardGap = 16;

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
  // The level stays queued while the map help is showing or about to show, and is tried again on
  // the next update.
  if (help.IsGoingToShowHelp() || help.IsShowingHelp()) return;
  const int level = Queue::XplevelList.front();
  // From here on only currentXpLevel remembers the level, and OnSceneClosing puts it back from
  // there if it was not collected.
  Queue::XplevelList.erase(Queue::XplevelList.begin());
  createXpLevelUpPopUp(level);
}

void XpLevelUpScreen::createXpLevelUpPopUp(int xpLevel) {
  if (Queue::isCreated) return;
  Queue::currentXpLevel = xpLevel;
  UnpaidXpLevels& gifts = GameData::Instance().XpGifts();
  // Reported once, before the opening is stored: a crash between the two may report it again, but a popup
  // that shows again after a quit does not.
  if (!gifts.HasOpened(xpLevel)) CustomAnalytics::Instance().logXpLevelUpEvent(xpLevel);
  // The same extra however often it shows, credited once.
  const XpExtra extra = gifts.Open(xpLevel);
  gift_ = GiftOf(xpLevel, extra);
  XplevelText->SetNumber(xpLevel);
  Show(coins, gift_.coins);
  Show(gems, gift_.gems);
  // The same cards serve every level, so the extra of the level before has to be hidden before
  // this one's is shown.
  for (const Reward& other : {supplies, customer, time}) other.card->SetActive(false);
  switch (extra) {
    case XpExtra::kSupplies: Show(supplies, gift_.supplies); break;
    case XpExtra::kCustomer: Show(customer, gift_.customers); break;
    case XpExtra::kTime: Show(time, gift_.seconds, Tr("Upgrades_Seconds")); break;
    case XpExtra::kNone: break;
  }
  // Must follow the switch, since it places the cards that are active at this moment.
  ArrangeRewards();

  // Set before the opening starts, so that OnUpdate does not take another level meanwhile. The
  // popup can be collected from while it is still opening.
  Queue::isCreated = allowClick = true;
  OpenPopup();
}

void XpLevelUpScreen::ArrangeRewards() {
  std::vector<Handle<Node>> cards;
  for (const Reward& reward : {coins, gems, supplies, customer, time}) {
    if (reward.card->ActiveSelf()) cards.push_back(reward.card);
  }
  const float pitch = coins.card->Size().x + kCardGap;
  // Centres the row on 0. With cards 200 wide the pitch is 216, and three cards stand at -216, 0
  // and 216; two stand at -108 and 108.
  float x = -pitch * (cards.size() - 1) / 2;
  for (const Handle<Node>& card : cards) {
    card->SetPosition({x, 0});
    x += pitch;
  }
}

Routine XpLevelUpScreen::OpenPopup() {
  const bool opened = co_await PopupPanel->Open(kOpenScale);
  // Sound, paper and punch wait for the popup to be open, and are left out if the opening reports
  // that it did not succeed.
  if (!opened) co_return;
  PlaySound(SoundId::LEVEL_UP_SOUND);
  PaperEffectObject->PlayEffect(PaperEffect::kShower, PaperEffect::kShower, PaperEffect::kShower);
  PunchScale(XplevelText->GetNode(), {0.5f, 0.5f}, 0.6f, 6, 0.5f);
}

void XpLevelUpScreen::CloseLevelUpPopup() {
  if (!allowClick || MapHelpGenerator::Instance()->IsInValidPress()) return;
  // Cleared before anything is collected, so a second press finds nothing to do and OnSceneClosing
  // no longer puts the level back.
  allowClick = false;
  PlaySound(SoundId::BUTTON_PRESS_SOUND);

  using Part = UnpaidXpLevels::Part;
  // Only what is still owed flies, so a level shown again does not send off a part that was
  // credited before.
  const std::array<bool, Part::kPartCount> owed =
      GameData::Instance().XpGifts().Collect(Queue::currentXpLevel);
  GameHudEffect& flights = *GameHudEffect::Insatnce;
  flightsDue_ = 0;
  const auto fly = [&](const Reward& reward, EFFECT_TYPE type, int amount) {
    flights.AddEffect(*reward.icon, this, type, amount);
    ++flightsDue_;
  };
  if (owed[Part::kCoins]) fly(coins, EFFECT_TYPE::COINS, gift_.coins);
  if (owed[Part::kGems]) fly(gems, EFFECT_TYPE::GEMS, gift_.gems);
  // Of the three extras only supplies have a flight; customers and time send none.
  if (owed[Part::kExtra] && gift_.supplies > 0) fly(supplies, EFFECT_TYPE::ENERGY, gift_.supplies);
  // With no flight there is no landing to release the queue, so it is released here.
  if (flightsDue_ == 0) Queue::isCreated = false;
  PopupPanel->Close();

  CustomAnalytics::Instance().logSourceEvent(CustomAnalytics::Coins_Key, gift_.coins, "XpLevelUpScreen");
  CustomAnalytics::Instance().logSourceEvent(CustomAnalytics::Gems_Key, gift_.gems, "XpLevelUpScreen");
}

void XpLevelUpScreen::EffectOver(EFFECT_TYPE landed) {
  using Part = UnpaidXpLevels::Part;
  // A landing tells only its type. Supplies are the one extra that flies, so whatever is neither
  // coins nor gems stands for the extra.
  const Part part = landed == EFFECT_TYPE::COINS  ? Part::kCoins
                    : landed == EFFECT_TYPE::GEMS ? Part::kGems
                                                  : Part::kExtra;
  GameData::Instance().XpGifts().Credited(Queue::currentXpLevel, part);
  // With coins, gems and supplies in the air the count goes from 3 to 0, and only the third
  // landing lets the next level show.
  if (--flightsDue_ == 0) Queue::isCreated = false;
}

// The queue outlives the map, so a popup that goes down with the scene must not block it for good.
void XpLevelUpScreen::OnSceneClosing() {
  if (!allowClick || !Queue::isCreated) return;
  // It goes to the front to keep the levels in order: with 5 on show and 6 waiting, the queue
  // becomes 5, 6.
  Queue::XplevelList.insert(Queue::XplevelList.begin(), Queue::currentXpLevel);
  Queue::isCreated = allowClick = false;
}

}  // namespace zorvas
