/*
 * Edits a UTF-8 string by whole characters and rebuilds its label every update, with a caret that
 * blinks while the field has focus.
 */
#include "engine/ui/text_field.h"

#include <algorithm>

#include "engine/game_time.h"
#include "engine/node.h"
#include "engine/ui/text.h"

namespace zorvas {
namespace {

constexpr long kStepsPerBlink = Time::kStepsPerSecond / 2;

bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

}  // namespace

void TextField::SetText(std::string text) {
  text_ = std::move(text);
  changed();
}

void TextField::OnUpdate() {
  const bool caret = focused_ && Time::Frame() / kStepsPerBlink % 2 == 0;
  label->SetText(text_ + (caret ? "|" : focused_ ? " " : ""));
  if (placeholder) placeholder->SetActive(text_.empty() && !focused_);
}

void TextField::Type(const std::string& typed) {
  std::string text = text_;
  for (const char byte : typed) {
    // Only a byte that starts a character is tested against the limit, so a character let in is
    // copied whole.
    if (StartsCharacter(byte) && std::ranges::count_if(text, StartsCharacter) >= characterLimit) break;
    text += byte;
  }
  SetText(std::move(text));
}

void TextField::Erase() {
  const auto last = std::find_if(text_.rbegin(), text_.rend(), StartsCharacter);
  // `last.base() - 1` is the start byte itself, so "aé", three bytes long, becomes "a".
  if (last != text_.rend()) SetText({text_.begin(), last.base() - 1});
}

}  // namespace zorvas
