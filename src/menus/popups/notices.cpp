/*
 * Fills four popups and answers their buttons: a notice, an area still locked, a package to
 * download and a forced update. Callers set the text or area first, and the buttons then close the
 * panel through GameManager. The update button instead opens the store page and closes nothing
 * itself.
 */
#include "menus/popups/notices.h"

#include "menus/controller/game_manager.h"
#include "model/progress/game_data.h"
#include "model/sound/sound_manager.h"
#include "model/tarvo_constant.h"
#include "model/text/string_constant.h"
#include "services/device/store_links.h"
#include "services/packages/load_asset_bundle.h"

namespace zorvas {

void AlertMenu::setMessage(const std::string& message, const Font& font, bool showAd) {
  // An English message's font may not be able to show the Hindi words around it.
  const Font frameFont = LocalizationManager::IsHindi() ? StringConstant::getFont() : font;
  Message->SetText(message, font);
  Tittle->SetText(StringConstant::Notice, frameFont);
  Ok->SetText(StringConstant::Ok, frameFont);
  AdObject->SetActive(showAd);
  picture->SetActive(!showAd);
}

void AlertMenu::OkPressed() { GameManager::Instance()->CloseAlertPanel(); }

void CommingUnlockPopUp::SetAreaIndex(int area) {
  TittleText->SetText(StringConstant::getAreaTittle(area));
  UnlockValueText->SetNumber(GameData::Instance().UnlockAreaXpLevel.at(area));
  CommingSoonText->SetText(TarvoConstant::CommingSoonText);
}

void CommingUnlockPopUp::OnOkPressed() { GameManager::Instance()->CloseCoomingSoonPopUpPanel(); }

void DownloadMenu::SetAreaIndex(int index) {
  areaIndex = index;
  // Titles are numbered one above this index: index 2 asks for title 3 but shows posters[2]. An
  // index without a poster hides them all.
  Tittle->SetText(StringConstant::getAreaTittle(index + 1));
  for (int each = 0; each < std::ssize(posters); ++each) posters[each]->SetActive(each == index);
}

void DownloadMenu::OnYesPressed() {
  // In this order: the press gate refuses everything once a download runs.
  GameManager::Instance()->CloseDownloadPanel();
  // Uses the index kept by SetAreaIndex, which therefore has to run before Yes is pressed.
  LoadAssetBundle::Instance().DownloadAsssetBundleZip(areaIndex);
}

void DownloadMenu::OnNoPressed() { GameManager::Instance()->CloseDownloadPanel(); }

void ForceUpdateMenu::UpdatePressed() {
  PlaySound(SoundId::BUTTON_PRESS_SOUND);
  OpenOwnStorePage();
}

}  // namespace zorvas
