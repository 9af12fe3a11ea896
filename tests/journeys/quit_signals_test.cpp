#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "platform/files.h"
#include "support/running_program.h"
#include "support/temp_folder.h"

namespace zorvas {
namespace {

// As a terminal or the desktop's session would end it: the windowed game quits in order, saving on its way.
TEST(QuitSignals, EndTheWindowedGameInOrder) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    const TempFolder data;
    RunningProgram game(std::string("SDL_VIDEODRIVER=offscreen ") +
                            ZORVAS_BUILD_DIR "/zorvas --offline --data-dir " + data.Path(),
                        data / "stderr");
    // It is up once it has written its first save.
    while (!platform::FileExists(data / "dorvanaZorvas.json")) {
      ASSERT_TRUE(game.Running()) << platform::ReadFile(data / "stderr").bytes;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    game.Signal(signal);
    const int status = game.End();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << strsignal(signal) << ": " << status;
  }
}

}  // namespace
}  // namespace zorvas
