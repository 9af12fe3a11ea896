#include "platform/desktop.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/clock.h"
#include "support/temp_folder.h"

namespace zorvas::platform {
namespace {

// Stand-ins for systemd's two programs note their arguments, each in brackets.
TEST(SystemDesktop, AReminderReplacesItsTimerAndItsTextStaysOneArgument) {
  const TempFolder folder;
  CreateFolders(folder / "systemd");
  const std::string recorder = "#!/bin/sh\nprintf '[%s]' \"$@\" >> \"$XDG_RUNTIME_DIR/calls\"\n";
  for (const char* program : {"systemctl", "systemd-run"}) ReplaceFile(folder / program, recorder, 0755);
  const std::string path = std::getenv("PATH");
  setenv("PATH", folder.Path().c_str(), 1);
  setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), 1);

  MakeSystemDesktop()->ScheduleReminder({.id = 0,
                                         .title = "-t",
                                         .text = "Don't; `wait`",
                                         .fireAt = CivilTime{2999, 1, 2, 3, 4, 5}.ToSeconds()});
  setenv("PATH", path.c_str(), 1);

  EXPECT_EQ(ReadFile(folder / "calls").bytes,
            "[--user][stop][dorvana-zorvas-reminder-0.timer]"
            "[--user][--collect][--unit=dorvana-zorvas-reminder-0][--on-calendar=2999-01-02 03:04:05 UTC]"
            "[notify-send][--app-name=Dorvana Zorvas][--][-t][Don't; `wait`]");
}

}  // namespace
}  // namespace zorvas::platform
