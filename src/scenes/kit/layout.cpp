/*
 * Places equal cells in a scroll view, filling the lanes of one line before starting the next and
 * lengthening the content as it goes.
 */
#include "scenes/kit/layout.h"

namespace zorvas::kit {

List::List(Node& parent, std::string name, Vec2 at, Vec2 size, const ListLook& look)
    : view_(ScrollView::AddTo(parent.AddChild(std::move(name), at, size), look.axis)), look_(look) {}

Node& List::AddCell(std::string name) {
  const int lane = count_ % look_.lanes;
  const int line = count_++ / look_.lanes;
  const float pitch = view_.Vertical() ? look_.cell.y : look_.cell.x;
  const float along = (line + 0.5f) * pitch;
  view_.SetContentLength((line + 1) * pitch);
  const Vec2 at = view_.Vertical() ? InRow(lane, look_.lanes, look_.cell.x, {0, -along})
                                   : InColumn(lane, look_.lanes, look_.cell.y, {along, 0});
  return view_.GetContent().AddChild(std::move(name), at, look_.cell);
}

}  // namespace zorvas::kit
