/*
 * Registers the commands that hand the game to a bot, and turns the bot's reports into JSON. A
 * skill is looked up by name in kSkills and passed on to the functions that do the playing.
 * `serve` and `cook` add nothing to the answer, so their caller learns only whether they ran
 * without an error.
 */
#include <algorithm>
#include <limits>

#include "drive/bot/campaign.h"
#include "drive/bot/monkey.h"
#include "drive/command.h"
#include "kitchen/screens/ui_manager.h"
#include "model/constant.h"

namespace zorvas::drive {
namespace {

// The reference points into kSkills, which lasts as long as the program, so it stays valid through
// a whole campaign. The name must match exactly: "Expert" is unknown.
const Skill& ReadSkill(Arguments& arguments) {
  const std::string name = arguments.Word();
  const auto skill = std::ranges::find(kSkills, name, &Skill::name);
  if (skill == kSkills.end()) throw std::runtime_error("unknown skill " + name);
  return *skill;
}

Answer Describe(const LevelOutcome& outcome) {
  return {
      {"stars", outcome.stars}, {"levelCoins", outcome.coins},      {"seconds", std::lround(outcome.seconds)},
      {"taps", outcome.taps},   {"turnedAway", outcome.turnedAway}, {"lessons", outcome.lessons}};
}

Answer Describe(const WonLevel& won) {
  Answer row = {{"area", won.area}, {"level", won.level}, {"tries", won.tries}};
  // The level's own coins are under "levelCoins", so the "coins" added next do not overwrite them.
  row.update(Describe(won.outcome));
  row.update({{"coins", won.coins}, {"gems", won.gems}, {"xpLevel", won.xpLevel}});
  return row;
}

// play SKILL
void Play(Driver& driver, Arguments& arguments, Answer& answer) {
  const std::optional<LevelOutcome> outcome = PlayLevel(driver, ReadSkill(arguments));
  if (!outcome) throw std::runtime_error("no level is being played");
  answer.update(Describe(*outcome));
}

// serve SKILL: plays only until the offer of a little more, or the end banner, shows.
void Serve(Driver& driver, Arguments& arguments, Answer&) {
  // Must come before the lambda is used, since that follows UIManager::Instance() without a check.
  if (!UIManager::Instance()) throw std::runtime_error("no level is being played");
  PlayLevel(driver, ReadSkill(arguments), [] {
    return Constant::CurrentState() == Constant::SO_CLOSE_SCREEN ||
           UIManager::Instance()->AllPanel[UIManager::kLevelEnd]->IsShown();
  });
}

// campaign SKILL [LEVELS]
void Campaign(Driver& driver, Arguments& arguments, Answer& answer) {
  const Skill& skill = ReadSkill(arguments);
  // Without a count the limit is the largest int. The skill has to be read first, or Empty would
  // be asked about the wrong word.
  const int levels = arguments.Empty() ? std::numeric_limits<int>::max() : arguments.Integer();
  answer["levels"] = Answer::array();
  for (const WonLevel& won : PlayCampaign(driver, skill, levels)) answer["levels"].push_back(Describe(won));
}

// win SKILL
void Win(Driver& driver, Arguments& arguments, Answer& answer) {
  answer.update(Describe(WinOneLevel(driver, ReadSkill(arguments))));
}

// cook SKILL SECONDS
void Cook(Driver& driver, Arguments& arguments, Answer&) {
  // The skill is read in a statement of its own because the order in which a call's arguments are
  // evaluated is unspecified; SECONDS could otherwise be read first.
  const Skill& skill = ReadSkill(arguments);
  CookForAWhile(driver, skill, arguments.Seconds());
}

// monkey ACTIONS
void Monkey(Driver& driver, Arguments& arguments, Answer& answer) {
  const MonkeyTrail trail = RunMonkey(driver, arguments.Integer());
  answer["screens"] = Answer::array();
  for (const ScreenState screen : trail.screens) answer["screens"].push_back(NameOf(screen));
  answer["popups"] = trail.popups;
  answer["pressed"] = trail.pressed;
}

}  // namespace

void AddBotCommands(Commands& commands) {
  commands["play"] = Play;
  commands["serve"] = Serve;
  commands["campaign"] = Campaign;
  commands["win"] = Win;
  commands["cook"] = Cook;
  commands["monkey"] = Monkey;
}

}  // namespace zorvas::drive
