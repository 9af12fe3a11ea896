#pragma once

#include <string>

#include "engine/node.h"
#include "engine/ui/scroll_view.h"

namespace zorvas::kit {

// The place of item `index` of `count` in a row centred on `centre`, `pitch` apart.
constexpr Vec2 InRow(int index, int count, float pitch, Vec2 centre = {}) {
  return centre + Vec2{(index - (count - 1) / 2.f) * pitch, 0};
}
// The same from the top down.
constexpr Vec2 InColumn(int index, int count, float pitch, Vec2 centre = {}) {
  return centre - Vec2{0, (index - (count - 1) / 2.f) * pitch};
}
// The same in reading order; a short last row is centred.
constexpr Vec2 InGrid(int index, int count, int columns, Vec2 pitch, Vec2 centre = {}) {
  const int row = index / columns;
  const int rows = (count + columns - 1) / columns;
  return InRow(index % columns, std::min(columns, count - row * columns), pitch.x,
               InColumn(row, rows, pitch.y, centre));
}

struct ListLook {
  Vec2 cell;      // gaps included
  int lanes = 1;  // more make a grid
  ScrollView::Axis axis = ScrollView::Axis::kVertical;
};

// A scrolling list or grid of equal cells, while it is being built; a screen keeps only its View().
class List {
 public:
  List(Node& parent, std::string name, Vec2 at, Vec2 size, const ListLook& look);

  // An empty node of the cell's size after the others.
  Node& AddCell(std::string name = "cell");
  ScrollView& View() const { return view_; }

 private:
  ScrollView& view_;
  ListLook look_;
  int count_ = 0;
};

}  // namespace zorvas::kit
