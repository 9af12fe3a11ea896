/*
 * Loads the "map-help" table into MapHelpData on construction, one help for each key and one step
 * for each row. GetHelpStepsIndex finds a help's position in that vector, which is what
 * GetHelpSteps expects.
 */
#include "progression/help/map_help_deiseigner.h"

#include "model/tables/table.h"

namespace zorvas {
namespace {

Vec2 ReadPoint(const Table& row, std::string_view key) {
  if (!row.Has(key)) return {};
  const std::vector<Table> point = row[key].Rows(2);
  return {point[0].As<float>(), point[1].As<float>()};
}

MAP_HELP_STEPS ReadStep(const Table& row) {
  row.AllowOnly({"id", "note", "control", "wait", "hand", "handAt", "guideAt"});
  // The values fill MAP_HELP_STEPS by position, so their order must follow its fields; swapping
  // the two points would still compile. "note" is allowed in a row but not kept.
  return {row.Get<MAP_HELP_POSTION_ID>("id"),
          row.Get<std::string>("control", ""),
          row.Get("wait", 0.f),
          row.Get("hand", HAND_ID::NONE),
          ReadPoint(row, "handAt"),
          ReadPoint(row, "guideAt")};
}

}  // namespace

MapHelpDeiseigner::MapHelpDeiseigner() {
  const Table table = Table::Load("map-help");
  for (const std::string& name : table.Keys()) {
    MAP_HELP_DATA& help = MapHelpData.emplace_back();
    help.MapHelpId = table.Id<MAP_HELP_ID>(name);
    for (const Table& row : table[name].Rows()) help.MapHelpSteps.push_back(ReadStep(row));
    table[name].Require(!help.MapHelpSteps.empty(), "needs at least one step");
  }
}

int MapHelpDeiseigner::GetHelpStepsIndex(MAP_HELP_ID helpId) const {
  return RowIndex(MapHelpData, &MAP_HELP_DATA::MapHelpId, helpId);
}

}  // namespace zorvas
