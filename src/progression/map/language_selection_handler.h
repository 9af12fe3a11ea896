#pragma once

#include <array>
#include <string>

#include "engine/node.h"
#include "engine/signal.h"
#include "model/text/languages.h"

namespace zorvas {

// The language picker. A tap only moves the tick; Use() stores and reports that language, and switches the
// texts to it unless a cafe holds them in English until the player leaves it.
class LanguageSelectionHandler : public Component {
 public:
  void selectLanguage(std::string name);
  // Logs a faulty text table and stays open.
  void Use();
  void close();
  void updateUi();
  const std::string& GetLanguage() const { return language; }

  // In the order of kLanguages.
  std::array<Handle<Node>, std::size(kLanguages)> ticks;
  // Whoever shows the picker takes it away.
  Signal<> finished;

 private:
  void OnEnable() override;

  std::string language;
};

}  // namespace zorvas
