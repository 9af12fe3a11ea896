#pragma once

#include <functional>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/animation/rig.h"

// The small pieces that a rig file is made of. Each throws std::invalid_argument saying what is wrong.
namespace zorvas::rig_syntax {

using Json = nlohmann::ordered_json;

void AllowOnly(const Json& object, std::initializer_list<std::string_view> keys);

// [x, y], or one number for both.
Vec2 ReadPair(const Json& object, const char* key, Vec2 absent);
Color ReadColor(const std::string& text);
Condition ReadCondition(std::string_view text, const std::function<int(const std::string&)>& parameterIndex);
Rig::Track::Property ReadProperty(std::string_view name);
std::vector<Rig::Key> ReadKeys(const Json& keys);

}  // namespace zorvas::rig_syntax
