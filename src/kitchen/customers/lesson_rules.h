#pragma once

// How a running lesson holds the customers back.
namespace zorvas {

// A lesson lets in only the customers it needs.
bool LessonAllowsSpawn(int spawnCount);
// The lesson is at the step that waits for an order.
bool LessonAwaitsCustomer();
// Nobody loses patience or pays unasked.
bool LessonStopsClocks();

}  // namespace zorvas
