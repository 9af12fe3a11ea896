#pragma once

#include <optional>
#include <utility>

#include "services/wire/reply.h"

namespace zorvas {

struct PlayerProfile;

// The backend's answer to a welcome or create call: the guest account and the server-driven settings. A
// setting that is absent reads as 0 or false; one of the wrong type keeps its old value.
class WelcomeReply {
 public:
  // Nothing when the backend refused the call, or when the reply is so misshapen that a missing account in it
  // proves nothing.
  static std::optional<WelcomeReply> From(const Reply& reply);

  // The device has an account, and the backend no longer knows it.
  bool Disowns(const PlayerProfile& profile) const;
  void ApplyProfile(PlayerProfile& profile) const;
  // Sets and stores TarvoConstant and the offers' gifts.
  void ApplySettings() const;
  std::optional<int> AdCount() const;

 private:
  WelcomeReply(Reply account, Reply settings)
      : account_(std::move(account)), settings_(std::move(settings)) {}

  Reply account_;
  Reply settings_;
};

}  // namespace zorvas
