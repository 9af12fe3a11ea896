#include "platform/bounded_json.h"

namespace zorvas::platform {
namespace {

template <class Json>
Json Parse(std::string_view text, bool allowExceptions, JsonComments comments) {
  // The depth of an array or object as it opens: 0 for the outermost. Throwing ends the parse at once, where
  // refusing the value would read the rest of the text.
  using Event = typename Json::parse_event_t;
  const auto count = [](int depth, Event event, Json&) {
    if ((event == Event::object_start || event == Event::array_start) && depth >= kDeepestJson)
      throw NestedTooDeep();
    return true;
  };
  return Json::parse(text, count, allowExceptions, comments == JsonComments::kAllowed);
}

}  // namespace

template <class Json>
Json ParseJsonOrThrow(std::string_view text, JsonComments comments) {
  return Parse<Json>(text, true, comments);
}

template <class Json>
Json ParseJson(std::string_view text) {
  try {
    return Parse<Json>(text, false, JsonComments::kRefused);
  } catch (const NestedTooDeep&) {
    return Json(Json::value_t::discarded);
  }
}

template nlohmann::json ParseJsonOrThrow(std::string_view, JsonComments);
template nlohmann::ordered_json ParseJsonOrThrow(std::string_view, JsonComments);
template nlohmann::json ParseJson(std::string_view);
template nlohmann::ordered_json ParseJson(std::string_view);

}  // namespace zorvas::platform
