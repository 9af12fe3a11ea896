/*
 * Each popup hands its button labels to the desktop and passes the index of the pressed one to a
 * callback; a negative index runs no callback.
 */
#include "services/device/native_bridge.h"

#include "engine/world.h"
#include "platform/host.h"

namespace zorvas {

void NativeBridge::ShowMessage(const std::string& title, const std::string& msg, const std::string& btnOk) {
  const int pressed = TheDesktop().ShowMessage({title, msg, {btnOk}});
  if (pressed >= 0) OnMessagePopUpCallBack(pressed);
}

void NativeBridge::ShowDialog(const std::string& title, const std::string& msg, const std::string& btnOk,
                              const std::string& cancel) {
  const int pressed = TheDesktop().ShowMessage({title, msg, {btnOk, cancel}});
  if (pressed >= 0) OnDialogPopUpCallBack(pressed);
}

// The index is ignored, since the only button means quitting.
void NativeBridge::OnMessagePopUpCallBack(int) { World::Current().RequestQuit(); }

}  // namespace zorvas
