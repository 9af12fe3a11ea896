/*
 * Builds the two popups for an area that is not open yet: one to buy it with coins and one that
 * tells which level unlocks it. Both start from the same dialog and the same template, which adds
 * the pictures of each area and registers the popup with the manager. The builders then fill the
 * lower right with a price or a level bar.
 */
#include "model/text/string_constant.h"
#include "progression/map/area_pop_ups.h"
#include "scenes/kit/kit.h"
#include "scenes/map/map_parts.h"

namespace zorvas {
namespace {

// Marks text that is shown as written, not looked up as a key.
constexpr kit::Words::Kind kEnglishOnly = kit::Words::Kind::kVerbatim;
constexpr Vec2 kPosterAt{-214, -14};
constexpr float kColumnX = 176;

// The restaurant on the left and a taste of its dishes on the right; the rest of the right is the caller's.
template <class T>
T& AddAreaPopup(const MapScene& scene, MapPanel id, const kit::DialogParts& dialog) {
  // T must offer TittleText, an array bg and SetAreaIndex.
  T& popup = dialog.root.Add<T>();
  popup.TittleText = dialog.title;
  kit::Inset(dialog.contents, {kColumnX, 78}, {400, 166});
  kit::Label(dialog.contents, {StringConstant::New_Dishes, kEnglishOnly}, {kColumnX, 132}, {360, 44},
             kit::kHeading.Tinted(kit::kRose));
  // The area before kCanteenArea has no pictures here, so the array is shifted by one: area 1 goes
  // to bg[0].
  for (int area = kCanteenArea; area < kAreaCount; ++area) {
    // Poster and dishes share one parent, so a single switch shows or hides an area's pictures.
    Node& pictures = dialog.contents.AddChild("area");
    kit::Animated(AddPoster(pictures, area, kPosterAt), "ui/sparkles", {0, 40}, 1.2f);
    kit::Picture(pictures, fmt::format("map/posters/dishes-{}", area), {kColumnX, 54});
    popup.bg[area - 1] = pictures;
  }
  // The area arrives as the request's number, which lets one dialog serve several areas.
  scene.manager.Register(id, dialog.popup, {.shown = [&popup](const PanelRequest& request) {
                           popup.SetAreaIndex(request.number);
                         }});
  return popup;
}

kit::DialogParts AreaDialog(const MapScene& scene, const std::string& name) {
  // No close handler is given here, because the popup that would take it does not exist yet. The
  // title is blank until the area is known.
  return kit::Dialog(scene.Layer(MapLayer::kPopups), name, {.size = {840, 470}, .title = kit::Verbatim()});
}

void BuildPurchasePopup(const MapScene& scene) {
  const auto dialog = AreaDialog(scene, "Purchase");
  auto& popup = AddAreaPopup<PurchasePopUp>(scene, MapPanel::kPurchase, dialog);
  const auto price = kit::Pill(dialog.contents, "coin", {kColumnX + 6, -54}, 160);
  price.node.SetScale(1.35f);
  popup.UnlockValueText = price.value;
  kit::TextButton(dialog.contents, "PurchaseButton", kit::Key("Purchase"), {kColumnX, -148},
                  [&popup] { popup.OnPurchasePressed(); }, {.size = {300, 82}, .textSize = 31});
  // Added by hand now that there is a popup to capture.
  kit::CloseButton(dialog, [&popup] { popup.OnClosePressed(); });
}

void BuildUnlockPopup(const MapScene& scene) {
  const auto dialog = AreaDialog(scene, "Unlock");
  auto& popup = AddAreaPopup<UnlockPopUp>(scene, MapPanel::kUnlock, dialog);
  // Added after the posters, and so a later child of contents than they are.
  kit::Animated(dialog.contents, "map/padlock", kPosterAt + Vec2{0, -112});
  kit::Label(dialog.contents, {"Unlock At Xp Level", kEnglishOnly}, {kColumnX - 44, -34}, {300, 40});
  popup.xpBar = kit::Bar(dialog.contents, {kColumnX - 44, -78}, {290, 32}, kit::Tone::kBlue);
  popup.xpText = kit::Number(popup.xpBar->GetNode(), {}, 120, kit::kOutlined.Sized(20));
  Node& badge = kit::Icon(dialog.contents, "xp", {kColumnX + 156, -56}, 92).GetNode();
  popup.UnlockValueText = kit::Number(badge, {0, -2}, 54, kit::kTitle.Sized(34));
  kit::TextButton(dialog.contents, "UnlockOk", kit::Key("Ok"), {kColumnX, -152},
                  [&popup] { popup.OnOkPressed(); }, {.size = {240, 76}, .textSize = 30});
}

}  // namespace

void BuildAreaPopups(const MapScene& scene) {
  BuildPurchasePopup(scene);
  BuildUnlockPopup(scene);
}

}  // namespace zorvas
