#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorvas::bake {

// Something wrong with the content: one line for each fault, starting with its file.
class BakeError : public std::runtime_error {
 public:
  template <typename... Args>
  explicit BakeError(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

using Job = std::function<void()>;

// Runs all the jobs side by side and to their end, then throws one BakeError with everything that they threw.
void RunAll(const std::vector<Job>& jobs);

// Runs a program, with no shell, once a core is free, and returns all that it printed. Throws a BakeError
// that starts with `subject` if it fails.
std::string RunProgram(const std::string& subject, std::vector<std::string> command);

}  // namespace zorvas::bake
