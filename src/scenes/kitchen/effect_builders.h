#pragma once

#include "engine/node.h"

namespace zorvas {

class ComboScript;
class DustbinValue;
class PaperEffect;

// The two pop-ups are ready for their Init. The combo appears over `where`, on the stage or the canvas.
ComboScript& BuildComboPopUp(const Node& where);
DustbinValue& BuildDustbinValue(Node& stage, Vec2 at);

// Confetti for the whole screen; `parent` is centred on the canvas.
PaperEffect& BuildPaperEffect(Node& parent);

}  // namespace zorvas
