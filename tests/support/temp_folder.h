#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/files.h"

namespace zorvas {

// An empty folder that is deleted, with all that is in it, at the end of the test.
class TempFolder {
 public:
  TempFolder() {
    const char* parent = std::getenv("TMPDIR");
    path_ = std::string(parent ? parent : "/tmp") + "/zorvas-test-XXXXXX";
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
  }
  ~TempFolder() { platform::DeleteFolder(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace zorvas
