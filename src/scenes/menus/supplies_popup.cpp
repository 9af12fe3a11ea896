/*
 * Builds the supplies popup: a card for a single supply, a gold card for a full refill, and a
 * button for a video. AddOffer makes the contents of a card and returns the parts that change,
 * which BuildSuppliesPopup copies into the EnergyScreen on the dialog's root. Purchases and the
 * video go to that screen, while closing goes through the GameManager.
 */
#include "menus/controller/game_manager.h"
#include "menus/supplies/energy_screen.h"
#include "scenes/kit/kit.h"
#include "scenes/menus/menu_panels.h"

namespace zorvas {
namespace {

// Only carries the parts from AddOffer to the screen's fields; the nodes themselves belong to the
// card.
struct Offer {
  Text& title;
  Text& price;
  std::array<Handle<Node>, 2> faces;  // of its button: the price, and the supplies-full note
};

Offer AddOffer(Node& card, const char* name, const kit::Words& title, const char* picture, kit::Action buy) {
  Text& heading = kit::Label(card, title, {0, 124}, {240, 44}, kit::kHeading.Sized(30));
  kit::Picture(card, picture, {0, 16});

  constexpr Vec2 kButtonSize{232, 76};
  Node& button = card.AddChild(name, {0, -110}, kButtonSize);
  // The button sits on the parent of both faces, so `buy` is called whichever of them is showing.
  button.Add<Button>(std::move(buy));
  Node& sale = kit::Picture(button, "ui/buttons/green", {}, kButtonSize).GetNode();
  Text& price = kit::Amount(sale, "gem", {8, 4}, 140, kit::kOutlined.Sized(29)).value;
  // Has the same place and size as the sale face, so only one of the two should be active at a
  // time.
  Node& full = kit::Picture(button, "ui/buttons/grey", {}, kButtonSize).GetNode();
  kit::Label(full, kit::Key("Supplies_Full"), {0, 4}, {200, 54}, kit::kOutlined.Sized(23));
  // The order counts: index 0 is the price, index 1 the note that supplies are full.
  return {heading, price, {sale, full}};
}

void AddVideoButton(Node& contents, EnergyScreen& screen) {
  constexpr Vec2 kLine{170, 32};
  constexpr kit::Style kStyle = kit::kOutlined.Sized(24);
  Node& video =
      kit::TextButton(contents, "SuppliesVideo", "", {0, -238}, [&] { screen.OnWatchVideoForEnergy(); },
                      {.tone = kit::Tone::kTeal, .size = {310, 88}, .icon = "video"})
          .node;
  // The button's own words are empty; two labels, at 20 and -12, form its two lines instead.
  screen.VideoButton = video;
  screen.Watch = kit::Label(video, "", {0, 20}, kLine, kStyle);
  screen.Video = kit::Label(video, "", {0, -12}, kLine, kStyle);
  kit::Icon(video, "gem", {114, 4}, 48);
}

}  // namespace

Popup& BuildSuppliesPopup(Node& parent) {
  const kit::DialogParts dialog =
      kit::Dialog(parent, "Supplies",
                  {.size = {760, 490}, .at = {0, -28}, .title = kit::Key("GET_MORE_SUPPLIES"), .onClose = [] {
                     GameManager::Instance()->CloseGetEnergyPanel();
                   }});
  EnergyScreen& screen = dialog.root.Add<EnergyScreen>();

  constexpr Vec2 kCardSize{300, 340};
  Node& plain = kit::Card(dialog.contents, {-168, -2}, kCardSize);
  // The title is empty because the screen keeps it as Single_Refill. The other card's title is
  // fixed, so its reference is not kept.
  const Offer single =
      AddOffer(plain, "BuyOneSupply", "", "menus/supplies/bag", [&] { screen.GetOneSupply(); });
  screen.Single_Refill = single.title;
  screen.SingleGemValueText = single.price;
  screen.SingleTexts = single.faces;

  Node& gold = kit::Card(dialog.contents, {168, -2}, kCardSize, kit::CardLook::kGold);
  // Added before the offer, and the sparkles after it, so that the rays lie behind the crate and
  // the sparkles in front. Both are centred on the picture, at {0, 16}.
  kit::Animated(gold, "ui/sunburst", {0, 16}, 0.7f);
  const Offer refill = AddOffer(gold, "RefillSupplies", kit::Key("Refill"), "menus/supplies/crate",
                                [&] { screen.OnRefillEnergy(); });
  kit::Animated(gold, "ui/sparkles", {0, 16}, 0.9f);
  screen.RefillGemValueText = refill.price;
  screen.RefillTexts = refill.faces;

  screen.ennergyTramsform = dialog.contents.AddChild("origin");
  AddVideoButton(dialog.contents, screen);
  return dialog.popup;
}

}  // namespace zorvas
