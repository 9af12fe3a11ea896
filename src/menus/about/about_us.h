#pragma once

#include <array>

#include "engine/singleton.h"
#include "engine/ui/image.h"
#include "engine/ui/popup.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

namespace zorvas {

// The about screen and the five screens that lead from it to a deleted account. It sits on their container,
// and opens the about screen whenever that is shown. One deletion screen at a time lies over the about
// screen, and every cancel returns straight there.
class AboutUs : public SceneSingleton<AboutUs> {
 public:
  enum Screen { kAbout, kProgress, kAgreement, kCode, kWarning, kDeleted, kScreenCount };

  // The buttons, screen by screen.
  void RateUsPressed();
  void DeleteAccount();
  void ConfirmDeleteAccount();
  void ConfirmAgreementTick();
  void ConfirmAgreement();
  void ConfirmDeleteAccountByCode();
  void ConfirmWarning();
  void OnExit();
  void OnNewGame();
  void CancelDeleteAccount() { OnBackPressed(true); }
  void CancelAgreement() { OnBackPressed(true); }
  void CancelDeleteAccountCodePopup() { OnBackPressed(true); }
  void CancelWarning() { OnBackPressed(true); }
  // The back key, and with the click the close button.
  void OnBackPressed(bool PlaySound);

  // The server no longer has the account: wipes this device and shows the last screen.
  void OnDeleteSucessFull();

  std::array<Handle<Popup>, kScreenCount> panels;
  Handle<Node> closeButton;
  Handle<Text> PlayerIdText;
  Handle<Text> SecretKeyText;
  Handle<Text> about_version_txt;

  Handle<Text> current_location_txt;
  Handle<Text> current_lvl_txt;
  Handle<Text> current_gems_txt;
  Handle<Text> current_coins_txt;
  Handle<Text> CurrentXpLevel;
  Handle<Text> CurrentXpPoints;
  Handle<ProgressBar> XpBar;
  Handle<Text> confirmTimer;
  Handle<Image> confirmTimerImage;

  Handle<Toggle> confirmAgreementTick;
  Handle<Text> VerificationCodeText;
  Handle<TextField> deleteAccCode;
  Handle<Image> warningConfirmImage;

 private:
  void OnCreate() override;
  void OnEnable() override;

  Routine OpenPopup(Screen screen);
  Routine CloseScreen();
  void PutAway(Screen screen);
  void ShowProgress();
  Routine decrementWaitTime();
  Routine holdWarning();
  void loadFtue();

  Screen screen_ = kAbout;
  Routine countdown_;
  int WaitTime = 0;  // seconds until the first confirmation works
  int deletecode = 0;
  bool warningHeld = false;  // the last warning's confirmation does not work yet
  bool ConfirmDeletePressed = false;
  bool creatingAccount_ = false;
};

}  // namespace zorvas
