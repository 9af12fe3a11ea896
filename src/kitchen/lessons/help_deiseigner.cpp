/*
 * Turns an area's lessons table into HELP_DATA rows, with ReadStep splitting each step's text into
 * words and ReadHelp checking the row around it. Find and AtLevel return pointers into HelpData,
 * so it must not change while one is held.
 */
#include "kitchen/lessons/help_deiseigner.h"

#include <cctype>
#include <sstream>

#include "model/tables/table.h"

namespace zorvas {
namespace {

// "WHAT [SECONDS] [says] [LINE]"
HELP_STEPS ReadStep(const Table& text, const Table& captions) {
  std::istringstream words(text.As<std::string>());
  std::string what;
  // Skipping the spaces here lets the peek below see the first character of the next word, or the
  // end of the text.
  words >> what >> std::ws;

  HELP_STEPS step;
  // For example, "COOKING 3 says KEY" gives HELP_POS_COOKING, 3 seconds, spoken, with the line
  // KEY.
  step.Step_Id = text.Id<HELP_POSTION_ID>("HELP_POS_" + what);
  if (std::isdigit(words.peek())) words >> step.waitTime;
  // The shared caption is only a default, so it must be read before the loop, where a LINE in the
  // step replaces it.
  captions.Override(what, step.line);
  for (std::string word; words >> word;) {
    if (word == "says") {
      step.spoken = true;
    } else {
      step.line = word;
    }
  }
  text.Require(step.Step_Id != HELP_POSTION_ID::HELP_POS_CUSTOMER || step.waitTime > 0,
               "only its seconds can end this step");
  return step;
}

HELP_DATA ReadHelp(const Table& row, const Table& captions) {
  row.AllowOnly({"id", "dish", "level", "occasion", "next", "steps"});
  HELP_DATA help;
  help.Help_Id = row.Get<HELP_ID>("id");
  help.dish = row.Get<RECEIPE_ID>("dish");
  row.Override("level", help.level);
  row.Override("occasion", help.occasion);
  row.Override("next", help.next);
  for (const Table& step : row["steps"].Rows()) help.HelpSteps.push_back(ReadStep(step, captions));
  row.Require(!help.HelpSteps.empty(), "a lesson needs a step");
  return help;
}

}  // namespace

HelpDeiseigner HelpDeiseigner::Load(int area) {
  return HelpDeiseigner(Table::Load(std::string(kAreaNames.at(area)) + "/lessons"));
}

HelpDeiseigner::HelpDeiseigner(const Table& file) {
  for (const Table& row : file["lessons"].Rows()) HelpData.push_back(ReadHelp(row, file["captions"]));
}

const HELP_DATA* HelpDeiseigner::Find(HELP_ID id) const { return FindRow(HelpData, &HELP_DATA::Help_Id, id); }

const HELP_DATA* HelpDeiseigner::AtLevel(int levelIndex) const {
  // Lessons count levels from 1, so index 0 looks for level 1, and a lesson with level 0 is not
  // found for any valid index.
  return FindRow(HelpData, &HELP_DATA::level, levelIndex + 1);
}

}  // namespace zorvas
