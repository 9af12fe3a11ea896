/*
 * Looks the key up again on creation, on a new key and on each LocalizationChanged, and writes the
 * result into the node's Text.
 */
#include "model/text/localised_text.h"

#include "engine/node.h"
#include "engine/ui/text.h"
#include "model/text/localization_manager.h"

namespace zorvas {

void LocalisedText::SetKey(std::string key) {
  key_ = std::move(key);
  Refresh();
}

void LocalisedText::OnCreate() {
  LocalizationManager::LocalizationChanged.Connect(*this, [this] { Refresh(); });
  Refresh();
}

void LocalisedText::Refresh() { GetNode().Get<Text>()->SetText(Tr(key_)); }

}  // namespace zorvas
