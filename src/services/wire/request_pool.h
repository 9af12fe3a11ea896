#pragma once

#include <deque>

#include "engine/node.h"

namespace zorvas {

// A client's idle request objects, each on a child of the client's node. It grows when it runs dry and never
// shrinks.
template <class Request>
class RequestPool {
 public:
  void Fill(Node& parent, int count) {
    while (Idle() < count) {
      Node& node = parent.AddChild("request");
      idle_.push_back(node.Add<Request>());
      node.Wake();
    }
  }

  Request& Take(Node& parent) {
    Fill(parent, 1);
    Request& request = *idle_.front();
    idle_.pop_front();
    return request;
  }

  void Return(Request& request) { idle_.push_back(request); }
  int Idle() const { return static_cast<int>(idle_.size()); }

 private:
  std::deque<Handle<Request>> idle_;
};

}  // namespace zorvas
