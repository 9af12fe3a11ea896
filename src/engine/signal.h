#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/handle.h"

namespace zorvas {

// A call whose receivers the caller does not know. With nobody connected it does nothing.
template <class... Args>
class Signal {
 public:
  using Slot = std::function<void(Args...)>;

  void Connect(Slot slot) { connections_.push_back({std::move(slot), {}, false}); }
  // The connection ends with `owner`.
  void Connect(Object& owner, Slot slot) {
    std::erase_if(connections_, [](const Connection& connection) { return connection.Ended(); });
    connections_.push_back({std::move(slot), &owner, true});
  }
  void Clear() { connections_.clear(); }
  bool Connected() const { return !connections_.empty(); }

  void operator()(Args... args) const {
    // A receiver may connect or clear, so walk a copy.
    for (const Connection& connection : std::vector(connections_)) {
      if (!connection.Ended()) connection.slot(args...);
    }
  }

 private:
  struct Connection {
    Slot slot;
    Handle<Object> owner;
    bool owned;

    bool Ended() const { return owned && !owner; }
  };

  std::vector<Connection> connections_;
};

}  // namespace zorvas
