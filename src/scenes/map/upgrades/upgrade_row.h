/*
 * Declares the builder that fills a list cell with one upgrade's card.
 */
#pragma once

#include <string>

#include "progression/upgrades/upgrade_list_item_info.h"

namespace zorvas {

UpgradeListItemInfo& BuildUpgradeRow(Node& cell, std::string name, const UpgradeItem& item, int area);

}  // namespace zorvas
