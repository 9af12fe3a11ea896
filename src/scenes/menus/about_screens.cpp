/*
 * Builds the about screen and the five screens of account deletion under one inactive container
 * that carries the AboutUs component. Each builder starts with AddScreen, which records the popup
 * in `panels`, and then adds a figure, words and buttons. The buttons call AboutUs through member
 * pointers, and the texts, images and inputs that it works with are stored in its fields.
 */
#include "menus/about/about_us.h"
#include "scenes/kit/kit.h"
#include "scenes/menus/menu_panels.h"

namespace zorvas {
namespace {

// All six are alike, so that each covers the one before. A picture stands on the left, words on the right.
constexpr Vec2 kScreenSize{960, 540};
// With a niche 250 wide, the picture covers -430 to -180 and the words -160 to 430. That leaves 20
// between them and 50 to each side of the frame.
constexpr float kPictureX = -305;
constexpr float kWordsX = 135;
constexpr float kWordsWidth = 590;
constexpr Vec2 kButtonSize{280, 76};
// The two buttons' centres are 304 apart and each is 280 wide, so a gap of 24 remains.
constexpr Vec2 kLeftButton{kWordsX - 152, -190};
constexpr Vec2 kRightButton{kWordsX + 152, -190};

// These values go to the animator as its "Mood" integer, so they must agree with the rigs and
// can't be renumbered freely.
enum class Mood { kCalm = 0, kHappy = 1, kSad = 3 };

using Press = void (AboutUs::*)();

// Only the about screen gets a close action and the blurred backdrop. The others are left through
// their own buttons and have a clear backdrop. The title key also serves as the dialog's name.
Node& AddScreen(AboutUs& about, AboutUs::Screen screen, const char* titleKey) {
  const bool first = screen == AboutUs::kAbout;
  const kit::DialogParts dialog =
      kit::Dialog(about.GetNode(), titleKey,
                  {.size = kScreenSize,
                   .at = {0, -10},
                   .title = kit::Key(titleKey),
                   .onClose = first ? [&about] { about.OnBackPressed(true); } : kit::Action(),
                   .backdrop = first ? kit::Backdrop::kBlurred : kit::Backdrop::kClear,
                   .contentsWithBody = true});
  about.panels[screen] = dialog.popup;
  // Read for the first screen only, the one that was given a close action.
  if (first) about.closeButton = dialog.close->GetNode().SetName("AboutClose");
  return dialog.contents;
}

// One of the story's cast, in a niche.
Animator& AddFigure(Node& screen, const char* rig, Mood mood) {
  Node& niche = kit::Inset(screen, {kPictureX, -10}, {250, 430});
  kit::Picture(niche, "ui/shapes/glow", {0, 20}, {250, 250});
  Animator& figure = kit::Animated(niche, rig, {-10, -180});
  // The negative x scale mirrors the figure, and 1.55 enlarges it.
  figure.GetNode().SetScale({-1.55f, 1.55f});
  figure.SetInteger("Mood", mood);
  return figure;
}

kit::ButtonParts AddButton(AboutUs& about, Node& screen, const char* name, const kit::Words& words, Vec2 at,
                           Press press, kit::Tone tone, const char* icon = "") {
  // `press` is copied into the action, while `about` is held by reference: the component sits on
  // the container above all the screens, so it is there as long as the button is.
  return kit::TextButton(screen, name, words, at, [&about, press] { (about.*press)(); },
                         {.tone = tone, .size = kButtonSize, .icon = icon, .textSize = 25});
}

// Cancel, and the confirm button that it returns.
kit::ButtonParts AddChoice(AboutUs& about, Node& screen, const std::string& name, Press cancel, Press confirm,
                           const kit::Words& words = kit::Key("About_Confirm")) {
  // The joined name lives only until the end of this statement, so the pointer must not be kept.
  AddButton(about, screen, (name + "Cancel").c_str(), kit::Key("Cancel"), kLeftButton, cancel,
            kit::Tone::kGreen);
  return AddButton(about, screen, (name + "Confirm").c_str(), words, kRightButton, confirm, kit::Tone::kRose);
}

// Line `index` of `count`, with an icon.
Text& AddFact(Node& list, int index, int count, const char* icon, const kit::Words& words = {},
              float size = 23) {
  // Shares out the list's height less 28: three facts in a card of 230 get about 67 each, four in
  // 278 get 62.5. The count must not be zero.
  const float pitch = (list.Size().y - 28) / count;
  const Vec2 at = kit::InColumn(index, count, pitch, {0, 3});
  // The list must be kWordsWidth wide. The icon is then centred at -253 and ends at -230, and the
  // words run from -215 to 275.
  kit::Icon(list, icon, at - Vec2{kWordsWidth / 2 - 42, 0}, 46);
  return kit::Label(list, words, at + Vec2{30, 0}, {kWordsWidth - 100, pitch - 2},
                    kit::kBody.Sized(size).Left());
}

void BuildAbout(AboutUs& about) {
  Node& screen = AddScreen(about, AboutUs::kAbout, "About_Title");
  AddFigure(screen, "startup/dorvana", Mood::kHappy).SetInteger("LeftArm", 2);
  kit::Label(screen, kit::Verbatim("Dorvana Zorvas"), {kWordsX, 160}, {kWordsWidth, 80},
             kit::kTitle.Sized(56).Tinted(kit::kGold));
  Node& facts = kit::Card(screen, {kWordsX, -10}, {kWordsWidth, 230});
  // The three facts are made without words; AboutUs holds their texts and can fill them.
  about.PlayerIdText = AddFact(facts, 0, 3, "customer");
  about.SecretKeyText = AddFact(facts, 1, 3, "lock");
  about.about_version_txt = AddFact(facts, 2, 3, "chef-hat");
  AddButton(about, screen, "RateUsButton", kit::Key("Rate_Us"), kLeftButton, &AboutUs::RateUsPressed,
            kit::Tone::kGreen, "star");
  AddButton(about, screen, "DeleteAccountButton", kit::Key("About_Delete"), kRightButton,
            &AboutUs::DeleteAccount, kit::Tone::kRose);
}

void BuildProgress(AboutUs& about) {
  Node& screen = AddScreen(about, AboutUs::kProgress, "About_Delete");
  AddFigure(screen, "startup/zorvas", Mood::kSad);
  kit::Label(screen, kit::Key("About_Progress"), {kWordsX, 175}, {kWordsWidth, 44});

  Node& card = kit::Card(screen, {kWordsX, 4}, {kWordsWidth, 270});
  // The return type is spelled out because a plain lambda would return a copy of the Text, and the
  // fields below need the one on the card.
  const auto amount = [&card](int index, const char* icon) -> Text& {
    return kit::Amount(card, icon, kit::InGrid(index, 4, 2, {270, 76}, {0, 42}), 240, kit::kBody.Sized(28))
        .value;
  };
  about.current_location_txt = amount(0, "shop");
  about.current_lvl_txt = amount(1, "star");
  about.current_coins_txt = amount(2, "coin");
  about.current_gems_txt = amount(3, "gem");
  about.XpBar = kit::Bar(card, {20, -76}, {460, 38}, kit::Tone::kBlue);
  // Has the same centre as the bar, so the points are read on top of it.
  about.CurrentXpPoints = kit::Number(card, {20, -76}, 300, kit::kOutlined.Sized(21));
  about.CurrentXpLevel =
      kit::Number(kit::Icon(card, "xp", {-226, -73}, 76).GetNode(), {0, -3}, 40, kit::kOutlined);

  // The confirm button starts with no words. Its label and face go to AboutUs as the timer's text
  // and image, so the same button can show the wait.
  const kit::ButtonParts confirm =
      AddChoice(about, screen, "Progress", &AboutUs::CancelDeleteAccount, &AboutUs::ConfirmDeleteAccount, "");
  about.confirmTimer = confirm.label;
  about.confirmTimerImage = confirm.face;
}

void BuildAgreement(AboutUs& about) {
  constexpr const char* kIcons[] = {"customer", "star", "coin", "shop"};
  // Taken from the icons, so the keys run from About_Condition_1 to About_Condition_4. Another
  // icon needs another key, and all lines get narrower.
  constexpr int kConditions = std::size(kIcons);
  Node& screen = AddScreen(about, AboutUs::kAgreement, "About_Conditions");
  AddFigure(screen, "startup/dorvana", Mood::kCalm).SetInteger("LeftArm", 1);
  Node& list = kit::Card(screen, {kWordsX, 66}, {kWordsWidth, 278});
  for (int index = 0; index < kConditions; ++index) {
    AddFact(list, index, kConditions, kIcons[index], kit::Key("About_Condition_" + std::to_string(index + 1)),
            21);
  }

  Node& row = screen.AddChild("AgreeTick", {kWordsX, -112}, {kWordsWidth, 64});
  // 42 - 295 = -253, the same offset as the icons in the list above, so the box stands in line
  // with them.
  Node& box = kit::Picture(row, "ui/controls/field", {42 - kWordsWidth / 2, 0}, {58, 56}).GetNode();
  kit::Label(row, kit::Key("About_Agree"), {34, 0}, {kWordsWidth - 100, 60}, kit::kBody.Sized(22).Left());
  // The Toggle takes two nodes: the tick, and an empty one that draws nothing.
  about.confirmAgreementTick =
      row.Add<Toggle>(kit::Icon(box, "tick", {}, 46).GetNode(), box.AddChild("empty"));
  // The new state is dropped here, so ConfirmAgreementTick is not told whether the tick is on.
  about.confirmAgreementTick->onChange = [&about](bool) { about.ConfirmAgreementTick(); };
  AddChoice(about, screen, "Agreement", &AboutUs::CancelAgreement, &AboutUs::ConfirmAgreement);
}

void BuildCode(AboutUs& about) {
  Node& screen = AddScreen(about, AboutUs::kCode, "About_Verification");
  AddFigure(screen, "startup/sister", Mood::kCalm).SetInteger("LeftArm", 1);
  kit::Icon(screen, "lock", {kWordsX, 150}, 110);
  // Starts empty and is kept by AboutUs, as is the field in which the player types the code.
  about.VerificationCodeText =
      kit::Label(screen, "", {kWordsX, 35}, {kWordsWidth - 60, 96}, kit::kHeading.Sized(30));
  about.deleteAccCode = kit::Field(screen, "CodeField", kit::Key("About_Code_Hint"), {kWordsX, -75}, 540);
  about.deleteAccCode->characterLimit = 12;
  AddChoice(about, screen, "Code", &AboutUs::CancelDeleteAccountCodePopup,
            &AboutUs::ConfirmDeleteAccountByCode);
}

// The common part of the warning and the farewell: a large icon above a text. The figure is left
// to the caller, since rig and mood differ.
Node& AddNotice(AboutUs& about, AboutUs::Screen which, const char* titleKey, const char* icon,
                const char* key) {
  Node& screen = AddScreen(about, which, titleKey);
  kit::Icon(screen, icon, {kWordsX, 120}, 150);
  kit::Label(screen, kit::Key(key), {kWordsX, -45}, {kWordsWidth - 30, 150}, kit::kHeading.Sized(30));
  return screen;
}

void BuildWarning(AboutUs& about) {
  Node& screen = AddNotice(about, AboutUs::kWarning, "About_Warning", "warning", "About_Last_Warning");
  AddFigure(screen, "startup/dorvana", Mood::kSad);
  // Only the face is kept, because here the label has fixed words.
  about.warningConfirmImage =
      AddChoice(about, screen, "Warning", &AboutUs::CancelWarning, &AboutUs::ConfirmWarning).face;
}

// The last screen offers no cancel: both of its buttons lead onwards, to leaving or to a new game.
void BuildDeleted(AboutUs& about) {
  Node& screen = AddNotice(about, AboutUs::kDeleted, "About_Deleted", "heart", "About_Farewell");
  AddFigure(screen, "startup/zorvas", Mood::kHappy).SetInteger("LeftArm", 2);
  AddButton(about, screen, "DeletedExit", kit::Key("Exit"), kLeftButton, &AboutUs::OnExit, kit::Tone::kRose,
            "power");
  AddButton(about, screen, "NewGameButton", kit::Key("About_New_Game"), kRightButton, &AboutUs::OnNewGame,
            kit::Tone::kGreen, "play");
}

}  // namespace

// The component is added before any screen, since the builders attach their dialogs to its node
// and write into its fields.
Node& BuildAboutScreens(Node& parent) {
  Node& container = parent.AddChild("about").Stretch().SetActive(false);
  AboutUs& about = container.Add<AboutUs>();
  // This is also the stacking order, as each screen covers those added before it. A screen moved
  // forward in the list would end up beneath the ones it should cover.
  for (const auto build :
       {BuildAbout, BuildProgress, BuildAgreement, BuildCode, BuildWarning, BuildDeleted}) {
    build(about);
  }
  return container;
}

}  // namespace zorvas
