/*
 * Fills the two popups for an area that is not open yet: one sells it for coins, the other shows
 * the XP level it needs. SetAreaIndex must come before the popup is used, since it sets the area
 * and price that OnPurchasePressed relies on. The popups close through GameManager.
 */
#include "progression/map/area_pop_ups.h"

#include "engine/ui/progress_bar.h"
#include "menus/controller/game_manager.h"
#include "model/progress/game_data.h"
#include "model/progress/purchase.h"
#include "model/sound/sound_manager.h"
#include "model/stored.h"
#include "model/text/string_constant.h"
#include "services/analytics/custom_analytics.h"

namespace zorvas {

void AreaPopUp::ShowArea(int area) {
  TittleText->SetText(StringConstant::getAreaTittle(area), StringConstant::getEnglishFont());
  // Area 1 lights picture 0 and turns the others off.
  for (int cafe = 0; cafe < std::ssize(bg); ++cafe) bg[cafe]->SetActive(cafe == area - 1);
}

// Asking for the price also fixes it: the first call stores the result, and later calls return
// that whatever the purse holds. With a base of 1000 and a margin of 200, a purse of 5000 gives
// 4800, while 1100 gives 1000, because 900 would fall below the base. A purse of 500 also gives
// the base.
double PurchasePopUp::PriceOf(int area) {
  const std::string key = "UnlockAreaPurchaseCost" + std::to_string(area);
  double price = 0;
  if (ReadStored(key, price)) return price;

  const GameData& progress = GameData::Instance();
  const double base = progress.UnlockAreaPurchaseValue.at(area);
  const double allButMargin = progress.COIN() - progress.UnlockAreaPurchaseValueMinDiff.at(area);
  price = progress.COIN() >= base ? std::max(base, allButMargin) : base;
  Store(key, price);
  return price;
}

void PurchasePopUp::SetAreaIndex(int area) {
  areaIndex = area;
  UnlockAreaPurchaseCost = PriceOf(area);
  ShowArea(area);
  UnlockValueText->SetText(fmt::format("{}", UnlockAreaPurchaseCost));
}

void PurchasePopUp::OnPurchasePressed() {
  GameData& progress = GameData::Instance();
  // A further tap after the purchase must not charge again.
  if (progress.IsAreaPurchased(areaIndex)) return;
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  if (progress.COIN() < UnlockAreaPurchaseCost) {
    GameManager::Instance()->ClosePurchasePopUpPanel();
    return progress.NotEnoughCoins();
  }
  // The price and the area reach the disk together.
  const bool made = MakePurchase([&] {
    progress.SubCoins(UnlockAreaPurchaseCost);
    progress.PurchaseArea(areaIndex);
  });
  // A purchase that was not made is neither logged nor announced, and the popup stays open.
  if (!made) return;
  CustomAnalytics::Instance().logSinkEvent(CustomAnalytics::Coins_Key, UnlockAreaPurchaseCost,
                                           "PurchaseArea");
  GameManager::Instance()->AreaPurchaseSucess(areaIndex);
}

void PurchasePopUp::OnClosePressed() {
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  GameManager::Instance()->ClosePurchasePopUpPanel();
}

void UnlockPopUp::SetAreaIndex(int area) {
  const int reached = GameData::Instance().XpLevel();
  const int needed = GameData::Instance().UnlockAreaXpLevel.at(area);
  ShowArea(area);
  UnlockValueText->SetNumber(needed);
  // At XP level 3 of 5 the bar stands at 0.6; without the casts it would stay at 0 until the level
  // was reached.
  xpBar->SetValue(static_cast<float>(reached) / static_cast<float>(needed));
  xpText->SetText(fmt::format("{}/{}", reached, needed));
}

void UnlockPopUp::OnOkPressed() {
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  GameManager::Instance()->CloseUnlockPopUpPanel();
}

}  // namespace zorvas
