#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "services/analytics/custom_analytics.h"

namespace zorvas {

// Notes the analytics events from now on: each one's title, with " @" and its place if it names one.
class EventRecorder {
 public:
  EventRecorder() {
    CustomAnalytics::Instance().eventLogged.Connect([this](const std::string& title, const auto& parameters) {
      const auto& [key, value] = parameters.back();
      fired.push_back(key == "SourceLoc" ? title + " @" + std::get<std::string>(value) : title);
    });
  }
  ~EventRecorder() { CustomAnalytics::Instance().eventLogged.Clear(); }

  std::vector<std::string> fired;
};

}  // namespace zorvas
