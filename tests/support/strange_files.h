#pragma once

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/files.h"

namespace zorvas {

// What a hostile disk may put where a file of the player's belongs: none of it may be read.
inline constexpr const char* kStrangeThings[] = {"folder", "pipe", "device", "huge", "socket", "link loop"};

inline void PutStrangeThing(const std::string& kind, const std::string& path) {
  std::filesystem::remove_all(path);
  if (kind == "folder") platform::CreateFolders(path + "/inside");
  if (kind == "pipe") {
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  }
  if (kind == "device") std::filesystem::create_symlink("/dev/zero", path);
  if (kind == "socket") {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(listener);  // the socket file stays
  }
  if (kind == "link loop") std::filesystem::create_symlink(path, path);
  if (kind == "huge") {
    ASSERT_TRUE(platform::ReplaceFile(path, ""));
    std::filesystem::resize_file(path, 6ull << 30);  // sparse, so it takes no room
  }
}

}  // namespace zorvas
