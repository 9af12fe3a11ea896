#pragma once

#include <string>

#include "engine/component.h"

namespace zorvas {

// Keeps the Text on its node showing one row of the translation table, whatever the language.
class LocalisedText : public Component {
 public:
  explicit LocalisedText(std::string key) : key_(std::move(key)) {}

  void SetKey(std::string key);

 protected:
  void OnCreate() override;

 private:
  void Refresh();

  std::string key_;
};

}  // namespace zorvas
