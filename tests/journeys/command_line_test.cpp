#include <sys/wait.h>

#include <algorithm>

#include "journeys/journey.h"
#include "platform/files.h"
#include "platform/renderer.h"

namespace zorvas {
namespace {

TEST_F(Journey, BadInputGivesOneLineAndAFailure) {
  Start({"--offline"});
  Do("wait 0.1");
  const TempFolder other;
  const std::string elsewhere = " --data-dir " + other.Path();
  const std::pair<std::string, std::string> cases[] = {
      {"--colour", "--colour"},
      {"--size big", "--size"},
      {"--config /nowhere.json" + elsewhere, "/nowhere.json"},
      {"--data-dir /proc/zorvas", "/proc/zorvas"},
      {"--data-dir " + DataFile(""), "running"},
      {"--offline" + elsewhere, "display"},
  };
  for (const auto& [flags, complaint] : cases) {
    const std::string log = other.Path() + "/stderr";
    const std::string game =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/nowhere timeout "
        "20 " ZORVAS_BUILD_DIR "/zorvas ";
    EXPECT_EQ(WEXITSTATUS(std::system((game + flags + " 2>" + log).c_str())), 1) << flags;
    const std::string said = platform::ReadFile(log).bytes;
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_NE(said.find(complaint), said.npos) << said;
  }
}

TEST_F(Journey, TheDriverRefusesNonsenseAndGoesOn) {
  Start({"--offline", "--size", "640x360"});
  for (const char* nonsense :
       {"dance", "wait", "wait soon", "tap Nothing", "drag 1 2 3", "shot /proc/a.png"}) {
    EXPECT_EQ(Try(nonsense)["ok"], false) << nonsense;
  }
  Do("shot " + DataFile("a.png"));
  const auto shot = platform::DecodeImage(platform::ReadFile(DataFile("a.png")).bytes);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 640);
  Quit();
}

}  // namespace
}  // namespace zorvas
