/*
 * Builds the avatar shop, with a preview stage on the left and a grid holding one card per chef on
 * the right. A CharcterShopManager on the dialog root receives the nodes it has to switch or
 * animate, and every button here calls back into it. The cards hang under its CharcterPanel, so
 * that node must be set before the first AddCard. Registration then ties the shop to the panel's
 * opening and closing.
 */
#include <fmt/core.h>

#include "menus/shops/charcter_shop_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/map/shops/shops.h"

namespace zorvas {
namespace {

constexpr float kStageX = -352;
constexpr Vec2 kCardSize{214, 226};
constexpr Vec2 kCardPitch{224, 236};
constexpr Vec2 kCardsAt{176, -16};
constexpr Vec2 kButtonAt{0, -70};
constexpr Vec2 kButtonSize{180, 58};
constexpr Color kHalos[kChefCount] = {Color::Hex(0xffd9a0), Color::Hex(0xbfe3fb), Color::Hex(0xcdeeb4),
                                      Color::Hex(0xffc9b8), Color::Hex(0xb9ece4), Color::Hex(0xe2cdf7)};

void AddCard(CharcterShopManager& shop, int avatar) {
  // The shop's calls count chefs from 1, while names, rigs and arrays count from 0: avatar 2 uses
  // chef-2 and Avatar2 but is sent as number 3.
  const int number = avatar + 1;
  Node& card =
      kit::Card(*shop.CharcterPanel, kit::InGrid(avatar, kChefCount, 3, kCardPitch, kCardsAt), kCardSize);
  // A card starts at scale 0 and so can't be seen until it is scaled up. The loop pushes cards in
  // avatar order, which lets an index into CharcterData stand for the avatar.
  shop.CharcterData.push_back(card.SetScale(0));
  kit::MakeButton(card, fmt::format("Avatar{}", avatar), [&shop, number] { shop.CheckCharacter(number); });
  kit::Picture(card, "ui/shapes/disc", {0, 22}, {156, 156}).color = kHalos[avatar];
  // The button hides the legs.
  kit::Animated(card, fmt::format("people/chef-{}", avatar), {0, -78}, 0.69f);

  // Shared by the take button and the use button, so PurchaseCharacter gets the same call from
  // either and isn't told which one was pressed.
  const auto press = [&shop, number] { shop.PurchaseCharacter(number); };
  // Groups the lock and the take button so that one switch covers both. The use button lies at the
  // same spot with the same size, and the tick nearly covers the lock, so the two states are meant
  // to replace each other.
  Node& offer = card.AddChild("offer");
  kit::Icon(offer, "lock", {74, 80}, 44);
  kit::TextButton(offer, fmt::format("TakeAvatar{}", avatar), kit::Key("FREE"), kButtonAt, press,
                  {.size = kButtonSize, .textSize = 23});
  shop.avatars[avatar] = {
      .tick = kit::Icon(card, "tick", {74, 80}, 48).GetNode(),
      .offerControl = offer,
      .useLabel = kit::TextButton(card, fmt::format("UseAvatar{}", avatar), {}, kButtonAt, press,
                                  {.tone = kit::Tone::kTeal, .size = kButtonSize, .textSize = 23})
                      .label,
  };
}

}  // namespace

void BuildAvatarShop(const MapScene& scene) {
  const auto dialog = kit::Dialog(scene.Layer(MapLayer::kTopBarPanels), "Avatars",
                                  {.size = {1120, 580},
                                   .at = {0, -58},
                                   .title = kit::Verbatim("Select Avatar"),
                                   .contentsWithBody = true});
  auto& shop = dialog.root.Add<CharcterShopManager>();

  kit::Picture(dialog.contents, "shop/stall/stage", {kStageX, 6});
  shop.ChefEffect = kit::Animated(dialog.contents, "shop/avatar-sparkle", {kStageX, -10});
  shop.CharacterAnimator = kit::Animated(dialog.contents, "shop/avatar-preview", {kStageX, -168}, 1.25f);
  shop.CharacterAnimator->GetNode().Add<PurchaseCharcterBehaviour>();
  shop.PurchaseAllButton = kit::TextButton(dialog.contents, "TakeAllAvatars", kit::Key("Avatar_All"),
                                           {kStageX, -230}, [&shop] { shop.PurchaseAllCharacter(); },
                                           {.tone = kit::Tone::kOrange, .size = {290, 66}, .icon = "crown"})
                               .node;

  shop.CharcterPanel = dialog.contents.AddChild("cards").SetActive(false);
  for (int avatar = 0; avatar < kChefCount; ++avatar) AddCard(shop, avatar);
  kit::CloseButton(dialog, [&shop] { shop.HomePressed(); });

  scene.manager.Register(MapPanel::kAvatars, dialog.popup,
                         {.opened = [&shop](const PanelRequest&) { shop.OpenCharcterPanelWithoutSound(); },
                          .closing = [&shop] { shop.CloseCharcterPanel(); }});
}

}  // namespace zorvas
