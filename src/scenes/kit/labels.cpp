#include "scenes/kit/labels.h"

#include "model/text/localised_text.h"
#include "model/text/string_constant.h"

namespace zorvas::kit {

Text& Label(Node& parent, const Words& words, Vec2 at, Vec2 box, const TextStyle& style) {
  Node& node = parent.AddChild("label", at, box);
  Text& text = node.Add<Text>(words.text, style);
  if (words.kind == Words::Kind::kVerbatim) text.SetFont(StringConstant::getEnglishFont());
  if (words.kind == Words::Kind::kKey) {
    // Looked up now, so that a misspelt key fails when the scene is built.
    text.SetText(Tr(words.text));
    node.Add<LocalisedText>(words.text);
  }
  return text;
}

Text& Number(Node& parent, Vec2 at, float width, const TextStyle& style) {
  return Label(parent, Verbatim(), at, {width, style.size * 1.5f}, style);
}

}  // namespace zorvas::kit
