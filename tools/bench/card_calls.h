#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <vector>

// Listens in between the game and SDL.
namespace zorvas::bench {

struct CardCall {
  SDL_Texture* texture;
  std::optional<SDL_Rect> clip;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

// The draw calls that `draw` makes.
std::vector<CardCall> RecordCalls(const std::function<void()>& draw);
// Draws and presents them as a frame with nothing but SDL. Their textures must still exist.
void Replay(const std::vector<CardCall>& calls);

// The rest are about the window that was last drawn in.

// Returns when the card has drawn all it was given.
void WaitForCard();
// With no desktop to do it, hiding stands in for minimising; the game treats the two alike.
void HideWindow();

}  // namespace zorvas::bench
