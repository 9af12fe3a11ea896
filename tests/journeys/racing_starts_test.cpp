#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/loopback_display.h"
#include "support/running_program.h"
#include "support/temp_folder.h"

namespace zorvas {
namespace {

constexpr char kDriver[] = ZORVAS_BUILD_DIR "/zorvas-drive --offline --data-dir ";

// The lock file that lies in `folder` is held by another process, which would keep any further start out.
void ExpectHeld(const TempFolder& root, const std::string& folder, const std::string& round) {
  const int lock = open((folder + "/lock").c_str(), O_RDWR | O_CLOEXEC);
  EXPECT_GE(lock, 0) << round;
  EXPECT_NE(flock(lock, LOCK_EX | LOCK_NB), 0) << round;
  close(lock);
  const std::string errors = root / "third";
  RunningProgram third(kDriver + folder, errors);
  EXPECT_EQ(WEXITSTATUS(third.End()), 1) << round;
  EXPECT_NE(platform::ReadFile(errors).bytes.find("already running"), std::string::npos) << round;
}

// Copies started at once on a folder that is not there yet: one goes on, and while it runs the lock in the
// folder is its own, whatever those refused did on their way out.
TEST(RacingStarts, LetOneCopyInAndLeaveItTheLock) {
  constexpr int kRounds = 100;
  for (int round = 0; round < kRounds; ++round) {
    const TempFolder root;
    const std::string folder = root / "a/b/data";
    const std::string name = "round " + std::to_string(round);
    std::vector<std::unique_ptr<RunningProgram>> copies;
    for (int copy = 0; copy < 2 + round % 2; ++copy) {
      copies.push_back(std::make_unique<RunningProgram>(kDriver + folder, root / std::to_string(copy)));
    }
    for (const auto& copy : copies) copy->Send("state");
    std::vector<RunningProgram*> running;
    for (const auto& copy : copies) {
      if (copy->Answers()) {
        running.push_back(copy.get());
      } else {
        EXPECT_EQ(WEXITSTATUS(copy->End()), 1) << name;
      }
    }
    ASSERT_EQ(running.size(), 1u) << name;
    ExpectHeld(root, folder, name);
    EXPECT_EQ(running.front()->End(), 0) << name;
  }
}

// A start refused after it made the lock file, here for want of a display, while another process has that
// file open and is about to take the lock: that one keeps a lock that every later start sees.
TEST(RacingStarts, ARefusedStartTakesNothingAwayFromOneThatOpenedTheLock) {
  for (const bool fresh : {true, false}) {
    const TempFolder root;
    const std::string folder = root / "data";
    if (!fresh) {
      ASSERT_TRUE(std::filesystem::create_directory(folder));
    }
    LoopbackDisplay display(true);
    RunningProgram refused(
        fmt::format("DISPLAY={} {}/zorvas --offline --data-dir {}", display.Name(), ZORVAS_BUILD_DIR, folder),
        root / "refused");
    // It has made the folder and the lock, and holds the lock, once it asks for a window.
    display.AwaitFirst();
    const int lock = open((folder + "/lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(lock, 0);
    EXPECT_NE(flock(lock, LOCK_EX | LOCK_NB), 0);
    display.Release();
    EXPECT_EQ(WEXITSTATUS(refused.End()), 1);
    ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);

    ExpectHeld(root, folder, fresh ? "a fresh folder" : "a folder without a lock");
    close(lock);
  }
}

}  // namespace
}  // namespace zorvas
