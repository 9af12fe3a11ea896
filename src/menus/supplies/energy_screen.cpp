/*
 * Sells supplies for gems and offers a rewarded video. Both purchases go through Buy, which
 * checks, charges, credits and saves before the fly-in starts, and their log entries follow if it
 * succeeds. Reset matches the rows and the video button to the energy level, and runs on opening,
 * after a purchase and whenever the fly-ins report a credit.
 */
#include "menus/supplies/energy_screen.h"

#include "kitchen/fly_ins/reward_fly_in.h"
#include "menus/controller/game_manager.h"
#include "model/progress/game_data.h"
#include "model/progress/purchase.h"
#include "model/tarvo_constant.h"
#include "model/text/localization_manager.h"
#include "progression/map/map_screen.h"
#include "services/ads/ad_mob_sdk_manager.h"
#include "services/analytics/custom_analytics.h"

namespace zorvas {
namespace {

constexpr char kPlace[] = "GetMoreSuppliesScreen";

void LogGemsSpent(int price) {
  CustomAnalytics::Instance().logSinkEvent(CustomAnalytics::Gems_Key, price, kPlace);
}

}  // namespace

void EnergyScreen::OnCreate() {
  GameHudEffect::Insatnce->credited.Connect(*this, [this](EFFECT_TYPE) { Reset(); });
  // The settings stay in reach while this is open.
  LocalizationManager::LocalizationChanged.Connect(*this, [this] { Relabel(); });
}

void EnergyScreen::OnEnable() {
  const GameData& data = GameData::Instance();
  Relabel();
  SingleGemValueText->SetNumber(data.SupplyGemsValue());
  RefillGemValueText->SetText(fmt::format(" {}", data.EnergyRefillGemsValue()));
  Reset();
}

void EnergyScreen::Relabel() {
  Watch->SetText(Tr("Video_Upper"));
  Video->SetText(Tr("Video_Lower"));
  Single_Refill->SetText(Tr("Get") + " 1");
}

void EnergyScreen::Reset() {
  const bool full = GameData::Instance().IsEnergyFull();
  // In both rows the first node shows while there is room and the second when energy is full.
  for (const auto& row : {SingleTexts, RefillTexts}) {
    row[0]->SetActive(!full);
    row[1]->SetActive(full);
  }
  VideoButton->SetActive(!full && IsRewardedVideoAdAvailable());
}

// The room can be a fraction, since energy is not counted in whole supplies here.
double EnergyScreen::Room() const {
  const GameData& data = GameData::Instance();
  if (data.IsEnergyFull()) return 0;
  return data.EnergyMaxValue() - data.ENERGY();
}

// Returns true just when the purchase was made. Full energy refuses quietly, before the price is
// looked at, while a lack of gems is also reported through NotEnoughGems.
bool EnergyScreen::Buy(int supplies, int price) {
  GameData& data = GameData::Instance();
  if (Room() <= 0) return false;
  if (data.GEM() < price) {
    data.NotEnoughGems();
    return false;
  }
  // A refill with less than one supply of room gets here with 0: room for 0.5 passes the first
  // check but is cut to 0 by the cast. No gems are taken for it.
  if (supplies <= 0) return false;
  // Saved before the flight: a crash while it flies must cost neither the gems nor the supplies.
  const bool made = MakePurchase([&] {
    data.SubGems(price);
    data.AddEnergy(supplies);
  });
  if (!made) return false;
  GameHudEffect::Insatnce->ShowEffect(*ennergyTramsform, nullptr, EFFECT_TYPE::ENERGY, supplies);
  Reset();
  return true;
}

void EnergyScreen::GetOneSupply() {
  // Read once, so the price charged is also the price logged.
  const int price = GameData::Instance().SupplyGemsValue();
  if (!GameManager::Instance()->Press() || !Buy(1, price)) return;
  CustomAnalytics::Instance().logSupplyPurchasedEvent();
  LogGemsSpent(price);
}

void EnergyScreen::OnRefillEnergy() {
  const int price = GameData::Instance().EnergyRefillGemsValue();
  // The cast rounds down, so room for 3.7 buys 3 supplies. Press is asked first, and a refused
  // press never reaches Buy.
  if (!GameManager::Instance()->Press() || !Buy(static_cast<int>(Room()), price)) return;
  CustomAnalytics::Instance().logSupplyRefilledEvent();
  LogGemsSpent(price);
}

bool EnergyScreen::IsRewardedVideoAdAvailable() {
  return MapScreen::Instance()->IsRewardedVideoAdAvailable();
}

void EnergyScreen::OnWatchVideoForEnergy() {
  // Asks again at the press, because the button's state dates from the last Reset and the ad may
  // be gone since.
  if (!GameManager::Instance()->Press() || !IsRewardedVideoAdAvailable()) return;
  TarvoConstant::UseVideo();
  // The video pays in gems, which can then be spent on this screen. The reward is set before the
  // ad is shown, so that it is in place when the ad ends.
  AdMobSdkManager::Instance().setReward(RewardType::GEMS, GameData::Instance().WatchVideoGemValue(),
                                        ennergyTramsform);
  AdMobSdkManager::Instance().ShowRewardedAd(kPlace);
}

}  // namespace zorvas
