#include "machines/bars/vertical_progress_bar.h"

#include "engine/node.h"
#include "engine/ui/image.h"

namespace zorvas {

void VerticalProgressBar::Show(Image& bar) const {
  bar.GetNode().Stretch({1, ShareLeft()}).SetAnchor({0, (ShareLeft() - 1) / 2});
}

}  // namespace zorvas
