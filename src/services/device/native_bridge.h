#pragma once

#include <string>

#include "engine/singleton.h"

namespace zorvas {

// Messages shown as the system's own popups. When the system cannot show one, nothing happens.
class NativeBridge : public Singleton<NativeBridge> {
 public:
  static NativeBridge& Insatnce() { return Instance(); }

  // The forced-update message: its button quits the game.
  void ShowMessage(const std::string& title, const std::string& msg, const std::string& btnOk);
  void ShowDialog(const std::string& title, const std::string& msg, const std::string& btnOk,
                  const std::string& cancel);

  void OnMessagePopUpCallBack(int buttonIndex);
  void OnDialogPopUpCallBack(int /*buttonIndex*/) {}
};

}  // namespace zorvas
