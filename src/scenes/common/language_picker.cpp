/*
 * Builds the language popup as a grid of cards in two columns, each with a flag, a name and a gold
 * overlay for the chosen state. A press on a card only selects its language with the handler, and
 * the button below calls the handler's Use. The close button is added only when this is not the
 * first start.
 */
#include "scenes/common/language_picker.h"

#include "scenes/kit/kit.h"

namespace zorvas {
namespace {

constexpr Vec2 kCard{330, 76};

// Returns the tick.
Node& AddLanguage(Node& parent, const LanguageName& language, Vec2 at, LanguageSelectionHandler& handler) {
  Node& card = kit::Card(parent, at, kCard);
  // The language is copied into the press action, but the handler is held by reference and must
  // outlive the card; it sits on the root of the same dialog.
  kit::MakeButton(card, std::string("Language") + language.column,
                  [&handler, language] { handler.selectLanguage(language.column); });
  // The tick is a child of the gold card, so switching the one returned node shows or hides both.
  Node& chosen = kit::Card(card, {}, kCard, kit::CardLook::kGold);
  kit::Icon(chosen, "tick", {126, 2}, 46);
  kit::Picture(card, std::string("ui/flags/") + language.column, {-114, 2});
  // Taken as it stands and not as a text key, so each language keeps its native name whichever one
  // is set.
  kit::Label(card, kit::Verbatim(language.native), {16, 2}, {170, 56}, kit::kBody.Sized(27).Left());
  return chosen;
}

}  // namespace

LanguagePicker BuildLanguagePicker(Node& parent, bool firstStart) {
  const auto dialog = kit::Dialog(parent, "Language",
                                  {.size = {780, 540},
                                   .at = {0, -28},
                                   .title = kit::Key("Select_Language"),
                                   .backdrop = firstStart ? kit::Backdrop::kClear : kit::Backdrop::kBlurred});
  auto& handler = dialog.root.Add<LanguageSelectionHandler>();
  constexpr int kCount = std::size(kLanguages);
  for (int index = 0; index < kCount; ++index) {
    const Vec2 at = kit::InGrid(index, kCount, 2, {346, 86}, {0, 36});
    // The ticks share their index with kLanguages, so both must keep the same order.
    handler.ticks[index] = AddLanguage(dialog.contents, kLanguages[index], at, handler);
  }
  kit::TextButton(dialog.contents, "LanguageUse", kit::Key("Language_Use"), {0, -192},
                  [&handler] { handler.Use(); }, {.size = {280, 76}, .icon = "globe", .textSize = 30});
  if (!firstStart) {
    kit::CloseButton(dialog, [&handler] { handler.close(); });
  }
  return {dialog.popup, handler};
}

}  // namespace zorvas
