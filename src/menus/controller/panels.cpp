/*
 * Opens, closes and hides the map's popups from one table of rules. Open applies a popup's traits,
 * such as the press gate and the hiding of rivals, and then OpenPopup runs the animation and the
 * hooks. Close and ClosePopup split the work in the same way, while Hide drops a popup without
 * animation. All of them go through SetFlag, so the public flags follow the popups. The about
 * screen stands outside the table and sets its own flag.
 */
#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/ui/popup.h"
#include "menus/controller/game_manager.h"
#include "menus/daily/reward_manager.h"
#include "model/constant.h"
#include "model/sound/sound_manager.h"
#include "model/text/string_constant.h"
#include "progression/help/map_help_generator.h"
#include "progression/map/map_screen.h"
#include "services/ads/ad_mob_sdk_manager.h"

namespace zorvas {
namespace {

using enum MapPanel;

// Bits that a row combines with |, and that Open and ClosePopup test one by one.
enum Trait : unsigned {
  kPressed = 1 << 0,         // opens and closes as a button does: through the gate, with a click
  kClosesSettings = 1 << 1,  // the settings drop-down folds up
  kHidesTopBar = 1 << 2,     // replaces whichever of kTopBarPanels is showing
  kHidesAll = 1 << 3,        // replaces every main panel
  kOpensOnce = 1 << 4,       // refuses to open while it is open
  kClearsAtOnce = 1 << 5,    // counts as closed as soon as it starts to close
  kMenu = kPressed | kClosesSettings,
};

struct Rule {
  MapPanel id;
  bool GameManager::*flag = nullptr;
  unsigned traits = 0;
  float scale = 1;
  float closeSeconds = Popup::kCloseSeconds;
};

// The avatar shop hides these four but is not among them, so opening one of them leaves it up.
constexpr MapPanel kTopBarPanels[] = {kShop, kSupplies, kGamesService, kQuit};
// CloseAllPanel hides by range, so a new main panel has to stand before this one in MapPanel, or
// this constant must move.
constexpr MapPanel kLastMainPanel = kCrossPromotion;

// The extra reward and the congratulation lack kPressed, so they open and close without the gate
// or a click.
constexpr Rule kRules[] = {
    {kShop, &GameManager::ShopPopOpen, kMenu | kHidesTopBar | kOpensOnce, 1.2f},
    {kSupplies, &GameManager::EnergyPopOpen, kMenu | kHidesTopBar},
    {kGamesService, &GameManager::GPSPopOpen, kMenu | kHidesTopBar},
    {kQuit, &GameManager::QuitPopOpen, kMenu | kHidesTopBar},
    {kAvatars, &GameManager::CharcterShopPopOpen, kMenu | kHidesTopBar | kOpensOnce},
    {kDailyBonus, &GameManager::DailyBonusPopOpen, kMenu | kHidesAll | kClearsAtOnce},
    {kExtraReward, &GameManager::ExtraRewardPopOpen, kHidesAll | kClearsAtOnce},
    {kCongratulation, &GameManager::CongratulationPopOpen, kHidesAll | kClearsAtOnce, 1, 0.2f},
    {kCrossPromotion, &GameManager::brasswick_house_Ads, kMenu | kHidesAll | kClearsAtOnce, 0.9f},
    {kAlert, &GameManager::AlertPopOpen, kPressed},
    {kLanguage, &GameManager::LanguagePopOpen, kPressed},
    {kForceUpdate, &GameManager::ForceUpdatePopOpen, kPressed},
    {kGift, &GameManager::GiftPopOpen, kPressed},
    {kDownload, &GameManager::DownloadPopOpen, kMenu},
    {kUnlock, &GameManager::UnlockPopOpen, kMenu},
    {kComingSoon, &GameManager::CommingSoonPopOpen, kMenu, 0.9f},
    {kPurchase, &GameManager::PurchasePopOpen, kMenu},
    {kStarterPack, &GameManager::StarterPackOpen, kMenu},
    {kGrandPack, &GameManager::GrandPackOpen, kMenu},
    {kKovisPack, &GameManager::KovisPackOpen, kMenu},
};

// A panel without a row has no flag: the screen state tells whether it is up.
Rule RuleOf(MapPanel id) {
  // A linear search that yields a default rule when no row fits: no flag, no traits, scale 1.
  const Rule* rule = std::ranges::find(kRules, id, &Rule::id);
  return rule == std::end(kRules) ? Rule{id} : *rule;
}

}  // namespace

// Registering the same id again replaces both the popup and its hooks.
void GameManager::Register(MapPanel id, Popup& popup, PanelHooks hooks) {
  PanelOf(id) = {popup, std::move(hooks)};
}

bool GameManager::Press(MAP_HELP_POSTION_ID position) {
  if (levelStarting_ || MapHelpGenerator::Instance()->IsInValidPress(position)) return false;
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  return true;
}

// Refusals that need no click come first, then the gate, and only then are other panels touched,
// so a refused press changes nothing on screen.
void GameManager::Open(MapPanel id, PanelRequest request) {
  const Rule rule = RuleOf(id);
  if (!PanelOf(id).popup || levelStarting_) return;
  // The shop's flag stays set until its close ends, so IsClosing is what lets it reopen while it
  // shrinks. A row with kOpensOnce must name a flag, since it is read here without a check.
  if (rule.traits & kOpensOnce && this->*rule.flag && !PanelOf(id).popup->IsClosing()) return;
  if (rule.traits & kPressed && !Press()) return;
  if (rule.traits & kClosesSettings) MapScreen::Instance()->CheckSettingPanelOpened();

  if (rule.traits & kHidesAll) {
    // Has to run before CloseAllPanel, which hides the level list that this looks for.
    LeaveLevelScreens();
    CloseAllPanel();
  }
  if (rule.traits & kHidesTopBar) {
    for (const MapPanel other : kTopBarPanels) {
      if (other != id) Hide(other);
    }
  }
  OpenPopup(id, std::move(request));
}

void GameManager::Close(MapPanel id) {
  if (!(RuleOf(id).traits & kPressed) || Press()) ClosePopup(id);
}

// The request is taken by value because the routine still needs it after its caller has returned.
Routine GameManager::OpenPopup(MapPanel id, PanelRequest request) {
  const Panel& panel = PanelOf(id);
  SetFlag(id, true);
  panel.popup->Show();
  if (panel.hooks.shown) panel.hooks.shown(request);
  // False means the opening was cut short, and then the contents are not announced.
  const bool opened = co_await panel.popup->Open(RuleOf(id).scale);
  if (opened && panel.hooks.opened) panel.hooks.opened(request);
}

Routine GameManager::ClosePopup(MapPanel id) {
  const Panel& panel = PanelOf(id);
  // Makes a close harmless for a popup that is absent, hidden or already closing;
  // OpenCongratiuationPanel relies on this for an extra reward that may not be up.
  if (!panel.popup || !panel.popup->IsShown() || panel.popup->IsClosing()) co_return;
  const Rule rule = RuleOf(id);
  if (rule.traits & kClearsAtOnce) SetFlag(id, false);
  if (panel.hooks.closing) panel.hooks.closing();
  const bool closed = co_await panel.popup->Close(rule.closeSeconds);
  // An interrupted close must not clear a flag that a reopening has set again.
  if (!closed) co_return;
  SetFlag(id, false);
  if (panel.hooks.closed) panel.hooks.closed();
}

// Leaves the popup as a close would, so that no flag outlives what it stands for.
void GameManager::Hide(MapPanel id) {
  const Panel& panel = PanelOf(id);
  if (!panel.popup || !panel.popup->IsShown()) return;
  Popup& popup = *panel.popup;
  popup.Hide();
  SetFlag(id, false);
  // ClosePopup is still waiting in this case, and it calls the closed hook if its close succeeds.
  if (popup.IsClosing()) return;
  if (popup.contents) popup.contents->SetActive(false);
  // Stopping the tweens keeps a running growth from enlarging the hidden body again.
  if (popup.body) StopTweens(popup.body->SetScale(0));
  if (panel.hooks.closed) panel.hooks.closed();
}

void GameManager::SetFlag(MapPanel id, bool open) {
  if (const auto flag = RuleOf(id).flag) this->*flag = open;
}

// A reward can arrive at any moment; the level list that it hides must not stay the current screen.
void GameManager::LeaveLevelScreens() {
  if (!PanelOf(kLevelList).popup->IsShown()) return;
  // The start popup is not a main panel, so CloseAllPanel would leave it up.
  Hide(kStart);
  StringConstant::ResetFont();
  Constant::SetCurrentState(Constant::MAP_SCREEN);
}

void GameManager::CloseAllPanel() {
  NoteWhetherReplay();
  // Covers enum values 0 to 10, from kShop to kCrossPromotion.
  for (int id = 0; id <= static_cast<int>(kLastMainPanel); ++id) {
    // The arrival takes its loading panel down itself.
    if (static_cast<MapPanel>(id) != kMapLoading) Hide(static_cast<MapPanel>(id));
  }
}

// A reward or promotion stops counting once it starts to close; an alert counts until it has gone.
bool GameManager::IsPopUpOpen() const {
  return DailyBonusPopOpen || ExtraRewardPopOpen || CongratulationPopOpen || AlertPopOpen ||
         brasswick_house_Ads || AboutPanelPanelOpen;
}

void GameManager::OpenAlertPanel(std::string message, Font font, bool showAd) {
  Open(kAlert, {.message = std::move(message), .font = std::move(font), .showAd = showAd});
}

void GameManager::OpenDownloadPanel(int AreaIndex) {
  // Stored before opening, so the popup's hooks can already read DownloadIndex.
  downloadIndex_ = AreaIndex;
  Open(kDownload, {AreaIndex});
}

// Without a video ready, the chain skips the offer and goes on with the single reward.
void GameManager::OpenExtraRewardPanel() {
  if (!AdMobSdkManager::Instance().IsRewardedAdAvailable()) return OpenCongratiuationPanel(false);
  Open(kExtraReward);
}

void GameManager::WatchRewardedVideo() {
  AdMobSdkManager::Instance().setReward(RewardType::REWARD_SCREEN_COINS, 0);
  AdMobSdkManager::Instance().ShowRewardedAd("DailyRewardScreen");
}

void GameManager::OpenCongratiuationPanel(bool doubleReward) {
  RewardManager::REWARD_2X = doubleReward;
  // The extra reward is not a main panel, so opening the congratulation would not hide it.
  ClosePopup(kExtraReward);
  Open(kCongratulation);
}

void GameManager::OpenAboutPoup() {
  AboutPanel->SetActive(true).Child(0).SetActive(true);
  AboutPanelPanelOpen = true;
}

void GameManager::closeAboutPoup() {
  AboutPanel->Child(0).SetActive(false);
  AboutPanel->SetActive(false);
  AboutPanelPanelOpen = false;
}

}  // namespace zorvas
