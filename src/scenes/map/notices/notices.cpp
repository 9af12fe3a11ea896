/*
 * Builds four of the map's dialogs: a general alert, an area that is still to come, a prompt to
 * download an area and a forced update. Each gets its own component for the presses and is
 * registered with the manager. Where the content varies, a shown callback hands the request's
 * values to that component; the forced update has fixed text and needs none. The alert and the
 * coming-soon dialog share a strip of links to other games.
 */
#include "scenes/map/notices/notices.h"

#include <fmt/core.h>

#include "menus/popups/notices.h"
#include "model/text/string_constant.h"
#include "scenes/kit/kit.h"
#include "scenes/map/map_parts.h"
#include "services/device/store_links.h"

namespace zorvas {
namespace {

constexpr int kOtherGames = 4;
const kit::ButtonLook kMainButton{.size = {240, 76}, .textSize = 30};

Node& AddOtherGames(Node& parent, Vec2 at) {
  Node& strip = kit::Inset(parent, at, {500, 156});
  kit::Label(strip, kit::Key("Notice_OtherGames"), {0, 56}, {470, 30}, kit::kCaption);
  for (int game = 0; game < kOtherGames; ++game) {
    // The number picks the name, the icon and the page, so game 2 is "OtherGame2" with icon-2. It
    // is captured by value because the press comes long after the loop has ended.
    kit::IconButton(
        strip, fmt::format("OtherGame{}", game), fmt::format("promo/games/icon-{}", game),
        kit::InRow(game, kOtherGames, 116, {0, -16}), [game] { OpenOtherGamePage(game); }, 104);
  }
  return strip;
}

void BuildAlert(const MapScene& scene) {
  const auto dialog =
      kit::Dialog(scene.Layer(MapLayer::kNotices), "Notice", {.size = {620, 500}, .title = ""});
  // The title, message and button label start blank; setMessage receives what the request carries.
  auto& alert = dialog.root.Add<AlertMenu>();
  alert.Tittle = dialog.title;
  kit::Animated(dialog.panel, "people/guide", {-450, -255});
  Node& card = kit::Card(dialog.contents, {0, 130}, {506, 120});
  alert.Message = kit::Label(card, {}, {0, 2}, {460, 92}, kit::kHeading.Sized(30));
  alert.AdObject = AddOtherGames(dialog.contents, {0, -22});
  // The picture and the strip of games are centred almost on the same point, so the alert holds a
  // handle to each.
  alert.picture = dialog.contents.AddChild("picture", {0, -24});
  kit::Animated(*alert.picture, "ui/sunburst", {}, 0.5f);
  kit::Animated(*alert.picture, "shop/megaphone", {-10, 0}, 1.2f);
  // Only the label is kept, since the press is already bound and just the text has to change.
  alert.Ok = kit::TextButton(
                 dialog.contents, "NoticeOk", {}, {0, -168}, [&alert] { alert.OkPressed(); }, kMainButton)
                 .label;
  scene.manager.Register(MapPanel::kAlert, dialog.popup, {.shown = [&alert](const PanelRequest& request) {
                           alert.setMessage(request.message, request.font, request.showAd);
                         }});
}

void BuildComingSoon(const MapScene& scene) {
  constexpr float kColumnX = 180;
  const auto dialog = kit::Dialog(scene.Layer(MapLayer::kPopups), "ComingSoon",
                                  {.size = {960, 590}, .title = kit::Verbatim(), .openScale = 0.9f});
  auto& popup = dialog.root.Add<CommingUnlockPopUp>();
  popup.TittleText = dialog.title;

  // The poster here and the dishes below are fixed to kCafeArea. The area in the request reaches
  // only the popup, through SetAreaIndex.
  Node& poster = AddPoster(dialog.contents, kCafeArea, {-268, 52});
  kit::Animated(poster, "map/padlock", {0, -118});
  // Blank until the popup writes it, like the title and the level on the badge.
  popup.CommingSoonText = kit::Label(dialog.contents, kit::Verbatim(), {-268, -188}, {320, 100},
                                     kit::kHeading.Sized(28).Tinted(kit::kTeal));

  Node& dishes = kit::Inset(dialog.contents, {kColumnX, 152}, {500, 150});
  kit::Label(dishes, kit::Verbatim(StringConstant::New_Dishes), {0, 48}, {440, 40},
             kit::kHeading.Sized(29).Tinted(kit::kRose));
  kit::Picture(dishes, fmt::format("map/posters/dishes-{}", kCafeArea), {-52, -22});
  kit::Picture(dishes, "shop/notices/cloche", {186, -22}, {104, 72});

  kit::Label(dialog.contents, kit::Verbatim("Unlock At Xp Level"), {kColumnX - 44, 32}, {320, 40},
             kit::kBody.Sized(28));
  Node& badge = kit::Icon(dialog.contents, "xp", {kColumnX + 156, 34}, 84).GetNode();
  popup.UnlockValueText = kit::Number(badge, {0, -2}, 50, kit::kTitle.Sized(30));

  // The returned strip is not kept, as this dialog shows it all the time.
  AddOtherGames(dialog.contents, {kColumnX, -92});
  kit::TextButton(
      dialog.contents, "ComingSoonOk", kit::Key("Ok"), {kColumnX, -218}, [&popup] { popup.OnOkPressed(); },
      kMainButton);
  scene.manager.Register(
      MapPanel::kComingSoon, dialog.popup,
      {.shown = [&popup](const PanelRequest& request) { popup.SetAreaIndex(request.number); }});
}

void BuildDownloadPrompt(const MapScene& scene) {
  constexpr float kColumnX = 176;
  const auto dialog =
      kit::Dialog(scene.Layer(MapLayer::kPopups), "Download", {.size = {880, 470}, .title = kit::Verbatim()});
  auto& prompt = dialog.root.Add<DownloadMenu>();
  prompt.Tittle = dialog.title;
  // The posters lie on one spot and none is hidden here. The first area has none, so area 1 goes
  // to posters[0] and the array needs kAreaCount - 1 places.
  for (int area = kCanteenArea; area < kAreaCount; ++area) {
    prompt.posters[area - 1] = AddPoster(dialog.contents, area, {-234, -14});
  }
  kit::Picture(dialog.contents, "ui/shapes/glow", {kColumnX, 100}, {220, 220}).color = Color::Hex(0x8fd3f7);
  kit::Animated(dialog.contents, "shop/download", {kColumnX, 116}, 1.1f);
  kit::Label(dialog.contents, kit::Verbatim(StringConstant::Download_Message), {kColumnX, -36}, {430, 104});
  // The two buttons differ in width, so their offsets do too: this one spans -42 to 142 and the
  // next 154 to 394, which leaves 12 between them.
  kit::TextButton(dialog.contents, "DownloadNo", kit::Verbatim(StringConstant::Not_Now),
                  {kColumnX - 126, -148}, [&prompt] { prompt.OnNoPressed(); },
                  {.tone = kit::Tone::kRose, .size = {184, 76}});
  kit::TextButton(dialog.contents, "DownloadYes", kit::Verbatim(StringConstant::Download),
                  {kColumnX + 98, -148}, [&prompt] { prompt.OnYesPressed(); },
                  {.size = {240, 76}, .icon = "download"});
  // One prompt serves several areas; the request's number tells it which one is meant.
  scene.manager.Register(MapPanel::kDownload, dialog.popup, {.shown = [&prompt](const PanelRequest& request) {
                           prompt.SetAreaIndex(request.number);
                         }});
}

void BuildForceUpdate(const MapScene& scene) {
  // Lies in the notices layer, so it can open over another popup. No close handler is given; the
  // one button wired here is Update.
  const auto dialog = kit::Dialog(scene.Layer(MapLayer::kNotices), "ForceUpdate",
                                  {.size = {640, 520}, .title = kit::Verbatim("Notice")});
  auto& menu = dialog.root.Add<ForceUpdateMenu>();
  Node& sky = kit::Picture(dialog.contents, "ui/shapes/round", {0, 94}, {540, 224}).GetNode();
  // The node was kept as the parent of the animation, so the image is fetched back from it to be
  // tinted.
  sky.Get<Image>()->color = Color::Hex(0xbfe3fb);
  kit::Animated(sky, "shop/update");
  kit::Label(dialog.contents, kit::Verbatim(StringConstant::Update_Message), {0, -72}, {520, 90});
  kit::TextButton(
      dialog.contents, "UpdateButton", kit::Verbatim(StringConstant::Update), {0, -176},
      [&menu] { menu.UpdatePressed(); }, kMainButton);
  scene.manager.Register(MapPanel::kForceUpdate, dialog.popup);
}

}  // namespace

void BuildNotices(const MapScene& scene) {
  // Within a layer, dialogs become children in the order of these calls: the forced update comes
  // after the alert in kNotices, and the download prompt after the coming-soon dialog in kPopups.
  BuildComingSoon(scene);
  BuildDownloadPrompt(scene);
  BuildAlert(scene);
  BuildForceUpdate(scene);
}

}  // namespace zorvas
