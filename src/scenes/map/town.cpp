/*
 * Builds the town: one restaurant site per area, hung in the sockets of the town animation, and a
 * building site after the last. Each site is a button that sends its area to the manager. A
 * restaurant's marks, bars and figures are gathered in a MapScreen::Site and stored under the area
 * for the screen to update. AddPoster reuses the same rigs inside a clipped picture.
 */
#include "model/progress/game_data.h"
#include "model/text/string_constant.h"
#include "progression/map/map_screen.h"
#include "scenes/kit/kit.h"
#include "scenes/map/map_parts.h"

namespace zorvas {
namespace {

// By area, and then the building site.
constexpr const char* kSiteRigs[] = {"map/chawl", "map/canteen", "map/cafe", "map/coming-soon"};
constexpr Vec2 kSiteSize{260, 290};
// The tap area reaches down over the name plate.
constexpr Vec2 kSiteDrop{0, 34};
constexpr Vec2 kPlateAt{0, -88};
constexpr Vec2 kUnderPlate{0, -130};

Node& AddSiteButton(const MapScene& scene, Animator& town, int area) {
  // The button moves down by 34 and the rigs are added 34 up inside it, so the art stays on the
  // socket while the tap area reaches lower. Changing only one of the two would shift the
  // building.
  Node& button = town.AddSocket(fmt::format("site{}", area)).AddChild({}, -kSiteDrop, kSiteSize);
  kit::MakeButton(button, fmt::format("Area{}", area),
                  [&manager = scene.manager, area] { manager.OnMapPlayPressed(area); });
  return button;
}

void AddPlate(Node& site, int area, const kit::Words& name) {
  Node& plate = kit::Picture(site, fmt::format("map/signs/plate-{}", area), kPlateAt).GetNode();
  kit::Label(plate, name, {0, 3}, {184, 42}, kit::kOutlined.Sized(25));
}

Node& AddLock(Node& site, int area) {
  Node& mark = site.AddChild("lock");
  kit::Animated(mark, "map/padlock", kSiteDrop);
  kit::Pill(mark, "xp", kUnderPlate + Vec2{6, 0}, 104)
      .value.SetNumber(GameData::Instance().UnlockAreaXpLevel[area]);
  return mark;
}

MapScreen::Site AddRestaurant(Node& button, int area) {
  MapScreen::Site site;
  site.restaurant = kit::Animated(button, kSiteRigs[area], kSiteDrop);
  // Only the chawl's name is looked up by a text key; the other areas show what getAreaTittle
  // returns, as it stands.
  AddPlate(button, area,
           area == kChawlArea ? kit::Key("CHAWL") : kit::Verbatim(StringConstant::getAreaTittle(area)));
  site.lockMark = AddLock(button, area);
  site.playMark = kit::Animated(button, "map/play-pin", {-100, 88}).GetNode();

  // The star pill, the lock's XP pill and the download bar share the place under the plate. None
  // is switched off here, so that choice is left to the holder of the Site.
  const auto stars = kit::Pill(button, "star", kUnderPlate + Vec2{6, 0}, 164);
  site.starBar = stars.node;
  site.starValue = stars.value;

  site.downloadBar = kit::Bar(button, kUnderPlate + Vec2{10, 0}, {170, 36}, kit::Tone::kBlue);
  Node& bar = site.downloadBar->GetNode();
  site.PercentValue = kit::Number(bar, {10, 0}, 110, kit::kOutlined.Sized(21));
  kit::Icon(kit::Picture(bar, "ui/buttons/round-blue", {-82, 0}, {50, 50}).GetNode(), "download", {0, 2}, 32);
  return site;
}

}  // namespace

Node& AddPoster(Node& parent, int area, Vec2 at) {
  Node& poster = kit::Picture(parent, fmt::format("map/posters/sky-{}", area), at).GetNode();
  // The inner node cuts the enlarged rig to 317 by 339, so it can't spill over the poster. `area`
  // may also be kAreaCount, which shows the building site.
  kit::Animated(poster.AddChild("inside", {}, {317, 339}).SetClipping(true), kSiteRigs[area], {0, 22}, 1.1f);
  return poster;
}

void BuildTown(const MapScene& scene) {
  Animator& town = kit::Animated(scene.Layer(MapLayer::kTown), "map/town");
  for (int area = 0; area < kAreaCount; ++area) {
    scene.screen.sites[area] = AddRestaurant(AddSiteButton(scene, town, area), area);
  }
  // One past the last restaurant: kAreaCount picks the last rig, its own socket and plate.
  // OnMapPlayPressed can therefore receive this number, although no Site is stored for it here.
  Node& buildingSite = AddSiteButton(scene, town, kAreaCount);
  kit::Animated(buildingSite, kSiteRigs[kAreaCount], kSiteDrop);
  AddPlate(buildingSite, kAreaCount, kit::Key("Coming_Soon"));
}

}  // namespace zorvas
