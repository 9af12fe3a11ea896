/*
 * Runs the about screen and the steps that lead to a deleted account. Each confirmation checks its
 * own condition and opens the next panel: a countdown, a ticked agreement, a typed code, then a
 * warning that sends the request. The backend answers through the signals connected in OnCreate;
 * success wipes the local account and shows the last panel, which offers a new game or the exit.
 * screen_ names the panel on top, and countdown_ holds the latest timed wait.
 */
#include "menus/about/about_us.h"

#include "engine/world.h"
#include "menus/controller/game_manager.h"
#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/progress/game_data.h"
#include "model/sound/sound_manager.h"
#include "model/tarvo_constant.h"
#include "model/text/string_constant.h"
#include "model/view/toaster.h"
#include "platform/host.h"
#include "platform/log.h"
#include "services/backend/account.h"
#include "services/backend/http_request_handler.h"
#include "services/backend/player_profile.h"
#include "services/device/store_links.h"
#include "services/wire/text_numbers.h"

namespace zorvas {
namespace {

constexpr int kThinkingSeconds = 10;
// Longer than a double tap, whose second tap would otherwise land on the last warning's confirmation.
constexpr float kWarningHoldSeconds = 1;
constexpr int kLowestCode = 100000;
constexpr int kCodeLimit = 999999;

void Click() { PlaySound(SoundId::BUTTON_PRESS_SOUND); }

void Toast(const char* key) { Toaster::Instance()->ShowToastMessage(Tr(key)); }

}  // namespace

void AboutUs::OnCreate() {
  HttpRequestHandler& backend = HttpRequestHandler::Instance();
  backend.deleteSucceeded.Connect(*this, [this] { OnDeleteSucessFull(); });
  backend.deleteFailed.Connect(*this, [this](DeleteFailure why) {
    // Lets the player confirm the warning again after a failure.
    ConfirmDeletePressed = false;
    Toast(why == DeleteFailure::kNoConnection ? "About_Delete_Offline" : "About_Delete_Refused");
  });
  backend.accountCreated.Connect(*this, [this] { loadFtue(); });
  backend.createEnded.Connect(*this, [this] { creatingAccount_ = false; });
}

void AboutUs::OnEnable() {
  const PlayerProfile& profile = PlayerProfile::getInstance();
  PlayerIdText->SetText(Tr("About_User_Id", profile.userid));
  SecretKeyText->SetText(Tr("About_Secret_Key", profile.secretKeyDataDeletion));
  about_version_txt->SetText(Tr("About_Version", TheDesktop().Device().appVersion));
  OpenPopup(kAbout);
}

// The screen before stays until the new one has covered it.
Routine AboutUs::OpenPopup(Screen screen) {
  // screen_ changes before the wait, so a tap or back key during the opening already acts on the
  // new screen.
  const Screen before = std::exchange(screen_, screen);
  closeButton->SetActive(screen == kAbout);
  co_await panels[screen]->Open();
  // The about screen stays in place beneath the others. A screen the player has gone back to in
  // the meantime is not put away either.
  if (before != kAbout && before != screen_) PutAway(before);
}

void AboutUs::PutAway(Screen screen) {
  panels[screen]->Hide();
  panels[screen]->body->SetScale(0);
}

Routine AboutUs::CloseScreen() {
  // Otherwise the countdown would go on changing the button of a screen that is being closed.
  countdown_.Stop();
  const bool closed = co_await panels[screen_]->Close();
  if (!closed) co_return;
  closeButton->SetActive(true);
  // Closing a deletion screen only resets screen_ to kAbout, which still lies underneath; closing
  // the about screen itself goes on to the game manager.
  if (std::exchange(screen_, kAbout) == kAbout) GameManager::Instance()->closeAboutPoup();
}

void AboutUs::OnBackPressed(bool PlaySound) {
  // While a deletion is under way, the player cannot leave the warning.
  if (ConfirmDeletePressed) return Toast("About_Wait");
  if (PlaySound) Click();
  if (screen_ != kDeleted) CloseScreen();
}

void AboutUs::RateUsPressed() {
  Click();
  OpenOwnStorePage();
}

void AboutUs::DeleteAccount() {
  Click();
  ShowProgress();
  OpenPopup(kProgress);
  countdown_ = decrementWaitTime();
}

void AboutUs::ShowProgress() {
  const GameData& data = GameData::Instance();
  const int areas = data.GetAreaUnlockedCount();
  const int needed = LevelDesigner::Instance().GetXpPointsForXpLevel(data.XpLevel());
  current_location_txt->SetText(Tr("About_Location", areas));
  // With 3 areas unlocked, the level is looked up at index 2.
  current_lvl_txt->SetText(fmt::format("{} {}", StringConstant::Level, data.GetUnlockedLevel(areas - 1)));
  current_gems_txt->SetText(fmt::format("{}", data.GEM()));
  current_coins_txt->SetText(fmt::format("{}", data.COIN()));
  CurrentXpLevel->SetNumber(data.XpLevel());
  CurrentXpPoints->SetText(fmt::format("{}/{}", data.XpLevelPoints(), needed));
  // The cast keeps the fraction: 30 of 120 points gives 0.25, where integer division would give 0.
  XpBar->SetValue(static_cast<float>(data.XpLevelPoints()) / needed);
}

Routine AboutUs::decrementWaitTime() {
  WaitTime = kThinkingSeconds;
  confirmTimer->SetText(Tr("About_Confirm"));
  confirmTimerImage->SetSprite("ui/buttons/grey");
  // Waits out the popup's opening, so that the full ten seconds are counted on a visible screen.
  co_await Seconds{Popup::kOpenSeconds};
  while (WaitTime > 0) {
    co_await Seconds{1};
    // The first number shown is 9, a second into the count. The last pass writes 0, which the
    // plain label replaces at once.
    confirmTimer->SetText(Tr("About_Confirm_In", --WaitTime));
  }
  confirmTimer->SetText(Tr("About_Confirm"));
  confirmTimerImage->SetSprite("ui/buttons/rose");
}

void AboutUs::ConfirmDeleteAccount() {
  // The grey sprite does not block taps; this check does.
  if (WaitTime > 0) return;
  Click();
  confirmAgreementTick->SetOn(false);
  OpenPopup(kAgreement);
}

void AboutUs::ConfirmAgreementTick() { Click(); }

void AboutUs::ConfirmAgreement() {
  Click();
  if (!confirmAgreementTick->IsOn()) return Toast("About_Please_Accept");
  // Both bounds have six digits, so the code does too.
  deletecode = World::Current().Chance().Range(kLowestCode, kCodeLimit);
  VerificationCodeText->SetText(Tr("About_Code", fmt::format("\"{}\"", deletecode)));
  // Clears what was typed on an earlier attempt, as each pass through here draws a new code.
  deleteAccCode->SetText({});
  OpenPopup(kCode);
}

void AboutUs::ConfirmDeleteAccountByCode() {
  Click();
  // A wrong entry keeps the same code, so the player can simply try again.
  if (ParseDecimal<int>(deleteAccCode->GetText()) != deletecode) return Toast("About_Wrong_Code");
  OpenPopup(kWarning);
  countdown_ = holdWarning();
}

Routine AboutUs::holdWarning() {
  warningHeld = true;
  warningConfirmImage->SetSprite("ui/buttons/grey");
  co_await Seconds{kWarningHoldSeconds};
  warningConfirmImage->SetSprite("ui/buttons/rose");
  warningHeld = false;
}

void AboutUs::ConfirmWarning() {
  if (warningHeld) return;
  // The first press finds false and goes on; a second finds true and only shows the toast, so one
  // request is sent. A failure sets the flag back.
  if (std::exchange(ConfirmDeletePressed, true)) return Toast("About_Wait");
  Click();
  HttpRequestHandler::Instance().addHttpRequest(TARVO_HTTP_STATE::DELETE_ACC);
}

void AboutUs::OnDeleteSucessFull() {
  try {
    WipeLocalAccount();
  } catch (const std::exception& error) {
    // If the wipe throws, the warning stays open and can be confirmed again.
    ConfirmDeletePressed = false;
    Log("Caught Exception {}", error.what());
    return;
  }
  // Its ids are those of the account that is gone.
  panels[kAbout]->contents->SetAlpha(0);
  OpenPopup(kDeleted);
}

void AboutUs::OnExit() {
  Click();
  TarvoConstant::Quit();
}

void AboutUs::OnNewGame() {
  // Blocks a second request until createEnded clears the flag.
  if (std::exchange(creatingAccount_, true)) return Toast("About_Wait");
  Click();
  HttpRequestHandler::Instance().addHttpRequest(TARVO_HTTP_STATE::CREATE_ACC);
}

void AboutUs::loadFtue() {
  // So that the map treats the new player's arrival as a first one.
  Constant::SetCurrentState(Constant::LOGO_STATE);
  World::Current().LoadScene(0);
}

}  // namespace zorvas
