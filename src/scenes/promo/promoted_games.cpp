/*
 * Builds two adverts for another game: a moving poster, and a heading with icon, name and line.
 * The game's index picks both a row of kGames and the numbered art, so reordering the table means
 * renumbering the art.
 */
#include "scenes/promo/promoted_games.h"

#include <fmt/core.h>

#include "scenes/kit/kit.h"

namespace zorvas {
namespace {

constexpr Vec2 kPosterSize{640, 360};
constexpr float kIconSize = 96;

struct PromotedGame {
  const char* name;
  const char* lineKey;
};
constexpr PromotedGame kGames[kPromotedGameCount] = {{"Patang Parade", "Promo_Kites"},
                                                     {"Rickshaw Rumpus", "Promo_Rickshaw"},
                                                     {"Mango Muddle", "Promo_Mango"},
                                                     {"Puddle Captain", "Promo_Boat"}};

}  // namespace

Node& AddGamePoster(Node& parent, int game, Vec2 at, float width) {
  // A width of 320 gives a scale of 0.5 and a poster of 320 by 180.
  const float scale = width / kPosterSize.x;
  Node& poster = parent.AddChild("poster", at, kPosterSize * scale);
  Node& window = poster.AddChild("window").Stretch().SetClipping(true);
  kit::Animated(window, fmt::format("promo/poster-{}", game), {}, scale).realTime = true;
  // The edge is 18 larger than the poster both ways, so it hangs on the poster; inside the
  // clipping window its rim would be cut off.
  kit::Picture(poster, "promo/games/edge", {}, poster.Size() + Vec2{18, 18});
  return poster;
}

Node& AddGameHeading(Node& parent, int game, Vec2 at, float width) {
  constexpr float kIndent = kIconSize + 14;
  Node& heading = parent.AddChild("heading", at, {width, kIconSize});
  // Offsets are from the heading's middle. At width 400 the icon's centre is at -152 and it ends
  // at -104, while the 290 wide texts centre on 55 and start at -90, which leaves the gap of 14.
  kit::Icon(heading, fmt::format("promo/games/icon-{}", game), {(kIconSize - width) / 2, 0}, kIconSize);
  kit::Label(heading, kit::Verbatim(kGames[game].name), {kIndent / 2, 27}, {width - kIndent, 40},
             kit::kHeading.Sized(30).Left());
  kit::Label(heading, kit::Key(kGames[game].lineKey), {kIndent / 2, -20}, {width - kIndent, 48},
             kit::kCaption.Left());
  return heading;
}

}  // namespace zorvas
